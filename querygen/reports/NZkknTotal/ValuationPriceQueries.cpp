/*
 * Assembles the three price texts from member SELECTs, each written once and used for both the
 * current and the archived slip tables. The average and moving-average texts stack their members
 * with UNION ALL and sum them outside; the last-price text sets the two sides next to each other
 * with a FULL JOIN. Every member applies the same window, after stockDay and up to endDate.
 * Members of one union must keep the same columns in the same order, so a column added to one has
 * to be added to all of them.
 */
#include "querygen/reports/NZkknTotal/ValuationPriceQueries.h"

#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

// ---- Moving average ----------------------------------------------------------------------------

void AddMovingAverageReceipts(CQCraftman& q, const ValuationPeriod& p, const SalesTables& t) {
  // A line with NDfKu 2 adds its amount but no quantity. The amount is price times quantity, 250 *
  // 4 = 1000, and falls back to NDfKingaku when the price is 0. The filters sit in the ON clause
  // of an inner join, where they remove rows just as a WHERE would.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDfNsmsmOldID AS tbl_id, NDfhYmd1 AS tbl_date, "
      "(CASE WHEN NDfKu = 2 THEN 0 ELSE NDfSuryo END) AS tbl_nyukasu,  (CASE WHEN NDfTanka = 0 "
      "THEN "
      "NDfKingaku ELSE NDfTanka * NDfSuryo END) AS tbl_nyukagaku, "
      "0 AS tbl_syukkasu "
      "FROM %s INNER JOIN %s ON NDfNHedID = NDfhID AND NDfhDkbn = 10 AND NDfhDenku "
      "in(0,1,2,3,4,5,8,9) AND NDfhConditionClass = 1 AND NDfKu in(0,1,2) AND NDfKingaku != 0 AND "
      "NDfMkbn = 0 AND NDfhYmd1 > %ld AND NDfhYmd1 <= %ld ",
      t.detail, t.header, p.stockDay, p.endDate);
}

// The two zeros fill the receipt columns of the union. Unlike the receipts, lines with NDfKu 2
// stay out and there is no test on NDfKingaku, so a line with amount 0 still counts its quantity.
void AddMovingAverageSales(CQCraftman& q, const ValuationPeriod& p, const SalesTables& t) {
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDfNsmsmOldID AS tbl_id, NDfhYmd1 AS tbl_date, "
      "0 AS tbl_nyukasu, 0 AS tbl_nyukagaku, NDfSuryo AS tbl_syukkasu "
      "FROM %s INNER JOIN %s ON NDfNHedID = NDfhID AND NDfhDkbn = 50 AND NDfhDenku "
      "in(0,1,2,3,4,5,8,9) AND NDfhConditionClass = 1 AND NDfKu in(0,1) AND NDfMkbn = 0 AND "
      "NDfhYmd1 > %ld AND NDfhYmd1 <= %ld ",
      t.detail, t.header, p.stockDay, p.endDate);
}

// Counts as shipped quantity like kind 50, but without tests on NDfhDenku, NDfKu or NDfMkbn.
void AddMovingAverageKind30(CQCraftman& q, const ValuationPeriod& p, const SalesTables& t) {
  q.AddConditionFormat(kConnectorNone,
                       "SELECT NDfNsmsmOldID AS tbl_id, NDfhYmd1 AS tbl_date, "
                       "0 AS tbl_nyukasu, 0 AS tbl_nyukagaku, NDfSuryo AS tbl_syukkasu "
                       "FROM %s INNER JOIN %s ON NDfNHedID = NDfhID AND NDfhDkbn = 30 AND "
                       "NDfhConditionClass = 1 AND "
                       "NDfhYmd1 > %ld AND NDfhYmd1 <= %ld ",
                       t.detail, t.header, p.stockDay, p.endDate);
}

// ---- Average -----------------------------------------------------------------------------------

// The id list after a member's own conditions: "AND " and the list, or nothing.
std::string ProductLimit(std::string_view alias, const std::vector<int32_t>& ids) {
  // No ids means every product; an IN list with nothing in it would not be valid SQL.
  if (ids.empty())
    return {};
  // The average member joins its tables without aliases, so its column name has to go unqualified.
  const std::string list = alias.empty()
                               ? CQCraftman::MakeInList("NDfNSmsmOldID", ids)
                               : CQCraftman::MakeQualifiedInList(alias, "NDfNSmsmOldID", ids);
  return "AND " + list;
}

void AddAverageMember(CQCraftman& q, const ValuationPeriod& p, const SalesTables& t,
                      const std::string& productLimit) {
  // Both branches of t_king give ten times the amount: quantity 3 at price 120 gives 30 * 120 =
  // 3600, and price 0 with NDfKingaku 360 also gives 3600. Whoever divides t_king by t_suryo must
  // allow for that factor. The product limit stands last because it continues the WHERE clause.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NDfNSmsmOldID AS t_scd, "
      "CASE WHEN ( NDfKu = 2 ) THEN 0 ELSE NDfSuryo END AS t_suryo, "
      "CASE WHEN ( NDfTanka = 0 ) THEN ( NDfKingaku * 10 ) ELSE ( ( NDfSuryo * 10 ) * NDfTanka ) "
      "END AS t_king "
      "FROM %s INNER JOIN %s ON\t( NDfhID = NDfNHedID ) "
      "WHERE ( NDfhYmd1 > %ld ) AND\t( NDfhYmd1 <= %ld ) AND\t( NDfhDkbn = 10 ) AND\t( "
      "NDfhConditionClass = 1 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( NDfKu IN( "
      "0, 1, 2 ) ) AND\t( NDfMkbn = 0 ) AND\t( NDfKingaku <> 0 ) %s",
      t.header, t.detail, p.stockDay, p.endDate, productLimit);
}

// ---- Last price --------------------------------------------------------------------------------

// The receipt lines that carry a price: positive quantity, unit price and amount.
std::string ReceiptFilter(const ValuationPeriod& p, std::string_view header,
                          std::string_view detail) {
  // The aliases are parameters because the outer select and its sub-selects must apply the same
  // tests. If they differed, a MAX could come from a line the outer select has left out, and the
  // product would get no row. The text stays open for further AND conditions.
  return CQCraftman::Format(
      "WHERE ( %s.NDfhYmd1 > %ld ) AND\t( %s.NDfhYmd1 <= %ld ) AND\t( %s.NDfhDkbn = 10 ) AND\t( "
      "%s.NDfhConditionClass = 1 ) AND\t( %s.NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) AND\t( "
      "%s.NDfKu = 0 ) AND\t( %s.NDfMkbn = 0 ) AND\t( %s.NDfSuryo > 0 ) AND\t( %s.NDfTanka > 0 ) "
      "AND\t( %s.NDfKingaku > 0 ) ",
      header, p.stockDay, header, p.endDate, header, header, header, detail, detail, detail, detail,
      detail);
}

// One side's last receipt line per product: the line of the latest date, among those the latest
// NDfTankaDT, among those the highest line number. The sub-selects are correlated by product
// only, not limited by the id list.
std::string LastPriceMember(const ValuationPeriod& p, const SalesTables& t,
                            const std::string& productLimit) {
  // The sub-selects need aliases of their own so that they can refer to the outer NDF and NDFH
  // rows.
  const std::string inner = ReceiptFilter(p, "NDFH_TMP", "NDF_TMP");
  const std::string innerFrom = CQCraftman::Format(
      "FROM %s AS NDFH_TMP INNER JOIN %s AS NDF_TMP ON\t( NDFH_TMP.NDfhID = NDF_TMP.NDfNHedID ) ",
      t.header, t.detail);
  std::string text = CQCraftman::Format(
      "SELECT NDF.NDfNSmsmOldID, NDFH.NDfhYmd1, NDF.NDfTankaDT, NDF.NDfEda, NDF.NDfTanka, "
      "NDF.NDfTketa "
      "FROM %s AS NDFH INNER JOIN %s AS NDF ON  ( NDfhID = NDfNHedID ) ",
      t.header, t.detail);
  text += ReceiptFilter(p, "NDFH", "NDF");
  // Has to precede GROUP BY, as it extends the WHERE clause.
  text += productLimit;
  // The grouping covers every selected column, so it only merges identical rows; the three HAVING
  // tests do the choosing.
  text +=
      "GROUP BY NDF.NDfNSmsmOldID, NDFH.NDfhYmd1, NDF.NDfTankaDT, NDF.NDfEda, NDF.NDfTanka, "
      "NDF.NDfTketa "
      "HAVING ( NDFH.NDfhYmd1 = ( ";
  text += "SELECT MAX( NDfhYmd1 ) " + innerFrom + inner;
  text += "AND\t( NDF_TMP.NDfNSmsmOldID = NDF.NDfNSmsmOldID ) ";
  text += ") ) AND\t( NDF.NDfTankaDT = ( ";
  // Each later MAX is tied to the keys already settled. Without the date test, a higher NDfTankaDT
  // on an earlier day would win here and no outer row would match it. Example: of three lines on
  // the latest day with (NDfTankaDT, NDfEda) of (20240301, 2), (20240305, 1) and (20240305, 3),
  // the second step drops the first line and the third step leaves the last.
  text += "SELECT MAX( NDfTankaDT ) " + innerFrom + inner;
  text +=
      "AND\t( NDF_TMP.NDfNSmsmOldID = NDF.NDfNSmsmOldID ) AND\t( NDFH_TMP.NDfhYmd1 = "
      "NDFH.NDfhYmd1 ) ";
  text += ") ) AND\t( NDF.NDfEda = ( ";
  text += "SELECT MAX( NDfEda ) " + innerFrom + inner;
  text +=
      "AND\t( NDF_TMP.NDfNSmsmOldID = NDF.NDfNSmsmOldID ) AND\t( NDFH_TMP.NDfhYmd1 = "
      "NDFH.NDfhYmd1 ) AND\t( NDF_TMP.NDfTankaDT = NDF.NDfTankaDT ) ";
  text += ") ) ";
  return text;
}

}  // namespace

ValuationPeriod ReadValuationPeriod(const ConditionReader& condition) {
  ValuationPeriod period;
  period.stockDay = condition.ReadConditionNumber("sh_stockday");
  // The start of the period plays no part in the prices, but a condition without it is not one
  // of the valuation run's.
  condition.ReadConditionNumber("sh_startdate");
  period.endDate = condition.ReadConditionNumber("sh_enddate");
  return period;
}

std::string MakeLastPriceQuery(const ValuationPeriod& period, const std::vector<int32_t>& ids) {
  const std::string productLimit = ProductLimit("NDF", ids);
  CQCraftman q;
  // A product found on one side only gets its id from that side and zeros in the other side's
  // columns, so a date of 0 means no receipt line there.
  q.Append(
      "SELECT ISNULL( CUR.NDfNSmsmOldID, OLD.NDfNSmsmOldID ) AS NDfNSmsmOldID, "
      "ISNULL( CUR.NDfhYmd1, 0 ) AS CurNDfhYmd1, ISNULL( CUR.NDfTankaDT, 0 ) AS CurNDfTankaDT, "
      "ISNULL( CUR.NDfEda, 0 ) AS CurNDfEda, ISNULL( CUR.NDfTanka, 0 ) AS CurNDfTanka, ISNULL( "
      "CUR.NDfTketa, 0 ) AS CurNDfTketa, "
      "ISNULL( OLD.NDfhYmd1, 0 ) AS OldNDfhYmd1, ISNULL( OLD.NDfTankaDT, 0 ) AS OldNDfTankaDT, "
      "ISNULL( OLD.NDfEda, 0 ) AS OldNDfEda, ISNULL( OLD.NDfTanka, 0 ) AS OldNDfTanka, ISNULL( "
      "OLD.NDfTketa, 0 ) AS OldNDfTketa "
      "FROM ( ");
  q.Append(LastPriceMember(period, kCurrentSales, productLimit));
  q.Append(") CUR FULL JOIN ( ");
  q.Append(LastPriceMember(period, kArchivedSales, productLimit));
  q.Append(
      ") OLD ON  ( CUR.NDfNSmsmOldID = OLD.NDfNSmsmOldID ) "
      "ORDER BY ISNULL( CUR.NDfNSmsmOldID, OLD.NDfNSmsmOldID ) ");
  return q.GetText();
}

std::string MakeAveragePriceQuery(const ValuationPeriod& period, const std::vector<int32_t>& ids) {
  const std::string productLimit = ProductLimit("", ids);
  CQCraftman q;
  q.Append(
      "SELECT NDF_TMP.t_scd AS tbl_scd, SUM( NDF_TMP.t_suryo ) AS tbl_suryo, SUM( NDF_TMP.t_king ) "
      "AS tbl_king "
      "FROM ( ");
  AddAverageMember(q, period, kCurrentSales, productLimit);
  // ALL matters: a plain UNION would merge two equal receipt lines, and two lines of quantity 5
  // would sum to 5 instead of 10.
  q.Append("UNION ALL ");
  AddAverageMember(q, period, kArchivedSales, productLimit);
  q.Append(") NDF_TMP GROUP BY NDF_TMP.t_scd ");
  return q.GetText();
}

std::string MakeMovingAveragePriceQuery(const ValuationPeriod& period) {
  CQCraftman q;
  // Opens two brackets, one for the derived table and one for its first member; the last piece
  // closes both.
  q.Append(
      "SELECT tbl_id AS calc_id, tbl_date AS calc_date, SUM(tbl_nyukasu) AS calc_nyukasu, "
      "SUM(tbl_nyukagaku) AS calc_nyukagaku, SUM(tbl_syukkasu) AS calc_syukkasu "
      "FROM ( ( ");
  AddMovingAverageReceipts(q, period, kCurrentSales);
  q.Append(") UNION ALL ( ");
  AddMovingAverageReceipts(q, period, kArchivedSales);
  q.Append(") UNION ALL ( ");
  AddMovingAverageSales(q, period, kCurrentSales);
  q.Append(") UNION ALL ( ");
  AddMovingAverageSales(q, period, kArchivedSales);
  q.Append(") UNION ALL ( ");
  AddMovingAverageKind30(q, period, kCurrentSales);
  q.Append(") UNION ALL ( ");
  AddMovingAverageKind30(q, period, kArchivedSales);
  // Receipts and issues of a product on the same day fall into one row here. There is no ORDER BY,
  // so the rows come in no promised order of days.
  q.Append(") ) tbl GROUP BY tbl_id, tbl_date ");
  return q.GetText();
}

}  // namespace qgen
