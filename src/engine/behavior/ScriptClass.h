#pragma once
// The short way for script classes to declare their attributes and handlers. In the
// class body `RT_OBJECT(Self)`, and once in the source file:
//
//   using D = Design_52_52_DialogBehaviour;
//   RT_SCRIPT(D, "scripts.Design_52_52_DialogBehaviour", SceneScript) {
//     c.attribute("DialogBox_X", &D::_DialogBoxX)       // field "_DialogBoxX"
//      .attribute("Map_Inv", "_MapInv2", &D::_MapInv2)   // a field name off the rule
//      .event("DialogTrigger", &D::_customEvent_DialogTrigger)
//      .block("ShowLine", &D::_customBlock_ShowLine);
//   }
//
// Each attribute becomes a field readable and writable by name and an entry of the
// script's nameMap (display name -> field name); events and blocks become methods
// "_customEvent_<Name>" and "_customBlock_<Name>" that named messages reach. Scripts
// created by class name (as behaviours create them) get their nameMap filled.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/behavior/Script.h"

namespace com::quentyl::behavior {

using NamePairs = std::vector<std::pair<std::string, std::string>>;

template <class T>
class ScriptBuilder {
 public:
  ScriptBuilder(rt::ClassBuilder<T>& c, NamePairs& names) : c_(c), names_(names) {}

  template <class F, class C>
  ScriptBuilder& attribute(const std::string& displayName, F C::*member) {
    return attribute(displayName, Script::fieldNameOf(displayName), member);
  }
  template <class F, class C>
  ScriptBuilder& attribute(const std::string& displayName, const std::string& fieldName, F C::*member) {
    c_.field(fieldName, member);
    names_.emplace_back(displayName, fieldName);
    return *this;
  }
  // A name map entry for a field declared elsewhere (an actor behaviour's "Actor" -> "actor").
  ScriptBuilder& alias(const std::string& displayName, const std::string& fieldName) {
    names_.emplace_back(displayName, fieldName);
    return *this;
  }
  template <class M>
  ScriptBuilder& event(const std::string& name, M m) {
    c_.method("_customEvent_" + name, m);
    return *this;
  }
  template <class M>
  ScriptBuilder& block(const std::string& name, M m) {
    c_.method("_customBlock_" + name, m);
    return *this;
  }
  // Plain fields and methods, as in any class table.
  template <class F, class C>
  ScriptBuilder& field(std::string name, F C::*member) {
    c_.field(std::move(name), member);
    return *this;
  }
  template <class M>
  ScriptBuilder& method(std::string name, M m) {
    c_.method(std::move(name), m);
    return *this;
  }

 private:
  rt::ClassBuilder<T>& c_;
  NamePairs& names_;
};

// Builds a script of the class with its nameMap filled.
template <class T>
std::shared_ptr<rt::Object> createScript(const NamePairs& names) {
  auto script = std::make_shared<T>();
  for (auto& [display, field] : names) script->nameMap->set(display, rt::Value(field));
  return script;
}

}  // namespace com::quentyl::behavior

#define RT_SCRIPT_IMPL(Self_, Name, Parent, Id)                                                              \
  static void RT_CONCAT(rtScript_, Id)(::com::quentyl::behavior::ScriptBuilder<Self_> & c);                  \
  ::rt::ClassInfo& Self_::staticClass() {                                                                    \
    static ::rt::ClassInfo& info = ::rt::defineClass<Self_, Parent>(Name, [](::rt::ClassBuilder<Self_>& b) { \
      static ::com::quentyl::behavior::NamePairs names;                                                      \
      ::com::quentyl::behavior::ScriptBuilder<Self_> s(b, names);                                            \
      RT_CONCAT(rtScript_, Id)(s);                                                                           \
      b.factory([] { return ::com::quentyl::behavior::createScript<Self_>(names); });                        \
    });                                                                                                      \
    return info;                                                                                             \
  }                                                                                                          \
  [[maybe_unused]] static const ::rt::ClassInfo& RT_CONCAT(rtRegistered_, Id) = Self_::staticClass();        \
  static void RT_CONCAT(rtScript_, Id)([[maybe_unused]] ::com::quentyl::behavior::ScriptBuilder<Self_> & c)

#define RT_SCRIPT(Self_, Name, Parent) RT_SCRIPT_IMPL(Self_, Name, Parent, __COUNTER__)
