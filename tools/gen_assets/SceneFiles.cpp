// scene-<id>.xml and the big-endian tile file scene-<id>.scn.

#include <cstdint>

#include "GameWriter.h"
#include "XmlWriter.h"

namespace gen {

namespace {

std::string s(int v) { return std::to_string(v); }
std::string n(double v) { return XmlWriter::num(v); }

int tileLayerCount(const SceneDesc& sc) {
  int c = 0;
  for (auto& l : sc.layers) c += l.background ? 0 : 1;
  return c;
}

void put32(std::string& o, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int i = 3; i >= 0; --i) o += static_cast<char>((u >> (8 * i)) & 0xFF);
}
void put16(std::string& o, int v) {
  auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
  o += static_cast<char>(u >> 8);
  o += static_cast<char>(u & 0xFF);
}

}  // namespace

std::string sceneXml(const SceneDesc& sc) {
  XmlWriter x;
  x.open("scene", {{"depth", s(tileLayerCount(sc))}, {"width", s(sc.width)}, {"height", s(sc.height)},
                   {"tilew", s(sc.tileWidth)}, {"tileh", s(sc.tileHeight)}, {"gravx", "0"}, {"gravy", "0"},
                   {"eventsnippetid", sc.eventSnippetId}});
  x.open("actors");
  for (auto& a : sc.actors)
    x.leaf("actor", {{"aid", s(a.aid)}, {"x", s(a.x)}, {"y", s(a.y)}, {"sx", n(a.sx)}, {"sy", n(a.sy)},
                     {"z", s(a.layer)}, {"a", s(a.angle)}, {"group", "3"}, {"id", s(a.type)}, {"c", "false"}});
  x.end();
  writeSnippets(x, sc.snippets);
  x.leaf("joints");
  x.open("regions");
  for (auto& r : sc.regions)
    x.leaf("region", {{"type", r.type}, {"id", s(r.id)}, {"name", r.name}, {"x", n(r.x)}, {"y", n(r.y)},
                      {"w", n(r.w)}, {"h", n(r.h)}});
  x.end();
  x.leaf("terrainRegions").leaf("terrain");
  x.open("layers");
  x.leaf("color-bg", {{"red", s((sc.color >> 16) & 255)}, {"green", s((sc.color >> 8) & 255)}, {"blue", s(sc.color & 255)}});
  for (auto& l : sc.layers) {
    XmlWriter::Attrs attrs = {{"id", s(l.id)},          {"name", l.name},        {"order", s(l.order)},
                              {"scrollFactorX", n(l.scrollX)}, {"scrollFactorY", n(l.scrollY)},
                              {"opacity", s(l.opacity)}, {"blendMode", "NORMAL"}};
    if (l.background) {
      attrs.push_back({"rid", s(l.rid)});
      attrs.push_back({"customScrollFactor", l.scrollX != 1 || l.scrollY != 1 ? "true" : "false"});
    }
    x.leaf(l.background ? "background" : "layer", attrs);
  }
  x.end();
  std::string members;
  for (size_t i = 0; i < sc.atlases.size(); ++i) members += (i ? "," : "") + s(sc.atlases[i]);
  x.leaf("atlases", {{"retainAtlases", sc.atlases.empty() ? "true" : "false"}, {"members", members}});
  x.end();
  return x.str();
}

std::string sceneTiles(const SceneDesc& sc) {
  std::string lengths, records;
  for (auto& l : sc.layers) {
    if (l.background) continue;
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
