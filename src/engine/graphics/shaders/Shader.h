#pragma once
// A GL program built from GLSL sources: each source is compiled, attached and the
// program linked. Failures never escape: the compiler's or linker's log is traced,
// naming where the sources came from, and the program stays unlinked (linked() is
// false).

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Reflect.h"

namespace com::quentyl::graphics::shaders {

class Shader : public rt::Object {
  RT_OBJECT(Shader)
 public:
  // One source: GLSL text and whether it is a fragment (else a vertex) program.
  struct Source {
    std::string src;
    bool fragment = false;
  };

  Shader() = default;
  // `origin` names the sources in traces (a file path, or a description).
  explicit Shader(const std::vector<Source>& sources, std::string origin = "shader");
  ~Shader() override;
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // The compiled shader object, or 0 after tracing the compiler's log.
  virtual uint32_t compile(const std::string& source, uint32_t type);
  // Locations in the program (-1 when absent or not linked).
  virtual int32_t attribute(const std::string& name);
  virtual int32_t uniform(const std::string& name);
  // Makes the program current.
  virtual void bind();

  bool linked() const { return linked_; }
  // The program's GL name as a script value.
  int32_t programValue() { return static_cast<int32_t>(program); }

  uint32_t program = 0;

 private:
  std::string origin_;
  bool linked_ = false;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace com::quentyl::graphics::shaders
