// The stock registration list by product: every product that passes the product filters, with its
// stock row in the warehouse sh_oldid (NZmsCurEms) when there is one.
#include <string>
#include <string_view>

#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NZmsRegist/NZmsRegist.h"
#include "querygen/reports/NZmsRegist/StockListParts.h"

namespace qgen {
namespace {

// The columns after "SELECT [TOP n] ".
constexpr std::string_view kProductColumns =
    "NZmsSaved = CASE WHEN NZmsID IS NULL THEN 0 ELSE 1 END, "
    "ISNULL(NZmsID, 0) AS NZmsID, "
    "NULL AS NZmsNEmsSoOldID, "
    "NULL AS NZmsNEmsSoCode, "
    "NULL AS NZmsNEmsSoName, "
    "Shohin.NSmsmOldID AS NZmsNSmsmOldID, "
    "Shohin.NSmsmScd AS NZmsNSmsmCode, "
    "Shohin.ObjectName1 AS NZmsNSmsmName, "
    "Shohin.NSmsmIri AS NZmsNSmsmIri, "
    "Shohin.NSmsmTani AS NZmsNSmsmTani, "
    "Shohin.NSmsmZtan AS NZmsNSmsmZtan, "
    "Shohin.NSmsmTketa AS NZmsNSmsmTketa, "
    "Shohin.NSmsmSketa AS NZmsNSmsmSketa, "
    "ISNULL( NZmsHkbn, CAST( 0 AS smallint ) ) AS NZmsHkbn, "
    "ISNULL( NZmsNRmsmOldID, 0 ) AS NZmsNRmsmOldID, "
    "ISNULL( NRmsm.NRmsmRcd, '' ) AS NZmsNRmsmCode, "
    "ISNULL( NRmsm.NRmsmShortName, '' ) AS NZmsNRmsmName, "
    "ISNULL( NZmsHtan, 0 ) AS NZmsHtan, "
    "ISNULL( NZmsSai, 0 ) AS NZmsSai, "
    "ISNULL( NZmsChu, 0 ) AS NZmsChu, "
    "ISNULL( NZmsLocno, '' ) AS NZmsLocno, "
    "ISNULL( Shohin.NZkurKuri, CAST( 0 AS money ) ) AS NZmsNZkurKuri, "
    "ISNULL( MatchPersonLastName, '') AS NZmsNRmsmLongName1,  "
    "ISNULL( MatchPerson1stName, '') AS NZmsNRmsmLongName2, "
    "ISNULL( NRmsm.NRmsmKan, 0) AS NZmsNRmsmKan, "
    "ISNULL( NRmsmOcd.NRmsmTax, 0) AS NZmsNRmsmTax ";

struct ProductClass {
  std::string_view alias;
  std::string_view keyColumn;
  int16_t codeKind;
  std::string_view fromField;
  std::string_view toField;
};

// None of these aliases appears in kProductColumns, which is what allows AddClassRange to leave a
// join out.
constexpr ProductClass kClasses[] = {
    {"Kbn1", "NSmsmNEmsS1OldID", 21, "sh_skbn1from", "sh_skbn1to"},
    {"Kbn2", "NSmsmNEmsS2OldID", 22, "sh_skbn2from", "sh_skbn2to"},
    {"Kbn3", "NSmsmNEmsS3OldID", 23, "sh_skbn3from", "sh_skbn3to"},
};

// A class is joined only when its range is asked for, so products without it stay listed
// otherwise.
void AddClassRange(CQCraftman& q, const ConditionReader& condition, const ProductClass& c) {
  std::string from = condition.ReadConditionText(c.fromField);
  std::string to = condition.ReadConditionText(c.toField);
  // One filled bound is enough to make the join. With both blank, an inner join would still remove
  // products that have no such class row.
  if (CQCraftman::AreBothBlank(&from, &to) != 0)
    return;
  q.AddJoin(kInnerJoin, "NEms", c.alias, "", c.keyColumn);
  q.AddShortCompare(kConnectorAnd, kOpEqual, CQCraftman::QualifyColumn(c.alias, "NEmsDkbn"), 1);
  q.AddShortCompare(kConnectorAnd, kOpEqual, CQCraftman::QualifyColumn(c.alias, "NEmsSkbn"),
                    c.codeKind);
  q.AddTextRange(kConnectorAnd, CQCraftman::QualifyColumn(c.alias, "NEmsCode"), from, to);
}

}  // namespace

// Nests three levels: the innermost select finds the stock rows of one warehouse, the middle one
// attaches them to the filtered products as Shohin, and the outer one, begun by AddStockListHead,
// pairs Shohin with the full stock row.
std::string CNZmsRegist::BuildProductStockListQuery(int32_t bRecord,
                                                    const ConditionReader& condition) {
  CQCraftman q;
  // Has to come first, as it starts the statement that the following text continues; the date is
  // taken from the builder afterwards, since this function sets none itself.
  AddStockListHead(q, bRecord, condition, kProductColumns);
  const int32_t date = q.GetStdDate();

  // The products with their stock row in the warehouse sh_oldid.
  q.Append(
      "SELECT NSmsmOldID, NSmsmScd, ObjectName1, NSmsmIri, NSmsmTani, NSmsmZtan, NSmsmTketa, "
      "NSmsmSketa, NZmsCurEms.NEmsOldID, NZmsCurEms.NZkurKuri FROM NSmsm LEFT OUTER JOIN ( ");
  // The warehouse conditions stay inside this subquery so that the outer join around it keeps
  // products without a stock row there. Such a product has a NULL NZmsID and comes out with
  // NZmsSaved 0.
  q.Append("SELECT NZmsNSmsmOldID, NZkurKuri, Souko.NEmsOldID FROM NZms ");
  AddCarriedOverJoin(q, condition);
  q.AddJoin(kInnerJoin, "NEms", "Souko", "", "NZmsNEmsSoOldID");
  q.AddShortCompare(kConnectorAnd, kOpEqual, "Souko.NEmsDkbn", 1);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "Souko.NEmsSkbn", 41);
  // If this warehouse does not exist or is not valid at the date, the subquery is empty and all
  // the filtered products are still listed, each as not saved.
  q.AddCompare(kConnectorAnd, kOpEqual, "Souko.NEmsOldID",
               condition.ReadConditionNumber("sh_oldid"));
  q.AddConditionFormat(kConnectorAnd,
                       "( Souko.NEmsRealStartDate <= %ld AND %ld < Souko.NEmsRealEndDate ) ", date,
                       date);
  q.Append(") AS NZmsCurEms ON ( NSmsmOldID = NZmsNSmsmOldID ) ");

  // The product filters.
  for (const ProductClass& c : kClasses)
    AddClassRange(q, condition, c);
  q.AddJoin(kInnerJoin, "Hojo2", "", "", "");
  q.AddJoin(kInnerJoin, "Object", "", "", "Hojo2ObjectOldID");
  // Opens the WHERE clause of the middle select, so the class and name joins have to come before
  // it.
  q.AddShortInList(kConnectorWhere, "NSmsmSyskbn", {0, 2});
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NSmsmMkbn", 0);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NSmsmZkbn", 0);
  q.AddConditionFormat(kConnectorAnd, "( NSmsmStartDate <= %ld AND %ld < NSmsmEndDate)", date,
                       date);
  q.AddConditionFormat(kConnectorAnd, "( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) ",
                       date, date);
  std::string productFrom = condition.ReadConditionText("sh_shohinfrom");
  std::string productTo = condition.ReadConditionText("sh_shohinto");
  q.AddTextRange(kConnectorAnd, "NSmsmScd", productFrom, productTo);
  std::string name = condition.ReadConditionText("sh_hinmei");
  q.AddLike(kConnectorAnd, "ObjectName1", name);
  // The page start filters inside the derived table, where the column has no alias yet; the
  // matching order is added outside, under Shohin. Both have to use the product code, or pages
  // would skip or repeat products.
  if (bRecord != 0)
    AddPageStart(q, condition, "NSmsmScd");
  // NEmsOldID comes from NZmsCurEms. For a product stocked in warehouses 3 and 7 with sh_oldid 7,
  // only the row of 7 is paired. Where the product has no row in 7, NEmsOldID is NULL, equals
  // nothing, and the row of 3 is not picked up by mistake.
  q.Append(") AS Shohin ON  ( NZmsNSmsmOldID = NSmsmOldID ) AND ( NZmsNEmsSoOldID = NEmsOldID ) ");

  AddSupplierJoins(q, condition);
  // Refers to the NRmsm alias and so follows the supplier joins. Being an outer join, it keeps
  // rows without a match, whose NRmsmTax then shows as 0.
  q.AddJoin(kLeftOuterJoin, "NRmsm", "NRmsmOcd", "NRmsm", "NRmsmOcdOldID");
  // Added after the last join, with only the sort order allowed to follow; a row count needs no
  // order.
  AddStockFilters(q, condition);
  if (bRecord != 0)
    AddListOrder(q, condition, "Shohin.NSmsmScd");
  return q.GetText();
}

}  // namespace qgen
