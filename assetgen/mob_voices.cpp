#include "mob_voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "wav_writer.h"

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kStrain = 1.5f; // a hurt voice is pushed: the saturation of hits and deaths

// A voice: a tone or breathy source shaped by three formants, with its own vibrato, roughness and
// rattle. Pitch contours and envelopes turn it into a hit, a death or an ambient call. The tone is a
// band-limited sawtooth blended with a sine, so it never buzzes with aliases; the low voices lean on
// their formants, which sit where a phone's speaker plays, for the weight their pitch cannot carry there.
struct Voice {
    std::string_view name;
    float f0;                           // Hz of the source; 0 for a voice of noise only
    float buzz;                         // 0 pure tone .. 1 sawtooth
    float breath;                       // share of noise in the source
    float formant1, formant2, formant3; // Hz
    float vibrato_hz, vibrato_semitones;
    float rough_hz;              // amplitude wobble (grunts, growls, chitter); 0 for none
    float rattle;                // clicks per second on top (bones)
    float hit_seconds, hit_bend; // a hit ends at hit_bend times the start pitch
    float death_seconds, death_bend;
    int ambient_clips, calls; // calls per ambient clip
    float call_seconds, call_bend;
};

// clang-format off
constexpr Voice kVoices[] = {
    // name         f0    buzz  breath  F1    F2    F3     vib  semi rough rattle  hit  bend  death bend amb calls call  bend
    {"endeman",     110, 0.45f, 0.2f,  420, 1500, 2900,  7.0f, 3.0f,  0,  0,   0.4f, 1.9f, 1.2f, 0.4f, 2, 1, 1.1f, 2.2f},
    {"wolf",        430, 0.35f, 0.3f,  950, 2300, 3600,  5.0f, 0.3f,  0,  0,   0.3f, 0.7f, 0.9f, 0.55f, 3, 3, 0.22f, 0.8f},
    {"chicken",     950, 0.3f,  0.1f, 1800, 3600, 5200, 18.0f, 1.0f,  0,  0,  0.25f, 1.3f, 0.7f, 0.6f, 3, 4, 0.12f, 1.25f},
    {"blaze",        75, 0.2f,  0.85f, 520, 1600, 3200,  0.0f, 0.0f, 24,  0,   0.4f, 0.8f, 1.1f, 0.5f, 2, 2, 0.7f, 1.0f},
    {"cow",         120, 0.45f, 0.05f, 650, 1250, 2400,  4.0f, 0.4f,  0,  0,   0.4f, 0.8f, 1.2f, 0.6f, 2, 1, 1.4f, 0.85f},
    {"creper",        0, 0.0f,  1.0f, 3200, 6500, 9000,  0.0f, 0.0f,  0,  0,  0.35f, 1.0f, 0.9f, 1.0f, 2, 1, 1.0f, 1.0f},
    {"ghast",       620, 0.3f,  0.15f, 1200, 2900, 4500, 6.0f, 2.0f,  0,  0,   0.4f, 1.3f, 1.4f, 0.5f, 3, 2, 0.8f, 0.8f},
    {"pigman",      140, 0.5f,  0.3f,  650, 1150, 2900,  0.0f, 0.0f, 30,  0,   0.3f, 0.8f, 1.0f, 0.6f, 3, 2, 0.45f, 0.9f},
    {"zombie",       95, 0.45f, 0.3f,  500, 1500, 2400,  3.0f, 0.5f, 18,  0,  0.35f, 0.8f, 1.1f, 0.55f, 3, 1, 1.3f, 0.8f},
    {"guardian",    300, 0.2f,  0.1f,  700, 1900, 3300,  9.0f, 0.8f,  0,  0,  0.35f, 1.4f, 1.0f, 0.5f, 2, 1, 1.0f, 1.2f},
    {"spider",        0, 0.0f,  0.9f, 2500, 5000, 7500,  0.0f, 0.0f, 60,  0,  0.3f, 1.0f, 0.9f, 1.0f, 3, 3, 0.3f, 1.0f},
    {"sheep",       320, 0.45f, 0.1f,  700, 2400, 3500,  7.0f, 0.9f,  0,  0,  0.35f, 0.85f, 1.0f, 0.6f, 3, 1, 0.8f, 0.95f},
    {"skeleton",    260, 0.3f,  0.35f, 1800, 4200, 6000, 0.0f, 0.0f,  0, 45,  0.3f, 0.9f, 1.0f, 0.7f, 3, 2, 0.5f, 1.0f},
    {"testifican",  180, 0.4f,  0.05f, 450, 1100, 2300,  0.0f, 0.0f,  0,  0,  0.3f, 0.85f, 0.9f, 0.6f, 3, 2, 0.45f, 1.3f},
    {"pig",         210, 0.5f,  0.25f, 850, 1750, 3400,  0.0f, 0.0f, 45,  0,  0.3f, 0.8f, 0.9f, 0.6f, 3, 3, 0.22f, 0.9f},
    {"giant",        55, 0.5f,  0.3f,  380,  900, 2000,  2.0f, 0.5f, 12,  0,   0.5f, 0.7f, 1.5f, 0.5f, 2, 1, 1.8f, 0.8f},
    {"steve",       200, 0.4f,  0.15f, 700, 1200, 2700,  0.0f, 0.0f,  0,  0,  0.28f, 0.75f, 0.0f, 0.0f, 0, 0, 0.0f, 0.0f},
};
// clang-format on

// A sawtooth from its phase in [0, 1) with the step smoothed over one sample either side (polyBLEP),
// so its harmonics stop at the sample rate instead of folding back as a buzz.
float band_limited_saw(float phase, float step) {
    float saw = 2 * phase - 1;
    if (phase < step) {
        float t = phase / step;
        saw -= t + t - t * t - 1;
    } else if (phase > 1 - step) {
        float t = (phase - 1) / step;
        saw -= t * t + t + t + 1;
    }
    return saw;
}

// One stretch of voice: the pitch glides from `bend0` to `bend1` times f0 and the formants from
// `formant0` to `formant1` times their own (a body going slack sinks in both), the loudness follows a
// quick attack and an exponential tail.
struct Call {
    float bend0, bend1;
    float attack, tail;
    float formant0 = 1, formant1 = 1;
    float roughness = 0.45f; // depth of the voice's wobble
};

void sing(Clip& clip, size_t start, size_t length, const Voice& v, const Call& call, Rng& rng) {
    auto formants = [&v](float scale) {
        return std::array{Biquad::bandpass(v.formant1 * scale, 3), Biquad::bandpass(v.formant2 * scale, 3.5f),
                          Biquad::bandpass(v.formant3 * scale, 4)};
    };
    std::array<Biquad, 3> f = formants(call.formant0);
    const bool gliding = call.formant0 != call.formant1;
    float phase = 0, jitter = 0;
    for (size_t i = 0; i < length && start + i < clip.size(); ++i) {
        float t = float(i) / kSampleRate, u = float(i) / length;
        if (gliding && i % 64 == 0) {
            std::array<Biquad, 3> shape = formants(call.formant0 * std::pow(call.formant1 / call.formant0, u));
            for (size_t k = 0; k < f.size(); ++k)
                f[k].retune(shape[k]);
        }
        jitter = jitter * 0.999f + rng.bipolar() * 0.001f; // slow pitch drift keeps it alive
        float semis = v.vibrato_semitones * std::sin(kTwoPi * v.vibrato_hz * t);
        float hz = v.f0 * call.bend0 * std::pow(call.bend1 / call.bend0, u) * std::exp2(semis / 12) * (1 + jitter * 3);
        float step = hz / kSampleRate;
        phase += step;
        phase -= std::floor(phase);
        float tone = (1 - v.buzz) * std::sin(kTwoPi * phase) + v.buzz * band_limited_saw(phase, step);
        float source = (1 - v.breath) * tone + v.breath * rng.bipolar();
        float shaped = f[0].process(source) * 1.2f + f[1].process(source) * 0.8f + f[2].process(source) * 0.4f +
                       source * 0.08f;
        float env = std::min(1.0f, t / call.attack) * std::exp(-u * call.tail);
        if (v.rough_hz > 0) env *= 1 - call.roughness + call.roughness * std::sin(kTwoPi * v.rough_hz * t);
        clip[start + i] += shaped * env;
    }
    if (v.rattle > 0) {
        Clip clicks(length, 0.0f);
        add_grains(clicks, 0, float(length) / kSampleRate * 0.8f, v.rattle, 0.3f, 0.0015f, 2.0f, rng);
        Biquad::bandpass(2800, 2).run(clicks);
        for (size_t i = 0; i < length && start + i < clip.size(); ++i)
            clip[start + i] += clicks[i];
    }
}

// The blow of a weapon on the mob's body: a bright smack of noise, as sharp as a slap, and a short
// knock of the body itself around its first formant, both within a phone's band.
void add_blow(Clip& clip, const Voice& v, float gain, Rng& rng) {
    Clip smack = silence(0.06f);
    add_noise_burst(smack, 0, 0.006f, 1.0f, rng);
    Biquad::bandpass(std::max(1500.0f, v.formant2), 1.1f).run(smack);
    mix_into(clip, smack, gain);
    const Mode body[] = {{std::max(420.0f, v.formant1 * 0.8f), 0.03f, 1},
                         {std::max(700.0f, v.formant1 * 1.35f), 0.02f, 0.6f}};
    add_modes(clip, 0, body, 1.0f, gain * 0.5f, rng);
}

// A body falling down: a low thump with its harmonics, the knock of the body on the ground and a
// puff of dust.
void add_collapse(Clip& clip, float at, float gain, Rng& rng) {
    add_thump(clip, at, 0.2f, 150, 70, 0.05f, gain * 0.4f);
    const Mode ground[] = {{340, 0.05f, 1}, {610, 0.035f, 0.7f}, {1050, 0.02f, 0.4f}};
    add_modes(clip, at, ground, rng.uniform(0.9f, 1.1f), gain * 0.8f, rng);
    Clip dust = silence(float(clip.size()) / kSampleRate);
    add_noise_burst(dust, at, 0.05f, gain * 0.5f, rng);
    Biquad::lowpass(1100).run(dust);
    mix_into(clip, dust, 1.0f);
}

Clip hit(const Voice& v, Rng& rng) {
    Clip clip = silence(v.hit_seconds * rng.uniform(0.9f, 1.1f));
    float p = rng.uniform(0.94f, 1.06f);
    sing(clip, frames(0.02f), clip.size(), v, {1.1f * p, v.hit_bend * p, 0.012f, 3.0f}, rng);
    normalise(clip); // the voice and the blow keep the same balance whatever the voice's own level
    add_blow(clip, v, 0.6f, rng);
    saturate(clip, kStrain);
    finish(clip);
    return clip;
}

// A kill: a cry that starts high and hard, then sinks in pitch and in its formants while it dies away,
// and the body falling to the ground.
Clip death(const Voice& v, Rng& rng) {
    Clip clip = silence(v.death_seconds * rng.uniform(0.92f, 1.08f));
    float p = rng.uniform(0.95f, 1.05f);
    sing(clip, 0, clip.size() * 4 / 5, v, {1.4f * p, v.death_bend * p, 0.008f, 6.0f, 1.6f, 0.55f, 0.2f}, rng);
    normalise(clip);
    add_collapse(clip, float(clip.size()) / kSampleRate * 0.55f, 0.5f, rng);
    saturate(clip, kStrain);
    finish(clip);
    return clip;
}

Clip ambient(const Voice& v, Rng& rng) {
    float gap = v.call_seconds * 0.4f;
    Clip clip = silence(v.calls * (v.call_seconds + gap) + 0.1f);
    for (int c = 0; c < v.calls; ++c) {
        float p = rng.uniform(0.92f, 1.08f);
        size_t at = frames(0.02f + c * (v.call_seconds + gap) * rng.uniform(0.9f, 1.0f));
        sing(clip, at, frames(v.call_seconds), v, {p, v.call_bend * p, 0.04f, 1.5f}, rng);
    }
    finish(clip);
    return clip;
}

} // namespace

std::vector<NamedClip> make_mob_sounds() {
    std::vector<NamedClip> out;
    auto add = [&out](std::string_view folder, const Voice& v, int count, Clip (*make)(const Voice&, Rng&)) {
        for (int n = 1; n <= count; ++n) {
            std::string path = clip_path(folder, v.name, n);
            Rng rng(path);
            out.push_back({path, make(v, rng)});
        }
    };
    for (const Voice& v : kVoices) {
        add("hit", v, 3, hit);
        if (v.death_seconds > 0) add("death", v, 2, death);
        add("ambient", v, v.ambient_clips, ambient);
    }
    return out;
}
