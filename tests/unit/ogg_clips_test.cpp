// Ogg Vorbis clips, the web bundle's sounds: read by their extension like WAV files, and refused
// with one log line when damaged. The fixtures come from the asset generator's own encoder.
#include <gtest/gtest.h>

#include <cmath>

#include "ogg_writer.h"
#include "platform/audio/clip_file.h"
#include "platform/audio/headless_audio.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace {

// A tone with a slowly swelling overtone, of `seconds` at the generator's sample rate: enough sound
// that the samples fill pages of their own after the headers.
std::vector<float> tone(double seconds) {
    std::vector<float> samples(std::size_t(seconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double t = double(i);
        samples[i] = float(0.4 * std::sin(t * 0.05) + 0.1 * std::sin(t * 1.3) * std::sin(t * 0.0007));
    }
    return samples;
}

// Bytes three quarters in, well inside the samples' pages, garbled.
std::string garbled(std::string bytes) {
    for (std::size_t i = bytes.size() * 3 / 4; i < bytes.size() * 3 / 4 + 40; ++i) bytes[i] = char(bytes[i] ^ 0x5a);
    return bytes;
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

// The web bundle's sounds as the browser reads them: each Ogg copy's header and its decoded samples
// give its WAV's samples' count.
TEST(OggClips, EveryGameSoundsOggCopyDecodesToTheLengthOfItsWav) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(QS_ASSET_DIR) + "/sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        SCOPED_TRACE(entry.path().string());
        qs::WavSamples ogg = qs::read_clip_file(entry.path().string());
        qs::WavSamples wav = qs::read_clip_file(std::filesystem::path(entry.path()).replace_extension(".wav").string());
        EXPECT_EQ(ogg.sample_rate, wav.sample_rate);
        EXPECT_EQ(ogg.samples.size(), wav.samples.size());
        const qs::ClipHeader header = qs::read_clip_header(entry.path().string());
        EXPECT_EQ(header.sample_rate, wav.sample_rate);
        EXPECT_EQ(header.sample_count, wav.samples.size());
        ++checked;
    }
    EXPECT_GT(checked, 200);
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
        DamagedOgg{"CutOffInItsSamples",
                   [](const TempDir& dir) {
                       std::string bytes = ogg_bytes(dir, 2.0);
                       return bytes.substr(0, bytes.size() * 3 / 4);
                   },
                   "cut off or empty"},
        DamagedOgg{"WavInside", [](const TempDir&) { return wav_bytes(std::vector<int16_t>(100, 7)); },
                   "not an Ogg Vorbis stream"}),
    [](const auto& info) { return std::string(info.param.what); });

// Loading reads a stream's set-up and last page only: damage inside its samples passes the header,
// and is refused with its reason when the samples are decoded (at the clip's first play).
TEST(OggClips, DamageInsideTheSamplesShowsWhenTheyAreDecoded) {
    TempDir dir;
    write_file(dir.path / "sounds/bad.ogg", garbled(ogg_bytes(dir, 2.0)));
    qs::HeadlessAudio audio(dir.path.string());
    auto clip = audio.load_clip("sounds/bad");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    try {
        qs::read_clip_file((dir.path / "sounds/bad.ogg").string());
        ADD_FAILURE() << "the garbled samples decoded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("damaged: "), std::string::npos) << error.what();
    }
}

}  // namespace
