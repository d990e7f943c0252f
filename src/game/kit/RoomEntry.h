#pragma once
// What a room does as the player comes in: the door closing behind them, the automatic
// save and the room music. BackgroundMusic names what channels 1 and 4 play, so that
// walking from room to room never restarts music that already runs:
//
//   "Ingame10"  sound 359 looping on channel 1, sound 1005 looping silent on channel 4
//   "Ingame11"  both audible (the tense form)
//
// Nothing changes the music while Chased is true: the chase owns it.

namespace scripts::kit {

enum class Music {
  // Restart both loops unless "Ingame10" already plays (rooms that set the music in init).
  Ingame10Hard,
  // From "Ingame11" only fade channel 4 out; from anything but "Ingame10" start both
  // loops, channel 1 faded in when the music option is on (rooms that join the music to
  // their 100 ms entry task).
  Ingame10Soft,
  // From "Ingame10" fade channel 4 in; from anything but "Ingame11" restart both loops,
  // faded in when the music option is on.
  Ingame11,
};

// If Sound_DoorClose is true: Sound_DoorClose = false, then sound 429 on channel 11.
void playDoorSoundIfDue();
// "_customEvent_SaveGame" to "Inventory_Behaviour" when Can_Save is true.
void autosave();
// The music form, unless Chased is true.
void keepRoomMusic(Music music);

}  // namespace scripts::kit
