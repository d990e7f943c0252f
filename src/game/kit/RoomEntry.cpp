/*
 * Runs the steps a room takes as the player enters: the door-closing sound, the request to save,
 * and the room music. The music form lives in the BackgroundMusic attribute. keepRoomMusic
 * compares that attribute with the requested form, touches channels 1 and 4 only when the form
 * changes, and then records the new form. Chased true makes keepRoomMusic return at once, leaving
 * the music alone.
 */
#include "game/kit/RoomEntry.h"

#include <string>

#include "engine/behavior/Script.h"
#include "game/ids/Sounds.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

namespace {

constexpr int32_t ROOM_MUSIC = sound::RoomMusic, ROOM_LAYER = sound::RoomMusicLayer, DOOR_CLOSING = sound::DoorCloses;

void restartLoops() {
  Script::stopSoundOnChannel(1);
  loopOnChannel(ROOM_MUSIC, 1);
  Script::stopSoundOnChannel(4);
  loopOnChannel(ROOM_LAYER, 4);
}

void setMusic(const char* name) { setAttribute("BackgroundMusic", rt::Value(name)); }

}  // namespace

void playDoorSoundIfDue() {
  if (!attributeIsTrue("Sound_DoorClose")) return;
  // Cleared before the sound plays, so each time the flag is set the door sounds once.
  setAttribute("Sound_DoorClose", rt::Value(false));
  playOnChannel(DOOR_CLOSING, 11);
}

void autosave() {
  if (attributeIsTrue("Can_Save")) Script::sayToScene("Inventory_Behaviour", "_customEvent_SaveGame");
}

void keepRoomMusic(Music music) {
  if (attributeIsTrue("Chased")) return;
  const std::string now = attributeText("BackgroundMusic");
  const bool musicOn = attributeIsTrue("OPT_BGMEnabled");
  switch (music) {
    case Music::Ingame10Hard:
      if (now == "Ingame10") return;
      restartLoops();
      Script::setVolumeForChannel(0, 4);
      setMusic("Ingame10");
      return;
    case Music::Ingame10Soft:
      if (now == "Ingame10") return;
      if (now == "Ingame11") {
        // From Ingame11 both loops are already running; fading channel 4 out alone turns it into
        // Ingame10.
        Script::fadeOutSoundOnChannel(4, 2.0);
      } else {
        loopOnChannel(ROOM_MUSIC, 1);
        if (musicOn) Script::fadeInSoundOnChannel(1, 1.0);
        loopOnChannel(ROOM_LAYER, 4);
        Script::setVolumeForChannel(0, 4);
      }
      setMusic("Ingame10");
      return;
    case Music::Ingame11:
      if (now == "Ingame10") {
        if (musicOn) Script::fadeInSoundOnChannel(4, 2.0);
      } else if (now != "Ingame11") {
        restartLoops();
        if (musicOn) {
          Script::fadeInSoundOnChannel(1, 1.0);
          Script::fadeInSoundOnChannel(4, 1.0);
        }
      }
      setMusic("Ingame11");
      return;
  }
}

}  // namespace scripts::kit
