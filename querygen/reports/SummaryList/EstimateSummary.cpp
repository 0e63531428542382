#include "querygen/reports/SummaryList/EstimateSummary.h"

#include <cstdint>
#include <vector>

#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NMitQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

constexpr char kKeyList[] = "sh_betuitiran_type";

constexpr char kEstimateRows[] =
    "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, %s AS Key3ID, %s AS Key3Code, "
    "HEAD.NMithID, HEAD.NMithDenno, HEAD.NMithYmd1, HEAD.NMithKamoku, HEAD.NMithYmd2, "
    "HEAD.NMithNTmsmOldID, HEAD_NTMSM_TCD.NTmsmTcd AS NMithTmsmCode, HEAD.NMithTekmei6, "
    "HEAD.NMithKingaku1, HEAD.NMithKingaku2 ";
constexpr char kOrderByDate[] =
    "ORDER BY Key1Code, Key2Code, Key3Code, HEAD.NMithYmd1, HEAD.NMithDenno ";
constexpr char kOrderByNumber[] =
    "ORDER BY Key1Code, Key2Code, Key3Code, HEAD.NMithDenno, NMithTmsmCode ";

constexpr int16_t kEstimateCustomerJoin = 0;

}  // namespace

std::string MakeEstimateSummaryQuery(const ConditionReader& condition) {
  CNMitQCraftman builder;
  // The summary reads the estimates' headers, not their lines.
  builder.ReadHeadersOnly();
  builder.SetCustomerSide(1);
  builder.SetStdDate(condition.ReadConditionNumber(kEndDate));
  builder.BuildJoinCatalogue();
  const std::string selectList = ReadSummaryKeys(builder, condition, kKeyList).Rows(kEstimateRows);
  const std::vector<int16_t> states = ReadSwitchedCodes(condition, kEstimateStateSwitches);

  builder.BuildSelectHead(selectList);
  builder.UseJoin(kEstimateCustomerJoin);
  AddKeyJoinsOf(builder, condition,
                {kKey1, kKey2, kKeyList, kRangeKind1, kRangeKind2, kRangeKind3});
  builder.AppendCondition(
      1, CQCraftman::MakeQualifiedShortCompare(kOpEqual, "HEAD", "NMithConditionClass", 1));
  builder.AppendCondition(1,
                          CQCraftman::MakeQualifiedShortCompare(kOpEqual, "HEAD", "NMithDkbn", 90));
  builder.AppendCondition(1, CQCraftman::MakeQualifiedShortInList("HEAD", "NMithKamoku", states));
  const int32_t start = condition.ReadConditionNumber(kStartDate);
  const int32_t end = condition.ReadConditionNumber(kEndDate);
  builder.AppendCondition(1, CQCraftman::MakeRange(CNMitQCraftman::kStateDate, start, end));
  const int32_t firstNumber = condition.ReadConditionNumber("sh_denpstart");
  const int32_t lastNumber = condition.ReadConditionNumber("sh_denpend");
  builder.AppendCondition(
      1, CQCraftman::MakeQualifiedRange("HEAD", "NMithDenno", firstNumber, lastNumber));
  AppendKeyRanges(builder, condition, {.projectGroups = false, .equalityForEqualBounds = false});

  std::string text = builder.GetText();
  text.append(condition.ReadConditionLowShort(kKeyList) == key::kCustomer ? kOrderByDate
                                                                          : kOrderByNumber);
  return text;
}

}  // namespace qgen::summary
