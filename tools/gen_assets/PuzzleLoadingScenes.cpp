/*
 * Gives scenes 48 and 49 their scene scripts, nothing more.
 */
#include "FrontEnd.h"

namespace gen {

void addPuzzleLoadingScenes(GameDescription& g) {
  for (int id : {48, 49}) attachSceneScript(g, sceneWithId(g, id));
}

}  // namespace gen
