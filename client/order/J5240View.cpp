#include "client/order/J5240View.h"

#include "client/order/J5240Doc.h"
#include "client/order/J5240Resources.h"
#include "platform/ui/UserProfile.h"

namespace j5240 {
namespace {

constexpr ui::UINT kTitleId = 19002;

}  // namespace

CJ5240View::CJ5240View() : ui::CFormView(kFormId) {}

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
}

}  // namespace j5240
