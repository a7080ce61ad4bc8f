// stb_vorbis compiled into the web build, which has no library of it (the desktop links Debian's
// libstb, which has).
#include <stb_vorbis.h>
