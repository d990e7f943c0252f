#pragma once
// Reads the behaviour definitions of behaviors.xml: each behaviour with its typed
// attributes and their default values (kept as the texts the file gives).

#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "platform/xml/XmlElement.h"

namespace com::quentyl::io {

class BehaviorReader {
 public:
  static behavior::BehaviorPtr readBehavior(const platform::XmlElement& xml);
  // hidden true makes the attribute hidden without reading its "hidden".
  static behavior::AttributePtr readAttribute(const platform::XmlElement& xml, bool hidden);
};

}  // namespace com::quentyl::io
