// What the program tells the clerk in the status pane of a form's frame (where a print went),
// kept there until the clerk acts. A registration that prints moves the form on by itself, to
// the next slip or emptied for a new one, and the focus it moves lands on an entry whose hint
// would replace the notice before the clerk could read it: while a notice is held the entries'
// hints leave the pane alone. The clerk's next key or click lets them show again.
#pragma once

#include <string_view>

namespace ui {
class CWnd;
struct MSG;
}  // namespace ui

namespace slipkit {

class PaneNotice {
 public:
  explicit PaneNotice(ui::CWnd& form) : form_(form) {}

  // `text` in the first pane of the form's top frame, held until the clerk's next input.
  void Give(std::string_view text);
  // A notice is in the pane that no hint is to replace yet.
  bool Held() const { return held_; }
  // Input going to the form, as its PreTranslateMessage sees it: a key pressed or a mouse button
  // pressed is the clerk acting, after which the hints show again.
  void OnInput(const ui::MSG& msg);

 private:
  ui::CWnd& form_;
  bool held_ = false;
};

}  // namespace slipkit
