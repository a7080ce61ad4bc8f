// The audio kind below the game: WAV files read once (and refused with a reason when damaged), and
// the headless timeline, where a source plays for length / pitch seconds of the scene's game time.
#include <gtest/gtest.h>

#include "platform/audio/headless_audio.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace {

// The length must come from the data chunk alone: 250 samples at 1000 a second make 0.25 s,
// however many bytes the chunks beside it add to the file.
TEST(WavClips, AFileWithOtherChunksAndAnOddSizedOneReadsItsLength) {
    TempDir dir;
    // The explicit 12 keeps the zero bytes, which a plain C string would end at: four of id, four
    // of little-endian size (3), three of content and one of padding. A reader that steps by 3
    // instead of 4 lands on the padding and misreads the next chunk.
    std::string list("LIST\x03\0\0\0abc\0", 12);  // three bytes, padded to four
    write_file(dir.path / "sounds/knock.wav", wav_bytes(std::vector<int16_t>(250, 100), 1000, 1, 1, 16, list));
    qs::HeadlessAudio audio(dir.path.string());
    ASSERT_TRUE(audio.has_clip_file("sounds/knock"));
    auto clip = audio.load_clip("sounds/knock");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "sounds/knock");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

// One damaged file: what becomes part of the test's name, so it must be unique and alphanumeric,
// and reason is the text expected right after "skipped: ".
struct DamagedWav {
    const char* what;
    std::string bytes;
    const char* reason;
};

class DamagedWavs : public ::testing::TestWithParam<DamagedWav> {};

TEST_P(DamagedWavs, AreSkippedWithOneLineSayingWhy) {
    TempDir dir;
    write_file(dir.path / "sounds/bad.wav", GetParam().bytes);
    qs::HeadlessAudio audio(dir.path.string());
    // Capture starts once the backend exists, so the count below covers the load alone.
    LogCapture log;
    EXPECT_EQ(audio.load_clip("sounds/bad"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("bad.wav skipped: " + std::string(GetParam().reason)), std::string::npos)
        << log.lines[0];
}

const std::vector<int16_t> some(100, 7);
// Drops bytes from the end but leaves the sizes in the headers as they were, so the last chunk
// claims more than remains.
std::string cut_off(std::string bytes) { return bytes.substr(0, bytes.size() - 10); }
// Keeps the 12-byte RIFF header and the 24 bytes of the format chunk, ending just where the data
// chunk would begin.
std::string without_data(std::string bytes) { return bytes.substr(0, 36); }

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedWavs,
    ::testing::Values(DamagedWav{"Text", "just some text, not a sound", "not a RIFF WAVE file"},
                      DamagedWav{"Float", wav_bytes(some, 1000, 3), "not PCM samples"},
                      DamagedWav{"Stereo", wav_bytes(some, 1000, 1, 2), "not mono"},
                      DamagedWav{"EightBit", wav_bytes(some, 1000, 1, 1, 8), "not 16-bit samples"},
                      DamagedWav{"CutOff", cut_off(wav_bytes(some)), "a chunk runs past the end of the file"},
                      DamagedWav{"NoData", without_data(wav_bytes(some)), "no data chunk"},
                      DamagedWav{"NoSamples", wav_bytes({}), "no samples"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(WavClips, AMissingFileIsNoClip) {
    TempDir dir;
    qs::HeadlessAudio audio(dir.path.string());
    EXPECT_FALSE(audio.has_clip_file("sounds/nothing_here"));
    LogCapture log;
    EXPECT_EQ(audio.load_clip("sounds/nothing_here"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
}

// A one-second clip on a fresh source of the timeline.
struct Timeline : ::testing::Test {
    TempDir dir;
    qs::HeadlessAudio audio{dir.path.string()};
    std::unique_ptr<qs::AudioClip> clip;
    // Members are destroyed in reverse order: the source goes before the clip it points to, then
    // the backend, then the folder.
    std::unique_ptr<qs::AudioSource> source = audio.create_source();

    void SetUp() override {
        write_clip(dir.path, "second", 1.0);
        clip = audio.load_clip("sounds/second");
        source->set_clip(clip.get());
    }
    // Takes the absolute game time, not a step, so successive calls must pass growing values.
    bool playing_at(double now) {
        audio.advance(now);
        return source->is_playing();
    }
};

TEST_F(Timeline, ASourcePlaysForLengthOverPitch) {
    source->set_pitch(2);
    source->play();
    EXPECT_TRUE(playing_at(0.49));
    EXPECT_FALSE(playing_at(0.51));
}

// Half the clip is left at 0.5; at pitch 2 it takes 0.25 s, so the end moves from 1.0 to 0.75.
TEST_F(Timeline, APitchChangeWhilePlayingChangesOnlyWhatIsLeft) {
    source->play();
    audio.advance(0.5);
    source->set_pitch(2);  // the second half now takes a quarter of a second
    EXPECT_TRUE(playing_at(0.74));
    EXPECT_FALSE(playing_at(0.76));
}

TEST_F(Timeline, ADelayedStartCountsAsPlayingAndEndsLengthAfterTheDelay) {
    source->play_delayed(0.8);
    EXPECT_TRUE(playing_at(0.5));
    EXPECT_TRUE(playing_at(1.79));
    EXPECT_FALSE(playing_at(1.81));
}

// The restart at 0.9 moves the end from 1.0 to 1.9, so the source still plays at 1.8.
TEST_F(Timeline, PlayingAgainRestartsAndStopEnds) {
    source->play();
    audio.advance(0.9);
    source->play();
    EXPECT_TRUE(playing_at(1.8));
    source->stop();
    EXPECT_FALSE(source->is_playing());
}

TEST_F(Timeline, ALoopPlaysUntilStopped) {
    source->set_loop(true);
    source->play();
    EXPECT_TRUE(playing_at(10));
}

// The audio is only lent to the scene by pointer, so it is declared first and outlives it. Nothing
// here calls advance: thirty steps of the scene must carry the clock along by themselves.
TEST(HeadlessAudio, FollowsTheSceneClockFrameByFrame) {
    qs::HeadlessAudio audio("");
    qs::Services services;
    services.audio = &audio;
    qs::Scene scene(services);
    scene.load();
    for (int frame = 0; frame < 30; ++frame) scene.step(1.0 / 60);
    EXPECT_DOUBLE_EQ(audio.now(), scene.time());
}

}  // namespace
