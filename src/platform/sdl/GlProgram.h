#pragma once
// A linked GLSL 330 program. Compile and link errors come back as text for the log.
#include "platform/sdl/Gl.h"

#include <string>

#include "platform/Result.h"

namespace Velmora::Sdl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // `name` only labels the errors.
    static Result<GlProgram> Build(const char* name, const char* vertexSource, const char* fragmentSource);

    GLuint Id() const { return id_; }
    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace Velmora::Sdl
