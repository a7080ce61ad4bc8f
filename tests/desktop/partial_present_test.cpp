// Frames drawn and presented in their changed parts: after a play of many frames (the cover's end,
// swings, the picker sliding open, a resize), the window on the X server shows exactly the frame in
// the back buffer, and that frame is the one a whole drawing of the same list gives. It reads what
// the X server shows, so no other window may cover it: it runs alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/sdl_presenter.h"
#include "platform/render/sdl_renderer.h"
#include "support/headless_game.h"

// Last: Xlib's macros (None, Status, ...) would clash with names of the game's.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class PartialPresent : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow("parts", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        drawing = std::make_unique<qs::SdlRenderer>(renderer, QS_ASSET_DIR);
        presenter = std::make_unique<qs::SdlPresenter>(renderer);
    }
    void TearDown() override {
        presenter.reset();
        drawing.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // One frame as the desktop game makes it: an exposed window is drawn whole.
    void frame() {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) drawing->forget();
        game.frames(1);
        drawing->list_scene(game.game->scene);
        presenter->present(drawing->render(presenter->keeps_last_frame()));
        if (presenter->keeps_last_frame()) ++copied;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    // The frame in the back buffer, as 0xRRGGBB.
    std::vector<uint32_t> back_buffer() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height));
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) return {};
        for (uint32_t& pixel : pixels) pixel &= 0xffffffu;
        return pixels;
    }
    // What the X server shows in the window, as 0xRRGGBB.
    std::vector<uint32_t> on_screen() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, unsigned(width), unsigned(height),
                                  AllPlanes, ZPixmap);
        if (!image) return {};
        std::vector<uint32_t> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(uint32_t(XGetPixel(image, x, y)) & 0xffffffu);
        XDestroyImage(image);
        return pixels;
    }
    // The same list drawn whole (then presented whole, so the window agrees again).
    std::vector<uint32_t> drawn_whole() {
        drawing->forget();
        presenter->present(drawing->render(false));
        return back_buffer();
    }

    void expect_window_shows_the_whole_frame(const char* when) {
        std::vector<uint32_t> back = back_buffer(), shown = on_screen();
        ASSERT_FALSE(back.empty()) << when;
        ASSERT_EQ(shown.size(), back.size()) << when;
        std::size_t differ = 0;
        for (std::size_t i = 0; i < back.size(); ++i) differ += back[i] != shown[i];
        EXPECT_EQ(differ, 0u) << when << ": pixels the window shows otherwise than the frame drawn";
        EXPECT_EQ(drawn_whole(), back) << when << ": the frame drawn in parts differs from the whole drawing";
    }

    HeadlessGame game;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<qs::SdlRenderer> drawing;
    std::unique_ptr<qs::SdlPresenter> presenter;
    int copied = 0;
};

TEST_F(PartialPresent, TheWindowShowsTheWholeFrameAfterPlayInParts) {
    game.input.set_acceleration(qs::Vec3(0, 0, -1));
    frames(100);  // the cover fades, the scene comes to rest
    EXPECT_GT(copied, 90) << "frames were swapped whole: this X server's GL copies no parts";
    expect_window_shows_the_whole_frame("at rest");

    for (int swing = 0; swing < 6; ++swing) {
        game.input.set_acceleration(qs::Vec3(0, -0.6f, -1));
        frame();
        game.input.set_acceleration(qs::Vec3(0, 0, -1));
        frames(10);
    }
    expect_window_shows_the_whole_frame("after swings");

    game.game->controls.press("modifier_button");
    frames(15);  // mid-slide
    expect_window_shows_the_whole_frame("with the picker sliding");

    SDL_SetWindowSize(window, 600, 900);
    frames(5);
    expect_window_shows_the_whole_frame("after a resize");
}

}  // namespace
