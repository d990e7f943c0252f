/*
 * Wraps building a GL program. The constructor compiles each source with compile, attaches it and
 * links, and marks the program linked only when the link succeeds. attribute and uniform ask GL
 * only for a linked program. bind makes any created program current, and the destructor deletes it
 * while a context is available. Reflection exposes the program's name read-only, along with the
 * three methods.
 */
#include "engine/graphics/shaders/Shader.h"

#include "platform/render/GLES.h"
#include "runtime/Trace.h"

namespace com::quentyl::graphics::shaders {

namespace gles = platform::gles;

Shader::Shader(const std::vector<Source>& sources, std::string origin) : origin_(std::move(origin)) {
  // Without a context, program stays 0, so bind does nothing and every lookup returns -1.
  if (!gles::available()) {
    RT_TRACE("Shader " + origin_ + ": no GL context, the program is not built");
    return;
  }
  program = gles::createProgram();
  for (auto& s : sources) {
    uint32_t shader = compile(s.src, s.fragment ? gles::FRAGMENT_SHADER : gles::VERTEX_SHADER);
    // The failed compile has already been traced. The created program is left unlinked, so lookups
    // return -1 and linked() is false.
    if (!shader) return;
    gles::attachShader(program, shader);
    // The program keeps the attached shader alive.
    gles::deleteShader(shader);
  }
  gles::linkProgram(program);
  if (gles::getProgramParameter(program, gles::LINK_STATUS)) {
    linked_ = true;
    return;
  }
  RT_TRACE("Shader " + origin_ + " does not link: " + gles::getProgramInfoLog(program));
  // These extra states are traced only after a failed link; linked_ stays false.
  RT_TRACE("VALIDATE_STATUS: " + std::to_string(gles::getProgramParameter(program, gles::VALIDATE_STATUS)));
  RT_TRACE("ERROR: " + std::to_string(gles::getError()));
}

Shader::~Shader() {
  // The availability check keeps GL from being called when no context exists.
  if (program && gles::available()) gles::deleteProgram(program);
}

uint32_t Shader::compile(const std::string& source, uint32_t type) {
  uint32_t shader = gles::createShader(type);
  gles::shaderSource(shader, source);
  gles::compileShader(shader);
  if (gles::getShaderParameter(shader, gles::COMPILE_STATUS)) return shader;
  const char* kind = type == gles::FRAGMENT_SHADER ? "fragment" : "vertex";
  RT_TRACE("Shader " + origin_ + ": the " + kind + " program does not compile: " + gles::getShaderInfoLog(shader));
  gles::deleteShader(shader);
  return 0;
}

// An unlinked program answers -1 without asking GL, the same value an absent name gives, so
// callers test only one value.
int32_t Shader::attribute(const std::string& name) { return linked_ ? gles::getAttribLocation(program, name) : -1; }

int32_t Shader::uniform(const std::string& name) { return linked_ ? gles::getUniformLocation(program, name) : -1; }

void Shader::bind() {
  if (program) gles::useProgram(program);
}

RT_REFLECT(Shader, "com.quentyl.graphics.shaders.Shader", rt::Object) {
  c.noFactory()
      .property("program", &Shader::programValue, nullptr)
      .method("attribute", &Shader::attribute)
      .method("uniform", &Shader::uniform)
      .method("bind", &Shader::bind);
}

}  // namespace com::quentyl::graphics::shaders
