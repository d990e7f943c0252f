/*
 * Turns a sound or music element into a Sound resource, reading its stream, loop, pan, volume and
 * type attributes, each of them required.
 */
#include "engine/io/SoundReader.h"

#include "engine/io/DataValues.h"
#include "engine/models/Sound.h"

namespace com::quentyl::io {

models::ResourcePtr SoundReader::read(int32_t ID, int32_t atlasID, const std::string&, const std::string& name,
                                      const platform::XmlElement& xml) {
  bool stream = DataValues::boolAttribute(xml, "stream");
  bool loop = DataValues::boolAttribute(xml, "loop");
  double pan = DataValues::realAttribute(xml, "pan");
  double volume = DataValues::realAttribute(xml, "volume");
  std::string type = xml.attribute("type");
  auto sound = std::make_shared<models::Sound>(ID, name, stream, loop, pan, volume, type);
  // The atlas is not a constructor argument, so it is set on the sound after it is made.
  sound->atlasID = atlasID;
  return sound;
}

}  // namespace com::quentyl::io
