/*
 * A typed customer code passes through the customer master, which gives its id, and then through
 * the server, whose answer either refuses it or supplies the customer's data. An accepted answer
 * fills the working header and the form's fields, and product lines are taxed again if the slip
 * already had a customer. The shared HeaderState carries the slip, the form and the `customerSet`
 * flag, which spares a second lookup of an accepted code. `editText` must hold the field's text
 * from when the item was entered, since both the lookup and the refusals compare against it.
 */
#include "client/sales/CustomerEntry.h"

#include "client/sales/ScreenConstants.h"
#include "client/slipkit/HeaderValues.h"

#include <cstdio>

#include "client/common/NUVOMaster2.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/sales/HeaderState.h"
#include "client/sales/HeaderValues.h"
#include "client/sales/InputOrder.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipFigures.h"
#include "client/sales/SlipRecordsets.h"
#include "client/sales/SlipReferences.h"
#include "client/sales/SlipServer.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/TaxCells.h"
#include "platform/com/Text.h"
#include "platform/ui/Wnd.h"

namespace j6360 {
namespace {

constexpr int32_t kCustomerGrid = 19177;

}  // namespace

// `fetch` is a replaceable member; unless another function is assigned, it asks the sales slip
// server.
CustomerEntry::CustomerEntry(HeaderState& state)
    : fetch([](int32_t oldId, int16_t employee, int16_t department, int32_t date) {
        return SlipServer::Customer(oldId, employee, department, date);
      }),
      s_(state) {}

int32_t CustomerEntry::MessageOfResult(int32_t result) {
  switch (result) {
    case 200:
      return 1772;
    case 201:
      return 1774;
    case 204:
      return 2215;
    case 205:
      return 1799;
    case 206:
      return 1798;
    case 207:
      return 2184;
    case 208:
      return 2185;
    case 209:
      return 2186;
    case 210:
      return 2187;
    case 211:
      return 2188;
    case 212:
      return 2189;
    default:
      // 0 also stands for a refusal without a message of its own, so callers must test the result
      // code itself before this one.
      return 0;
  }
}

int32_t CustomerEntry::SalesDate() const {
  return nuvclient::CNuvDateTimeCtrl::DateOfField(s_.form, kSalesDate);
}

void CustomerEntry::RestoreField() {
  // The header still holds the last customer taken, so it is the source for undoing what was
  // typed.
  s_.form.SetDlgItemText(kCustomerField, s_.slip.working().header.NDfhNTmsmTcd.Utf8());
}

// Shared end of the refusals after a lookup; its 0 is passed straight on as the result of
// CheckCustomerCode. A `message` of 0 shows nothing, for callers that have already told the clerk
// or have nothing to say. `alwaysReturn` sends the input back to the customer even in mode 1.
int CustomerEntry::Refuse(int32_t message, int mode, bool alwaysReturn) {
  if (message != 0)
    s_.messages.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
  RestoreField();
  if ((mode != 1 || alwaysReturn) && s_.returnTo)
    s_.returnTo(kItemCustomer);
  // The flag falls back to whether the field held a code on entry, since that code is not the one
  // refused now.
  s_.customerSet = !editText.empty();
  return 0;
}

int CustomerEntry::CheckCustomerCode(int mode) {
  const std::string typed = s_.form.GetDlgItemText(kCustomerField);
  SalesSlipHeader& header = s_.slip.working().header;
  // An emptied field is refused without a lookup and without sending the input back, and the
  // slip's own code reappears.
  if (typed.empty()) {
    s_.messages.ShowMessage(1791, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    s_.customerSet = false;
    RestoreField();
    return 0;
  }
  // The slip's own code needs no lookup, nor does any text while the input is on another item.
  if (typed == header.NDfhNTmsmTcd.Utf8() || s_.order.curItem != kItemCustomer)
    return 1;
  // Text that differs from that at entry cancels an earlier acceptance; unchanged text with the
  // flag still set passes without asking the server again.
  if (typed != editText)
    s_.customerSet = false;
  if (s_.customerSet)
    return 1;
  try {
    com::Variant record;
    // The master is searched at the sales date, so the same code can be found for one date and not
    // for another.
    if (!s_.references.Master(kMasterCustomer)
             .GetMaster(2, com::Variant(typed), SalesDate(), &record))
      return Refuse(1772, mode, false);
    const ado::RecordsetPtr master = ado::Recordset::FromVariant(record);
    const int32_t id = master ? ColumnInt(*master, "NTmsmOldID") : 0;
    ado::RecordsetPtr answer = fetch(id, s_.employeeChoice, s_.departmentChoice, SalesDate());
    // No answer row means a silent refusal, but the input goes back to the customer whatever the
    // mode.
    if (!answer || NoRow(*answer))
      return Refuse(0, mode, true);
    answer->MoveFirst();
    const int32_t result = ColumnInt(*answer, "NTmsmResult");
    if (result != 0) {
      if (const int32_t message = MessageOfResult(result); message != 0)
        return Refuse(message, mode, false);
      // A refusal the messages do not name is still a refusal the clerk is told of: the slip's
      // own code goes back into the field.
      char text[128];
      std::snprintf(text, sizeof text, "この得意先は伝票に使用できません。（%d）",
                    static_cast<int>(result));
      s_.messages.ShowText(text, ui::MB_OK | ui::MB_ICONEXCLAMATION);
      return Refuse(0, mode, false);
    }
    s_.form.SetDlgItemText(kCodeEditor, ColumnText(*answer, "NTmsmTcd"));
    s_.slip.ReadCustomerRs(*answer);
    // The old customer's arrival date is dropped here; ShowArrivalDateOfKind writes a new one only
    // for kind 2.
    header.NDfhYmd3 = 0;
    ApplyCustomer(*answer);
    // Set only once the customer has been applied, so an exception on the way does not leave the
    // new code marked as accepted.
    s_.customerSet = true;
    // Stored ahead of the arrival date, which for kind 2 is computed from the delivery days.
    header.NDfhNTmsmDeliveryDays = ColumnInt(*answer, "NTmsmDeliveryDays");
    ShowArrivalDateOfKind();
    return 1;
  } catch (const com::ComError& error) {
    s_.messages.ShowComError(error);
    RestoreField();
    s_.customerSet = !editText.empty();
    return 0;
  }
}

void CustomerEntry::FillCustomerGrid(const ado::Recordset& answer) {
  // The cast gives null when the control is missing or of another type, and the grid is then left
  // alone.
  auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(kCustomerGrid));
  if (grid == nullptr)
    return;
  KeepHeaderGridRow(*grid);
  const auto put = [&](const char* key, const std::string& text) {
    grid->SetCellValue(0, key, 0, com::Variant(text));
  };
  put("NAME1", ColumnText(answer, "MatchPersonLastName"));
  put("NAME2", ColumnText(answer, "MatchPerson1stName"));
  put("ADRESS1", FitText(ColumnText(answer, "ContactAddress1"), 40));
  put("ADRESS2", ColumnText(answer, "ContactAddress2"));
  put("TEL", "TEL：");
  put("TELNO", ColumnText(answer, "ContactTel"));
  put("FAX", "FAX：");
  put("FAXNO", ColumnText(answer, "ContactFax"));
  put("ZEIH", "消費税：");
  if (const char* mode = slipkit::TaxMethodText(ColumnInt(answer, "NTmsmTax")); *mode != '\0')
    put("ZEI", mode);
  // A customer billed through no other has no billing destination of its own in the answer.
  const int32_t billing = ColumnInt(answer, "NTmsmOcdOldID");
  // The destination is shown only when it is another customer: for customer 120, a billing id of 0
  // or 120 shows nothing, while 300 shows its code.
  if (billing != 0 && billing != ColumnInt(answer, "NTmsmOldID")) {
    put("SEIKYUH", "請求先：");
    put("SEIKYU", ColumnText(answer, "NTmsmOcd"));
  }
}

void CustomerEntry::CopyPersonAndDepartment(const ado::Recordset& answer) {
  SalesSlipHeader& header = s_.slip.working().header;
  header.NDfhTanOldID = ColumnInt(answer, "EmployeeOldID");
  header.NDfhEmployeeCode.AssignUtf8(ColumnText(answer, "EmployeeCode"));
  header.NDfhMatch2PersonName.AssignUtf8(ColumnText(answer, "Match3PersonName"));
  const std::string department = ColumnText(answer, "SoshikiCode");
  // The department must exist at the sales date. If it is empty or unknown, the clerk is told and
  // id, code and name are cleared together, so the header never pairs one department's id with
  // another's name; the customer is still accepted.
  if (!department.empty() && s_.references.DepartmentExists(department, SalesDate())) {
    header.NDfhBmnOldID = ColumnInt(answer, "SoshikiOldID");
    header.NDfhSoshikiCode.AssignUtf8(department);
    header.NDfhSoshikiName.AssignUtf8(ColumnText(answer, "SoshikiName"));
  } else {
    s_.messages.ShowMessage(2186, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    header.NDfhBmnOldID = 0;
    header.NDfhSoshikiCode.Assign(u"");
    header.NDfhSoshikiName.Assign(u"");
  }
  // Written from the header after both branches, so the fields show the cleared department as
  // well.
  s_.form.SetDlgItemText(19083, header.NDfhSoshikiCode.Utf8());
  s_.form.SetDlgItemText(19033, header.NDfhSoshikiName.Utf8());
}

void CustomerEntry::ApplyCustomer(const ado::Recordset& answer) {
  SalesSlipHeader& header = s_.slip.working().header;
  // Must be read before NDfhLink1OldID is overwritten below; it tells a change of customer from
  // the first one entered.
  const bool previous = header.NDfhLink1OldID != 0;
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(kCustomerGrid)))
    EmptyPartnerGrid(*grid, true);
  for (const int32_t id : {19087, 19082, 19029, 19083, 19033})
    s_.form.SetDlgItemText(id, "");
  s_.form.SetDlgItemText(kCustomerField, ColumnText(answer, "NTmsmTcd"));
  FillCustomerGrid(answer);
  // The shortened text serves both the field and the header, so what is stored is what the clerk
  // sees.
  const std::string contact = FitText(ColumnText(answer, "Match2PersonName"), 28);
  s_.form.SetDlgItemText(19087, contact);
  s_.form.SetDlgItemText(19082, ColumnText(answer, "EmployeeCode"));
  s_.form.SetDlgItemText(19029, FitText(ColumnText(answer, "Match3PersonName"), 40));
  // The customer's own columns first; the person and department columns after them, since
  // the answer's contact and employee names go to other header fields than their names say.
  SlipRecordsets::ReadCustomerSnapshot(answer, header);
  header.NDfhLink1OldID = ColumnInt(answer, "NTmsmOldID");
  header.NDfhNTmsmTcd.AssignUtf8(ColumnText(answer, "NTmsmTcd"));
  header.NDfhContactTav.AssignUtf8(ColumnText(answer, "ContactAddress2"));
  header.NDfhTanmei.AssignUtf8(contact);
  CopyPersonAndDepartment(answer);
  header.NDfhTax = static_cast<int16_t>(ColumnInt(answer, "NTmsmTax"));
  header.NDfhKijun = static_cast<int16_t>(ColumnInt(answer, "NTmsmRevenueType"));
  // Both dates come from the form's controls, not from the customer's answer.
  header.NDfhYmd1 = nuvclient::CNuvDateTimeCtrl::DateOfField(s_.form, kSalesDate);
  header.NDfhYmd2 = nuvclient::CNuvDateTimeCtrl::DateOfField(s_.form, kBillingDate);
  // Runs after the header has received the new customer's tax method. With a first customer the
  // lines are not worked through again.
  if (previous)
    RetaxRows();
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(kCustomerGrid)))
    grid->Redraw();
}

// The customer's arrival-date kind: entered by hand (1), computed from the delivery days and
// taken by the slip (2), or none.
void CustomerEntry::ShowArrivalDateOfKind() {
  // Without the callback no date is computed and the header's arrival date is not touched.
  if (!s_.setArrivalDate)
    return;
  SalesSlipHeader& header = s_.slip.working().header;
  const int16_t kind = header.NDfhKijun;
  // Kinds other than 1 and 2 are passed on as 0. Only the date returned for kind 2 goes into the
  // header.
  const int32_t date = s_.setArrivalDate(kind == 1 || kind == 2 ? kind : 0, true);
  if (kind == 2)
    header.NDfhYmd3 = date;
}

// A new customer's tax inclusion for every product line of the slip.
void CustomerEntry::RetaxRows() {
  for (int r = 0; r < SalesSlipStore::kLines; ++r) {
    SalesSlipLine& line = *s_.slip.GetRowPtr(r);
    // Rows without a product, and rows of kind 4, keep their tax values.
    if (line.NDfNSmsmOldID < 1 || line.NDfMkbn == 4)
      continue;
    // The default code comes first because the tax flag and the branch below work on the code it
    // leaves in the line.
    if (s_.setDefaultTaxCode)
      s_.setDefaultTaxCode(r);
    s_.figures.UpdateRowTaxFlag(r);
    const std::u16string_view code = line.NDfTaxCode.view();
    // These two codes take the row's own tax kind and lose their rate. For other codes the rate
    // decides: a nonzero rate gives 3, a zero rate 0.
    if (code == u"F0" || code == u"H0") {
      line.NDfTax = s_.slip.GetRowTaxKind(r);
      line.NDfTaxRate = Currency();
    } else {
      line.NDfTax = line.NDfTaxRate != Currency() ? int16_t{3} : int16_t{0};
    }
    s_.figures.CalcRowAmount(line.NDfKingaku, line.NDfTaxRate, r);
    if (s_.showRowProfit)
      s_.showRowProfit(r);
  }
  // The slip is recalculated once, after the last row has its new tax, and only then are rows and
  // totals shown.
  s_.figures.RecalcAllRows();
  if (s_.showRows)
    s_.showRows();
  if (s_.showTotals)
    s_.showTotals();
}

}  // namespace j6360
