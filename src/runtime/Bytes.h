#pragma once
// A byte buffer. The save-store text format writes it with the tag "s" in base 64.

#include <string>

#include "runtime/Reflect.h"

namespace rt {

class Bytes : public Object {
  RT_OBJECT(Bytes)
 public:
  Bytes() = default;
  explicit Bytes(std::string d) : data(std::move(d)) {}

  int32_t length() const { return static_cast<int32_t>(data.size()); }
  std::string toString() const override { return data; }

  std::string data;  // raw bytes
};

using BytesPtr = std::shared_ptr<Bytes>;

}  // namespace rt
