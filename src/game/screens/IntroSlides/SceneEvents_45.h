#pragma once
// Scene 45 "Intro_Scene03", the third intro slide: the journey home. Skip acts from
// 1 s; after 32 s it fades over to the last slide.

#include "game/screens/IntroSlides/IntroSlide.h"

namespace scripts {

class SceneEvents_45 : public IntroSlide {
  RT_OBJECT(SceneEvents_45)
 public:
  static const Slide SLIDE;

 protected:
  const Slide& slide() const override { return SLIDE; }
};

}  // namespace scripts
