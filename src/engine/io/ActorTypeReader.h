#pragma once
// Reads "actor" elements into actor types, and the configured behaviour values
// ("snippets") that actor types, scenes and placed actors carry.

#include "engine/behavior/BehaviorInstance.h"
#include "engine/io/AbstractReader.h"
#include "runtime/List.h"

namespace com::quentyl::io {

class ActorTypeReader : public AbstractReader {
 public:
  bool accepts(const std::string& type) const override { return type == "actor"; }
  models::ResourcePtr read(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                           const platform::XmlElement& xml) override;

  // Behaviour id text -> BehaviorInstance, for the enabled snippets.
  static rt::StringMapPtr readBehaviors(const platform::XmlElement& xml);
  static behavior::BehaviorInstancePtr readBehavior(const platform::XmlElement& xml);
  static rt::ListPtr readList(const platform::XmlElement& xml);
  static rt::StringMapPtr readMap(const platform::XmlElement& xml);
};

}  // namespace com::quentyl::io
