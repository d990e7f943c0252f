#pragma once
// Attribute sets that several actor scripts declare alike, each defined once with the
// editor names, field names and defaults of its users, and the flag type their boolean
// attributes use.
//
// A WholeFlag is a boolean attribute that a write by name sets from the value read as
// a whole number: anything but 0 is true, and nothing, a text without a leading number
// or a fraction below 1 is false (writing 2 gives true, writing 0.5 false).

#include <memory>
#include <string>

#include "engine/behavior/ScriptClass.h"
#include "runtime/Convert.h"
#include "runtime/List.h"
#include "runtime/Value.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts {

struct WholeFlag {
  bool on = false;
  constexpr WholeFlag(bool value = false) : on(value) {}  // NOLINT(google-explicit-constructor): a flag is a bool
  constexpr operator bool() const { return on; }          // NOLINT(google-explicit-constructor)
};

}  // namespace scripts

template <>
struct rt::Conv<scripts::WholeFlag> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static scripts::WholeFlag from(const Value& v) { return v.toInt() != 0; }
  static Value to(scripts::WholeFlag v) { return Value(v.on); }
};

namespace scripts {

template <class D>
using Attributes = com::quentyl::behavior::ScriptBuilder<D>;

// A save and load slot box's attributes (the continue marker 964 declares them too).
struct SlotBoxAttributes {
  WholeFlag _Pressed = false;
  WholeFlag _IsClickable = false;
  double _CurrentSlot = 5.0;
  std::string _BoxType;

  template <class D>
  static Attributes<D>& members(Attributes<D>& c) {
    return c.attribute("Pressed", &D::_Pressed)
        .attribute("IsClickable", &D::_IsClickable)
        .attribute("CurrentSlot", &D::_CurrentSlot)
        .attribute("BoxType", &D::_BoxType);
  }
};

// A pickup's inventory slot attributes.
struct PickupSlotAttributes {
  double _Invslot = 0;
  WholeFlag _noemptyslots = false;
  rt::Value _asd;
  double _Counter = 0;

  template <class D>
  static Attributes<D>& members(Attributes<D>& c) {
    return c.attribute("Inv_slot", &D::_Invslot)
        .attribute("no_empty_slots", &D::_noemptyslots)
        .attribute("asd", &D::_asd)
        .attribute("Counter", &D::_Counter);
  }
};

// The monster head's idle and jitter attributes, which its first-encounter stand-in
// (type 1081) declares too. The coordinate lists are new for every script object.
struct MonsterHeadAttributes {
  WholeFlag _IdleHeadMovement = false;
  rt::ListPtr _HeadIdleXCoords = std::make_shared<rt::List>();
  rt::ListPtr _HeadIdleYCoords = std::make_shared<rt::List>();
  double _IdleMovCounter = 0;
  double _RandXGrowth = 0;
  double _RandYGrowth = 0;
  double _RandXDestination = 0;
  double _RandYDestination = 0;
  double _RandomSpin = 0;
  WholeFlag _ShakeOn = false;
  double _RandX = 0;
  double _RandY = 0;
  double _ShakeOffset = 0;

  template <class D>
  static Attributes<D>& members(Attributes<D>& c) {
    return c.attribute("IdleHeadMovement", &D::_IdleHeadMovement)
        .attribute("HeadIdleXCoords", &D::_HeadIdleXCoords)
        .attribute("HeadIdleYCoords", &D::_HeadIdleYCoords)
        .attribute("IdleMovCounter", &D::_IdleMovCounter)
        .attribute("RandXGrowth", &D::_RandXGrowth)
        .attribute("RandYGrowth", &D::_RandYGrowth)
        .attribute("RandXDestination", &D::_RandXDestination)
        .attribute("RandYDestination", &D::_RandYDestination)
        .attribute("RandomSpin", &D::_RandomSpin)
        .attribute("ShakeOn", &D::_ShakeOn)
        .attribute("RandX", &D::_RandX)
        .attribute("RandY", &D::_RandY)
        .attribute("ShakeOffset", &D::_ShakeOffset);
  }
};

}  // namespace scripts
