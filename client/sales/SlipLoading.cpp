/*
 * Decides how far a stored slip may be changed and moves its recordset rows into a SalesSlip.
 * ReadDetailRows first runs CheckDetailRows over the whole recordset, then walks it again to fill
 * detail lines by row number and tax lines by matching rate entry. Both passes share IsTaxRow and
 * MatchTaxEntry, so they sort the rows alike, and the second pass can index the arrays without
 * checking again. DecideEditState stands apart from the reading and works on flag words only.
 */
#include "client/sales/SlipLoading.h"

#include <algorithm>

#include "client/sales/SlipAmounts.h"
#include "client/sales/SlipRecordsets.h"
#include "platform/com/HResult.h"

namespace j6360 {
namespace {

constexpr int32_t kLastDetailEda = 10000;
constexpr int16_t kTaxKind = 7;

constexpr int32_t kRightView = 0x1;
constexpr int32_t kRightChange = 0x2;
constexpr int32_t kStatusDeleted = 0x1;
constexpr int32_t kJournalDeleted = 0x1;
constexpr int32_t kJournalCleared = 0x2;
constexpr int32_t kJournalApproved = 0x4;
constexpr int32_t kJournalSecondApproved = 0x200;

// The screens whose slips this screen changes.
constexpr std::u16string_view kOwnPrograms[] = {u"J6360", u"J6380", u"J7420", u"J63Q0", u"JX500"};

}  // namespace

EditState SlipLoading::DecideEditState(SlipWords words, std::u16string_view programClass,
                                       bool approved, const std::function<bool()>& lock) {
  EditState result{1, 0};
  int16_t& state = result.state;
  // The tests run from weak to strong, each overwriting the state before it, so their order is the
  // precedence. A slip that is deleted and also lacks the change right ends as 3, not 6.
  if ((words.rights & kRightChange) == 0)
    state = 6;
  if ((words.status & kStatusDeleted) != 0 || (words.journal & kJournalDeleted) != 0)
    state = 3;
  if ((words.rights & kRightView) == 0)
    state = 7;
  if ((words.journal & kJournalCleared) != 0)
    state = 4;
  if ((words.journal & kJournalApproved) != 0)
    state = 5;
  if ((words.journal & kJournalSecondApproved) != 0) {
    state = 5;
    // This flag is not taken back by the later tests, so it stays set even when the state ends as
    // 8 or 9.
    result.arrivalDateLocked = 1;
  }
  if (std::ranges::none_of(kOwnPrograms, [&](std::u16string_view p) { return p == programClass; }))
    state = 8;
  // The arrival date of a slip approved in accounting stays editable, whoever entered it.
  if ((words.journal & kJournalApproved) != 0 && !approved)
    state = 5;
  // A slip that may change, if only its arrival date, changes only under its record locks: one
  // another clerk holds is shown as held, never opened for a change that would be lost.
  if ((state == 1 || state == 5) && !lock())
    state = 2;
  // Last of all, so that 9 replaces any state found above, including 2 for a slip held by another
  // clerk.
  if (approved)
    state = 9;
  return result;
}

bool SlipLoading::IsTaxRow(const ado::Recordset& rows) {
  // Either sign is enough: a number above 10000, or kind 7 under any number. Row 10000 of another
  // kind is still a detail row.
  return rows.GetValue("NDfEda").ToI4() > kLastDetailEda ||
         rows.GetValue("NDfMkbn").ToI2() == kTaxKind;
}

int SlipLoading::MatchTaxEntry(const ado::Recordset& rows,
                               std::span<const SlipAmounts::TaxEntry> entries) {
  const Currency rate = rows.GetValue("NDfTaxRate").ToCy();
  const int16_t code = rows.GetValue("NDfTaxCodeKbn").ToI2();
  for (size_t j = 0; j < entries.size(); ++j) {
    // The rate alone would not do, since the same rate can stand in two entries with different
    // codes, as a standard and a reduced 8 % do.
    if (entries[j].rate == rate && entries[j].code == code)
      return static_cast<int>(j);
  }
  return -1;
}

std::string SlipLoading::CheckDetailRows(ado::Recordset& rows,
                                         std::span<const SlipAmounts::TaxEntry> entries) {
  if (rows.RecordCount() == 0)
    return {};
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    if (!IsTaxRow(rows)) {
      const int32_t eda = rows.GetValue("NDfEda").ToI4();
      // Valid row numbers run from 0 to kLines - 1, because ReadDetailRows uses them directly as
      // array indexes.
      if (eda < 0 || eda >= SalesSlip::kLines)
        return kLoadLineOutside;
    } else if (rows.GetValue("NDfKomi").ToI2() != 1) {
      const int j = MatchTaxEntry(rows, entries);
      // A match alone is not enough: the entry's position must also exist among the slip's tax
      // lines, as it becomes the index there. Rows with NDfKomi 1 need no match because the
      // reading skips them.
      if (j < 0 || j >= SalesSlip::kTaxLines)
        return kLoadTaxRowUnmatched;
    }
  }
  return {};
}

SlipLoading::Result SlipLoading::ReadDetailRows(ado::Recordset& rows, SalesSlip& slip,
                                                std::span<const SlipAmounts::TaxEntry> entries) {
  if (std::string refusal = CheckDetailRows(rows, entries); !refusal.empty())
    throw com::ComError(com::E_FAIL, refusal);
  Result result;
  if (rows.RecordCount() == 0)
    return result;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    if (!IsTaxRow(rows)) {
      const auto n = static_cast<size_t>(rows.GetValue("NDfEda").ToI4());
      SalesSlipLine& line = slip.lines[n];
      SlipRecordsets::ReadLine(rows, line);
      // A line that does not count is still read into the slip, only not flagged as used. That
      // concerns lines with NDfSiji 9 and lines of kind 0 with no quantity; another kind counts
      // even with quantity 0.
      const bool counts = line.NDfSiji != 9 && (line.NDfMkbn != 0 || line.NDfSuryo != Currency());
      if (counts) {
        result.used[n] = 1;
        ++result.usedCount;
      }
      continue;
    }
    // The tax included in prices stays with the lines; the screen works it out itself.
    if (rows.GetValue("NDfKomi").ToI2() == 1)
      continue;
    const int j = MatchTaxEntry(rows, entries);
    result.taxValues[j] = rows.GetValue("NDfSotozei").ToCy();
    SalesSlipLine& taxLine = slip.taxLines[j];
    // What the screen sets on its own tax lines keeps its value.
    const SalesSlipLine kept = taxLine;
    // ReadLine writes into the tax line in place, hence the full copy taken before it and the
    // fields put back after it.
    SlipRecordsets::ReadLine(rows, taxLine);
    taxLine.NDfProgramClass = kept.NDfProgramClass;
    taxLine.NDfTankaFlag = kept.NDfTankaFlag;
    taxLine.NDfNSmsmKomi = kept.NDfNSmsmKomi;
    taxLine.NDfNSmsmReducedTaxHan = kept.NDfNSmsmReducedTaxHan;
    taxLine.NDfNSmsmReducedTaxShi = kept.NDfNSmsmReducedTaxShi;
  }
  return result;
}

}  // namespace j6360
