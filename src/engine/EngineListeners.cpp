// Engine: walking listener lists.

#include <vector>

#include "engine/Engine.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace com::quentyl {

namespace {

// The index advances only when the function called is still in the list, so a
// function that removes itself does not make the walk skip the next one; functions
// added during the walk are called in it.
void walk(const rt::ListPtr& list, std::initializer_list<rt::Value> values) {
  if (!list) return;
  std::vector<rt::Value> args(values);
  args.emplace_back(list);
  rt::Args argv(args.data(), args.size());
  int32_t i = 0;
  while (i < list->length()) {
    rt::Value f = list->get(i);
    try {
      if (auto fn = f.function()) fn->call(argv);
      if (list->indexOf(f) >= 0) ++i;
    } catch (const rt::Error& e) {
      if (!e.isText()) throw;
      RT_TRACE(e.value().toString());
      ++i;
    }
  }
}

}  // namespace

void Engine::invokeListeners(const rt::ListPtr& list) { walk(list, {}); }
void Engine::invokeListeners2(const rt::ListPtr& list, const rt::Value& a) { walk(list, {a}); }
void Engine::invokeListeners3(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b) { walk(list, {a, b}); }

}  // namespace com::quentyl
