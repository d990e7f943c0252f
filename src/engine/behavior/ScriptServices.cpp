// Script statics of the native services that this platform has: a status post opened
// in the browser. The other services are absent and answer in Script.h.

#include "engine/behavior/Script.h"
#include "platform/system/Browser.h"
#include "runtime/PercentEncoding.h"

namespace com::quentyl::behavior {

std::string Script::tweetAddress(const std::string& message, const std::string& hashtag) {
  return "https://twitter.com/home?status=" + rt::percentEncoded(message + " " + hashtag);
}

void Script::simpleTweet(const std::string& message, const std::string& hashtag) {
  platform::Browser::openURL(tweetAddress(message, hashtag));
}

}  // namespace com::quentyl::behavior
