// DefaultAssetLibrary: the asynchronous loads. The path is looked up on the main
// thread; the file's reading (and an image's decoding) happens on the worker.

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

void DefaultAssetLibrary::loadBitmapData(const std::string& id,
                                         std::function<void(std::shared_ptr<BitmapData>)> handler) {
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

// Sounds are decoded by the audio library, which keeps per-thread state of its own:
// the worker reads the file and the decoding happens on the main thread.
void DefaultAssetLibrary::loadSound(const std::string& id, std::function<void(std::shared_ptr<Sound>)> handler) {
  loadSoundAs(getPath(id), kindOf(id) == AssetType::MUSIC, std::move(handler));
}

void DefaultAssetLibrary::loadMusic(const std::string& id, std::function<void(std::shared_ptr<Sound>)> handler) {
  loadSoundAs(getPath(id), true, std::move(handler));
}

void DefaultAssetLibrary::loadSoundAs(const std::string& path, bool streamed,
                                      std::function<void(std::shared_ptr<Sound>)> handler) {
  queue<ByteArrayPtr>(path, bytesAt, [path, streamed, handler](ByteArrayPtr bytes) {
    if (!handler) return;
    handler(bytes && !bytes->data.empty() ? Sound::fromBytes(path, bytes->data.data(), bytes->data.size(), streamed)
                                          : nullptr);
  });
}

void DefaultAssetLibrary::loadText(const std::string& id, std::function<void(std::string)> handler) {
  loadBytes(id, [handler](ByteArrayPtr bytes) {
    if (!handler) return;
    handler(bytes && !bytes->data.empty() ? std::string(bytes->data.begin(), bytes->data.end()) : std::string());
  });
}

}  // namespace platform
