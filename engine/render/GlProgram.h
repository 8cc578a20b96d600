#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A linked GLSL program with the uniform locations the renderer sets.
class GlProgram {
 public:
  // Compiles `vertex` and `fragment` (each prefixed with `defines`); logs and stays invalid on failure.
  GlProgram(const std::string& defines, const char* vertex, const char* fragment);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return program_ != 0; }
  void Use() const;
  int Location(const char* name) const;
  void Set(const char* name, const Vector4& v) const;
  void Set(const char* name, const Vector3& v) const;
  void Set(const char* name, const Vector2& v) const;
  void Set(const char* name, float v) const;
  void Set(const char* name, const Matrix4x4& m) const;

  // The camera whose frame values were last set on this program.
  uint64_t frameSerial = 0;
  // The "uViewport" last set on a UI program.
  Vector4 viewport{-1};

 private:
  uint32_t program_ = 0;
};

}  // namespace engine
