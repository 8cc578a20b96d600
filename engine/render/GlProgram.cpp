/*
 * Builds a GLSL program from two sources and a shared block of defines, and sets its uniforms by
 * name. A failure at any stage is logged and leaves program_ at 0, which is what valid() tests.
 * The Set methods write to the program in use, so Use must come first.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
GLuint Compile(GLenum type, const std::string& source) {
  GLuint s = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error(std::string("shader compile failed: ") + log);
    glDeleteShader(s);
    // GL never names a shader 0, so 0 can stand for failure.
    return 0;
  }
  return s;
}
}  // namespace

GlProgram::GlProgram(const std::string& defines, const char* vertex, const char* fragment) {
  // GLSL wants the version directive before anything else, so the defines follow it.
  const std::string header = "#version 330 core\n" + defines + "\n";
  GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
  if (!vs || !fs) {
    // One stage may have compiled although the other failed, and it must still be freed.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    Log::Error(std::string("shader link failed: ") + log);
    glDeleteProgram(program_);
    // Marks the program invalid and keeps the destructor from deleting the name again.
    program_ = 0;
    return;
  }
  // Uniforms can be set only on the program in use. This leaves the new program bound, with its
  // sampler reading texture unit 0.
  glUseProgram(program_);
  const GLint tex = glGetUniformLocation(program_, "uTex");
  if (tex >= 0) glUniform1i(tex, 0);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

void GlProgram::Use() const { glUseProgram(program_); }
int GlProgram::Location(const char* name) const { return glGetUniformLocation(program_, name); }
// A name the linker dropped or never saw gives location -1, which GL silently ignores.
void GlProgram::Set(const char* name, const Vector4& v) const { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const Vector3& v) const { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, const Vector2& v) const { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* name, float v) const { glUniform1f(Location(name), v); }
void GlProgram::Set(const char* name, const Matrix4x4& m) const {
  // GLM stores matrices by column as GL expects, so no transpose is asked for.
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine
