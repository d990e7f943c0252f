#include "ActorScripts.h"
#include "StoryScenes.h"

namespace gen {

namespace {

// The room actor types that the loading scenes queue for the next scene (scene 107's
// and 111's tables), as placeholders named for what they are.
constexpr int kQueuedTypes[] = {982, 849, 1036, 1038, 984,  545,  1034, 1020, 684,  1024, 1026, 253,  978, 255, 976,
                                929, 927, 962,  322,  617,  314,  698,  1075, 1097, 638,  1016, 259,  972, 531, 805,
                                567, 379, 563,  565,  593,  1137, 559,  1028, 1030, 296,  899,  294,  903, 901, 1003,
                                966, 263, 257,  1056, 1066, 1054, 1068, 1042, 1044, 974,  631,  1077, 488, 662, 490};

}  // namespace

void addLoadingScenes(GameDescription& g) {
  for (int id : {107, 108, 111, 112}) attachSceneScript(g, sceneWithId(g, id));
  // A queued type that the actor scripts' table does not name only fills the next
  // room's memory: it stands at the room's corner, so it shows nothing.
  for (int type : kQueuedTypes) {
    const std::string name = placeholderName(type, "");
    if (name.empty())
      addStoryType(g, type, "QueuedScenery", 16, 16, 0x00606060, {"Animation 0"}, true);
    else
      addStoryType(g, type, name, 16, 16, 0xFF606060);
  }
  for (GameAttributeDesc a : std::vector<GameAttributeDesc>{
           {"text", "BackgroundMusic", "none"},
       })
    addAttributeOnce(g, a);
}

}  // namespace gen
