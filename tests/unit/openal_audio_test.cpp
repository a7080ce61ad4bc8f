// The real path: a clip decoded into OpenAL Soft and played reaches its output, here the wave-file
// driver (no sound card needed), with the short buffering the game asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/audio/headless_audio.h"
#include "platform/audio/openal_audio.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace {

// The samples of the first data chunk of a 16-bit WAV file, whatever its format chunk says.
std::vector<int16_t> data_samples(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t at = bytes.find("data");
    std::vector<int16_t> samples;
    for (std::size_t i = at + 8; at != std::string::npos && i + 1 < bytes.size(); i += 2)
        samples.push_back(int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    return samples;
}

// The normalised correlation of `probe` with `signal` starting at `offset`: 1 for the same shape.
double correlation(const std::vector<int16_t>& signal, std::size_t offset, const std::vector<int16_t>& probe) {
    double both = 0, signal_energy = 0, probe_energy = 0;
    for (std::size_t i = 0; i < probe.size() && offset + i < signal.size(); ++i) {
        both += double(signal[offset + i]) * probe[i];
        signal_energy += double(signal[offset + i]) * signal[offset + i];
        probe_energy += double(probe[i]) * probe[i];
    }
    return signal_energy > 0 ? both / std::sqrt(signal_energy * probe_energy) : 0;
}

// OpenAL reads its settings once per process, so a check on a driver of its own runs in a fresh
// process, in a folder of its own: `holds(dir)` says whether all it looked at held.
template <class Holds>
void on_driver(const char* driver, Holds holds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", driver, 1);
            TempDir dir;
            std::exit(holds(dir) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(OpenAlAudio, APlayedClipReachesTheWaveFileOutput) {
    TempDir dir;
    // A burst of noise from a fixed sequence: its shape cannot turn up by chance.
    std::vector<int16_t> probe(4410);
    uint32_t state = 12345;
    for (int16_t& sample : probe) {
        state = state * 1664525u + 1013904223u;
        sample = int16_t(int32_t(state >> 16) - 32768) / 4;
    }
    write_file(dir.path / "sounds" / "probe.wav", wav_bytes(probe, 44100));
    std::string output = dir.file("output.wav");
    std::ofstream(dir.file("alsoft.conf")) << qs::OpenAlAudio::buffering_config()
                                            << "channels = mono\nsample-type = int16\ndither = false\n"
                                            << "[wave]\nfile = " << output << "\n";
    setenv("ALSOFT_CONF", dir.file("alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    {
        std::unique_ptr<qs::Audio> audio = qs::OpenAlAudio::open(dir.path.string());
        auto* device = dynamic_cast<qs::OpenAlAudio*>(audio.get());
        ASSERT_NE(device, nullptr);
        // Short buffering: about 100 mixing updates a second, and about 10 ms mixed ahead.
        EXPECT_GE(device->mixing_rate(), 90);
        EXPECT_LT(device->output_latency(), 0.025);

        std::unique_ptr<qs::AudioClip> clip = audio->load_clip("sounds/probe");
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length(), 0.1f);
        std::unique_ptr<qs::AudioSource> source = audio->create_source();
        source->set_clip(clip.get());
        audio->advance(0);  // the first frame: no samples are read for it
        source->play();
        EXPECT_TRUE(source->is_playing());  // waiting for its samples, which are read from the next frame on
        // The wave driver mixes in real time; a generous bound only guards against a hang.
        for (int waited = 0; source->is_playing() && waited < 500; ++waited) {
            audio->advance(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_FALSE(source->is_playing());
    }

    std::vector<int16_t> written = data_samples(output);
    std::size_t onset = 0;
    while (onset < written.size() && written[onset] == 0) ++onset;
    ASSERT_LT(onset, written.size()) << "the output is silent";
    double best = 0;
    for (std::size_t offset = onset > 8 ? onset - 8 : 0; offset < onset + 8; ++offset)
        best = std::max(best, correlation(written, offset, probe));
    EXPECT_GT(best, 0.99);
}

TEST(OpenAlAudio, WithoutADeviceTheGameRunsSilentOnTheTimelineWithOneLogLine) {
    on_driver("no-such-driver", [](TempDir& dir) {
        write_clip(dir.path, "tick", 0.25);
        LogCapture log;
        std::unique_ptr<qs::Audio> audio = qs::OpenAlAudio::open(dir.path.string());
        bool silent = dynamic_cast<qs::HeadlessAudio*>(audio.get()) && log.lines.size() == 1 &&
                      log.lines[0] == "warning: no audio device could be opened: the game runs silent";
        // Clips still have their lengths, so the cadence follows them as on a device.
        auto clip = audio->load_clip("sounds/tick");
        return silent && clip && clip->length() == 0.25f;
    });
}

// Plays the frames of a game on `audio` until `done` or about two seconds have passed, at `now` of
// game time: true when `done` came.
template <class Done>
bool frames_until(qs::Audio& audio, double now, Done done) {
    for (int frame = 0; frame < 200; ++frame) {
        audio.advance(now);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Start-up reads only the clips' headers; the samples are read off the frame loop from the second
// frame on, once for each file: a file gone by then plays nothing, with one log line, the other
// clips play on, and a second clip of a file already read does not read it again.
TEST(OpenAlAudio, SamplesAreReadAfterTheFirstFrameOnceForEachFile) {
    on_driver("null", [](TempDir& dir) {
        write_clip(dir.path, "kept", 0.25);
        write_clip(dir.path, "gone", 0.5);
        std::unique_ptr<qs::Audio> audio = qs::OpenAlAudio::open(dir.path.string());
        bool device = dynamic_cast<qs::OpenAlAudio*>(audio.get()) != nullptr;
        auto kept = audio->load_clip("sounds/kept");
        auto kept_too = audio->load_clip("sounds/kept");  // as a second scene would
        auto gone = audio->load_clip("sounds/gone");
        std::filesystem::remove(dir.path / "sounds" / "gone.wav");
        LogCapture log;
        std::unique_ptr<qs::AudioSource> source = audio->create_source();
        audio->advance(0);
        source->set_clip(kept.get());
        source->play();
        bool waits = source->is_playing();
        bool kept_played = frames_until(*audio, 0, [&] { return !source->is_playing(); });
        source->set_clip(gone.get());
        source->play();
        bool gone_told = frames_until(*audio, 0, [&] { return !log.lines.empty(); });
        bool gone_silent = !source->is_playing();
        source->play();  // logged once, not at every play
        audio->advance(0);
        bool one_line = log.lines.size() == 1 && log.lines[0].find("gone.wav not played") != std::string::npos;

        std::filesystem::remove(dir.path / "sounds" / "kept.wav");
        source->set_clip(kept_too.get());
        source->play();
        bool kept_too_played = frames_until(*audio, 0, [&] { return !source->is_playing(); });
        bool no_new_line = log.lines.size() == 1;
        return device && gone && gone->length() == 0.5f && waits && kept_played && gone_told && gone_silent && one_line &&
               kept_too_played && no_new_line;
    });
}

// A start whose samples come later than the clip would have lasted does not sound at all.
TEST(OpenAlAudio, AStartThatWaitedLongerThanItsClipIsDropped) {
    on_driver("null", [](TempDir& dir) {
        write_clip(dir.path, "short", 0.25);
        std::unique_ptr<qs::Audio> audio = qs::OpenAlAudio::open(dir.path.string());
        auto clip = audio->load_clip("sounds/short");
        std::unique_ptr<qs::AudioSource> source = audio->create_source();
        source->set_clip(clip.get());
        audio->advance(0);
        source->play();
        bool waits = source->is_playing();
        audio->advance(0.2);
        bool still_waits = source->is_playing();
        audio->advance(0.3);
        return waits && still_waits && !source->is_playing();
    });
}

}  // namespace
