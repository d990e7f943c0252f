// DefaultAssetLibrary: the asynchronous loads. The path is looked up on the main
// thread; only the file's reading and decoding happen on the worker.

#include "platform/assets/AssetLoadQueue.h"
#include "platform/assets/DefaultAssetLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/media/Sound.h"

namespace platform {

namespace {

// Queues the reading of the file at path and the delivery of what it gives.
template <class T, class Read>
void queue(const std::string& path, Read read, std::function<void(T)> handler) {
  AssetLoadQueue::add([path, read, handler]() -> AssetLoadQueue::Delivery {
    T asset = read(path);
    return [asset, handler] {
      if (handler) handler(asset);
    };
  });
}

ByteArrayPtr bytesAt(const std::string& path) { return ByteArray::fromFile(path); }

}  // namespace

void DefaultAssetLibrary::loadBitmapData(const std::string& id, std::function<void(std::shared_ptr<BitmapData>)> handler) {
  queue<std::shared_ptr<BitmapData>>(
      getPath(id),
      [](const std::string& path) -> std::shared_ptr<BitmapData> {
        auto bytes = ByteArray::fromFile(path);
        if (!bytes || bytes->data.empty()) return nullptr;
        return BitmapData::fromPng(bytes->data.data(), bytes->data.size());
      },
      std::move(handler));
}

void DefaultAssetLibrary::loadBytes(const std::string& id, std::function<void(ByteArrayPtr)> handler) {
  queue<ByteArrayPtr>(getPath(id), bytesAt, std::move(handler));
}

void DefaultAssetLibrary::loadFont(const std::string& id, std::function<void(ByteArrayPtr)> handler) {
  queue<ByteArrayPtr>(getPath(id), bytesAt, std::move(handler));
}

void DefaultAssetLibrary::loadSound(const std::string& id, std::function<void(std::shared_ptr<Sound>)> handler) {
  const bool streamed = kindOf(id) == AssetType::MUSIC;
  queue<std::shared_ptr<Sound>>(
      getPath(id), [streamed](const std::string& path) { return Sound::load(path, streamed); }, std::move(handler));
}

void DefaultAssetLibrary::loadMusic(const std::string& id, std::function<void(std::shared_ptr<Sound>)> handler) {
  queue<std::shared_ptr<Sound>>(
      getPath(id), [](const std::string& path) { return Sound::load(path, true); }, std::move(handler));
}

void DefaultAssetLibrary::loadText(const std::string& id, std::function<void(std::string)> handler) {
  loadBytes(id, [handler](ByteArrayPtr bytes) {
    if (!handler) return;
    handler(bytes && !bytes->data.empty() ? std::string(bytes->data.begin(), bytes->data.end()) : std::string());
  });
}

}  // namespace platform
