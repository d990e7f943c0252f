#pragma once
// The inventory, save and encounter behaviours as behaviours.xml declares them, the
// HUD, pop-up, notice, death-effect and corridor actor types they create, one icon
// actor type per catalogue item (actor group 6), and the game attributes of the
// inventory, the save slots and the death counter.

#include "GameDescription.h"

namespace gen {

constexpr int kInventoryBehaviour = 86;
constexpr int kInvMgmtBehaviour = 63;
constexpr int kHudBuilderBehaviour = 186;
constexpr int kInvItemBehaviour = 245;
constexpr int kExamineViewBehaviour = 243;
constexpr int kEncountersBehaviour = 541;
constexpr int kCorridorPaintingBehaviour = 158;
// The rooms' pause menu and save menu ("Pause_Behaviour2", declared with the pause menus).
constexpr int kPauseBehaviour2 = 77;

constexpr int kItemIconGroup = 6;
constexpr int kHudBuilderType = 303;
constexpr int kHammerPickupType = 401;
constexpr int kScrewdriverPickupType = 407;

// The event scripts of the item actors: icons, pickups, pop-ups, the journal icon, the
// large view and the page arrows.
void addItemActorScripts(GameDescription& g);

void addInventoryBehaviours(GameDescription& g);

}  // namespace gen
