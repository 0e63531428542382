// The host's frame class: the sub-window of one open screen. It lets the screen's plug-in build
// its panes (CreateClient), and asks the screen before it closes: the close request
// (kMsgCloseRequest) answers 0 to close now or 1 to stay, and a screen that stayed closes later
// by telling the host it may (kMsgMayClose), when the host calls CloseNow.
#pragma once

#include "platform/ui/MdiFrame.h"
#include "platform/ui/RuntimeClass.h"
#include "platform/ui/Splitter.h"

namespace host {

class CChildFrame : public ui::CMDIChildWnd {
 public:
  // Closes without asking the screen again.
  void CloseNow();
  // Asks the screen whether it may close now (its close request, which may ask the clerk);
  // true when it may, and its close then asks nothing more.
  bool AskToClose();
  // The screen's answer goes: its next close asks it again.
  void ForgetCloseAnswer() { closeApproved_ = false; }
  bool DestroyWindow() override;

  bool OnCreateClient(ui::CCreateContext* context) override;

 protected:
  void OnClose() override;

 private:
  ui::CSplitterWnd splitter_;  // offered to the plug-in for its panes
  bool closeApproved_ = false;
};

inline constexpr ui::FrameClass kChildFrameClass =
    ui::RuntimeClassOf<CChildFrame, ui::CFrameWnd>("CChildFrame");

}  // namespace host
