#include "client/order/RegisterCommand.h"

#include <string>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/order/FormControls.h"
#include "client/order/HeaderWalk.h"
#include "client/order/J5240Doc.h"
#include "client/order/ViewState.h"
#include "client/slipkit/CompanyLookups.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Button.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using com::Currency;

}  // namespace

bool RegisterCommand::DepartmentKnown() const {
  const OrderSlipHeader& header = c_.doc.working().header;
  const std::string code = header.NJuchSoshikiCode.Utf8();
  // No department is the slip's choice; a code must be one the master holds at the slip date.
  if (code.empty())
    return true;
  try {
    components::IMasterReader* departments = c_.doc.masters().reader(1);
    if (departments == nullptr)
      return true;
    ado::RecordsetPtr rows;
    com::ThrowIfFailedWithInfo(
        departments->GetMasterRs(2, com::Variant(code), header.NJuchYmd1, &rows));
    return rows && rows->RecordCount() > 0;
  } catch (const com::ComError& error) {
    c_.doc.ShowComError(error);
    return false;
  }
}

// The lines as the server takes them; false after the message, the caret on the line.
bool RegisterCommand::CheckLines() {
  ViewState& s = c_.state;
  const OrderSlipBlock& block = c_.doc.working();
  // A line that has a product keeps its code: the server finds the product by both.
  for (int n = 0; n < OrderSlip::kLines; ++n) {
    const OrderSlipLine& line = block.lines[n];
    if (line.NJucdNSmsmOldID != 0 && line.NJucdNSmsmScd.Utf8().empty()) {
      c_.grid.SetFocus();
      c_.doc.ShowMessage(kLineWithoutCode, slipkit::kWarningBox);
      c_.grid.SetCurCell(0, "SCODE", n);
      s.inputItem = 31;
      return false;
    }
  }
  // A supplier whose tax is worked per slip takes no line with the tax in its price.
  if (!s.orderReceived && c_.doc.party().NTmsmTax == 5) {
    for (int n = 0; n < OrderSlip::kLines; ++n) {
      const OrderSlipLine& line = block.lines[n];
      if (line.NJucdNSmsmOldID != 0 && line.NJucdKomi == 1) {
        c_.grid.SetFocus();
        c_.doc.ShowMessage(kIncludedLineForSlipTax, slipkit::kWarningBox);
        c_.grid.SetCurCell(0, "SCODE", n);
        s.inputItem = 31;
        return false;
      }
    }
  }
  return true;
}

// The message of the first sign a line may not carry, 0 when it is sound: a quantity, price or
// amount whose sign contradicts the others would store a line the books cannot read.
int32_t RegisterCommand::LineSignMessage(const OrderSlipLine& line, bool orderReceived) {
  const Currency zero;
  const auto positive = [&](const Currency& value) { return value > zero; };
  const bool stock = line.NJucdNSmsmZkbn == 0;
  if (line.NJucdIri < 0)
    return 5666;
  if (line.NJucdIri > 0 && line.NJucdHako > 0 && line.NJucdSuryo < zero)
    return 5667;
  if (stock && line.NJucdTanka < zero)
    return 5668;
  if (line.NJucdMkbn == 0 && line.NJucdKingaku != zero && stock &&
      positive(line.NJucdSuryo) != positive(line.NJucdKingaku))
    return 5670;
  if (!orderReceived)
    return 0;
  if (stock && line.NJucdGentan < zero)
    return 5669;
  if (line.NJucdMkbn == 0 && line.NJucdGenka != zero && stock &&
      positive(line.NJucdSuryo) != positive(line.NJucdGenka))
    return 5671;
  if (line.NJucdKingaku != zero && line.NJucdGenka != zero &&
      positive(line.NJucdKingaku) != positive(line.NJucdGenka))
    return 1808;
  if (stock && line.NJucdHyo2 < zero)
    return 5672;
  return 0;
}

bool RegisterCommand::CheckLineSigns() {
  const OrderSlipBlock& block = c_.doc.working();
  for (int n = 0; n < OrderSlip::kLines; ++n) {
    const int32_t message = LineSignMessage(block.lines[n], c_.state.orderReceived);
    if (message == 0)
      continue;
    c_.grid.SetFocus();
    c_.doc.ShowMessage(message, slipkit::kWarningBox);
    c_.grid.SetCurCell(0, "SCODE", n);
    c_.state.inputItem = 31;
    return false;
  }
  return true;
}

// A stored purchase order printed at every registration: the clerk says whether this update
// prints it again. Where orders need approval only an approved slip is printed, so the question
// comes only when this run approves it.
void RegisterCommand::AskPrintAgain() {
  CJ5240Doc& doc = c_.doc;
  if (c_.state.orderReceived || !c_.state.slipLoaded || !doc.issueOrderFormOnRegistration())
    return;
  int16_t approvalMode = 0;
  try {
    const ado::RecordsetPtr company = slipkit::ReadCompanySettings();
    if (company)
      approvalMode = nuvtools::ShortValue(*company, "CompLastDenApproveModeCyumon");
  } catch (const com::ComError& error) {
    // Without the company's rule the slip is not printed again; the update goes on.
    doc.ShowComError(error);
    return;
  }
  if (!doc.approveOnRegistration() && approvalMode == 1)
    return;
  const int32_t answer = doc.ShowMessage(kPrintAgainQuestion, ui::MB_YESNO | ui::MB_ICONQUESTION);
  doc.SetPrintAfterUpdateAnswer(answer == ui::IDYES);
}

// The delivery date never lies before the slip date: it is moved up and the clerk looks again.
bool RegisterCommand::CheckDueDate() {
  ViewState& s = c_.state;
  OrderSlipHeader& header = c_.doc.working().header;
  auto* dueCheck = dynamic_cast<ui::CButton*>(c_.form.GetDlgItem(ctl::kDueCheck));
  const bool dueOn = dueCheck != nullptr && dueCheck->GetCheck() == 1;
  if (dueOn && header.NJuchYmd2 != 0 && header.NJuchYmd1 > header.NJuchYmd2) {
    c_.doc.ShowMessage(s.orderReceived ? kDueBeforeSlipOrder : kDueBeforeSlipPurchase,
                       slipkit::kWarningBox);
    header.NJuchYmd2 = header.NJuchYmd1;
    if (auto* due = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(c_.form.GetDlgItem(ctl::kDueDate)))
      due->put_Date(header.NJuchYmd1);
    s.inputItem = kItemDueDate;
    if (ui::CWnd* due = c_.form.GetDlgItem(ctl::kDueDate))
      due->SetFocus();
    return false;
  }
  if (!dueOn)
    header.NJuchYmd2 = 0;
  return true;
}

int RegisterCommand::RegisterSlip() {
  ViewState& s = c_.state;
  if (s.readOnly || s.inputLocked || s.registering)
    return 0;
  c_.walk.CommitHeaderItem();
  if (!c_.walk.CheckDateAndPartner())
    return 0;
  OrderSlipBlock& block = c_.doc.working();
  if (!CheckLines())
    return 0;
  if (!DepartmentKnown()) {
    c_.doc.ShowMessage(kUnknownDepartment, slipkit::kWarningBox);
    return 0;
  }
  if (!CheckDueDate())
    return 0;
  if (!CheckLineSigns())
    return 0;
  // The header's projects 2 and 3 are every line's.
  const auto& projects = c_.doc.lookups().projectClasses();
  if (projects[1].inUse != 0 || projects[2].inUse != 0) {
    for (int n = 0; n < OrderSlip::kLines; ++n) {
      OrderSlipLine& line = block.lines[n];
      if (line.NJucdNSmsmOldID == 0)
        continue;
      line.NJucdPj2ID = block.header.NJuchPj2ID;
      line.NJucdPj3ID = block.header.NJuchPj3ID;
    }
  }
  if (c_.checkSlipNumber && !c_.checkSlipNumber()) {
    s.inputItem = kItemSlipNumber;
    c_.walk.BeginHeaderItemEdit();
    return 0;
  }
  c_.form.SetFocus();
  std::string refusal;
  if (!c_.doc.PrepareRegistration(s.slipLoaded, refusal)) {
    if (!refusal.empty())
      c_.doc.ShowMessageText(refusal, slipkit::kWarningBox);
    s.inputItem = 0;
    c_.walk.FocusSlipDate();
    return 0;
  }
  if (s.input.registerWithoutAsking == 0 &&
      c_.doc.ShowMessage(kRegisterQuestion, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) {
    c_.walk.ReturnToItem();
    return 0;
  }
  AskPrintAgain();
  const int32_t id = block.header.NJuchID;
  // A stored slip is updated at once: a refusal (the slip changed meanwhile) is said while the
  // slip is still on the form, which keeps it, and the form moves on only past a stored update.
  const bool update = c_.doc.editState() == kEditStored;
  if (c_.doc.QueueRegistration(s.syncRegistration || update) == 0) {
    // Refused, the slip stays as the clerk typed it: the keyboard goes back to where it was.
    c_.walk.ReturnToItem();
    return 0;
  }
  // The host's slip is done here: nothing more is typed into it while the host closes the screen.
  // Locked once queued, so that a slip the queue refused stays open to the clerk.
  if (s.slipHandedOver) {
    if (c_.lockForm)
      c_.lockForm();
    return 1;
  }
  if (!s.slipLoaded) {
    c_.resetForNewSlip();
    s.inputItem = 0;
    c_.walk.FocusSlipDate();
  } else if (c_.moveOnFrom) {
    c_.moveOnFrom(id);
  }
  return 1;
}

}  // namespace j5240
