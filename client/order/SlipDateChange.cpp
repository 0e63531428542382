/*
 * Brings the slip into line with its new date in a fixed order: projects first, then code settings
 * and partner terms, then the lines if the tax period differs, and the totals last. The slip
 * already holds the new date on entry, and `from` serves only to compare tax periods. Removing a
 * project empties the slip's fields and the matching screen text together, so the two stay in
 * step.
 */
#include "client/order/SlipDateChange.h"

#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/order/CodeSettings.h"
#include "client/order/FormControls.h"
#include "client/order/LineCellHandlers.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderLookups.h"
#include "client/order/OrderSlip.h"
#include "client/order/SlipArithmetic.h"
#include "client/order/TaxTables.h"
#include "client/order/TotalsDisplay.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

// The project master is read by its row id, whatever the date.
constexpr int32_t kByRowId = 3, kAnyDate = 0;

}  // namespace

// Returns 0 for a project that is not found, which the comparisons below take as already started,
// so an unknown project stays on the slip. A missing master throws instead.
int32_t SlipDateChange::ProjectStart(int32_t projectId) const {
  nuvclient::CNUVOMaster2* projects = c_.masters.master(kProjectMaster);
  if (projects == nullptr)
    throw com::ComError(com::E_POINTER);
  com::Variant found;
  if (!projects->GetMaster(kByRowId, com::Variant(projectId), kAnyDate, &found))
    return 0;
  const ado::RecordsetPtr rows = ado::Recordset::FromVariant(found);
  if (!rows || rows->RecordCount() == 0)
    return 0;
  rows->MoveFirst();
  return nuvtools::LongValue(rows->GetValue("PjStartDate"));
}

void SlipDateChange::ClearProjectsNotYetStarted(int32_t date) {
  OrderSlipBlock& block = c_.slip.working();
  OrderSlipHeader& h = block.header;
  const auto& classes = c_.lookups.projectClasses();
  // One try covers header and lines: an error is shown and ends the removal, projects cleared
  // before it stay cleared, and the date change goes on.
  try {
    if (nuvclient::CNUVOMaster2* projects = c_.masters.master(kProjectMaster))
      projects->ClearRefWndFilter();
    const auto clearHeader = [&](size_t cls, int32_t& id, auto& code, auto& name, int32_t field,
                                 int32_t caption) {
      // The start date itself counts as started: with date 10, a start of 10 keeps the project and
      // 11 removes it. The master is not read for an unused class or an empty project.
      if (classes[cls].inUse == 0 || id == 0 || date >= ProjectStart(id))
        return;
      id = 0;
      code.AssignUtf8("");
      name.AssignUtf8("");
      c_.form.SetDlgItemText(field, "");
      c_.form.SetDlgItemText(caption, "");
    };
    clearHeader(1, h.NJuchPj2ID, h.NJuchPj2Code, h.NJuchPj2Name, ctl::kProject2,
                ctl::kProject2Name);
    clearHeader(2, h.NJuchPj3ID, h.NJuchPj3Code, h.NJuchPj3Name, ctl::kProject3,
                ctl::kProject3Name);
    if (classes[0].inUse == 0)
      return;
    for (int n = 0; n < OrderSlip::kLines; ++n) {
      OrderSlipLine& line = block.lines[n];
      if (line.NJucdPj1ID == 0 || date >= ProjectStart(line.NJucdPj1ID))
        continue;
      line.NJucdPj1ID = 0;
      line.NJucdPj1Code.AssignUtf8("");
      line.NJucdPj1Name.AssignUtf8("");
      c_.grid.SetCellValue(0, "PROJECT", n, com::Variant(std::string()));
    }
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
  }
}

void SlipDateChange::OnSlipDateChanged(int32_t from, int32_t to) {
  ClearProjectsNotYetStarted(to);
  c_.codes.Load(to);
  const OrderSlipBlock& block = c_.slip.working();
  const bool partner = block.header.NJuchLink1OldID != 0;
  // The partner's terms as they stand at the new date.
  if (partner && c_.refreshFromMasters() == 1 && c_.showSlip)
    c_.showSlip();
  bool productLines = false;
  for (int n = 0; n < OrderSlip::kLines && !productLines; ++n)
    productLines = !block.lines[n].NJucdNSmsmScd.Utf8().empty();
  // The question comes up only in order-received mode, once a partner, its tax setting, a product
  // line and a different tax period have all been found. A purchase order is recalculated without
  // asking.
  if (partner && c_.party.NTmsmTax != 0 && productLines && !c_.tax.IsSameTaxPeriod(from, to)) {
    // The purchase order follows the supplier's new rates; the clerk decides for an order.
    if (!c_.state.orderReceived ||
        c_.messages.ShowMessage(kRecalcForNewRates, ui::MB_YESNO | ui::MB_ICONINFORMATION) ==
            ui::IDYES)
      c_.lines.RecalcAllLines();
  }
  c_.tax.SelectTaxPeriod(to);
  c_.totals.ShowTotals();
}

}  // namespace j5240
