/*
 * Makes a font resource from its ID, atlas and name alone; none of the element's attributes is
 * read.
 */
#include "engine/io/FontReader.h"

#include "engine/models/Font.h"

namespace com::quentyl::io {

models::ResourcePtr FontReader::read(int32_t ID, int32_t atlasID, const std::string&, const std::string& name,
                                     const platform::XmlElement&) {
  return std::make_shared<models::Font>(ID, atlasID, name, false);
}

}  // namespace com::quentyl::io
