#include "client/detaillist/J6390View.h"

#include "client/detaillist/CompDataCache.h"
#include "client/detaillist/ConditionJ6390.h"
#include "client/detaillist/ConditionP6390.h"
#include "client/detaillist/ConditionP9470.h"
#include "client/detaillist/DetailValues.h"
#include "client/detaillist/NDfDetailThread.h"
#include "client/detaillist/TblManagerJ6390.h"
#include "client/detaillist/TblManagerP6390.h"
#include "client/detaillist/TblManagerP9470.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageQueue.h"

namespace j6390 {
namespace {

constexpr int32_t kRecalculate = 7;

}  // namespace

std::unique_ptr<CCondition> MakeCondition(Screen screen) {
  switch (screen) {
    case Screen::kPurchase:
      return std::make_unique<CConditionP6390>();
    case Screen::kShipment:
      return std::make_unique<CConditionP9470>();
    default:
      return std::make_unique<CConditionJ6390>();
  }
}

std::unique_ptr<CTblManager> MakeTableManager(Screen screen, const CJ6390Doc& document) {
  switch (screen) {
    case Screen::kPurchase:
      return std::make_unique<CTblManagerP6390>(&document.slipClasses());
    case Screen::kShipment:
      return std::make_unique<CTblManagerP9470>();
    default:
      return std::make_unique<CTblManagerJ6390>(&document.slipClasses());
  }
}

CJ6390View::CJ6390View() : programId_(CurrentProgramId()) {
  OnMessage(kMsgFetchDone, &CJ6390View::OnFetchDone);
  // ファイル → 閉じる closes the frame the way its close box does; 再集計 builds the list again.
  OnCommand(kCmdClose, [this] { CloseScreen(); });
  OnCommand(kCmdRecalculate, [this] { Recalculate(); });
  OnMessage(ui::kMsgHostRequest, &CJ6390View::OnHostRequest);
  OnMessage(ui::kMsgHostValue, [this](ui::WPARAM wParam, ui::LPARAM) -> ui::LRESULT {
    hostValue_ = static_cast<int32_t>(wParam);
    return 0;
  });
  OnMessage(ui::kMsgHostNotice, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
  OnMessage(ui::kMsgPreferredSize, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
  OnMessage(ui::kMsgCloseRequest, [](ui::WPARAM, ui::LPARAM) -> ui::LRESULT { return 0; });
}

CJ6390View::~CJ6390View() {
  // A fetch still under way ends before the document can go.
  if (CJ6390Doc* doc = GetDocument())
    doc->GetRowCount(condition_ ? condition_->displayFlags() : 0);
}

CJ6390Doc* CJ6390View::GetDocument() const {
  return dynamic_cast<CJ6390Doc*>(ui::CView::GetDocument());
}

void CJ6390View::CloseScreen() {
  if (ui::CFrameWnd* frame = GetParentFrame())
    frame->PostMessage(ui::WM_CLOSE);
}

void CJ6390View::OnInitialUpdate() {
  ui::CView::OnInitialUpdate();
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  // The screen is its document's: the id the plug-in held when the view was made may have
  // moved on to another screen's.
  programId_ = doc->programId();
  CCompDataCache* cache = CCompDataCache::GetInstance();
  if (cache == nullptr || !cache->Start(CCompDataCache::kCompanyLast)) {
    ui::MessageBoxRequest request;
    request.owner = GetSafeHwnd();
    request.text = cache == nullptr ? "メモリの確保に失敗しました。" : cache->GetErrorText();
    request.caption = doc->title();
    request.type = ui::MB_OK | ui::MB_ICONWARNING;
    ui::ShowMessageBox(request);
    CloseScreen();
    return;
  }
  condition_ = MakeCondition(doc->screen());
  if (!condition_->Init(doc->programId())) {
    CloseScreen();
    return;
  }
  grid_.Create("", ui::WS_CHILD | ui::WS_VISIBLE, {}, this, kGridId);
  manager_ = MakeTableManager(doc->screen(), *doc);
  try {
    manager_->Attach(&grid_);
    if (!manager_->LoadLayout(Resources()))
      throw com::ComError(com::E_FAIL, "CTblManager::LoadLayout");
    manager_->SetHeaderCaptions();
  } catch (const std::exception& error) {
    // The grid stays as far as it was made; the clerk is told which step failed.
    ui::MessageBoxRequest request;
    request.owner = GetSafeHwnd();
    request.text = error.what();
    request.caption = doc->title();
    request.type = ui::MB_OK | ui::MB_ICONWARNING;
    ui::ShowMessageBox(request);
  }
  dateStyle_ = cache->GetDateStyle();
  earliestDate_ = cache->GetEarliestDate();
  ui::CRect client;
  GetClientRect(&client);
  grid_.MoveWindow(client);
  Recalculate();
}

void CJ6390View::Recalculate() {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return;
  try {
    if (manager_)
      manager_->LoadExpansionItems();
    doc->SetTaxRows((condition_->secondFlags() & 0x2) != 0);
    doc->ClearRows();
    grid_.put_RowCount(0);
    ado::RecordsetPtr main;
    condition_->GetRecordset(main, CCondition::kMain);
    doc->conditionHolder() = main;
    doc->OpenDetailList(main.get(), programId_, GetSafeHwnd());
  } catch (const com::ComError& error) {
    ShowComError(GetSafeHwnd(), doc->title(), error, true);
  }
}

ui::LRESULT CJ6390View::OnFetchDone(ui::WPARAM, ui::LPARAM) {
  CJ6390Doc* doc = GetDocument();
  if (doc == nullptr || !condition_)
    return 0;
  const int32_t rows = doc->GetRowCount(condition_->displayFlags());
  if (rows >= 0)
    grid_.put_RowCount(rows);
  return 0;
}

ui::LRESULT CJ6390View::OnHostRequest(ui::WPARAM, ui::LPARAM lParam) {
  const auto* request = reinterpret_cast<const ui::HostRequestRecord*>(lParam);
  if (request != nullptr && request->kind == kRecalculate) {
    Recalculate();
    return 1;
  }
  return 0;
}

void CJ6390View::OnSize(ui::UINT type, int32_t cx, int32_t cy) {
  ui::CView::OnSize(type, cx, cy);
  if (grid_.GetSafeHwnd() != ui::HWND{})
    grid_.MoveWindow(0, 0, cx, cy);
}

}  // namespace j6390
