#include "desktop_game.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ads/house_ads.h"
#include "platform/ads/house_ads_overlay.h"
#include "platform/audio/openal_audio.h"
#include "platform/haptics/sdl_haptics.h"
#include "platform/input/gesture_recogniser.h"
#include "platform/input/sdl_input.h"
#include "platform/net/curl_net.h"
#include "platform/prefs/progress_file.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/store_lock.h"
#include "platform/random/random.h"
#include "platform/render/redraw_gate.h"
#include "platform/render/sdl_presenter.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/software_rasteriser.h"
#include "platform/render/ui.h"
#include "platform/resources/folder_resources.h"
#include "platform/share/sdl_share.h"
#include "platform/system/log.h"
#include "platform/system/present_probe.h"
#include "platform/system/sdl_system.h"
#include "scene/frame_sequence.h"
#include "scene/game_scene.h"
#include "scene/house_ad_card.h"
#include "scene/pointer_router.h"
#include "scene/promotion_scene.h"
#include "script_feeder.h"

namespace {

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

std::string default_store_path() {
    char* folder = SDL_GetPrefPath("Quakestone", "quakestone");
    std::string path = folder ? std::string(folder) + "progress.db" : "progress.db";
    SDL_free(folder);
    return path;
}

bool write_screenshot(SDL_Renderer* renderer, const std::string& path) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) != 0) {
        qs::log_error(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

// What the player is told on screen for the first seconds of play when the store keeps nothing this
// time or set something damaged aside (the log says why at more length); empty when all is well.
std::string store_notice(const qs::SqlitePrefs& store) {
    switch (store.access()) {
    case qs::SqlitePrefs::Access::ReadOnly: return "The save file cannot be written: progress will not be kept";
    case qs::SqlitePrefs::Access::InUse: return "The save file is in use elsewhere: progress will not be kept";
    case qs::SqlitePrefs::Access::Unusable: return "The save file cannot be used: progress will not be kept";
    case qs::SqlitePrefs::Access::Writable: break;
    }
    switch (store.set_aside()) {
    case qs::SqlitePrefs::SetAside::Store: return "The save file was damaged: it was set aside and a new one started";
    case qs::SqlitePrefs::SetAside::Journal: return "A stray journal beside the save file was set aside";
    case qs::SqlitePrefs::SetAside::Nothing: break;
    }
    return {};
}
constexpr double store_notice_seconds = 6;  // of game time

// A frame that is not presented does not wait for the display: it waits out the display's refresh
// from `started` (a performance counter reading) instead, so the game keeps its pace.
void wait_out_frame(SDL_Window* window, Uint64 started) {
    SDL_DisplayMode mode{};
    int refresh = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    double spent = double(SDL_GetPerformanceCounter() - started) / double(SDL_GetPerformanceFrequency());
    double left = 1.0 / refresh - spent;
    if (left > 0) SDL_Delay(Uint32(left * 1000));
}

// Pads, sensors and haptic devices are looked for once the first frame is on screen: SDL's
// subsystems for them scan the system's input devices and read a table of pad layouts as they
// start, milliseconds the first frame need not wait for, and a shake cannot come before there is
// something to see. Optional: none of them is fine.
void open_input_devices(qs::SdlInput& input, qs::SdlHaptics& haptics) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
    input.look_for_motion_source();
    haptics.open_device();
    qs::log_info(std::string("shakes come from ") + input.motion_source());
}

}  // namespace

int play_desktop_game(const DesktopOptions& options) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a touch is a touch, not also a mouse click
    // Without a display SDL falls back to drawing off screen, where nobody could play.
    bool initialised = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    std::string driver = initialised ? SDL_GetCurrentVideoDriver() : SDL_GetError();
    if (!initialised || driver == "offscreen" || driver == "dummy") {
        if (initialised) SDL_Quit();
        std::cerr << "quakestone: no display to open a window on (" << driver
                  << "); the headless runner plays without one: build/app/quakestone-sim\n";
        return 1;
    }
    SdlSession session;

    // One running copy for each store, taken before any window opens: a second copy says so and
    // leaves the first one's store and window alone.
    const std::string store_path = options.store_path.empty() ? default_store_path() : options.store_path;
    qs::StoreLock running(store_path);
    if (!running.held()) {
        std::cerr << "quakestone: the game is already running"
                  << (running.holder() > 0 ? " (process " + std::to_string(running.holder()) + ")" : std::string())
                  << " on the store " << store_path << "; this copy leaves it be and exits\n";
        return 1;
    }
    if (!running.trouble().empty()) qs::log_warning("store: " + running.trouble() + "; a second copy is not kept out");
    // Three things the game needs that need nothing of SDL's open or are read on threads of their
    // own while the window and its renderer are made, so the first frame does not wait for them: the
    // audio device (OpenAL clears its voices, megabytes of them, and starts its mixer), the store
    // (its full check; on a first start, making the file) and the font (its glyphs and picture).
    // Each is handed over before it is used.
    qs::OpenAlAudio::ask_for_short_buffering();  // here: it may change the environment, which SDL reads
    qs::limit_software_rasteriser_threads();       // likewise, read as the renderer is made
    std::future<std::unique_ptr<qs::Audio>> opening_audio =
        std::async(std::launch::async, qs::OpenAlAudio::open, options.asset_dir,
                   qs::WavLookup::AtEachLoad);  // silent without a device; a WAV file changed meanwhile is taken
    std::future<std::unique_ptr<qs::SqlitePrefs>> opening_store =
        std::async(std::launch::async, [store_path] { return std::make_unique<qs::SqlitePrefs>(store_path); });
    std::future<qs::FontFiles> reading_font = std::async(std::launch::async, qs::read_font_files, options.asset_dir);

    // The frame is drawn flat, in list order, so its window wants no depth buffer (SDL asks for one
    // by default). Without one the software rasteriser also skips the shading of whatever an opaque
    // picture later covers whole, a fifth of a frame's CPU there. The pixels are the same, but for a
    // texel edge that falls exactly on a pixel centre, a tie it breaks the other way.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Mining - Quakestone", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::cerr << "quakestone: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    bool counted_frames = options.frames > 0;
    Uint32 flags = options.vsync && !counted_frames ? SDL_RENDERER_PRESENTVSYNC : 0;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateRenderer(window.get(), -1, flags));
    if (!renderer) {
        std::cerr << "quakestone: cannot draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }

    try {
        std::unique_ptr<qs::SqlitePrefs> prefs = opening_store.get();  // throws what the opening threw
        const std::string store_state = store_notice(*prefs);
        qs::Input input;
        qs::GestureRecogniser gestures(input);
        qs::SdlInput sdl_input(input, gestures, renderer.get());
        qs::SdlSystem system;
        qs::Random random(SDL_GetPerformanceCounter());
        qs::HouseAds ads(store_path + ".ads-consent", house_ad_card(options.asset_dir), qs::HouseAds::Timing{});
        qs::FolderResources resources(options.asset_dir);
        qs::CurlNet net;
        qs::SdlShare share;
        qs::SdlHaptics haptics(sdl_input);
        qs::FixedProgressFile progress_file(store_path + ".progress.json");
        qs::SdlRenderer drawing(renderer.get(), options.asset_dir, reading_font.get());
        qs::SdlPresenter presenter(renderer.get());
        std::unique_ptr<qs::Audio> audio = opening_audio.get();

        std::unique_ptr<GameScene> game =
            start_game_scene(qs::Services{prefs.get(), &input, &system, &random, &ads, &resources, audio.get(), &net, &share, &haptics, &progress_file});
        if (!options.promo_picture.empty()) use_promo_picture_link(game->scene, options.promo_picture);
        HouseAdsOverlay ads_overlay(ads, drawing, options.asset_dir);
        for (std::string_view control : HouseAdsOverlay::controls)
            game->controls.bind(std::string(control), [&ads_overlay, control] { ads_overlay.press(control); });
        PointerRouter pointers(drawing.list(), game->controls, gestures);

        std::optional<ScriptFeeder> script;
        bool script_holds_motion = false;
        if (!options.script_path.empty())
            script.emplace(options.script_path,
                           ScriptFeeder::Targets{&input, &game->controls, [&](bool hold) { script_holds_motion = hold; },
                                                 &pointers, [&](int width, int height) {
                                                     SDL_SetWindowSize(window.get(), width, height);
                                                 }});

        // This window's parts of a frame: SDL's input, the house ads' clock, the store taking in the
        // step's writes, what the window shows.
        struct WindowFrame : FramePlatform {
            qs::SdlInput& input;
            const bool& script_holds_motion;
            qs::HouseAds& ads;
            qs::SqlitePrefs& store;
            qs::SdlRenderer& drawing;
            const qs::SdlShare& share;
            const std::string& store_state;
            HouseAdsOverlay& ads_overlay;

            WindowFrame(qs::SdlInput& input, const bool& script_holds_motion, qs::HouseAds& ads, qs::SqlitePrefs& store,
                        qs::SdlRenderer& drawing, const qs::SdlShare& share, const std::string& store_state,
                        HouseAdsOverlay& ads_overlay)
                : input(input), script_holds_motion(script_holds_motion), ads(ads), store(store), drawing(drawing),
                  share(share), store_state(store_state), ads_overlay(ads_overlay) {}

            void take_input(double now) override { input.update(now, !script_holds_motion); }
            void advance_beside_scene(double frame_time) override { ads.update(frame_time); }
            void after_step() override { store.keep_up(); }
            void list_what_to_draw(const qs::Scene& scene) override {
                drawing.list_scene(scene);
                if (const std::string* notice = share.notice()) {
                    drawing.draw_notice(*notice);
                } else if (!store_state.empty() && scene.time() < store_notice_seconds) {
                    drawing.draw_notice(store_state);
                }
                ads_overlay.draw();  // over everything: the ads are full-screen
            }
        } window_frame(sdl_input, script_holds_motion, ads, *prefs, drawing, share, store_state, ads_overlay);

        // The pointer events SDL's input hands over, in the layout's pixels to the interface or the gestures.
        const qs::SdlInput::PointerHandler to_pointers = [&](qs::PointerPhase phase, int pointer, float x, float y,
                                                             double time) {
            pointers.handle(phase, pointer, drawing.to_reference(x, y), time);
        };

        qs::RedrawGate redraw;
        bool input_devices_open = false;
        Uint64 last = SDL_GetPerformanceCounter();
        for (long frame = 1; !system.quit_requested(); ++frame) {
            // Counted frames play on the game's clock: whatever times the player's input (a press held
            // into a long tap, a drag quick enough to be a swipe, a script's drag) or how long the share
            // notice shows sees the 1/60 s a frame the scene plays, not how fast the machine runs them.
            double now = counted_frames ? game->scene.time()
                                        : double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
            share.advance(now);
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (event.type == SDL_QUIT) system.quit();
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    redraw.forget();
                    drawing.forget();
                }
                sdl_input.handle(event, now, to_pointers);
            }
            Uint64 counter = SDL_GetPerformanceCounter();
            double frame_time = counted_frames ? 1.0 / 60.0
                                                : std::min(0.1, double(counter - last) / double(SDL_GetPerformanceFrequency()));
            last = counter;
            if (script) frame_time = script->before_frame(frame_time, now);
            play_frame(game->scene, window_frame, now, frame_time);
            // Counted frames are all drawn, as the benchmark's floor and the screenshots want them.
            if (!counted_frames && !redraw.wants(drawing.list(), now)) {
                wait_out_frame(window.get(), counter);
                continue;
            }
            const qs::Damage& damage = drawing.render(presenter.keeps_last_frame());
            if (counted_frames && frame >= options.frames) {
                bool written = options.screenshot_path.empty() || write_screenshot(renderer.get(), options.screenshot_path);
                if (!written) std::cerr << "quakestone: could not write " << options.screenshot_path << "\n";
                return written ? 0 : 1;
            }
            presenter.present(damage);
            qs::note_present();
            if (!counted_frames && options.vsync && presenter.keeps_last_frame()) wait_out_frame(window.get(), counter);
            if (!input_devices_open) {
                open_input_devices(sdl_input, haptics);
                input_devices_open = true;
            }
        }
    } catch (const std::exception& failure) {
        std::cerr << "quakestone: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
