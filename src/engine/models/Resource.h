#pragma once
// The base of every loadable piece of game content: its id, the atlas it belongs to
// and its name. Kinds with graphics load and release them with their atlas.

#include <cstdint>
#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl::models {

class Resource : public rt::Object {
  RT_OBJECT(Resource)
 public:
  Resource() = default;
  Resource(int32_t ID, std::string name, int32_t atlasID);

  // Whether the atlas this resource belongs to is active; false for an unknown atlas.
  virtual bool isAtlasActive() const;
  virtual void loadGraphics() {}
  virtual void unloadGraphics() {}
  std::string toString() const override { return sID; }

  int32_t ID = 0;
  int32_t atlasID = 0;
  std::string name;
  std::string sID;  // "<ID>,<name>"
};

using ResourcePtr = std::shared_ptr<Resource>;

}  // namespace com::quentyl::models
