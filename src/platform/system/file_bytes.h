// A whole file read or written in one go, through C's stdio: the C++ streams would bring their locale
// machinery into the web build (about a tenth of its wasm) for nothing the game reads.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qs {

// Throws std::runtime_error when the file cannot be opened or read.
std::vector<unsigned char> read_file_bytes(const std::string& path);

// Makes or replaces the file with these bytes; false when that cannot be done.
bool write_file_bytes(const std::string& path, const unsigned char* bytes, std::size_t count);

}  // namespace qs
