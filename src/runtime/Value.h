#pragma once
// The any value of the object runtime: null, 32-bit integer, float, boolean, text,
// list, maps with text, integer and object keys, function or object reference.
// Lists, maps, functions and objects are shared references.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace rt {

class Object;
class List;
class StringMap;
class IntMap;
class ObjectMap;
class Function;

using ObjectPtr = std::shared_ptr<Object>;
using ListPtr = std::shared_ptr<List>;
using StringMapPtr = std::shared_ptr<StringMap>;
using IntMapPtr = std::shared_ptr<IntMap>;
using ObjectMapPtr = std::shared_ptr<ObjectMap>;
using FunctionPtr = std::shared_ptr<Function>;

enum class Kind : uint8_t { Null, Int, Float, Bool, String, List, StringMap, IntMap, ObjectMap, Function, Object };

// Float to integer as the system converts: toward zero, keeping the low 32 bits of the
// 64-bit truncation; values that are not finite give 0.
int32_t truncToInt(double d);

// Leading-number readers used when text is read as a number.
double parseFloatPrefix(std::string_view s);  // NaN when the text starts with no number
int32_t parseIntPrefix(std::string_view s);   // leadingInt(s), 0 when none
// The same reading, but a value beyond the integer range stops at its end (and sets
// *clipped) instead of wrapping.
int32_t parseIntPrefixSaturating(std::string_view s, bool* clipped = nullptr);

// The leading integer of a text, the one integer reader of the system: white space, an
// optional sign, then decimal digits, or (with `hex`) hexadecimal digits after "0x" or
// "0X"; reading stops at the first character that does not fit and digits beyond 32
// bits wrap. Nothing when no digit follows the sign ("0x" alone reads as 0). `end`, when
// given, receives the index just past the number (0 when there is none).
std::optional<int32_t> leadingInt(std::string_view s, bool hex = true, size_t* end = nullptr);

// Float text form: like "%.15g", with "NaN", "Infinity" and "-Infinity".
std::string formatFloat(double d);

class Value {
  using Storage = std::variant<std::monostate, int32_t, double, bool, std::string, ListPtr, StringMapPtr, IntMapPtr,
                               ObjectMapPtr, FunctionPtr, ObjectPtr>;

 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value(T i)
      : v_(static_cast<int32_t>(static_cast<uint32_t>(i))) {}
  template <class T>
  requires std::is_floating_point_v<T> Value(T d) : v_(static_cast<double>(d)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s ? s : "")) {}
  Value(ListPtr p) : v_(refStorage(std::move(p))) {}
  Value(StringMapPtr p) : v_(refStorage(std::move(p))) {}
  Value(IntMapPtr p) : v_(refStorage(std::move(p))) {}
  Value(ObjectMapPtr p) : v_(refStorage(std::move(p))) {}
  Value(FunctionPtr p) : v_(refStorage(std::move(p))) {}
  template <class T>
  requires std::is_base_of_v<Object, T> Value(std::shared_ptr<T> p) : v_(refStorage(ObjectPtr(std::move(p)))) {}

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isNull() const { return kind() == Kind::Null; }
  bool isInt() const { return kind() == Kind::Int; }
  bool isFloat() const { return kind() == Kind::Float; }
  bool isNumber() const { return isInt() || isFloat(); }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isString() const { return kind() == Kind::String; }
  bool isList() const { return kind() == Kind::List; }
  bool isStringMap() const { return kind() == Kind::StringMap; }
  bool isIntMap() const { return kind() == Kind::IntMap; }
  bool isObjectMap() const { return kind() == Kind::ObjectMap; }
  bool isFunction() const { return kind() == Kind::Function; }
  bool isObject() const { return kind() == Kind::Object; }

  // Conversions every reader relies on.
  double toFloat()
      const;  // numbers by value, booleans 1/0, text by its leading number, else 0 (NaN for text without a number)
  int32_t toInt() const;         // floats truncated, text by its leading integer
  bool toBool() const;           // as a condition: null and false and 0 are false
  std::string toString() const;  // the text form ("null" for null)

  // Direct access; the reference getters return null when the kind differs.
  int32_t intValue() const { return std::get<int32_t>(v_); }
  double floatValue() const { return std::get<double>(v_); }
  bool boolValue() const { return std::get<bool>(v_); }
  const std::string& str() const { return std::get<std::string>(v_); }
  ListPtr list() const { return ref<ListPtr>(); }
  StringMapPtr stringMap() const { return ref<StringMapPtr>(); }
  IntMapPtr intMap() const { return ref<IntMapPtr>(); }
  ObjectMapPtr objectMap() const { return ref<ObjectMapPtr>(); }
  FunctionPtr function() const { return ref<FunctionPtr>(); }
  ObjectPtr object() const { return ref<ObjectPtr>(); }
  // The referenced object as a T, or null when it is none. An object of exactly class
  // T (the common case in walks over actors) skips the general cast.
  template <class T>
  T* ptr() const {
    auto* p = std::get_if<ObjectPtr>(&v_);
    return p ? downcast<T>(p->get()) : nullptr;
  }
  template <class T>
  std::shared_ptr<T> as() const {
    T* t = ptr<T>();
    if (!t) return nullptr;
    return std::shared_ptr<T>(*std::get_if<ObjectPtr>(&v_), t);
  }
  // Address of the referenced list, map, function or object; null for plain values.
  const void* identity() const;

  // Runtime equality: the same object, numbers by value, texts by content.
  bool equals(const Value& o) const;
  // Identity: plain values by value (and kind), references by address.
  bool same(const Value& o) const;
  size_t identityHash() const;

  friend bool operator==(const Value& a, const Value& b) { return a.equals(b); }

 private:
  template <class P>
  static Storage refStorage(P p) {
    if (!p) return Storage();
    return Storage(std::in_place_type<P>, std::move(p));
  }
  // O is always Object; as a template parameter it lets this header use the class
  // while only declaring it.
  template <class T, class O>
  static T* downcast(O* o) {
    if (typeid(*o) == typeid(T)) return static_cast<T*>(o);
    return dynamic_cast<T*>(o);
  }
  template <class P>
  P ref() const {
    if (auto* p = std::get_if<P>(&v_)) return *p;
    return nullptr;
  }
  Storage v_;
};

struct ValueIdentityHash {
  size_t operator()(const Value& v) const { return v.identityHash(); }
};
struct ValueIdentityEq {
  bool operator()(const Value& a, const Value& b) const { return a.same(b); }
};

}  // namespace rt
