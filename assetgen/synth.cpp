/*
 * Builds sounds by adding layers into a clip whose length is fixed beforehand. Each generator
 * turns its start time into a sample index, adds to what is already there and stops at the clip's
 * end, so layers can overlap and the clip never grows. The random layers draw from the caller's
 * generator, so their order changes the result. Shaping comes after the layers, because
 * saturation, fades and peak level all depend on the whole clip.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_writer.h"

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kPeak = 0.8913f; // -1 dBFS
constexpr float kFadeIn = 0.003f, kFadeOut = 0.012f;

} // namespace

// Rounds to the nearest sample. The time must not be negative, as the count would wrap to a huge
// size.
size_t frames(float seconds) {
    return size_t(std::lround(seconds * kSampleRate));
}

Clip silence(float seconds) {
    return Clip(frames(seconds), 0.0f);
}

void mix_into(Clip& dst, const Clip& src, float gain) {
    for (size_t i = 0; i < std::min(dst.size(), src.size()); ++i)
        dst[i] += src[i] * gain;
}

// Dividing by a0 lets process leave that term out. A steady signal passes at gain 1; `hz` must
// stay under half the sample rate and `q` above zero.
Biquad Biquad::lowpass(float hz, float q) {
    float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 - c) / 2 / a0, f.b1_ = (1 - c) / a0, f.b2_ = (1 - c) / 2 / a0;
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    return f;
}

// The three b terms add up to zero, so a constant offset dies out completely.
Biquad Biquad::highpass(float hz, float q) {
    float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0_ = (1 + c) / 2 / a0, f.b1_ = -(1 + c) / a0, f.b2_ = (1 + c) / 2 / a0;
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::bandpass(float hz, float q) {
    float w = kTwoPi * hz / kSampleRate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad f;
    f.b0_ = alpha / a0, f.b1_ = 0, f.b2_ = -alpha / a0;
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    return f;
}

// Keeps past inputs and outputs rather than inner sums; these mean the same under any
// coefficients, which is what lets retune swap them in mid-stream.
float Biquad::process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
}

void Biquad::retune(const Biquad& shape) {
    b0_ = shape.b0_, b1_ = shape.b1_, b2_ = shape.b2_, a1_ = shape.a1_, a2_ = shape.a2_;
}

// The state is not cleared first, so a second run on the same filter starts with the end of the
// previous clip still in it.
void Biquad::run(Clip& clip) {
    for (float& s : clip)
        s = process(s);
}

void add_modes(Clip& clip, float at, std::span<const Mode> modes, float pitch, float gain, Rng& rng) {
    size_t start = frames(at);
    for (const Mode& m : modes) {
        float hz = m.hz * pitch * rng.uniform(0.96f, 1.04f);
        // A sine above half the sample rate would fold back as a false lower tone; the limit stops
        // short of that. A skipped mode has already used its detuning draw.
        if (m.gain <= 0 || hz >= kSampleRate * 0.45f) continue; // unused slots of a mode table are empty
        float phase = rng.uniform(0, kTwoPi);
        // The inner min makes the room zero when the start lies past the end, where a plain
        // subtraction would wrap. After seven time constants the sine is down to e^-7, about -61
        // dB, so stopping there is not heard.
        size_t n = std::min(clip.size() - std::min(clip.size(), start), frames(m.decay * 7));
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kSampleRate;
            clip[start + i] += gain * m.gain * std::exp(-t / m.decay) * std::sin(kTwoPi * hz * t + phase);
        }
    }
}

void add_noise_burst(Clip& clip, float at, float decay, float gain, Rng& rng) {
    size_t start = frames(at);
    size_t n = std::min(clip.size() - std::min(clip.size(), start), frames(decay * 7));
    for (size_t i = 0; i < n; ++i)
        clip[start + i] += gain * std::exp(-float(i) / kSampleRate / decay) * rng.bipolar();
}

void add_grains(Clip& clip, float from, float to, float rate, float end_density, float grain_decay,
                float gain, Rng& rng) {
    float t = from;
    while (t < to) {
        float progress = (t - from) / (to - from);
        // Density scales both how often grains come and how loud they are: with an end density of
        // 0.2 it is 0.6 halfway through.
        float density = 1 + (end_density - 1) * progress;
        add_noise_burst(clip, t, grain_decay * rng.uniform(0.5f, 1.5f),
                        gain * density * rng.uniform(0.3f, 1.0f), rng);
        // The factor 0.999 keeps the logarithm finite for a draw of 1, and the 0.05 floor keeps
        // the gap finite when the density falls to zero.
        t += -std::log(1 - rng.uniform() * 0.999f) / (rate * std::max(density, 0.05f)); // Poisson spacing
    }
}

void add_sweep(Clip& clip, float at, float length, float f0, float f1, float decay, float gain) {
    size_t start = frames(at);
    size_t n = std::min(clip.size() - std::min(clip.size(), start), frames(length));
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = float(i) / kSampleRate;
        // The phase is summed step by step because the pitch changes with every sample. A glide
        // from 200 to 50 Hz passes 100 Hz halfway; neither end may be zero.
        phase += kTwoPi * f0 * std::pow(f1 / f0, t / length) / kSampleRate;
        clip[start + i] += gain * std::exp(-t / decay) * std::sin(phase);
    }
}

void add_thump(Clip& clip, float at, float length, float f0, float f1, float decay, float gain) {
    // The harmonics get weaker and die sooner as they rise: the third has a third of the gain and
    // of the decay time.
    for (int k = 1; k <= 3; ++k)
        add_sweep(clip, at, length, f0 * float(k), f1 * float(k), decay / float(k), gain / float(k));
}

void saturate(Clip& clip, float drive) {
    if (drive <= 0) return;
    float peak = 0;
    for (float s : clip)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0) return;
    // Scales the peak to `drive` before the curve and back to 1 after it, whatever it was before.
    // With a drive of 2, a sample at half the peak comes out at tanh(1) / tanh(2), about 0.79.
    const float scale = drive / peak, out = 1 / std::tanh(drive);
    for (float& s : clip)
        s = std::tanh(s * scale) * out;
}

void normalise(Clip& clip) {
    float peak = 0;
    for (float s : clip)
        peak = std::max(peak, std::abs(s));
    // Silence is left alone, since there is no peak to divide by.
    if (peak > 0)
        for (float& s : clip)
            s *= kPeak / peak;
}

void finish(Clip& clip) {
    // Remove any offset first, so the fades land on true silence.
    double mean = 0;
    for (float s : clip)
        mean += s;
    mean /= double(clip.size());
    for (float& s : clip)
        s -= float(mean);
    size_t in = frames(kFadeIn), out = frames(kFadeOut);
    for (size_t i = 0; i < clip.size(); ++i) {
        float g = 1;
        if (i < in) g = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * i / in);
        // Zero at the last sample, so the clip ends exactly on silence. In a clip shorter than the
        // two fades together, both gains multiply where they overlap.
        size_t from_end = clip.size() - 1 - i;
        if (from_end < out) g *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * from_end / out);
        clip[i] *= g;
    }
    // Comes last because removing the offset and fading can both change the peak.
    normalise(clip);
}
