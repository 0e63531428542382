// The condition record of a statement run (SH_… fields) as the billing and payment statement
// screens send it to the statement server and its print object, and the period of a closing day.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ado/Recordset.h"

namespace host {

// One run of statements: its side, period, closing day and parties.
struct StatementRun {
  int16_t kind = 2;  // 2 billing statements (customers), 0 payment statements (suppliers)
  int32_t start = 0;
  int32_t end = 0;
  int16_t closingDay = 31;
  std::string code;   // one billing party's code; "" for every party of the closing day
  int16_t issue = 0;  // SH_Keitai: 0 the normal issue, 1 provisional, 2 reissued
};

// The program of a side's statement screen: "J7420" billing, "P7420" payment.
const char* StatementProgram(int16_t kind);

// The run's conditions: the period and closing day, the party code as both ends of the code
// range ("" leaves it open), no single billing party named, the normal form with receipts listed
// (SH_Out 1, SH_Inji3 1), the paper form 0, the side's program, no other user (the statements
// are registered in the caller's name). With `printed`, what the print asks besides, as the
// screen sends it: the statements numbered from 1, the balance brought in, receipts and the
// carried amount shown, the honorific, the company's name lines and its registration number.
ado::RecordsetPtr StatementConditions(const StatementRun& run, bool printed = false);

// The closing day a closing date closes by default: its day, 31 when it is its month's last.
int16_t ClosingDayOf(int32_t closingDate);

// The period that closes on `closingDate` for parties closing on `closingDay` (1 to 31, 31 and
// any day past a month's end closing it at its end): from the day after the previous month's
// closing. Nothing when the date is no valid date or no closing of that day.
struct StatementPeriod {
  int32_t start = 0;
  int32_t end = 0;
};
std::optional<StatementPeriod> PeriodClosingOn(int32_t closingDate, int16_t closingDay);

}  // namespace host
