// Ogg Vorbis clips, the web bundle's sounds: read by their extension like WAV files, and refused
// with one log line when damaged. The fixtures come from the asset generator's own encoder.
#include <gtest/gtest.h>

#include <cmath>

#include "ogg_writer.h"
#include "platform/audio/headless_audio.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace {

// A quiet tone of `seconds` at the generator's sample rate.
std::vector<float> tone(double seconds) {
    std::vector<float> samples(std::size_t(seconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.4f * float(std::sin(double(i) * 0.05));
    return samples;
}

std::string ogg_bytes(const TempDir& dir, double seconds) {
    std::filesystem::path file = dir.path / "fixture.ogg";
    write_ogg(file, tone(seconds));
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(OggClips, AnOggFileReadsItsExactLength) {
    TempDir dir;
    write_file(dir.path / "sounds/chime.ogg", ogg_bytes(dir, 0.5));
    qs::HeadlessAudio audio(dir.path.string());
    ASSERT_TRUE(audio.has_clip_file("sounds/chime"));
    auto clip = audio.load_clip("sounds/chime");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "sounds/chime");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST(OggClips, TheWavFileIsTakenWhenBothAreThere) {
    TempDir dir;
    write_file(dir.path / "sounds/chime.ogg", ogg_bytes(dir, 0.5));
    write_file(dir.path / "sounds/chime.wav", wav_bytes(std::vector<int16_t>(250, 100), 1000));
    qs::HeadlessAudio audio(dir.path.string());
    auto clip = audio.load_clip("sounds/chime");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

struct DamagedOgg {
    const char* what;
    std::string (*bytes)(const TempDir&);
    const char* reason;
};

class DamagedOggs : public ::testing::TestWithParam<DamagedOgg> {};

TEST_P(DamagedOggs, AreSkippedWithOneLineSayingWhy) {
    TempDir dir;
    write_file(dir.path / "sounds/bad.ogg", GetParam().bytes(dir));
    qs::HeadlessAudio audio(dir.path.string());
    LogCapture log;
    EXPECT_EQ(audio.load_clip("sounds/bad"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bad.ogg skipped: " + std::string(GetParam().reason)), std::string::npos)
        << log.lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedOggs,
    ::testing::Values(
        DamagedOgg{"Text", [](const TempDir&) { return std::string("just some text, not a sound"); },
                   "not an Ogg Vorbis stream"},
        DamagedOgg{"Empty", [](const TempDir&) { return std::string(); }, "not an Ogg Vorbis stream"},
        DamagedOgg{"CutInItsHeaders", [](const TempDir& dir) { return ogg_bytes(dir, 0.5).substr(0, 200); },
                   "not an Ogg Vorbis stream"},
        DamagedOgg{"WavInside", [](const TempDir&) { return wav_bytes(std::vector<int16_t>(100, 7)); },
                   "not an Ogg Vorbis stream"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
