#include "client/slipkit/RegistrationWait.h"

#include <string>

#include "client/slipkit/ScreenMessages.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Static.h"

namespace slipkit {
namespace {

// How often the box looks at the queue.
constexpr uint32_t kLookIntervalMs = 100;
constexpr uintptr_t kLookTimer = 1;
constexpr int32_t kTextId = 1001;

// The box shown while the clerk waits: IDOK once nothing waits, IDCANCEL when the clerk left it.
class WaitBox : public ui::CDialog {
 public:
  WaitBox(ui::CWnd& owner, std::function<size_t()> pending)
      : ui::CDialog(0, &owner), pending_(std::move(pending)) {}

 protected:
  void OnCreateControls() override {
    text_.Create(ScreenMessages::MessageText(kMsgRegisteringNow), ui::SS_LEFT, {}, this, kTextId);
    cancel_.Create("キャンセル", ui::BS_PUSHBUTTON, {}, this, ui::IDCANCEL);
    LayoutRows({{&text_}, {&cancel_}});
  }
  bool OnInitDialog() override {
    SetWindowText(kRegisteringTitle);
    cancel_.SetFocus();
    SetTimer(kLookTimer, kLookIntervalMs);
    return false;
  }
  void OnTimer(uintptr_t id) override {
    if (id == kLookTimer && pending_() == 0) {
      KillTimer(kLookTimer);
      EndDialog(ui::IDOK);
    }
  }
  // Enter is no way out of the wait: only the button or Escape leave it.
  void OnOK() override {}

 private:
  std::function<size_t()> pending_;
  ui::CStatic text_;
  ui::CButton cancel_;
};

}  // namespace

bool WaitForQueuedSlips(ui::CWnd& owner, const ScreenMessages& messages,
                        const std::function<size_t()>& pending) {
  if (!pending || pending() == 0)
    return true;
  if (messages.ShowMessage(kMsgStillRegistering, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return false;
  // Stored meanwhile, while the question was open.
  if (pending() == 0)
    return true;
  WaitBox box(owner, pending);
  return box.DoModal() == ui::IDOK;
}

}  // namespace slipkit
