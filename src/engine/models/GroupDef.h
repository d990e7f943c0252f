/*
 * A reflected runtime object that pairs a group's integer ID with its name; GroupDef.cpp registers
 * both fields for reflection.
 */
#pragma once
// A declared actor group.

#include <cstdint>
#include <string>

#include "runtime/Reflect.h"

namespace com::quentyl::models {

class GroupDef : public rt::Object {
  RT_OBJECT(GroupDef)
 public:
  GroupDef() = default;
  GroupDef(int32_t ID, std::string name) : ID(ID), name(std::move(name)) {}
  int32_t ID = 0;
  std::string name;
};

}  // namespace com::quentyl::models
