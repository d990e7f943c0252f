#pragma once
// A modal message box with one OK button, owned by the application's window when there
// is one (none before the window exists). Where no message box
// can be shown (no display, no dialog support), the caption and message go to
// standard error instead, as "<caption>: <message>".

#include <functional>
#include <string>

namespace platform {

class MessageBox {
 public:
  // Returns true when a box was shown, false when the text went to standard error.
  static bool showError(const std::string& caption, const std::string& message);

  // Shows the boxes instead of the system (tests): it gets the caption and message and
  // answers as showError does. An empty function puts the system's boxes back.
  using Presenter = std::function<bool(const std::string& caption, const std::string& message)>;
  static void setPresenter(Presenter presenter);
};

}  // namespace platform
