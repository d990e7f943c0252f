/*
 * Maps C++ types to value conversions and field kinds through Conv specializations, then uses them
 * to wrap typed callables as function values. fn and bindMethod read a callable's signature
 * through CallableTraits. Invoker expands the arguments with an index sequence, converting each
 * one with Conv and the result back to a value.
 */
#pragma once
// Conversion between any values and C++ types, used by reflection (fields and
// method arguments by name) and by typed function adapters.

#include <memory>
#include <string>
#include <type_traits>

#include "runtime/ClassInfo.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "runtime/Value.h"

namespace rt {

// Left undefined, so a type with no specialization below fails to compile instead of converting at
// run time.
template <class T, class = void>
struct Conv;

template <>
struct Conv<Value> {
  static constexpr FieldKind kind = FieldKind::Any;
  static Value from(const Value& v) { return v; }
  static Value to(const Value& v) { return v; }
};
template <>
struct Conv<int32_t> {
  static constexpr FieldKind kind = FieldKind::Int;
  static int32_t from(const Value& v) { return v.toInt(); }
  static Value to(int32_t v) { return Value(v); }
};
template <>
struct Conv<double> {
  static constexpr FieldKind kind = FieldKind::Float;
  static double from(const Value& v) { return v.toFloat(); }
  static Value to(double v) { return Value(v); }
};
template <>
struct Conv<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static bool from(const Value& v) { return v.toBool(); }
  static Value to(bool v) { return Value(v); }
};
// Text fields hold null as the text "null" would be wrong: a null reads as the empty text.
template <>
struct Conv<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string from(const Value& v) { return v.isNull() ? std::string() : v.toString(); }
  static Value to(const std::string& v) { return Value(v); }
};
template <>
struct Conv<ListPtr> {
  static constexpr FieldKind kind = FieldKind::List;
  static ListPtr from(const Value& v) { return v.list(); }
  static Value to(const ListPtr& v) { return Value(v); }
};
template <>
struct Conv<StringMapPtr> {
  static constexpr FieldKind kind = FieldKind::StringMap;
  static StringMapPtr from(const Value& v) { return v.stringMap(); }
  static Value to(const StringMapPtr& v) { return Value(v); }
};
template <>
struct Conv<IntMapPtr> {
  static constexpr FieldKind kind = FieldKind::IntMap;
  static IntMapPtr from(const Value& v) { return v.intMap(); }
  static Value to(const IntMapPtr& v) { return Value(v); }
};
template <>
struct Conv<ObjectMapPtr> {
  static constexpr FieldKind kind = FieldKind::ObjectMap;
  static ObjectMapPtr from(const Value& v) { return v.objectMap(); }
  static Value to(const ObjectMapPtr& v) { return Value(v); }
};
template <>
struct Conv<FunctionPtr> {
  static constexpr FieldKind kind = FieldKind::Function;
  static FunctionPtr from(const Value& v) { return v.function(); }
  static Value to(const FunctionPtr& v) { return Value(v); }
};
// Chosen for shared pointers to any Object subclass; the second parameter rules it out for other
// pointee types.
template <class T>
struct Conv<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
  static constexpr FieldKind kind = FieldKind::Object;
  static std::shared_ptr<T> from(const Value& v) { return v.as<T>(); }
  static Value to(const std::shared_ptr<T>& v) { return Value(v); }
};

// Strips const and references, so a parameter declared const std::string& uses Conv<std::string>.
template <class T>
using ConvOf = Conv<std::remove_cvref_t<T>>;

// Adapts a callable with typed parameters into a function value. Missing arguments
// read as null and convert to the parameter type's default.
namespace detail {
// Callable objects are read through their operator(). A generic lambda, or one with several
// overloads, has no single member pointer and does not compile here.
template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> {
  using Result = R;
  using ArgsTuple = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> {
  using Result = R;
  using ArgsTuple = std::tuple<A...>;
};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
  using Result = R;
  using ArgsTuple = std::tuple<A...>;
};

// The null is static so that the returned reference stays valid after the call.
inline const Value& argAt(Args args, size_t i) {
  static const Value null;
  return i < args.size() ? args[i] : null;
}

template <class R, class... A, class F, size_t... I>
Value invokeTyped(F& f, Args args, std::index_sequence<I...>) {
  // A void callable yields a null value.
  if constexpr (std::is_void_v<R>) {
    f(ConvOf<A>::from(argAt(args, I))...);
    return Value();
  } else {
    // Example: a callable taking (int32_t, std::string) and given one argument converts a null for
    // the second, which Conv<std::string> reads as the empty text.
    return ConvOf<R>::to(f(ConvOf<A>::from(argAt(args, I))...));
  }
}

template <class R, class Tuple>
struct Invoker;
template <class R, class... A>
struct Invoker<R, std::tuple<A...>> {
  template <class F>
  static Value run(F& f, Args args) {
    return invokeTyped<R, A...>(f, args, std::index_sequence_for<A...>{});
  }
};
}  // namespace detail

template <class F>
FunctionPtr fn(F f) {
  using Traits = detail::CallableTraits<std::decay_t<F>>;
  using R = typename Traits::Result;
  using Tuple = typename Traits::ArgsTuple;
  // A callable already shaped Value(Args) is passed through with no adapter, so it sees the
  // arguments as given.
  if constexpr (std::is_same_v<Tuple, std::tuple<Args>> && std::is_same_v<R, Value>) {
    return makeFunction(std::move(f));
  } else {
    return makeFunction([f = std::move(f)](Args args) mutable { return detail::Invoker<R, Tuple>::run(f, args); });
  }
}

// Binds a method to an object; two bindings of the same method to the same object
// compare equal.
template <auto Method, class C>
FunctionPtr bindMethod(C* obj) {
  // Each instantiation, one per method, has its own tag, and the tag's address together with obj
  // identifies the binding.
  static const char tag = 0;
  using Traits = detail::CallableTraits<decltype(Method)>;
  using R = typename Traits::Result;
  using Tuple = typename Traits::ArgsTuple;
  // The lambda captures obj as a raw pointer, so the lambda itself does not own the object.
  auto call = [obj](auto&&... a) { return (obj->*Method)(std::forward<decltype(a)>(a)...); };
  return std::make_shared<Function>([call](Args args) mutable { return detail::Invoker<R, Tuple>::run(call, args); },
                                    obj, &tag);
}

}  // namespace rt
