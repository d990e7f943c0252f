/*
 * Compiles a vertex and a fragment shader, links them into one program and looks up the attribute
 * and uniform locations the renderer sets. Any compile or link failure throws a text error
 * carrying GL's info log. The destructor deletes the program only while a GL context is live.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

#include "platform/render/GLContext.h"
#include "runtime/Error.h"

namespace platform::gl {

namespace {

// A shader that fails to compile is deleted before the throw, so only compiled shaders are
// returned.
GLuint compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zero-filled char, so log.data() is a terminated string even when GL reports no
    // log.
    std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    glDeleteShader(s);
    rt::throwText(std::string("renderer shader does not compile: ") + log.data());
  }
  return s;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ && liveContext()) glDeleteProgram(program_);
}

void ShaderProgram::build(const char* vs, const char* fs) {
  GLuint v = compile(GL_VERTEX_SHADER, vs);
  GLuint f = compile(GL_FRAGMENT_SHADER, fs);
  program_ = glCreateProgram();
  glAttachShader(program_, v);
  glAttachShader(program_, f);
  glLinkProgram(program_);
  // The shaders stay attached to the program, so GL frees them together with it.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1));
    glGetProgramInfoLog(program_, len, nullptr, log.data());
    rt::throwText(std::string("renderer shader does not link: ") + log.data());
  }
  // GL gives -1 for any name the linked program does not use, as with the blend uniforms in
  // programs without them.
  aPos = glGetAttribLocation(program_, "aPos");
  aUv = glGetAttribLocation(program_, "aUv");
  aColor = glGetAttribLocation(program_, "aColor");
  uProj = uniform("uProj");
  uTex = uniform("uTex");
  uMat = uniform("uMat");
  uOff = uniform("uOff");
  uDst = uniform("uDst");
  uDstRect = uniform("uDstRect");
  uMode = uniform("uMode");
}

}  // namespace platform::gl
