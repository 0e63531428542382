/*
 * Writes the UPDATE statements for slip state, sticky notes and request flags. Most single-slip
 * functions go through one helper that derives column names from a table's name; the sticky-note
 * function takes its column names from a FusenColumns instead. The package function assembles its
 * statement piece by piece and finds its rows through a party, a period and a subquery on master
 * rows. All of them only return text, and outside texts enter it through QuoteLiteral.
 */
#include "querygen/reports/SlipRegist/SlipFlagStatements.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/QuotedValue.h"

namespace qgen {
namespace {

// The sales slip table one flag statement writes: the header or the line table, whose column
// names all begin with the table's name, and its column of the slip's header id.
struct SlipTable {
  std::string_view name;
  // Kept apart from the name because it follows no common pattern: NDfhID in the header table,
  // NDfNHedID in the line table.
  std::string_view headerId;
};

constexpr SlipTable kSlipHeaders{"NDfh", "NDfhID"};
constexpr SlipTable kSlipLines{"NDf", "NDfNHedID"};

// One flag column of a slip's rows set, stamped with the time and the program class.
std::string SlipFlagUpdate(const SlipTable& t, std::string_view flag, int16_t value,
                           std::string_view programClass, int16_t kind, int32_t headerId) {
  // For kSlipLines, "SumiFlg", value 1, kind 10 and header 500 this gives UPDATE NDf SET
  // NDfSumiFlg = 1 and so on, with WHERE ( NDfDkbn = 10 ) AND ( NDfNHedID = 500 ). The blank at
  // the end lets a caller append another AND term.
  return CQCraftman::Format(
      "UPDATE %s SET %s%s = %d, %sUpdateTime = GETDATE(), %sProgramClass = %s WHERE ( %sDkbn = %d "
      ") AND ( %s = %ld ) ",
      t.name, t.name, flag, value, t.name, t.name, QuoteLiteral(programClass), t.name, kind,
      t.headerId, headerId);
}

}  // namespace

std::string MakeNDfhConditionClassUpdate(int16_t kind, int32_t headerId, int16_t conditionClass,
                                         std::string_view programClass) {
  return SlipFlagUpdate(kSlipHeaders, "ConditionClass", conditionClass, programClass, kind,
                        headerId);
}

std::string MakeNDfConditionClassUpdate(int16_t kind, int32_t headerId, int16_t conditionClass,
                                        std::string_view programClass) {
  return SlipFlagUpdate(kSlipLines, "ConditionClass", conditionClass, programClass, kind, headerId);
}

std::string MakeFusenUpdate(const FusenColumns& c, int16_t kind, int32_t headerId, int16_t line,
                            int16_t flag, std::string_view text, std::string_view programClass) {
  // Column names go in unquoted, so they should come from the FusenColumns constants; the note and
  // the program class are values and are quoted. Arguments alternate between column and value and
  // must keep the order of the placeholders.
  return CQCraftman::Format(
      "UPDATE %s SET %s = %d, %s = %s, %s = GETDATE(), %s = %s WHERE ( %s = %d ) AND ( %s = %ld "
      ") AND ( %s = %d ) ",
      c.table, c.flag, flag, c.text, QuoteLiteral(text), c.updateTime, c.programClass,
      QuoteLiteral(programClass), c.kind, kind, c.headerId, headerId, c.line, line);
}

std::string MakeNDfSumiFlgUpdate(int16_t kind, int32_t headerId, int16_t line, int16_t flag,
                                 std::string_view programClass) {
  std::string text = SlipFlagUpdate(kSlipLines, "SumiFlg", flag, programClass, kind, headerId);
  // Only -1 means the whole slip. Any other number, 0 included, narrows the update to the line
  // with that NDfEda.
  if (line != -1) {
    AppendFormat(text, "AND ( NDfEda = %d ) ", line);
  }
  return text;
}

std::string MakeNDfhRequestFlgUpdate(int16_t kind, int32_t headerId, int16_t flag,
                                     std::string_view programClass) {
  return SlipFlagUpdate(kSlipHeaders, "RequestFlg", flag, programClass, kind, headerId);
}

std::string MakePackageRequestFlgUpdate(const ConditionReader& condition, int16_t flag,
                                        std::string_view programClass) {
  CQCraftman q;
  // The fixed state test opens the WHERE clause, so each later part can start with AND.
  q.Append(CQCraftman::Format(
      "UPDATE NDfh SET NDfhRequestFlg = %d, NDfhUpdateTime = GETDATE(), NDfhProgramClass = %s "
      "WHERE ( NDfhConditionClass = 1 ) ",
      flag, QuoteLiteral(programClass)));

  // The party's master rows valid at the end date: any of them may stand on its slips.
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const int32_t endDateAgain = condition.ReadConditionNumber("sh_enddate");
  const int32_t partyId = condition.ReadConditionNumber("sh_oldid");
  const int32_t side = condition.ReadConditionNumber("sh_kkbn");
  // Every side other than 2 is treated as a supplier. The subquery may yield several ids of one
  // party, hence IN rather than an equals sign; a master row counts from its start date up to, but
  // not including, its end date.
  const std::string masters =
      side == 2 ? CQCraftman::Format(
                      "SELECT NTmsmOldID FROM NTmsm WHERE (NTmsmOcdOldID = %ld)AND "
                      "(NTmsmStartDate <= %ld)AND (%ld < NTmsmEndDate) ",
                      partyId, endDate, endDateAgain)
                : CQCraftman::Format(
                      "SELECT NRmsmOldID FROM NRmsm WHERE (NRmsmOcdOldID = %ld)AND "
                      "(NRmsmStartDate <= %ld)AND (%ld < NRmsmEndDate) ",
                      partyId, endDate, endDateAgain);
  q.Append("AND ");
  q.Append(CQCraftman::Format("( %s IN ( ", "NDfhLink1OldID"));
  q.Append(masters);
  q.Append(" ) ) ");

  // The fields are read anew for each half of the period test, end before start, but go into the
  // text start first.
  const int32_t end1 = condition.ReadConditionNumber("sh_enddate");
  const int32_t start1 = condition.ReadConditionNumber("sh_startdate");
  const int32_t side1 = condition.ReadConditionNumber("sh_kkbn");
  const int32_t end2 = condition.ReadConditionNumber("sh_enddate");
  const int32_t start2 = condition.ReadConditionNumber("sh_startdate");
  const int32_t side2 = condition.ReadConditionNumber("sh_kkbn");
  q.Append("AND ");
  // The outer brackets keep the OR from escaping the state and party tests. For side 2 the first
  // half takes kind 50 by NDfhYmd2 and the second kind 60 by NDfhYmd1; otherwise the kinds are 10
  // and 20. Only the first half also asks for NDfhDenku 0. BETWEEN includes both end dates and
  // matches nothing when the start lies after the end.
  q.Append(
      CQCraftman::Format("(((NDfhDkbn = %d) AND (NDfhDenku = 0) AND (NDfhYmd2 BETWEEN %d AND "
                         "%d)) OR ((NDfhDkbn = %d) AND (NDfhYmd1 BETWEEN %d AND %d)))",
                         side1 == 2 ? 50 : 10, start1, end1, side2 == 2 ? 60 : 20, start2, end2));
  return q.GetText();
}

}  // namespace qgen
