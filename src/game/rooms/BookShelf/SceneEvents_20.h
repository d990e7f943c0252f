#pragma once
// The book-shelf close-up of the living room (scene 20, "Scene_Puzzle_Books"): 51 books
// show their titles under the pointer; a press lifts a copy of the book out of the
// shelf picture into one of three slots; three lifted books are compared with the
// answer: the right ones open the drawer at the bottom of the living room's bookshelf,
// any others sink back. A back button returns to the living room.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/graphics/BitmapWrapper.h"
#include "engine/models/Region.h"
#include "game/kit/BookShelfTable.h"
#include "game/rooms/RoomScript.h"
#include "platform/display/BitmapData.h"
#include "runtime/List.h"

namespace scripts {

class SceneEvents_20 : public RoomScript {
  RT_OBJECT(SceneEvents_20)
 public:
  using Image = std::shared_ptr<com::quentyl::graphics::BitmapWrapper>;
  using Pixels = platform::BitmapDataPtr;

  void init() override;
  kit::RoomTables tables() const override;
  void _customEvent_BookPressed();
  void _customEvent_EvalSelectedBooks();

  double _Counter = 0;
  rt::Value _Focus;
  ActorPtr _Lens;
  Pixels _BookImage1, _BookImage2, _BookImage3;
  Image _BookImageInstance1, _BookImageInstance2, _BookImageInstance3;
  rt::ListPtr _SelectedBooks;
  bool _PuzzleSolved = false;
  bool _BookTransitioning = false;
  bool _ImageInstance1InUse = false, _ImageInstance2InUse = false, _ImageInstance3InUse = false;
  std::shared_ptr<com::quentyl::models::Region> _PressedRegion;
  std::string _PressedBookName;
  bool _Pressed = false;
  bool _BookSFX = false;

  using Book = kit::ShelfBook;

 private:
  void hover();
  void press(const Book& book, bool waitsForLift);
  void liftInto(int slot);
  void reset();
  void listenToBackButton();
  void leave();
};

}  // namespace scripts
