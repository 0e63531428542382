/*
 * Turns one set of conditions into the SQL text of the arrangement detail list. The builder first
 * learns the list kind and the slip kind and fills its join catalogue; then the select list with
 * its two key columns opens the text. From there the calls stand in the order of the SQL clauses:
 * windows, joins, WHERE, key ranges. The order clause comes last and is appended to the copy taken
 * from the builder.
 */
#include "querygen/reports/DetaileList/TehaiQuery.h"

#include <cstdint>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TehaiQCraftman.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::ListKeys;

// The four placeholders take the ID and code of key 1, then those of key 2. Beyond HEADH, HEAD and
// DITL the list names seven joined aliases, such as HEADH_NSMSM and DITL_NEMS_SOKO; a column from
// a further table needs its join among the fixed ones in MakeTehaiDetailList. The closing blank
// keeps the last column apart from the FROM that follows.
std::string TehaiSelect(const ListKeys& k) {
  return Format(
      "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, HEADH.HanTehaiID, "
      "HEADH.HanTehaiYmd1, HEADH.HanTehaiYmd2, HEADH.HanTehaiDenno, HEADH.HanTehaiTanOldID, "
      "HEADH_EMPLOYEE_TAN.EmployeeCode AS HanTehaiTanCode, "
      "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName AS HanTehaiTanLastName, "
      "HEADH_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS HanTehaiTan1stName, "
      "HEADH.HanTehaiBmnOldID, HEADH_SOSHIKI_BMN.SoshikiCode AS HanTehaiBmnCode, "
      "HEADH_SOSHIKI_BMN.SoshikiName AS HanTehaiBmnName, HEADH.HanTehaiPj1ID, HEADH.HanTehaiPj2ID, "
      "HEADH.HanTehaiPj3ID, HEADH.HanTehaiNSmsmOldID, HEADH_NSMSM.NSmsmSCd as HanTehaiNSmsmSCd, "
      "HEADH.HanTehaiMei, HEADH.HanTehaiSKeta, HEADH.HanTehaiNEmsSoOldID, HEADH_NEMS_SOKO.NEmsCode "
      "as HanTehaiSoCode, HEADH.HanTehaiSuryo, HEADH.HanTehaiTani, HEADH.HanTehaiInt1, "
      "HEADH.HanTehaiInt2, HEADH.HanTehaiInt3, HEADH.HanTehaiInt4, HEADH.HanTehaiInt5, "
      "HEADH.HanTehaiMoney1, HEADH.HanTehaiMoney2, HEADH.HanTehaiMoney3, HEADH.HanTehaiMoney4, "
      "HEADH.HanTehaiMoney5, HEADH.HanTehaiChar1, HEADH.HanTehaiChar2, HEADH.HanTehaiChar3, "
      "HEAD.NJuchID, HEAD.NJuchKamoku, HEAD.NJuchYmd1, HEAD.NJuchYmd2, HEAD.NJuchDenno, "
      "HEAD.NJuchLink1OldID, HEAD.NJuchCykOldID, HEAD.NJuchTekmei, HEAD.NJuchInt1, HEAD.NJuchInt2, "
      "HEAD.NJuchInt3, HEAD.NJuchInt4, HEAD.NJuchInt5, HEAD.NJuchMoney1, HEAD.NJuchMoney2, "
      "HEAD.NJuchMoney3, HEAD.NJuchMoney4, HEAD.NJuchMoney5, HEAD.NJuchChar1, HEAD.NJuchChar2, "
      "HEAD.NJuchChar3, HEAD.NJuchCloseDate, DITL.NJucdID, DITL.NJucdEda, DITL.NJucdNSmsmOldID, "
      "DITL_NSMSM_SCD.NSmsmScd AS NJucdNSmsmCode, DITL.NJucdMei, DITL.NJucdMkbn, "
      "DITL.NJucdNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS NJucdNEmsSoCode, DITL.NJucdKikaku, "
      "DITL.NJucdColor, DITL.NJucdSize, DITL.NJucdIri, DITL.NJucdHako, DITL.NJucdSketa, "
      "DITL.NJucdSuryo, DITL.NJucdSuryo2, DITL.NJucdTani, DITL.NJucdTketa, DITL.NJucdTanka, "
      "DITL.NJucdKingaku, DITL.NJucdSumiFlg, DITL.NJucdRuikei, DITL.NJucdZan, DITL.NJucdSItem1, "
      "DITL.NJucdSItem2, DITL.NJucdSItem3, DITL.NJucdUItem1, DITL.NJucdUItem2, DITL.NJucdUItem3, "
      "DITL.NJucdBiko, DITL.NJucdPj1ID, DITL.NJucdPj2ID, DITL.NJucdPj3ID, DITL.NJucdInt1, "
      "DITL.NJucdInt2, DITL.NJucdInt3, DITL.NJucdInt4, DITL.NJucdInt5, DITL.NJucdMoney1, "
      "DITL.NJucdMoney2, DITL.NJucdMoney3, DITL.NJucdMoney4, DITL.NJucdMoney5, DITL.NJucdChar1, "
      "DITL.NJucdChar2, DITL.NJucdChar3 ",
      k.key1.id, k.key1.code, k.key2.id, k.key2.code);
}

constexpr int16_t kHeaderLevel = 50;

}  // namespace

std::string MakeTehaiDetailList(const ConditionReader& condition) {
  CTehaiQCraftman q;
  // The list kind decides the catalogue, the key columns and the order: set before all of them.
  q.SetListKind(condition.ReadConditionLowShort("sh_betumeisai_type"));
  q.SetCustomerSide(0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  // Has to precede BuildSelectFrom, whose join clauses already test the kind on HEAD and DITL.
  q.AddSlipKind(85);

  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  q.BuildSelectFrom(TehaiSelect(keys));
  // The windows are added before further joins so that they extend the ON clause of DITL. As that
  // join is an inner one, they admit the same rows there as they would in the WHERE.
  detail_list::AddWindow(q, condition, "HEAD", "NJuchYmd1", "sh_startdate", "sh_enddate");
  if (q.GetListKind() == kHeaderLevel) {
    // The delivery window needs the header-level kind and a flag of exactly 1. With kind 50 and
    // flag 0 it is left out, while the slip-number window below still applies.
    if (condition.ReadConditionNumber("sh_deliveryflg") == 1) {
      detail_list::AddWindow(q, condition, "HEAD", "NJuchYmd2", "sh_startdateex", "sh_enddateex");
    }
    detail_list::AddWindow(q, condition, "HEADH", "HanTehaiDenno", "sh_denpstart", "sh_denpend");
  }

  // Joined whatever the keys are, because TehaiSelect names columns of these tables in every list.
  detail_list::UseJoins(q, {36, 71, 72, 37, 58, 39, 48});
  // Key 2 is mostly a product, which the fixed joins bring; its other kinds (the product's
  // classes, a project) join theirs as the other keys do.
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betumeisai_type", "sh_koumoku1_type", "sh_koumoku2_type",
                 "sh_koumoku3_type"});
  // Written for every list, so the WHERE is already open when the optional key ranges are added.
  q.AppendCondition(
      1, CQCraftman::MakeShortCompare(kOpEqual, CQCraftman::QualifyColumn("DITL", "NJucdMkbn"), 0));
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  std::string text = q.GetText();
  const int16_t second = condition.ReadConditionLowShort("sh_betumeisai_type");
  // Asked for with the same two kinds that chose the key columns; changing one of the calls alone
  // would part the order from the keys shown.
  text.append(q.MakeOrderBy(condition.ReadConditionLowShort("sh_goto_type"), second));
  return text;
}

}  // namespace qgen
