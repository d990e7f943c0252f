#pragma once
// Declaring a class to the runtime. In the class body:
//
//   class RGB : public rt::Object {
//     RT_OBJECT(RGB)
//    public:
//     double r = 0;
//     void set(double r, double g, double b);
//   };
//
// and once in its source file, one short table:
//
//   RT_REFLECT(RGB, "com.quentyl.utils.RGB", rt::Object) {
//     c.field("r", &RGB::r).method("set", &RGB::set);
//   }

#include <memory>
#include <string>
#include <type_traits>

#include "runtime/ClassInfo.h"
#include "runtime/Convert.h"
#include "runtime/Error.h"
#include "runtime/Object.h"

namespace rt {

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A data member, read and written by name with conversion to its kind.
  template <class F, class C>
  ClassBuilder& field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.addField(FieldInfo{std::move(name), Conv<F>::kind,
                             [member](const Object& o) { return Conv<F>::to(static_cast<const T&>(o).*member); },
                             [member](Object& o, const Value& v) { static_cast<T&>(o).*member = Conv<F>::from(v); }});
    return *this;
  }

  // A data member whose writes by name are followed by a call of after(), which keeps
  // what depends on the field up to date.
  template <class F, class C, class A>
  ClassBuilder& field(std::string name, F C::*member, void (A::*after)()) {
    static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<A, T>);
    info_.addField(FieldInfo{std::move(name), Conv<F>::kind,
                             [member](const Object& o) { return Conv<F>::to(static_cast<const T&>(o).*member); },
                             [member, after](Object& o, const Value& v) {
                               static_cast<T&>(o).*member = Conv<F>::from(v);
                               (static_cast<T&>(o).*after)();
                             }});
    return *this;
  }

  // A property read and written through accessor methods (get_x / set_x).
  template <class G, class S>
  ClassBuilder& property(std::string name, G getter, S setter) {
    using R = typename detail::CallableTraits<G>::Result;
    FieldInfo f{
        std::move(name),
        ConvOf<R>::kind,
        [getter](const Object& o) { return ConvOf<R>::to((static_cast<T&>(const_cast<Object&>(o)).*getter)()); },
        {}};
    if constexpr (!std::is_same_v<S, std::nullptr_t>) {
      using A = std::tuple_element_t<0, typename detail::CallableTraits<S>::ArgsTuple>;
      f.set = [setter](Object& o, const Value& v) { (static_cast<T&>(o).*setter)(ConvOf<A>::from(v)); };
    }
    info_.addField(std::move(f));
    return *this;
  }

  // A method, called by name with a list of arguments.
  template <class M>
  ClassBuilder& method(std::string name, M m) {
    using Traits = detail::CallableTraits<M>;
    using R = typename Traits::Result;
    using Tuple = typename Traits::ArgsTuple;
    info_.addMethod(MethodInfo{std::move(name), [m](Object& o, Args args) {
                                 auto& self = static_cast<T&>(o);
                                 auto call = [&self, m](auto&&... a) {
                                   return (self.*m)(std::forward<decltype(a)>(a)...);
                                 };
                                 return detail::Invoker<R, Tuple>::run(call, args);
                               }});
    return *this;
  }

  // A method given as a callable taking the object and the raw argument list, for
  // methods whose arguments are optional or of mixed kinds.
  ClassBuilder& rawMethod(std::string name, std::function<Value(T&, Args)> f) {
    info_.addMethod(MethodInfo{std::move(name), [f](Object& o, Args a) { return f(static_cast<T&>(o), a); }});
    return *this;
  }

  // A static value, readable by name (and writable, with conversion, unless constant).
  template <class V>
  ClassBuilder& staticField(std::string name, V* address) {
    StaticInfo s{std::move(name), [address] { return ConvOf<std::remove_const_t<V>>::to(*address); }, {}};
    if constexpr (!std::is_const_v<V>) s.set = [address](const Value& v) { *address = ConvOf<V>::from(v); };
    info_.addStatic(std::move(s));
    return *this;
  }

  // A static function, callable by name.
  template <class F>
  ClassBuilder& staticMethod(std::string name, F* f) {
    using Traits = detail::CallableTraits<F*>;
    using R = typename Traits::Result;
    using Tuple = typename Traits::ArgsTuple;
    info_.addStaticMethod(
        StaticMethodInfo{std::move(name), [f](Args args) { return detail::Invoker<R, Tuple>::run(f, args); }});
    return *this;
  }
  ClassBuilder& rawStaticMethod(std::string name, std::function<Value(Args)> f) {
    info_.addStaticMethod(StaticMethodInfo{std::move(name), std::move(f)});
    return *this;
  }

  // Classes that need constructor arguments (or none) set their own factory.
  ClassBuilder& factory(std::function<std::shared_ptr<Object>()> f) {
    info_.setFactory(std::move(f));
    return *this;
  }
  ClassBuilder& noFactory() {
    info_.setFactory({});
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T, class Parent>
ClassInfo& defineClass(const char* name, void (*describe)(ClassBuilder<T>&)) {
  static ClassInfo info(name, &Parent::staticClass());
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
    info.setFactory([] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
  ClassBuilder<T> b(info);
  describe(b);
  registry::add(info);
  return info;
}

}  // namespace rt

#define RT_OBJECT(Self)                  \
 public:                                 \
  static ::rt::ClassInfo& staticClass(); \
  const ::rt::ClassInfo& classInfo() const override { return staticClass(); }

#define RT_CONCAT_INNER(a, b) a##b
#define RT_CONCAT(a, b) RT_CONCAT_INNER(a, b)

#define RT_REFLECT_IMPL(Self, Name, Parent, Id)                                                        \
  static void RT_CONCAT(rtDescribe_, Id)(::rt::ClassBuilder<Self> & c);                                \
  ::rt::ClassInfo& Self::staticClass() {                                                               \
    static ::rt::ClassInfo& info = ::rt::defineClass<Self, Parent>(Name, &RT_CONCAT(rtDescribe_, Id)); \
    return info;                                                                                       \
  }                                                                                                    \
  [[maybe_unused]] static const ::rt::ClassInfo& RT_CONCAT(rtRegistered_, Id) = Self::staticClass();   \
  static void RT_CONCAT(rtDescribe_, Id)([[maybe_unused]] ::rt::ClassBuilder<Self> & c)

#define RT_REFLECT(Self, Name, Parent) RT_REFLECT_IMPL(Self, Name, Parent, __COUNTER__)
