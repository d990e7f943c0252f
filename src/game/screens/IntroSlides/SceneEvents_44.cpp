/*
 * The second slide's table. Skip is enabled by the first start action. The Photo layer starts
 * hidden and fades in at 1 s, while actor 1 drifts and grows to 1.3 over 80 s, longer than the
 * slide lasts.
 */
#include "game/screens/IntroSlides/SceneEvents_44.h"

namespace scripts {

using namespace slide;

// The groups show from stages 1 to 3 (4 s, 10.5 s and 16 s) and fade out from stages 4 to 6 (22 s,
// 24 s and 26 s). Skip is disabled at 30 s, when the 1-second fade to scene 45 starts.
const Slide SceneEvents_44::SLIDE = {
    "Menu2",
    2,
    {canSkip(true), layerAtOnce("Photo", 0), stage(0), drift(1, 200, 0.4), grow(1, 1.3, 80)},
    {
        {1000, layer("Photo", 1)},
        {3000, layer("Shadow", 0.7)},
        {4000, stage(1)},
        {10500, stage(2)},
        {16000, stage(3)},
        {22000, stage(4)},
        {24000, stage(5)},
        {26000, stage(6)},
        {28000, layer("Shadow", 0)},
        {30000, canSkip(false)},
        {30000, nextSlide(45, 1, 1)},
    },
    {
        {4,
         100,
         {{10, "My aunt and uncle have always been like the father and mother"},
          {30, "that I never had. They took me in and treated me like a son"},
          {50, "after the mysterious disappearance of my parents."}}},
        {5,
         100,
         {{80, "Fifteen years ago, I had moved from their home to the USA to seek my"},
          {100, "fortune there, and due to the huge distance between us, we had seldom seen "},
          {120, "other. It was a long journey, but I decided to catch the first flight home."}}},
        {6,
         200,
         {{150, "All this time, I had been busy chasing my fortunes, and I had"},
          {170, "rarely had the time to get in touch with them, or to visit."}}},
    },
};

using S = SceneEvents_44;
RT_SCRIPT(S, "scripts.SceneEvents_44", com::quentyl::behavior::SceneScript) { IntroSlide::attributes(c); }

}  // namespace scripts
