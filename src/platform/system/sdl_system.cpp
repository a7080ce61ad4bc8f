/*
 * Answers the System calls through SDL, with a logged warning for a link it refuses or SDL fails
 * to open.
 */
#include "platform/system/sdl_system.h"

#include <string>

#include <SDL.h>

#include "platform/system/log.h"

namespace qs {

std::string SdlSystem::language() const {
    std::string code = "en";
    // The whole list is one SDL allocation: the first entry is copied out before the free, and
    // "en" stands when SDL gives none.
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    return code;
}

void SdlSystem::open_url(std::string_view url) {
    if (!is_openable_url(url)) {
        log_warning("not opening a link that is not http or https: " + std::string(url));
        return;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) log_warning("could not open " + std::string(url) + ": " + SDL_GetError());
}

void SdlSystem::keep_screen_on(bool on) { on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace qs
