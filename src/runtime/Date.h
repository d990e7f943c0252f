#pragma once
// A point in time, held as milliseconds since 1970-01-01 00:00 UTC. The save-store
// text format writes it with the tag "v".

#include <string_view>

#include "runtime/Reflect.h"

namespace rt {

class Date : public Object {
  RT_OBJECT(Date)
 public:
  Date() = default;
  explicit Date(double ms) : time(ms) {}

  // Reads "YYYY-MM-DD hh:mm:ss" as a local date and time; raises a text error when the
  // text does not have that shape.
  static std::shared_ptr<Date> fromLocalText(std::string_view text);

  std::string toString() const override;  // local "YYYY-MM-DD hh:mm:ss"

  double time = 0;
};

using DatePtr = std::shared_ptr<Date>;

}  // namespace rt
