/*
 * Presents a frame either by swapping it whole through SDL or by copying its damaged rectangles
 * with a GLX function. The constructor decides once whether copying is possible; a null copy_part_
 * afterwards means each present swaps. present() also swaps when the output size differs from that
 * of the last swap.
 */
#include "platform/render/sdl_presenter.h"

#include <cstring>
#include <string>

#include <SDL.h>
#include <X11/Xlib.h>

#include "platform/render/damage.h"
#include "platform/system/log.h"

namespace qs {
namespace {

// Whether `name` is one of the space-separated names in `list`.
bool listed(const char* list, const char* name) {
    std::size_t length = std::strlen(name);
    // A match inside a longer name does not count, so the search goes on one character later: "ab"
    // is found in "abc ab" only at the second place.
    for (const char* at = list ? std::strstr(list, name) : nullptr; at; at = std::strstr(at + 1, name)) {
        bool starts = at == list || at[-1] == ' ';
        bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

// GLX's functions are asked of GL's own loader, so the game links no GLX of its own.
SdlPresenter::SdlPresenter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::strcmp(info.name, "opengl") != 0 || !video ||
        std::strcmp(video, "x11") != 0)
        return;
    using Extensions = const char* (*)(Display*, int);
    auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto display = reinterpret_cast<Current>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto copy = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // display() is null without a current GLX context, so the renderer's context must be current
    // here.
    if (!extensions || !display || !drawable || !copy || !display()) return;
    Display* x_display = static_cast<Display*>(display());
    // The loader may return an address for a function the driver lacks, so the extension list has
    // the last word.
    if (!listed(extensions(x_display, DefaultScreen(x_display)), "GLX_MESA_copy_sub_buffer")) return;
    copy_part_ = copy;
    current_display_ = display;
    current_drawable_ = drawable;
    log_info("frames are presented in their changed parts");
}

void SdlPresenter::present(const Damage& damage) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The swapped size starts at 0 x 0, which makes the first present a swap.
    copied_ = copy_part_ && width == swapped_width_ && height == swapped_height_;
    if (!copied_) {
        SDL_RenderPresent(renderer_);
        swapped_width_ = width;
        swapped_height_ = height;
        return;
    }
    // SDL batches its drawing; without the flush, the copies could miss commands still queued.
    SDL_RenderFlush(renderer_);
    void* display = current_display_();
    unsigned long drawable = current_drawable_();
    // In a window 600 high, a part from y 100 to 150 is copied from GL row 450, 50 rows high.
    // Empty damage copies nothing.
    for (const ScreenRect& part : damage)  // GL counts rows from the bottom
        copy_part_(display, drawable, part.x0, height - part.y1, part.x1 - part.x0, part.y1 - part.y0);
}

}  // namespace qs
