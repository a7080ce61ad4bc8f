#include "sound_levels.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <stdexcept>
#include <string>

#include "sound_measure.h"
#include "wav_writer.h"

namespace {

// The limiter aims a little under the limit: the 16-bit rounding and the peaks between samples that
// its sample-by-sample view misses are then caught by the true-peak measure and the next round.
constexpr double kAimMarginDb = 0.3;
constexpr double kLoudnessTolerance = 0.05; // LU
constexpr int kRounds = 16;
constexpr size_t kLookahead = size_t(kSampleRate * 0.0015); // the gain is down before the peak arrives
constexpr double kReleaseSeconds = 0.015;

double from_db(double db) {
    return std::pow(10.0, db / 20);
}

// The highest level around each sample, between it and the next one too: the signal rebuilt at three
// points between the samples by a Hann-windowed sinc, as a converter rebuilds it. Where both samples
// are far under `ceiling` the signal cannot rise to it between them, and the rebuilding is skipped.
std::vector<double> peaks_around(const Clip& clip, double ceiling) {
    constexpr int kTaps = 8; // each side
    constexpr int kPhases = 4;
    double kernel[kPhases][2 * kTaps];
    for (int p = 0; p < kPhases; ++p)
        for (int k = 0; k < 2 * kTaps; ++k) {
            double x = double(k - kTaps + 1) - double(p) / kPhases; // distance from the point
            double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kTaps);
            kernel[p][k] = sinc * window;
        }
    const long n = long(clip.size());
    std::vector<double> peak(clip.size());
    for (long i = 0; i < n; ++i) {
        double top = std::abs(clip[size_t(i)]);
        if (std::max(top, i + 1 < n ? std::abs(clip[size_t(i + 1)]) : 0.0) < ceiling / 2) {
            peak[size_t(i)] = top;
            continue;
        }
        for (int p = 1; p < kPhases; ++p) {
            double v = 0;
            for (int k = 0; k < 2 * kTaps; ++k) {
                long at = i + k - kTaps + 1;
                if (at >= 0 && at < n) v += kernel[p][k] * clip[size_t(at)];
            }
            top = std::max(top, std::abs(v));
        }
        peak[size_t(i)] = top;
    }
    return peak;
}

// Gain that keeps every peak within `ceiling`: the least gain the next `kLookahead` samples need,
// smoothed over as many samples on the way in and released slowly on the way out. Returns the least
// gain it applied: 1 if no peak came near the ceiling, so the clip is as it was.
double limit(Clip& clip, double ceiling) {
    const size_t n = clip.size();
    std::vector<double> need = peaks_around(clip, ceiling);
    bool over = false;
    for (double& v : need) {
        over = over || v > ceiling;
        v = v > ceiling ? ceiling / v : 1.0;
    }
    if (!over) return 1;

    std::vector<double> held(n); // least need over [i, i + kLookahead]
    std::deque<size_t> window;
    for (size_t i = n; i-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[i])
            window.pop_back();
        window.push_back(i);
        while (window.front() > i + kLookahead)
            window.pop_front();
        held[i] = need[window.front()];
    }
    // The average of the held gains over the last kLookahead + 1 samples never exceeds what the sample
    // itself needs, since every one of them already looked ahead to it.
    const double release = 1 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
    const size_t span = kLookahead + 1;
    double sum = double(span), gain = 1, least = 1; // the samples before the clip need no reduction
    for (size_t i = 0; i < n; ++i) {
        sum += held[i] - (i >= span ? held[i - span] : 1.0);
        double smooth = sum / double(span);
        gain = std::min(smooth, gain + (1 - gain) * release);
        clip[i] = float(clip[i] * gain);
        least = std::min(least, gain);
    }
    return least;
}

} // namespace

Level level_clip(Clip& clip, double target_lufs, double peak_limit_db) {
    const Clip source = clip;
    const double source_loudness = phone_loudness(source);
    double gain_db = target_lufs - source_loudness, aim_db = peak_limit_db - kAimMarginDb;
    double last_gain = 0, last_loudness = 0, slope = 1; // LU per dB of gain: 1 until the limiter bites
    for (int round = 0; round < kRounds; ++round) {
        const double gain = from_db(gain_db);
        for (size_t i = 0; i < clip.size(); ++i)
            clip[i] = float(source[i] * gain);
        // Loudness follows a plain gain exactly; only a limited clip needs measuring again.
        double least_gain = limit(clip, from_db(aim_db));
        double loudness = least_gain < 1 ? phone_loudness(clip) : source_loudness + gain_db;
        double peak = true_peak_db(clip);
        bool under_limit = peak <= peak_limit_db - 0.1;
        if (std::abs(loudness - target_lufs) <= kLoudnessTolerance && under_limit)
            return {loudness, peak, least_gain < 1 ? -20 * std::log10(least_gain) : 0.0};
        if (round > 0 && gain_db != last_gain)
            slope = std::clamp((loudness - last_loudness) / (gain_db - last_gain), 0.1, 1.0);
        last_gain = gain_db, last_loudness = loudness;
        gain_db += (target_lufs - loudness) / slope;
        if (!under_limit) aim_db -= peak - (peak_limit_db - 0.2);
    }
    throw std::runtime_error("does not reach " + std::to_string(target_lufs) + " LUFS under the peak limit");
}
