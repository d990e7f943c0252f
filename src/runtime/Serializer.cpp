/*
 * Writes one value tree into buf_ in the save-store text format, with serialize dispatching on the
 * value's kind. Scalars are written inline. Containers and objects are written under a DepthGuard
 * that bounds the recursion. Every string, key and class name goes through serializeText, which
 * numbers texts in the order they are first written, so a repeat becomes an "R" back-reference.
 * run uses a fresh Serializer for each value, so text indexes always start at zero.
 */
#include "runtime/Serializer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "runtime/Base64.h"
#include "runtime/Bytes.h"
#include "runtime/ClassValue.h"
#include "runtime/CustomSerialized.h"
#include "runtime/Date.h"
#include "runtime/EnumValue.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/PercentEncoding.h"
#include "runtime/Record.h"

namespace rt {
namespace {
// Restores the depth counter however the nested write ends.
struct DepthGuard {
  // The counter is raised before the check. On overflow it is lowered again by hand, because a
  // destructor does not run when its constructor throws.
  explicit DepthGuard(int& d) : depth(d) {
    if (++depth > Serializer::kMaxDepth) {
      --depth;
      throwText("Cannot serialize: nesting deeper than " + std::to_string(Serializer::kMaxDepth));
    }
  }
  ~DepthGuard() { --depth; }
  int& depth;
};
}  // namespace

// A new instance per call keeps the text index and the depth from leaking between values. The
// buffer is moved out rather than copied.
std::string Serializer::run(const Value& v) {
  Serializer s;
  s.serialize(v);
  return std::move(s.buf_);
}

// 24 bytes hold any int64_t, since the longest is 19 digits plus a sign.
void Serializer::addInt(int64_t i) {
  char tmp[24];
  auto r = std::to_chars(tmp, tmp + sizeof tmp, i);
  buf_.append(tmp, r.ptr);
}

// Numbering follows first appearance. For example, "a", "b", "a" becomes "y1:a", "y1:b", "R0". The
// written length counts encoded bytes, so the reader can slice the encoded text before decoding
// it.
void Serializer::serializeText(std::string_view s) {
  auto it = texts_.find(s);
  if (it != texts_.end()) {
    buf_ += 'R';
    addInt(it->second);
    return;
  }
  // The index is the map size taken before insertion, so the first text gets 0, the next 1, and so
  // on.
  texts_.emplace(std::string(s), static_cast<int32_t>(texts_.size()));
  buf_ += 'y';
  addInt(static_cast<int64_t>(percentEncodedLength(s)));
  buf_ += ':';
  percentEncode(s, buf_);
}

// NaN and the two infinities get tags of their own, so "d" is only ever followed by a finite
// number.
void Serializer::serializeFloat(double d) {
  if (std::isnan(d)) {
    buf_ += 'k';
  } else if (std::isinf(d)) {
    buf_ += d < 0 ? 'm' : 'p';
  } else {
    buf_ += 'd';
    addNumber(d);
  }
}

// "%.15g" keeps 15 significant digits. For example, 0.1 gives "0.1" and 1e20 gives "1e+20".
// snprintf returns the count without the terminator, and 40 bytes exceed any finite "%.15g"
// output.
void Serializer::addNumber(double d) {
  char tmp[40];
  int n = std::snprintf(tmp, sizeof tmp, "%.15g", d);
  buf_.append(tmp, static_cast<size_t>(n));
}

// A single null is written as "n" and a run of two or more as "u<count>". For example, [1, null,
// null, null, 2] becomes "a i1 u3 i2 h" without the spaces. The pending run is flushed before each
// non-null item and once more before the closing "h".
void Serializer::serializeList(const List& l) {
  buf_ += 'a';
  int64_t nulls = 0;
  auto flushNulls = [&] {
    if (nulls == 1) {
      buf_ += 'n';
    } else if (nulls > 1) {
      buf_ += 'u';
      addInt(nulls);
    }
    nulls = 0;
  };
  for (const Value& item : l.items) {
    if (item.isNull()) {
      ++nulls;
      continue;
    }
    flushNulls();
    serialize(item);
  }
  flushNulls();
  buf_ += 'h';
}

// Fields of a reflected object: every field that can be written back by name.
void Serializer::serializeFields(const Object& o) {
  // A field with no FieldInfo is still written. Only fields whose info exists but has no setter
  // are skipped.
  const ClassInfo& info = o.classInfo();
  for (const std::string& name : o.fieldNames()) {
    const FieldInfo* f = info.field(name);
    if (f && !f->set) continue;  // read-only property: nothing to restore it into
    serializeText(name);
    serialize(o.getField(name));
  }
}

// The dynamic_cast tests run in this order, and the first match decides the layout. An object
// matching several of these types is written as the earliest.
void Serializer::serializeObject(const Object& o) {
  if (auto* r = dynamic_cast<const Record*>(&o)) {
    buf_ += 'o';
    for (auto& [name, v] : r->fields) {
      serializeText(name);
      serialize(v);
    }
    buf_ += 'g';
  } else if (auto* d = dynamic_cast<const Date*>(&o)) {
    // Only finite times are written, since "v" carries nothing but a plain number.
    if (!std::isfinite(d->time)) throwText("Cannot serialize " + d->toString());
    buf_ += 'v';
    addNumber(d->time);
  } else if (auto* b = dynamic_cast<const Bytes*>(&o)) {
    // The length prefix is the size of the base64 text, not of the raw bytes.
    std::string enc = base64::encode(b->data);
    buf_ += 's';
    addInt(static_cast<int64_t>(enc.size()));
    buf_ += ':';
    buf_ += enc;
  } else if (auto* c = dynamic_cast<const ClassValue*>(&o)) {
    // A class or enum type is written by name only, with "B" marking an enum type.
    buf_ += c->isEnum ? 'B' : 'A';
    serializeText(c->name);
  } else if (auto* e = dynamic_cast<const EnumValue*>(&o)) {
    // The layout is "w", enum name, constructor, ":", argument count, then the arguments. For
    // example, Color.Rgb(1, 2) written fresh becomes "wy5:Colory3:Rgb:2i1i2".
    buf_ += 'w';
    serializeText(e->enumName);
    serializeText(e->constructor);
    buf_ += ':';
    // Missing args are written as a count of zero with no arguments.
    addInt(e->args ? e->args->length() : 0);
    if (e->args)
      for (const Value& a : e->args->items) serialize(a);
  } else if (auto* h = dynamic_cast<const CustomSerialized*>(&o)) {
    // The hook writes its own layout between the class name and the closing "g", through this
    // serializer's serialize, serializeText or addRaw.
    buf_ += 'C';
    serializeText(o.className());
    h->serialize(*this);
    buf_ += 'g';
  } else if (registry::find(o.className()) == &o.classInfo() && o.classInfo().creatable()) {
    buf_ += 'c';
    serializeText(o.className());
    serializeFields(o);
    buf_ += 'g';
  } else {
    // A class that cannot be created by name could never be read back.
    throwText("Cannot serialize " + o.toString());
  }
}

// The length is checked before each value starts, including every nested one, so the check runs
// throughout a large structure and not only at the top.
void Serializer::serialize(const Value& v) {
  if (buf_.size() > maxLength_)
    throwText("Cannot serialize: text longer than " + std::to_string(maxLength_) + " bytes");
  switch (v.kind()) {
    case Kind::Null: buf_ += 'n'; return;
    case Kind::Int:
      // Zero has its own one-letter tag, with no digits.
      if (v.intValue() == 0) {
        buf_ += 'z';
      } else {
        buf_ += 'i';
        addInt(v.intValue());
      }
      return;
    case Kind::Float: serializeFloat(v.floatValue()); return;
    case Kind::Bool: buf_ += v.boolValue() ? 't' : 'f'; return;
    case Kind::String: serializeText(v.str()); return;
    case Kind::Function: throwText("Cannot serialize function");
    default: break;
  }
  // Only containers and objects count toward the depth. Scalars have already returned above, so
  // they never touch the guard.
  DepthGuard guard(depth_);
  switch (v.kind()) {
    case Kind::List: serializeList(*v.list()); return;
    case Kind::StringMap:
      buf_ += 'b';
      for (auto& [k, item] : *v.stringMap()) {
        serializeText(k);
        serialize(item);
      }
      buf_ += 'h';
      return;
    case Kind::IntMap:
      buf_ += 'q';
      for (auto& [k, item] : *v.intMap()) {
        // Each integer key is preceded by ":", which the reader requires before the key.
        buf_ += ':';
        addInt(k);
        serialize(item);
      }
      buf_ += 'h';
      return;
    case Kind::ObjectMap:
      buf_ += 'M';
      // Object-map keys are whole values and are serialized recursively, like the entries.
      for (auto& [k, item] : *v.objectMap()) {
        serialize(k);
        serialize(item);
      }
      buf_ += 'h';
      return;
    case Kind::Object: serializeObject(*v.object()); return;
    default: throwText("Cannot serialize " + v.toString());
  }
}

}  // namespace rt
