#pragma once
// The base of every loadable piece of game content: its id, the atlas it belongs to
// and its name. Kinds with graphics load and release them with their atlas.

#include <cstdint>
#include <string>
#include <vector>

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

  // An image that loadGraphics reads through Data.getGraphicAsset: its key in the
  // asset cache and its asset path.
  struct GraphicFile {
    std::string key, path;
  };
  // The images loadGraphics reads, in its order.
  virtual void graphicFiles(std::vector<GraphicFile>&) const {}
  // Whether the resource loads its graphics as it is made (sprites, backgrounds and
  // tilesets of an active atlas, fonts).
  virtual bool graphicsLoadAtCreation() const { return false; }

  // While set (as the game data's resources are read), resources are made without
  // their graphics, which the reader then loads together (Data::readResourceXML).
  static inline bool holdGraphics = false;
  std::string toString() const override { return sID; }

  int32_t ID = 0;
  int32_t atlasID = 0;
  std::string name;
  std::string sID;  // "<ID>,<name>"
};

using ResourcePtr = std::shared_ptr<Resource>;

}  // namespace com::quentyl::models
