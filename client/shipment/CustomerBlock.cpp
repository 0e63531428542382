/*
 * Fills and empties the customer part of the shipment form, keeping the displays and the slip's
 * working header in step. Showing a customer first clears the previous one, then copies the record
 * twice: into the controls, partly formatted for display, and into the header as it stands. When
 * the header already held a customer, the product lines are then taxed again from the new record
 * and the amounts worked out anew. The form's controls, slip, customer record, messages and
 * arithmetic are reached through the shared context.
 */
#include "client/shipment/CustomerBlock.h"

#include "client/common/NuvTbl2.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/ScreenConstants.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SlipItems.h"
#include "client/shipment/Snapshots.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/ScreenMessages.h"
#include "client/slipkit/TaxCells.h"

namespace j9460 {
namespace {

constexpr int16_t kKindDiscountLine = 4;

void SetCell(nuvclient::CNuvTbl2& grid, const char* key, const std::string& text) {
  grid.SetCellValue(0, key, 0, com::Variant(text));
}

}  // namespace

std::string CustomerBlock::TaxUnitText(int16_t tax) {
  return slipkit::TaxMethodText(tax);
}

// Empties displays and header together, so neither keeps a trace of the old customer; the customer
// code box itself is left as it is. ShowCustomerInfo runs this before it fills anything.
void CustomerBlock::ClearCustomerInfo() {
  FormControls& k = c_.controls;
  slipkit::EmptyPartnerGrid(k.gridPartner, true);
  k.editContact.SetWindowText("");
  k.editStaff.SetWindowText("");
  k.editDept.SetWindowText("");
  k.capStaffName.SetWindowText("");
  k.capDeptName.SetWindowText("");
  for (const int32_t id : {1053, 1055, 1057, 1059, 1061, 1063})
    k.total(id).SetWindowText("");
  k.editTaxAmount.put_Text("");
  c_.slip.ClearCustomerHeader();
}

void CustomerBlock::ShowCustomerInfo() {
  ShipmentSlipHeader& h = c_.slip.working().header;
  const CustomerRecord& r = c_.customer;
  // Must be read before ClearCustomerInfo, which clears the customer's header fields and with them
  // the sign that another customer was there.
  const bool replaced = h.NSykhLink1OldID != 0;
  ClearCustomerInfo();
  FormControls& k = c_.controls;
  k.editCustomer.SetWindowText(r.NTmsmTcd.Utf8());
  nuvclient::CNuvTbl2& grid = k.gridPartner;
  slipkit::KeepHeaderGridRow(grid);
  SetCell(grid, "NAME1", r.MatchPersonLastName.Utf8());
  SetCell(grid, "NAME2", r.MatchPerson1stName.Utf8());
  // The formatting with 40 is for the cell only; the header below gets the address unformatted.
  SetCell(grid, "ADRESS1", FormatFieldText(r.ContactAddress1.Utf8(), 40));
  SetCell(grid, "ADRESS2", r.ContactAddress2.Utf8());
  SetCell(grid, "TEL", "TEL:");
  SetCell(grid, "TELNO", r.ContactTel.Utf8());
  SetCell(grid, "FAX", "FAX:");
  SetCell(grid, "FAXNO", r.ContactFax.Utf8());
  SetCell(grid, "ZEIH", "消費税:");
  SetCell(grid, "ZEI", TaxUnitText(r.NTmsmTax));
  // The billing destination is shown only when it is another partner than the customer itself.
  if (r.NTmsmOcdOldID != r.NTmsmOldID) {
    SetCell(grid, "SEIKYUH", "請求先:");
    SetCell(grid, "SEIKYU", r.NTmsmOcd.Utf8());
  }
  k.editContact.SetWindowText(FormatFieldText(r.Match2PersonName.Utf8(), 28));
  k.editStaff.SetWindowText(r.EmployeeCode.Utf8());
  k.capStaffName.SetWindowText(FormatFieldText(r.Match3PersonName.Utf8(), 40));
  h.NSykhTanOldID = r.EmployeeOldID;
  h.NSykhEmployeeCode.AssignUtf8(r.EmployeeCode.Utf8());
  // The person fields shift by one between record and header: the staff name Match3PersonName goes
  // to NSykhMatch2PersonName, while the contact Match2PersonName goes to NSykhTanmei further down.
  h.NSykhMatch2PersonName.AssignUtf8(r.Match3PersonName.Utf8());
  const std::string dept = r.SoshikiCode.Utf8();
  // An empty code, a missing test function and a department not found all end in the other branch,
  // with the message and the three department fields reset.
  if (!dept.empty() && departmentExists_ && departmentExists_(dept)) {
    h.NSykhBmnOldID = r.SoshikiOldID;
    h.NSykhSoshikiCode.AssignUtf8(dept);
    h.NSykhSoshikiName.AssignUtf8(r.SoshikiName.Utf8());
  } else {
    c_.messages.ShowMessage(2186, ui::MB_OK | ui::MB_ICONWARNING);
    h.NSykhBmnOldID = 0;
    h.NSykhSoshikiCode = {};
    h.NSykhSoshikiName = {};
  }
  // Shown from the header and not from the record, so a refused department also leaves its two
  // displays empty.
  k.editDept.SetWindowText(h.NSykhSoshikiCode.Utf8());
  k.capDeptName.SetWindowText(h.NSykhSoshikiName.Utf8());
  h.NSykhNTmsmTcd.AssignUtf8(r.NTmsmTcd.Utf8());
  h.NSykhLink1OldID = r.NTmsmOldID;
  h.NSykhMatchPersonLastName.AssignUtf8(r.MatchPersonLastName.Utf8());
  h.NSykhMatchPerson1stName.AssignUtf8(r.MatchPerson1stName.Utf8());
  h.NSykhContactZipCode.AssignUtf8(r.ContactZipCode.Utf8());
  h.NSykhContactAddress1.AssignUtf8(r.ContactAddress1.Utf8());
  h.NSykhContactTav.AssignUtf8(r.ContactAddress2.Utf8());
  h.NSykhContactTel.AssignUtf8(r.ContactTel.Utf8());
  h.NSykhContactFax.AssignUtf8(r.ContactFax.Utf8());
  h.NSykhContactEMail.AssignUtf8(r.ContactEMail.Utf8());
  h.NSykhTanmei.AssignUtf8(r.Match2PersonName.Utf8());
  h.NSykhNTmsmKeisyo.AssignUtf8(r.NTmsmKeisyo.Utf8());
  h.NSykhNTmsmBno = r.NTmsmBno;
  h.NSykhNTmsmKake = r.NTmsmKake;
  h.NSykhNTmsmKan = r.NTmsmKan;
  h.NSykhNTmsmSmb = r.NTmsmSmb;
  h.NSykhNTmsmHasu = r.NTmsmHasu;
  h.NSykhNTmsmKancyo = r.NTmsmKancyo;
  h.NSykhNTmsmNJisya = r.NTmsmNJisya;
  h.NSykhNTmsmNYosi2 = r.NTmsmNYosi2;
  h.NSykhNTmsmOcdOldID = r.NTmsmOcdOldID;
  h.NSykhTax = r.NTmsmTax;
  // Taken from the form's date control, not from the customer record.
  h.NSykhYmd1 = k.dateShip.get_Date();
  // A first customer leaves the lines alone; only a replacement taxes them again, once the header
  // holds the new values.
  if (replaced)
    RetaxLines();
  grid.Redraw();
}

// A new customer taxes every product line its own way: tax included or not by the customer's
// setting, the line's tax kind by its code and rate, the tax computed again.
void CustomerBlock::RetaxLines() {
  ShipmentSlip& slip = c_.slip;
  nuvclient::CNuvTbl2& grid = c_.controls.gridDetail;
  for (int i = 0; i < ShipmentSlipBlock::kLines; ++i) {
    ShipmentSlipLine& line = slip.line(i);
    if (line.NSykdNSmsmOldID <= 0 || line.NSykdMkbn == kKindDiscountLine)
      continue;
    // Set ahead of the choice below, whose text for a taxed line depends on NSykdKomi.
    c_.slip.SetLineKomi(i, c_.customer.NTmsmKan);
    const std::string code = line.NSykdTaxCode.Utf8();
    std::string text;
    // Tested before the rate, because these codes also end with a rate of zero and would otherwise
    // be labelled 非課税.
    if (code == "F0" || code == "H0") {
      line.NSykdTax = slip.GetLineTaxClass(i);
      line.NSykdTaxRate = com::Currency();
      text = "免税";
    } else if (line.NSykdTaxRate == com::Currency()) {
      line.NSykdTax = 0;
      text = "非課税";
    } else {
      line.NSykdTax = 3;
      text = line.NSykdKomi == 0 ? "税抜き" : "税込み";
    }
    grid.SetCellValue(0, "ZEI", i, com::Variant(text));
    c_.arithmetic.RecalcLineTax(line.NSykdKingaku, line.NSykdTaxRate, i);
  }
  c_.arithmetic.RecalcAllLineTaxes();
  if (c_.showLines)
    c_.showLines(-1);
}

}  // namespace j9460
