// scene-<id>.xml and the big-endian tile file scene-<id>.scn.

#include <cstdint>

#include "GameWriter.h"
#include "XmlWriter.h"

namespace gen {

namespace {

// Integers go out as plain decimal text; doubles go through XmlWriter::num.
std::string s(int v) { return std::to_string(v); }
std::string n(double v) { return XmlWriter::num(v); }

// Only non-background layers count; sceneXml writes this as depth, and sceneTiles writes one
// record per such layer, so the two agree.
int tileLayerCount(const SceneDesc& sc) {
  int c = 0;
  for (auto& l : sc.layers) c += l.background ? 0 : 1;
  return c;
}

// Big-endian, most significant byte first: 264 becomes 00 00 01 08; negative values keep their
// two's-complement bits.
void put32(std::string& o, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 3; i >= 0; --i) o += static_cast<char>((u >> (8 * i)) & 0xFF);
}
// Keeps only the low 16 bits, high byte first: -1 becomes FF FF, 300 becomes 01 2C.
void put16(std::string& o, int v) {
  auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  o += static_cast<char>(u >> 8);
  o += static_cast<char>(u & 0xFF);
}

// The attributes of a region or terrain region element.
XmlWriter::Attrs areaAttrs(const RegionDesc& r, bool terrain) {
  // Terrain regions add a group after the name and colour channels after x and y; plain regions
  // carry neither.
  XmlWriter::Attrs a = {{"type", r.type}, {"id", s(r.id)}, {"name", r.name}};
  if (terrain) a.push_back({"group", s(r.group)});
  a.push_back({"x", n(r.x)});
  a.push_back({"y", n(r.y)});
  if (terrain) {
    // Red is bits 16 to 23: 0xFF283040 gives r 40, g 48, b 64.
    a.push_back({"r", s((r.color >> 16) & 255)});
    a.push_back({"g", s((r.color >> 8) & 255)});
    a.push_back({"b", s(r.color & 255)});
  }
  // Boxes and polygons carry a width and height, plus pts when given; any other type, such as
  // circle, carries only a radius.
  if (r.type == "box" || r.type == "poly") {
    a.push_back({"w", n(r.w)});
    a.push_back({"h", n(r.h)});
    if (!r.pts.empty()) a.push_back({"pts", r.pts});
  } else {
    a.push_back({"rad", n(r.rad)});
  }
  return a;
}

}  // namespace

std::string sceneXml(const SceneDesc& sc) {
  XmlWriter x;
  x.open("scene", {{"depth", s(tileLayerCount(sc))},
                   {"width", s(sc.width)},
                   {"height", s(sc.height)},
                   {"tilew", s(sc.tileWidth)},
                   {"tileh", s(sc.tileHeight)},
                   {"gravx", n(sc.gravityX)},
                   {"gravy", n(sc.gravityY)},
                   {"eventsnippetid", sc.eventSnippetId}});
  x.open("actors");
  // Every actor is written with group 3 and c false; z holds its layer.
  for (auto& a : sc.actors)
    x.leaf("actor", {{"aid", s(a.aid)},
                     {"x", s(a.x)},
                     {"y", s(a.y)},
                     {"sx", n(a.sx)},
                     {"sy", n(a.sy)},
                     {"z", s(a.layer)},
                     {"a", s(a.angle)},
                     {"group", "3"},
                     {"id", s(a.type)},
                     {"c", "false"}});
  x.end();
  writeSnippets(x, sc.snippets);
  x.open("joints");
  for (auto& j : sc.joints) {
    XmlWriter::Attrs attrs = {
        {"id", s(j.id)}, {"a1", s(j.a1)}, {"a2", s(j.a2)}, {"collide", j.collide ? "true" : "false"}};
    // The joint's own values follow the four common attributes, and its kind names the element.
    attrs.insert(attrs.end(), j.values.begin(), j.values.end());
    x.leaf(j.kind, attrs);
  }
  x.end();
  x.open("regions");
  for (auto& r : sc.regions) x.leaf("region", areaAttrs(r, false));
  x.end();
  x.open("terrainRegions");
  for (auto& r : sc.terrainRegions) x.leaf("terrainRegion", areaAttrs(r, true));
  x.end();
  x.open("terrain");
  for (auto& w : sc.wireframes) x.leaf("wireframe", {{"x", n(w.x)}, {"y", n(w.y)}, {"pts", w.pts}});
  x.end();
  x.open("layers");
  // Only the low 24 bits of the colour are written; the alpha byte is dropped.
  x.leaf("color-bg",
         {{"red", s((sc.color >> 16) & 255)}, {"green", s((sc.color >> 8) & 255)}, {"blue", s(sc.color & 255)}});
  for (auto& l : sc.layers) {
    XmlWriter::Attrs attrs = {{"id", s(l.id)},
                              {"name", l.name},
                              {"order", s(l.order)},
                              {"scrollFactorX", n(l.scrollX)},
                              {"scrollFactorY", n(l.scrollY)},
                              {"opacity", s(l.opacity)},
                              {"blendMode", "NORMAL"}};
    if (l.background) {
      attrs.push_back({"rid", s(l.rid)});
      // customScrollFactor is true when either factor differs from 1, so a 0.5, 0.5 backdrop gets
      // true.
      attrs.push_back({"customScrollFactor", l.scrollX != 1 || l.scrollY != 1 ? "true" : "false"});
    }
    x.leaf(l.background ? "background" : "layer", attrs);
  }
  x.end();
  std::string members;
  // Ids are joined with commas, so {1,3} gives "1,3"; an empty list gives retainAtlases true with
  // empty members.
  for (size_t i = 0; i < sc.atlases.size(); ++i) members += (i ? "," : "") + s(sc.atlases[i]);
  x.leaf("atlases", {{"retainAtlases", sc.atlases.empty() ? "true" : "false"}, {"members", members}});
  // Closes the scene element opened first.
  x.end();
  return x.str();
}

// All lengths come first, then all records, each in layer order; background layers are skipped in
// both.
std::string sceneTiles(const SceneDesc& sc) {
  std::string lengths, records;
  for (auto& l : sc.layers) {
    if (l.background) continue;
    // Eight bytes of id and order plus eight per run (four 16-bit fields): five runs give 48.
    put32(lengths, static_cast<int32_t>(8 + 8 * l.runs.size()));
    put32(records, l.id);
    put32(records, l.order);
    for (auto& r : l.runs) {
      put16(records, r.variant);
      put16(records, r.tileset);
      put16(records, r.tile);
      put16(records, r.length);
    }
  }
  return lengths + records;
}

}  // namespace gen
