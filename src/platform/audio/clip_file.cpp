#include "platform/audio/clip_file.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/audio/ogg_file.h"

namespace qs {

std::vector<unsigned char> read_file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw std::runtime_error("cannot open the file");
    std::vector<unsigned char> bytes(std::size_t(std::max<std::streamoff>(0, file.tellg())));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
        throw std::runtime_error("cannot read the file");
    return bytes;
}

WavSamples read_clip_file(const std::string& path) {
    if (std::filesystem::path(path).extension() == ".ogg") return decode_ogg(read_file_bytes(path));
    return read_wav_file(path);
}

}  // namespace qs
