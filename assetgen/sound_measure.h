// How a clip sounds on a phone, measured: its loudness through the speaker, its true peak, its
// brightness and its spectral shape. The generator levels and reports its clips with these, and the
// asset tests check what it wrote with the same figures.
#pragma once
#include <array>
#include <span>

// A phone's speaker plays little below 300-400 Hz, so loudness is taken after a high-pass there.
constexpr float kPhoneHighpassHz = 350;
// The attack is taken above 400 Hz, the part of a blow a phone's speaker gives in full.
constexpr float kAttackHighpassHz = 400;

// The loudest 400 ms of the clip in LUFS (libebur128's momentary loudness, K-weighted) after the phone
// high-pass, read every 25 ms. The clip is padded with 400 ms of silence at both ends, so a clip of up
// to 375 ms is measured whole, as itself in silence. -70 for silence.
double phone_loudness(std::span<const float> clip);
// The highest peak between the samples in dBTP (libebur128, 4x oversampled); -200 for silence.
double true_peak_db(std::span<const float> clip);
// The loudest 100 ms of the clip after a 400 Hz high-pass, as RMS in dBFS: how hard it lands on a phone,
// where the 400 ms loudness above also counts how long it lasts. -200 for silence.
double loudest_100ms_db(std::span<const float> clip);
// Power-weighted mean frequency in Hz over Hann-windowed frames of 2048 samples.
double spectral_centroid(std::span<const float> clip);

// Level in dB of each third-octave band from 315 Hz to 16 kHz, relative to all of them together and
// floored at -40 dB: the clip's colour as a phone's speaker gives it, whatever its loudness.
using BandProfile = std::array<double, 18>;
BandProfile band_profile(std::span<const float> clip);
BandProfile mean_profile(std::span<const BandProfile> profiles); // band by band, in dB
// How far apart two sounds are on a phone: the root mean square of their band levels' difference, in dB.
double band_distance(const BandProfile& a, const BandProfile& b);
// How far apart two sounds are in shape alone: the root mean square difference of their band levels from
// 400 Hz to 12.5 kHz, each profile taken relative to its own mean level over those bands, in dB.
double band_shape_distance(const BandProfile& a, const BandProfile& b);
