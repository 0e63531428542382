/*
 * Decides whether the slip on the form may be registered. The static rules work on the slip alone
 * and return a row, a message number or a yes or no; the Check methods apply them to the working
 * slip, show the refusal and move the input. A check stops at its first refusal, so the clerk sees
 * one message at a time. The working slip itself is only read here.
 */
#include "client/sales/FormChecks.h"

#include <optional>
#include <span>

#include "client/common/NuvTbl2.h"
#include "client/sales/CompanySettingsRow.h"
#include "client/sales/InputOrder.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/SlipFigures.h"
#include "client/sales/SlipReferences.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/HResult.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

constexpr int32_t kSalesDateControl = 19007;
constexpr int32_t kProductCodeItem = 31;
constexpr int32_t kSalesDateItem = 1;
constexpr int32_t kSlipNumberItem = 3;
constexpr char kCodeColumn[] = "SCODE";
constexpr char kTotalsRefused[] =
    "データが不正のため、登録できません。\r\n元の状態に戻しますので、入力し直してください。";

const Currency kZero{};

// The exact sum of one field over `lines`; nullopt when it leaves the currency range.
template <class Field>
std::optional<Currency> Sum(std::span<const SalesSlipLine> lines, Field field,
                            bool skipUninstructed) {
  Currency total;
  for (const SalesSlipLine& line : lines) {
    if (skipUninstructed && line.NDfSiji == 9)
      continue;
    if (com::FAILED(Currency::Add(total, line.*field, total)))
      return std::nullopt;
  }
  return total;
}

}  // namespace

FormChecks::FormChecks(Context context, Slip slip) : c_(std::move(context)), s_(std::move(slip)) {}

int FormChecks::FirstLineWithoutCode(const SalesSlip& slip) {
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    if (slip.lines[n].NDfNSmsmOldID != 0 && slip.lines[n].NDfNSmsmScd.empty())
      return n;
  }
  return -1;
}

// Returns the first bound the date breaks, the data period before the closing date. The closing
// bound holds for stored slips of every class too, and a date equal to it is already refused.
int32_t FormChecks::DateRefusal(int32_t salesDate, bool savedSlip, int16_t denku,
                                const SalesDateBounds& bounds) {
  // Slips of the classes 5 to 7 and above 9 that are already stored may stay before the
  // data period; class 4 never may.
  const bool mustBeInPeriod = !savedSlip || (denku >= 0 && denku <= 4) || denku == 8 || denku == 9;
  if (salesDate < bounds.dataStart && mustBeInPeriod)
    return 1846;
  if (salesDate <= bounds.closing)
    return 4987;
  return 0;
}

// The rules run in order and the first one broken gives the message. A line of zeros passes them
// all, so unused rows need no special treatment.
int32_t FormChecks::LineRefusal(const SalesSlipLine& line) {
  const bool stocked = line.NDfNSmsmZkbn == 0;
  const bool ordinary = line.NDfMkbn == 0;
  const bool discountClass = line.NDfKu == 2;
  // Zero counts as not positive: with quantity 0, an amount of 500 is refused below while one of
  // -500 passes the sign rule.
  const bool quantityPositive = line.NDfSuryo > kZero;
  if (line.NDfIri < 0)
    return 5666;
  if (line.NDfIri > 0 && line.NDfHako > 0 && line.NDfSuryo < kZero)
    return 5667;
  if (line.NDfTanka < kZero && !discountClass && stocked)
    return 5668;
  if (stocked && line.NDfGentan < kZero)
    return 5669;
  // Quantity and amount must point the same way: quantity -2 with amount 500 compares false with
  // true and gives 5670, while -2 with -500 passes. The next rule does the same for the cost.
  if (ordinary && !discountClass && stocked && line.NDfKingaku != kZero &&
      quantityPositive != (line.NDfKingaku > kZero))
    return 5670;
  if (ordinary && !discountClass && stocked && line.NDfGenka != kZero &&
      quantityPositive != (line.NDfGenka > kZero))
    return 5671;
  // This holds for every kind of line, discounts included: amount -300 with cost 200 is refused. A
  // zero on either side has no sign to compare and passes.
  if (line.NDfKingaku != kZero && line.NDfGenka != kZero &&
      (line.NDfKingaku > kZero) != (line.NDfGenka > kZero))
    return 1808;
  if (ordinary && discountClass && line.NDfGenka != kZero)
    return 5671;
  if (stocked && line.NDfHyo2 < kZero)
    return 5672;
  return 0;
}

// Lines whose NDfSiji is 9 stay out of the amount and inner tax: lines of 1000 and 500 and such a
// line of 300 need a header amount of 1500. The outer tax is summed over the separate tax lines,
// without that exception.
bool FormChecks::TotalsAgree(const SalesSlip& slip, bool innerTaxMayDiffer) {
  const std::span<const SalesSlipLine> lines(slip.lines);
  const auto amounts = Sum(lines, &SalesSlipLine::NDfKingaku, true);
  const auto innerTax = Sum(lines, &SalesSlipLine::NDfUchizei, true);
  const auto outerTax =
      Sum(std::span<const SalesSlipLine>(slip.taxLines), &SalesSlipLine::NDfSotozei, false);
  // A sum beyond the currency range cannot equal a header total, so it counts as a disagreement.
  if (!amounts || !innerTax || !outerTax)
    return false;
  return *amounts == slip.header.NDfhKingaku1 && *outerTax == slip.header.NDfhKingaku2 &&
         (innerTaxMayDiffer || *innerTax == slip.header.NDfhKingaku3);
}

// Only classes 5 and 6 are asked about, and a stored slip only when its number was changed; one
// that keeps its number already owns it.
bool FormChecks::SlipNumberToCheck(const SalesSlipHeader& working, const SalesSlipHeader& saved,
                                   bool savedSlip) {
  const bool typedNumber = working.NDfhDenku == 5 || working.NDfhDenku == 6;
  return typedNumber && (!savedSlip || working.NDfhDenno != saved.NDfhDenno);
}

SalesDateBounds FormChecks::ReadDateBounds() {
  const ado::RecordsetPtr settings = ReadCompanySettingsRow();
  // A company without its settings row has no period a slip could lie in.
  if (!settings)
    throw com::ComError(com::E_FAIL);
  return {nuvtools::LongValue(*settings, "CompLastStartDate"),
          nuvtools::LongValue(*settings, "CompLastDenCloseDateUri")};
}

// The && chain stops at the first refusal, so a later check neither shows a second message nor
// moves the input again.
bool FormChecks::CheckBeforeDates(int32_t salesDate, bool savedSlip) {
  return CheckProductCodes() && DepartmentExists(salesDate) && CheckDates(salesDate, savedSlip) &&
         CheckRows();
}

bool FormChecks::CheckProductCodes() {
  const int row = FirstLineWithoutCode(s_.slip.working());
  if (row < 0)
    return true;
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->SetFocus();
  Warn(1882);
  // The item order must name the product code too, since commands that return to the current item
  // go by curItem and not by the grid's cell.
  c_.order.curItem = kProductCodeItem;
  FocusCodeCell(row);
  return false;
}

// A slip without a department passes: there is nothing to look up.
bool FormChecks::DepartmentExists(int32_t salesDate) {
  const auto& code = s_.slip.working().header.NDfhSoshikiCode;
  if (code.empty())
    return true;
  const bool found = s_.references.DepartmentExists(code.Utf8(), salesDate);
  if (!found)
    Warn(5138);
  return found;
}

bool FormChecks::CheckDates(int32_t salesDate, bool savedSlip) {
  int32_t message = 0;
  try {
    message =
        DateRefusal(salesDate, savedSlip, s_.slip.working().header.NDfhDenku, ReadDateBounds());
  } catch (const com::ComError& error) {
    // Bounds that cannot be read refuse the slip: without them nobody can tell whether the date is
    // closed.
    s_.messages.ShowComError(error);
    return false;
  }
  if (message == 0)
    return true;
  Warn(message);
  c_.order.curItem = kSalesDateItem;
  if (ui::CWnd* date = c_.form.GetDlgItem(kSalesDateControl))
    date->SetFocus();
  return false;
}

bool FormChecks::CheckRows() {
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    if (const int32_t message = LineRefusal(s_.slip.working().lines[n]); message != 0) {
      Warn(message);
      FocusCodeCell(n);
      return false;
    }
  }
  return true;
}

bool FormChecks::CheckTotals() {
  if (TotalsAgree(s_.slip.working(), s_.figures.InnerTaxMayDiffer()))
    return true;
  s_.messages.ShowText(kTotalsRefused, ui::MB_OK | ui::MB_ICONINFORMATION);
  return false;
}

bool FormChecks::CheckSlipNumber(bool savedSlip) {
  // The server is asked only when the rule calls for it; any answer but 1 ends in the message.
  if (!SlipNumberToCheck(s_.slip.working().header, s_.slip.saved().header, savedSlip) ||
      s_.checkSlipNumber() == 1)
    return true;
  Warn(1834);
  c_.order.curItem = kSlipNumberItem;
  return false;
}

// Any NDfhTax but 0 lets every line pass; with 0, the first line whose NDfKomi is 1 is refused.
bool FormChecks::CheckTaxIncludedRows() {
  if (s_.slip.working().header.NDfhTax != 0)
    return true;
  for (int n = 0; n < SalesSlip::kLines; ++n) {
    if (s_.slip.working().lines[n].NDfKomi != 1)
      continue;
    c_.form.SetFocus();
    Warn(2222);
    c_.order.curItem = kProductCodeItem;
    FocusCodeCell(n);
    return false;
  }
  return true;
}

void FormChecks::Warn(int32_t message) const {
  s_.messages.ShowMessage(message, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void FormChecks::FocusCodeCell(int row) const {
  if (nuvclient::CNuvTbl2* grid = c_.grid)
    grid->SetCurCell(0, kCodeColumn, row);
}

}  // namespace j6360
