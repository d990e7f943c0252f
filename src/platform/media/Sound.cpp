#include "platform/media/Sound.h"

namespace platform {

std::shared_ptr<Sound> Sound::load(const std::string& path, bool streaming) {
  auto bytes = ByteArray::fromFile(path);
  if (!bytes) return nullptr;
  return std::make_shared<Sound>(path, std::move(bytes), streaming);
}

}  // namespace platform
