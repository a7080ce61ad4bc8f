/*
 * Puts the shared text on the SDL clipboard and sets a notice for success or failure, timed from
 * the last advance: shared at 10 seconds, it shows until 13.
 */
#include "platform/share/sdl_share.h"

#include <SDL.h>

#include "platform/system/log.h"

namespace qs {

void SdlShare::share(std::string_view headline, std::string_view, std::string_view text) {
    // SDL needs a terminated string, which a view does not promise, hence the copy.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        log_warning(std::string("cannot put the shared text on the clipboard: ") + SDL_GetError());
        notice_ = "Sharing is not possible here";
    } else {
        notice_ = std::string(headline) + ": the text is on the clipboard, paste it to share";
    }
    notice_until_ = now_ + notice_seconds;
}

}  // namespace qs
