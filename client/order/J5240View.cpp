#include "client/order/J5240View.h"

#include "client/order/J5240Doc.h"
#include "client/order/J5240Resources.h"
#include "client/order/SlipBrowsing.h"
#include "platform/ui/Frame.h"
#include "platform/ui/UserProfile.h"

namespace j5240 {
namespace {

constexpr ui::UINT kTitleId = 19002;

}  // namespace

CJ5240View::CJ5240View() : ui::CFormView(kFormId) {}

CJ5240View::~CJ5240View() = default;

CJ5240Doc* CJ5240View::GetDocument() const {
  return dynamic_cast<CJ5240Doc*>(ui::CFormView::GetDocument());
}

void CJ5240View::OnCreateControls() {
  title_.Create("", ui::SS_LEFT, {}, this, kTitleId);
  LayoutRows({{&title_}});
}

void CJ5240View::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  CJ5240Doc* doc = GetDocument();
  if (doc == nullptr)
    return;
  doc->SetView(this);
  title_.SetWindowText(doc->caption());
  // What the form's later layout shows: each lookup shows its own failure.
  doc->lookups().LoadProjectClasses();
  doc->lookups().LoadUserAuthority();
  doc->lookups().LoadSalesExpansionItems();
  approvalRight_ = doc->lookups().QueryApprovalRight(ui::UserProfile::LoginUserId(), {});
  browsing_ = std::make_unique<SlipBrowsing>(SlipBrowsing::Context{
      *doc,
      *this,
      // Until the form's layout shows the slip, its title says which slip is on it.
      [this, doc](bool locked) {
        const auto& h = doc->working().header;
        title_.SetWindowText(doc->caption() + "  No." + std::to_string(h.NJuchDenno) + "  " +
                             h.NJuchMatchPersonLastName.Utf8() + "  明細" +
                             std::to_string(doc->slip().usedCount()) + "行" +
                             (locked ? "  （参照のみ）" : ""));
      },
      [this, doc] { title_.SetWindowText(doc->caption()); },
      [this](bool) { SetFocus(); },
      [](bool) {},
      [] {},
      [doc] { return doc->working().header.NJuchYmd1; },
      {},
      [this, doc] {
        // The host reads the id when the message runs: a text that outlives the screen.
        static const std::u16string kIds[] = {u"J5240", u"P5240"};
        if (ui::CWnd* host = GetTopLevelFrame())
          host->PostMessage(
              ui::kMsgMayClose,
              reinterpret_cast<ui::WPARAM>(kIds[doc->IsOrderReceivedMode() ? 0 : 1].c_str()),
              static_cast<ui::LPARAM>(browsing_->hostValue()));
      }});
  browsing_->BindCommands([this](ui::UINT id, std::function<void()> fn) { OnCommand(id, fn); });
  OnMessage(ui::kMsgHostRequest, [this](ui::WPARAM w, ui::LPARAM l) {
    return ui::LRESULT{
        browsing_->OnOpenSlipRequest(reinterpret_cast<const ui::HostCallerRecord*>(w),
                                     reinterpret_cast<const ui::HostRequestRecord*>(l))};
  });
}

}  // namespace j5240
