#pragma once
// The base of the two hiding screens, behind the hall closet door (scene 103) and under
// the bed (scene 106): the chaser searches in a fixed choreography while the player
// keeps still. A press while it is near is heard (a line 1000 ms later); the search
// still ends with the relief line, whose click then leads to the death instead of the
// escape. Without a heard press the click calms the game down and the player goes back
// to the room they fled from with the chase over.
//
// Each screen gives its arrival decision, its search tables, its heard line, what a
// heard press leads to, and the room to go back to.

#include <span>

#include "game/kit/RoomExit.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"

namespace scripts {

class HidingScreen : public RoomScript {
 public:
  bool _MonsterNearby = false;  // from the start of the search until the chaser has gone
  bool _Found = false;          // a press was heard
  double _Timer = 0;
  ActorPtr _NoiseActor;

  // Whether the chase code is a number not above 100 (the monster's codes).
  static bool monsterCode();

 protected:
  // What both screens do, for their tables: the relief's click and the calm after it
  // (each screen adds its way back).
  kit::RoomTables hidingTables() const;
  // The listeners of both screens, in this order: the heard press, the relief line's
  // click, the pointer that follows the mouse.
  void listenWhileHiding();
  // _MonsterNearby true, then the search's chain.
  void search(std::span<const kit::Step> steps);
  // The player is seen on arrival: Cutscene true, the death type, and `then` 1000 ms later.
  void seenOnArrival(double deathType, void (*then)(HidingScreen&));

  // The line a heard press shows (read when it shows).
  virtual const char* heardLine() const { return "Uh oh! I hope it didn't hear that!"; }
  // What follows the closed relief line after a heard press.
  virtual void caught() = 0;
  // The room the player goes back to.
  virtual const kit::RoomExit& wayBack() const = 0;

 public:
  void afterRelief();

 private:
  void escape();
};

}  // namespace scripts
