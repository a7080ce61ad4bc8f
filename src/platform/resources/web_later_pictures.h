// The page's fetch of the pictures its first download left out (later_pictures.h).
#pragma once

#include <functional>

#include "platform/resources/later_pictures.h"

namespace qs {

// Fetches the pack of the pictures still coming from beside the page; once it is here they are
// written into the asset folder and `arrived` is called, so that the frames show them. A pack that
// does not come, or does not match its list, is logged as an error, and its pictures stay undrawn.
// `later` lives as long as the page.
void fetch_later_pictures(LaterPictures& later, std::function<void()> arrived);

}  // namespace qs
