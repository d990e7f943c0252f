#pragma once
// The examine view ("InventoryObjectBig_B", actor type 415): the large picture of the
// selected item, shown (alpha 1, the item's animation) or hidden (alpha 0) whenever
// "_customEvent_EvaluateSelectedItem" arrives. A click on it, while the game runs and
// no examining or cut-scene holds it, shows the item's examine text in the dialog box:
// the first row of the table for the item, in table order. The mandrake answers with
// one of two texts (one time in three the first), the phone's text follows
// WiresPuzzle_Solved, and the first lotion only tells the scene that an item was
// examined.

#include <string>
#include <vector>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_243_243_InventoryObjectBigB : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(Design_243_243_InventoryObjectBigB)
 public:
  enum class Reply { Lines, OneInThree, WhenWiresSolved, TellScene };
  // An examine text: two lines (the second "none" for none); `other` and `other2` are
  // the second pair of a row that has two.
  struct Row {
    const char* item;
    const char* line;
    const char* line2;
    Reply reply = Reply::Lines;
    const char* other = nullptr;
    const char* other2 = nullptr;
  };
  static const std::vector<Row>& texts();

  void init() override;
  void _customEvent_EvaluateSelectedItem();

 private:
  void clicked(int32_t mouseState);
};

}  // namespace scripts
