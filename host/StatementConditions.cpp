/*
 * Turns a StatementRun into a one-row recordset of named conditions, and works out closing days
 * and periods from closing dates. Dates are integers written yyyymmdd, so a month is split off by
 * dividing by 100 and stepped by hand at the turn of the year. The date functions share one
 * month-end rule: a closing day past the end of a short month falls on its last day. No state is
 * kept between calls.
 */
#include "host/StatementConditions.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/tools/Dates.h"

namespace host {
namespace {

using com::Variant;

// The last day of the month of `yyyymmdd` (a valid date).
int32_t MonthEnd(int32_t yyyymmdd) {
  const int32_t month = yyyymmdd / 100;
  // There is no month 13, so 202412 becomes 202501.
  const int32_t next = month % 100 == 12 ? (month / 100 + 1) * 100 + 1 : month + 1;
  // One day back from the first of the next month leaves month lengths and leap years to AddDays:
  // 20240215 leads to 20240301 and then 20240229.
  return nuvtools::AddDays(next * 100 + 1, -1);
}

// The closing of `closingDay` in the month of `yyyymmdd`.
int32_t ClosingIn(int32_t yyyymmdd, int16_t closingDay) {
  const int32_t end = MonthEnd(yyyymmdd);
  // Day 31 in February 2024 makes 20240231, which is no date but still compares above 20240229, so
  // the month's end wins.
  return std::min(end, yyyymmdd / 100 * 100 + closingDay);
}

}  // namespace

// Any kind other than 2 counts as payment; an unknown kind is not refused.
const char* StatementProgram(int16_t kind) {
  return kind == 2 ? "J7420" : "P7420";
}

ado::RecordsetPtr StatementConditions(const StatementRun& run, bool printed) {
  using database::ColumnType;
  using database::SchemaCatalogue;
  // The integer widths matter: the type of each Variant picks its column type below, so int16_t
  // makes a SmallInt column and int32_t an Int one.
  std::vector<std::pair<std::string, Variant>> values = {
      {"SH_Kikan_Start", Variant(run.start)},
      {"SH_Kikan_End", Variant(run.end)},
      {"SH_Smb", Variant(run.closingDay)},
      {"SH_Code_Start", Variant(run.code)},
      {"SH_Code_End", Variant(run.code)},
      {"SH_Ocd_OldID", Variant(int32_t{0})},
      {"SH_Keitai", Variant(run.issue)},
      {"SH_Out", Variant(int16_t{1})},
      {"SH_Only", Variant(int16_t{0})},
      {"SH_Yosi", Variant(int16_t{0})},
      {"SH_Bunrui", Variant(int16_t{0})},
      {"SH_Inji3", Variant(int16_t{1})},
      {"SH_Jyoken3", Variant(int16_t{0})},
      {"SH_Program", Variant(StatementProgram(run.kind))},
      {"SH_User", Variant("")},
      {"sh_identity", Variant("")},
      {"sh_vendortype", Variant(int16_t{0})}};
  if (printed) {
    // Every print condition the screen sends: the ones it turns on, the others 0 or empty.
    values.emplace_back("SH_Kaisi", Variant(int32_t{1}));
    for (const char* flag :
         {"SH_Inji0", "SH_Inji7", "SH_Inji9", "SH_Inji11", "SH_Jyoken1", "SH_Jyoken2"}) {
      values.emplace_back(flag, Variant(int16_t{1}));
    }
    for (const char* flag : {"SH_Inji1", "SH_Inji2", "SH_Inji4", "SH_Inji5", "SH_Inji6", "SH_Inji8",
                             "SH_Inji10", "SH_Kagami", "SH_Hikae", "SH_Page"}) {
      values.emplace_back(flag, Variant(int16_t{0}));
    }
    values.emplace_back("SH_Shamei", Variant(int16_t{2}));
    for (const char* text : {"SH_Coment_1", "SH_Coment_2", "SH_Coment_3"})
      values.emplace_back(text, Variant(""));
  }
  std::vector<ado::FieldInfo> fields;
  for (const auto& [name, value] : values) {
    const ColumnType type = value.vt() == com::VT_I2        ? ColumnType::SmallInt()
                            : value.vt() == com::VT_I4      ? ColumnType::Int()
                            : name.starts_with("SH_Coment") ? ColumnType::NVarChar(64)
                                                            : ColumnType::NVarChar(13);
    fields.push_back(SchemaCatalogue::Field(name, type));
  }
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  record->AddNew();
  for (const auto& [name, value] : values)
    record->SetValue(name, value);
  record->Update();
  return record;
}

int16_t ClosingDayOf(int32_t closingDate) {
  // 0 lies outside 1 to 31, so PeriodClosingOn answers nothing when it is handed on.
  if (!nuvtools::IsValidDate(closingDate))
    return 0;
  return static_cast<int16_t>(closingDate == MonthEnd(closingDate) ? 31 : closingDate % 100);
}

std::optional<StatementPeriod> PeriodClosingOn(int32_t closingDate, int16_t closingDay) {
  // With closing day 31, 20240430 passes and 20240429 does not.
  if (!nuvtools::IsValidDate(closingDate) || closingDay < 1 || closingDay > 31 ||
      ClosingIn(closingDate, closingDay) != closingDate)
    return std::nullopt;
  const int32_t month = closingDate / 100;
  const int32_t previous = month % 100 == 1 ? (month / 100 - 1) * 100 + 12 : month - 1;
  // Only the month of the first argument counts, hence the day 1. For 20240331 and day 31 the
  // previous closing is 20240229, so the period starts on 20240301.
  const int32_t start = nuvtools::AddDays(ClosingIn(previous * 100 + 1, closingDay), 1);
  if (start == 0)
    return std::nullopt;
  return StatementPeriod{start, closingDate};
}

}  // namespace host
