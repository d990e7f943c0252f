/*
 * Wraps one post-process effect, built from a fragment program, for scripts. Property calls set,
 * read or tween its uniforms; enable adds it to the engine, and combine links it to another
 * shader's effect. Most calls do nothing without a program, and calls that touch the engine also
 * need Engine::engine to exist.
 */
#include "engine/graphics/shaders/BasicShader.h"

#include "engine/Engine.h"
#include "runtime/Arguments.h"

namespace com::quentyl::graphics::shaders {

// Each call replaces the effect, so uniforms set earlier belong to the one that is dropped.
void BasicShader::useProgram(const std::string& fragment) { model = std::make_shared<PostProcess>(fragment, true); }

void BasicShader::setProperty(const std::string& name, double value) {
  if (model) model->setUniform(name, value);
}

// -1 means that no program is loaded.
double BasicShader::getProperty(const std::string& name) { return model ? model->getUniform(name) : -1.0; }

void BasicShader::tweenProperty(const std::string& name, double value, double duration, const rt::Value& easing) {
  if (model) model->tweenUniform(name, value, duration, easing);
}

void BasicShader::enable() {
  if (model && Engine::engine) Engine::engine->addShader(model, true);
}

// Clears every shader of the engine, not just this one, then detaches this effect from its parent.
void BasicShader::disable() {
  if (Engine::engine) Engine::engine->clearShaders();
  if (model && model->parent()) model->parentPtr()->removeChild(model);
}

void BasicShader::setTimeScale(double scale) {
  if (model) model->timeScale = scale;
}

// Adds this effect to the engine and links it to the other's. Returning other lets calls chain, as
// in a.combine(b).combine(c).
std::shared_ptr<BasicShader> BasicShader::combine(const std::shared_ptr<BasicShader>& other) {
  if (model && Engine::engine) Engine::engine->addShader(model, true);
  if (model) model->set_to(other ? other->model : nullptr);
  return other;
}

RT_REFLECT(BasicShader, "com.quentyl.graphics.shaders.BasicShader", rt::Object) {
  c.field("model", &BasicShader::model)
      .method("setProperty", &BasicShader::setProperty)
      .method("getProperty", &BasicShader::getProperty)
      .rawMethod("tweenProperty",
                 [](BasicShader& s, rt::Args a) {
                   // The duration defaults to 1 when it is not passed; the fourth argument is the
                   // easing.
                   s.tweenProperty(rt::argAt(a, 0).toString(), rt::numberArg(a, 1), rt::numberArg(a, 2, 1.0),
                                   rt::argAt(a, 3));
                   return rt::Value();
                 })
      .method("enable", &BasicShader::enable)
      .method("disable", &BasicShader::disable)
      .method("setTimeScale", &BasicShader::setTimeScale)
      .method("combine", &BasicShader::combine);
}

}  // namespace com::quentyl::graphics::shaders
