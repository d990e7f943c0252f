#pragma once
// A linked GLSL program of the renderer with its attribute and uniform locations.
// Sources are GLSL 1.10 without a version line. Private to the platform layer.

#include <string>

#include "platform/render/GLHeaders.h"

namespace platform::gl {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Compiles and links; a failure raises a text error with the GL log.
  void build(const char* vertexSource, const char* fragmentSource);
  GLuint id() const { return program_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  GLint aPos = -1, aUv = -1, aColor = -1;
  GLint uProj = -1, uTex = -1, uMat = -1, uOff = -1, uDst = -1, uDstRect = -1, uMode = -1;

 private:
  GLuint program_ = 0;
};

}  // namespace platform::gl
