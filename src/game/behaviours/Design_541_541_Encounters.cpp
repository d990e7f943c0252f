/*
 * Decides when a chase starts and when a running chase kills the player, in ticks of one second
 * while the behaviour is enabled. init takes the starting chance and its cap from the deaths
 * counted at indices 8 and 9 of DeathsCount. tick waits out _EncounterTimer, rolls 1 to 100
 * against _EncounterChance and raises the chance by one after each failed roll, up to the cap.
 * During a chase it counts _ChaseTimer up instead.
 */
#include "game/behaviours/Design_541_541_Encounters.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;

void Design_541_541_Encounters::init() {
  auto deaths = kit::attribute("DeathsCount").list();
  // A missing DeathsCount list counts as no deaths.
  const double chaseDeaths = deaths ? kit::numberOf(deaths->get(8)) + kit::numberOf(deaths->get(9)) : 0;
  // Example: no deaths use ODDS[0], one uses ODDS[1], and three or more use ODDS[3].
  const Odds& odds = chaseDeaths == 1 ? ODDS[1] : chaseDeaths == 2 ? ODDS[2] : chaseDeaths > 2 ? ODDS[3] : ODDS[0];
  kit::assign(*this, "_MaxEncounterChance", _MaxEncounterChance, odds.cap);
  kit::assign(*this, "_EncounterChance", _EncounterChance, odds.start);
  // Outside a chase, a found broken hall door adds one to the starting chance.
  if (!kit::attributeIsTrue("Chased") && kit::attributeIsTrue("Hall1_DoorBrokenFound"))
    kit::assign(*this, "_EncounterChance", _EncounterChance, _EncounterChance + 1);
  kit::everyWhileEnabled(*this, 1000, [](Design_541_541_Encounters& self, auto&) { self.tick(); });
}

void Design_541_541_Encounters::tick() {
  // Neither timer advances during a cut-scene, a pause or a scene transition.
  if (kit::attributeIsTrue("Cutscene") || Engine::engine->isPaused() || Script::isTransitioning()) return;
  if (kit::attributeIsTrue("Chased")) {
    // While _ChaseJustStarted is set the chase timer does not run; tick never clears it.
    if (_ChaseJustStarted) return;
    // From 0 the chase timer counts to 4, and from the fifth tick on each tick shouts ChaseDeath
    // unless ChaseState is 200.
    if (_ChaseTimer <= 3)
      kit::assign(*this, "_ChaseTimer", _ChaseTimer, _ChaseTimer + 1);
    else if (!kit::holdsNumberEqualTo(kit::attribute("ChaseState"), 200))
      Script::shoutToScene("_customEvent_ChaseDeath");
    return;
  }
  // From 0 the timer counts to 6, so a roll comes on every seventh tick.
  if (_EncounterTimer <= 5) {
    kit::assign(*this, "_EncounterTimer", _EncounterTimer, _EncounterTimer + 1);
    return;
  }
  // Example: a chance of 5 starts a chase when the roll is 1 to 4.
  if (_EncounterChance > Script::randomInt(1, 100)) {
    Script::shoutToScene("_customEvent_StartChase");
    kit::assign(*this, "_ChaseJustStarted", _ChaseJustStarted, true);
    return;
  }
  kit::assign(*this, "_EncounterTimer", _EncounterTimer, 0.0);
  kit::assign(*this, "_EncounterChance", _EncounterChance, _EncounterChance + 1);
  // Example: with a cap of 10 and a chance of 10, a failed roll leaves the chance at 10.
  if (_EncounterChance > _MaxEncounterChance)
    kit::assign(*this, "_EncounterChance", _EncounterChance, _MaxEncounterChance);
}

RT_SCRIPT(Design_541_541_Encounters, "scripts.Design_541_541_Encounters", com::quentyl::behavior::SceneScript) {
  c.attribute("EncounterTimer", &Design_541_541_Encounters::_EncounterTimer)
      .attribute("EncounterChance", &Design_541_541_Encounters::_EncounterChance)
      .attribute("ChaseTimer", &Design_541_541_Encounters::_ChaseTimer)
      .attribute("ChaseJustStarted", &Design_541_541_Encounters::_ChaseJustStarted)
      .attribute("MaxEncounterChance", &Design_541_541_Encounters::_MaxEncounterChance);
}

}  // namespace scripts
