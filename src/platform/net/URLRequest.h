#pragma once
// An address to load: the method ("GET" or "POST") and, for POST, form variables.

#include <memory>
#include <string>

#include "platform/net/URLVariables.h"
#include "runtime/Reflect.h"

namespace platform {

class URLRequest : public rt::Object {
  RT_OBJECT(URLRequest)
 public:
  URLRequest() = default;
  explicit URLRequest(std::string url_) : url(std::move(url_)) {}

  std::string url;
  std::string method = "GET";
  URLVariablesPtr data;
};

using URLRequestPtr = std::shared_ptr<URLRequest>;

}  // namespace platform
