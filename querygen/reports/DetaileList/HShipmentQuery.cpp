#include "querygen/reports/DetaileList/HShipmentQuery.h"

#include <cstdint>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NSykQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::KeySelect;
using detail_list::ListKeys;

std::string HShipmentSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NSykhID, HEAD.NSykhYmd1, HEAD.NSykhDenno, HEAD_NTMSM_TCD.NTmsmTcd AS "
         "NSykhLink1Code, HEAD_EMPLOYEE_TAN.EmployeeCode AS NSykhTanCode, "
         "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName AS NSykhTanLastName, "
         "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName AS NSykhTan1stName, "
         "HEAD_SOSHIKI_BMN.SoshikiCode AS NSykhBmnCode, HEAD_SOSHIKI_BMN.SoshikiName AS "
         "NSykhBmnName, HEAD.NSykhBunrui, HEAD.NSykhDenkun, HEAD_NTMSM_CCD.NTmsmTcd AS "
         "NSykhCykCode, DITL.NSykdID, DITL.NSykdEda, DITL_NSMSM_SCD.NSmsmScd AS NSykdNSmsmCode, "
         "DITL_NEMS_SOKO.NEmsCode AS NSykdNEmsSoCode, ISNULL(DITL_PJ1.PjCode, '') AS NSykdPj1Code, "
         "ISNULL(DITL_PJ1.PjName, '') AS NSykdPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS "
         "NSykdPj2Code, ISNULL(DITL_PJ2.PjName, '') AS NSykdPj2Name, ISNULL(DITL_PJ3.PjCode, '') "
         "AS NSykdPj3Code, ISNULL(DITL_PJ3.PjName, '') AS NSykdPj3Name ";
}

}  // namespace

std::string MakeHShipmentDetailList(const ConditionReader& condition) {
  CNSykQCraftman q;
  q.SetCustomerSide(1);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(25);

  const std::vector<int16_t> lineKinds =
      detail_list::ReadLineKinds(condition, {0, 1, 2, 3}, /*withTax=*/true);
  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  q.BuildSelectFrom(HShipmentSelect(keys), ReadConditionClasses(condition, "sh_regist_type"));

  detail_list::AddWindow(q, condition, "HEAD", "NSykhYmd1", "sh_startdate", "sh_enddate");
  detail_list::AddWindow(q, condition, "HEAD", "NSykhDenno", "sh_denpstart", "sh_denpend");
  // Lines not yet done only.
  if (condition.ReadConditionNumber("sh_shipdispmode") == 1) {
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "DITL", "NSykdSumiFlg", 0);
  }
  detail_list::AddApproval(q, condition, "HEAD", "NSykhCheckDate");

  detail_list::UseJoins(q, {0, 38, 39, 48, 36, 71, 72, 37, 65, 66, 67});
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betumeisai_type", "sh_koumoku1_type", "sh_koumoku2_type",
                 "sh_koumoku3_type"});
  detail_list::AppendLineKinds(q, "NSykdMkbn", lineKinds);
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  std::string text = q.GetText();
  // Grouped first by the slip date, the date is Key1Code already.
  text.append(condition.ReadConditionLowShort("sh_goto_type") == key::kSlipDate
                  ? "ORDER BY Key1Code, Key2Code, HEAD.NSykhDenno, HEAD.NSykhID, DITL.NSykdEda "
                  : "ORDER BY Key1Code, Key2Code, HEAD.NSykhYmd1, HEAD.NSykhDenno, HEAD.NSykhID, "
                    "DITL.NSykdEda ");
  return text;
}

}  // namespace qgen
