/*
 * Exposes GL calls under plain integer types for code that does not include GL headers. Each
 * function converts its arguments to GL types and makes one GL call, or the few calls needed to
 * return a name, a value or a log. Every function except available needs a current context.
 */
#include "platform/render/GLES.h"

#include <vector>

#include "platform/render/GLContext.h"
#include "platform/render/GLHeaders.h"

namespace platform::gles {

// True once contextCreated has run and before the matching contextDestroyed.
bool available() { return gl::liveContext() != 0; }

uint32_t createFramebuffer() {
  GLuint n = 0;
  glGenFramebuffers(1, &n);
  return n;
}
void bindFramebuffer(uint32_t target, uint32_t fb) { glBindFramebuffer(target, fb); }
uint32_t checkFramebufferStatus(uint32_t target) { return glCheckFramebufferStatus(target); }
void deleteFramebuffer(uint32_t fb) {
  GLuint n = fb;
  glDeleteFramebuffers(1, &n);
}
void framebufferTexture2D(uint32_t target, uint32_t attachment, uint32_t texTarget, uint32_t texture, int32_t level) {
  glFramebufferTexture2D(target, attachment, texTarget, texture, level);
}
void framebufferRenderbuffer(uint32_t target, uint32_t attachment, uint32_t rbTarget, uint32_t rb) {
  glFramebufferRenderbuffer(target, attachment, rbTarget, rb);
}
uint32_t createRenderbuffer() {
  GLuint n = 0;
  glGenRenderbuffers(1, &n);
  return n;
}
void bindRenderbuffer(uint32_t target, uint32_t rb) { glBindRenderbuffer(target, rb); }
void renderbufferStorage(uint32_t target, uint32_t format, int32_t w, int32_t h) {
  glRenderbufferStorage(target, format, w, h);
}
void deleteRenderbuffer(uint32_t rb) {
  GLuint n = rb;
  glDeleteRenderbuffers(1, &n);
}

uint32_t createTexture() {
  GLuint n = 0;
  glGenTextures(1, &n);
  return n;
}
void bindTexture(uint32_t target, uint32_t texture) { glBindTexture(target, texture); }
void deleteTexture(uint32_t texture) {
  GLuint n = texture;
  glDeleteTextures(1, &n);
}
void texImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t w, int32_t h, uint32_t format,
                uint32_t type) {
  // A null data pointer with border 0 allocates the texture without setting pixels.
  glTexImage2D(target, level, static_cast<GLint>(internalFormat), w, h, 0, format, type, nullptr);
}
void texParameteri(uint32_t target, uint32_t name, int32_t value) { glTexParameteri(target, name, value); }
void activeTexture(uint32_t unit) { glActiveTexture(unit); }
void enable(uint32_t cap) { glEnable(cap); }
void disable(uint32_t cap) { glDisable(cap); }

uint32_t createBuffer() {
  GLuint n = 0;
  glGenBuffers(1, &n);
  return n;
}
void bindBuffer(uint32_t target, uint32_t buffer) { glBindBuffer(target, buffer); }
void bufferData(uint32_t target, const std::vector<float>& data, uint32_t usage) {
  // The size is given in bytes: count × sizeof(float).
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
}

void deleteBuffer(uint32_t buffer) {
  GLuint n = buffer;
  glDeleteBuffers(1, &n);
}

void viewport(int32_t x, int32_t y, int32_t w, int32_t h) { glViewport(x, y, w, h); }
void clear(uint32_t mask) { glClear(mask); }
void finish() { glFinish(); }
void drawArrays(uint32_t mode, int32_t first, int32_t count) { glDrawArrays(mode, first, count); }
uint32_t getError() { return glGetError(); }

uint32_t createProgram() { return glCreateProgram(); }
void deleteProgram(uint32_t program) { glDeleteProgram(program); }
uint32_t createShader(uint32_t type) { return glCreateShader(type); }
void shaderSource(uint32_t shader, const std::string& source) {
  const char* s = source.c_str();
  glShaderSource(shader, 1, &s, nullptr);
}
void compileShader(uint32_t shader) { glCompileShader(shader); }
int32_t getShaderParameter(uint32_t shader, uint32_t name) {
  GLint v = 0;
  glGetShaderiv(shader, name, &v);
  return v;
}
std::string getShaderInfoLog(uint32_t shader) {
  GLint len = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
  // The length includes the terminating null, so 0 or 1 means there is no log.
  if (len <= 1) return "";
  std::vector<char> log(static_cast<size_t>(len));
  glGetShaderInfoLog(shader, len, nullptr, log.data());
  // Built from the characters up to the first null.
  return std::string(log.data());
}
void deleteShader(uint32_t shader) { glDeleteShader(shader); }
void attachShader(uint32_t program, uint32_t shader) { glAttachShader(program, shader); }
void linkProgram(uint32_t program) { glLinkProgram(program); }
int32_t getProgramParameter(uint32_t program, uint32_t name) {
  GLint v = 0;
  glGetProgramiv(program, name, &v);
  return v;
}
std::string getProgramInfoLog(uint32_t program) {
  GLint len = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
  if (len <= 1) return "";
  std::vector<char> log(static_cast<size_t>(len));
  glGetProgramInfoLog(program, len, nullptr, log.data());
  return std::string(log.data());
}
void useProgram(uint32_t program) { glUseProgram(program); }
int32_t getAttribLocation(uint32_t program, const std::string& name) {
  return glGetAttribLocation(program, name.c_str());
}
int32_t getUniformLocation(uint32_t program, const std::string& name) {
  return glGetUniformLocation(program, name.c_str());
}
void enableVertexAttribArray(int32_t index) {
  // Locations of -1, which getAttribLocation returns for unknown names, are ignored here.
  if (index >= 0) glEnableVertexAttribArray(static_cast<GLuint>(index));
}
void disableVertexAttribArray(int32_t index) {
  if (index >= 0) glDisableVertexAttribArray(static_cast<GLuint>(index));
}
void vertexAttribPointer(int32_t index, int32_t size, uint32_t type, bool normalized, int32_t stride, int32_t offset) {
  if (index < 0) return;
  glVertexAttribPointer(static_cast<GLuint>(index), size, type, normalized ? GL_TRUE : GL_FALSE, stride,
                        reinterpret_cast<const void*>(static_cast<uintptr_t>(offset)));
}
// GL itself ignores a location of -1, so unknown uniforms are no-ops.
void uniform1i(int32_t location, int32_t v) { glUniform1i(location, v); }
void uniform1f(int32_t location, float v) { glUniform1f(location, v); }
void uniform2f(int32_t location, float x, float y) { glUniform2f(location, x, y); }

uint32_t createQuery() {
  GLuint q = 0;
  glGenQueries(1, &q);
  return q;
}
void deleteQuery(uint32_t query) {
  GLuint q = query;
  glDeleteQueries(1, &q);
}
// GL allows one time-elapsed query to be active at a time, so beginTimeElapsed must be matched by
// endTimeElapsed before the next one.
void beginTimeElapsed(uint32_t query) { glBeginQuery(GL_TIME_ELAPSED, query); }
void endTimeElapsed() { glEndQuery(GL_TIME_ELAPSED); }
uint64_t timeElapsedNanoseconds(uint32_t query) {
  GLuint64 ns = 0;
  // GL_QUERY_RESULT waits until the result is available.
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &ns);
  return ns;
}

}  // namespace platform::gles
