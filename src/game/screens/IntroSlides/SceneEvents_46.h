#pragma once
// Scene 46 "Intro_Scene04", the last intro slide: the house. Skip acts from 1 to
// 26 s; after 30 s the slide fades out over 5 s into the loading road to the hall.

#include "game/screens/IntroSlides/IntroSlide.h"

namespace scripts {

class SceneEvents_46 : public IntroSlide {
  RT_OBJECT(SceneEvents_46)
 public:
  static const Slide SLIDE;

 protected:
  const Slide& slide() const override { return SLIDE; }
};

}  // namespace scripts
