/*
 * Registers Record with no fixed fields and prints its set fields.
 */
#include "runtime/Record.h"

namespace rt {

RT_REFLECT(Record, "Record", Object) {}

std::string Record::toString() const {
  std::string out = "{";
  bool first = true;
  for (auto& [k, v] : fields) {
    out += first ? " " : ", ";
    first = false;
    out += k + " : " + v.toString();
  }
  // An empty record prints "{}"; otherwise "{ a : 1, b : 2 }".
  out += first ? "}" : " }";
  return out;
}

}  // namespace rt
