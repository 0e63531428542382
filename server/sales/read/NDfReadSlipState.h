// What a stored slip's state lets its reader do: the rights word, the slip state word, the
// journal state word and the slip's mode (NDfhPast), judged from where the slip was found, the
// company's closing dates, the slip's condition class, the caller's rights and the state of
// its journal slips. The bits are those of NDfReadInterface.h.
//
//   kind  header reader   closing date setting            journal closing  rights program  lines
//   10    supplier        CompLastDenCloseDateShiire      yes              21               10
//   20    supplier        CompLastDenCloseDateShiharai    yes              22               20
//   30    customer        none                            no               23               30
//   50    customer        CompLastDenCloseDateUri         yes              12               50
//   60    customer        CompLastDenCloseDateNyukin      yes              13               60
//   70    warehouse       none                            no               25               71
//   other warehouse       none                            no               the kind         the
//   kind
//
// The first reason found sets the mode: past data (1), then the journal closing (2), then the
// slip closing (3). A closing date of 0 closes nothing; a slip dated on the closing date is
// closed.
#pragma once

#include <cstdint>
#include <string_view>

namespace ado {
class Recordset;
}
namespace components {
class IJournalStatus;
class IUserIdentityLookup;
}  // namespace components

namespace nuvndfregist {

struct ReadCall;

enum class HeaderReaderKind { Supplier, Customer, Warehouse };

struct SlipKindRules {
  HeaderReaderKind reader;
  std::string_view closingDateColumn;  // empty: no slip closing
  bool journalClosing;
  int32_t rightsProgram;
  int16_t lineKind;
};

SlipKindRules RulesOf(int16_t kind);

struct SlipState {
  int16_t mode = 0;
  int32_t rights = 0;
  int32_t state = 0;
  int32_t journal = 0;
};

// The state of the stored header's current row of slip kind `kind`, found in the past tables
// when `past`. Asks the company settings (master query 19) for the closing dates, `identity`
// for the caller's rights under the kind's program number and, for a current slip with a
// journal slip, `journal` for the journal slips' status. NDFREG_E_CREATE_IF when the company
// settings component cannot be created; component and recordset failures (a company without
// its settings row included) are raised as COM errors.
SlipState JudgeSlipState(ReadCall& call, const ado::Recordset& header, int16_t kind, bool past,
                         components::IUserIdentityLookup& identity,
                         components::IJournalStatus& journal);

// 0 when `date` is on or before the company's journal closing date (CompLastSiwakeCloseDate,
// when it is not 0), else 1. NDFREG_E_CREATE_IF when the company settings component cannot be
// created.
int32_t IsAfterJournalClose(ReadCall& call, int32_t date);

}  // namespace nuvndfregist
