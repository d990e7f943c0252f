/*
 * The third slide's table. Actor 1 drifts and shrinks to 0.6 over 50 s while actor 5 drifts at
 * another angle, on text layer "Menu" with Skip button actor 4.
 */
#include "game/screens/IntroSlides/SceneEvents_45.h"

namespace scripts {

using namespace slide;

// The text groups show from 4 s, 12 s and 20 s and fade out from 24 s, 26 s and 28 s. Skip stops
// at 32 s, as the switch to scene 46 begins.
const Slide SceneEvents_45::SLIDE = {
    "Menu",
    4,
    {stage(0), drift(1, 225, 0.3), grow(1, 0.6, 50), drift(5, 45, 0.3)},
    {
        {1000, canSkip(true)},
        {3000, layer("Shadow", 0.5)},
        {4000, stage(1)},
        {12000, stage(2)},
        {20000, stage(3)},
        {24000, stage(4)},
        {26000, stage(5)},
        {28000, stage(6)},
        {30000, layer("Shadow", 0)},
        {32000, canSkip(false)},
        {32000, nextSlide(46, 1, 1)},
    },
    {
        {4,
         200,
         {{10, "I took the first plane back home, and after a long"},
          {30, "flight I at last stepped back onto home soil."}}},
        {5,
         200,
         {{60, "It felt bizarre being back after such a long time."},
          {80, "Their home is on the outskirts of Redezadi so I took a taxi."}}},
        {6,
         200,
         {{110, "The roads narrowed as I neared the house."},
          {130, "But that wasn't all... I sensed that something was wrong..."}}},
    },
};

using S = SceneEvents_45;
RT_SCRIPT(S, "scripts.SceneEvents_45", com::quentyl::behavior::SceneScript) { IntroSlide::attributes(c); }

}  // namespace scripts
