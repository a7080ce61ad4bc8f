// Puts a drawn frame on screen. Where the window's GL can copy a part of its back buffer to the
// window (X11 with Mesa's GLX), only the frame's damaged parts are copied, and the back buffer,
// never swapped, keeps the last frame for the renderer to draw over; elsewhere it swaps the whole
// frame with SDL, which leaves the back buffer undefined. The first frame, and the first at a new
// window size, is swapped too: GL resizes its buffers for the window only at a swap. A copy does
// not wait for the display: the caller keeps the pace. Does not: present anything but SDL's GL
// renderer in part.
#pragma once

struct SDL_Renderer;

namespace qs {

class Damage;

class SdlPresenter {
  public:
    explicit SdlPresenter(SDL_Renderer* renderer);

    // Whether the last present copied parts: the back buffer still holds that frame, and the
    // present did not wait for the display's refresh.
    bool keeps_last_frame() const { return copied_; }
    void present(const Damage& damage);

  private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using Current = void* (*)();
    using CurrentDrawable = unsigned long (*)();

    SDL_Renderer* renderer_;
    CopyPart copy_part_ = nullptr;
    Current current_display_ = nullptr;
    CurrentDrawable current_drawable_ = nullptr;
    int swapped_width_ = 0, swapped_height_ = 0;  // the window's size at the last swap
    bool copied_ = false;
};

}  // namespace qs
