/*
 * Builds one completion-to-detail statement with open table slots and fills it four times, once
 * for each pairing of current and archived tables. A single CHanKanseiQCraftman gathers the select
 * list, date window, joins, line filter and ranges; its text is taken only when all of these are
 * in place. The sort is added once, behind the last branch, because it orders the whole union.
 */
#include "querygen/reports/DetaileList/KanseiQuery.h"

#include <cstdint>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/HanKanseiQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::ListKeys;

// Columns prefixed Kanseih come from the completion side (HEADH, DITLH) and those prefixed Kanseid
// from the detail side (HEAD, DITL). The product and warehouse codes follow the same split through
// their HEAD_ and DITL_ aliases, so swapping one alias would show the other side's code. The four
// leading placeholders take the ID and code of key 1, then of key 2.
std::string KanseiSelect(const ListKeys& k) {
  return Format(
      "%s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, HEADH.NDfhID AS KanseihID, "
      "HEADH.NDfhOldID AS KanseihOldID, HEADH.NDfhYmd1 AS KanseihYmd1, HEADH.NDfhYmd2 AS "
      "KanseihYmd2, HEADH.NDfhDenno AS KanseihDenno, DITLH.NDfNSmsmOldID AS KanseihNSmsmOldID, "
      "HEAD_NSMSM_SCD.NSmsmSCd AS KanseihNSmsmSCd, DITLH.NDfMei AS KanseihMei, DITLH.NDfTani AS "
      "KanseihTani, DITLH.NDfSuryo AS KanseihSuryo, DITLH.NDfSKeta AS KanseihSKeta, "
      "DITLH.NDfNEmsSoOldID AS KanseihNEmsSoOldID, HEAD_NEMS_SOKO.NEmsCode AS KanseihNEmsSoCode, "
      "HEAD.NDfhYmd1 AS KanseidYmd1, HEAD.NDfhDenno AS KanseidDenno, DITL.NDfID AS KanseidID, "
      "DITL.NDfNSmsmOldID AS KanseidNSmsmOldID, DITL_NSMSM_SCD.NSmsmSCd AS KanseidNSmsmSCd, "
      "DITL.NDfMei AS KanseidMei, DITL.NDfTani AS KanseidTani, DITL.NDfIri AS KanseidIri, "
      "DITL.NDfSuryo AS KanseidSuryo, DITL.NDfSKeta AS KanseidSKeta, DITL.NDfNEmsSoOldID AS "
      "KanseidNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS KanseidNEmsSoCode, DITL.NDfTanka AS "
      "KanseidGentan, DITL.NDfTKeta AS KanseidTKeta, DITL.NDfKingaku AS KanseidKingaku ",
      k.key1.id, k.key1.code, k.key2.id, k.key2.code);
}

}  // namespace

std::string MakeKanseiDetailList(const ConditionReader& condition) {
  // The list kind is asked for first: a recordset that cannot give it fails before anything else.
  condition.ReadConditionLowShort("sh_betumeisai_type");
  CHanKanseiQCraftman q;
  q.SetCustomerSide(0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(10);

  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  // The set 0 and 1 is fixed here; this list does not read sh_regist_type as the order and slip
  // lists do.
  q.BuildSelectFrom(KanseiSelect(keys), {0, 1});
  // The window is on the detail slip's date.
  detail_list::AddWindow(q, condition, "HEAD", "NDfhYmd1", "sh_startdate", "sh_enddate");

  // Products and warehouses of both sides; key 2 (a product) needs nothing more.
  detail_list::UseJoins(q, {58, 46});
  // The three sh_koumoku keys are joined as well, since the ranges appended below may test columns
  // of masters that the first key does not bring in.
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_koumoku1_type", "sh_koumoku2_type", "sh_koumoku3_type"});
  // Only detail lines of kind 0 are listed; the completion line in DITLH is not tested by this
  // condition.
  q.AppendCondition(
      1, CQCraftman::MakeShortCompare(kOpEqual, CQCraftman::QualifyColumn("DITL", "NDfMkbn"), 0));
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  // The slots are filled in text order: completion header, completion line, detail header, detail
  // line. The third branch thus pairs an archived completion with a current detail.
  const std::string& branch = q.GetText();
  std::string text = FillTableSlots(branch, {"NDfh", "NDf", "NDfh", "NDf"});
  // The branches read different table pairs, so UNION ALL loses nothing and spares the duplicate
  // removal of a plain UNION.
  text.append("UNION ALL ");
  text.append(FillTableSlots(branch, {"OldNDfh", "OldNDf", "OldNDfh", "OldNDf"}));
  text.append("UNION ALL ");
  text.append(FillTableSlots(branch, {"OldNDfh", "OldNDf", "NDfh", "NDf"}));
  text.append("UNION ALL ");
  text.append(FillTableSlots(branch, {"NDfh", "NDf", "OldNDfh", "OldNDf"}));
  const int16_t listKind = condition.ReadConditionLowShort("sh_betumeisai_type");
  text.append(q.MakeOrderBy(condition.ReadConditionLowShort("sh_goto_type"), listKind));
  return text;
}

}  // namespace qgen
