#pragma once
// The inventory of a room ("Inventory_Behaviour"): adds and removes items with their
// pickup pop-ups (InventoryEdits), slides the HUD between pages, rebuilds it, and asks
// the HUD actors to show the selection afresh; counts play time in GameTimer and owns
// the camera actor of the zoom effects. It also hosts the screen effects
// (ScreenEffects), the save slot writers (kit/SaveSlots) and the death counter.
//
// A page slide moves every item icon 9 pixels per step for 39 steps (390 ms), while
// Inventory_Transitioning holds page arrows, icons and refreshes; at its end the icons
// of the page left are recycled. `init` clears Inventory_Transitioning and Zooming, so a
// slide or zoom cut short by a scene change cannot hold the next room.

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "game/behaviours/InventoryEdits.h"
#include "platform/display/BitmapData.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl::graphics {
class BitmapWrapper;
}

namespace scripts {

class Design_86_86_InventoryBehaviour : public com::quentyl::behavior::SceneScript, public InventoryEdits {
  RT_OBJECT(Design_86_86_InventoryBehaviour)
 public:
  using ActorPtr = InventoryEdits::ActorPtr;

  void init() override;

  void _customEvent_1to2() { pageEvent(1, 2); }
  void _customEvent_1to3() { pageEvent(1, 3); }
  void _customEvent_1to4() { pageEvent(1, 4); }
  void _customEvent_2to1() { pageEvent(2, 1); }
  void _customEvent_2to3() { pageEvent(2, 3); }
  void _customEvent_2to4() { pageEvent(2, 4); }
  void _customEvent_3to2() { pageEvent(3, 2); }
  void _customEvent_3to4() { pageEvent(3, 4); }
  void _customEvent_4to3() { pageEvent(4, 3); }
  void _customBlock_SCENERemoveItemFromInv(const std::string& item);
  void _customBlock_SCENEAddToInvWithEffect(const std::string& item, double x, double y);
  void _customBlock_SceneNotePickup(const std::string& animation) { notePickup(animation); }
  void _customEvent_SaveGame() { save(0); }
  void _customEvent_SaveGame1() { save(1); }
  void _customEvent_SaveGame2() { save(2); }
  void _customEvent_SaveGame3() { save(3); }
  void _customEvent_EvalSelectedItems();
  void _customBlock_TransitionZoomEffect(double x, double y, double n, double duration);
  void _customBlock_ZoomScare_In(double x, double y, double n, double duration);
  void _customBlock_ZoomScare_OUT(double duration);
  void _customBlock_RefreshSnapshot();
  void _customBlock_DeathEffect(const std::string& type);
  void _customBlock_Increment_Death_Counter(double cause);
  void _customEvent_RefreshInv();

  double _ItemSlot = 0;
  double _Counter = 0;
  rt::StringMapPtr _MapInv2;
  bool _CutsceneWasFalse = false;
  double _TileRow = 0;
  double _TileColumn = 0;
  double _XGrowthFactor = 0;
  double _YGrowthFactor = 0;
  double _ScreenResX = 0;
  double _ScreenResY = 0;
  double _XGrowthPercentage = 0;
  double _YGrowthPercentage = 0;
  platform::BitmapDataPtr _Image;
  std::shared_ptr<com::quentyl::graphics::BitmapWrapper> _ImageInstance;
  std::shared_ptr<com::quentyl::graphics::BitmapWrapper> _ImageInstance2;
  bool _Debug = false;
  double _PercentageOriginX = 0;
  double _PercentageOriginY = 0;
  ActorPtr _CameraActor;
  double _ZoomFactor = 1;
  bool _ZoomFollowEnabled = false;
  double _ZoomTransitionOffsetX = 0;
  double _ZoomFrames = 0;
  double _TempDeathCounter = 0;

  static constexpr int32_t CAMERA_ACTOR = 960;
  static constexpr double SLIDE_STEP = 9;
  static constexpr double SLIDE_OFFSET = 351;
  static constexpr double SLIDE_LAST_COUNT = 37;

 private:
  void pageEvent(int from, int to);
  void slide(com::quentyl::behavior::TimedTask& task, int from, double dx);
  void save(int slot);
};

}  // namespace scripts
