#pragma once
// GlProgram: one linked OpenGL shader program. Compile or link errors throw std::runtime_error with
// the driver's log, naming the program. The sources' first line is replaced by the platform's
// prelude (ShaderPrelude.h).
#include "platform/render/Gl.h"

#include <string>

namespace Platform {

class GlProgram {
public:
  GlProgram() = default;
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return _id; }
  void Use() const { glUseProgram(_id); }
  // The location of a uniform (-1 if the driver removed it as unused: setting it then does nothing).
  GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
  GLuint _id = 0;
};

}  // namespace Platform
