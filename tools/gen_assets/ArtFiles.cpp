// Placeholder images in every image set, bitmap fonts and generated sounds.

#include "ArtFiles.h"

#include <map>
#include <utility>

#include "GameWriter.h"
#include "PngFile.h"
#include "WavTone.h"

namespace gen {

namespace {

// The on-screen joystick's ring (48 by 48) and knob (24 by 24) at the scales the
// joystick asks for ("" is scale 1).
void writeJoystick(AssetWriter& out) {
  for (auto [suffix, scale] :
       {std::pair{"", 1.0}, std::pair{"@1.5x", 1.5}, std::pair{"@2x", 2.0}, std::pair{"@4x", 4.0}}) {
    Drawing ring(48, 48);
    ring.circle(24, 24, 24, 0x80FFFFFF).circle(24, 24, 20, 0x40000000);
    Drawing knob(24, 24);
    knob.circle(12, 12, 12, 0xE0E0E0E0);
    out.write(std::string("assets/data/outer-joystick") + suffix + ".png", encodePng(ring.render(scale)), "IMAGE");
    out.write(std::string("assets/data/inner-joystick") + suffix + ".png", encodePng(knob.render(scale)), "IMAGE");
  }
}

void writeSounds(const GameDescription& g, AssetWriter& out) {
  std::map<std::string, std::string> soundCache;
  for (auto& so : g.sounds) {
    auto key = std::to_string(so.seconds) + "/" + std::to_string(so.frequency) + "/" + std::to_string(so.volume);
    auto it = soundCache.find(key);
    if (it == soundCache.end()) it = soundCache.emplace(key, wavTone(so.seconds, so.frequency, so.volume)).first;
    out.write(std::string(so.music ? "assets/music/" : "assets/sfx/") + "sound-" + std::to_string(so.id) + ".aud",
              it->second, so.music ? "MUSIC" : "SOUND");
  }
}

}  // namespace

void writeArt(const GameDescription& g, AssetWriter& out) {
  PngCache cache;
  writeSprites(g, cache);
  writeBackgrounds(g, cache);
  for (auto& t : g.tilesets) writeTileset(t, g, cache);
  cache.flush(out);
  writeFonts(g, out);
  writeJoystick(out);
  writeSounds(g, out);
}

void writeGame(const GameDescription& g, AssetWriter& out) {
  out.write("assets/data/game.xml", gameXml(g), "TEXT");
  out.write("assets/data/resources.xml", resourcesXml(g), "TEXT");
  out.write("assets/data/scenes.xml", scenesXml(g), "TEXT");
  out.write("assets/data/behaviors.xml", behaviorsXml(g), "TEXT");
  for (auto& sc : g.scenes) {
    out.write("assets/data/scene-" + std::to_string(sc.id) + ".xml", sceneXml(sc), "TEXT");
    out.write("assets/data/scene-" + std::to_string(sc.id) + ".scn", sceneTiles(sc), "BINARY");
  }
  writeArt(g, out);
}

}  // namespace gen
