#include "querygen/reports/DetaileList/ShipmentQuery.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::ListKeys;

// The fifth slot keeps "%s" for CurOldType, which each half fills with its table names.
std::string ShipmentSelect(const ListKeys& k) {
  return Format(
      "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
      "'') AS Key2Code, HEAD.NDfhID, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD_NTMSM_TCD.NTmsmTcd AS "
      "NDfhLink1Code, HEAD_EMPLOYEE_TAN.EmployeeCode AS NDfhTanCode, "
      "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NDfhTanLastName, "
      "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NDfhTan1stName, "
      "HEAD_SOSHIKI_BMN.SoshikiCode AS NDfhBmnCode, HEAD_SOSHIKI_BMN.SoshikiName AS NDfhBmnName, "
      "DITL.NDfID, DITL.NDfEda, DITL_NSMSM_SCD.NSmsmScd AS NDfNSmsmCode, DITL_NEMS_SOKO.NEmsCode "
      "AS NDfNEmsSoCode, ISNULL(DITL_PJ1.PjCode, '') AS NDfPj1Code, ISNULL(DITL_PJ1.PjName, '') "
      "AS NDfPj1Name, ISNULL(DITL_PJ2.PjCode, '') AS NDfPj2Code, ISNULL(DITL_PJ2.PjName, '') AS "
      "NDfPj2Name, ISNULL(DITL_PJ3.PjCode, '') AS NDfPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
      "NDfPj3Name, %s AS CurOldType ",
      k.key1.id, k.key1.code, k.key2.id, k.key2.code, std::string_view("%s"));
}

}  // namespace

std::string MakeShipmentDetailList(const ConditionReader& condition) {
  CNDfQCraftman q;
  q.SetCustomerSide(1);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(30);

  // Lines of kind 4 stand apart from their product: left out when the second key is the product.
  std::vector<int16_t> lineKinds{0, 1, 2, 3};
  if (condition.ReadConditionLowShort("sh_betumeisai_type") != key::kProduct) {
    lineKinds.push_back(4);
  }
  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  q.BuildSelectFrom(ShipmentSelect(keys), 0, ReadConditionClasses(condition, "sh_regist_type"));

  detail_list::AddWindow(q, condition, "HEAD", "NDfhYmd1", "sh_startdate", "sh_enddate");
  detail_list::AddWindow(q, condition, "HEAD", "NDfhDenno", "sh_denpstart", "sh_denpend");
  detail_list::AddApproval(q, condition, "HEAD", "NDfhCheckDate");

  detail_list::UseJoins(q, {0, 36, 71, 72, 37, 39, 48, 65, 66, 67});
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betumeisai_type", "sh_koumoku1_type", "sh_koumoku2_type",
                 "sh_koumoku3_type"});
  detail_list::AppendLineKinds(q, "NDfMkbn", lineKinds);
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  std::string text = "( ";
  text.append(ArchiveUnionOf(q.GetText(), {"1", "NDfh", "NDf"}, {"0", "OldNDfh", "OldNDf"}));
  text.append(") ");
  // Grouped first by slip date, the date is Key1Code already.
  text.append(condition.ReadConditionLowShort("sh_goto_type") == key::kSlipDate
                  ? "ORDER BY Key1Code, Key2Code, HEAD.NDfhDenno, HEAD.NDfhID, DITL.NDfEda "
                  : "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhID, "
                    "DITL.NDfEda ");
  return text;
}

}  // namespace qgen
