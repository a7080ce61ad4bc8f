// A whole file read in one go, through C's stdio: the C++ streams would bring their locale
// machinery into the web build (about a tenth of its wasm) for nothing the game reads.
#pragma once

#include <string>
#include <vector>

namespace qs {

// Throws std::runtime_error when the file cannot be opened or read.
std::vector<unsigned char> read_file_bytes(const std::string& path);

}  // namespace qs
