/*
 * Compiles a vertex and a fragment shader, links them and hands the GL program to a GlProgram,
 * which deletes it when destroyed or assigned over. Build stops at the first stage that fails and
 * returns the driver's log as the error, after deleting the GL objects made so far. An id of 0
 * means no program is owned.
 */
#include "platform/sdl/GlProgram.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Velmora::Sdl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // One zeroed byte at least, so a reported length of 0 still yields an empty, terminated
    // string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

Result<GLuint> Compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants #version before any other code, so the preamble comes first and `source` must not
    // bring its own.
    const char* sources[] = {GlProfile::kShaderPreamble, source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        return Err{fmt::format("{} {} shader: {}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log)};
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_ != 0) glDeleteProgram(id_);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_ != 0) glDeleteProgram(id_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

Result<GlProgram> GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    VELMORA_TRY(GLuint vertex, Compile(name, GL_VERTEX_SHADER, vertexSource));
    auto fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        glDeleteShader(vertex);
        return Err{fragment.error()};
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, *fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go with the program, so the failure
    // path below deletes just the program.
    glDeleteShader(vertex);
    glDeleteShader(*fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        return Err{fmt::format("{} program: {}", name, log)};
    }
    return GlProgram(program);
}

}  // namespace Velmora::Sdl
