#pragma once
// The OpenGL the renderer draws with: OpenGL 3.3 core through epoxy on the desktop; in the browser
// WebGL 2, which is OpenGL ES 3.0. The renderer uses only what both have; the few differences are here.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Velmora::Sdl::GlProfile {

#ifdef __EMSCRIPTEN__
// ES shaders name their precision; the shadow map's comparison sampler has no default one.
inline constexpr const char* kShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
// In the browser every glGetError is a round trip to the GPU process: only debug builds ask after every
// step; release builds ask once, at start-up.
#ifdef NDEBUG
inline constexpr bool kChecksEveryStep = false;
#else
inline constexpr bool kChecksEveryStep = true;
#endif
#else
inline constexpr const char* kShaderPreamble = "#version 330 core\n";
inline constexpr bool kChecksEveryStep = true;
#endif

}  // namespace Velmora::Sdl::GlProfile
