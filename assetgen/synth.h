// Small sound-building kit shared by the block, mob and effect sounds: layers of decaying modes,
// noise grains and sweeps, filters, and the finishing step every shipped clip goes through.
#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "rng.h"

using Clip = std::vector<float>;

size_t frames(float seconds);
Clip silence(float seconds);
void mix_into(Clip& dst, const Clip& src, float gain);

// RBJ biquad; one instance filters one stream.
class Biquad {
  public:
    static Biquad lowpass(float hz, float q = 0.707f);
    static Biquad highpass(float hz, float q = 0.707f);
    static Biquad bandpass(float hz, float q); // 0 dB at the centre
    float process(float x);
    void run(Clip& clip);
    // Takes the response of `shape` and keeps this filter's state, so a filter can glide without a click.
    void retune(const Biquad& shape);

  private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A resonance of a struck body: a sine that dies away with time constant `decay` seconds.
struct Mode {
    float hz, decay, gain;
};

// Strikes the modes at `at` seconds, each detuned a little at random so no two strikes are alike.
void add_modes(Clip& clip, float at, std::span<const Mode> modes, float pitch, float gain, Rng& rng);
// A burst of white noise with an exponential decay.
void add_noise_burst(Clip& clip, float at, float decay, float gain, Rng& rng);
// Many tiny noise bursts between `from` and `to` seconds, `rate` per second at the start, thinning out
// to `rate * end_density` at the end.
void add_grains(Clip& clip, float from, float to, float rate, float end_density, float grain_decay,
                float gain, Rng& rng);
// A sine gliding exponentially from f0 to f1 Hz while decaying with time constant `decay`.
void add_sweep(Clip& clip, float at, float length, float f0, float f1, float decay, float gain);

// A low thump: a sweep with its 2nd and 3rd harmonics, which carry its pitch on a phone's speaker
// where the sweep itself is too low to be played.
void add_thump(Clip& clip, float at, float length, float f0, float f1, float decay, float gain);

// Bends the clip under a soft curve (tanh) at `drive` times its peak: the low knock of a soft or heavy
// material gains odd harmonics a phone's speaker plays, and its peaks come down toward its body, so
// the clip is loud by its own shape rather than by the limiter. 0 leaves it as it is.
void saturate(Clip& clip, float drive);

// Every one-shot clip ends here: short raised-cosine fades at both ends (no click), then peak to -1 dBFS.
void finish(Clip& clip);
// Peak to -1 dBFS only, for loops whose ends must meet rather than fade.
void normalise(Clip& clip);
