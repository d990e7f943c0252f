#pragma once
// Reads "background" elements of resources.xml into image or scrolling backgrounds,
// and the "color-bg" and "grad-bg" elements of scene files into colour and gradient
// backgrounds.

#include "engine/io/AbstractReader.h"

namespace com::quentyl::io {

class BackgroundReader : public AbstractReader {
 public:
  bool accepts(const std::string& type) const override { return type == "background"; }
  models::ResourcePtr read(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                           const platform::XmlElement& xml) override;
};

}  // namespace com::quentyl::io
