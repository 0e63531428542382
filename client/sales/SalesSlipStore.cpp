/*
 * Keeps the slip being edited together with the customer, product and tax-period values looked up
 * for it. Cleared lines and new slips get their fixed starting values here, and inserting,
 * deleting and recounting rows keep the used marks in line with the contents. Product tax values
 * pass through a single product block, so they have to be saved to a row before the next product
 * replaces them.
 */
#include "client/sales/SalesSlipStore.h"

#include <string_view>
#include <type_traits>

#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipFieldValues.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/tools/Dates.h"
#include "platform/ui/UserProfile.h"

namespace j6360 {

void SalesSlipStore::ClearLine(SalesSlipLine& line) const {
  line = SalesSlipLine{};
  line.NDfDkbn = kSalesDataKind;
  line.NDfInputDate = nuvtools::Today();
  line.NDfProgramClass = kProgramIdWide;
  line.NDfTankaFlag = 1;
}

// Header, detail lines and tax lines are all reset, each with its own starting values, so nothing
// of an earlier slip remains in the buffer.
void SalesSlipStore::InitSlipBuffer(SalesSlip* buffer) {
  SalesSlip& slip = Buffer(buffer);
  slip.header = SalesSlipHeader{};
  slip.header.NDfhDkbn = kSalesDataKind;
  slip.header.NDfhYmd1 = nuvtools::Today();
  slip.header.NDfhInputUserID.AssignUtf8(ui::UserProfile::LoginUserId());
  slip.header.NDfhProgramClass = kProgramIdWide;
  for (SalesSlipLine& line : slip.lines)
    ClearLine(line);
  for (SalesSlipLine& line : slip.taxLines) {
    line = SalesSlipLine{};
    line.NDfDkbn = kSalesDataKind;
    line.NDfMkbn = 7;
    line.NDfKu = 9;
    line.NDfProgramClass = kProgramIdWide;
  }
}

bool SalesSlipStore::InsertRow(int n) {
  SalesSlip& slip = working();
  Index(n);
  const SalesSlipLine& last = slip.lines[kLines - 1];
  // The slip has a fixed number of lines, so a row can be inserted only while the last line has no
  // used mark, no product and no line kind.
  if (IsUsed(kLines - 1) || last.NDfNSmsmOldID != 0 || last.NDfMkbn != 0)
    return false;
  SalesSlipLine empty;
  ClearLine(empty);
  InsertAt(slip, n, empty);
  return true;
}

void SalesSlipStore::DeleteRow(int n) {
  SalesSlipLine empty;
  ClearLine(empty);
  // The deleted line's flag is gone with it: the count follows the flags.
  RemoveAt(working(), n, empty);
}

int SalesSlipStore::UpdateRowUsed(int n) {
  const SalesSlipLine& line = row(n);
  // A line kind or a quantity makes a line used, unless NDfSiji is 9. Kind 0 with quantity 12
  // counts; kind 0 with quantity 0 does not.
  return MarkUsed(n, line.NDfSiji != 9 && (line.NDfMkbn != 0 || line.NDfSuryo != com::Currency()));
}

// All marks are cleared first, and only lines with a product id are judged again.
void SalesSlipStore::RecountUsedRows() {
  ClearUsed();
  for (int n = 0; n < kLines; ++n) {
    if (row(n).NDfNSmsmOldID != 0)
      UpdateRowUsed(n);
  }
}

bool SalesSlipStore::IsApproved() const {
  const SalesSlipHeader& header = working().header;
  // Both the date and the user have to be present.
  return header.NDfhCheckDate > 0 && !header.NDfhCheckUserID.empty();
}

void SalesSlipStore::SetProductReducedTax(int16_t sales, int16_t purchase) {
  product_.NSmsmReducedTaxHan = sales;
  product_.NSmsmReducedTaxShi = purchase;
}

// Copies the values last set by SetProductReducedTax, so call it before another product is looked
// up.
void SalesSlipStore::SaveRowReducedTax(int n) {
  kept(n).reducedTaxHan = product_.NSmsmReducedTaxHan;
  kept(n).reducedTaxShi = product_.NSmsmReducedTaxShi;
}

void SalesSlipStore::SetFieldValue(int code, int line, const com::Variant& value) {
  SlipFieldValues::SetFieldValue(working(), code, line, value);
}

void SalesSlipStore::ReadCustomerRs(const ado::Recordset& rows) {
  // Reset first, so an empty answer leaves defaults and not the previous customer's values.
  customer_ = CustomerBlock{};
  if (rows.RecordCount() == 0)
    return;
  const auto read = [&](std::string_view name, auto& field) {
    // A missing column or a null keeps the field's default.
    if (rows.FieldIndex(name) < 0 || rows.GetValue(name).IsNull())
      return;
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, int16_t>)
      field = rows.GetValue(name).ToI2();
    else
      field = rows.GetValue(name).ToI4();
  };
  read("NTmsmKan", customer_.NTmsmKan);
  read("NTmsmHasu", customer_.NTmsmHasu);
  read("NTmsmTax", customer_.NTmsmTax);
  read("NTmsmRealEndDate", customer_.NTmsmRealEndDate);
}

// The tax periods stay, as they belong to no customer or product.
void SalesSlipStore::ForgetLookups() {
  customer_ = CustomerBlock{};
  product_ = ProductBlock{};
  ForgetKept();
}

void SalesSlipStore::SelectTaxPeriod(int32_t date) {
  slipkit::SelectTaxPeriod(taxPeriods_, date, taxPeriodIndex_);
}

// Works from the given date alone; the period chosen by SelectTaxPeriod plays no part.
com::Currency SalesSlipStore::GetTaxRate(int32_t date, int useRates, int reduced) const {
  return slipkit::TaxRateOfDate(taxPeriods_, date, useRates != 0, reduced != 0);
}

bool SalesSlipStore::IsSameTaxPeriod(int32_t date1, int32_t date2) const {
  return slipkit::IsSameTaxPeriod(taxPeriods_, date1, date2);
}

}  // namespace j6360
