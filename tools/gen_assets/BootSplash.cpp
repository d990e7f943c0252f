/*
 * Builds boot splash scene 61 from a logo actor and three centred pictures of shrinking size, each
 * with its own actor type in the splash atlas. It then adds the cutscene and sound option
 * attributes through addAttributeOnce.
 */
#include "FrontEnd.h"

#include "AtlasIds.h"
namespace gen {

namespace {
constexpr int kLogoType = 9790;
// The pictures of the splash's three layers.
constexpr int kPictureTypes[] = {9792, 9793, 9794};
}  // namespace

void addBootSplash(GameDescription& g) {
  SceneDesc& s = sceneWithId(g, 61);
  const char* names[] = {"Scene1", "Scene2", "Scene3"};
  const uint32_t colors[] = {0xFF402820, 0xFF604030, 0xFF907050};
  const int sizes[][2] = {{480, 270}, {320, 180}, {200, 100}};
  // Order 0 is the frontmost layer: the logo in front, then Scene3 to Scene1.
  s.layers = {{10, "Logo", 0}, {11, "Scene3", 1}, {12, "Scene2", 2}, {13, "Scene1", 3}};
  addFrontEndType(g, kLogoType, "SplashLogo", 120, 40, 0xFFE0D0A0, {"Animation 0"}, false, kSplashAtlas);
  // The logo sits on layer 10, "Logo", the frontmost.
  s.actors = {{2, kLogoType, 180, 200, 10, 0, 0.5, 0.5}};
  for (int i = 0; i < 3; ++i) {
    addFrontEndType(g, kPictureTypes[i], std::string("Splash") + names[i], sizes[i][0], sizes[i][1], colors[i],
                    {"Animation 0"}, false, kSplashAtlas);
    // Centres each picture on a 480 by 270 screen, so Scene3 at 200 by 100 goes at (140, 85). The
    // layer 13 - i matches each name: i 0 gives 13 ("Scene1") and i 2 gives 11 ("Scene3").
    s.actors.push_back({3 + i, kPictureTypes[i], (480 - sizes[i][0]) / 2, (270 - sizes[i][1]) / 2, 13 - i});
  }
  s.atlases = {kIntroAtlas};
  attachSceneScript(g, s);

  for (GameAttributeDesc a : std::vector<GameAttributeDesc>{
           {"bool", "Cutscene", "false"},
           {"bool", "OPT_BGMEnabled", "true"},
           {"bool", "OPT_SFXEnabled", "true"},
       })
    addAttributeOnce(g, a);
}

}  // namespace gen
