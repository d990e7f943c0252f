#pragma once
// A scene of the game's scene list. Its content (layers, actors, regions) is read
// from its own files when the scene is loaded.

#include <cstdint>
#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl::models {

class Scene : public rt::Object {
  RT_OBJECT(Scene)
 public:
  Scene() = default;
  Scene(int32_t ID, std::string name) : ID(ID), name(std::move(name)) {}

  int32_t ID = 0;
  std::string name;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace com::quentyl::models
