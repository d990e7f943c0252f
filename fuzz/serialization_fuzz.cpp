// Feeds arbitrary bytes to the save-store text reader. Malformed text must end in an
// rt::Error, never a crash. Whatever reads must write back; when it holds only the
// format's own types, the written text must read back and write again byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "runtime/Bytes.h"
#include "runtime/ClassValue.h"
#include "runtime/Date.h"
#include "runtime/EnumValue.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/Record.h"
#include "runtime/Serializer.h"
#include "runtime/Unserializer.h"

namespace {
// True when every object in the value is one the format writes by its own tag; other
// reflected classes may normalise what is set into them, so their text can change.
bool formatTypesOnly(const rt::Value& v, std::unordered_set<const void*>& seen) {
  if (!v.identity() || !seen.insert(v.identity()).second) return true;
  auto all = [&](const auto& m) {
    for (auto& [k, item] : *m)
      if (!formatTypesOnly(rt::Value(k), seen) || !formatTypesOnly(item, seen)) return false;
    return true;
  };
  switch (v.kind()) {
    case rt::Kind::List:
      for (auto& item : v.list()->items)
        if (!formatTypesOnly(item, seen)) return false;
      return true;
    case rt::Kind::StringMap: return all(v.stringMap());
    case rt::Kind::IntMap: return all(v.intMap());
    case rt::Kind::ObjectMap: return all(v.objectMap());
    case rt::Kind::Object: {
      const rt::Object* o = v.object().get();
      if (auto* r = dynamic_cast<const rt::Record*>(o)) return all(&r->fields);
      if (auto* e = dynamic_cast<const rt::EnumValue*>(o)) return !e->args || formatTypesOnly(e->args, seen);
      return dynamic_cast<const rt::Date*>(o) || dynamic_cast<const rt::Bytes*>(o) ||
             dynamic_cast<const rt::ClassValue*>(o);
    }
    default: return true;
  }
}

bool startsWith(const char* s, std::string_view prefix) {
  return std::string_view(s).substr(0, prefix.size()) == prefix;
}

std::string write(const rt::Value& v) {
  rt::Serializer s;
  s.setMaxLength(size_t{1} << 20);
  s.serialize(v);
  return s.text();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  rt::Value v;
  std::string once;
  try {
    v = rt::Unserializer::run(text);
    once = write(v);
  } catch (const rt::Error&) {
    return 0;
  }
  std::unordered_set<const void*> seen;
  bool strict = formatTypesOnly(v, seen);
  rt::Value again;
  try {
    again = rt::Unserializer::run(once);
  } catch (const rt::Error& e) {
    // Objects shared by reference are written out in full, so the text written may
    // legitimately exceed what one read accepts; any other failure is a fault.
    if (strict && !startsWith(e.what(), "Too many nulls") && !startsWith(e.what(), "Text expands")) __builtin_trap();
    return 0;
  }
  if (!strict) return 0;
  std::string twice = write(again);
  if (twice != once) __builtin_trap();
  return 0;
}
