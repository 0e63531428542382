/*
 * Tests dates taken from the form's controls against the slip's bounds, the project master and the
 * tax periods. A project taken off is cleared in the slip and on the screen together, so neither
 * shows what the other lacks. Recalculating is left to the line entry, one row at a time over the
 * fixed number of lines.
 */
#include "client/sales/HeaderDateChecks.h"

#include <string>

#include "client/common/NUVOMaster2.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/sales/FormFlags.h"
#include "client/sales/HeaderState.h"
#include "client/sales/LineEntry.h"
#include "client/sales/MasterLists.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipReferences.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Messages.h"

namespace j6360 {
int HeaderDateChecks::CheckBillingDate() {
  auto* control = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(c_.form.GetDlgItem(kBillingDate));
  // A missing or disabled control passes, and the header keeps the billing date it had.
  if (control == nullptr || !control->IsWindowEnabled())
    return 1;
  const int32_t date = control->get_Date();
  const SlipDateBounds& b = s_.bounds;
  // Only the control is set to the bound; the header takes a billing date when a later check
  // passes.
  const auto refuse = [&](int32_t message, int32_t shown) {
    s_.messages.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    control->put_Date(shown);
    return 0;
  };
  if (b.lowest != 0 && date < b.lowest)
    return refuse(1822, b.lowest);
  // A bound of 0 is not applied, and this one is waived for a saved slip. With lowest 100 and
  // first 200, a date of 150 is set to 200 on an unsaved slip but accepted on a saved one.
  if (b.first != 0 && date < b.first && !s_.flags.savedSlip)
    return refuse(1846, b.first);
  s_.slip.working().header.NDfhYmd2 = date;
  return 1;
}

// Whether the project of `code` in class `group` starts after `date`; a code the master does
// not hold starts never and stays.
bool HeaderDateChecks::StartsAfter(const char* group, const std::string& code, int32_t date) const {
  nuvclient::CNUVOMaster2& master = s_.references.Master(kMasterProject);
  const ado::RecordsetPtr rows = master.GetMasterByGroupCode(2, com::Variant(code), group, -1);
  if (!rows || rows->RecordCount() == 0)
    return false;
  rows->MoveFirst();
  const com::Variant start = rows->GetValue("PjStartDate");
  // The comparison is strict, so a project starting on the date itself stays, as does one without
  // a start date.
  return !start.IsEmpty() && !start.IsNull() && date < start.ToI4();
}

void HeaderDateChecks::DropProjectsBeforeStart() {
  SalesSlipHeader& h = s_.slip.working().header;
  const int32_t date = nuvclient::CNuvDateTimeCtrl::DateOfField(c_.form, kSalesDate);
  // One try covers all three groups: after a failed read the projects already removed stay removed
  // and the rest are not examined.
  try {
    if (s_.project2Used && h.NDfhPj2ID != 0 && StartsAfter("200", h.NDfhPj2Code.Utf8(), date)) {
      h.NDfhPj2ID = 0;
      h.NDfhPj2Code.Assign(u"");
      h.NDfhPj2Name.Assign(u"");
      c_.form.SetDlgItemText(19084, "");
      c_.form.SetDlgItemText(19040, "");
    }
    if (s_.project3Used && h.NDfhPj3ID != 0 && StartsAfter("300", h.NDfhPj3Code.Utf8(), date)) {
      h.NDfhPj3ID = 0;
      h.NDfhPj3Code.Assign(u"");
      h.NDfhPj3Name.Assign(u"");
      c_.form.SetDlgItemText(19094, "");
      c_.form.SetDlgItemText(19042, "");
    }
    if (s_.lists.projectClasses[0].inUse == 0)
      return;
    nuvclient::CNuvTbl2* grid = c_.grid;
    for (int r = 0; r < SalesSlipStore::kLines; ++r) {
      SalesSlipLine& line = *s_.slip.GetRowPtr(r);
      // The id is tested first so that lines without a project cost no master read.
      if (line.NDfPj1ID == 0 || !StartsAfter("100", line.NDfPj1Code.Utf8(), date))
        continue;
      line.NDfPj1ID = 0;
      line.NDfPj1Code.Assign(u"");
      line.NDfPj1Name.Assign(u"");
      if (grid != nullptr)
        grid->SetCellValue(0, "PROJECT", r, com::Variant(std::string()));
    }
  } catch (const com::ComError& error) {
    s_.messages.ShowComError(error);
  }
}

bool HeaderDateChecks::AnyProductEntered() const {
  // The grid's text decides, not the slip's lines; without a grid no product counts as entered.
  nuvclient::CNuvTbl2* grid = c_.grid;
  if (grid == nullptr)
    return false;
  for (int r = 0; r < SalesSlipStore::kLines; ++r) {
    if (!nuvclient::ValueText(grid->GetCellValue(0, "SCODE", r)).empty())
      return true;
  }
  return false;
}

void HeaderDateChecks::SalesDateMoved(int32_t former, int32_t date) {
  if (!AnyProductEntered() || s_.slip.IsSameTaxPeriod(former, date))
    return;
  // Declining leaves the lines as they were, although the date has moved.
  if (s_.messages.ShowMessage(6757, ui::MB_YESNO | ui::MB_ICONINFORMATION) == ui::IDYES)
    RecalcRows();
}

void HeaderDateChecks::RecalcRows() {
  for (int32_t r = 0; r < SalesSlipStore::kLines; ++r)
    c_.lineEntry->RecalcRow(r);
}

}  // namespace j6360
