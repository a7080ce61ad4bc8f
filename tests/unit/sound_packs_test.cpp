// The web bundle's sounds, packed: the index tells every clip's length before any pack is read, a
// clip decodes from its stretch of its pack, and a damaged index or pack is refused with its reason.
// The fixtures come from the asset generator's own packer.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/audio/headless_audio.h"
#include "platform/audio/pack_shelf.h"
#include "platform/audio/sound_pack.h"
#include "platform/audio/wav_file.h"
#include "platform/system/file_bytes.h"
#include "sound_packs.h"
#include "wav_writer.h"  // kSampleRate
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/wav_fixture.h"

namespace {

// A tone with a slowly swelling overtone, of `seconds` at the generator's sample rate.
std::vector<float> tone(double seconds, double pitch = 0.05) {
    // The fraction of a sample is dropped; tone(0.5) has half of kSampleRate samples.
    std::vector<float> samples(std::size_t(seconds * kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double t = double(i);
        // The two parts add up to at most 0.5, so the tone stays clear of clipping. The pitch is
        // in radians per sample, not in hertz.
        samples[i] = float(0.4 * std::sin(t * pitch) + 0.1 * std::sin(t * 1.3) * std::sin(t * 0.0007));
    }
    return samples;
}

std::string file_text(const std::filesystem::path& path) {
    // Binary mode keeps the bytes of a pack as they are. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two clips in the later pack of a folder of its own, as the web bundle has them.
struct Packed : ::testing::Test {
    // Declared before packs, whose initialiser uses its path.
    TempDir dir;
    std::vector<float> chime = tone(0.5), knock = tone(0.25, 0.11);
    std::filesystem::path packs = dir.path / "sounds" / "packs";

    void SetUp() override {
        write_sound_packs(packs, {{"sounds/chime", &chime}, {"sounds/knock", &knock}});
    }
    // Looks the clip up in the written index and builds what a PackShelf needs to read it. The
    // path must name a packed clip, since the pointer from find is used as it is. The index is
    // local, so the values are copied out before it goes.
    qs::ClipOrigin origin(const std::string& path) {
        qs::SoundIndex index = qs::SoundIndex::read(file_text(packs / "index.txt"));
        const qs::SoundIndex::Clip* clip = index.find(path);
        const qs::SoundIndex::Pack& pack = index.packs.at(clip->pack);
        std::string stream = "sounds/packs/" + pack.name + ".ogg";
        // The file on disk comes first, then the stream's path below the root, the name by which a
        // shelf is told of packs that are expected or have arrived.
        return {(dir.path / stream).string(), stream, pack.rate, clip->first, clip->count};
    }
};

TEST_F(Packed, TheIndexTellsEachClipsExactLengthAndItsOwnWavIsTakenFirst) {
    qs::HeadlessAudio audio(dir.path.string());
    ASSERT_TRUE(audio.has_clip_file("sounds/chime"));
    EXPECT_FLOAT_EQ(audio.load_clip("sounds/chime")->length(), 0.5f);
    EXPECT_FLOAT_EQ(audio.load_clip("sounds/knock")->length(), 0.25f);
    EXPECT_FALSE(audio.has_clip_file("sounds/other"));
    // 100 samples at 1000 a second last 0.1 s against the packed 0.5 s, so the length tells which
    // of the two was taken. The file appears after the audio was made and after the clip was
    // loaded once, and still wins.
    write_file(dir.path / "sounds/chime.wav", wav_bytes(std::vector<int16_t>(100, 7), 1000));
    EXPECT_FLOAT_EQ(audio.load_clip("sounds/chime")->length(), 0.1f);
    // A WAV file there when the audio is made, its header read then, is taken the same way.
    write_file(dir.path / "sounds/knock.wav", wav_bytes(std::vector<int16_t>(300, 7), 1000));
    qs::HeadlessAudio made_later(dir.path.string());
    EXPECT_FLOAT_EQ(made_later.load_clip("sounds/knock")->length(), 0.3f);
    EXPECT_FLOAT_EQ(made_later.load_clip("sounds/chime")->length(), 0.1f);
}

// A bundle that never changes is listed once: the same clips as looked up file by file, and a WAV
// file written later is not looked for.
TEST_F(Packed, AFolderListedOnceFindsTheSameClips) {
    write_file(dir.path / "sounds/knock.wav", wav_bytes(std::vector<int16_t>(300, 7), 1000));
    write_file(dir.path / "sounds/extra/bell.wav", wav_bytes(std::vector<int16_t>(200, 7), 1000));
    qs::HeadlessAudio looked_up(dir.path.string());
    qs::HeadlessAudio listed(dir.path.string(), qs::WavLookup::ListedOnce);
    for (const char* path : {"sounds/chime", "sounds/knock", "sounds/extra/bell", "sounds/other", "elsewhere/none"}) {
        ASSERT_EQ(listed.has_clip_file(path), looked_up.has_clip_file(path)) << path;
        if (!looked_up.has_clip_file(path)) continue;
        EXPECT_FLOAT_EQ(listed.load_clip(path)->length(), looked_up.load_clip(path)->length()) << path;
    }
    write_file(dir.path / "sounds/chime.wav", wav_bytes(std::vector<int16_t>(100, 7), 1000));
    EXPECT_FLOAT_EQ(listed.load_clip("sounds/chime")->length(), 0.5f);
}

TEST_F(Packed, AClipDecodesFromItsStretchInAnyOrder) {
    qs::PackShelf shelf;
    // The knock is read first, the reverse of the order in which the clips were handed to the
    // packer.
    qs::WavSamples second = shelf.read(origin("sounds/knock"));
    qs::WavSamples first = shelf.read(origin("sounds/chime"));
    // These sizes are asserted because the loop below indexes the decoded samples by the length of
    // the made ones.
    ASSERT_EQ(first.samples.size(), chime.size());
    ASSERT_EQ(second.samples.size(), knock.size());
    EXPECT_EQ(first.sample_rate, kSampleRate);
    // Lossy, but the same sound: the error is small against the tone.
    for (auto [decoded, made] : {std::pair{&first, &chime}, std::pair{&second, &knock}}) {
        double error = 0, energy = 0;
        for (std::size_t i = 0; i < made->size(); ++i) {
            // The tone is made of floats within 1, so it is scaled to the 16-bit range of the
            // decoded samples.
            double wanted = (*made)[i] * 32767.0;
            error += (decoded->samples[i] - wanted) * (decoded->samples[i] - wanted);
            energy += wanted * wanted;
        }
        // An error of one hundredth of the energy is about a tenth of the tone's amplitude.
        EXPECT_LT(error / energy, 0.01);
    }
}

// Seeking lands on the very samples a decode from the start gives.
TEST_F(Packed, AStretchDecodedBySeekingIsTheStretchOfTheWholeStream) {
    qs::SoundIndex index = qs::SoundIndex::read(file_text(packs / "index.txt"));
    const qs::SoundIndex::Pack& pack = index.packs.at(0);
    qs::SoundPack whole(qs::read_file_bytes(origin("sounds/knock").file), pack.rate);
    std::vector<int16_t> all = whole.decode(0, pack.samples);
    // A second decoder of the same file, so its first decode is the seek, with no position left
    // over from the full decode above.
    qs::SoundPack seeking(qs::read_file_bytes(origin("sounds/knock").file), pack.rate);
    const qs::ClipOrigin knock_origin = origin("sounds/knock");
    std::vector<int16_t> knock_samples = seeking.decode(knock_origin.first, knock_origin.count);
    EXPECT_TRUE(std::equal(knock_samples.begin(), knock_samples.end(), all.begin() + std::ptrdiff_t(knock_origin.first)));
}

// The game's own sounds as the browser reads them: every WAV has its packed copy, as long.
TEST(GameSoundPacks, EveryClipIsPackedAndDecodesToTheLengthOfItsWav) {
    const std::filesystem::path root = QS_ASSET_DIR;
    qs::SoundIndex index = qs::SoundIndex::read(file_text(root / "sounds/packs/index.txt"));
    qs::PackShelf shelf;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "sounds")) {
        if (entry.path().extension() != ".wav") continue;
        // Turns a file such as sounds/dig/x.wav under the root into sounds/dig/x, the form the
        // index uses, with forward slashes on each platform.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        SCOPED_TRACE(path);
        const qs::SoundIndex::Clip* clip = index.find(path);
        // Asserted, as the clip is dereferenced below.
        ASSERT_NE(clip, nullptr);
        const qs::ClipHeader wav = qs::read_wav_header(entry.path().string());
        const qs::SoundIndex::Pack& pack = index.packs.at(clip->pack);
        EXPECT_EQ(pack.rate, wav.sample_rate);
        EXPECT_EQ(clip->count, wav.sample_count);
        std::string stream = "sounds/packs/" + pack.name + ".ogg";
        // The index's count was checked above; this decodes the stretch as well, so an index that
        // promises more than its pack holds would show.
        EXPECT_EQ(shelf.read({(root / stream).string(), stream, pack.rate, clip->first, clip->count}).samples.size(),
                  wav.sample_count);
        ++checked;
    }
    // Each WAV found its clip above, so equal counts mean that no clip in the index is without a
    // WAV.
    EXPECT_EQ(std::size_t(checked), index.clips.size());
}

// `what` becomes part of the test's name, so it may hold letters and digits but no spaces.
// `reason` is looked for inside the logged line and need not be all of it.
struct DamagedIndex {
    const char* what;
    const char* text;
    const char* reason;
};

class DamagedIndexes : public ::testing::TestWithParam<DamagedIndex> {};

// A damaged index is one log line, and no packed sounds.
TEST_P(DamagedIndexes, AreRefusedWithTheLineAndWhy) {
    TempDir dir;
    write_file(dir.path / "sounds/packs/index.txt", GetParam().text);
    // Has to exist before the audio, which reads the index while it is being made.
    LogCapture log;
    qs::HeadlessAudio audio(dir.path.string());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(GetParam().reason), std::string::npos) << log.lines[0];
    // Holds for the Twice case too, where the first line for sounds/a is a good one: one bad line
    // drops the whole index.
    EXPECT_FALSE(audio.has_clip_file("sounds/a"));
}

// PastItsPack starts at 95 and takes 10, which ends at 105 in a pack of 100. WordsMissing opens
// with a comment to show that comment lines count towards the line number.
INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedIndexes,
    ::testing::Values(DamagedIndex{"ClipBeforeItsPack", "clip sounds/a p 0 10\n", "line 1: no pack p before it"},
                      DamagedIndex{"PastItsPack", "pack p 44100 100\nclip sounds/a p 95 10\n", "line 2: its stretch is not inside"},
                      DamagedIndex{"NoRate", "pack p 0 100\n", "line 1: no usable rate"},
                      DamagedIndex{"APathForAName", "pack ../p 44100 100\n", "line 1: a pack's name is a plain name"},
                      DamagedIndex{"Twice", "pack p 44100 100\nclip sounds/a p 0 10\nclip sounds/a p 10 10\n",
                                   "line 3: sounds/a a second time"},
                      DamagedIndex{"WordsMissing", "# a comment\npack p 44100\n", "line 2: not `pack NAME RATE SAMPLES`"},
                      DamagedIndex{"Unknown", "sound sounds/a\n", "line 1: neither a pack nor a clip"}),
    [](const auto& info) { return std::string(info.param.what); });

// `bytes` gets the good pack's content and returns what is written in its place. It is a plain
// function pointer, so the lambdas given for it cannot capture anything.
struct DamagedPack {
    const char* what;
    std::string (*bytes)(std::string whole);
    const char* reason;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from Packed.
class DamagedPacks : public Packed, public ::testing::WithParamInterface<DamagedPack> {};

// Checked whole before any of it decodes: a damaged pack plays none of its clips.
TEST_P(DamagedPacks, PlayNoneOfTheirClipsAndSayWhy) {
    // Taken while the pack is still whole; the index is left undamaged, so the failure has to come
    // from the pack.
    const qs::ClipOrigin knock = origin("sounds/knock");
    write_file(knock.file, GetParam().bytes(file_text(knock.file)));
    qs::PackShelf shelf;
    try {
        shelf.read(knock);
        // Without this, a read that does not throw would let the test pass.
        ADD_FAILURE() << "a damaged pack decoded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPacks,
    ::testing::Values(
        DamagedPack{"Text", [](std::string) { return std::string("just some text, not a sound"); }, "not an Ogg Vorbis stream"},
        DamagedPack{"Empty", [](std::string) { return std::string(); }, "not an Ogg Vorbis stream"},
        DamagedPack{"CutShort", [](std::string whole) { return whole.substr(0, whole.size() * 3 / 4); }, "damaged or cut short"},
        // Every page before the cut reads whole: only the missing end-of-stream mark tells.
        DamagedPack{"CutWhereItsLastPageStarts", [](std::string whole) { return whole.substr(0, whole.rfind("OggS")); },
                    "its last page is missing"},
        DamagedPack{"Garbled",
                    [](std::string whole) {
                        for (std::size_t i = whole.size() / 2; i < whole.size() / 2 + 40; ++i) whole[i] = char(whole[i] ^ 0x5a);
                        return whole;
                    },
                    "damaged or cut short"},
        DamagedPack{"WavInside", [](std::string) { return wav_bytes(std::vector<int16_t>(100, 7)); }, "not an Ogg Vorbis stream"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Packed, AFetchedPackIsComingUntilItArrivesOrFails) {
    const qs::ClipOrigin knock = origin("sounds/knock");
    std::vector<unsigned char> bytes = qs::read_file_bytes(knock.file);
    // With the file gone, the read below can be served from the bytes that arrived and from
    // nothing else.
    std::filesystem::remove(knock.file);
    qs::PackShelf shelf;
    shelf.expect(knock.pack);
    EXPECT_TRUE(shelf.coming(knock));
    shelf.arrived(knock.pack, bytes);
    EXPECT_FALSE(shelf.coming(knock));
    EXPECT_EQ(shelf.read(knock).samples.size(), knock.count);

    qs::PackShelf failed;
    failed.expect(knock.pack);
    failed.not_coming(knock.pack, "status 404");
    // Coming ends on failure just as it does on arrival; it is the read that tells the two apart.
    EXPECT_FALSE(failed.coming(knock));
    EXPECT_THROW(failed.read(knock), std::runtime_error);
}

}  // namespace
