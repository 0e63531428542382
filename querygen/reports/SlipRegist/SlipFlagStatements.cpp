#include "querygen/reports/SlipRegist/SlipFlagStatements.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/QuotedValue.h"

namespace qgen {

std::string MakeNDfhConditionClassUpdate(int16_t kind, int32_t headerId, int16_t conditionClass,
                                         std::string_view programClass) {
  return CQCraftman::Format(
      "UPDATE NDfh SET NDfhConditionClass = %d, NDfhUpdateTime = GETDATE(), NDfhProgramClass = "
      "%s WHERE ( NDfhDkbn = %d ) AND ( NDfhID = %ld ) ",
      conditionClass, QuoteLiteral(programClass), kind, headerId);
}

std::string MakeNDfConditionClassUpdate(int16_t kind, int32_t headerId, int16_t conditionClass,
                                        std::string_view programClass) {
  return CQCraftman::Format(
      "UPDATE NDf SET NDfConditionClass = %d, NDfUpdateTime = GETDATE(), NDfProgramClass = %s "
      "WHERE ( NDfDkbn = %d ) AND ( NDfNHedID = %ld ) ",
      conditionClass, QuoteLiteral(programClass), kind, headerId);
}

std::string MakeFusenUpdate(const FusenColumns& c, int16_t kind, int32_t headerId, int16_t line,
                            int16_t flag, std::string_view text, std::string_view programClass) {
  return CQCraftman::Format(
      "UPDATE %s SET %s = %d, %s = %s, %s = GETDATE(), %s = %s WHERE ( %s = %d ) AND ( %s = %ld "
      ") AND ( %s = %d ) ",
      c.table, c.flag, flag, c.text, QuoteLiteral(text), c.updateTime, c.programClass,
      QuoteLiteral(programClass), c.kind, kind, c.headerId, headerId, c.line, line);
}

std::string MakeNDfSumiFlgUpdate(int16_t kind, int32_t headerId, int16_t line, int16_t flag,
                                 std::string_view programClass) {
  std::string text = CQCraftman::Format(
      "UPDATE NDf SET NDfSumiFlg = %d, NDfUpdateTime = GETDATE(), NDfProgramClass = %s WHERE ( "
      "NDfDkbn = %d ) AND ( NDfNHedID = %ld ) ",
      flag, QuoteLiteral(programClass), kind, headerId);
  if (line != -1) {
    AppendFormat(text, "AND ( NDfEda = %d ) ", line);
  }
  return text;
}

std::string MakeNDfhRequestFlgUpdate(int16_t kind, int32_t headerId, int16_t flag,
                                     std::string_view programClass) {
  return CQCraftman::Format(
      "UPDATE NDfh SET NDfhRequestFlg = %d, NDfhUpdateTime = GETDATE(), NDfhProgramClass = %s "
      "WHERE ( NDfhDkbn = %d ) AND ( NDfhID = %ld ) ",
      flag, QuoteLiteral(programClass), kind, headerId);
}

std::string MakePackageRequestFlgUpdate(const ConditionReader& condition, int16_t flag,
                                        std::string_view programClass) {
  CQCraftman q;
  q.Append(CQCraftman::Format(
      "UPDATE NDfh SET NDfhRequestFlg = %d, NDfhUpdateTime = GETDATE(), NDfhProgramClass = %s "
      "WHERE ( NDfhConditionClass = 1 ) ",
      flag, QuoteLiteral(programClass)));

  // The party's master rows valid at the end date: any of them may stand on its slips.
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  const int32_t endDateAgain = condition.ReadConditionNumber("sh_enddate");
  const int32_t partyId = condition.ReadConditionNumber("sh_oldid");
  const int32_t side = condition.ReadConditionNumber("sh_kkbn");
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

  const int32_t end1 = condition.ReadConditionNumber("sh_enddate");
  const int32_t start1 = condition.ReadConditionNumber("sh_startdate");
  const int32_t side1 = condition.ReadConditionNumber("sh_kkbn");
  const int32_t end2 = condition.ReadConditionNumber("sh_enddate");
  const int32_t start2 = condition.ReadConditionNumber("sh_startdate");
  const int32_t side2 = condition.ReadConditionNumber("sh_kkbn");
  q.Append("AND ");
  q.Append(
      CQCraftman::Format("(((NDfhDkbn = %d) AND (NDfhDenku = 0) AND (NDfhYmd2 BETWEEN %d AND "
                         "%d)) OR ((NDfhDkbn = %d) AND (NDfhYmd1 BETWEEN %d AND %d)))",
                         side1 == 2 ? 50 : 10, start1, end1, side2 == 2 ? 60 : 20, start2, end2));
  return q.GetText();
}

}  // namespace qgen
