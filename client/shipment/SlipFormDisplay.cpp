#include "client/shipment/SlipFormDisplay.h"

#include <string>

#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipItems.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/TaxCells.h"
#include "client/slipkit/ToolsText.h"

namespace j9460 {
namespace {

std::string Number(int32_t value) {
  return value == 0 ? std::string() : std::to_string(value);
}

// The block grids' one row: every named cell as text.
void SetRow(nuvclient::CNuvTbl2& grid,
            std::initializer_list<std::pair<const char*, std::string>> cells) {
  for (const auto& [key, text] : cells)
    grid.SetCellValue(0, key, 0, com::Variant(text));
}

}  // namespace

void SlipFormDisplay::ShowLoadedSlip() {
  ShowLoadedHeader();
  c_.grid.SetCustomerValid(true);
  c_.grid.ShowDetailLines(-1);
  c_.slip.RecountUsedLines();
  c_.controls.total(1051).SetWindowText(std::to_string(c_.slip.usedLineCount()));
  if (c_.showTotals)
    c_.showTotals();
}

void SlipFormDisplay::ShowLoadedHeader() {
  const ShipmentSlipHeader& h = c_.slip.header();
  FormControls& f = c_.controls;
  ClearBlocks();
  if (h.NSykhYmd1 != 0)
    f.dateShip.put_Date(h.NSykhYmd1);
  if (!c_.autoNumber || !c_.autoNumber())
    f.editSlipNo.SetWindowText(Number(h.NSykhDenno));
  f.editCustomer.SetWindowText(h.NSykhNTmsmTcd.Utf8());
  f.editDirectDest.SetWindowText(h.NSykhNTmsm3Tcd.Utf8());
  f.ParkSpare();
  // A source number shuts the other one's field under the spare edit.
  if (h.NSykhNMithDenno != 0) {
    f.editEstimateNo.SetWindowText(std::to_string(h.NSykhNMithDenno));
    f.PutSpareOver(f.editOrderNo);
  }
  if (h.NSykhNJuchDenno != 0) {
    f.editOrderNo.SetWindowText(std::to_string(h.NSykhNJuchDenno));
    f.PutSpareOver(f.editEstimateNo);
  }
  SetRow(f.gridDirectDest, {{"NAME1", h.NSykhMatch3PersonLastName.Utf8()},
                            {"NAME2", h.NSykhMatch3Person1stName.Utf8()}});
  f.gridDirectDest.Redraw();
  f.editMemo.SetWindowText(h.NSykhTekmei.Utf8());
  f.editClassCode.SetWindowText(h.NSykhBunrui.Utf8());
  f.editSlipClass.SetWindowText(h.NSykhDenkun.Utf8());
  SetRow(f.gridPartner, {{"NAME1", h.NSykhMatchPersonLastName.Utf8()},
                         {"NAME2", h.NSykhMatchPerson1stName.Utf8()},
                         {"ADRESS1", FormatFieldText(h.NSykhContactAddress1.Utf8(), 40)},
                         {"ADRESS2", h.NSykhContactTav.Utf8()},
                         {"TEL", "TEL:"},
                         {"TELNO", h.NSykhContactTel.Utf8()},
                         {"FAX", "FAX:"},
                         {"FAXNO", h.NSykhContactFax.Utf8()},
                         {"ZEIH", "消費税:"}});
  // A method without a name leaves the cell as the reset left it.
  if (const std::string method = slipkit::TaxMethodText(h.NSykhTax); !method.empty())
    SetRow(f.gridPartner, {{"ZEI", method}});
  // The billing destination is shown only where it is another partner than the customer.
  if (h.NSykhLink1OldID != h.NSykhNTmsmOcdOldID)
    SetRow(f.gridPartner, {{"SEIKYUH", "請求先:"}, {"SEIKYU", h.NSykhNTmsmOcd.Utf8()}});
  // The partner's contact is the slip's NSykhTanmei; the staff's name that of the employee.
  f.editContact.SetWindowText(FormatFieldText(h.NSykhTanmei.Utf8(), 28));
  f.editStaff.SetWindowText(h.NSykhEmployeeCode.Utf8());
  f.capStaffName.SetWindowText(FormatFieldText(h.NSykhMatch2PersonName.Utf8(), 40));
  f.editDept.SetWindowText(h.NSykhSoshikiCode.Utf8());
  f.capDeptName.SetWindowText(h.NSykhSoshikiName.Utf8());
  const auto used = [this](int index) { return c_.projectClassUsed && c_.projectClassUsed(index); };
  if (used(1)) {
    f.editProject2.SetWindowText(h.NSykhPj2Code.Utf8());
    f.capProject2Name.SetWindowText(h.NSykhPj2Name.Utf8());
  }
  if (used(2)) {
    f.editProject3.SetWindowText(h.NSykhPj3Code.Utf8());
    f.capProject3Name.SetWindowText(h.NSykhPj3Name.Utf8());
  }
  f.gridPartner.Redraw();
}

void SlipFormDisplay::ClearBlocks() {
  FormControls& f = c_.controls;
  // Under automatic numbering the slip number field keeps its caption.
  if (!c_.autoNumber || !c_.autoNumber())
    f.editSlipNo.SetWindowText("");
  for (nuvclient::CStaticEx* edit :
       {&f.editCustomer, &f.editEstimateNo, &f.editOrderNo, &f.editDirectDest, &f.editContact,
        &f.editStaff, &f.editDept, &f.editProject2, &f.editProject3, &f.editMemo, &f.editClassCode,
        &f.editSlipClass})
    edit->SetWindowText("");
  for (nuvclient::CStaticCaption* name :
       {&f.capStaffName, &f.capDeptName, &f.capProject2Name, &f.capProject3Name})
    name->SetWindowText("");
  for (int32_t id = 1053; id <= 1063; id += 2)
    f.total(id).SetWindowText("");
  f.total(1051).SetWindowText("0");
  f.autoNumber.SetWindowText("");
  // Every cell of the blocks' rows, their labels too.
  slipkit::EmptyPartnerGrid(f.gridPartner, true);
  slipkit::EmptyHeaderGrid(f.gridDirectDest);
  f.gridPartner.Redraw();
  f.gridDirectDest.Redraw();
}

void SlipFormDisplay::ResetForm() {
  if (c_.clearSlip)
    c_.clearSlip();
  ClearBlocks();
  c_.grid.SetCustomerValid(false);
  // Emptied through no rows, the grid shows the next slip from its first row and column.
  nuvclient::CNuvTbl2& grid = c_.controls.gridDetail;
  grid.put_RowCount(0);
  grid.ClearRows();
  grid.put_RowCount(ShipmentSlipBlock::kLines);
  c_.grid.ShowLineNumbers();
  grid.Redraw();
  grid.put_TopRow(0);
}

}  // namespace j9460
