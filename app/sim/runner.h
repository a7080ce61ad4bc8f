// The headless runner: the game's scene on the headless backends, driven by script lines, printing
// what happens as JSON Lines (one event an output line, flushed at once).
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "observed_prefs.h"
#include "platform/ads/scripted_ads.h"
#include "platform/audio/headless_audio.h"
#include "platform/haptics/recorded_haptics.h"
#include "platform/input/gesture_recogniser.h"
#include "platform/input/input.h"
#include "platform/net/canned_net.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/prefs/progress_file.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/store_lock.h"
#include "platform/random/random.h"
#include "platform/render/draw_list.h"
#include "platform/resources/folder_resources.h"
#include "platform/share/recorded_share.h"
#include "platform/system/recorded_system.h"
#include "scene/frame_sequence.h"
#include "scene/game_scene.h"
#include "scene/pointer_router.h"

struct RunnerOptions {
    // Empty: the store lives in memory. A file is held as the desktop game holds it (store_lock.h):
    // a runner started while another copy plays on it waits for that copy to end, as for another
    // program holding the file (SqlitePrefs::default_wait), then plays on without keeping anything.
    std::string store_path;
    uint64_t seed = 1;
    std::string asset_dir = QS_ASSET_DIR;  // a missing folder only means pictures and sounds missing
    // Set: the promotion picture is downloaded from here, over the network as the desktop does (so
    // when the download ends depends on the wall clock, not on the frames); else no download answers.
    std::string promo_picture;
};

class Runner : private FramePlatform {
public:
    // Throws std::runtime_error when the store cannot be opened or made.
    Runner(std::ostream& out, RunnerOptions options);
    ~Runner();

    void run_line(std::string_view line);  // never throws: a line it cannot run is an error event
    void run_script(std::istream& in);     // every line of `in`, a line too long refused by its start
    void finish();                         // the closing state line
    qs::Scene& scene() { return game_->scene; }

private:
    using Fields = nlohmann::ordered_json;

    void start_scene();
    void stop_scene();  // before the services the scene uses go: it is declared before them
    void report_rotations();
    void report_swing(std::string_view tool);
    void report_bow();
    void run_command(const struct ScriptCommand& command);
    void run_frames(long count);
    void take_input(double now) override { gestures_.update(now); }  // the script's input is queued already
    void after_step() override {
        if (sqlite_store_) sqlite_store_->keep_up();
    }
    void shake(long count, long every);
    void drive_ads(const std::vector<std::string>& words);
    void report_sound(const qs::AudioSource& source, double delay);
    void move_slider(const std::vector<std::string>& words);
    // The pointer: what a player sees now, so it is pressed where it is drawn.
    const qs::DrawList& seen();
    bool pointer_on_screen(glm::vec2 at);
    void tap(glm::vec2 at);
    void drag(glm::vec2 from, glm::vec2 to, double seconds);
    void emit(std::string_view event, Fields fields = Fields::object());
    void error(std::string_view text, std::string_view quoted_line = {});
    Fields state();
    Fields pressable();
    Fields pictures_drawn();
    const qs::MemoryPrefs& stored() const;
    std::unique_ptr<qs::Prefs> open_store(const std::string& path);

    // Routes the debug log into the event stream for as long as the runner lives; made first, so that
    // what opening the store logs is reported too.
    struct LogCapture {
        explicit LogCapture(Runner& runner);
        ~LogCapture();
    };

    // Every event reads these, so they come before the log capture: what opening the store logs finds
    // no scene yet and prints frame 0.
    std::ostream& out_;
    std::unique_ptr<GameScene> game_;
    double frame_time_ = 1.0 / 60.0;
    long line_number_ = 0;
    LogCapture log_capture_;
    // Set by open_store when the backend is a file (so declared before it), which is tried again each frame.
    qs::SqlitePrefs* sqlite_store_ = nullptr;
    std::optional<qs::StoreLock> store_lock_;  // taken before the store is opened, let go after it is closed
    std::unique_ptr<qs::Prefs> backend_;
    ObservedPrefs prefs_;
    qs::Input input_;
    qs::RecordedSystem system_;
    qs::Random random_;
    qs::ScriptedAds ads_;
    std::string asset_dir_;
    qs::FolderResources resources_;
    qs::HeadlessAudio audio_;  // before the scene, which holds its clips and channels
    qs::CannedNet canned_net_;  // answers nothing: downloads fail, as from a host out of reach
    std::unique_ptr<qs::Net> real_net_;  // with a promotion picture address of its own
    std::string promo_picture_;
    qs::RecordedShare share_;
    qs::RecordedHaptics haptics_;
    qs::FixedProgressFile progress_file_;  // beside the store; none for a store in memory
    qs::GestureRecogniser gestures_{input_};
    qs::DrawList seen_;
    qs::Viewport screen_;
    std::unique_ptr<PointerRouter> pointers_;  // follows the scene's controls
};
