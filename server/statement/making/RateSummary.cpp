/*
 * Reads the numbered rate columns of one statement row into groups, then writes a chosen group
 * back as a row with unnumbered columns. Load must run before AppendNMstRow, and both should be
 * given the same row, since the target mixes loaded amounts with columns copied directly.
 */
#include "server/statement/making/RateSummary.h"

#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "schemagen/columns/layouts.h"
#include "server/statement/common/FieldReading.h"

namespace nsst {
namespace {

constexpr size_t kCodeKindRoom = 9;

std::string Numbered(const char* family, size_t n) {
  return family + std::to_string(n);
}

}  // namespace

void RateSummary::Load(const ado::Recordset& row) {
  // Fills one amount of all groups from one column family; the member pointer names the amount.
  // Number 1 goes to groups_[0].
  const auto amounts = [&](const char* family, com::Currency RateGroup::*member) {
    for (size_t n = 1; n <= kRateRoom; ++n)
      groups_[n - 1].*member = ToAmount(row, Numbered(family, n));
  };
  amounts("NSstTaxRate", &RateGroup::rate);
  amounts("NSstRateZei", &RateGroup::tax);
  amounts("NSstRateHasu", &RateGroup::taxFraction);
  amounts("NSstRateZeinuki", &RateGroup::net);
  for (size_t n = 1; n <= kRateRoom; ++n) {
    // The kind is text, so it cannot go through the lambda. It is trimmed before the cut, so outer
    // blanks do not use up the room.
    groups_[n - 1].codeKind =
        com::text::Left(Trimmed(row, Numbered("NSstTaxCodeKbnRight", n)), kCodeKindRoom);
  }
  amounts("NSstRateUchiZei", &RateGroup::includedTax);
  amounts("NSstRateUchiHasu", &RateGroup::includedFraction);
}

void RateSummary::AppendNMstRow(size_t index, const ado::Recordset& row,
                                nuvrs::CWrapRs& target) const {
  // The checked access raises an error for an index out of range before a row is added to the
  // target.
  const RateGroup& group = groups_.at(index);
  target.addnew();
  target.set_value("NSstNMstID", row.GetValue("NSstNMstOcdID"));
  target.set_value("NSstNMstOldID", row.GetValue("NSstNMstOcdOldID"));
  for (const std::string_view column : nuvschema::columns::kNSstSummaryCopied)
    target.set_value(column, row.GetValue(column));
  target.set_value("NSstTaxRate", com::Variant(group.rate));
  target.set_value("NSstRateZei", com::Variant(group.tax));
  target.set_value("NSstRateHasu", com::Variant(group.taxFraction));
  target.set_value("NSstRateZeinuki", com::Variant(group.net));
  target.set_value("NSstRateUchiZei", com::Variant(group.includedTax));
  target.set_value("NSstRateUchiHasu", com::Variant(group.includedFraction));
  target.set_value("NSstTaxCodeKbnRight", com::Variant(group.codeKind));
  target.update();
}

}  // namespace nsst
