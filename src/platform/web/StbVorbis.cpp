// stb_vorbis's implementation for the browser's music (Debian ships it as a header with its code inside).
// It is third-party code: its own warnings are not ours.
#pragma clang diagnostic ignored "-Weverything"
#include <stb_vorbis.h>
