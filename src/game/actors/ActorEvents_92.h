#pragma once
// The pause menu's save button: like the resume button, but it answers only while
// saving is allowed (Can_Save, read at every test) and shows its unavailable look
// otherwise; a click opens the save menu.

#include "game/kit/MenuButton.h"
#include "runtime/Value.h"

namespace scripts {

class ActorEvents_92 : public kit::MenuButton {
  RT_OBJECT(ActorEvents_92)
 public:
  ActorEvents_92() { _IsClickable = false; }
  void init() override;

  rt::Value _SelfRegion;

 protected:
  const kit::ButtonLook& look() const override;
  bool hoverShows() const override;
  bool pressAccepted() const override;
  bool releaseAccepted() const override;
  bool leaveRestores() const override;
  void clicked() override;
};

}  // namespace scripts
