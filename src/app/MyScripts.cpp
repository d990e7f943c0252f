/*
 * Registers MyScripts for reflection with its fields s and a.
 */
#include "app/MyScripts.h"

namespace scripts {

RT_REFLECT(MyScripts, "scripts.MyScripts", rt::Object) { c.field("s", &MyScripts::s).field("a", &MyScripts::a); }

}  // namespace scripts
