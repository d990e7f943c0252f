#pragma once
// Scene 44 "Intro_Scene02", the second intro slide: the aunt and uncle. Skip acts
// from the first frame; after 30 s it fades over to the third slide.

#include "game/screens/IntroSlides/IntroSlide.h"

namespace scripts {

class SceneEvents_44 : public IntroSlide {
  RT_OBJECT(SceneEvents_44)
 public:
  static const Slide SLIDE;

 protected:
  const Slide& slide() const override { return SLIDE; }
};

}  // namespace scripts
