#include "runtime/Bytes.h"

namespace rt {

// Exposes length to reflection, with no setter passed.
RT_REFLECT(Bytes, "Bytes", Object) { c.property("length", &Bytes::length, nullptr); }

}  // namespace rt
