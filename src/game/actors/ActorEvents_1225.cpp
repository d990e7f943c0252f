// The slideshow on the left of the end-of-preview screen (scene 116): three pictures,
// "3" held longest.

#include "game/actors/Slideshow.h"

namespace scripts {

namespace {
constexpr SlideChange kChanges[] = {{"2", 500}, {"3", 2300}, {"2", 500}, {"1", 0}};
}  // namespace

class ActorEvents_1225 : public Slideshow {
  RT_OBJECT(ActorEvents_1225)
 public:
  ActorEvents_1225() : Slideshow({2200, kChanges}) {}
};

RT_SCRIPT(ActorEvents_1225, "scripts.ActorEvents_1225", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
