#pragma once
// A named set of resources whose graphics load and unload together.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Reflect.h"

namespace com::quentyl::models {

class Atlas : public rt::Object {
  RT_OBJECT(Atlas)
 public:
  Atlas() = default;
  Atlas(int32_t ID, std::string name, bool allScenes, std::vector<int32_t> members)
      : ID(ID), name(std::move(name)), allScenes(allScenes), active(allScenes), members(std::move(members)) {}

  int32_t ID = 0;
  std::string name;
  bool allScenes = false;
  bool active = false;  // starts as allScenes
  std::vector<int32_t> members;
};

using AtlasPtr = std::shared_ptr<Atlas>;

}  // namespace com::quentyl::models
