// Reads an Ogg Vorbis file back as the player's decoder gives it: the codec's low-pass and noise
// shaping can lift a peak above the one the WAV had, so the generator measures the copy it ships.
#pragma once
#include <filesystem>
#include <vector>

std::vector<float> decode_ogg_file(const std::filesystem::path& path); // mono samples; throws on failure
