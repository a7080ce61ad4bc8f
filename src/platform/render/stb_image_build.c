// stb_image compiled into the web build for PNG alone: every picture the game reads, from its assets
// or a download, is a PNG, and the library Emscripten ships decodes every format (a sixth of the
// wasm). The desktop links Debian's libstb.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
