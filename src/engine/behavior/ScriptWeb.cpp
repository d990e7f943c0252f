// Script statics of the web: opening an address in the browser, and loading one in the
// background (GET) or sending form variables to it (POST), with a handler called with
// the "complete" event when the answer has arrived.

#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "platform/net/URLLoader.h"
#include "platform/system/Browser.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

namespace {

constexpr double kCloseAfterMs = 500;

// Starts the load with the handler (or the default one); a text error while making
// the request or the loader is traced and the call returns normally.
platform::URLLoaderPtr startLoad(const std::string& address, const std::string& method,
                                 const platform::URLVariablesPtr& variables, const rt::FunctionPtr& handler) {
  try {
    auto request = std::make_shared<platform::URLRequest>(address);
    request->method = method;
    request->data = variables;
    auto loader = platform::URLLoader::load(request);
    loader->addEventListener(platform::URLLoader::COMPLETE, handler ? handler : rt::makeFunction([](rt::Args a) {
                               Script::defaultURLHandler(a.empty() ? rt::Value() : a[0]);
                               return rt::Value();
                             }));
    return loader;
  } catch (const rt::Error& e) {
    if (!e.isText()) throw;
    RT_TRACE("Cannot open URL.");
    return nullptr;
  }
}

}  // namespace

void Script::openURLInBrowser(const std::string& address) { platform::Browser::openURL(address); }

void Script::visitURL(const std::string& address, const rt::FunctionPtr& handler) {
  startLoad(address, "GET", nullptr, handler);
}

void Script::postToURL(const std::string& address, const rt::Value& variables, const rt::FunctionPtr& handler) {
  auto vars = variables.isNull() ? nullptr : std::make_shared<platform::URLVariables>(variables.toString());
  auto loader = startLoad(address, "POST", vars, handler);
  if (!loader) return;
  runLater(kCloseAfterMs, rt::makeFunction([loader](rt::Args) {
             loader->close();
             return rt::Value();
           }));
}

void Script::defaultURLHandler(const rt::Value& event) {
  std::string answer = "null";
  if (auto e = event.as<platform::Event>())
    if (auto loader = std::dynamic_pointer_cast<platform::URLLoader>(e->getTarget())) answer = loader->data;
  RT_TRACE("Visited URL: " + answer);
}

}  // namespace com::quentyl::behavior
