#include "querygen/reports/DetaileList/EstimateQuery.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NMitQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::KeySelect;
using detail_list::ListKeys;

std::string EstimateSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NMithID, HEAD.NMithYmd1, HEAD.NMithYmd2, HEAD.NMithKamoku, HEAD.NMithDenno, "
         "HEAD.NMithNTmsmOldID, HEAD_NTMSM_TCD.NTmsmTcd AS NMithNTmsmCode, HEAD.NMithTanOldID, "
         "HEAD_EMPLOYEE_TAN.EmployeeCode AS NMithTanCode, "
         "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NMithTanLastName, "
         "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NMithTan1stName, "
         "HEAD.NMithBmnOldID, HEAD_SOSHIKI_BMN.SoshikiCode AS NMithBmnCode, "
         "HEAD_SOSHIKI_BMN.SoshikiName AS NMithBmnName, HEAD.NMithTekmei6, HEAD.NMithInt1, "
         "HEAD.NMithInt2, HEAD.NMithInt3, HEAD.NMithInt4, HEAD.NMithInt5, HEAD.NMithMoney1, "
         "HEAD.NMithMoney2, HEAD.NMithMoney3, HEAD.NMithMoney4, HEAD.NMithMoney5, HEAD.NMithChar1, "
         "HEAD.NMithChar2, HEAD.NMithChar3, DITL.NMitdID, DITL.NMitdEda, DITL.NMitdNSmsmOldID, "
         "DITL_NSMSM_SCD.NSmsmScd AS NMitdNSmsmCode, DITL.NMitdMei, DITL.NMitdMkbn, "
         "DITL.NMitdNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS NMitdNEmsSoCode, DITL.NMitdKikaku, "
         "DITL.NMitdColor, DITL.NMitdSize, DITL.NMitdIri, DITL.NMitdHako, DITL.NMitdSketa, "
         "DITL.NMitdSuryo, DITL.NMitdTani, DITL.NMitdTketa, DITL.NMitdTanka, DITL.NMitdKingaku, "
         "DITL.NMitdHyo2, DITL.NMitdGenka, DITL.NMitdUchizei, DITL.NMitdArari, DITL.NMitdBaitan, "
         "DITL.NMitdBaika, DITL.NMitdSItem1, DITL.NMitdSItem2, DITL.NMitdSItem3, DITL.NMitdUItem1, "
         "DITL.NMitdUItem2, DITL.NMitdUItem3, DITL.NMitdBiko, ISNULL(DITL.NMitdPj1ID, 0) AS "
         "NMitdPj1ID, ISNULL(DITL_PJ1.PjCode, '') AS NMitdPj1Code, ISNULL(DITL_PJ1.PjName, '') AS "
         "NMitdPj1Name, ISNULL(DITL.NMitdPj2ID, 0) AS NMitdPj2ID, ISNULL(DITL_PJ2.PjCode, '') AS "
         "NMitdPj2Code, ISNULL(DITL_PJ2.PjName, '') AS NMitdPj2Name, ISNULL(DITL.NMitdPj3ID, 0) AS "
         "NMitdPj3ID, ISNULL(DITL_PJ3.PjCode, '') AS NMitdPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
         "NMitdPj3Name, DITL.NMitdInt1, DITL.NMitdInt2, DITL.NMitdInt3, DITL.NMitdInt4, "
         "DITL.NMitdInt5, DITL.NMitdMoney1, DITL.NMitdMoney2, DITL.NMitdMoney3, DITL.NMitdMoney4, "
         "DITL.NMitdMoney5, DITL.NMitdChar1, DITL.NMitdChar2, DITL.NMitdChar3, DITL.NMitdTaxRate, "
         "DITL.NMitdSotozei, DITL.NMitdTaxRateShi, DITL.NMitdKomi, DITL.NMitdTaxCode ";
}

// The estimate date as the first key: it is Key1Code already.
constexpr int16_t kEstimateDateKey = 42;

}  // namespace

std::string MakeEstimateDetailList(const ConditionReader& condition) {
  CNMitQCraftman q;
  q.SetCustomerSide(1);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(90);

  const std::vector<int16_t> states = ReadSwitchedCodes(condition, kEstimateStateSwitches);
  const std::vector<int16_t> lineKinds =
      detail_list::ReadLineKinds(condition, {0, 1, 2, 3}, /*withTax=*/true);
  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  q.BuildSelectFrom(EstimateSelect(keys), ReadConditionClasses(condition, "sh_regist_type"));

  const int32_t end = condition.ReadConditionNumber("sh_enddate");
  const int32_t start = condition.ReadConditionNumber("sh_startdate");
  q.AddRange(kConnectorAnd, CNMitQCraftman::kStateDate, start, end);
  detail_list::AddWindow(q, condition, "HEAD", "NMithDenno", "sh_denpstart", "sh_denpend");
  q.AddQualifiedShortInList(kConnectorAnd, "HEAD", "NMithKamoku", states);
  detail_list::AddApproval(q, condition, "HEAD", "NMithCheckDate");

  detail_list::UseJoins(q, {0, 39, 48, 36, 71, 72, 37, 65, 66, 67});
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betumeisai_type", "sh_koumoku1_type", "sh_koumoku2_type",
                 "sh_koumoku3_type"});
  detail_list::AppendLineKinds(q, "NMitdMkbn", lineKinds);
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  std::string text = q.GetText();
  text.append(condition.ReadConditionLowShort("sh_goto_type") == kEstimateDateKey
                  ? "ORDER BY Key1Code, Key2Code, HEAD.NMithDenno, HEAD.NMithID, DITL.NMitdEda "
                  : "ORDER BY Key1Code, Key2Code, HEAD.NMithYmd1, HEAD.NMithDenno, HEAD.NMithID, "
                    "DITL.NMitdEda ");
  return text;
}

}  // namespace qgen
