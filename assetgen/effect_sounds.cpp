#include "effect_sounds.h"

#include <cmath>
#include <numbers>

#include "wav_writer.h"

namespace {

constexpr float kCrackleSeconds = 3.0f;
constexpr float kPi = std::numbers::pi_v<float>;

} // namespace

Clip flint_strike(Rng& rng) {
    Clip clip = silence(rng.uniform(0.24f, 0.3f));
    Clip rasp = silence(0.3f);
    add_noise_burst(rasp, 0, 0.025f, 1.0f, rng);
    add_grains(rasp, 0.01f, 0.2f, 260, 0.1f, 0.002f, 0.5f, rng); // sparks flying off
    Biquad::bandpass(rng.uniform(5200, 6400), 1.6f).run(rasp);
    mix_into(clip, rasp, 1.0f);
    const Mode ring[] = {{3150, 0.06f, 0.5f}, {4720, 0.045f, 0.35f}, {6880, 0.03f, 0.25f}};
    add_modes(clip, 0, ring, rng.uniform(0.95f, 1.05f), 0.5f, rng);
    finish(clip);
    return clip;
}

Clip fire_flare(Rng& rng) {
    Clip clip = silence(rng.uniform(0.65f, 0.8f));
    // Noise under a lowpass that opens fast and closes slowly: the rush of flame taking hold.
    Biquad lp = Biquad::lowpass(300);
    for (size_t i = 0; i < clip.size(); ++i) {
        float t = float(i) / clip.size();
        if (i % 64 == 0) lp = Biquad::lowpass(300 + 3500 * std::sin(kPi * std::pow(t, 0.4f)), 0.9f);
        clip[i] = lp.process(rng.bipolar()) * std::pow(1 - t, 2.5f);
    }
    add_grains(clip, 0.05f, float(clip.size()) / kSampleRate * 0.9f, 30, 0.3f, 0.0015f, 0.6f, rng);
    // The catch: a bright whump and a spit of sparks as the flame first takes.
    Clip whump = silence(0.2f);
    add_noise_burst(whump, 0, 0.03f, 1.0f, rng);
    add_grains(whump, 0.002f, 0.08f, 400, 0.3f, 0.0015f, 0.8f, rng);
    Biquad::bandpass(1600, 0.9f).run(whump);
    mix_into(clip, whump, 3.0f);
    finish(clip);
    return clip;
}

Clip fire_crackle_loop() {
    Rng rng("sounds/fire_crackle");
    const size_t n = frames(kCrackleSeconds);
    // The filters run over two laps of the same noise and keep the second, so the filter state at the
    // end of the loop is the state its start grew from: the ends join without a step.
    Clip lap(n);
    for (float& s : lap)
        s = rng.bipolar();
    Clip roar = silence(kCrackleSeconds);
    Biquad lp = Biquad::lowpass(500, 0.7f), hp = Biquad::highpass(60);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i)
            roar[i] = hp.process(lp.process(lap[i]));

    // Crackles are short bright bursts; one that runs past the end wraps round to the start.
    Clip crackles(n, 0.0f);
    for (int k = 0; k < 70; ++k) {
        size_t at = size_t(rng.below(int(n)));
        float decay = rng.uniform(0.0008f, 0.004f) * kSampleRate, gain = rng.uniform(0.2f, 1.0f);
        for (size_t i = 0; i < size_t(decay * 7); ++i)
            crackles[(at + i) % n] += gain * std::exp(-float(i) / decay) * rng.bipolar();
    }
    Clip clip(n);
    Biquad snap = Biquad::highpass(1800);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i)
            clip[i] = roar[i] * 0.5f + snap.process(crackles[i]) * 0.8f;
    normalise(clip);
    return clip;
}

Clip bow_shot() {
    Rng rng("sounds/bow_shot");
    Clip clip = silence(0.45f);
    add_sweep(clip, 0, 0.3f, 230, 150, 0.07f, 0.9f); // the string's twang
    const Mode string_ring[] = {{460, 0.05f, 0.3f}, {690, 0.04f, 0.2f}};
    add_modes(clip, 0, string_ring, 1.0f, 0.6f, rng);
    Clip whoosh = silence(0.45f);
    for (size_t i = 0; i < whoosh.size(); ++i) {
        float t = float(i) / whoosh.size();
        whoosh[i] = rng.bipolar() * std::sin(kPi * std::pow(t, 0.6f)) * 0.6f;
    }
    Biquad::bandpass(1400, 0.8f).run(whoosh);
    mix_into(clip, whoosh, 1.0f);
    finish(clip);
    return clip;
}
