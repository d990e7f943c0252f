// The sprites' animation sheets: each frame shows what the sprite's actor type is
// (ArtKinds), in the look its animation names and the pose of the frame (Shapes), with
// the sprite's patches painted over it.

#include <map>
#include <string>

#include "ArtColors.h"
#include "ArtFiles.h"
#include "ArtKinds.h"
#include "Shapes.h"

namespace gen {

namespace {

struct TypeOf {
  std::string name;
  int group = 0;
};

// The name without the "_<n>" that the synthetic data set's copies add, so that a copy
// shows (and shares) its original's pictures.
std::string original(const std::string& name) {
  const size_t cut = name.find_last_of('_');
  if (cut == std::string::npos || cut + 1 == name.size()) return name;
  for (size_t i = cut + 1; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return name;
  return name.substr(0, cut);
}

// The actor type that shows each sprite (the first one).
std::map<int, TypeOf> typesBySprite(const GameDescription& g) {
  std::map<int, TypeOf> out;
  for (const auto& t : g.actorTypes) out.emplace(t.sprite, TypeOf{original(t.name), t.gid});
  return out;
}

Drawing animationDrawing(const SpriteDesc& sp, const AnimationDesc& a, Subject subject) {
  const int down = (a.frames + a.across - 1) / a.across;
  if (a.color == kNothingShown) return Drawing(a.frameWidth * a.across, a.frameHeight * down);
  // An animation with a colour of its own shows it, so that a switch between looks shows.
  if (a.color) subject.color = a.color;
  Drawing d(a.frameWidth * a.across, a.frameHeight * down);
  const Look look = lookOf(subject, sp, a);
  for (int f = 0; f < a.frames; ++f) {
    const Box box{static_cast<double>((f % a.across) * a.frameWidth),
                  static_cast<double>((f / a.across) * a.frameHeight), static_cast<double>(a.frameWidth),
                  static_cast<double>(a.frameHeight)};
    drawSubject(d, box, subject, look, f, a.frames);
    for (const auto& p : sp.patches) {
      d.fill(box.x + p.x, box.y + p.y, p.w, p.h, p.color);
      // The words stand on the patch's lower part; its middle and top keep its colour.
      if (!p.label.empty())
        d.label(box.x + p.x + 1, box.y + p.y + p.h * 0.56, p.w - 2, p.h * 0.44 - 1, p.label,
                {inkOn(p.color), inkShadowOn(p.color)});
    }
  }
  return d;
}

}  // namespace

void writeSprites(const GameDescription& g, PngCache& cache) {
  const auto types = typesBySprite(g);
  for (const auto& sp : g.sprites) {
    auto it = types.find(sp.id);
    const TypeOf type = it == types.end() ? TypeOf{} : it->second;
    SpriteDesc own = sp;
    own.name = original(sp.name);
    const Subject subject = subjectOf(own, type.name, type.group, g.name);
    for (const auto& a : sp.animations)
      writeAllSets(cache, "sprite-" + std::to_string(sp.id) + "-" + std::to_string(a.id) + ".png",
                   animationDrawing(sp, a, subject));
  }
}

}  // namespace gen
