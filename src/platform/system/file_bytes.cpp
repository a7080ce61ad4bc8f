/*
 * Moves whole files through stdio handles held by unique_ptr, whose deleter closes them on an
 * early return or throw.
 */
#include "platform/system/file_bytes.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace qs {

std::vector<unsigned char> read_file_bytes(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error("cannot open the file");
    // Stays -1 when seeking to the end fails, so one test covers that and a failed ftell; an empty
    // file gives 0 and an empty vector.
    long size = -1;
    if (std::fseek(file.get(), 0, SEEK_END) == 0) size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) throw std::runtime_error("cannot read the file");
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) throw std::runtime_error("cannot read the file");
    return bytes;
}

bool write_file_bytes(const std::string& path, const unsigned char* bytes, std::size_t count) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    // Closing flushes buffered bytes, so its result counts too; release keeps the deleter from
    // closing twice.
    return file && std::fwrite(bytes, 1, count, file.get()) == count && std::fclose(file.release()) == 0;
}

}  // namespace qs
