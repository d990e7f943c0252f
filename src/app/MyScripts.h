#pragma once
// A generated class of the project that only holds two references; nothing creates
// or reads it, but it exists by name with both fields empty.

#include "app/MyAssets.h"
#include "runtime/Reflect.h"

namespace scripts {

class MyScripts : public rt::Object {
  RT_OBJECT(MyScripts)
 public:
  // A script (com.quentyl.behavior.Script) or null.
  rt::ObjectPtr s;
  std::shared_ptr<MyAssets> a;
};

}  // namespace scripts
