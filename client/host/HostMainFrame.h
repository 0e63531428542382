// The client host program's main window: it opens screens by program id (the registry store
// names each program's plug-in library), shows each in a sub-window, and answers what the
// screens ask of the host frame:
//   kMsgMayClose      close the screen whose host value came with it, asking it first as its
//                     close box does
//   kMsgRunCommand    run a registered command of the active screen, by name
//   kMsgContextMenu   show a popup menu of registered command names; run the one chosen
//   kMsgEntryList     the host's entry list (this host keeps none: count 0)
//   kMsgSlipRecord    open a slip in its entry screen (kind -2), handing the asking screen over
//                     as caller; or pass a registered slip back to the screen that handed it
//                     over (kind -1). Before the entry screen opens, the open screens of its
//                     program are asked to let the slip go (kMsgLetGoOfSlip): one that holds it
//                     changed keeps it, and the host says so and brings that screen forward
//                     instead. A screen opened for a slip gives the keyboard back to the screen
//                     that asked for it when it closes.
//   kMsgFreeSlip      a screen asks the open screens of another program to let a slip go, as
//                     before kMsgSlipRecord opens one
// Each screen gets a host value of its own (kMsgHostValue) and is asked its minimum size
// (kMsgPreferredSize) when it opens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/MdiFrame.h"
#include "platform/ui/ScreenPrograms.h"
#include "platform/ui/SessionEnd.h"

namespace host {

class ScreenLibrary;

class HostMainFrame : public ui::CMDIFrameWnd {
 public:
  HostMainFrame();
  ~HostMainFrame() override;
  // The one main window of the process; null when none.
  static HostMainFrame* Instance();

  // Makes and shows the main window with the menu of the registered screens.
  bool Start();

  struct Screen {
    std::string programId;
    int32_t hostValue;
    ui::CMDIChildWnd* frame;
    ScreenLibrary* library;
    int32_t callerValue = 0;  // the host value of the screen it was opened for; 0 none
  };
  // Opens the screen of `programId`; its frame, or null after telling the user why (also kept
  // in lastError()).
  ui::CMDIChildWnd* OpenScreen(std::string_view programId);
  const std::string& lastError() const { return lastError_; }
  const std::vector<Screen>& screens() const { return screens_; }
  const Screen* FindScreen(int32_t hostValue) const;
  const Screen* FindScreen(const ui::CFrameWnd* frame) const;

  // For the frames.
  const ScreenLibrary* LibraryOf(const ui::CDocTemplate* docTemplate) const;
  void ScreenClosed(ui::CFrameWnd* frame);

  ui::MenuResource ComposeMenu(const ui::MenuResource* childMenu) const override;
  // Closes every screen without asking them, then the main window.
  bool DestroyWindow() override;
  // Closes every screen without asking them, each as its close does (a slip screen's waits for
  // the slips it queued); the main window stays.
  void CloseScreens();
  // The session manager's commit request (a checkpoint, or a log-out or shutdown not yet
  // certain), which closes nothing; made by Start.
  ui::SessionEnd* sessionEnd() { return sessionEnd_.get(); }

 protected:
  // The program's end as the clerk asks for it (画面 → 終了, the close box): every screen is
  // asked first, and only when none stays open are they closed, then the main window.
  void OnClose() override;

 private:
  ui::CMDIChildWnd* Fail(const std::string& message);
  ScreenLibrary* LoadLibrary(const std::string& path);
  ui::LRESULT OnMayClose(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnRunCommand(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnContextMenuRequest(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnEntryList(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnSlipRecord(ui::WPARAM wParam, ui::LPARAM lParam);
  void OnOpenProgram(ui::UINT id);
  // The open screens of `programId` let slip `slipId` go: kSlipLetGo when one did, kSlipNotHere
  // when none shows it, kSlipKeptChanged when one keeps it changed (the clerk was told, and that
  // screen has the keyboard).
  ui::LRESULT LetGoOfSlip(const std::string& programId, int32_t slipId);
  ui::LRESULT OnFreeSlip(ui::WPARAM wParam, ui::LPARAM lParam);
  // Activates the open window `step` places after the active one, round the list.
  void ActivateNext(int step);

  std::map<std::string, std::unique_ptr<ScreenLibrary>> libraries_;  // by path
  std::map<const ui::CDocTemplate*, ScreenLibrary*> templates_;
  std::vector<Screen> screens_;
  int32_t nextHostValue_ = 1;
  std::vector<ui::ScreenProgram> programs_;  // the menu's screens
  std::unique_ptr<ui::SessionEnd> sessionEnd_;
  std::string lastError_;
};

}  // namespace host
