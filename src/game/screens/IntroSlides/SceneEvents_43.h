#pragma once
// Scene 43 "Intro_Scene01", the first intro slide: the phone call. It starts the intro
// music, hides its Skip button until 5 s and lets it act from 6 s, and after 58 s gives
// way at once to the second slide.

#include "game/screens/IntroSlides/IntroSlide.h"

namespace scripts {

class SceneEvents_43 : public IntroSlide {
  RT_OBJECT(SceneEvents_43)
 public:
  static const Slide SLIDE;

 protected:
  const Slide& slide() const override { return SLIDE; }
};

}  // namespace scripts
