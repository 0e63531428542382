/*
 * Builds the sales-family branches in two stages: the texts that depend only on the end date and
 * Key1 are prepared once, then each branch puts them around its own table pair. The pieces refer
 * to each other by alias, so the select list is valid only when the master joins, the catalogue
 * joins and the finished-product join all follow it. Filters appended before the first join belong
 * to the ON clause of the slip lines.
 */
#include "querygen/reports/Receipt/ReceiptSalesBranches.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NDfQCraftman.h"

namespace qgen {
namespace {

// The product master (stock products valid at D) and the partner masters of the line kinds.
std::string MakeMasterJoins(int32_t d) {
  // Five masters take D twice each, hence ten arguments. Validity is half-open: a version from 100
  // to 200 matches D = 199 but not D = 200, so adjoining versions never both match. The product is
  // an inner join and drops lines without a valid version; the partner joins are outer and keep
  // the line.
  return CQCraftman::Format(
      "INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = DITL.NDfNSmsmOldID ) AND "
      "( DITL_NSMSM_SCD.NSmsmSyskbn <> 1 ) AND ( DITL_NSMSM_SCD.NSmsmMkbn = 0 ) AND ( "
      "DITL_NSMSM_SCD.NSmsmZkbn = 0 ) AND ( DITL_NSMSM_SCD.NSmsmStartDate <= %ld AND %ld < "
      "DITL_NSMSM_SCD.NSmsmEndDate ) LEFT OUTER JOIN NRmsm NRMSM ON  ( NRMSM.NRmsmOldID = "
      "HEAD.NDfhLink1OldID ) AND ( NRMSM.NRmsmStartDate <= %ld AND %ld < NRMSM.NRmsmEndDate ) "
      "LEFT OUTER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = HEAD.NDfhLink1OldID ) AND ( "
      "NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate ) LEFT OUTER JOIN NEms NEMS_NYUKO "
      "ON  ( NEMS_NYUKO.NEmsOldID = HEAD.NDfhNJuchID ) AND ( NEMS_NYUKO.NEmsStartDate <= %ld AND "
      "%ld < NEMS_NYUKO.NEmsEndDate ) LEFT OUTER JOIN NEms NEMS_SYUKO ON  ( NEMS_SYUKO.NEmsOldID "
      "= HEAD.NDfhNMithID ) AND ( NEMS_SYUKO.NEmsStartDate <= %ld AND %ld < "
      "NEMS_SYUKO.NEmsEndDate ) ",
      d, d, d, d, d, d, d, d, d, d);
}

std::string MakeSelectList(const Key1Columns& key1) {
  // NRMSM and NTMSM are joined on the same header field, so the line kind decides which of them is
  // read: 10 takes NRMSM, 50 takes NTMSM. A partner missing from its master gives AiteID 0 through
  // ISNULL. The CASEs have no ELSE, so a kind 30 line with a method other than 0, 1 or 2 gets
  // NULL.
  return CQCraftman::Format(
      "DITL_NEMS_SOKO.NEmsOldID AS NEmsSoOldID, DITL_NEMS_SOKO.NEmsID AS NEmsSoID, "
      "DITL_NEMS_SOKO.NEmsCode AS NEmsSoCode, %s AS Key1OldID, %s AS Key1ID, %s AS Key1Code, "
      "DITL_NSMSM_SCD.NSmsmOldID, DITL_NSMSM_SCD.NSmsmID, DITL_NSMSM_SCD.NSmsmScd, "
      "DITL_NSMSM_SCD.NSmsmIri, DITL_NZMS.NZmsLocno, HEAD.NDfhYMD1 AS YMD, HEAD.NDfhDenku AS "
      "Denku, DITL.NDfDkbn AS Dkbn, HEAD.NDfhDenno AS Denno, HEAD.NDfhID AS ID, HEAD.NDfhOldID "
      "AS OLDID, DITL.NDfEda AS Eda, DITL.NDfKu AS Ku, DITL.NDfTanka AS Tanka, DITL.NDfSuryo AS "
      "Suryo, CASE DITL.NDfDkbn WHEN 10 THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) WHEN 30 THEN CASE "
      "HEAD.NDfhHoho WHEN 0 THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) WHEN 1 THEN "
      "ISNULL(SEIHIN.NDfNSmsmOldID, 0) WHEN 2 THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) END WHEN 50 "
      "THEN ISNULL( HEAD.NDfhLink1OldID, 0 ) WHEN 71 THEN ISNULL( HEAD.NDfhNMithID, 0 ) WHEN 72 "
      "THEN ISNULL( HEAD.NDfhNJuchID, 0 ) END AS AiteOldID, CASE DITL.NDfDkbn WHEN 10 THEN "
      "ISNULL( NRMSM.NRmsmRcdID, 0 ) WHEN 30 THEN CASE HEAD.NDfhHoho WHEN 0 THEN ISNULL( "
      "NTMSM.NTmsmTcdID, 0 ) WHEN 1 THEN ISNULL(SEIHIN.NSmsmID, 0) WHEN 2 THEN ISNULL( "
      "NTMSM.NTmsmTcdID, 0 ) END WHEN 50 THEN ISNULL( NTMSM.NTmsmTcdID, 0 ) WHEN 71 THEN ISNULL( "
      "NEMS_SYUKO.NEmsID, 0 ) WHEN 72 THEN ISNULL( NEMS_NYUKO.NEmsID, 0 ) END AS AiteID, "
      "DITL.NDfTketa AS Tketa, DITL.NDfSketa AS Sketa, HEAD.NDfhHoho AS Hoho ",
      key1.oldId, key1.id, key1.code);
}

// The completion slips (kind 10, method 1) of both table pairs with the product of their line 0,
// which a kind 30 slip of method 1 names through NDfhNMithID, in either table pair.
std::string MakeFinishedProductJoin(int32_t d) {
  // A builder of its own keeps the selection to kind 10 and leaves the branch builder's state
  // alone. The loop yields "( current ) UNION ALL ( archive ) ". UNION ALL removes no duplicates,
  // so a completion slip must occur only once across both pairs, or it would repeat the issue
  // line.
  CNDfQCraftman completion;
  completion.SetCustomerSide(0);
  completion.SetStdDate(d);
  completion.AddSlipKind(10);
  std::string slips = "( ";
  for (const int32_t old : {0, 1}) {
    completion.SetUseOldTables(old);
    completion.BuildSelectFromTables("HEAD.NDfhOldID, DITL.NDfNSmsmOldID ", {1});
    completion.Append("AND NDfhHoho = 1 AND NDfEda = 0 ");
    slips.append(completion.GetText());
    slips.append(old == 0 ? ") UNION ALL ( " : ") ");
  }
  // The tests on HEAD stand in the ON clause, not in a WHERE, so slips of other kinds or methods
  // stay listed with SEIHIN columns NULL.
  return CQCraftman::Format(
      "LEFT OUTER JOIN ( SELECT NDfhOldID, NDfNSmsmOldID, NSmsmID FROM (%s) KANSEI INNER JOIN "
      "NSmsm ON KANSEI.NDfNSmsmOldID = NSmsmOldID AND NSmsmStartDate <= %ld AND %ld < "
      "NSmsmEndDate) SEIHIN ON HEAD.NDfhNMithID = SEIHIN.NDfhOldID AND HEAD.NDfhDkbn = 30 AND "
      "HEAD.NDfhHoho = 1 ",
      slips, d, d);
}

// Which lines and slips of the listed kinds move stock (see the header).
constexpr char kLineAndHeaderFilter[] =
    "AND ( DITL.NDfMkbn = 0 ) AND ( ( ( DITL.NDfDkbn IN ( 10, 50 ) ) AND ( DITL.NDfKu <> 2 ) ) "
    "OR  ( ( DITL.NDfDkbn = 30 ) AND ( DITL.NDfSuryo <> 0 ) ) OR\t( DITL.NDfDkbn IN ( 71, 72 ) ) "
    ") AND\t( ( ( HEAD.NDfhDkbn IN ( 10, 50 ) ) AND ( HEAD.NDfhDenku <> 6 ) ) OR\t( "
    "HEAD.NDfhDkbn IN ( 30, 70 ) ) ) ";

// Only kind 50 can match here; for a kind 10 line SEARCHNSYKD.NSykdID stays NULL and the closing
// NOT condition keeps the line.
constexpr char kShipmentLineProbe[] =
    "LEFT OUTER JOIN NSykd SEARCHNSYKD ON ( HEAD.NDfhDkbn = 50 ) AND\t( DITL.NDfNSykdID = "
    "SEARCHNSYKD.NSykdID ) ";

}  // namespace

SalesBranchTexts PrepareSalesBranches(int32_t endDate, const Key1Columns& key1) {
  return SalesBranchTexts{MakeMasterJoins(endDate), MakeSelectList(key1),
                          MakeFinishedProductJoin(endDate)};
}

std::string BuildSalesBranch(CNDfQCraftman& builder, int32_t useOldTables,
                             const SalesBranchTexts& texts, int32_t closingDate, int32_t endDate,
                             const ConditionReader& condition) {
  // The table pair has to be chosen before the FROM clause is built from it.
  builder.SetUseOldTables(useOldTables);
  builder.BuildSelectFromTables(texts.selectList, {1});
  builder.Append(kLineAndHeaderFilter);
  builder.AddDateWindow(1, "NDfhYmd1", closingDate, endDate);
  builder.Append(texts.masterJoins);
  builder.MarkJoined(39);                   // the product master, joined with the list's filters
  for (const int16_t entry : {48, 49, 50})  // warehouse, stock row, stock row's supplier
    builder.UseJoin(entry);
  // False for the archive branch too: it uses the same builder, so it can carry the same keys as
  // the first branch.
  AddReceiptKeyJoins(builder, condition, false);
  builder.Append(texts.finishedProductJoin);
  builder.Append(kShipmentLineProbe);
  // The WHERE clause starts here, so every join has to be appended above. When the selection adds
  // nothing, the condition below becomes the whole clause.
  AddReceiptSelection(builder, condition, "DITL_NEMS_SOKO.NEmsOldID", "DITL_NSMSM_SCD.NSmsmOldID");
  builder.AppendCondition(1, "NOT (HEAD.NDfhDkbn = 50 AND SEARCHNSYKD.NSykdID IS NOT NULL ) ");
  return builder.GetText();
}

}  // namespace qgen
