/*
 * Folds a party's tax rows into its discounts, rate groups and account kind in a single pass. Add
 * sorts each row by NDfhDkbn and keeps at most one group open, so rows of one tax code kind must
 * be adjacent. Finish must be called once after the last row.
 */
#include "server/statement/making/PartyTaxRows.h"

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "server/statement/common/FieldReading.h"

namespace nsst {
namespace {

using com::Currency;

bool IsDiscountKind(int64_t kind) {
  return kind == 5 || kind == 6 || kind == 7 || kind == 10 || kind == 11;
}

void AddAmounts(TaxGroupSums& sums, const ado::Recordset& row) {
  sums.tax += ToAmount(row, "NDfKingaku");
  sums.taxFraction += ToAmount(row, "NDfHasu");
  sums.net += ToAmount(row, "NDfZeinuki");
  sums.includedTax += ToAmount(row, "NDfUchizei");
  sums.includedFraction += ToAmount(row, "NDfUchizeiHasu");
}

}  // namespace

void PartyTaxRows::Add(const ado::Recordset& row) {
  switch (Flag(row, "NDfhDkbn")) {
    case 20:
    case 60:
      AddDiscount(row);
      break;
    case 10:
    case 50:
      AddSlipRow(row);
      break;
    default:
      break;
  }
}

void PartyTaxRows::AddDiscount(const ado::Recordset& row) {
  // The receipt kind is the whole part of Type, cut toward zero.
  const int64_t kind = Amount(row, "Type").raw() / Currency::kScale;
  if (IsDiscountKind(kind))
    party_.discounts += Amount(row, "NDfKingaku");
}

void PartyTaxRows::AddSlipRow(const ado::Recordset& row) {
  const Currency amount = ToAmount(row, "NDfKingaku");
  const int16_t account = Flag(row, "NDfhKamoku");
  // Guards the two-element arrays. A row with another account kind still counts in its rate group.
  if (account == 0 || account == 1) {
    accountSums_[account] += amount;
    accountSeen_[account] = true;
  }
  if (!inGroup_) {
    StartGroup(row);
    return;
  }
  // Compares with the open group only; a kind that returns after another one starts a second
  // group. The rate is that of the group's first row.
  if (Trimmed(row, "TaxCodeKbn") == codeKind_) {
    AddAmounts(sums_, row);
    return;
  }
  EndGroup();
  StartGroup(row);
}

void PartyTaxRows::StartGroup(const ado::Recordset& row) {
  inGroup_ = true;
  groupRate_ = ToAmount(row, "Type");
  sums_ = TaxGroupSums{};
  AddAmounts(sums_, row);
  codeKind_ = Trimmed(row, "TaxCodeKbn");
}

void PartyTaxRows::EndGroup() {
  // A group beyond the room is dropped whole, so its tax fraction does not reach the sales either.
  if (groupIndex_ >= kRateRoom)
    return;
  AccumulateRateGroup(party_, groupIndex_, groupRate_, codeKind_, sums_, company_);
  fractions_ += party_.groups[groupIndex_].taxFraction;
  ++groupIndex_;
}

void PartyTaxRows::Finish() {
  if (inGroup_)
    EndGroup();
  inGroup_ = false;
  party_.sales += fractions_;
  // Sums of 300 for kind 0 and 500 for kind 1 give 1; equal sums give 0.
  party_.accountKind = accountSeen_[1] && (!accountSeen_[0] || accountSums_[0] < accountSums_[1])
                           ? int16_t{1}
                           : int16_t{0};
}

}  // namespace nsst
