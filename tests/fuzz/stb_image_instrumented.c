// stb_image's decoders built from the system header, so the fuzzer's build instruments them.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
