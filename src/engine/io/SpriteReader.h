#pragma once
// Reads "sprite" elements: a sprite with its animations, and for every animation its
// collision shapes as physics fixtures and as simple hitboxes. Also holds the shape
// builder that scene regions, terrain and wireframes use, and the vertex list helpers.

#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/io/AbstractReader.h"
#include "engine/models/actor/Animation.h"
#include "engine/models/actor/Sprite.h"

namespace com::quentyl::io {

class SpriteReader : public AbstractReader {
 public:
  // What createShape builds: a circle or polygon (shape; a polygon that had to be cut
  // also has all its convex pieces, shape first), or a wireframe outline (edges with
  // its width and height in physics units), or nothing.
  struct Shape {
    std::shared_ptr<b2Shape> shape;
    std::vector<std::shared_ptr<b2Shape>> pieces;
    bool isWireframe = false;
    std::vector<std::shared_ptr<b2EdgeShape>> edges;
    double width = 0;
    double height = 0;
  };

  bool accepts(const std::string& type) const override { return type == "sprite"; }
  models::ResourcePtr read(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                           const platform::XmlElement& xml) override;
  models::actor::AnimationPtr readAnimation(const platform::XmlElement& xml, const models::actor::Sprite& sprite);
  models::actor::Animation::SimpleShapes readSimpleShapes(const platform::XmlElement& xml, double frameWidth,
                                                          double frameHeight);
  models::actor::Animation::PhysicsShapes readShapes(const platform::XmlElement& xml, double frameWidth,
                                                     double frameHeight);

  // Offsets in physics units, width and height in pixels (-1: not given).
  static Shape createShape(const std::string& type, const std::vector<std::string>& tokens, double xOffset = 0,
                           double yOffset = 0, double width = -1, double height = -1);
  static bool CheckVertexDirection(const std::vector<b2Vec2>& vertices);
  static bool EnsureCorrectVertexDirection(std::vector<b2Vec2>& vertices);
  static void ReverseVertices(std::vector<b2Vec2>& vertices);
  static double getWidth(const std::vector<b2Vec2>& vertices);
  static double getHeight(const std::vector<b2Vec2>& vertices);
};

}  // namespace com::quentyl::io
