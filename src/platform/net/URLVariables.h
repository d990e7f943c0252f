#pragma once
// Form variables: "name=value" pairs joined by "&", URL-encoded. Parsing decodes each
// name and value ("+" is a space); the text form encodes them again.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Reflect.h"

namespace platform {

class URLVariables : public rt::Object {
  RT_OBJECT(URLVariables)
 public:
  URLVariables() = default;
  // A pair without "=" has an empty value; a pair whose escapes are broken is kept as
  // written.
  explicit URLVariables(const std::string& encoded);

  std::string toString() const override;

  std::vector<std::pair<std::string, std::string>> pairs;
};

using URLVariablesPtr = std::shared_ptr<URLVariables>;

}  // namespace platform
