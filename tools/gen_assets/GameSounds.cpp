#include "GameSounds.h"

#include <cmath>
#include <string>

namespace gen {

namespace {

// Music, streamed and looped by the rooms: title, game over, intro, room music and
// ambience, puzzle, chase, and the dining room.
constexpr int kMusic[] = {118, 123, 346, 359, 360, 363, 425, 1005};
// Effects that the rooms loop: the two heartbeats and two cut-scene ambiences.
constexpr int kLoops[] = {364, 695, 1216, 1217};
// Every other sound the rooms play once.
constexpr int kEffects[] = {
    37,   89,   108,  112,  162,  265,  300,  345,  347,  367,  426,  427,  428,  429,  430,  767,  768,  851,  995,
    996,  997,  998,  1070, 1071, 1072, 1099, 1100, 1143, 1144, 1164, 1165, 1166, 1167, 1169, 1176, 1177, 1178, 1179,
    1180, 1181, 1182, 1183, 1184, 1185, 1186, 1187, 1188, 1189, 1190, 1194, 1195, 1198, 1199, 1200, 1205, 1206, 1207,
    1208, 1209, 1210, 1211, 1212, 1215, 1218, 1219, 1220, 1221, 1222, 1227, 1228, 1229, 1230, 1232, 1233, 1234, 1235};

}  // namespace

void addGameSounds(GameDescription& g, int atlas) {
  int pitch = 0;
  // Quarter tones up from 150 Hz, one per sound, so no two sound alike.
  auto next = [&pitch] { return 150 * std::pow(2.0, pitch++ / 24.0); };
  for (int id : kMusic) g.sounds.push_back({id, "Music" + std::to_string(id), atlas, true, true, 0, 0.5, 3.0, next()});
  for (int id : kLoops) g.sounds.push_back({id, "Loop" + std::to_string(id), atlas, false, true, 0, 0.7, 0.8, next()});
  for (int id : kEffects)
    g.sounds.push_back({id, "Sound" + std::to_string(id), atlas, false, false, 0, 0.8, 0.25, next()});
}

}  // namespace gen
