#pragma once
// Reads "sound" and "music" elements into sound resources.

#include "engine/io/AbstractReader.h"

namespace com::quentyl::io {

class SoundReader : public AbstractReader {
 public:
  bool accepts(const std::string& type) const override { return type == "sound" || type == "music"; }
  models::ResourcePtr read(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                           const platform::XmlElement& xml) override;
};

}  // namespace com::quentyl::io
