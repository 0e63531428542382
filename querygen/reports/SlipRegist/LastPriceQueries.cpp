/*
 * Fills three fixed SQL texts that look up what a party was last charged for a product. Each text
 * filters the detail lines in an inner select, joins them to their slip headers, does the same on
 * the archive tables and sorts the union of both. The second and third add the price columns, a
 * line filter and an optional row limit. Nothing is read from a condition object, so the arguments
 * alone decide the result.
 */
#include "querygen/reports/SlipRegist/LastPriceQueries.h"

#include "querygen/builder/QCraftman.h"

namespace qgen {

namespace {

// Goes into the inner select of both branches, after its last condition, so it has to start with
// AND. The current and archive branches share this one text and cannot drift apart.
constexpr char kLineFilter[] = "AND (NDfKu IN(0, 1, 9) AND NDfMkbn IN(0, 1, 2, 3, 4))";

// Gives the text that follows SELECT: a count of 3 becomes "TOP 3", while 0 or a negative count
// gives an empty string and so every row. The blank before the first column comes from the format
// text.
std::string RowLimit(int32_t count) {
  return count > 0 ? CQCraftman::Format("TOP %d", count) : std::string();
}

}  // namespace

std::string MakeNDfLastPriceQuery(int16_t kind, int16_t classBound, int32_t partyId,
                                  int32_t productId) {
  // The values are listed once per branch, in placeholder order: kind, product, kind, class bound,
  // party. Kind and class bound share a type, as do party and product, so a swapped pair would
  // still compile. The final ORDER BY stands outside both brackets and therefore sorts the whole
  // union.
  return CQCraftman::Format(
      "( SELECT NDfhYmd1, NDfID FROM NDfh INNER JOIN ( SELECT NDfID, NDfNHedID FROM NDf WHERE ( "
      "NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( NDfConditionClass = 1 ) ) NDF_0 ON "
      "\t( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d ) AND\t( NDfhDenku < %d ) AND\t( "
      "NDfhLink1OldID = %ld ) ) UNION ALL ( SELECT NDfhYmd1, NDfID FROM OldNDfh INNER JOIN ( "
      "SELECT NDfID, NDfNHedID FROM OldNDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) "
      "AND\t( NDfConditionClass = 1 ) ) NDF_0 ON \t( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d "
      ") AND\t( NDfhDenku < %d ) AND\t( NDfhLink1OldID = %ld ) ) ORDER BY NDfhYmd1 DESC, NDfID "
      "DESC ",
      kind, productId, kind, classBound, partyId, kind, productId, kind, classBound, partyId);
}

// The row limit sits on the outermost SELECT, after the union, so a count of 3 gives the three
// newest lines of both tables together, not three from each.
std::string MakeNDfLastPriceQuery2(int16_t kind, int16_t classBound, int32_t partyId,
                                   int32_t productId, int32_t count) {
  // UNION ALL pairs columns by position, so a column added to one branch must be added to the
  // other at the same place, and to the inner selects that feed it. TOP 100 PERCENT is there
  // because SQL Server accepts ORDER BY in a derived table only together with TOP; the order of
  // the result comes from the outermost ORDER BY.
  return CQCraftman::Format(
      "SELECT %s NDfhYmd1, NDfID, NDfMkbn, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, "
      "NDfKomi, NDfHyo, NDfMei FROM ( SELECT NDfhYmd1, NDfID, NDfMkbn, NDfTanka, NDfGentan, "
      "NDfKingaku, NDfGenka, NDfTax, NDfKomi, NDfHyo, NDfMei FROM ( SELECT NDfh.NDfhYmd1, "
      "NDF_0.NDfID, NDF_0.NDfMkbn, NDF_0.NDfTanka, NDF_0.NDfGentan, NDF_0.NDfKingaku, "
      "NDF_0.NDfGenka, NDF_0.NDfTax, NDF_0.NDfKomi, NDF_0.NDfHyo, NDF_0.NDfMei FROM NDfh INNER "
      "JOIN ( SELECT NDfID, NDfNHedID, NDfMkbn, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, "
      "NDfTax, NDfKomi, NDfHyo, NDfMei FROM NDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = "
      "%ld ) AND\t( NDfConditionClass = 1 )  %s ) AS NDF_0 ON ( NDfhID = NDfNHedID ) WHERE ( "
      "NDfhDkbn = %d ) AND\t( NDfhDenku < %d ) AND\t( NDfhLink1OldID = %ld ) )AS Tmp UNION ALL "
      "( SELECT TOP 100 PERCENT OldNDfh.NDfhYmd1, NDF_1.NDfID, NDF_1.NDfMkbn, NDF_1.NDfTanka, "
      "NDF_1.NDfGentan, NDF_1.NDfKingaku, NDF_1.NDfGenka, NDF_1.NDfTax, NDF_1.NDfKomi, "
      "NDF_1.NDfHyo, NDF_1.NDfMei FROM OldNDfh INNER JOIN ( SELECT NDfID, NDfNHedID, NDfMkbn, "
      "NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, NDfKomi, NDfHyo, NDfMei FROM OldNDf "
      "WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( NDfConditionClass = 1 ) %s "
      ")AS NDF_1 ON ( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d ) AND\t( NDfhDenku < %d ) "
      "AND\t( NDfhLink1OldID = %ld ) ORDER BY OldNDfh.NDfhYmd1 DESC, NDF_1.NDfID DESC ) ) AS "
      "Derivedtbl ORDER BY NDfhYmd1 DESC, NDfID DESC ",
      RowLimit(count), kind, productId, kLineFilter, kind, classBound, partyId, kind, productId,
      kLineFilter, kind, classBound, partyId);
}

std::string MakeNDfLastPriceQuery3(int16_t kind, int32_t partyId, int32_t productId,
                                   int32_t count) {
  // Classes 6 and 7 are in neither list. The text opens with AND because it follows the header's
  // kind condition directly.
  const char* const classes = kind == 50 ? "AND ( NDfhDenku IN ( 0, 1, 2, 3, 4, 8, 9 ) ) "
                                         : "AND ( NDfhDenku IN ( 0, 1, 2, 3, 4, 5, 8, 9 ) ) ";
  // `classes` takes the place that the class bound has in the second query, once per branch. As
  // there, the row limit is passed first and only once, ahead of the two equal groups of values.
  return CQCraftman::Format(
      "SELECT %s NDfhYmd1, NDfhTax, NDfID, NDfMkbn, NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, "
      "NDfGenka, NDfTax, NDfKomi, NDfHyo, NDfMei FROM ( SELECT NDfhYmd1, NDfhTax, NDfID, "
      "NDfMkbn, NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, NDfKomi, NDfHyo, "
      "NDfMei FROM ( SELECT NDfh.NDfhYmd1, NDfh.NDfhTax, NDF_0.NDfID, NDF_0.NDfMkbn, "
      "NDF_0.NDfTKeta, NDF_0.NDfTanka, NDF_0.NDfGentan, NDF_0.NDfKingaku, NDF_0.NDfGenka, "
      "NDF_0.NDfTax, NDF_0.NDfKomi, NDF_0.NDfHyo, NDF_0.NDfMei FROM NDfh INNER JOIN ( SELECT "
      "NDfID, NDfNHedID, NDfMkbn, NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, "
      "NDfKomi, NDfHyo, NDfMei FROM NDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) "
      "AND\t( NDfConditionClass = 1 )  %s ) AS NDF_0 ON ( NDfhID = NDfNHedID ) WHERE ( "
      "NDfhDkbn = %d )  %s AND\t( NDfhLink1OldID = %ld ) )AS Tmp UNION ALL ( SELECT TOP 100 "
      "PERCENT OldNDfh.NDfhYmd1, OldNDfh.NDfhTax, NDF_1.NDfID, NDF_1.NDfMkbn, NDF_1.NDfTKeta, "
      "NDF_1.NDfTanka, NDF_1.NDfGentan, NDF_1.NDfKingaku, NDF_1.NDfGenka, NDF_1.NDfTax, "
      "NDF_1.NDfKomi, NDF_1.NDfHyo, NDF_1.NDfMei FROM OldNDfh INNER JOIN ( SELECT NDfID, "
      "NDfNHedID, NDfMkbn, NDfTKeta, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfTax, NDfKomi, "
      "NDfHyo, NDfMei FROM OldNDf WHERE ( NDfDkbn = %d ) AND\t( NDfNSmsmOldID = %ld ) AND\t( "
      "NDfConditionClass = 1 ) %s )AS NDF_1 ON ( NDfhID = NDfNHedID ) WHERE ( NDfhDkbn = %d )  "
      "%s AND\t( NDfhLink1OldID = %ld ) ORDER BY OldNDfh.NDfhYmd1 DESC, NDF_1.NDfID DESC ) ) AS "
      "Derivedtbl ORDER BY NDfhYmd1 DESC, NDfID DESC ",
      RowLimit(count), kind, productId, kLineFilter, kind, classes, partyId, kind, productId,
      kLineFilter, kind, classes, partyId);
}

}  // namespace qgen
