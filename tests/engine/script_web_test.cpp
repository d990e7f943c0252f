// Script statics of the web against a local HTTP server: a GET whose answer reaches the
// handler (or the default handler's trace), a POST with and without form variables,
// and a transfer that fails.

#include <gtest/gtest.h>

#include <string>

#include "EngineHarness.h"
#include "platform/net/URLLoader.h"
#include "support/LocalHttpServer.h"

using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using engine_testing::Traces;
using testing_support::LocalHttpServer;

namespace {
rt::FunctionPtr recorder(std::vector<std::string>& answers) {
  return rt::makeFunction([&answers](rt::Args a) {
    auto e = a.empty() ? nullptr : a[0].as<platform::Event>();
    auto loader = e ? std::dynamic_pointer_cast<platform::URLLoader>(e->getTarget()) : nullptr;
    answers.push_back(e ? e->type + ":" + (loader ? loader->data : "?") : "no event");
    return rt::Value();
  });
}
}  // namespace

TEST(ScriptWeb, AGetHandsTheAnswerToTheHandlerOnTheMainThread) {
  EngineHarness h;
  LocalHttpServer server("the answer");
  std::vector<std::string> answers;
  Script::visitURL(server.url("/page?x=1"), recorder(answers));
  EXPECT_TRUE(answers.empty());  // nothing arrives before the loop polls
  ASSERT_TRUE(platform::URLLoader::waitIdle(10));
  EXPECT_EQ(answers, std::vector<std::string>{"complete:the answer"});
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].line, "GET /page?x=1 HTTP/1.1");

  Traces traces;
  Script::staticClass().staticMethod("visitURL")->invoke(rt::Args(std::vector<rt::Value>{rt::Value(server.url())}));
  ASSERT_TRUE(platform::URLLoader::waitIdle(10));
  EXPECT_EQ(traces.count("Visited URL: the answer"), 1);
}

TEST(ScriptWeb, APostSendsItsFormVariables) {
  EngineHarness h;
  LocalHttpServer server("ok");
  std::vector<std::string> answers;
  Script::postToURL(server.url("/scores"), rt::Value("name=Ann%20Lee&score=12&note=a+b"), recorder(answers));
  Script::postToURL(server.url("/empty"), rt::Value(), recorder(answers));
  ASSERT_TRUE(platform::URLLoader::waitIdle(10));
  EXPECT_EQ(answers, (std::vector<std::string>{"complete:ok", "complete:ok"}));
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].line, "POST /scores HTTP/1.1");
  EXPECT_EQ(requests[0].body, "name=Ann%20Lee&score=12&note=a%20b");
  EXPECT_EQ(requests[1].line, "POST /empty HTTP/1.1");
  EXPECT_EQ(requests[1].body, "");
  // The loader is closed by a task half a second later; it does nothing to a loader
  // whose answer came.
  EXPECT_EQ(h.engine->tasks->length(), 2);
  h.frames(60, 10);
  EXPECT_EQ(h.engine->tasks->length(), 0);
}

TEST(ScriptWeb, AFailedTransferCallsNoHandler) {
  EngineHarness h;
  LocalHttpServer server("missing", 404);
  std::vector<std::string> answers;
  Traces traces;
  Script::visitURL(server.url("/gone"), recorder(answers));
  Script::visitURL("http://127.0.0.1:1/nothing-listens", nullptr);
  ASSERT_TRUE(platform::URLLoader::waitIdle(20));
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(traces.count("Visited URL: ", true), 0);
  Script::openURLInBrowser("");  // refused by the platform: no trace, no event
  EXPECT_EQ(traces.lines.size(), 0u);
}
