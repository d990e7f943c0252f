// The title's options: music, sound effects and the path option switched by their
// boxes, and the brightness moved by its buttons. Every change is saved into the store
// at once; music and effects apply to their channels at once.

#include <string>

#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/SoundOptions.h"
#include "game/screens/Title/SceneEvents_42.h"

namespace scripts {

using ActorPtr = SceneEvents_42::ActorPtr;

// Switches the option, saves, and lets every option box show the new state.
void SceneEvents_42::toggleOption(const char* attribute) {
  const bool on = !kit::attributeIsTrue(attribute);
  kit::setAttribute(attribute, on);
  if (attribute == std::string("OPT_BGMEnabled")) kit::setMusicVolume(on ? 1 : 0);
  if (attribute == std::string("OPT_SFXEnabled")) kit::setEffectsVolume(on ? 1 : 0);
  _customEvent_SaveGame();
  kit::forEachLiveActorOfType(OPTION_BOX, [](const ActorPtr& box) { box->shout("_customEvent_EvalState", nullptr); });
}

void SceneEvents_42::_customEvent_BGMBoxPressed() { toggleOption("OPT_BGMEnabled"); }
void SceneEvents_42::_customEvent_SFXBoxPressed() { toggleOption("OPT_SFXEnabled"); }
void SceneEvents_42::_customEvent_PathBoxPressed() { toggleOption("OPT_Path"); }

// Brightness moves by 5 toward the range 75 to 100 (a larger value is darker); a value
// that is no number stays.
void SceneEvents_42::changeBrightness(double step) {
  const rt::Value value = kit::attribute("Brightness");
  if (!kit::holdsNumber(value)) return;
  const double now = value.isInt() ? value.intValue() : value.floatValue();
  if (step < 0 ? now > 75 : now < 100) {
    kit::setAttribute("Brightness",
                      value.isInt() ? rt::Value(static_cast<int32_t>(now + step)) : rt::Value(now + step));
    _customEvent_SaveGame();
  }
}

void SceneEvents_42::_customEvent_IncreaseBrightness() { changeBrightness(-5); }
void SceneEvents_42::_customEvent_DecreaseBrightness() { changeBrightness(+5); }

}  // namespace scripts
