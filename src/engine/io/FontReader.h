#pragma once
// Reads "font" elements into font resources (not the default font).

#include "engine/io/AbstractReader.h"

namespace com::quentyl::io {

class FontReader : public AbstractReader {
 public:
  bool accepts(const std::string& type) const override { return type == "font"; }
  models::ResourcePtr read(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                           const platform::XmlElement& xml) override;
};

}  // namespace com::quentyl::io
