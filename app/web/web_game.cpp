// The web build: the scene on the browser's backends (WebGL, touch and devicemotion, localStorage,
// OpenAL on Web Audio, fetch, the share sheet) and the house-ad SDK with its overlay drawn by the
// WebGL renderer, the assets preloaded into the page's file system under /assets. The page
// (index.html, page.js) makes the browser's audio context while the files download; once they are
// in it reads the font atlas's layout with qs_read_font_atlas, makes the renderer with
// qs_open_drawing, opens the audio with qs_open_audio and makes the font's outlines with
// qs_prepare_font, each in tasks of their own, whether or not the first tap came (it is offered once
// the renderer is made): none needs the store, each is slow, and the tap only has to resume the
// audio, since sound and motion both need one. Once both are done it calls qs_start_step once per
// task until the game runs (the scene built a stage a step), so no task of the start-up is long; the browser's
// animation frames drive the game from there, and while it rests a timer at the scenery's rate does,
// a slower one with the audio suspended once it has rested a while (the page's qs_wake, at any
// touch, key or movement of the phone, brings the animation frames and the audio back). A lost WebGL context leaves the game playing undrawn; when the context is back the
// renderer is made anew, so every picture is loaded into it again. qs_state_json is the page's
// read-only view of the game for its tests, qs_press their way to press a control by name, qs_tap
// by a point of the layout, qs_controls_json what they can press and where, and qs_frames_drawn
// how many frames reached the canvas. The page may give the promotion picture's address in place
// of the build's (Module.promoPictureLink), read once at the start. qs_stop ends the game for good
// when another tab takes it over (progress_keeper.js).
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/CrossPromotion.h"
#include "core/game_manager.h"
#include "platform/ads/house_ads.h"
#include "platform/ads/house_ads_overlay.h"
#include "platform/ads/local_storage_consent_keeper.h"
#include "platform/audio/openal_audio.h"
#include "platform/haptics/web_haptics.h"
#include "platform/input/gesture_recogniser.h"
#include "platform/input/web_input.h"
#include "platform/net/web_net.h"
#include "platform/prefs/local_storage_prefs.h"
#include "platform/random/random.h"
#include "platform/render/redraw_gate.h"
#include "platform/render/ui.h"
#include "platform/render/webgl_renderer.h"
#include "platform/resources/folder_resources.h"
#include "platform/resources/web_later_pictures.h"
#include "platform/prefs/web_progress_file.h"
#include "platform/share/web_share.h"
#include "platform/system/log.h"
#include "platform/system/web_system.h"
#include "scene/frame_sequence.h"
#include "scene/game_scene.h"
#include "scene/house_ad_card.h"
#include "scene/pointer_router.h"
#include "scene/promotion_scene.h"

namespace {

constexpr const char* asset_dir = "/assets";
constexpr const char* canvas = "#game";
constexpr double picture_loading_slice = 0.025;  // seconds of a start step spent on pictures
constexpr int frames_before_rest = 30;           // half a second of animation frames
// A phone set down: after this long at rest with no sound playing, the scenery comes less often
// and the page suspends its audio (an audio context running costs the page more than the
// scenery's frames), until the next touch, key or movement of the phone.
constexpr double deep_rest_after = 5;             // seconds
constexpr double deep_rest_interval = 1.0 / 4;    // seconds between the scenery's frames then

// The page's handle on the browser's audio context, to pause it while the tab is hidden and to
// resume it at a tap: Emscripten's OpenAL keeps the one it made for the device.
EM_JS(void, share_audio_context, (), {
    if (typeof AL !== "undefined" && AL.currentCtx) Module.audioContext = AL.currentCtx.audioCtx;
});

// The runtime's OpenAL makes its AudioContext with a sample rate and no latency hint, which leaves
// the browser's default buffering (about 40 ms more from a swing to the ear in chromium). While the
// audio opens, it gets the one the page made while the files downloaded (Module.madeAudioContext,
// page.js) when that has its rate, else one that asks for the lowest latency the browser gives.
EM_JS(void, ask_for_lowest_audio_latency, (bool asking), {
    if (!asking) {
        if (Module.plainAudioContext) window.AudioContext = Module.plainAudioContext;
        return;
    }
    var Plain = window.AudioContext;
    if (typeof Plain !== "function") return;
    Module.plainAudioContext = Plain;
    window.AudioContext = function(options) {
        var made = Module.madeAudioContext;
        Module.madeAudioContext = null;
        if (made && (!options || !options.sampleRate || options.sampleRate === made.sampleRate)) return made;
        if (made) made.close();
        var hinted = Object.assign({latencyHint: 0}, options || {});
        try {
            return new Plain(hinted);
        } catch (e) {
            return new Plain(options);
        }
    };
});

// The promotion picture's address the page gives in place of the build's, or "" for none: the
// browser tests set Module.promoPictureLink to an address they answer themselves.
EM_JS(char*, page_promo_picture_link, (), {
    var link = Module.promoPictureLink;
    if (typeof link !== "string" || link === "") return 0;
    var size = lengthBytesUTF8(link) + 1, text = _malloc(size);
    stringToUTF8(link, text, size);
    return text;
});

std::string promo_picture_link_of_page() {
    char* text = page_promo_picture_link();
    if (!text) return {};
    std::string link(text);
    std::free(text);
    return link;
}

// The page's system services, made at the first call from the page: the log goes to the console
// from then on.
qs::WebSystem& page_system() {
    static qs::WebSystem system;
    return system;
}

// The pictures the first download left out, read at the first call (the renderer's making, before
// the first tap): the renderer and the game's resources list them from then on.
qs::LaterPictures& page_later_pictures() {
    static qs::LaterPictures later = qs::LaterPictures::read(asset_dir);
    return later;
}

void wake();  // the frames come with the animation frames again (below)

// Everything the game runs on, made from the first tap on and kept while the page is open.
struct WebGame : FramePlatform {
    WebGame(std::unique_ptr<qs::Audio> opened_audio, std::unique_ptr<qs::WebGlRenderer> made_drawing)
        : random(std::uint64_t(emscripten_get_now() * 1000)), resources(asset_dir, &later_pictures),
          audio(std::move(opened_audio)), drawing(std::move(made_drawing)),
          scene_start(std::make_unique<GameSceneStart>(qs::Services{&prefs, &input, &system, &random, &ads, &resources,
                                                                    audio.get(), &net, &share, &haptics, &progress_file})) {}

    // The rest of the start, a step a call: true once the game runs. Throws when it cannot start.
    bool start_step() {
        if (scene_start) {
            if (!scene_start->step()) return false;
            game = scene_start->take();
            scene_start.reset();
            for (std::string_view control : HouseAdsOverlay::controls)
                game->controls.bind(std::string(control), [this, control] { ads_overlay->press(control); });
            if (std::string link = promo_picture_link_of_page(); !link.empty()) use_promo_picture_link(game->scene, link);
            start_drawing();
            return false;
        }
        // The first frame's step, then its pictures a slice of time a step, so that the first frame
        // drawn only draws.
        if (!first_frame_listed) {
            advance();
            first_frame_listed = true;
            return false;
        }
        return drawing->load_pictures(picture_loading_slice);
    }

    // A frame of the game and its list of what to draw, on the page's clock.
    void advance() {
        double now = qs::WebInput::now();
        double frame_time = last_ > 0 ? std::min(0.1, now - last_) : 1.0 / 60.0;
        last_ = now;
        play_frame(game->scene, *this, now, frame_time);
    }

    void take_input(double now) override { web_input->update(now); }
    void advance_beside_scene(double frame_time) override { ads.update(frame_time); }
    void list_what_to_draw(const qs::Scene& scene) override {
        if (drawing_lost) return;  // no context to draw with: the game plays on undrawn
        drawing->list_scene(scene);
        ads_overlay->draw();  // over everything: the ads are full-screen
    }

    void frame() {
        advance();
        // A frame not drawn leaves the canvas showing the last one.
        if (!drawing_lost && redraw.wants(drawing->list(), last_)) {
            drawing->render();
            // The pictures the first frame did not need come after it, and show once they are here.
            if (++frames_drawn == 1 && later_pictures.any_coming()) qs::fetch_later_pictures(later_pictures, wake);
        }
        if (drawing_lost || !redraw.changed_more_than_scenery()) ++quiet_frames;
        else stir(last_);
    }

    // Something more than the scenery moved, or the player is about to act.
    void stir(double now) {
        quiet_frames = 0;
        quiet_since = now;
    }

    // Whether only the scenery has moved for a while: the frames may come at its rate.
    bool resting() const { return quiet_frames >= frames_before_rest; }
    // Whether it has rested as long as a phone set down does.
    bool rested_long() const { return resting() && last_ - quiet_since >= deep_rest_after; }

    void context_lost() { drawing_lost = true; }

    // A new renderer on the restored context. Deleting the old context also drops every handler
    // the page had on the canvas, so the input listens again after it; the pointer routes by the
    // new renderer's list.
    void context_restored() {
        web_input.reset();
        pointers.reset();
        ads_overlay.reset();
        drawing.reset();
        drawing = std::make_unique<qs::WebGlRenderer>(canvas, asset_dir, &later_pictures);
        redraw.forget();
        start_drawing();
        drawing_lost = false;
    }

    void start_drawing() {
        ads_overlay = std::make_unique<HouseAdsOverlay>(ads, *drawing, asset_dir);
        pointers = std::make_unique<PointerRouter>(drawing->list(), game->controls, gestures);
        web_input = std::make_unique<qs::WebInput>(
            input, gestures, canvas, [this](qs::PointerPhase phase, int pointer, float x, float y, double time) {
                pointers->handle(phase, pointer, drawing->to_reference(x, y), time);
            });
    }

    qs::WebSystem& system = page_system();  // first: the log goes to the console from here on
    qs::LocalStoragePrefs prefs;
    qs::Input input;
    qs::GestureRecogniser gestures{input};
    qs::Random random;
    qs::HouseAds ads{std::make_unique<qs::LocalStorageConsentKeeper>(), house_ad_card(asset_dir), qs::HouseAds::Timing{}};
    qs::LaterPictures& later_pictures = page_later_pictures();
    qs::FolderResources resources;
    qs::WebNet net;
    qs::WebShare share;
    qs::WebHaptics haptics;
    qs::WebProgressFile progress_file;
    std::unique_ptr<qs::Audio> audio;
    std::unique_ptr<qs::WebGlRenderer> drawing;
    std::unique_ptr<GameSceneStart> scene_start;  // until the scene is built
    std::unique_ptr<GameScene> game;
    std::unique_ptr<PointerRouter> pointers;
    std::unique_ptr<HouseAdsOverlay> ads_overlay;
    std::unique_ptr<qs::WebInput> web_input;
    bool drawing_lost = false;
    bool first_frame_listed = false;
    qs::RedrawGate redraw;
    unsigned frames_drawn = 0;  // for the page's measure of the drawing rate
    int quiet_frames = 0;       // in a row, showing nothing new but the scenery
    double quiet_since = 0;     // the page's clock at the last frame that showed more
    double last_ = 0;
};

std::optional<qs::FontAtlas> read_atlas;           // from before the first tap until the renderer takes it
std::unique_ptr<qs::WebGlRenderer> made_drawing;  // from before the first tap until the game takes it
std::unique_ptr<qs::Audio> opened_audio;           // the same
WebGame* starting = nullptr;  // from the first tap on; lives as long as the page
WebGame* running = nullptr;   // once the start's last step is done
bool stopped = false;         // the game went to another tab: this page plays no more

// The game's frames: one each animation frame while anything happens; at rest one each idle
// interval of the redraw gate, on a timer, so that the browser makes no frames of its own between
// them, and one each deep rest interval once it has rested long. Exactly one of the two is asked
// for at a time.
long animation_frame = 0, rest_timer = 0;
bool resting_deeply = false;

EM_BOOL on_animation_frame(double, void*);
void on_rest_timer(void*);

// Whether any of the runtime's OpenAL sources plays.
EM_JS(bool, any_sound_playing, (), {
    var context = typeof AL !== "undefined" ? AL.currentCtx : null;
    if (!context) return false;
    for (var id in context.sources)
        if (context.sources[id].state === 0x1012 /* AL_PLAYING */) return true;
    return false;
});

// The runtime's OpenAL feeds its sources and notes the ends of their sounds on a timer of its own,
// 40 times a second, playing or not. While the game rests and no sound plays the timer has nothing
// to do: it stops then, and runs again as the game wakes or a sound starts (the game's sounds are
// whole buffers, each scheduled in full as it starts).
EM_JS(void, run_audio_timer, (bool wanted), {
    var context = typeof AL !== "undefined" ? AL.currentCtx : null;
    if (!context) return;
    wanted = !!wanted;  // a number from the wasm
    var running = !!context.interval;
    if (running === wanted) return;
    if (wanted) {
        context.interval = setInterval(function() { AL.scheduleContextAudio(context); }, AL.QUEUE_INTERVAL);
    } else {
        clearInterval(context.interval);
        context.interval = 0;
    }
});

// The page keeps its audio context suspended while the game rests deeply (page.js, apply_sound):
// it reads Module.restingDeeply and is told at each change.
EM_JS(void, tell_page_of_deep_rest, (bool deep), {
    Module.restingDeeply = !!deep;
    if (Module.applySound) Module.applySound();
});

void rest_deeply(bool deep) {
    if (deep == resting_deeply) return;
    resting_deeply = deep;
    tell_page_of_deep_rest(deep);
}

void ask_for_next_frame() {
    bool resting = running->resting(), sounding = resting && any_sound_playing();
    run_audio_timer(!resting || sounding);
    rest_deeply(resting && !sounding && running->rested_long());
    double interval = resting_deeply ? deep_rest_interval : qs::RedrawGate::idle_interval;
    if (resting) rest_timer = emscripten_set_timeout(on_rest_timer, interval * 1000, nullptr);
    else animation_frame = emscripten_request_animation_frame(on_animation_frame, nullptr);
}

void run_frame() {
    try {
        running->frame();
    } catch (const std::exception& failure) {
        qs::log_error(std::string("frame: ") + failure.what());
    }
    ask_for_next_frame();
}

EM_BOOL on_animation_frame(double, void*) {
    animation_frame = 0;
    run_frame();
    return EM_FALSE;
}

void on_rest_timer(void*) {
    rest_timer = 0;
    run_frame();
}

// Something happened: the frames come with the animation frames again from the next one on, and
// the audio runs again at once (inside the touch's own handler, where the browser allows it).
void wake() {
    if (!running) return;
    running->stir(qs::WebInput::now());
    run_audio_timer(true);
    rest_deeply(false);
    if (!rest_timer) return;
    emscripten_clear_timeout(rest_timer);
    rest_timer = 0;
    animation_frame = emscripten_request_animation_frame(on_animation_frame, nullptr);
}

}  // namespace

extern "C" {

// The font atlas's layout, read in a task of its own before the renderer is made: a failure is
// left for qs_open_drawing to tell.
EMSCRIPTEN_KEEPALIVE void qs_read_font_atlas() {
    if (read_atlas || made_drawing || starting) return;
    try {
        read_atlas = qs::WebGlRenderer::load_atlas(asset_dir);
    } catch (const std::exception&) {
    }
}

// The game's renderer on the page's canvas, made before the first tap. False (with the reason on the
// console) when the browser cannot draw it: WebGL is missing or turned off. A second call does
// nothing.
EMSCRIPTEN_KEEPALIVE bool qs_open_drawing() {
    if (made_drawing || starting) return true;
    page_system();
    try {
        qs::LaterPictures* later = &page_later_pictures();
        made_drawing = read_atlas ? std::make_unique<qs::WebGlRenderer>(canvas, asset_dir, later, std::move(*read_atlas))
                                  : std::make_unique<qs::WebGlRenderer>(canvas, asset_dir, later);
        read_atlas.reset();
        made_drawing->decode_atlas_in_browser();  // long before the first frame
    } catch (const std::exception& failure) {
        qs::log_error(std::string("quakestone cannot draw: ") + failure.what());
        return false;
    }
    return true;
}

// The font atlas's outlines for the renderer made before the first tap, a slice of time a call: 0
// once its texture is loaded (or cannot be: no text), 1 while they are being made, 2 while the
// browser still decodes the atlas (the page asks again a little later).
EMSCRIPTEN_KEEPALIVE int qs_prepare_font() {
    if (!made_drawing) return 0;
    switch (made_drawing->prepare_font(picture_loading_slice)) {
    case qs::WebGlRenderer::FontProgress::Loaded: return 0;
    case qs::WebGlRenderer::FontProgress::Making: return 1;
    case qs::WebGlRenderer::FontProgress::Decoding: return 2;
    }
    return 0;
}

// The game's audio, opened before the first tap: the browser makes its audio context suspended,
// and the page resumes it inside the tap. False (with the reason on the console) when it cannot;
// a second call does nothing.
EMSCRIPTEN_KEEPALIVE bool qs_open_audio() {
    if (opened_audio || starting) return true;
    page_system();
    ask_for_lowest_audio_latency(true);
    try {
        opened_audio = qs::OpenAlAudio::open(asset_dir, qs::WavLookup::ListedOnce);  // the bundle never changes
    } catch (const std::exception& failure) {
        ask_for_lowest_audio_latency(false);
        qs::log_error(std::string("quakestone cannot start: ") + failure.what());
        return false;
    }
    ask_for_lowest_audio_latency(false);
    share_audio_context();
    return true;
}

// One more step of the start after the first tap, each short enough to keep the page answering: 1
// while steps are left, 0 once the game runs (and every call after), -1 when it cannot start (the
// reason on the console).
EMSCRIPTEN_KEEPALIVE int qs_start_step() {
    if (stopped) return -1;
    if (running) return 0;
    if (!starting && (!opened_audio || !made_drawing)) return -1;
    try {
        if (!starting) {
            starting = new WebGame(std::move(opened_audio), std::move(made_drawing));
            return 1;
        }
        if (!starting->start_step()) return 1;
    } catch (const std::exception& failure) {
        qs::log_error(std::string("quakestone cannot start: ") + failure.what());
        return -1;
    }
    running = starting;
    ask_for_next_frame();
    return 0;
}

// Another tab of the page takes the game over: no frame runs any more and the input stops
// listening, for good (the page plays again only by loading anew, from the store). Every unit is
// already kept: the store is written through.
EMSCRIPTEN_KEEPALIVE void qs_stop() {
    stopped = true;
    if (!running) return;
    if (animation_frame) emscripten_cancel_animation_frame(animation_frame);
    if (rest_timer) emscripten_clear_timeout(rest_timer);
    animation_frame = rest_timer = 0;  // and so wake() asks for none
    running->web_input.reset();
}

// The page's WebGL context was lost: drawing stops, the game plays on.
EMSCRIPTEN_KEEPALIVE void qs_context_lost() {
    if (running) running->context_lost();
}

// The context is back: true once the game draws again.
EMSCRIPTEN_KEEPALIVE bool qs_context_restored() {
    if (!running || stopped) return true;
    try {
        running->context_restored();
    } catch (const std::exception& failure) {
        qs::log_error(std::string("drawing cannot resume: ") + failure.what());
        return false;
    }
    return true;
}

// The game as JSON for the page's tests: the active tool, the swings of this run, every stored
// value and the house ads' overlay shown. Empty before the game starts. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* qs_state_json() {
    static std::string text;
    if (!running) return "";
    nlohmann::ordered_json prefs = nlohmann::ordered_json::object();
    for (const auto& [key, value] : running->prefs.cache().values()) {
        if (const int* number = std::get_if<int>(&value)) prefs[key] = *number;
        else prefs[key] = std::get<std::string>(value);
    }
    const GameManager& manager = *running->game->game;
    constexpr const char* overlays[] = {"none", "consent", "interstitial"};
    text = nlohmann::ordered_json{{"active_tool", enum_name(manager.ActiveTool)},
                          {"mines", manager.mines},
                          {"prefs", prefs},
                          {"ads_overlay", overlays[int(running->ads.overlay())]}}
               .dump();
    return text.c_str();
}

// The page saw a touch, a key or the phone moving: the game stops resting.
EMSCRIPTEN_KEEPALIVE void qs_wake() { wake(); }

// Presses the control of that name as its button would; false when there is none or the game has
// not started.
EMSCRIPTEN_KEEPALIVE bool qs_press(const char* control) {
    wake();
    return running && running->game->controls.press(control);
}

// A finger's press and release at a point of the reference layout, through the pointer path a touch
// takes, on what the last frame drew.
EMSCRIPTEN_KEEPALIVE void qs_tap(float x, float y) {
    if (!running) return;
    wake();
    double now = qs::WebInput::now();
    running->pointers->down(0, {x, y}, now);
    running->pointers->up(0, {x, y}, now);
}

// How many frames the game has drawn since it started: the redraw gate skips those that would show
// the same picture, so this counts only the frames that reached the canvas.
EMSCRIPTEN_KEEPALIVE unsigned qs_frames_drawn() { return running ? running->frames_drawn : 0; }

// What a player can press now, as JSON: [{"name": NAME, "rect": [x, y, w, h]}, ...] in reference
// pixels. Empty before the game starts. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* qs_controls_json() {
    static std::string text;
    if (!running) return "";
    nlohmann::ordered_json controls = nlohmann::ordered_json::array();
    running->drawing->list().for_each_pressable([&controls](const qs::HitRegion& region) {
        std::string_view name = region.slider ? std::string_view(region.slider->control) : region.control;
        controls.push_back({{"name", name},
                            {"rect", {region.min.x, region.min.y, region.max.x - region.min.x, region.max.y - region.min.y}}});
    });
    text = controls.dump();
    return text.c_str();
}

}  // extern "C"

int main() { return 0; }  // the page starts the game at its first tap
