/*
 * Measures mono clips in three ways: loudness and true peak through libebur128, the level of the
 * hardest moment from a running sum of squares, and spectral figures from a summed FFT. The two
 * level measures that stand for a phone run the clip through the same high-pass first, each at its
 * own cut-off. The brightness and band figures both start from one power spectrum, and the band
 * profiles are then averaged or compared without going back to the samples. Every call builds its
 * own meter, filter and buffers, so no state passes from one measurement to the next.
 */
#include "sound_measure.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "wav_writer.h" // kSampleRate

namespace {

// ebur128_destroy wants the address of the pointer so that it can null it; here that is the local
// copy, which is enough because unique_ptr drops its own.
struct StateDeleter {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};
using Meter = std::unique_ptr<ebur128_state, StateDeleter>;

// One channel at kSampleRate. The mode settles which questions the meter can answer later, so it
// must match the query the caller makes.
Meter make_meter(int mode) {
    Meter m(ebur128_init(1, kSampleRate, mode));
    if (!m) throw std::runtime_error("libebur128 could not start a meter");
    return m;
}

// Fourth-order Butterworth high-pass as two biquad sections (Q of each from the Butterworth poles).
std::vector<float> highpassed(std::span<const float> clip, double hz) {
    struct Section {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    std::vector<Section> sections;
    // The two Q values are 1 / (2 cos 22.5°) and 1 / (2 cos 67.5°); together the sections fall 3
    // dB at `hz`, with no bump before it.
    for (double q : {0.5412, 1.3066}) {
        double w = 2 * std::numbers::pi * hz / kSampleRate, c = std::cos(w);
        double alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        sections.push_back({(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0});
    }
    std::vector<float> out(clip.begin(), clip.end());
    // The sections run in series: the second reads what the first wrote back into `out`.
    for (Section& s : sections)
        for (float& v : out) {
            double y = s.b0 * v + s.b1 * s.x1 + s.b2 * s.x2 - s.a1 * s.y1 - s.a2 * s.y2;
            // The older values move back before the newer ones replace them, and x1 must take the
            // input before `v` is overwritten with the output.
            s.x2 = s.x1, s.x1 = v, s.y2 = s.y1, s.y1 = y;
            v = float(y);
        }
    return out;
}

// In-place forward radix-2 transform without scaling. The size must be a power of two, or the
// halving and doubling below miss elements.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the elements in bit-reversed order, with j counting from the top bit down: for n = 8, i
    // = 1, 2, 3 gives j = 4, 2, 6. The test i < j swaps each pair once instead of swapping it
    // back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> u = 1;
            for (size_t k = 0; k < len / 2; ++k, u *= w) {
                auto x = a[i + k], y = a[i + k + len / 2] * u;
                a[i + k] = x + y, a[i + k + len / 2] = x - y;
            }
        }
    }
}

// The frame length must stay a power of two for fft. Frames overlap by half, so what one window
// fades out lies near the middle of its neighbour.
constexpr size_t kFrame = 2048, kHop = 1024;

// Summed power spectrum of Hann-windowed frames; bin k is k * kSampleRate / kFrame Hz.
std::vector<double> power_spectrum(std::span<const float> clip) {
    std::vector<double> power(kFrame / 2, 0.0), hann(kFrame);
    for (size_t i = 0; i < kFrame; ++i)
        hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / kFrame);
    // The last frame may run past the end and is filled with zeros: 3000 samples give frames at 0
    // and 1024. A clip under 1024 samples gets no frame, and its spectrum is all zero.
    for (size_t start = 0; start + kFrame <= clip.size() + kHop; start += kHop) {
        std::vector<std::complex<double>> frame(kFrame);
        for (size_t i = 0; i < kFrame && start + i < clip.size(); ++i)
            frame[i] = clip[start + i] * hann[i];
        fft(frame);
        // Bin 0 is left at zero, so a constant offset counts for nothing; the upper half of a real
        // signal's spectrum only mirrors the lower.
        for (size_t k = 1; k < kFrame / 2; ++k)
            power[k] += std::norm(frame[k]);
    }
    return power;
}

double bin_hz(size_t k) {
    return double(k) * kSampleRate / kFrame;
}

} // namespace

double phone_loudness(std::span<const float> clip) {
    const size_t window = size_t(kSampleRate) * 4 / 10, step = size_t(kSampleRate) / 40;
    std::vector<float> padded(window, 0.0f);
    std::vector<float> filtered = highpassed(clip, kPhoneHighpassHz);
    padded.insert(padded.end(), filtered.begin(), filtered.end());
    padded.resize(padded.size() + window, 0.0f);

    Meter meter = make_meter(EBUR128_MODE_M);
    // Also the floor of the result: quieter readings never replace it. Above it a plain gain moves
    // the result by the same number of dB, which level_clip relies on.
    double loudest = -70;
    for (size_t at = 0; at < padded.size(); at += step) {
        ebur128_add_frames_float(meter.get(), padded.data() + at, std::min(step, padded.size() - at));
        double momentary = -HUGE_VAL;
        ebur128_loudness_momentary(meter.get(), &momentary);
        // The meter reports minus infinity while its window holds only silence.
        if (std::isfinite(momentary)) loudest = std::max(loudest, momentary);
    }
    return loudest;
}

double true_peak_db(std::span<const float> clip) {
    Meter meter = make_meter(EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(meter.get(), clip.data(), clip.size());
    double peak = 0;
    ebur128_true_peak(meter.get(), 0, &peak);
    // The meter gives a linear peak, so 1.0 is 0 dBTP and 0.5 about -6; zero has no logarithm.
    return peak > 0 ? 20 * std::log10(peak) : -200;
}

double loudest_100ms_db(std::span<const float> clip) {
    const size_t window = size_t(kSampleRate) / 10;
    std::vector<float> filtered = highpassed(clip, kAttackHighpassHz);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < filtered.size(); ++i) {
        sum += double(filtered[i]) * filtered[i];
        // Drops the square that has just left the window, so `sum` covers at most the last 100 ms
        // without adding them all up again.
        if (i >= window) sum -= double(filtered[i - window]) * filtered[i - window];
        loudest = std::max(loudest, sum);
    }
    // The sum is divided by the full window even for a shorter clip: a steady 50 ms sound reads 3
    // dB lower than the same sound lasting 100 ms.
    return loudest > 0 ? 10 * std::log10(loudest / double(window)) : -200;
}

double spectral_centroid(std::span<const float> clip) {
    std::vector<double> power = power_spectrum(clip);
    double weighted = 0, total = 0;
    for (size_t k = 1; k < power.size(); ++k)
        weighted += power[k] * bin_hz(k), total += power[k];
    return total > 0 ? weighted / total : 0;
}

BandProfile band_profile(std::span<const float> clip) {
    std::vector<double> power = power_spectrum(clip);
    BandProfile energy{};
    for (size_t b = 0; b < energy.size(); ++b) {
        double centre = 1000 * std::exp2((double(b) - 5) / 3); // 315 Hz .. 16 kHz
        // Each band's upper edge is the next one's lower edge, and the test is half-open, so
        // neighbours don't share a bin. Band 5 is centred on 1000 Hz and runs from about 891 to
        // 1122 Hz.
        double lo = centre * std::exp2(-1.0 / 6), hi = centre * std::exp2(1.0 / 6);
        for (size_t k = 1; k < power.size(); ++k)
            if (bin_hz(k) >= lo && bin_hz(k) < hi) energy[b] += power[k];
    }
    // The total is taken over the bands, not the whole spectrum, so rumble below the first band
    // doesn't lower the others.
    double total = 0;
    for (double e : energy)
        total += e;
    BandProfile levels{};
    for (size_t b = 0; b < levels.size(); ++b)
        levels[b] = total > 0 && energy[b] > 0 ? std::max(-40.0, 10 * std::log10(energy[b] / total)) : -40.0;
    return levels;
}

// Averages the decibels, not the powers: -10 and -20 give -15. An empty span gives all zeros.
BandProfile mean_profile(std::span<const BandProfile> profiles) {
    BandProfile mean{};
    for (const BandProfile& p : profiles)
        for (size_t b = 0; b < mean.size(); ++b)
            mean[b] += p[b] / double(profiles.size());
    return mean;
}

double band_distance(const BandProfile& a, const BandProfile& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum / double(a.size()));
}

// Taking out each profile's mean removes an even shift: raise every band of `a` by 3 dB and this
// stays the same, while band_distance sees the change.
double band_shape_distance(const BandProfile& a, const BandProfile& b) {
    constexpr size_t kFirst = 1, kLast = 16; // 400 Hz and 12.5 kHz
    constexpr double kCount = double(kLast - kFirst + 1);
    double mean_a = 0, mean_b = 0;
    for (size_t i = kFirst; i <= kLast; ++i)
        mean_a += a[i] / kCount, mean_b += b[i] / kCount;
    double sum = 0;
    for (size_t i = kFirst; i <= kLast; ++i) {
        double d = (a[i] - mean_a) - (b[i] - mean_b);
        sum += d * d;
    }
    return std::sqrt(sum / kCount);
}
