// The slip of a list row into the checklist's slip record: the reader's header and line
// recordsets, column by column into the members of the same name.
//
// A line is placed by its line number NDfEda. A consumption-tax line (NDfMkbn 7) is not shown
// and skipped; any other line whose number lies outside the record's 200 lines cannot be shown
// where it belongs, so the slip is refused as a whole (SlipRefused) rather than shown without it.
// A text longer than its member is cut at the member's width, never inside a character.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "client/checklist/ChecklistSlip.h"
#include "platform/ado/Recordset.h"

namespace j6361 {

// The refusal of a slip whose lines do not fit the record: the message of number `message`.
class SlipRefused : public std::runtime_error {
 public:
  SlipRefused(int32_t message, int32_t lineNumber);
  int32_t message() const { return message_; }
  int32_t lineNumber() const { return lineNumber_; }

 private:
  int32_t message_;
  int32_t lineNumber_;
};

// The message shown for a slip with a line outside the record.
inline constexpr int32_t kMsgLineOutOfRange = 475;

// Fills the header and the two project short names from the current row of `header`. The
// members the checklist never reads back (the sticky-note flag of the header, the import flag,
// the customer's second tax setting, the vendor type) stay 0. A column missing from the row, or a
// value its member cannot hold, throws com::ComError.
void ReadHeaderRs(ado::Recordset& header, ChecklistSlip& slip);

// Fills the lines and their flags from every row of `lines`; returns the number of lines taken.
// Throws SlipRefused for a line outside 0 to 199 that is not a tax line (the slip record is left
// as it was filled up to that line), com::ComError as ReadHeaderRs.
int32_t ReadDetailRs(ado::Recordset& lines, ChecklistSlip& slip);

}  // namespace j6361
