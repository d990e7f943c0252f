#pragma once
// A reader of one kind of resource element of resources.xml.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/models/Resource.h"
#include "platform/xml/XmlElement.h"

namespace com::quentyl::io {

class AbstractReader {
 public:
  virtual ~AbstractReader() = default;
  // Whether this reader reads elements of this name (exact, case-sensitive).
  virtual bool accepts(const std::string& type) const = 0;
  // The resource made from the element; id, atlas id and name come from the loader.
  virtual models::ResourcePtr read(int32_t ID, int32_t atlasID, const std::string& type, const std::string& name,
                                   const platform::XmlElement& xml) = 0;
};

}  // namespace com::quentyl::io
