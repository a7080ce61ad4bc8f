// Paints the web page's icons from the game's icon, in the sizes browsers ask for: 192 and 512 for
// an installed page (and 512 again as a maskable icon, the art inside the circle a launcher may cut
// out, on the page's colour), and 180 for a home screen that wants an opaque square.
#pragma once
#include <string>
#include <vector>

#include "image.h"

struct WebIcon {
    std::string name;  // under web/icons/, without ".png"
    Image picture;     // at its shipped size
};

std::vector<WebIcon> paint_web_icons();
