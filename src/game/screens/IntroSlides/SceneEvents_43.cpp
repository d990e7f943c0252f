/*
 * The first slide's table. Its start actions reset the zoom, hide the Skip button and the Phone
 * and Back layers, and restart channel 1 with the intro music, with the ambience on channel 11.
 */
#include "game/screens/IntroSlides/SceneEvents_43.h"
#include "game/ids/Sounds.h"

namespace scripts {

using namespace slide;

// Stages 1 to 4 (18 s to 46 s) bring in the four text groups, and stages 5 to 8 (50 s to 55 s)
// fade them out in turn. The last fade-out runs together with the Shadow and Phone layers, 3 s
// before the switch to scene 44, which has no fades.
const Slide SceneEvents_43::SLIDE = {
    "Skip",
    2,
    {resetZoom(), skipButtonFade(0, 0), layerAtOnce("Phone", 0), layerAtOnce("Back", 0), stopChannel(1),
     slide::sound(sound::IntroAmbience, 11), slide::sound(sound::IntroMusic, 1), music("Intro")},
    {
        {2000, layer("Back", 1)},
        {5000, skipButtonFade(1, 1)},
        {6000, canSkip(true)},
        {7000, layer("Phone", 1)},
        {10000, layer("Shadow", 0.5)},
        {18000, stage(1)},
        {25000, drift(3, 145, 0.1)},
        {25000, grow(3, 1.15, 27)},
        {28000, stage(2)},
        {38000, stage(3)},
        {46000, stage(4)},
        {50000, stage(5)},
        {53000, stage(6)},
        {54000, stage(7)},
        {55000, stage(8)},
        {55000, layer("Shadow", 0)},
        {55000, layer("Phone", 0)},
        {58000, nextSlide(44, 0, 0)},
    },
    {
        {5, 200, {{10, "It all started with that phone call..."}}},
        {6,
         200,
         {{40, "It was my aunt, whom I hadn't spoken to in a long time."},
          {60, "She called bearing bad news about my uncle."}}},
        {7,
         200,
         {{90, "He had passed away."},
          {110, "She sounded odd - I thought perhaps it was because she was crying."},
          {130, "At the time, I could never have imagined the real reason why..."}}},
        {8, 200, {{170, "However, I was about to find out..."}}},
    },
};

using S = SceneEvents_43;
RT_SCRIPT(S, "scripts.SceneEvents_43", com::quentyl::behavior::SceneScript) { IntroSlide::attributes(c); }

}  // namespace scripts
