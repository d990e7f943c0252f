#pragma once
// An engine callback with typed arguments (a store's load callback, a key-state or
// mouse listener added straight on the script) whose body gets its typed script, built
// on kit::bound: rt::fn needs the argument types spelled out, which kit::bound's
// forwarding callable does not give it.
//
//   Script::loadGame("mySave", scriptFn<bool>(*this, [](S& self, bool ok) { ... }));

#include <utility>

#include "game/kit/Behaviours.h"
#include "runtime/Convert.h"
#include "runtime/Function.h"

namespace scripts {

// An engine function taking A... that calls body(script, A...) while the script lives
// and does nothing once it is gone (the script is held weakly).
template <class... A, class S, class F>
rt::FunctionPtr scriptFn(S& script, F body) {
  return rt::fn([call = kit::bound(script, std::move(body))](A... args) mutable { call(args...); });
}

}  // namespace scripts
