/*
 * Builds a shader program in one go: Compile adds the prelude and makes one stage, the constructor
 * links two of them, and a failed compile or link frees what was made and throws with the driver's
 * log. One GlProgram at a time owns the id; moving hands it over and leaves 0 behind, which the
 * destructor skips. Building and using a program need a current context.
 */
#include "platform/render/GlProgram.h"

#include "platform/render/GlContextCheck.h"
#include "platform/render/ShaderPrelude.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The log's length may be reported as 0; the single zeroed byte then reads as an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(const char* name, GLenum kind, const char* written) {
  const std::string source = WithShaderPrelude(written, ShaderPrelude());
  const char* text = source.c_str();
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::string log = ShaderLog(shader);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("Shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                             " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  try {
    fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the vertex shader has to be freed
    // here.
    glDeleteShader(vs);
    throw;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vs);
  glAttachShader(_id, fs);
  glLinkProgram(_id);
  // Attached shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(_id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    glGetProgramInfoLog(_id, length, nullptr, text.data());
    glDeleteProgram(_id);
    _id = 0;
    throw std::runtime_error(std::string("Shader ") + name + " does not link: " + text.data());
  }
}

GlProgram::~GlProgram() {
  if (_id && GlContextIsCurrent()) glDeleteProgram(_id);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : _id(std::exchange(other._id, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    // The program held so far is deleted first, or its id would be lost.
    if (_id && GlContextIsCurrent()) glDeleteProgram(_id);
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

}  // namespace Platform
