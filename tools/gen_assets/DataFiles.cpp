// game.xml, resources.xml, scenes.xml and behaviors.xml.

#include <algorithm>
#include <map>

#include "GameWriter.h"
#include "XmlWriter.h"

namespace gen {

namespace {

using A = XmlWriter::Attrs;
// Short converters for attribute values. n defers to XmlWriter::num.
std::string s(int v) { return std::to_string(v); }
std::string b(bool v) { return v ? "true" : "false"; }
std::string n(double v) { return XmlWriter::num(v); }

// {3,5} gives "3,5", or "3,5," with the trailing comma. An empty list gives "" either way.
std::string joined(const std::vector<int>& v, bool trailingComma) {
  std::string o;
  for (size_t i = 0; i < v.size(); ++i) o += (i ? "," : "") + s(v[i]);
  if (trailingComma && !v.empty()) o += ",";
  return o;
}

// Atlas members come from the resources: every resource lists itself in its atlas.
std::map<int, std::vector<int>> atlasMembers(const GameDescription& g) {
  // Members keep resource order: fonts, sprites, backgrounds, tilesets, sounds, then actor types.
  // An atlas that no resource names gets no entry here.
  std::map<int, std::vector<int>> m;
  auto add = [&](int atlas, int id) { m[atlas].push_back(id); };
  for (auto& r : g.fonts) add(r.atlas, r.id);
  for (auto& r : g.sprites) add(r.atlas, r.id);
  for (auto& r : g.backgrounds) add(r.atlas, r.id);
  for (auto& r : g.tilesets) add(r.atlas, r.id);
  for (auto& r : g.sounds) add(r.atlas, r.id);
  for (auto& r : g.actorTypes) add(r.atlas, r.id);
  return m;
}

// Puts atlasID right after the first attribute, the id, and only for a non-zero atlas. {id 5, name
// x} with atlas 2 becomes id, atlasID, name. attrs must not be empty.
A withAtlas(A attrs, int atlas) {
  if (atlas != 0) attrs.insert(attrs.begin() + 1, {"atlasID", s(atlas)});
  return attrs;
}

}  // namespace

// A value with list 0 becomes a plain prop leaf. Otherwise its entries nest inside the prop, keyed
// by "order" when list is 1 and by "key" for any other list value. Each open needs its end.
void writeSnippets(XmlWriter& x, const std::vector<SnippetDesc>& snippets) {
  x.open("snippets");
  for (auto& sn : snippets) {
    x.open("snippet", {{"id", s(sn.behavior)}, {"enabled", b(sn.enabled)}});
    for (auto& v : sn.values) {
      if (v.list == 0) {
        x.leaf("prop", {{"id", v.id}, {"val", v.val}});
        continue;
      }
      x.open("prop", {{"id", v.id}, {"val", v.val}, {"list", s(v.list)}});
      for (auto& e : v.entries) x.leaf(e.type, {{v.list == 1 ? "order" : "key", e.keyOrOrder}, {"value", e.value}});
      x.end();
    }
    x.end();
  }
  x.end();
}

// awidth and aheight repeat width and height. Both scale lists name every image set's folder.
std::string gameXml(const GameDescription& g) {
  XmlWriter x;
  x.open("game", {{"name", g.name},
                  {"width", s(g.width)},
                  {"height", s(g.height)},
                  {"awidth", s(g.width)},
                  {"aheight", s(g.height)},
                  {"scale", s(g.scale)},
                  {"defaultSceneID", s(g.defaultScene)}});
  x.open("projectScales");
  for (auto& set : kImageSets) x.leaf("scale", {{"name", set.folder}});
  x.end();
  x.open("desktopScales");
  for (auto& set : kImageSets) x.leaf("scale", {{"name", set.folder}, {"enabled", "true"}});
  x.end();
  x.open("collisions");
  for (auto& sh : g.shapes) x.leaf("shape", {{"id", s(sh.id)}, {"pts", sh.pts}});
  x.end();
  auto members = atlasMembers(g);
  x.open("atlases");
  for (auto& a : g.atlases) {
    // operator[] on the local map gives an atlas with no members an empty list, which joined
    // writes as "".
    A attrs = {{"id", s(a.id)}, {"name", a.name}, {"members", joined(members[a.id], true)}};
    // The all-scenes atlas says so with "allScenes"; the others use the older "start".
    attrs.push_back({a.allScenes ? "allScenes" : "start", b(a.allScenes)});
    x.leaf("atlas", attrs);
  }
  x.end();
  x.open("autotileFormats");
  for (auto& f : g.autotileFormats) {
    x.open("format", {{"name", f.name}, {"id", s(f.id)}, {"across", s(f.across)}, {"down", s(f.down)}});
    for (auto& c : f.corners) x.leaf("corner", {{"corners", c.corners}, {"flag", c.flag}});
    x.end();
  }
  x.end();
  x.open("groups");
  for (auto& gr : g.groups) x.leaf("group", {{"id", s(gr.id)}, {"name", gr.name}});
  x.end();
  x.open("cgroups");
  for (auto& [g1, g2] : g.collisionPairs) x.leaf("cgroup", {{"g1", s(g1)}, {"g2", s(g2)}});
  x.end();
  x.open("attributes");
  for (auto& a : g.attributes) {
    // List and map attributes become elements holding one item each. Any other type becomes a leaf
    // named by the type itself.
    if (a.type == "list" || a.type == "map") {
      x.open(a.type, {{"name", a.name}});
      for (auto& [k, v] : a.items) x.leaf("item", {{a.type == "list" ? "order" : "key", k}, {"value", v}});
      x.end();
    } else {
      x.leaf(a.type, {{"name", a.name}, {"value", a.value}});
    }
  }
  x.end();
  // Closes "game", since the previous end closed "attributes".
  x.end();
  return x.str();
}

// Writes fonts, backgrounds, tilesets, sprites, sounds and actor types, in that order.
std::string resourcesXml(const GameDescription& g) {
  XmlWriter x;
  x.open("resources");
  for (auto& f : g.fonts) x.leaf("font", withAtlas({{"id", s(f.id)}, {"name", f.name}}, f.atlas));
  for (auto& bg : g.backgrounds) {
    A attrs = {{"id", s(bg.id)},   {"name", bg.name},  {"dx", n(bg.dx)},           {"dy", n(bg.dy)},
               {"xpf", n(bg.xpf)}, {"ypf", n(bg.ypf)}, {"numframes", s(bg.frames)}};
    std::vector<int> d = bg.durations;
    // Pads or cuts durations to the frame count with zeros, so 3 frames with {100} give "100,0,0".
    // A background with 0 frames writes no durations.
    d.resize(static_cast<size_t>(bg.frames), 0);
    if (bg.frames > 0) attrs.push_back({"durations", joined(d, false)});
    attrs.push_back({"repeats", b(bg.repeats)});
    x.leaf("background", withAtlas(attrs, bg.atlas));
  }
  for (auto& t : g.tilesets) {
    x.open("tileset", withAtlas({{"id", s(t.id)},
                                 {"name", t.name},
                                 {"across", s(t.across)},
                                 {"down", s(t.down)},
                                 {"tw", s(t.tileWidth)},
                                 {"th", s(t.tileHeight)}},
                                t.atlas));
    for (auto& tile : t.tiles) {
      A attrs = {{"id", s(tile.id)},
                 {"collision", s(tile.collision)},
                 {"data", tile.data},
                 {"frames", s(tile.frameIndex)},
                 {"durations", joined(tile.durations, false)}};
      if (tile.autotile) attrs.push_back({"autotile", s(*tile.autotile)});
      if (tile.autotileMerge) attrs.push_back({"autotileMerge", *tile.autotileMerge});
      x.leaf("tile", attrs);
    }
    x.end();
  }
  for (auto& sp : g.sprites) {
    // The sprite's size comes from its first animation, so every sprite needs at least one
    // animation.
    const auto& first = sp.animations.front();
    x.open("sprite", withAtlas({{"id", s(sp.id)},
                                {"name", sp.name},
                                {"width", s(first.frameWidth)},
                                {"height", s(first.frameHeight)},
                                {"defaultAnimation", s(sp.defaultAnimation)}},
                               sp.atlas));
    for (auto& a : sp.animations) {
      // Rows round up: 5 frames across 2 give 3 rows, so the sheet is 3 frame heights tall. The
      // origin is a frame's centre.
      int down = (a.frames + a.across - 1) / a.across;
      x.open("anim", {{"id", s(a.id)},
                      {"name", a.name},
                      {"width", s(a.frameWidth * a.across)},
                      {"height", s(a.frameHeight * down)},
                      {"originx", n(a.frameWidth / 2.0)},
                      {"originy", n(a.frameHeight / 2.0)},
                      {"numframes", s(a.frames)},
                      {"across", s(a.across)},
                      {"down", s(down)},
                      {"loop", b(a.loop)},
                      {"sync", b(a.sync)},
                      {"durations", joined(a.durations, false)}});
      for (auto& sh : a.shapes)
        x.leaf(sh.type, {{"id", s(sh.id)},
                         {"gid", s(sh.gid)},
                         {"sensor", b(sh.sensor)},
                         {"data", sh.data},
                         {"density", n(sh.density)},
                         {"fric", n(sh.fric)},
                         {"rest", n(sh.rest)}});
      x.end();
    }
    x.end();
  }
  // Music is written as "music" with stream true, other sounds as "sound". The type is always
  // "WAV".
  for (auto& so : g.sounds)
    x.leaf(so.music ? "music" : "sound", withAtlas({{"id", s(so.id)},
                                                    {"name", so.name},
                                                    {"stream", b(so.music)},
                                                    {"loop", b(so.loop)},
                                                    {"pan", n(so.pan)},
                                                    {"volume", n(so.volume)},
                                                    {"type", "WAV"}},
                                                   so.atlas));
  // Damping, friction, restitution and inertia are fixed values. Only the listed fields vary per
  // type, and the actor's snippets nest inside its element.
  for (auto& at : g.actorTypes) {
    x.open("actor", withAtlas({{"id", s(at.id)},
                               {"name", at.name},
                               {"fixedrot", b(at.fixedRotation)},
                               {"bodytype", at.bodytype},
                               {"ldamp", n(at.linearDamping)},
                               {"adamp", "0"},
                               {"fric", "1"},
                               {"rest", "0"},
                               {"mass", n(at.mass)},
                               {"inertia", "1"},
                               {"ignoreg", b(at.ignoreGravity)},
                               {"continuous", "false"},
                               {"sprite", s(at.sprite)},
                               {"gid", s(at.gid)},
                               {"physicsMode", s(at.physicsMode)},
                               {"ascale", "true"},
                               {"pausable", b(at.pausable)},
                               {"eventsnippetid", at.eventSnippetId}},
                              at.atlas));
    writeSnippets(x, at.snippets);
    x.end();
  }
  x.end();
  return x.str();
}

std::string scenesXml(const GameDescription& g) {
  XmlWriter x;
  x.open("scenes");
  // Lists only each scene's id and name.
  for (auto& sc : g.scenes) x.leaf("scene", {{"id", s(sc.id)}, {"name", sc.name}});
  x.end();
  return x.str();
}

std::string behaviorsXml(const GameDescription& g) {
  XmlWriter x;
  x.open("behaviors");
  for (auto& be : g.behaviors) {
    A attrs = {{"id", s(be.id)}, {"name", be.name}, {"class", be.className}, {"type", be.type}};
    // attachedevent appears only when true. For attached-event behaviours, attributes also omit
    // "hidden".
    if (be.attachedEvent) attrs.push_back({"attachedevent", "true"});
    x.open("behavior", attrs);
    for (auto& at : be.attributes) {
      A aa = {{"id", s(at.id)}, {"name", at.name}, {"fullname", at.fullName}};
      if (!be.attachedEvent) aa.push_back({"hidden", b(at.hidden)});
      aa.push_back({"defaultValue", at.defaultValue});
      x.leaf(at.type, aa);
    }
    // leaf returns the writer, so both empty elements chain here before the behavior closes.
    x.leaf("blocks").leaf("events");
    x.end();
  }
  x.end();
  return x.str();
}

}  // namespace gen
