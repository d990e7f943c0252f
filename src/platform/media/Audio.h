#pragma once
// The audio output as the rest of the program sees it. Playbacks end on the audio
// thread; their "soundComplete" events reach listeners only through poll(), which the
// application's loop calls between frames (before the asset registry's poll).

#include <cstddef>

namespace platform {

class Audio {
 public:
  // Delivers the ends of the playbacks that finished since the last poll, in order.
  static void poll();
  // Stops every playback; no end is reported for them.
  static void stopAll();
  // Stops everything and closes the output; the next sound loaded or played opens it
  // again with the audio driver settings of that moment.
  static void close();
  // Ends waiting for the next poll (including those of playbacks stopped since, which
  // the poll drops).
  static size_t pendingEnds();
  // Mixing channels bound to a playback that has not ended or been stopped.
  static int busyChannels();
};

}  // namespace platform
