#include "moment_sounds.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "wav_writer.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float semitones(float root_hz, float steps) { return root_hz * std::pow(2.0f, steps / 12); }

// A chiptune bell: a square wave with its edges softened, struck and dying away, an octave sine
// on top for the shine. Square-ish tones carry on a phone's small speaker where sines vanish.
void add_bell(Clip& clip, float at, float hz, float length, float gain) {
    const size_t first = frames(at), count = frames(length);
    for (size_t i = 0; i < count && first + i < clip.size(); ++i) {
        float t = float(i) / kSampleRate;
        float phase = std::fmod(hz * t, 1.0f);
        float square = std::tanh(6 * std::sin(2 * kPi * phase));
        float shine = std::sin(4 * kPi * hz * t);
        float envelope = std::min(1.0f, t / 0.004f) * std::exp(-t / (length * 0.35f));
        clip[first + i] += gain * envelope * (0.7f * square + 0.3f * shine);
    }
}

// A brass note: a sawtooth under a lowpass that opens as the note swells, with a slow vibrato.
void add_brass(Clip& clip, float at, float hz, float length, float gain) {
    const size_t first = frames(at), count = frames(length);
    Biquad lp = Biquad::lowpass(800, 0.9f);
    float phase = 0;
    for (size_t i = 0; i < count && first + i < clip.size(); ++i) {
        float t = float(i) / kSampleRate;
        float attack = std::min(1.0f, t / 0.03f);
        float release = std::min(1.0f, (length - t) / 0.08f);
        if (i % 64 == 0) lp = Biquad::lowpass(700 + 2600 * attack * release, 0.9f);
        phase = std::fmod(phase + hz * (1 + 0.006f * std::sin(2 * kPi * 5.5f * t) * std::min(1.0f, t / 0.25f)) /
                                      kSampleRate,
                          1.0f);
        float saw = 2 * phase - 1;
        clip[first + i] += gain * attack * std::max(0.0f, release) * lp.process(saw);
    }
}

// A firework's burst far off: a thump and a crackling tail.
void add_pop(Clip& clip, float at, Rng& rng) {
    add_thump(clip, at, 0.25f, 140, 60, 0.08f, 0.45f);
    Clip crackle = silence(0.7f);
    add_noise_burst(crackle, 0, 0.03f, 0.6f, rng);
    add_grains(crackle, 0.05f, 0.65f, 90, 0.15f, 0.002f, 0.35f, rng);
    Biquad::highpass(1800).run(crackle);
    const size_t first = frames(at);
    for (size_t i = 0; i < crackle.size() && first + i < clip.size(); ++i) clip[first + i] += crackle[i];
}

// Up the major triad to the octave, the last note rung out: about 0.9 s.
Clip unlock_sting(float root_hz) {
    Clip clip = silence(0.95f);
    const std::array<float, 4> steps{0, 4, 7, 12};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        bool last = k + 1 == steps.size();
        add_bell(clip, 0.085f * float(k), semitones(root_hz, steps[k]), last ? 0.65f : 0.2f, last ? 0.9f : 0.6f);
    }
    add_bell(clip, 0.255f, semitones(root_hz, 19), 0.6f, 0.25f);  // the fifth above, for the sparkle
    finish(clip);
    return clip;
}

// The win: three short calls and a long chord over them, the fireworks bursting around it.
Clip won_fanfare() {
    Rng rng("sounds/sting/won");
    Clip clip = silence(3.2f);
    const float root = 349.23f;  // F4
    for (int k = 0; k < 3; ++k) add_brass(clip, 0.14f * float(k), root, 0.11f, 0.5f);
    for (float steps : {0.0f, 4.0f, 7.0f, 12.0f}) add_brass(clip, 0.42f, semitones(root, steps), 1.4f, 0.32f);
    add_brass(clip, 0.42f, root / 2, 1.4f, 0.3f);
    for (float at : {0.5f, 1.2f, 1.75f, 2.3f}) add_pop(clip, at, rng);
    finish(clip);
    return clip;
}

}  // namespace

std::vector<NamedClip> make_moment_sounds() {
    // Each tool its own key, rising round the ring from the hoe to the place tool.
    const std::array<std::pair<const char*, float>, 7> tools{{{"hoe", 523.25f},
                                                              {"flintSteel", 587.33f},
                                                              {"sword", 659.25f},
                                                              {"shovel", 698.46f},
                                                              {"bow", 783.99f},
                                                              {"axe", 880.0f},
                                                              {"place", 987.77f}}};
    std::vector<NamedClip> out;
    for (auto [tool, root] : tools) out.push_back({"sounds/sting/unlock_" + std::string(tool), unlock_sting(root)});
    out.push_back({"sounds/sting/won", won_fanfare()});
    return out;
}
