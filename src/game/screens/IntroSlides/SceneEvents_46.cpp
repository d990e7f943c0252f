/*
 * The last slide's table. Four actors drift from the start, a sound plays at 4 s on channel 10,
 * and a second sound follows 3 s later on channel 11 if sound effects are on at that moment.
 */
#include "game/screens/IntroSlides/SceneEvents_46.h"
#include "game/ids/Sounds.h"

namespace scripts {

using namespace slide;

// The stages stop at 5, so the third group, shown from 20 s, never reaches its fade-out stage and
// stays drawn while Shadow fades to full over 2 s from 26 s. At 30 s the closing sting plays as
// the game is entered.
const Slide SceneEvents_46::SLIDE = {
    "Menu2",
    4,
    {stage(0), drift(3, -90, 0.2), drift(2, -90, 0.2), drift(1, 180, 0.1), drift(6, -90, 0.05)},
    {
        {1000, canSkip(true)},
        {3000, layer("Shadow", 0.5)},
        {4000, slide::sound(sound::IntroLastSlideHit, 10)},
        {4000, sfxSoundAfter(3000, 1185, 11)},
        {4000, stage(1)},
        {12000, stage(2)},
        {20000, stage(3)},
        {22000, stage(4)},
        {24000, stage(5)},
        {26000, canSkip(false)},
        {26000, skipButtonFade(0, 2)},
        {26000, layer("Shadow", 1, 2)},
        {30000, slide::sound(sound::ClosingSting, 11)},
        {30000, leaveForGame(5, 0.5)},
    },
    {
        {4,
         200,
         {{10, "The very sight of the house gave me shivers; I almost"},
          {30, "didn't recognize it. So much had changed since I left."}}},
        {5,
         200,
         {{60, "Stepping out of the car, a chill went down my spine."},
          {80, "I felt that something had truly gone wrong inside the house."}}},
        {6, 200, {{110, "However, nothing could have prepared me for the horrors"}, {130, "I was about to face..."}}},
    },
};

using S = SceneEvents_46;
RT_SCRIPT(S, "scripts.SceneEvents_46", com::quentyl::behavior::SceneScript) { IntroSlide::attributes(c); }

}  // namespace scripts
