#pragma once
// An arrow of the inventory that turns its pages: drawn "Active" when it can turn and
// "Inactive" otherwise; a press while the game runs and the arrow can turn shows
// "Pressed" and plays 1189 on channel 8; a release over it while pressed (and no page
// slide or transition runs, the game not paused) plays 1190 on channel 9, asks the
// inventory for the slide to the next page, moves Current_Inv there and holds the
// inventory (Inventory_Transitioning) until the slide ends. Every release ends the
// press; leaving while pressed plays 1190. Sounds follow the effects option.

#include "game/kit/MenuButton.h"

namespace scripts {

class PageArrow : public kit::MenuButton {
 public:
  void init() override;

 protected:
  // The page to turn to from the page shown, 0 when there is none.
  virtual int target(int shown) const = 0;

  const kit::ButtonLook& look() const override;
  bool hoverShows() const override { return false; }
  bool pressAccepted() const override;
  bool releaseAccepted() const override;
  bool releaseAlwaysEnds() const override { return true; }
  bool leaveRestores() const override { return false; }
  void clicked() override;

 private:
  int shownPage() const;
  bool canTurn() const { return target(shownPage()) != 0; }
};

}  // namespace scripts
