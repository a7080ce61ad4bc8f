// Paints the interface pictures: buttons, the lock and slot of the unlock panel, tutorial hints,
// the start-up cover, the promotion picture and the game's icon.
#pragma once
#include <string>
#include <vector>

#include "font_file.h"
#include "image.h"

struct UiPicture {
    std::string name;
    Image art;
    int scale; // nearest-neighbour factor to the shipped size
};

std::vector<UiPicture> paint_ui(const FontFile& title_font);

// The game's icon as painted, 16 x 16: the shipped "ui/icon" and the web page's icons are made of it.
Image paint_app_icon();
