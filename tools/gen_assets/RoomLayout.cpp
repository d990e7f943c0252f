#include "RoomLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "ArtKinds.h"
#include "ArtNames.h"
#include "LabelLayout.h"
#include "PixelFont.h"
#include "RegionShape.h"
#include "RoomScenes.h"
#include "game/ids/Scenes.h"

namespace gen {

namespace {

// A tag's height: one line of the regular face, or two of the small one.
constexpr double kTagHeight = 10, kTwoLineTagHeight = 14, kPlaqueHeight = 17;
// Where the game shows "Saved" after a save (actor type 279 at (5, 5) on "HUD3").
constexpr Box kSaveNotice{5, 5, 80, 20};

bool hasLayer(const SceneDesc& s, const char* name) {
  return std::any_of(s.layers.begin(), s.layers.end(), [&](const LayerDesc& l) { return l.name == name; });
}

const LayerDesc* layerWithId(const SceneDesc& s, int id) {
  for (const auto& l : s.layers)
    if (l.id == id) return &l;
  return nullptr;
}

const LayerDesc* layerNamed(const SceneDesc& s, const std::string& name) {
  for (const auto& l : s.layers)
    if (l.name == name) return &l;
  return nullptr;
}

const ActorTypeDesc* typeWithId(const GameDescription& g, int id) {
  for (const auto& t : g.actorTypes)
    if (t.id == id) return &t;
  return nullptr;
}

const SpriteDesc* spriteWithId(const GameDescription& g, int id) {
  for (const auto& sp : g.sprites)
    if (sp.id == id) return &sp;
  return nullptr;
}

const AnimationDesc* animationOf(const SpriteDesc& sp, const std::string& name) {
  for (const auto& a : sp.animations)
    if (name.empty() ? a.id == sp.defaultAnimation : a.name == name) return &a;
  return sp.animations.empty() ? nullptr : &sp.animations.front();
}

const AnimationDesc* animationOfType(const GameDescription& g, int type, const std::string& animation) {
  const ActorTypeDesc* t = typeWithId(g, type);
  const SpriteDesc* sp = t ? spriteWithId(g, t->sprite) : nullptr;
  return sp ? animationOf(*sp, animation) : nullptr;
}

bool overlaps(const Box& a, const Box& b) {
  constexpr double kEpsilon = 0.01;
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kEpsilon &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kEpsilon;
}

double overlapArea(const Box& a, const Box& b) {
  const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "Scene_DiningRoom02" -> "Dining Room 02", "Scene_Bedroom_Tutorial" -> "Bedroom".
std::string dataTitle(const std::string& sceneName) {
  auto words = nameWords(sceneName);
  if (words.size() > 1 && words.front() == "Scene") words.erase(words.begin());
  if (words.size() > 1 && words.back() == "Tutorial") words.pop_back();
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

Box regionBounds(const RegionDesc& r) {
  if (r.type == "box" || r.type == "poly") return {r.x, r.y, r.w, r.h};
  return {r.x, r.y, 2 * r.rad, 2 * r.rad};
}

// Whether the tag's words fit it at the smallest scale: on its lines, inside its frame.
bool tagFits(const std::string& text, double w, double h) {
  return !fitLabel(text, static_cast<int>(w) - 2, static_cast<int>(h) - 2, 1).cut;
}

// The actor as seen: false when its type is unknown or it lies off the stage.
bool see(const GameDescription& g, const SceneDesc& s, int aid, int type, double x, double y, int layerOrder,
         const std::string& animation, int index, SeenActor& out) {
  const AnimationDesc* a = animationOfType(g, type, animation);
  if (!a) return false;
  int maxOrder = 0;
  for (const auto& l : s.layers) maxOrder = std::max(maxOrder, l.order);
  const Box box{x, y, static_cast<double>(a->frameWidth), static_cast<double>(a->frameHeight)};
  return seeActor(g, s, aid, type, animation, box, (maxOrder - layerOrder) * 1000 + index, out);
}

// Whether the actor stands for the thing the region names: its name ends in the
// region's ("Boarded closet door" for "Closet door") and it covers much of the region.
bool standsFor(const SeenActor& actor, const RegionDesc& r) {
  const std::string thing = lower(displayName(actor.name)), region = lower(displayName(r.name));
  if (region.empty() || thing.size() < region.size() ||
      thing.compare(thing.size() - region.size(), region.size(), region))
    return false;
  if (thing.size() > region.size() && thing[thing.size() - region.size() - 1] != ' ') return false;
  const Box b = regionBounds(r);
  return overlapArea(actor.box, b) >= 0.3 * std::min(actor.box.w * actor.box.h, b.w * b.h);
}

// Every moment of the room: the start, then its main changes.
std::vector<const RoomMoment*> moments(const SceneDesc& s) {
  std::vector<const RoomMoment*> out = {nullptr};
  if (const RoomView* v = roomView(s.id))
    for (const auto& m : v->later) out.push_back(&m);
  return out;
}

Box plaqueBox(const SceneDesc& s) {
  const double w = PixelFace::regular().textWidth(roomName(s)) + 14;
  return {s.width - w - 6, 12, w, kPlaqueHeight};
}

}  // namespace

bool isRoomScene(const SceneDesc& s) { return hasLayer(s, "Back") && hasLayer(s, "Scene1"); }

bool isGameRoom(const SceneDesc& s) { return isRoomScene(s) && s.name.rfind("Scene_", 0) == 0; }

bool seeActor(const GameDescription& g, const SceneDesc& s, int aid, int type, const std::string& animation,
              const Box& box, int depth, SeenActor& out) {
  const ActorTypeDesc* t = typeWithId(g, type);
  const SpriteDesc* sp = t ? spriteWithId(g, t->sprite) : nullptr;
  const AnimationDesc* a = sp ? animationOf(*sp, animation) : nullptr;
  if (!a || box.w <= 0 || box.h <= 0) return false;
  out = {};
  out.aid = aid;
  out.type = type;
  out.name = t->name;
  out.box = box;
  if (!overlaps(out.box, {0, 0, static_cast<double>(s.width), static_cast<double>(s.height)})) return false;
  out.depth = depth;
  const Subject subject = subjectOf(*sp, t->name, t->gid, g.name);
  // Effects, invisible helpers and a light's translucent glow tint what lies behind
  // them but hide nothing.
  out.solid = subject.kind != ArtKind::Hidden && subject.kind != ArtKind::Effect &&
              !(subject.kind == ArtKind::Glow && (subject.color >> 24) < 0xFF);
  if (a->color == kNothingShown) {
    out.solid = false;
    return true;
  }
  // The words as the frame shows them, scaled with the frame to the box.
  const double fw = std::max(1, a->frameWidth), fh = std::max(1, a->frameHeight);
  Drawing scratch(static_cast<int>(fw), static_cast<int>(fh));
  for (const Box& w : drawSubject(scratch, {0, 0, fw, fh}, subject, lookOf(subject, *sp, *a), 0, a->frames))
    out.words.push_back({box.x + w.x * box.w / fw, box.y + w.y * box.h / fh, w.w * box.w / fw, w.h * box.h / fh});
  return true;
}

std::vector<SeenActor> seenActors(const GameDescription& g, const SceneDesc& s, const RoomMoment* moment) {
  const RoomView* view = roomView(s.id);
  std::vector<SeenActor> out;
  int index = 0;
  for (const auto& placed : s.actors) {
    ++index;
    const bool hidden = view && contains(view->hiddenActors, placed.aid);
    if (moment ? contains(moment->gone, placed.aid) || (hidden && !contains(moment->shown, placed.aid)) : hidden)
      continue;
    double x = placed.x, y = placed.y;
    std::string animation;
    if (moment)
      for (const auto& m : moment->moved)
        if (m.aid == placed.aid) {
          if (m.x != kStays) x = m.x, y = m.y;
          animation = m.animation;
        }
    const LayerDesc* layer = layerWithId(s, placed.layer);
    SeenActor seen;
    if (see(g, s, placed.aid, placed.type, x, y, layer ? layer->order : 0, animation, index, seen)) out.push_back(seen);
  }
  auto create = [&](const CreatedActor& c, int at) {
    const LayerDesc* layer = layerNamed(s, c.layer);
    SeenActor seen;
    if (see(g, s, 0, c.type, c.x, c.y, layer ? layer->order : 0, "", at, seen)) out.push_back(seen);
  };
  // What the start creates lies at the bottom of its layer; what a change creates, on top.
  if (view)
    for (const auto& c : view->createdAtStart) create(c, 0);
  if (moment)
    for (const auto& c : moment->created) create(c, 500 + ++index);
  return withoutHidden(out);
}

std::vector<SeenActor> withoutHidden(const std::vector<SeenActor>& actors) {
  std::vector<SeenActor> seen;
  for (const auto& a : actors)
    if (std::none_of(actors.begin(), actors.end(), [&](const SeenActor& o) {
          return o.solid && o.depth > a.depth && o.box.x <= a.box.x && o.box.y <= a.box.y &&
                 o.box.x + o.box.w >= a.box.x + a.box.w && o.box.y + o.box.h >= a.box.y + a.box.h;
        }))
      seen.push_back(a);
  return seen;
}

std::string roomName(const SceneDesc& s) {
  for (const auto& row : scripts::ROOM_NAMES)
    if (s.name == row.scene) return row.room;
  return dataTitle(s.name);
}

std::vector<const RegionDesc*> drawnRegions(const GameDescription& g, const SceneDesc& s) {
  const RoomView* view = roomView(s.id);
  const auto atStart = seenActors(g, s, nullptr);
  std::vector<const RegionDesc*> out;
  if (view && view->regionsPictured) return out;
  for (const auto& r : s.regions) {
    const Box b = regionBounds(r);
    if (b.w < 1 || b.h < 1 || (view && contains(view->unseenRegions, r.id))) continue;
    if (std::any_of(atStart.begin(), atStart.end(), [&](const SeenActor& a) { return standsFor(a, r); })) continue;
    out.push_back(&r);
  }
  return out;
}

std::vector<PictureTag> pictureTags(const GameDescription& g, const SceneDesc& s) {
  // A close-up whose actor pictures it all (the book shelf) is no room with a name.
  const RoomView* view = roomView(s.id);
  std::vector<PictureTag> tags;
  if (!view || !view->regionsPictured) tags.push_back({-1, roomName(s), plaqueBox(s)});
  // What a tag must keep clear of: the save notice's corner, every actor of every
  // moment, and its words.
  std::vector<Box> taken = {kSaveNotice};
  for (const RoomMoment* m : moments(s))
    for (const auto& a : seenActors(g, s, m)) {
      if (a.solid) taken.push_back(a.box);
      taken.insert(taken.end(), a.words.begin(), a.words.end());
    }
  for (const RegionDesc* r : drawnRegions(g, s)) {
    // A hover label with a remark ("Books - It's a bookcase, ...") tags its thing only.
    const std::string text = displayName(r->name.substr(0, r->name.find(" - ")));
    const Box b = regionBounds(*r);
    // The tag on its region, so that a click on its words answers: as wide as its name,
    // or, where that finds no free place or does not lie on the region, as narrow as
    // the region (its words then smaller, on one line or two); at the region's top, its
    // bottom or its middle.
    const double full = std::min(160.0, PixelFace::regular().textWidth(text) + 6.0);
    std::vector<std::pair<double, double>> sizes = {{full, kTagHeight}};
    if (b.w - 2 < full && b.w - 2 >= 24)
      for (double h : {kTagHeight, kTwoLineTagHeight})
        if (tagFits(text, b.w - 2, h)) {
          sizes.push_back({b.w - 2, h});
          break;
        }
    std::vector<Box> candidates;
    for (auto [w, h] : sizes) {
      std::vector<double> ys;
      if (b.h >= h + 4) ys.push_back(b.y + 1);
      if (b.h >= h + 14) ys.push_back(b.y + b.h - h - 1);
      ys.push_back(b.y + (b.h - h) / 2);
      const double maxX = std::max(0.0, s.width - w);
      const double xs[] = {std::clamp(b.x + b.w / 2 - w / 2, 0.0, maxX), std::clamp(b.x + 1, 0.0, maxX),
                           std::clamp(b.x + b.w - w - 1, 0.0, maxX)};
      for (double y : ys)
        if (y >= 0 && y + h <= kInventoryBarTop)
          for (double x : xs)
            if (liesOn({x, y, w, h}, *r)) candidates.push_back({x, y, w, h});
    }
    if (candidates.empty())
      candidates.push_back({std::clamp(b.x + b.w / 2 - full / 2, 0.0, std::max(0.0, s.width - full)),
                            std::clamp(b.y + (b.h - kTagHeight) / 2, 0.0, kInventoryBarTop - kTagHeight), full,
                            kTagHeight});
    auto free = [&](const Box& c) {
      for (const auto& t : tags)
        if (overlaps(c, t.box)) return false;
      return std::none_of(taken.begin(), taken.end(), [&](const Box& o) { return overlaps(c, o); });
    };
    auto chosen = std::find_if(candidates.begin(), candidates.end(), free);
    tags.push_back({r->id, text, chosen == candidates.end() ? candidates.front() : *chosen});
  }
  return tags;
}

std::vector<std::string> clashesSeen(const SceneDesc& s, const std::vector<PictureTag>& tags,
                                     const std::vector<SeenActor>& actors, const std::string& when) {
  std::vector<std::string> out;
  const std::string at = s.name + " / " + when + ": ";
  auto tagName = [](const PictureTag& t) { return (t.region < 0 ? "plaque \"" : "tag \"") + t.text + "\""; };
  auto actorName = [](const SeenActor& a) {
    return "actor " + (a.aid ? std::to_string(a.aid) + " " : "type " + std::to_string(a.type) + " ") + a.name;
  };
  // An actor that stands for a tag's thing carries its name over the tag (the open
  // drawer over the drawer's).
  auto carries = [&](const SeenActor& a, const PictureTag& t) {
    return std::any_of(s.regions.begin(), s.regions.end(),
                       [&](const RegionDesc& r) { return r.id == t.region && standsFor(a, r); });
  };
  for (size_t i = 0; i < tags.size(); ++i) {
    for (const auto& a : actors)
      if (a.solid && overlaps(tags[i].box, a.box) && !carries(a, tags[i]))
        out.push_back(at + tagName(tags[i]) + " under " + actorName(a));
    for (size_t j = i + 1; j < tags.size(); ++j)
      if (overlaps(tags[i].box, tags[j].box)) out.push_back(at + tagName(tags[i]) + " over " + tagName(tags[j]));
  }
  for (size_t i = 0; i < actors.size(); ++i)
    for (const Box& w : actors[i].words)
      for (size_t j = 0; j < actors.size(); ++j) {
        if (i == j) continue;
        const auto& o = actors[j];
        if (o.solid && o.depth > actors[i].depth && overlaps(w, o.box))
          out.push_back(at + "label of " + actorName(actors[i]) + " under " + actorName(o));
        else if (j > i && std::any_of(o.words.begin(), o.words.end(), [&](const Box& x) { return overlaps(w, x); }))
          out.push_back(at + "label of " + actorName(actors[i]) + " over the label of " + actorName(o));
      }
  return out;
}

std::vector<std::string> misplacedTags(const SceneDesc& s, const std::vector<PictureTag>& tags) {
  std::vector<std::string> out;
  for (const auto& t : tags) {
    for (const auto& r : s.regions)
      if (t.region >= 0 && r.id == t.region && !liesOn(t.box, r))
        out.push_back(s.name + ": tag \"" + t.text + "\" lies off its region " + std::to_string(r.id));
    if (t.region >= 0 && !tagFits(t.text, t.box.w, t.box.h))
      out.push_back(s.name + ": tag \"" + t.text + "\" is too small for its words");
  }
  return out;
}

std::vector<std::string> labelClashes(const GameDescription& g, const SceneDesc& s) {
  const auto tags = pictureTags(g, s);
  std::vector<std::string> out = misplacedTags(s, tags);
  for (const RoomMoment* m : moments(s))
    for (auto& clash : clashesSeen(s, tags, seenActors(g, s, m), m ? m->name : "start"))
      out.push_back(std::move(clash));
  return out;
}

}  // namespace gen
