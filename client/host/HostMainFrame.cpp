#include "client/host/HostMainFrame.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "client/host/HostChildFrame.h"
#include "client/host/ScreenLibrary.h"
#include "platform/com/Text.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/ui/Application.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/View.h"

namespace host {
namespace {

HostMainFrame* theHost = nullptr;

// The host's own commands, in a range no screen uses.
constexpr ui::UINT kOpenProgramFirst = 0xDC00;
constexpr ui::UINT kOpenProgramCount = 0x100;
constexpr ui::UINT kCascade = 0xDD00;
constexpr ui::UINT kTile = 0xDD01;
constexpr ui::UINT kNextWindow = 0xDD02;
constexpr ui::UINT kPreviousWindow = 0xDD03;
// The open windows in the ウィンドウ menu.
constexpr ui::UINT kWindowFirst = 0xDE00;
constexpr ui::UINT kWindowCount = 0x100;
constexpr uint32_t kF6 = ui::VK_F1 + 5;
constexpr char kCaption[] = "NUVO";
// The slip to open is held changed by another open screen.
constexpr int32_t kSlipChangedElsewhere = 9933;

// The text of command `id` in a screen's menu; "" when it has none.
std::string MenuText(const std::vector<ui::MenuItem>& items, ui::UINT id) {
  for (const ui::MenuItem& item : items) {
    if (!item.items.empty()) {
      if (std::string text = MenuText(item.items, id); !text.empty())
        return text;
    } else if (!item.separator && item.id == id) {
      return item.text;
    }
  }
  return {};
}

// A program id in a record field, or "" when the field holds none.
std::string ProgramIdOf(const char16_t (&field)[16]) {
  try {
    const std::string id = com::text::FromUtf16(ui::FieldText(field, 16));
    return ui::IsValidProgramId(id) ? id : std::string();
  } catch (const com::text::TextError&) {
    return {};
  }
}

}  // namespace

HostMainFrame::HostMainFrame() {
  theHost = this;
  OnMessage(ui::kMsgMayClose, &HostMainFrame::OnMayClose);
  OnMessage(ui::kMsgRunCommand, &HostMainFrame::OnRunCommand);
  OnMessage(ui::kMsgContextMenu, &HostMainFrame::OnContextMenuRequest);
  OnMessage(ui::kMsgEntryList, &HostMainFrame::OnEntryList);
  OnMessage(ui::kMsgSlipRecord, &HostMainFrame::OnSlipRecord);
  OnMessage(ui::kMsgFreeSlip, &HostMainFrame::OnFreeSlip);
  OnCommandRange(kOpenProgramFirst, kOpenProgramFirst + kOpenProgramCount - 1,
                 [this](ui::UINT id) { OnOpenProgram(id); });
  OnCommand(kCascade, [this] { MDICascade(); });
  OnCommand(kTile, [this] { MDITile(); });
  OnCommand(ui::ID_APP_EXIT, [this] { SendMessage(ui::WM_CLOSE); });
  // Ctrl+F6 and Ctrl+Tab go to the next window, with Shift to the one before.
  OnCommand(kNextWindow, [this] { ActivateNext(1); });
  OnCommand(kPreviousWindow, [this] { ActivateNext(-1); });
  OnCommandRange(kWindowFirst, kWindowFirst + kWindowCount - 1, [this](ui::UINT id) {
    if (const size_t index = id - kWindowFirst; index < screens_.size())
      MDIActivate(screens_[index].frame);
  });
  SetAccelerators({{kF6, ui::FCONTROL, kNextWindow},
                   {ui::VK_TAB, ui::FCONTROL, kNextWindow},
                   {kF6, ui::FCONTROL | ui::FSHIFT, kPreviousWindow},
                   {ui::VK_TAB, ui::FCONTROL | ui::FSHIFT, kPreviousWindow}});
}

HostMainFrame::~HostMainFrame() {
  if (theHost == this)
    theHost = nullptr;
}

HostMainFrame* HostMainFrame::Instance() {
  return theHost;
}

bool HostMainFrame::Start() {
  if (!CreateMain("NUVO 販売管理"))
    return false;
  ui::AfxSetMainWnd(this);
  programs_ = ui::ListScreenPrograms();
  if (programs_.size() > kOpenProgramCount)
    programs_.resize(kOpenProgramCount);
  CreateStatusBar({""});
  RefreshMenuBar();
  // The screen's room, as a clerk's desktop gives it (at least the size the screens are laid
  // out for).
  MoveWindow(0, 0, std::max(1024, ui::GetSystemMetrics(ui::SM_CXFULLSCREEN)),
             std::max(768, ui::GetSystemMetrics(ui::SM_CYFULLSCREEN)));
  ShowWindow(ui::SW_SHOW);
  // A checkpoint, or a log-out another program may still cancel, closes nothing: the slips
  // queued are journaled, and a typed slip stays on its screen. A log-out that goes on ends the
  // program, whose end closes the screens (main.cpp).
  sessionEnd_ = std::make_unique<ui::SessionEnd>();
  return true;
}

ui::MenuResource HostMainFrame::ComposeMenu(const ui::MenuResource* childMenu) const {
  std::vector<ui::MenuItem> screens;
  for (size_t i = 0; i < programs_.size(); ++i)
    screens.push_back(ui::MenuItem::Command(kOpenProgramFirst + static_cast<ui::UINT>(i),
                                            programs_[i].programId + " " + programs_[i].caption));
  if (!screens.empty())
    screens.push_back(ui::MenuItem::Separator());
  screens.push_back(ui::MenuItem::Command(ui::ID_APP_EXIT, "終了(&X)"));
  ui::MenuResource menu;
  menu.popups.push_back(ui::MenuItem::Popup("画面(&G)", std::move(screens)));
  if (childMenu != nullptr)
    menu.popups.insert(menu.popups.end(), childMenu->popups.begin(), childMenu->popups.end());
  std::vector<ui::MenuItem> windows{ui::MenuItem::Command(kCascade, "重ねて表示(&C)"),
                                    ui::MenuItem::Command(kTile, "並べて表示(&T)")};
  if (!screens_.empty())
    windows.push_back(ui::MenuItem::Separator());
  // Each open window by its number, the first nine by that digit as their key.
  for (size_t i = 0; i < screens_.size() && i < kWindowCount; ++i) {
    const std::string number = std::to_string(i + 1);
    const std::string key = i < 9 ? "&" + number : number;
    windows.push_back(ui::MenuItem::Command(kWindowFirst + static_cast<ui::UINT>(i),
                                            key + " " + screens_[i].frame->GetWindowText()));
  }
  menu.popups.push_back(ui::MenuItem::Popup("ウィンドウ(&W)", std::move(windows)));
  return menu;
}

ui::CMDIChildWnd* HostMainFrame::Fail(const std::string& message) {
  lastError_ = message;
  MessageBox(message, kCaption, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return nullptr;
}

ScreenLibrary* HostMainFrame::LoadLibrary(const std::string& path) {
  if (const auto it = libraries_.find(path); it != libraries_.end())
    return it->second.get();
  auto library = ScreenLibrary::Load(path);
  ScreenLibrary* raw = library.get();
  libraries_[path] = std::move(library);
  return raw;
}

ui::CMDIChildWnd* HostMainFrame::OpenScreen(std::string_view programId) {
  lastError_.clear();
  const std::string id(programId);
  const auto program = ui::FindScreenProgram(id);
  if (!program)
    return Fail("画面 " + id + " は登録されていません。");
  ScreenLibrary* library = nullptr;
  try {
    library = LoadLibrary(program->modulePath);
  } catch (const std::exception& e) {
    return Fail("画面 " + id + " を開けません。" + e.what());
  }
  ui::CDocTemplate* docTemplate = library->CreateDocTemplate(kChildFrameClass, id);
  if (docTemplate == nullptr)
    return Fail("画面 " + id + " を開けません。プラグインがこの画面を持っていません。");
  templates_[docTemplate] = library;
  ui::CDocument* document = docTemplate->OpenDocumentFile(nullptr);
  ui::CView* view = document ? document->GetFirstView() : nullptr;
  auto* frame = view ? dynamic_cast<ui::CMDIChildWnd*>(view->GetParentFrame()) : nullptr;
  if (frame == nullptr) {
    if (document != nullptr)
      document->OnCloseDocument();
    return Fail("画面 " + id + " を開けませんでした。");
  }
  const Screen screen{id, nextHostValue_++, frame, library};
  screens_.push_back(screen);
  if (document->GetTitle().empty())
    frame->SetWindowText(program->caption);

  ui::CView* active = frame->GetActiveView() ? frame->GetActiveView() : view;
  active->SendMessage(ui::kMsgHostValue, static_cast<ui::WPARAM>(screen.hostValue));
  ui::MinMaxInfo limits{};
  active->SendMessage(ui::kMsgPreferredSize, 0, reinterpret_cast<ui::LPARAM>(&limits));
  if (limits.minTrackSize.x > 0 && limits.minTrackSize.y > 0)
    frame->SetMinimumClientSize(limits.minTrackSize.x, limits.minTrackSize.y);
  MDIActivate(frame);
  frame->FillMdiArea();
  RefreshMenuBar();
  return frame;
}

const HostMainFrame::Screen* HostMainFrame::FindScreen(int32_t hostValue) const {
  for (const Screen& s : screens_) {
    if (s.hostValue == hostValue)
      return &s;
  }
  return nullptr;
}

const HostMainFrame::Screen* HostMainFrame::FindScreen(const ui::CFrameWnd* frame) const {
  for (const Screen& s : screens_) {
    if (s.frame == frame)
      return &s;
  }
  return nullptr;
}

const ScreenLibrary* HostMainFrame::LibraryOf(const ui::CDocTemplate* docTemplate) const {
  const auto it = templates_.find(docTemplate);
  return it == templates_.end() ? nullptr : it->second;
}

void HostMainFrame::ActivateNext(int step) {
  if (screens_.empty())
    return;
  const ui::CMDIChildWnd* active = MDIGetActive();
  const auto it = std::find_if(screens_.begin(), screens_.end(),
                               [active](const Screen& s) { return s.frame == active; });
  const auto count = static_cast<ptrdiff_t>(screens_.size());
  const ptrdiff_t at = it == screens_.end() ? 0 : it - screens_.begin();
  MDIActivate(screens_[static_cast<size_t>(((at + step) % count + count) % count)].frame);
}

void HostMainFrame::ScreenClosed(ui::CFrameWnd* frame) {
  const Screen* closed = FindScreen(frame);
  const int32_t caller = closed != nullptr ? closed->callerValue : 0;
  screens_.erase(std::remove_if(screens_.begin(), screens_.end(),
                                [frame](const Screen& s) { return s.frame == frame; }),
                 screens_.end());
  // A screen's panes (its hints, its slip's state) go with the last screen: the host's own
  // empty pane stands again, so nothing of a closed screen is still shown.
  if (screens_.empty() && widget() != nullptr)
    CreateStatusBar({""});
  if (widget() != nullptr)
    RefreshMenuBar();
  // The screen opened for a slip gives the keyboard back to the one that asked for it, once the
  // window system has activated whichever window it would.
  // The host may be gone by then (the program's end closes every screen).
  if (caller != 0 && FindScreen(caller) != nullptr)
    ui::PostTask([caller] {
      HostMainFrame* host = Instance();
      if (const Screen* back = host != nullptr ? host->FindScreen(caller) : nullptr)
        host->MDIActivate(back->frame);
    });
}

void HostMainFrame::OnClose() {
  // Every screen is asked before any closes: one that stays open (the clerk kept its input, or
  // it closes itself later) keeps every screen open and the program running.
  const std::vector<Screen> open = screens_;
  std::vector<CChildFrame*> asked;
  for (const Screen& s : open) {
    auto* frame = dynamic_cast<CChildFrame*>(s.frame);
    if (FindScreen(s.hostValue) == nullptr || frame == nullptr)
      continue;
    if (!frame->AskToClose()) {
      // The screens that agreed are asked again at the next close.
      for (CChildFrame* agreed : asked)
        agreed->ForgetCloseAnswer();
      return;
    }
    asked.push_back(frame);
  }
  CloseScreens();
  if (!screens_.empty())
    return;
  DestroyWindow();
  ui::Application::Quit(0);
}

bool HostMainFrame::DestroyWindow() {
  CloseScreens();
  return ui::CMDIFrameWnd::DestroyWindow();
}

void HostMainFrame::CloseScreens() {
  const std::vector<Screen> open = screens_;
  for (const Screen& s : open) {
    if (auto* frame = dynamic_cast<CChildFrame*>(s.frame))
      frame->CloseNow();
  }
}

ui::LRESULT HostMainFrame::OnMayClose(ui::WPARAM, ui::LPARAM lParam) {
  // The host value names the screen; the program id text that comes with it is not needed.
  // The screen is closed as its close box closes it: it is asked first (its close request), so
  // that typed input never goes unasked, whichever road asked for the close.
  const Screen* screen = FindScreen(static_cast<int32_t>(lParam));
  if (screen != nullptr)
    screen->frame->SendMessage(ui::WM_CLOSE);
  return 0;
}

ui::LRESULT HostMainFrame::OnRunCommand(ui::WPARAM wParam, ui::LPARAM) {
  const Screen* screen = FindScreen(MDIGetActive());
  const auto* name = reinterpret_cast<const char16_t*>(wParam);
  if (screen == nullptr || name == nullptr)
    return 0;
  const auto id = screen->library->CommandId(ui::FieldText(name, 256));
  if (!id)
    return 0;
  screen->frame->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(static_cast<uint16_t>(*id), 0), 0);
  return 1;
}

ui::LRESULT HostMainFrame::OnContextMenuRequest(ui::WPARAM wParam, ui::LPARAM lParam) {
  const auto* record = reinterpret_cast<const ui::HostMenuRecord*>(wParam);
  const auto* point = reinterpret_cast<const ui::CPoint*>(lParam);
  const Screen* screen = FindScreen(MDIGetActive());
  if (record == nullptr || screen == nullptr)
    return 0;
  ui::PopupMenuRequest request{GetSafeHwnd(), point ? *point : ui::CPoint{}, {}};
  const ui::MenuResource* screenMenu = screen->frame->GetMenuResource();
  const int32_t count = std::clamp(record->count, 0, ui::HostMenuRecord::kMaxEntries);
  for (int32_t i = 0; i < count; ++i) {
    const ui::HostMenuEntry& entry = record->entries[i];
    if (entry.separator != 0) {
      request.items.push_back({0, {}, true, false, false});
      continue;
    }
    const std::u16string_view name = ui::FieldText(entry.name, 256);
    const auto id = screen->library->CommandId(name);
    if (!id)
      continue;  // a name the screen never registered
    const auto state = screen->frame->QueryCommandState(*id);
    std::string text = screenMenu ? MenuText(screenMenu->popups, *id) : std::string();
    if (text.empty())
      text = com::text::FromUtf16(name);
    request.items.push_back({*id, text, false, entry.enabled != 0 && state.enabled, false});
  }
  const ui::UINT chosen = ui::CurrentInteraction().TrackPopupMenu(request);
  // Only an item offered, and enabled, runs.
  const bool offered = std::any_of(request.items.begin(), request.items.end(), [&](const auto& i) {
    return !i.separator && i.enabled && i.id == chosen;
  });
  if (chosen != 0 && offered)
    screen->frame->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(static_cast<uint16_t>(chosen), 0), 0);
  return 0;
}

ui::LRESULT HostMainFrame::OnEntryList(ui::WPARAM, ui::LPARAM) {
  return 0;
}

ui::LRESULT HostMainFrame::OnSlipRecord(ui::WPARAM wParam, ui::LPARAM) {
  const auto* record = reinterpret_cast<const ui::HostSlipRecord*>(wParam);
  if (record == nullptr)
    return 0;
  ui::HostRequestRecord request{record->requestKind, record->values, 2};
  if (record->kind == ui::HostSlipRecord::kOpenSlip) {
    const std::string target = ProgramIdOf(record->programId);
    if (target.empty())
      return 0;
    if (record->values != nullptr && LetGoOfSlip(target, record->values[0]) == ui::kSlipKeptChanged)
      return 0;
    ui::CMDIChildWnd* frame = OpenScreen(target);
    if (frame == nullptr || frame->GetActiveView() == nullptr)
      return 0;
    for (Screen& s : screens_)
      if (s.frame == frame)
        s.callerValue = record->hostValue;
    ui::HostCallerRecord caller{};
    std::copy(std::begin(record->ownProgramId), std::end(record->ownProgramId), caller.programId);
    caller.programId[15] = u'\0';
    caller.value = record->hostValue;
    frame->GetActiveView()->SendMessage(ui::kMsgHostRequest, reinterpret_cast<ui::WPARAM>(&caller),
                                        reinterpret_cast<ui::LPARAM>(&request));
    return 1;
  }
  if (record->kind == ui::HostSlipRecord::kSlipResult) {
    const Screen* caller = FindScreen(record->callerValue);
    if (caller == nullptr || caller->frame->GetActiveView() == nullptr)
      return 0;
    caller->frame->GetActiveView()->SendMessage(ui::kMsgHostRequest, 0,
                                                reinterpret_cast<ui::LPARAM>(&request));
    return 1;
  }
  return 0;
}

ui::LRESULT HostMainFrame::OnFreeSlip(ui::WPARAM wParam, ui::LPARAM lParam) {
  const auto* name = reinterpret_cast<const char16_t*>(wParam);
  if (name == nullptr)
    return ui::kSlipNotHere;
  std::string programId;
  try {
    programId = com::text::FromUtf16(ui::FieldText(name, 16));
  } catch (const com::text::TextError&) {
    return ui::kSlipNotHere;
  }
  if (!ui::IsValidProgramId(programId))
    return ui::kSlipNotHere;
  return LetGoOfSlip(programId, static_cast<int32_t>(lParam));
}

ui::LRESULT HostMainFrame::LetGoOfSlip(const std::string& programId, int32_t slipId) {
  if (slipId == 0)
    return ui::kSlipNotHere;
  ui::LRESULT answer = ui::kSlipNotHere;
  const std::vector<Screen> open = screens_;
  for (const Screen& s : open) {
    ui::CView* view = s.programId == programId ? s.frame->GetActiveView() : nullptr;
    const ui::LRESULT said =
        view != nullptr ? view->SendMessage(ui::kMsgLetGoOfSlip, static_cast<ui::WPARAM>(slipId))
                        : ui::kSlipNotHere;
    if (said == ui::kSlipLetGo)
      answer = said;
    if (said != ui::kSlipKeptChanged)
      continue;
    // Which screen it is: named in the box, then brought forward with the keyboard where it was.
    MessageBox(nvoresource::MessageText(kSlipChangedElsewhere) + "\n\n" + s.frame->GetWindowText(),
               kCaption, ui::MB_OK | ui::MB_ICONINFORMATION);
    MDIActivate(s.frame);
    return ui::kSlipKeptChanged;
  }
  return answer;
}

void HostMainFrame::OnOpenProgram(ui::UINT id) {
  const size_t index = id - kOpenProgramFirst;
  if (index < programs_.size())
    OpenScreen(programs_[index].programId);
}

}  // namespace host
