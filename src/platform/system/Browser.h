#pragma once
// Opens a URL in the user's web browser (the desktop's default handler).

#include <string>

namespace platform {

class Browser {
 public:
  // Returns false when no handler could be started.
  static bool openURL(const std::string& url);
};

}  // namespace platform
