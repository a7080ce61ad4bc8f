/*
 * Picks the Ogg or WAV reader from the file's extension, and reads whole files into memory.
 */
#include "platform/audio/clip_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/audio/ogg_file.h"

namespace qs {

std::vector<unsigned char> read_file_bytes(const std::string& path) {
    // Opened at its end so that tellg gives the size; a failed tellg, -1, is raised to 0 below.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw std::runtime_error("cannot open the file");
    std::vector<unsigned char> bytes(std::size_t(std::max<std::streamoff>(0, file.tellg())));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        throw std::runtime_error("cannot read the file");
    return bytes;
}

namespace {
// The comparison is case-sensitive, so a name ending in .OGG goes to the WAV reader.
bool is_ogg(const std::string& path) { return std::filesystem::path(path).extension() == ".ogg"; }
}  // namespace

ClipHeader read_clip_header(const std::string& path) {
    return is_ogg(path) ? read_ogg_header(path) : read_wav_header(path);
}

WavSamples read_clip_file(const std::string& path) {
    return is_ogg(path) ? decode_ogg(read_file_bytes(path)) : read_wav_file(path);
}

}  // namespace qs
