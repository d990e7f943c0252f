/*
 * Implements the blinds transition. The constructor puts the full slot width at the tween's start
 * or end according to the direction. start builds the shape and tweens blindWidth toward
 * endBlindWidth. Each draw repaints one strip per slot at the current width, and cleanup removes
 * the shape.
 */
#include "engine/graphics/transitions/BlindsTransition.h"

#include "runtime/Trace.h"

namespace com::quentyl::graphics::transitions {

BlindsTransition::BlindsTransition(const std::string& direction_, double duration_, const rt::Value& numBlinds_,
                                   const rt::Value& color_)
    : Transition(duration_), color(color_.toInt()), numBlinds(numBlinds_.isNull() ? 10 : numBlinds_.toInt()) {
  direction = direction_;
  if (direction_ == IN) {
    beginBlindWidth = slotWidth();
  } else if (direction_ == OUT) {
    endBlindWidth = slotWidth();
  } else {
    RT_TRACE("Invalid transition direction: " + direction_);
    // Both widths stay 0, and complete marks the transition done at once.
    complete = true;
  }
}

void BlindsTransition::start() {
  active = true;
  blindRect = std::make_shared<platform::Rectangle>(0, 0, beginBlindWidth, screenH());
  blindWidth = beginBlindWidth;
  rect = std::make_shared<platform::Shape>();
  // For "in", the colour covers the screen before the first draw, matching the full strips it
  // starts with.
  if (direction.toString() == IN) fillScreen(rect->graphics(), color);
  show(rect);
  tweenFields(*this, {{"blindWidth", endBlindWidth}});
}

void BlindsTransition::draw(const rt::Value&) {
  // draw does nothing until start has made the shape and blindRect.
  if (!rect) return;
  auto& g = rect->graphics();
  g.clear();
  g.beginFill(static_cast<uint32_t>(color) & 0xFFFFFF, 1);
  const double slot = slotWidth();
  blindRect->x = 0;
  blindRect->width = blindWidth;
  // For "in", each strip keeps its right edge on its slot's right edge. A width of 30 in an 80
  // slot starts at 50.
  if (direction.toString() == IN) blindRect->x += slot - blindWidth;
  for (int32_t i = 0, n = numBlinds; i < n; ++i) {
    g.drawRect(blindRect->x, blindRect->y, blindRect->width, blindRect->height);
    blindRect->x += slot;
  }
  g.endFill();
}

void BlindsTransition::cleanup() {
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(BlindsTransition, "com.quentyl.graphics.transitions.BlindsTransition", Transition) {
  c.factory(
       [] { return std::static_pointer_cast<rt::Object>(std::make_shared<BlindsTransition>(Transition::IN, 0.0)); })
      .field("color", &BlindsTransition::color)
      .field("numBlinds", &BlindsTransition::numBlinds)
      .field("blindWidth", &BlindsTransition::blindWidth)
      .field("beginBlindWidth", &BlindsTransition::beginBlindWidth)
      .field("endBlindWidth", &BlindsTransition::endBlindWidth)
      .field("blindRect", &BlindsTransition::blindRect)
      .field("rect", &BlindsTransition::rect);
}

}  // namespace com::quentyl::graphics::transitions
