#pragma once
// A modal message box with one OK button and no owner window. Where no message box
// can be shown (no display, no dialog support), the caption and message go to
// standard error instead, as "<caption>: <message>".

#include <string>

namespace platform {

class MessageBox {
 public:
  // Returns true when a box was shown, false when the text went to standard error.
  static bool showError(const std::string& caption, const std::string& message);
};

}  // namespace platform
