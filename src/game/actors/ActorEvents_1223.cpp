// The slideshow on the right of the end-of-preview screen (scene 116): four pictures,
// "4" held longest.

#include "game/actors/Slideshow.h"

namespace scripts {

namespace {
constexpr SlideChange kChanges[] = {{"2", 400}, {"3", 400}, {"4", 2000}, {"3", 400}, {"2", 400}, {"1", 0}};
}  // namespace

class ActorEvents_1223 : public Slideshow {
  RT_OBJECT(ActorEvents_1223)
 public:
  ActorEvents_1223() : Slideshow({2000, kChanges}) {}
};

RT_SCRIPT(ActorEvents_1223, "scripts.ActorEvents_1223", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
