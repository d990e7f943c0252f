#pragma once
// The base of the ready-made screen effects: each owns one post-processing pass built
// from its fragment program, and can be switched on and off, have its uniforms set and
// tweened by name, its time scaled, and be chained before another effect.

#include <memory>
#include <string>

#include "engine/graphics/shaders/PostProcess.h"
#include "runtime/Reflect.h"

namespace com::quentyl::graphics::shaders {

class BasicShader : public rt::Object {
  RT_OBJECT(BasicShader)
 public:
  BasicShader() = default;

  // The pass's uniforms (names its program does not declare are ignored; reading one
  // gives -1).
  virtual void setProperty(const std::string& name, double value);
  virtual double getProperty(const std::string& name);
  // Duration in seconds; a null easing is the tween facility's default.
  virtual void tweenProperty(const std::string& name, double value, double duration = 1.0,
                             const rt::Value& easing = rt::Value());
  // Hands the pass to the engine (shown from the next frame).
  virtual void enable();
  // Takes every pass off the engine, this one included.
  virtual void disable();
  virtual void setTimeScale(double scale);
  // Hands this effect's pass to the engine and makes it draw into the other's pass;
  // returns the other, so that chains read left to right.
  virtual std::shared_ptr<BasicShader> combine(const std::shared_ptr<BasicShader>& other);

  PostProcessPtr model;

 protected:
  // Builds the pass from a fragment program held in the system.
  void useProgram(const std::string& fragment);
};

using BasicShaderPtr = std::shared_ptr<BasicShader>;

}  // namespace com::quentyl::graphics::shaders
