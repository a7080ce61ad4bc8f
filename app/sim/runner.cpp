/*
 * Plays the game's scene without a window, driven by script lines, and writes what happens as JSON
 * events, one to a line. Each line is parsed, then run as a command that sets an input, moves a
 * pointer, changes the store or plays frames; the scene's time moves on only as frames are played.
 * Handlers on the scene, the audio, the ads and the store turn what they see into events through
 * one writer, which stamps them with the scene's frame and time. The pointer commands and the
 * reports share one draw list, which has to be rebuilt before it is relied on. A restart replaces
 * the scene but keeps the store, the screen and the frame time.
 */
#include "runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>

#include "audio/audio_manager.h"
#include "core/enums.h"
#include "core/game_manager.h"
#include "core/rotate_point.h"
#include "modifiers/modifier_manager.h"
#include "platform/ads/house_ads_overlay.h"
#include "platform/net/curl_net.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/render/ui_text.h"
#include "platform/system/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/decimal.h"
#include "scene/promotion_scene.h"
#include "script.h"
#include "tools/bow.h"
#include "tools/flint_steel.h"

namespace {

// The tool of an unlock key ("<tool>unlocked"), or none.
std::optional<toolr> unlocked_tool(std::string_view key) {
    // The name is what stands before the suffix: `bowunlocked` is 11 letters, less 8 leaves `bow`,
    // which the enum then accepts or not.
    constexpr std::string_view suffix = "unlocked";
    if (!key.ends_with(suffix)) return std::nullopt;
    return enum_parse<toolr>(key.substr(0, key.size() - suffix.size()));
}

// A float as the shortest decimal that reads back as the same float, so 0.2f prints as 0.2.
double printable(float value) { return std::strtod(qs::shortest_decimal(value).c_str(), nullptr); }

// The words from index `from` on, with one space between: from 2, `string k two words` gives `two
// words`. An index past the end gives an empty text.
std::string joined(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) text += (i > from ? " " : "") + words[i];
    return text;
}

}  // namespace

// Two copies playing one store at once would each write the counts they hold over the other's: a
// copy that read a count before the other's collect writes it back lower, and a collected unit is
// lost. So one copy at a time, each reading what the one before it kept.
std::unique_ptr<qs::Prefs> Runner::open_store(const std::string& path) {
    // Nothing is shared in memory, so no lock is taken. The store belongs to the runner, not the
    // scene, so it lives through a `restart`.
    if (path.empty()) return std::make_unique<qs::MemoryPrefs>();
    // Kept in a member rather than a local, so the lock lasts beyond this call, while the store is
    // being played.
    store_lock_.emplace(path, qs::SqlitePrefs::default_wait);
    if (!store_lock_->held()) {
        long holder = store_lock_->holder();
        qs::log_warning("store: " + path + " is played by another copy of the game" +
                        (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                        " past the wait; playing on, but progress is neither read nor kept this time");
        return std::make_unique<qs::MemoryPrefs>();
    }
    // The lock can count as held and still report trouble; play then goes on with the real store,
    // only warned.
    if (!store_lock_->trouble().empty())
        qs::log_warning("store: " + store_lock_->trouble() + "; a second copy is not kept out");
    auto store = std::make_unique<qs::SqlitePrefs>(path);
    // A borrowed pointer to the store that is returned here; only this path sets it, as the paths
    // above return a memory store.
    sqlite_store_ = store.get();
    return store;
}

// The recorders are wired before the scene starts, so what the scene does while starting is
// already reported.
Runner::Runner(std::ostream& out, RunnerOptions options)
    : out_(out),
      log_capture_(*this),
      backend_(open_store(options.store_path)),
      prefs_(*backend_,
             [this](std::string_view key, int before, int after) {
                 // A count below 0 is played as 0 (counted_prefs.h), so a unit on it counts from 0.
                 if (is_count_key(key) && after == std::max(before, 0) + 1) emit("collect", {{"key", key}, {"count", after}});
                 // Only a change to 1 counts as an unlock: writing 1 over 1 again reports nothing.
                 if (after == 1 && before != 1)
                     if (auto tool = unlocked_tool(key)) emit("unlock", {{"tool", enum_name(*tool)}});
             }),
      random_(options.seed),
      asset_dir_(options.asset_dir),
      resources_(options.asset_dir),
      audio_(options.asset_dir),
      promo_picture_(options.promo_picture),
      progress_file_(options.store_path.empty() ? std::string() : options.store_path + ".progress.json") {
    // Only a promotion picture's address brings in the real network; otherwise the scene gets the
    // canned one.
    if (!promo_picture_.empty()) real_net_ = std::make_unique<qs::CurlNet>();
    system_.on_open_url = [this](std::string_view url) { emit("open_url", {{"url", url}}); };
    system_.on_quit = [this] { emit("quit"); };
    ads_.on_call = [this](std::string_view call) { emit("ad", {{"what", call}}); };
    audio_.on_play = [this](const qs::AudioSource& source, double delay) { report_sound(source, delay); };
    share_.on_share = [this](const qs::RecordedShare::Call& call) {
        emit("share", {{"headline", call.headline}, {"subject", call.subject}, {"text", call.text}});
    };
    try {
        start_scene();
    } catch (...) {
        // A constructor that throws never reaches the destructor, so the handlers must be taken
        // off here, or they would keep pointing at a runner that is gone.
        stop_scene();
        throw;
    }
}

Runner::~Runner() { stop_scene(); }

// The shake and bow events are static and outlive both scene and runner, and their handlers hold
// `this`. They come off before the scene is destroyed, so its teardown cannot report through them.
void Runner::stop_scene() {
    GameManager::Shaked.remove(this);
    bow::arrow_shot.remove(this);
    bow::hit_landed.remove(this);
    game_.reset();
}

// The sink is set for the whole program and holds a reference to the runner, so the destructor
// below has to clear it.
Runner::LogCapture::LogCapture(Runner& runner) {
    qs::set_log_sink([&runner](qs::LogLevel level, std::string_view text) {
        runner.emit("log", {{"level", qs::level_name(level)}, {"text", text}});
    });
}

Runner::LogCapture::~LogCapture() { qs::set_log_sink({}); }

// Serves the first start and `restart` alike. Whatever is tied to one scene is made anew here,
// while the services handed to it stay the runner's own.
void Runner::start_scene() {
    // The old scene goes first, so two scenes never use the same services at once.
    game_.reset();
    canned_net_.requested.clear();  // its list of asked links is read by no one here; a long run keeps no history
    qs::Net* net = real_net_ ? real_net_.get() : &canned_net_;
    game_ = start_game_scene(qs::Services{&prefs_, &input_, &system_, &random_, &ads_, &resources_, &audio_, net, &share_, &haptics_, &progress_file_});
    if (!promo_picture_.empty()) use_promo_picture_link(game_->scene, promo_picture_);
    // Added after the scene's own handlers, so a swing is reported once the game has reacted to it.
    GameManager::Shaked.remove(this);
    GameManager::Shaked.add(this, [this](qs::Behaviour&, const qs::EventArgs&) { report_swing(enum_name(game_->game->ActiveTool)); });
    report_rotations();
    report_bow();
    game_->controls.bind(std::string(HouseAdsOverlay::close_control), [this] { ads_.close(); });
    // Made for each scene because it works on that scene's controls. It finds what lies under a
    // finger in seen_, so seen() has to run before a pointer event is passed to it.
    pointers_ = std::make_unique<PointerRouter>(seen_, game_->controls, gestures_, [this](std::string_view control) {
        emit("pressed", {{"control", control}});
    });
}

// The timer and the delay are read at the moment of the report, so they show the game as the swing
// left it.
void Runner::report_swing(std::string_view tool) {
    GameManager& game = *game_->game;
    emit("swing", {{"tool", tool}, {"mineTimer", printable(game.mineTimer)}, {"delay", printable(game.DelayBetweenMines())}});
}

// The bow swings by its arrows, not by shakes: each shot with its draw, and the swing its hit adds.
void Runner::report_bow() {
    // Removed before it is added, since the event outlives the scene: without this each `restart`
    // would leave one more handler, and a shot would be reported twice.
    bow::arrow_shot.remove(this);
    bow::arrow_shot.add(this, [this](BowState state, float flight) {
        emit("arrow", {{"bowState", enum_name(state)}, {"flight", printable(flight)}});
    });
    bow::hit_landed.remove(this);
    bow::hit_landed.add(this, [this] { report_swing("bow"); });
}

// The carousel's turns, added after the scene's own handlers so the finish reports the tool that
// has just become active. The handlers go with the scene's pivot.
void Runner::report_rotations() {
    IRotatePoint* pivot = game_->game->rotatePointData.RotatePoint;
    // A scene without a pivot reports no turns.
    if (!pivot) return;
    pivot->add_OnStartRotate(this, [this](qs::Behaviour&, const qs::EventArgs&) { emit("rotate_start"); });
    pivot->add_OnFinishRotate(this, [this](qs::Behaviour&, const qs::EventArgs&) {
        emit("rotate_finish", {{"active", enum_name(game_->game->ActiveTool)}});
    });
}

// Every start of a sound, with the channel that actually plays it (the fallback included).
void Runner::report_sound(const qs::AudioSource& source, double delay) {
    // The manager may not exist when a sound starts, so it is tested in the loop below; the
    // channel then stays `none`, as it does for a source that belongs to no channel.
    AudioManager* audio = AudioManager::I();
    std::string_view channel = "none";
    for (int value = 0; value < enum_count<Chanel>(); ++value)
        if (audio && audio->GetChannel(Chanel(value)) == &source) channel = enum_name(Chanel(value));
    // A source may start without a clip; it is reported with an empty name and a length of 0.
    const qs::AudioClip* clip = source.clip();
    emit("sound", {{"channel", channel},
                   {"clip", clip ? clip->name() : ""},
                   {"length", printable(clip ? clip->length() : 0)},
                   {"pitch", printable(source.pitch())},
                   {"delay", delay}});
}

// An event can come before the scene exists, such as a warning from opening the store; it gets
// frame 0 and time 0. Time is rounded to a millionth of a second: 1/60 prints as 0.016667. A field
// named like one of the three stamps would replace it.
void Runner::emit(std::string_view event, Fields fields) {
    Fields line = {{"frame", game_ ? game_->scene.frame_count() : 0},
                   {"t", game_ ? std::round(game_->scene.time() * 1e6) / 1e6 : 0.0},
                   {"ev", event}};
    line.update(fields);
    // The -1 keeps the event on one line, which readers that split by line depend on. Bytes that
    // are not valid UTF-8, which a script may carry, are replaced instead of making the dump
    // throw.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed at each event, so a program feeding commands through a pipe sees the answer before
    // it sends the next.
    out_.flush();
}

// The text, and the line where one is quoted, each cut to an excerpt: a word of the line may be in
// the text too.
void Runner::error(std::string_view text, std::string_view quoted_line) {
    std::string message = excerpt(text);
    // Commands that refuse their own words pass no line; the line is quoted for parse errors,
    // thrown failures and lines that are too long.
    if (!quoted_line.empty()) message += " (in: " + excerpt(quoted_line) + ")";
    emit("error", {{"line", line_number_}, {"text", message}});
}

void Runner::run_line(std::string_view line) {
    // The number goes up before parsing, so blank lines count and an error names the line as an
    // editor would.
    ++line_number_;
    ParsedLine parsed = parse_script_line(line);
    if (!parsed.error.empty()) return error(parsed.error, line);
    if (parsed.command.name.empty()) return;
    // A command that throws costs only its own line: the failure becomes an error event and the
    // script goes on.
    try {
        run_command(parsed.command);
    } catch (const std::exception& failure) {
        error(failure.what(), line);
    }
}

void Runner::run_script(std::istream& in) {
    std::string line;
    for (bool cut = false; read_script_line(in, line, cut);) {
        if (!cut) {
            run_line(line);
            continue;
        }
        // An overlong line never reaches run_line, so it is counted here; otherwise the numbers of
        // the lines after it would be one short.
        ++line_number_;
        error(line_too_long_error(), line);
    }
}

void Runner::run_frames(long count) {
    // The scene's own time is passed as the present moment, so gestures are timed by the frames
    // played and not by the machine's speed. A count of 0 plays nothing.
    for (long i = 0; i < count; ++i) play_frame(game_->scene, *this, game_->scene.time(), frame_time_);
}

// Rebuilds the shared list from the scene as it stands. The result is a reference to that list, so
// the next call changes what an earlier caller holds.
const qs::DrawList& Runner::seen() {
    seen_.begin(screen_);
    seen_.add_scene(game_->scene);
    // An open interstitial is not part of the scene, so its places are added after it.
    if (ads_.showing()) add_interstitial_places(seen_);
    return seen_;
}

// Reports the error itself, so callers only have to return.
bool Runner::pointer_on_screen(glm::vec2 at) {
    if (screen_.on_screen(at)) return true;
    error("the point " + qs::shortest_decimal(at.x) + " " + qs::shortest_decimal(at.y) + " is off the screen");
    return false;
}

// A finger's press and release at one point, in one moment.
void Runner::tap(glm::vec2 at) {
    if (!pointer_on_screen(at)) return;
    double now = game_->scene.time();
    // Refreshes the list the router looks in; frames played since the last call may have moved
    // what is under the finger.
    seen();
    pointers_->down(0, at, now);
    // No frame is played between press and release or after them; the game takes its next step
    // only when a later command plays one.
    pointers_->up(0, at, now);
}

// A finger going down at `from`, moved a step each frame, lifted at `to` after `seconds`.
void Runner::drag(glm::vec2 from, glm::vec2 to, double seconds) {
    if (!pointer_on_screen(from) || !pointer_on_screen(to)) return;
    // Written as a negation so that a NaN is refused too. At a frame time of 0.02 s the limit is
    // 2000 s.
    if (!(seconds > 0) || seconds / frame_time_ > 1e5) return error("a drag takes from above 0 to 1e5 frames");
    // Rounded up to whole frames: 0.05 s at 0.02 s a frame is 2.5, so 3 steps. Taking off 1e-9
    // keeps a quotient a hair above 3 from becoming 4, and the 1 keeps a very short drag from
    // having no release.
    long steps = std::max(1L, long(std::ceil(seconds / frame_time_ - 1e-9)));
    seen();
    pointers_->down(0, from, game_->scene.time());
    for (long step = 1; step <= steps; ++step) {
        // The frame comes before the move, so each new position carries a later time than the one
        // before.
        run_frames(1);
        // With 3 steps the finger is at a third, two thirds and then the whole way.
        glm::vec2 at = from + (to - from) * float(double(step) / double(steps));
        seen();
        // The last step lifts the finger in place of moving it, so a drag of one step is a press
        // and a release with no move between.
        if (step < steps) {
            pointers_->move(0, at, game_->scene.time());
        } else {
            pointers_->up(0, at, game_->scene.time());
        }
    }
}

// A player shaking: `count` one-frame jerks along y away from the reading of the moment, each
// `every` frames after the one before.
void Runner::shake(long count, long every) {
    // Taken once, so each jerk starts from the same reading and the last one leaves it as it was.
    const qs::Vec3 rest = input_.acceleration();
    for (long i = 0; i < count; ++i) {
        input_.set_acceleration(rest + qs::Vec3(0, -0.6f, 0));
        run_frames(1);
        input_.set_acceleration(rest);
        // The jerk used one of the `every` frames. `shake 3 10` thus plays 30 frames with jerks in
        // the 1st, 11th and 21st; with `every` at 1 no frame sees the resting reading in between.
        run_frames(every - 1);
    }
}

// The numbers are indexed without a check of how many there are, so the parser has to supply as
// many as the command's name calls for. The words are checked here.
void Runner::run_command(const ScriptCommand& command) {
    const std::string& name = command.name;
    const auto& words = command.words;
    const auto& numbers = command.numbers;
    if (name == "dt") {
        // Holds for the frames played from now on, and changes how many frames a later `wait` or
        // `drag` comes to.
        frame_time_ = numbers[0];
    } else if (name == "accel") {
        input_.set_acceleration(qs::Vec3(float(numbers[0]), float(numbers[1]), float(numbers[2])));
    } else if (name == "frames") {
        run_frames(long(numbers[0]));
    } else if (name == "wait") {
        // Seconds become whole frames, rounded up as in drag: at 0.25 s a frame, `wait 1` is 4
        // frames and `wait 1.1` is 5.
        double frames = std::ceil(numbers[0] / frame_time_ - 1e-9);
        // The limit is tested while the count is still a double, because turning one too large for
        // a long into a long is undefined.
        if (std::string refused = frames_limit_error("wait", frames); !refused.empty()) return error(refused);
        run_frames(long(frames));
    } else if (name == "shake") {
        shake(long(numbers[0]), long(numbers[1]));
    } else if (name == "seed") {
        random_.reseed(uint64_t(numbers[0]));
    } else if (name == "press") {
        if (words.size() != 1) return error("press takes a control name");
        // Goes to the ads and not to the controls, so closing with nothing shown can be told apart
        // from an unknown control.
        if (words[0] == "ad_close") {
            if (!ads_.close()) error("no interstitial is shown");
        } else if (!game_->controls.press(words[0])) {
            error("no control named " + words[0]);
        }
    } else if (name == "ad") {
        drive_ads(words);
    } else if (name == "slider") {
        move_slider(words);
    } else if (name == "pref") {
        if (words.size() < 3) return error("pref takes int|string, a key and a value");
        if (words[0] == "int") {
            char* end = nullptr;
            long value = std::strtol(words[2].c_str(), &end, 10);
            if (*end != '\0' || words.size() != 3 || value < INT32_MIN || value > INT32_MAX)
                return error("pref int takes a 32-bit whole number: " + joined(words, 2));
            // Written to the store beneath the observer, so a script that sets up a count or an
            // unlock causes no `collect` or `unlock` event.
            backend_->set_int(words[1], int(value));
        } else if (words[0] == "string") {
            backend_->set_string(words[1], joined(words, 2));
        } else {
            error("pref takes int or string, not " + words[0]);
        }
    } else if (name == "set") {
        if (words.size() != 2 || words[0] != "peakLevel") return error("set knows only: set peakLevel V");
        char* end = nullptr;
        float value = std::strtof(words[1].c_str(), &end);
        // strtof reads `inf` and `nan` to the end and turns too large a number into infinity, so
        // reaching the end of the word is not enough.
        if (*end != '\0' || !std::isfinite(value)) return error("not a finite number: " + words[1]);
        game_->game->peakLevel = value;
    } else if (name == "language") {
        if (words.size() != 1) return error("language takes one code");
        system_.device_language = words[0];
    } else if (name == "swipe") {
        static const std::map<std::string, qs::SwipeDirection, std::less<>> directions = {
            {"left", qs::SwipeDirection::Left}, {"right", qs::SwipeDirection::Right},
            {"up", qs::SwipeDirection::Up}, {"down", qs::SwipeDirection::Down}};
        // A wrong number of words takes the same way out as an unknown direction.
        auto found = words.size() == 1 ? directions.find(words[0]) : directions.end();
        if (found == directions.end()) return error("swipe takes left, right, up or down");
        // Goes straight to the input as a finished swipe; a `drag` goes through the pointer router
        // instead.
        input_.push_swipe_end({found->second});
    } else if (name == "longtap") {
        if (words.size() != 1 || (words[0] != "start" && words[0] != "end")) return error("longtap takes start or end");
        words[0] == "start" ? input_.push_long_tap_start({}) : input_.push_long_tap_end({});
    } else if (name == "tap") {
        tap({float(numbers[0]), float(numbers[1])});
    } else if (name == "drag") {
        drag({float(numbers[0]), float(numbers[1])}, {float(numbers[2]), float(numbers[3])}, numbers[4]);
    } else if (name == "screen") {
        // Both the point checks and the next seen() use the new screen; no frame is played.
        screen_ = qs::Viewport::fit(float(numbers[0]), float(numbers[1]));
    } else if (name == "restart") {
        start_scene();
    } else if (name == "dump") {
        emit("state", state());
    } else if (name == "pictures") {
        emit("pictures", {{"files", pictures_drawn()}});
    } else {
        error("unknown command " + name);
    }
}

void Runner::drive_ads(const std::vector<std::string>& words) {
    const std::string what = words.empty() ? "" : words[0];
    if (what == "init" && words.size() == 1) {
        ads_.start();
    } else if (what == "loaded" && words.size() == 1) {
        ads_.load();
    } else if (what == "failed") {
        // The text is optional and may be several words; with none, the ads are given an empty
        // text.
        ads_.fail(joined(words, 1));
    } else if (what == "dismissed" && words.size() == 1) {
        ads_.dismiss();
    } else {
        error("ad takes init, loaded, failed TEXT or dismissed");
    }
}

void Runner::move_slider(const std::vector<std::string>& words) {
    if (words.size() != 2) return error("slider takes a slider name and a value");
    char* end = nullptr;
    float value = std::strtof(words[1].c_str(), &end);
    if (*end != '\0' || !std::isfinite(value)) return error("not a finite number: " + words[1]);
    if (!game_->controls.slide(words[0], value)) error("no slider named " + words[0]);
}

void Runner::finish() { emit("state", state()); }

const qs::MemoryPrefs& Runner::stored() const {
    // The SQLite store's values are read from its cache, so both kinds of store come out as a
    // MemoryPrefs.
    if (auto* sqlite = dynamic_cast<const qs::SqlitePrefs*>(backend_.get())) return sqlite->cache();
    // open_store makes only these two kinds; another kind would make this cast throw.
    return dynamic_cast<const qs::MemoryPrefs&>(*backend_);
}

// Every control a player can see and press now, with its rectangle [x, y, w, h] in reference pixels.
Runner::Fields Runner::pressable() {
    Fields controls = Fields::array();
    seen().for_each_pressable([&controls](const qs::HitRegion& region) {
        // Rounds to a tenth of a pixel, so 12.34 becomes 12.3.
        auto round = [](float v) { return std::round(double(v) * 10) / 10; };
        std::string_view name = region.slider ? std::string_view(region.slider->control) : region.control;
        controls.push_back({{"name", name},
                            {"rect", {round(region.min.x), round(region.min.y), round(region.max.x - region.min.x),
                                      round(region.max.y - region.min.y)}}});
    });
    return controls;
}

// The asset folder's picture files the frame's list draws, by their paths in the folder, each once:
// what a first download must carry for the frame to show whole.
Runner::Fields Runner::pictures_drawn() {
    // A set, so a picture drawn by several quads is listed once, and the order does not depend on
    // the order of drawing.
    std::set<std::string> files;
    // Quads whose texture comes from no file are passed over. The path is cut by its text alone,
    // without a look at the disk: under `assets`, `assets/ui/a.png` becomes `ui/a.png`.
    for (const qs::DrawQuad& quad : seen().quads())
        if (const std::string* file = qs::picture_file(quad.texture))
            files.insert(std::filesystem::path(*file).lexically_relative(asset_dir_).generic_string());
    return files;
}

Runner::Fields Runner::state() {
    const GameManager& game = *game_->game;
    const ModifierManager& modifiers = *game_->modifiers;
    Fields prefs = Fields::object();
    for (const auto& [key, value] : stored().values()) {
        if (const int* number = std::get_if<int>(&value)) {
            prefs[key] = *number;
        } else {
            prefs[key] = std::get<std::string>(value);
        }
    }
    Fields active = Fields::object();
    // Keyed by name, so of two objects with the same name the later one is what shows.
    for (const qs::SceneObject* object : game_->named_objects) active[object->name()] = object->active_in_hierarchy();
    Fields texts = Fields::object();
    for (const auto& [label, text] : game_->labels) texts[label] = text->text;
    // What burns and flies: crackle sources under the container, flame slots showing a frame, and
    // arrows in the scene.
    Fields fires = {{"sounds", 0}, {"flames", 0}};
    // Without a flint in the scene both counts stay 0.
    if (auto flint = game_->scene.find_first<flintSteel>()) {
        if (flint->FireSoundsContainer) fires["sounds"] = flint->FireSoundsContainer->children().size();
        fires["flames"] = std::count_if(flint->fireSR.begin(), flint->fireSR.end(),
                                        [](const qs::SpriteRenderer* slot) { return slot && slot->sprite; });
    }
    // Counts only arrows whose renderer has a sprite, going by the object's name.
    int arrows = 0;
    game_->scene.for_each_drawn<qs::SpriteRenderer>([&arrows](const qs::SpriteRenderer& picture) {
        if (picture.sprite && picture.object().name() == "Arrow") ++arrows;
    });
    qs::Scene& scene = game_->scene;
    // How much the scene holds at this moment; comparing two dumps shows whether something piles
    // up.
    Fields held = {{"objects", scene.object_count()},
                   {"behaviours", scene.behaviour_count()},
                   {"routines", scene.routines().size()},
                   {"tweens", scene.tweens().size()}};
    return {{"active_tool", enum_name(game.ActiveTool)},
            {"ActieveBlock", enum_name(modifiers.ActieveBlock)},
            {"ActieveHead", enum_name(modifiers.ActieveHead)},
            {"MinesToPop", modifiers.MinesToPop()},
            {"HitsToKill", modifiers.HitsToKill},
            {"ModifierDivider", printable(modifiers.ModifierDivider())},
            {"numberOfMines", game.BlockData.numberOfMines},
            {"mines", game.mines},
            {"canMine", game.canMine()},
            {"MenuOpen", game.MenuOpen},
            {"DelayBetweenMines", printable(game.DelayBetweenMines())},
            {"peakLevel", printable(game.peakLevel)},
            {"prefs", prefs},
            {"active", active},
            {"texts", texts},
            {"fires", fires},
            {"arrows", arrows},
            {"controls", pressable()},
            {"scene", held}};
}
