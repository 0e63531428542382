// The stock registration list by warehouse: every warehouse that passes the warehouse filters,
// with its stock row of the product sh_oldid (NZmsCurNSmsm) when there is one.
#include <string>
#include <string_view>

#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NZmsRegist/NZmsRegist.h"
#include "querygen/reports/NZmsRegist/StockListParts.h"

namespace qgen {
namespace {

// The columns after "SELECT [TOP n] ".
constexpr std::string_view kWarehouseColumns =
    "NZmsSaved = CASE WHEN NZmsID IS NULL THEN 0 ELSE 1 END, "
    "ISNULL(NZmsID, 0) AS NZmsID, "
    "Souko.NEmsOldID AS NZmsNEmsSoOldID, "
    "Souko.NEmsCode AS NZmsNEmsSoCode, "
    "Souko.NEmsMei AS NZmsNEmsSoName, "
    "NULL AS NZmsNSmsmOldID, "
    "NULL AS NZmsNSmsmCode, "
    "NULL AS NZmsNSmsmName, "
    "NULL AS NZmsNSmsmIri, "
    "NULL AS NZmsNSmsmTani, "
    "NULL AS NZmsNSmsmZtan, "
    "NULL AS NZmsNSmsmTketa, "
    "NULL AS NZmsNSmsmSketa, "
    "ISNULL( NZmsHkbn, CAST( 0 AS smallint ) ) AS NZmsHkbn, "
    "ISNULL( NZmsNRmsmOldID, 0 ) AS NZmsNRmsmOldID, "
    "ISNULL( NRmsmRcd, '' ) AS NZmsNRmsmCode, "
    "ISNULL( NRmsmShortName, '' ) AS NZmsNRmsmName, "
    "ISNULL( NZmsHtan, 0 ) AS NZmsHtan, "
    "ISNULL( NZmsSai, 0 ) AS NZmsSai, "
    "ISNULL( NZmsChu, 0 ) AS NZmsChu, "
    "ISNULL( NZmsLocno, '' ) AS NZmsLocno, "
    "ISNULL( Souko.NZkurKuri, CAST( 0 AS money ) ) AS NZmsNZkurKuri, "
    "ISNULL( MatchPersonLastName, '') AS NZmsNRmsmLongName1,  "
    "ISNULL( MatchPerson1stName, '') AS NZmsNRmsmLongName2 ";

}  // namespace

// Nests three levels. The innermost select finds the stock rows of the one product, the middle one
// hangs them on the warehouses as Souko, and the outer one joins Souko back to NZms for the full
// stock row. With bRecord 0 the same joins and filters are used, so the count matches the list
// without its paging.
std::string CNZmsRegist::BuildWarehouseStockListQuery(int32_t bRecord,
                                                      const ConditionReader& condition) {
  CQCraftman q;
  AddStockListHead(q, bRecord, condition, kWarehouseColumns);
  // Valid only after AddStockListHead, which sets the date in the builder.
  const int32_t date = q.GetStdDate();

  // The warehouses with their stock row of the product sh_oldid.
  q.Append(
      "SELECT NEmsOldID, NEmsCode, NEmsMei, NZmsCurNSmsm.NSmsmOldID, NZmsCurNSmsm.NZkurKuri FROM "
      "NEms LEFT OUTER JOIN ( ");
  // The product conditions stay inside this sub-select, behind the left join. A product that fails
  // them yields no stock rows, yet the warehouses themselves remain.
  q.Append("SELECT NZmsNEmsSoOldID, NZkurKuri, NSmsmOldID FROM NZms ");
  AddCarriedOverJoin(q, condition);
  q.AddJoin(kInnerJoin, "NSmsm", "", "", "NZmsNSmsmOldID");
  q.AddShortInList(kConnectorWhere, "NSmsmSyskbn", {0, 2});
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NSmsmMkbn", 0);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NSmsmZkbn", 0);
  q.AddCompare(kConnectorAnd, kOpEqual, "NSmsmOldID", condition.ReadConditionNumber("sh_oldid"));
  // The start date is included and the end date is not: a product whose real end date equals the
  // reference date is already out.
  q.AddConditionFormat(kConnectorAnd, "( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) ",
                       date, date);
  // The bracket ends the product's WHERE, so the warehouse filters below open a WHERE of their own
  // at the middle level.
  q.Append(") AS NZmsCurNSmsm ON ( NEmsOldID = NZmsNEmsSoOldID ) ");

  // The warehouse filters.
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NEmsDkbn", 1);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NEmsSkbn", 41);
  q.AddConditionFormat(kConnectorAnd, "( NEmsStartDate <= %ld AND %ld < NEmsEndDate )", date, date);
  q.AddConditionFormat(kConnectorAnd, "( NEmsRealStartDate <= %ld AND %ld < NEmsRealEndDate ) ",
                       date, date);
  std::string warehouseFrom = condition.ReadConditionText("sh_soukofrom");
  std::string warehouseTo = condition.ReadConditionText("sh_soukoto");
  q.AddTextRange(kConnectorAnd, "NEmsCode", warehouseFrom, warehouseTo);
  // The page start cuts the warehouses inside Souko, while TOP and ORDER BY act outside; both go
  // by NEmsCode, so the pages fit together. The count leaves it out to cover all pages.
  if (bRecord != 0)
    AddPageStart(q, condition, "NEmsCode");
  // A warehouse without stock of the product has NULL as NSmsmOldID and matches no NZms row. It is
  // listed only when the head wrote RIGHT OUTER JOIN (sh_allrecord 1), and the select list then
  // turns its NULLs into defaults.
  q.Append(") AS Souko ON  (NZmsNSmsmOldID = NSmsmOldID) AND (NZmsNEmsSoOldID = NEmsOldID) ");

  // No supplier's tax rate in this arrangement, so no join of its invoicing supplier.
  AddSupplierJoins(q, condition);
  AddStockFilters(q, condition);
  // A plain COUNT( * ) select cannot be sorted by a column that is neither grouped nor aggregated,
  // so the count goes without ORDER BY.
  if (bRecord != 0)
    AddListOrder(q, condition, "Souko.NEmsCode");
  return q.GetText();
}

}  // namespace qgen
