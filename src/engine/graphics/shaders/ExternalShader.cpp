/*
 * Builds an effect whose pass loads its program from a game data file rather than from text.
 */
#include "engine/graphics/shaders/ExternalShader.h"

namespace com::quentyl::graphics::shaders {

ExternalShader::ExternalShader(const std::string& fileName) {
  model = std::make_shared<PostProcess>("assets/data/" + fileName, false);
}

RT_REFLECT(ExternalShader, "com.quentyl.graphics.shaders.ExternalShader", BasicShader) { c.noFactory(); }

}  // namespace com::quentyl::graphics::shaders
