/*
 * Assembles the statement from the inside out: the work rows are rendered first as finished text,
 * a builder then writes the per-line select with a slot for them, and the totals text is wrapped
 * around the result. The key expressions are read from the builder before the select is started,
 * because they are formatted into its select list. The same three key fields later bring in the
 * joins those expressions refer to.
 */
#include "querygen/reports/SummaryList/IfrsListSummary.h"

#include <array>

#include "querygen/builder/HanIFRSListQCraftman.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"
#include "querygen/reports/common/IfrsSalesRows.h"

namespace qgen::summary {
namespace {

// The six slots take id and code of each key in turn; ISNULL gathers lines without a matching
// master under 0 and ''. Amounts are less the inner tax: with NDfKu 0, NDfMkbn 0, NDfKingaku 1100
// and NDfUchizei 100 a line gives Uriage 1000, Henpin 0 and Nebiki 0. An NSmsmHyoka outside 0 to 3
// gives a HyoukaTanka of 0. The joins must define the aliases DITL_NSMSM_SCD and DITL_NZKKN read
// here.
constexpr char kIfrsRows[] =
    "ISNULL(%s, 0) AS Key1ID, ISNULL(%s, '') AS Key1Code, ISNULL(%s, 0) AS Key2ID, ISNULL(%s, "
    "'') AS Key2Code, ISNULL(%s, 0) AS Key3ID, ISNULL(%s, '') AS Key3Code, TEMPNDF.NDfMkbn AS "
    "Mkbn, DITL_NSMSM_SCD.NSmsmSketa AS Sketa, ( CASE TEMPNDF.NDfKu WHEN 0 THEN TEMPNDF.NDfSuryo "
    "ELSE 0 END ) AS Suryo, ( CASE TEMPNDF.NDfKu WHEN 1 THEN TEMPNDF.NDfSuryo ELSE 0 END ) AS "
    "HenpinSu, ( CASE TEMPNDF.NDfKu WHEN 0 THEN TEMPNDF.NDfSuryo WHEN 1 THEN TEMPNDF.NDfSuryo "
    "ELSE 0 END ) AS UriageSu, ( CASE TEMPNDF.NDfKu WHEN 1 THEN 0 WHEN 2 THEN 0 ELSE ( CASE "
    "TEMPNDF.NDfMkbn WHEN 3 THEN 0 ELSE ( TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei ) END ) END) "
    "AS Uriage, ( CASE TEMPNDF.NDfKu WHEN 1 THEN ( TEMPNDF.NDfKingaku - TEMPNDF.NDfUchizei ) "
    "ELSE 0 END ) AS Henpin, ( CASE TEMPNDF.NDfKu WHEN 2 THEN ( TEMPNDF.NDfKingaku - "
    "TEMPNDF.NDfUchizei ) ELSE ( CASE TEMPNDF.NDfMkbn WHEN 3 THEN ( TEMPNDF.NDfKingaku - "
    "TEMPNDF.NDfUchizei ) ELSE 0 END ) END ) AS Nebiki, TEMPNDF.NDfSotozei + TEMPNDF.NDfUchizei "
    "as Zei, ISNULL(TEMPNDF.NDfArari, 0) AS TotalArari, ( CASE TEMPNDF.NDfMkbn WHEN 2 THEN "
    "TEMPNDF.NDfKingaku ELSE 0 END ) AS TotalSyozapi, ISNULL(( CASE DITL_NSMSM_SCD.NSmsmHyoka "
    "WHEN 0 THEN (DITL_NZKKN.NZkknStan) WHEN 1 THEN (DITL_NZKKN.NZkknSou) WHEN 2 THEN "
    "(DITL_NSMSM_SCD.NSmsmStan) WHEN 3 THEN (DITL_NZKKN.NZkknMAtan) END ), 0) AS HyoukaTanka, "
    "TEMPNDF.NDfSItem1 AS SItem1, TEMPNDF.NDfSItem2 AS SItem2, TEMPNDF.NDfSItem3 AS SItem3, "
    "TEMPNDF.NDfUItem1 AS UItem1, TEMPNDF.NDfUItem2 AS UItem2, TEMPNDF.NDfUItem3 AS UItem3 ";
// Hyoukagaku multiplies on each line before summing, since the unit value can differ by line: 2 at
// 100 and 3 at 200 give 800. Mkbn and Sketa are not grouped, so they need an aggregate. The text
// ends in an open parenthesis that the caller closes.
constexpr char kIfrsTotals[] =
    "SELECT DATA.Key1ID AS Key1ID, DATA.Key1Code AS Key1Code, DATA.Key2ID AS Key2ID, "
    "DATA.Key2Code AS Key2Code, DATA.Key3ID AS Key3ID, DATA.Key3Code AS Key3Code, MAX( DATA.Mkbn "
    ") AS Mkbn, MAX( DATA.Sketa ) AS Sketa, SUM( DATA.Suryo ) AS Suryo, SUM( DATA.HenpinSu ) AS "
    "HenpinSu, SUM( DATA.UriageSu ) AS UriageSu, SUM( DATA.Uriage ) AS Uriage, SUM( DATA.Henpin "
    ") AS Henpin, SUM( DATA.Nebiki ) AS Nebiki, SUM( DATA.Zei ) AS Zei, ( SUM( DATA.Uriage ) + "
    "SUM( DATA.Henpin ) + SUM( DATA.Nebiki ) ) AS TotalNuki, SUM( DATA.TotalArari ) AS "
    "TotalArari, ( SUM( DATA.Uriage ) + SUM( DATA.Henpin ) + SUM( DATA.Nebiki ) - SUM( "
    "DATA.TotalSyozapi ) ) AS Ritu_Uriage, SUM( DATA.HyoukaTanka * DATA.UriageSu) AS Hyoukagaku, "
    "SUM( DATA.SItem1 ) AS SItem1, SUM( DATA.SItem2 ) AS SItem2, SUM( DATA.SItem3 ) AS SItem3, "
    "SUM( DATA.UItem1 ) AS UItem1, SUM( DATA.UItem2 ) AS UItem2, SUM( DATA.UItem3 ) AS UItem3 "
    "FROM (";
// Ids are grouped beside the codes because both are selected; two masters sharing a code stay
// separate rows.
constexpr char kIfrsGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.Key1ID, DATA.Key2ID, DATA.Key3ID ";
constexpr char kOrdering[] = "ORDER BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code ";

constexpr std::array<const char*, 3> kCustomerKeys = {
    "sh_goto_syukei_type_customer", "sh_betu_type_customer", "sh_betusyukei_type_customer"};
constexpr std::array<const char*, 3> kProductKeys = {
    "sh_goto_syukei_type_goods", "sh_betu_type_goods", "sh_betusyukei_type_goods"};

// The masters every line row joins, in this order: the customer (the only inner join), the
// product, the staff member with its name and match rows, the department, the delivery customer
// and the billing customer.
constexpr int16_t kFixedJoins[] = {0, 39, 36, 71, 72, 37, 38, 9};
// The three projects of the line, joined on the product side.
constexpr int16_t kProjectJoins[] = {68, 69, 70};

}  // namespace

std::string MakeIfrsListSummaryQuery(int32_t keyType, const ConditionReader& condition) {
  const std::string workRows = MakeIfrsSalesRows(condition);

  CHanIFRSListQCraftman summary;
  // The customer side holds for both key types; keyType only changes the key fields, the project
  // joins and the stock joins.
  summary.SetCustomerSide(1);
  summary.SetStdDate(condition.ReadConditionNumber(kEndDate));
  summary.BuildJoinCatalogue();
  const std::array<const char*, 3>& keys = keyType == 0 ? kCustomerKeys : kProductKeys;
  const KeyColumns k1 = ReadKeyColumns(summary, condition, keys[0]);
  const KeyColumns k2 = ReadKeyColumns(summary, condition, keys[1]);
  const KeyColumns k3 = ReadKeyColumns(summary, condition, keys[2]);
  const std::string selectList =
      CQCraftman::Format(kIfrsRows, k1.id, k1.code, k2.id, k2.code, k3.id, k3.code);
  summary.BuildSelectFromWork(selectList, {1});
  for (const int16_t entry : kFixedJoins)
    summary.UseJoin(entry);
  if (keyType != 0) {
    for (const int16_t entry : kProjectJoins)
      summary.UseJoin(entry);
  }
  // The builder is told of the stock joins here, but their text comes from MakeStockJoins after
  // the key joins. Both calls must get the same keyType.
  summary.ExpectStockJoins(keyType);
  AddKeyJoinsOf(summary, condition, {keys[0], keys[1], keys[2]});
  std::string lineRows = summary.GetText();
  lineRows.append(summary.MakeStockJoins(keyType));

  std::string text = kIfrsTotals;
  // The work rows go into the slot only now, and ") DATA " closes the parenthesis left open by
  // kIfrsTotals.
  text.append(CQCraftman::Format("%s ) DATA ", FillStatementSlot(lineRows, workRows)));
  text.append(kIfrsGrouping);
  text.append(kOrdering);
  return text;
}

}  // namespace qgen::summary
