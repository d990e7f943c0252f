/*
 * Reads a whole file into a byte buffer and decodes typed values from the read position in the
 * buffer's byte order. Every reader checks the remaining length first and advances the position
 * only when enough bytes remain.
 */
#include "platform/assets/ByteArray.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

#include "runtime/Error.h"

namespace platform {

std::shared_ptr<ByteArray> ByteArray::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  // Read in blocks rather than a character at a time; a file that is still growing or
  // whose size cannot be told is read to its end all the same.
  std::vector<uint8_t> bytes;
  in.seekg(0, std::ios::end);
  // tellg gives -1 when the size cannot be told, so the reservation below is only a hint and is
  // skipped in that case.
  const std::streamoff size = in.tellg();
  in.clear();
  in.seekg(0, std::ios::beg);
  in.clear();
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  char block[65536];
  // A short last block makes read fail but leaves its count in gcount, so the tail is still
  // appended; the next pass reads nothing and the loop ends.
  while (in.read(block, sizeof block) || in.gcount() > 0)
    bytes.insert(bytes.end(), reinterpret_cast<uint8_t*>(block), reinterpret_cast<uint8_t*>(block) + in.gcount());
  if (in.bad()) return nullptr;
  return std::make_shared<ByteArray>(std::move(bytes));
}

uint64_t ByteArray::readRaw(size_t n) {
  if (bytesAvailable() < n) rt::throwText("End of file was encountered.");
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) {
    uint64_t b = data[position + i];
    // Example: bytes 12 34 (hex) give 0x1234 big-endian and 0x3412 little-endian; the signed
    // readers then narrow the 64-bit value to their width.
    v |= bigEndian ? b << (8 * (n - 1 - i)) : b << (8 * i);
  }
  position += n;
  return v;
}

int8_t ByteArray::readByte() { return static_cast<int8_t>(readRaw(1)); }
uint8_t ByteArray::readUnsignedByte() { return static_cast<uint8_t>(readRaw(1)); }
int16_t ByteArray::readShort() { return static_cast<int16_t>(readRaw(2)); }
uint16_t ByteArray::readUnsignedShort() { return static_cast<uint16_t>(readRaw(2)); }
int32_t ByteArray::readInt() { return static_cast<int32_t>(readRaw(4)); }
uint32_t ByteArray::readUnsignedInt() { return static_cast<uint32_t>(readRaw(4)); }
float ByteArray::readFloat() { return std::bit_cast<float>(static_cast<uint32_t>(readRaw(4))); }
double ByteArray::readDouble() { return std::bit_cast<double>(readRaw(8)); }

std::string ByteArray::readUTFBytes(size_t n) {
  if (bytesAvailable() < n) rt::throwText("End of file was encountered.");
  std::string s(reinterpret_cast<const char*>(data.data() + position), n);
  position += n;
  return s;
}

}  // namespace platform
