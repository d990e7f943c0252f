#pragma once
// GL at the ES 2.0 feature level for code above the platform layer (the shader
// post-processing pass), without GL headers: names are plain integers, enums are the
// standard GL values. Valid only while a window's context is current; the pass runs
// inside render callbacks and the engine's frame callback.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::gles {

// The GL enum values these functions take.
constexpr uint32_t FRAMEBUFFER = 0x8D40, RENDERBUFFER = 0x8D41, TEXTURE_2D = 0x0DE1, ARRAY_BUFFER = 0x8892;
constexpr uint32_t COLOR_ATTACHMENT0 = 0x8CE0, DEPTH_ATTACHMENT = 0x8D00, DEPTH_COMPONENT16 = 0x81A5;
constexpr uint32_t RGB = 0x1907, RGBA = 0x1908, UNSIGNED_BYTE = 0x1401, FLOAT = 0x1406;
constexpr uint32_t TEXTURE_WRAP_S = 0x2802, TEXTURE_WRAP_T = 0x2803, TEXTURE_MIN_FILTER = 0x2801,
                   TEXTURE_MAG_FILTER = 0x2800, CLAMP_TO_EDGE = 0x812F, LINEAR = 0x2601, NEAREST = 0x2600;
constexpr uint32_t FRAMEBUFFER_COMPLETE = 0x8CD5, FRAMEBUFFER_INCOMPLETE_ATTACHMENT = 0x8CD6,
                   FRAMEBUFFER_UNSUPPORTED = 0x8CDD, INVALID_FRAMEBUFFER_OPERATION = 0x0506, NO_ERROR = 0;
constexpr uint32_t STATIC_DRAW = 0x88E4, TRIANGLES = 0x0004, TEXTURE0 = 0x84C0;
constexpr uint32_t COLOR_BUFFER_BIT = 0x4000, DEPTH_BUFFER_BIT = 0x0100;
constexpr uint32_t VERTEX_SHADER = 0x8B31, FRAGMENT_SHADER = 0x8B30;
constexpr uint32_t COMPILE_STATUS = 0x8B81, LINK_STATUS = 0x8B82, VALIDATE_STATUS = 0x8B83;

// Whether a context is current (false in runs without a window).
bool available();

uint32_t createFramebuffer();
void bindFramebuffer(uint32_t target, uint32_t framebuffer);
uint32_t checkFramebufferStatus(uint32_t target);
void deleteFramebuffer(uint32_t framebuffer);
void framebufferTexture2D(uint32_t target, uint32_t attachment, uint32_t texTarget, uint32_t texture, int32_t level);
void framebufferRenderbuffer(uint32_t target, uint32_t attachment, uint32_t rbTarget, uint32_t renderbuffer);
uint32_t createRenderbuffer();
void bindRenderbuffer(uint32_t target, uint32_t renderbuffer);
void renderbufferStorage(uint32_t target, uint32_t format, int32_t width, int32_t height);
void deleteRenderbuffer(uint32_t renderbuffer);

uint32_t createTexture();
void bindTexture(uint32_t target, uint32_t texture);
void deleteTexture(uint32_t texture);
// Allocates a texture without pixels.
void texImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width, int32_t height, uint32_t format,
                uint32_t type);
void texParameteri(uint32_t target, uint32_t name, int32_t value);
void activeTexture(uint32_t unit);
void enable(uint32_t cap);
void disable(uint32_t cap);

uint32_t createBuffer();
void bindBuffer(uint32_t target, uint32_t buffer);
void bufferData(uint32_t target, const std::vector<float>& data, uint32_t usage);
void deleteBuffer(uint32_t buffer);

void viewport(int32_t x, int32_t y, int32_t width, int32_t height);
void clear(uint32_t mask);
// Returns once the GL has carried out every command given so far (glFinish).
void finish();
void drawArrays(uint32_t mode, int32_t first, int32_t count);
uint32_t getError();

uint32_t createProgram();
void deleteProgram(uint32_t program);
uint32_t createShader(uint32_t type);
void shaderSource(uint32_t shader, const std::string& source);
void compileShader(uint32_t shader);
int32_t getShaderParameter(uint32_t shader, uint32_t name);
std::string getShaderInfoLog(uint32_t shader);
void deleteShader(uint32_t shader);
void attachShader(uint32_t program, uint32_t shader);
void linkProgram(uint32_t program);
int32_t getProgramParameter(uint32_t program, uint32_t name);
std::string getProgramInfoLog(uint32_t program);
void useProgram(uint32_t program);
int32_t getAttribLocation(uint32_t program, const std::string& name);
int32_t getUniformLocation(uint32_t program, const std::string& name);
void enableVertexAttribArray(int32_t index);
void disableVertexAttribArray(int32_t index);
void vertexAttribPointer(int32_t index, int32_t size, uint32_t type, bool normalized, int32_t stride, int32_t offset);
void uniform1i(int32_t location, int32_t v);
void uniform1f(int32_t location, float v);
void uniform2f(int32_t location, float x, float y);

// Timing the GPU (benchmarks): a query measures the GPU time between begin and end.
// The result waits until the GPU is done with what the query measured.
uint32_t createQuery();
void deleteQuery(uint32_t query);
void beginTimeElapsed(uint32_t query);
void endTimeElapsed();
uint64_t timeElapsedNanoseconds(uint32_t query);

}  // namespace platform::gles
