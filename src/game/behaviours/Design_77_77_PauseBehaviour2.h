#pragma once
// The rooms' pause behaviour ("Pause_Behaviour2"): the pause toggle (the "Pause" key
// when let go, the pause icon, the resume button), the pause menu that slides in over
// a darkening shade, and the save menu that opens from it: three slot boxes with the
// slots' place, date, play time and deaths, saving into a free slot at once and asking
// before overwriting a slot in use. The menus' frames are tiles of tileset 936 on
// "PauseLayer"; their texts are drawn every frame.
//
// The "Pause" key does nothing while the save menu or its prompt is open (the icon is
// not blocked). Pausing stops the tasks without an owner and the pausable actors: the
// menu's buttons are not pausable, and their own tasks run on.

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "runtime/Value.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Actor;
}
}  // namespace com::quentyl

namespace scripts {

class Design_77_77_PauseBehaviour2 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_77_77_PauseBehaviour2)
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  void init() override;
  void forwardMessage(const std::string&) override {}

  void _customEvent_PausePressed();
  void _customEvent_OpenSaveMenu();
  void _customEvent_CloseSaveMenu();
  void _customEvent_CreatePauseMenuButtons();
  void _customEvent_OpenSaveConfPrompt();
  void _customEvent_CloseSaveConfPrompt();
  void _customEvent_SaveGame1();
  void _customEvent_SaveGame2();
  void _customEvent_SaveGame3();
  void _customEvent_YesPressed();
  void _customEvent_NoPressed();
  void _customEvent_CalcSaveSlotsText();

  rt::Value _PauseMenu;
  ActorPtr _menu;
  bool _MenuOnScreen = false;
  ActorPtr _shadow;
  double _TileRow = 0;
  double _TileColumn = 0;
  double _SelectedSaveSlot = 0;
  bool _SaveConfPromptOpen = false;
  bool _SaveMenuOpen = false;
  double _SSlot0Deaths = 0;
  std::string _SSlot0Scene = "null";
  rt::Value _SceneNames;
  std::string _SSlot0Date = "null";
  std::string _SSlot0PlayTime = "null";
  double _SSlot01Deaths = 0;
  std::string _SSlot01Scene, _SSlot01Date, _SSlot01PlayTime;
  double _SSlot02Deaths = 0;
  std::string _SSlot02Scene, _SSlot02Date, _SSlot02PlayTime;
  double _SSlot03Deaths = 0;
  std::string _SSlot03Scene, _SSlot03Date, _SSlot03PlayTime;

 private:
  void pause();
  void unpause();
  void saveGame(int slot);
  // A framed panel of tiles on "PauseLayer" (rows top..bottom, columns left..right).
  void drawPanel(int top, int bottom, int left, int right);
  // Removes every tile of "PauseLayer" in rows 0 to 16, columns 0 to lastColumn.
  void clearPanels(int lastColumn);
  void setTileRow(double row);
  void setTileColumn(double column);
  void draw(com::quentyl::graphics::G& g);
  void drawSlot(com::quentyl::graphics::G& g, int slot);
};

}  // namespace scripts
