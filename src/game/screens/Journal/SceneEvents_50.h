#pragma once
// Scene 50 "Journal_Scene", the journal reader. At scene start it takes away the
// thumbnails of pages the player has not found and the unread markers of pages already
// read. A click on a readable page's thumbnail flies a large copy of the page to the
// middle of the screen while the journal's background layers fade away; 1.2 s later
// the page dims and its text fades in over it. The close button (region 2) puts the
// page away, the exit button (region 1) leaves through the loading road to the room
// named by Next_Scene.
//
// The reader's states, held in _PageIsOpen and _Transitioning: browsing (false,
// false), opening (true, true) for 1200 ms, reading (true, false), putting away (true,
// true) for 500 ms.
//
// The page tables (which actors show a page, how an open page flies in, its text) are
// data in SceneEvents_50Data.cpp.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"
#include "game/ids/Scenes.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Actor;
class Font;
}  // namespace models
}  // namespace com::quentyl

namespace scripts {

// A page of the journal: its number (1 to 15), its thumbnail and unread marker actors.
// Pages 1 to 10 keep JournalPageNN_PickedUp (page 1 is always found) and
// JournalPageNN_Read; pages 11 to 15 keep JournalPageNN_Status (0 not found, 1 found
// and unread, 2 read).
struct JournalPage {
  int number;
  int32_t thumbnail;
  int32_t marker;
};

// A page that opens here: how its large copy flies in and settles, and its text.
struct ReadablePage {
  int number;
  int32_t imageType;        // the actor type of the large copy
  double targetX, targetY;  // where it flies to (over 1 s)
  double startScale, openScale;
  bool turns;  // it turns from the thumbnail's angle to upright as it flies
  double settleSeconds;
  bool linearDimming;  // else Quad ease-out
  double settleScale;
  std::vector<int> remarkLines;  // lines (from 1) in the remark font
  std::array<const char*, 14> lines;
};

class SceneEvents_50 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(SceneEvents_50)
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;
  using FontPtr = std::shared_ptr<com::quentyl::models::Font>;

  static const std::array<JournalPage, 15> PAGES;
  static const std::vector<ReadablePage> READABLE;
  // The text of page 05, which this journal lists but does not open: the combination
  // of the utility room's trapdoor lock (SceneEvents_47::COMBINATION).
  static const std::array<const char*, 14> PAGE_05_LINES;

  static constexpr int32_t CLOSE_BUTTON = 40;
  static constexpr int32_t EXIT_BUTTON = 23;
  static constexpr int32_t CLOSE_REGION = 2;
  static constexpr int32_t EXIT_REGION = 1;
  static constexpr int32_t TOP_TYPE = 1133;
  static constexpr int32_t BODY_FONT = 1145;
  static constexpr int32_t REMARK_FONT = 39;
  static constexpr double TEXT_X = 35;
  static constexpr double LINE_SPACING = 15;
  static constexpr int32_t EXIT_SCENE = kSceneQuickLoad1;

  ActorPtr _OpenPage;
  double _Distance = 0;
  bool _PageIsOpen = false;
  bool _Transitioning = false;
  ActorPtr _CloseButton;
  bool _OnCloseButton = false;
  rt::ListPtr _TextList = std::make_shared<rt::List>();
  bool _ShowText = false;
  std::string _TextLine01, _TextLine02, _TextLine03, _TextLine04, _TextLine05, _TextLine06, _TextLine07;
  std::string _TextLine08, _TextLine09, _TextLine10, _TextLine11, _TextLine12, _TextLine13;
  double _FontOpacity = 0;
  ActorPtr _SelectedPage;
  bool _Pressed = false;
  double _TextY = 25;
  std::string _TextLine14;
  FontPtr _FontTextLine01, _FontTextLine02, _FontTextLine03, _FontTextLine04, _FontTextLine05;
  FontPtr _FontTextLine06, _FontTextLine07, _FontTextLine08, _FontTextLine09, _FontTextLine10;
  FontPtr _FontTextLine11, _FontTextLine12, _FontTextLine13, _FontTextLine14, _FontTextLine15;
  bool _SFXalt = false;

  // Text line k (from 1) and its font, as members.
  static std::string SceneEvents_50::*const TEXT_LINES[14];
  static FontPtr SceneEvents_50::*const LINE_FONTS[15];

  void init() override;
  void _customEvent_FadeInText();
  void _customEvent_FadeOutText();

  // The attribute names of a page (pages 1 to 10: "PickedUp" and "Read"; 11 to 15:
  // "Status").
  static std::string pageAttribute(int page, const char* what);

 private:
  void removeFoundAndRead();
  void openPage(const ReadablePage& page, const ActorPtr& thumbnail);
  void markRead(const ReadablePage& page);
  void showText(const ReadablePage& page);
  void putPageAway();
  void leaveJournal();
  void onCloseRegion(int state);
  void onExitRegion(int state);
  void draw(com::quentyl::graphics::G& g);
  void fadeBackLayers(double alpha);
  void setLineFonts(const std::vector<int>& remarkLines);
};

}  // namespace scripts
