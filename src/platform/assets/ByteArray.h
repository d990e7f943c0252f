#pragma once
// A buffer of bytes with a read position and typed readers. Readers use the buffer's
// byte order (big-endian unless switched) and raise a text error when fewer bytes
// remain than they need.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class ByteArray {
 public:
  ByteArray() = default;
  explicit ByteArray(std::vector<uint8_t> bytes) : data(std::move(bytes)) {}
  explicit ByteArray(const std::string& bytes) : data(bytes.begin(), bytes.end()) {}

  // The whole file, or null when it cannot be read.
  static std::shared_ptr<ByteArray> fromFile(const std::string& path);

  size_t length() const { return data.size(); }
  size_t bytesAvailable() const { return position < data.size() ? data.size() - position : 0; }

  int8_t readByte();
  uint8_t readUnsignedByte();
  int16_t readShort();
  uint16_t readUnsignedShort();
  int32_t readInt();
  uint32_t readUnsignedInt();
  float readFloat();
  double readDouble();
  // The next n bytes as text (no decoding beyond taking the bytes).
  std::string readUTFBytes(size_t n);

  // The whole buffer as text, whatever the read position.
  std::string toString() const { return std::string(data.begin(), data.end()); }

  std::vector<uint8_t> data;
  size_t position = 0;
  bool bigEndian = true;

 private:
  uint64_t readRaw(size_t n);
};

using ByteArrayPtr = std::shared_ptr<ByteArray>;

}  // namespace platform
