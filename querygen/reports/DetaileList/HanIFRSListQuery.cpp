/*
 * Builds the text of a nested list query: MakeIfrsSalesRows supplies the filtered slip and line
 * rows, and MakeHanIFRSDetailList wraps them as TEMPNDF, joins the masters and groups the result
 * per slip or per line. One CHanIFRSListQCraftman collects the joins by number before its text is
 * taken; the stock joins, GROUP BY and ORDER BY are then appended in that order. SlipSelect is
 * paired with SlipGroupBy and LineSelect with LineGroupBy: a column selected outside an aggregate
 * in one must be listed in the other, or the database rejects the statement.
 */
#include "querygen/reports/DetaileList/HanIFRSListQuery.h"

#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/HanIFRSListQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"
#include "querygen/reports/common/IfrsSalesRows.h"

namespace qgen {
namespace {

using detail_list::KeySelect;
using detail_list::ListKeys;

// Line amounts are summed, while header amounts go through MAX because the join repeats the header
// on every line of the slip. Kingaku1 leaves out lines with NDfKu 1 or NDfMkbn 3, and takes off
// NDfUchizei unless NDfKomi is 0: a line of 1100 with NDfUchizei 100 counts as 1000 when NDfKomi
// is 1, and as 1100 when it is 0. Ritu_Uriage is Kingaku5 less the lines of kind 2: header amounts
// of 1100 and 100 give Kingaku5 1000, and a kind 2 line of 200 leaves 800.
std::string SlipSelect(const ListKeys& k) {
  return KeySelect(k) +
         "TEMPNDF.NDfhID, TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, "
         "HEAD_NTMSM_TCD.NTmsmOcdOldID, HEAD_NTMSM_NTMSM_OCD.NTmsmTcd AS NTmsmOcd, "
         "TEMPNDF.NDfhYmd1, TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, TEMPNDF.NDfhDenno, "
         "TEMPNDF.NDfhDenku, TEMPNDF.NDfhNMithID, TEMPNDF.NDfhNJuchID, TEMPNDF.NDfhNSykhID, "
         "TEMPNDF.NDfhBmnOldID, HEAD_SOSHIKI_BMN.SoshikiCode, HEAD_SOSHIKI_BMN.SoshikiName, "
         "TEMPNDF.NDfhTanOldID, HEAD_EMPLOYEE_TAN.EmployeeCode, "
         "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, '') AS NDfhTanLastName, "
         "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, '') AS NDfhTan1stName, "
         "TEMPNDF.NDfhTekmei, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, TEMPNDF.NDfhCykOldID, "
         "ISNULL(HEAD_NTMSM_CCD.NTmsmTcd, '') AS NTmsmCcd, SUM( CASE TEMPNDF.NDfKu WHEN 1 THEN 0 "
         "ELSE (CASE TEMPNDF.NDfMkbn WHEN 3 THEN 0 ELSE (CASE TEMPNDF.NDfKomi WHEN 0 THEN "
         "TEMPNDF.NDfKingaku ELSE TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei END ) END ) END ) AS "
         "Kingaku1, SUM( CASE TEMPNDF.NDfKu WHEN 1 THEN (CASE TEMPNDF.NDfKomi WHEN 0 THEN "
         "TEMPNDF.NDfKingaku ELSE  TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei END) ELSE 0 END ) AS "
         "Kingaku2, SUM( CASE TEMPNDF.NDfMkbn WHEN 3 THEN TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei "
         "ELSE 0 END ) AS Kingaku3, MAX( TEMPNDF.NDfhKingaku2 ) + MAX( TEMPNDF.NDfhKingaku3 ) AS "
         "Kingaku4, MAX( TEMPNDF.NDfhKingaku1 ) - MAX( TEMPNDF.NDfhKingaku3 ) AS Kingaku5, SUM( "
         "TEMPNDF.NDfArari ) AS TotalArari, ( MAX( TEMPNDF.NDfhKingaku1 ) - MAX( "
         "TEMPNDF.NDfhKingaku3 ) - SUM(CASE TEMPNDF.NDfMkbn WHEN 2 THEN TEMPNDF.NDfKingaku ELSE 0 "
         "END)) AS Ritu_Uriage, SUM( TEMPNDF.NDfSItem1) AS SItem1, SUM( TEMPNDF.NDfSItem2) AS "
         "SItem2, SUM( TEMPNDF.NDfSItem3) AS SItem3, SUM( TEMPNDF.NDfUItem1) AS UItem1, SUM( "
         "TEMPNDF.NDfUItem2) AS UItem2, SUM( TEMPNDF.NDfUItem3) AS UItem3 ";
}

// The grouping includes NDfID, so a group never mixes two slip lines. NSmsmHyoka picks the unit
// price: 0 NZkknStan, 1 NZkknSou, 2 NSmsmStan, 3 NZkknMAtan; NDfDtHyokagaku multiplies the same
// price by NDfSuryo, so both CASE lists must change together. With NSmsmHyoka 2, NSmsmStan 50 and
// NDfSuryo 4 they give 50 and 200. Any other method, or a price that is NULL, ends as 0 through
// ISNULL. Ritu_Uriage is 0 for a line of kind 2.
std::string LineSelect(const ListKeys& k) {
  return KeySelect(k) +
         "TEMPNDF.NDfhID, TEMPNDF.NDfhYmd1, TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, TEMPNDF.NDfhDenno, "
         "TEMPNDF.NDfID, TEMPNDF.NDfEda, TEMPNDF.NDfhDenku, TEMPNDF.NDfMkbn, "
         "TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, TEMPNDF.NDfhNMithID, "
         "TEMPNDF.NDfhNJuchID, TEMPNDF.NDfhNSykhID, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, "
         "HEAD_SOSHIKI_BMN.SoshikiCode, HEAD_SOSHIKI_BMN.SoshikiName, "
         "HEAD_EMPLOYEE_TAN.EmployeeCode, "
         "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, '') AS NDfhTanLastName, "
         "ISNULL(HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, '') AS NDfhTan1stName, "
         "DITL_NEMS_SOKO.NEmsCode, ISNULL(HEAD_NTMSM_CCD.NTmsmTcd, '') AS NTmsmCcd, "
         "TEMPNDF.NDfNSmsmOldID, DITL_NSMSM_SCD.NSmsmScd, SUM( TEMPNDF.NDfArari ) AS NDfDtArari, "
         "MAX( TEMPNDF.NDfKingaku ) - MAX( TEMPNDF.NDfUchizei ) - SUM(CASE TEMPNDF.NDfMkbn WHEN 2 "
         "THEN TEMPNDF.NDfKingaku ELSE 0 END) AS NDfDtUriage, ( CASE TEMPNDF.NDfMkbn WHEN 2 THEN 0 "
         "ELSE MAX( TEMPNDF.NDfKingaku ) - MAX( TEMPNDF.NDfUchizei ) END ) AS Ritu_Uriage, ISNULL( "
         "( CASE DITL_NSMSM_SCD.NSmsmHyoka WHEN 0 THEN DITL_NZKKN.NZkknStan WHEN 1 THEN "
         "DITL_NZKKN.NZkknSou WHEN 2 THEN DITL_NSMSM_SCD.NSmsmStan WHEN 3 THEN "
         "DITL_NZKKN.NZkknMAtan END ), 0) AS NDfDtHyokaTanka, ISNULL( ( CASE "
         "DITL_NSMSM_SCD.NSmsmHyoka WHEN 0 THEN (DITL_NZKKN.NZkknStan * TEMPNDF.NDfSuryo) WHEN 1 "
         "THEN (DITL_NZKKN.NZkknSou * TEMPNDF.NDfSuryo) WHEN 2 THEN (DITL_NSMSM_SCD.NSmsmStan * "
         "TEMPNDF.NDfSuryo) WHEN 3 THEN (DITL_NZKKN.NZkknMAtan * TEMPNDF.NDfSuryo) END ), 0) AS "
         "NDfDtHyokagaku, ISNULL(DITL_PJ1_CODE.PjCode, '') AS NDfPj1Code, "
         "ISNULL(DITL_PJ1_CODE.PjName, '') AS NDfPj1Name, ISNULL(DITL_PJ2_CODE.PjCode, '') AS "
         "NDfPj2Code, ISNULL(DITL_PJ2_CODE.PjName, '') AS NDfPj2Name, ISNULL(DITL_PJ3_CODE.PjCode, "
         "'') AS NDfPj3Code, ISNULL(DITL_PJ3_CODE.PjName, '') AS NDfPj3Name, TEMPNDF.NDfSItem1 AS "
         "SItem1, TEMPNDF.NDfSItem2 AS SItem2, TEMPNDF.NDfSItem3 AS SItem3, TEMPNDF.NDfUItem1 AS "
         "UItem1, TEMPNDF.NDfUItem2 AS UItem2, TEMPNDF.NDfUItem3 AS UItem3 ";
}

// Lists the plain columns of SlipSelect by their source names, since SQL Server does not accept a
// select alias such as NTmsmOcd in GROUP BY. keyColumns must be empty or end with a comma, because
// the slip columns follow it directly.
std::string SlipGroupBy(const std::string& keyColumns) {
  return Format(
      "GROUP BY %s TEMPNDF.NDfhID, TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, "
      "HEAD_NTMSM_TCD.NTmsmOcdOldID, HEAD_NTMSM_NTMSM_OCD.NTmsmTcd, TEMPNDF.NDfhYmd1, "
      "TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, TEMPNDF.NDfhDenno, TEMPNDF.NDfhDenku, "
      "TEMPNDF.NDfhNMithID, TEMPNDF.NDfhNJuchID, TEMPNDF.NDfhNSykhID, TEMPNDF.NDfhTanOldID, "
      "TEMPNDF.NDfhBmnOldID, HEAD_EMPLOYEE_TAN.EmployeeCode, "
      "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, "
      "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, HEAD_SOSHIKI_BMN.SoshikiCode, "
      "HEAD_SOSHIKI_BMN.SoshikiName, TEMPNDF.NDfhTekmei, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, "
      "TEMPNDF.NDfhCykOldID, HEAD_NTMSM_CCD.NTmsmTcd ",
      keyColumns);
}

// Besides the plain columns this holds NSmsmHyoka, the four prices and NDfSuryo, which LineSelect
// reads outside any aggregate in its valuation CASEs. keyColumns follows the same comma rule as in
// SlipGroupBy.
std::string LineGroupBy(const std::string& keyColumns) {
  return Format(
      "GROUP BY %s TEMPNDF.NDfhID, TEMPNDF.NDfhYmd1, TEMPNDF.NDfhYmd2, TEMPNDF.NDfhYmd3, "
      "TEMPNDF.NDfhDenno, TEMPNDF.NDfID, TEMPNDF.NDfEda, TEMPNDF.NDfhDenku, TEMPNDF.NDfMkbn, "
      "TEMPNDF.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd, TEMPNDF.NDfhNMithID, TEMPNDF.NDfhNJuchID, "
      "TEMPNDF.NDfhNSykhID, TEMPNDF.NDfhBunrui, TEMPNDF.NDfhDenkun, HEAD_SOSHIKI_BMN.SoshikiCode, "
      "HEAD_SOSHIKI_BMN.SoshikiName, HEAD_EMPLOYEE_TAN.EmployeeCode, "
      "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName, "
      "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName, DITL_NEMS_SOKO.NEmsCode, "
      "HEAD_NTMSM_CCD.NTmsmTcd, TEMPNDF.NDfNSmsmOldID, DITL_NSMSM_SCD.NSmsmScd, "
      "DITL_NSMSM_SCD.NSmsmHyoka, DITL_NZKKN.NZkknStan, DITL_NZKKN.NZkknSou, "
      "DITL_NSMSM_SCD.NSmsmStan, DITL_NZKKN.NZkknMAtan, TEMPNDF.NDfSuryo, DITL_PJ1_CODE.PjCode, "
      "DITL_PJ1_CODE.PjName, DITL_PJ2_CODE.PjCode, DITL_PJ2_CODE.PjName, DITL_PJ3_CODE.PjCode, "
      "DITL_PJ3_CODE.PjName, TEMPNDF.NDfSItem1, TEMPNDF.NDfSItem2, TEMPNDF.NDfSItem3, "
      "TEMPNDF.NDfUItem1, TEMPNDF.NDfUItem2, TEMPNDF.NDfUItem3 ",
      keyColumns);
}

// The key expressions that group the rows: each one but "NULL", followed by ",".
std::string KeyGrouping(const ListKeys& keys) {
  // Stays empty when all four expressions are "NULL"; the GROUP BY then simply starts with the
  // slip's own columns.
  std::string grouping;
  for (const std::string* column :
       {&keys.key1.id, &keys.key1.code, &keys.key2.id, &keys.key2.code}) {
    // SQL Server refuses a bare constant in GROUP BY, so the placeholder must not get through.
    // With key 1 as A and B and both parts of key 2 "NULL", the result is "A,B,".
    if (*column != "NULL") {
      grouping.append(*column);
      grouping.append(",");
    }
  }
  return grouping;
}

}  // namespace

std::string MakeHanIFRSDetailList(int32_t keyType, const ConditionReader& condition) {
  // The period and slip filters belong to this inner statement; the outer list adds no WHERE
  // clause of its own here.
  const std::string source = MakeIfrsSalesRows(condition);

  // Any value but 0 means one row per line, and this flag has to steer the key names, select list,
  // joins and GROUP BY alike.
  const bool slips = keyType == 0;
  CHanIFRSListQCraftman q;
  q.SetCustomerSide(1);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  // The two layouts read their keys from different condition fields. The same names serve
  // ReadListKeys and AddKeyJoinsOf below, so the key columns and the joins behind them cannot
  // drift apart.
  const std::string_view key1 =
      slips ? "sh_goto_denpyo_type_customer" : "sh_goto_meisai_type_goods";
  const std::string_view key2 = slips ? "sh_betumeisai_type_customer" : "sh_betumeisai_type_goods";
  const ListKeys keys = detail_list::ReadListKeys(q, condition, key1, key2);
  q.BuildSelectFromWork(slips ? SlipSelect(keys) : LineSelect(keys), {});

  // These joins serve the header columns that both layouts select. An alias named in a select list
  // without its join would make the statement fail.
  detail_list::UseJoins(q, {0, 36, 71, 72, 37, 38, 9});
  // Only LineSelect names the warehouse, product and project aliases, so the slip layout goes
  // without these joins.
  if (!slips) {
    detail_list::UseJoins(q, {48, 39, 68, 69, 70});
  }
  q.ExpectStockJoins(keyType);
  AddKeyJoinsOf(q, condition, {key1, key2});

  std::string list = q.GetText();
  // The stock joins come as separate text and must stand between the master joins and the GROUP
  // BY.
  list.append(q.MakeStockJoins(keyType));
  list.append(slips ? SlipGroupBy(KeyGrouping(keys)) : LineGroupBy(KeyGrouping(keys)));
  // The source goes into the slot left by BuildSelectFromWork only now, when the outer text is
  // complete up to its GROUP BY. The sort follows outside the derived table, where SQL Server
  // would not accept a plain ORDER BY.
  std::string text = FillStatementSlot(list, source);
  text.append("ORDER BY Key1Code, Key2Code ");
  return text;
}

}  // namespace qgen
