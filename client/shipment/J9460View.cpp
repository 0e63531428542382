#include "client/shipment/J9460View.h"

#include <cstdint>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460Resources.h"
#include "client/slipkit/DropInputQuestion.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Messages.h"

namespace j9460 {
namespace {

constexpr ui::UINT kTitleId = 9461;
constexpr ui::UINT kTaxRatesId = 1027;
constexpr ui::UINT kCloseCommand = 32802;

}  // namespace

CJ9460View::CJ9460View() : ui::CFormView(kFormId) {
  // The host asks before it closes the screen on every road; typed input is not dropped unasked.
  OnMessage(ui::kMsgCloseRequest, [this](ui::WPARAM, ui::LPARAM) {
    const CJ9460Doc* doc = GetDocument();
    const bool typed = doc != nullptr && doc->IsModified();
    const bool mayClose = slipkit::MayDropInput(typed, [doc](int32_t message) {
      return doc->ShowMessage(message, ui::MB_YESNO | ui::MB_ICONQUESTION);
    });
    return ui::LRESULT{mayClose ? 0 : 1};
  });
  for (const ui::UINT notice : {kMsgQueueNotice, kMsgNumberNotice})
    OnMessage(notice, [this, notice](ui::WPARAM value, ui::LPARAM) {
      notices_.push_back({notice, value});
      return ui::LRESULT{0};
    });
  // Closed as the close box closes it, so that the same question is asked.
  OnCommand(kCloseCommand, [this] {
    if (ui::CFrameWnd* frame = GetParentFrame())
      frame->PostMessage(ui::WM_CLOSE);
  });
}

CJ9460Doc* CJ9460View::GetDocument() const {
  return dynamic_cast<CJ9460Doc*>(ui::CFormView::GetDocument());
}

void CJ9460View::OnCreateControls() {
  title_.Create("", ui::SS_LEFT, {}, this, kTitleId);
  taxRates_.Create("", ui::SS_LEFT, {}, this, kTaxRatesId);
  LayoutRows({{&title_}, {&taxRates_}});
}

void CJ9460View::AskHostForStockDate() {
  CJ9460Doc* doc = GetDocument();
  ui::CWnd* host = GetTopLevelFrame();
  doc->loads().SetStockCarryOverDate(-1);
  if (host == nullptr)
    return;
  const auto count = static_cast<int32_t>(host->SendMessage(ui::kMsgEntryList, 0, 0));
  if (count <= 0 || count > 4096)
    return;
  std::vector<ui::HostEntry> entries(static_cast<size_t>(count));
  host->SendMessage(ui::kMsgEntryList, reinterpret_cast<ui::WPARAM>(entries.data()), 0);
  for (const ui::HostEntry& entry : entries)
    if (entry.words[0] == 4 && entry.words[33] == -1)
      doc->loads().SetStockCarryOverDate(0);
}

void CJ9460View::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  CJ9460Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  doc->SetView(this);
  title_.SetWindowText(kCaption);
  // Each load shows its own failure and the screen opens all the same.
  AskHostForStockDate();
  if (doc->loads().stockCarryOverDate() == 0)
    doc->loads().LoadStockCarryOverDate();
  doc->loads().LoadProjectClasses();
  doc->loads().LoadUserAuthority();
  stickyNoteRight_ = doc->loads().HasStickyNoteRight();
  // The rates were read with the document; the box shows them and selects the last.
  taxRateTexts_ = doc->taxRates().ListTexts();
  doc->taxRates().SetCurrentTaxPeriod(static_cast<int>(taxRateTexts_.size()) - 1);
  std::string shown;
  for (const std::string& text : taxRateTexts_)
    shown += text;
  taxRates_.SetWindowText(shown);
  doc->loads().LoadSalesExpansionItems();
}

}  // namespace j9460
