/*
 * Builds the custody and shipment SELECTs of the list as texts for a union with its other
 * branches. Each branch reads the key columns from the condition, writes select list and FROM,
 * adds the line tests and date window while the ON condition is still open, then appends the
 * master, catalogue and key joins and last the selection. These calls follow the order of the SQL
 * text, so moving one puts its words into another clause. endDate is both the end of the date
 * window and the day on which master rows must be valid.
 */
#include "querygen/reports/Receipt/ReceiptStockBranches.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/NSykQCraftman.h"
#include "querygen/reports/Receipt/ReceiptSelection.h"

namespace qgen {
namespace {

// Custody rows have no unit price, digit count of the price, slip class or method; the union
// takes the name Sketa from the first branch.
std::string MakeCustodySelectList(const Key1Columns& key1) {
  // The three %s take the key's old ID, ID and code in that order. Warehouse and product come from
  // the header's joins, while date and quantity come from the line; the header's ID fills both ID
  // and OLDID.
  return CQCraftman::Format(
      "HEAD_NEMS_SOKO.NEmsOldID AS NEmsSoOldID, HEAD_NEMS_SOKO.NEmsID AS NEmsSoID, "
      "HEAD_NEMS_SOKO.NEmsCode AS NEmsSoCode, %s AS Key1OldID, %s AS Key1ID, %s AS Key1Code, "
      "HEAD_NSMSM_SCD.NSmsmOldID, HEAD_NSMSM_SCD.NSmsmID, HEAD_NSMSM_SCD.NSmsmScd, "
      "HEAD_NSMSM_SCD.NSmsmIri, HEAD_NZMS.NZmsLocno, DITL.NAzudYmd AS YMD, 0 AS Denku, "
      "DITL.NAzudDkbn AS Dkbn, HEAD.NAzuhDenno AS Denno, HEAD.NAzuhID AS ID, HEAD.NAzuhID AS "
      "OLDID, DITL.NAzudEda AS Eda, DITL.NAzudKu AS Ku, 0 AS Tanka, DITL.NAzudSuryo AS Suryo, "
      "HEAD.NAzuhNTmsmOldID AS AiteOldID, HEAD_NTMSM_TCD.NTmsmTcdID AS AiteID, 0 AS Tketa, "
      "DITL.NAzudSketa, CAST( 0 AS smallint ) AS Hoho ",
      key1.oldId, key1.id, key1.code);
}

// Yields the same 26 columns in the same positions as the custody list, because a UNION pairs
// columns by position and not by name. The two variants differ in YMD, Dkbn and Suryo; a column
// added to one needs a counterpart at the same place in the other lists.
std::string MakeShipmentSelectList(ShipmentDate date, const Key1Columns& key1) {
  if (date == ShipmentDate::kSlipDate) {
    return CQCraftman::Format(
        "DITL_NEMS_SOKO.NEmsOldID AS NEmsSoOldID, DITL_NEMS_SOKO.NEmsID AS NEmsSoID, "
        "DITL_NEMS_SOKO.NEmsCode AS NEmsSoCode, %s AS Key1OldID, %s AS Key1ID, %s AS Key1Code, "
        "DITL_NSMSM_SCD.NSmsmOldID, DITL_NSMSM_SCD.NSmsmID, DITL_NSMSM_SCD.NSmsmScd, "
        "DITL_NSMSM_SCD.NSmsmIri, DITL_NZMS.NZmsLocno, HEAD.NSykhYMD1 AS YMD, CAST( 0 AS "
        "smallint ) AS Denku, DITL.NSykdDkbn AS Dkbn, HEAD.NSykhDenno AS Denno, HEAD.NSykhID AS "
        "ID, HEAD.NSykhID AS OLDID, DITL.NSykdEda AS Eda, CAST( 0 AS smallint ) AS Ku, "
        "DITL.NSykdTanka AS Tanka, DITL.NSykdSuryo AS Suryo, HEAD.NSykhLink1OldID AS AiteOldID, "
        "NTMSM.NTmsmTcdID AS AiteID, DITL.NSykdTketa AS Tketa, DITL.NSykdSketa AS Sketa, CAST( 0 "
        "AS smallint ) AS Hoho ",
        key1.oldId, key1.id, key1.code);
  }
  // Dkbn is the constant 26 here although the slips selected are of kind 25, which keeps these
  // rows apart from the slip-date rows in the union.
  return CQCraftman::Format(
      "DITL_NEMS_SOKO.NEmsOldID AS NEmsSoOldID, DITL_NEMS_SOKO.NEmsID AS NEmsSoID, "
      "DITL_NEMS_SOKO.NEmsCode AS NEmsSoCode, %s AS Key1OldID, %s AS Key1ID, %s AS Key1Code, "
      "DITL_NSMSM_SCD.NSmsmOldID, DITL_NSMSM_SCD.NSmsmID, DITL_NSMSM_SCD.NSmsmScd, "
      "DITL_NSMSM_SCD.NSmsmIri, DITL_NZMS.NZmsLocno, HEAD.NSykhDenpEndDateFlg AS YMD, CAST(0 AS "
      "smallint) AS Denku, CAST(26 AS smallint) AS Dkbn, HEAD.NSykhDenno AS Denno, HEAD.NSykhID "
      "AS ID, HEAD.NSykhID AS OLDID, DITL.NSykdEda AS Eda, CAST( 0 AS smallint ) AS Ku, "
      "DITL.NSykdTanka AS Tanka, DITL.NSykdRUikei2 AS Suryo, HEAD.NSykhLink1OldID AS AiteOldID, "
      "NTMSM.NTmsmTcdID AS AiteID, DITL.NSykdTketa AS Tketa, DITL.NSykdSketa AS Sketa, CAST( 0 AS "
      "smallint ) AS Hoho ",
      key1.oldId, key1.id, key1.code);
}

}  // namespace

// Sets no customer side, reference date or slip kind itself, unlike BuildShipmentBranch, so the
// builder has to arrive with them set.
std::string BuildCustodyBranch(CNAzuQCraftman& builder, int32_t closingDate, int32_t endDate,
                               const ConditionReader& condition) {
  const Key1Columns key1 = ReadLaterBranchKey1Columns(builder, condition);
  // The validity period is half open: a product row starting on endDate matches, one ending on
  // endDate does not. As the join is inner, a custody slip whose product fails any of these tests
  // drops out of the list.
  const std::string masterJoins = CQCraftman::Format(
      "INNER JOIN NSmsm HEAD_NSMSM_SCD ON  ( HEAD_NSMSM_SCD.NSmsmOldID = HEAD.NAzuhNSmsmOldID ) "
      "AND ( HEAD_NSMSM_SCD.NSmsmSyskbn <> 1 ) AND ( HEAD_NSMSM_SCD.NSmsmMkbn = 0 ) AND ( "
      "HEAD_NSMSM_SCD.NSmsmZkbn = 0 ) AND ( HEAD_NSMSM_SCD.NSmsmStartDate <= %ld AND %ld < "
      "HEAD_NSMSM_SCD.NSmsmEndDate ) ",
      endDate, endDate);
  builder.BuildSelectFrom(MakeCustodySelectList(key1));
  builder.AddDateWindow(0, "NAzudYmd", closingDate, endDate);
  builder.Append(masterJoins);
  builder.MarkJoined(51);                  // the product master, joined with the list's filters
  for (const int16_t entry : {0, 60, 61})  // customer, warehouse, stock row
    builder.UseJoin(entry);
  AddReceiptKeyJoins(builder, condition, true);
  // The selection comes last because it opens the WHERE; a join appended after it would be invalid
  // SQL.
  AddReceiptSelection(builder, condition, "HEAD_NEMS_SOKO.NEmsOldID", "HEAD_NSMSM_SCD.NSmsmOldID");
  return builder.GetText();
}

std::string BuildShipmentBranch(CNSykQCraftman& builder, ShipmentDate date, int32_t closingDate,
                                int32_t endDate, const ConditionReader& condition) {
  const bool atSlipDate = date == ShipmentDate::kSlipDate;
  // Only the closing-date branch resets the builder, before any setting is made, so it can follow
  // a text built earlier on the same object. The slip-date branch uses the builder in the state it
  // arrives in.
  if (!atSlipDate)
    builder.Init();
  builder.SetCustomerSide(1);
  builder.SetStdDate(endDate);
  builder.BuildJoinCatalogue();
  builder.AddSlipKind(25);
  const Key1Columns key1 = ReadLaterBranchKey1Columns(builder, condition);
  // The product join is inner and filters rows, but the partner join is outer: a shipment whose
  // partner has no row valid on endDate stays in the list with a null AiteID. The first two dates
  // belong to the product, the last two to the partner.
  const std::string masterJoins = CQCraftman::Format(
      "INNER JOIN NSmsm DITL_NSMSM_SCD ON  ( DITL_NSMSM_SCD.NSmsmOldID = DITL.NSykdNSmsmOldID ) "
      "AND ( DITL_NSMSM_SCD.NSmsmSyskbn <> 1 ) AND ( DITL_NSMSM_SCD.NSmsmMkbn = 0 ) AND ( "
      "DITL_NSMSM_SCD.NSmsmZkbn = 0 ) AND ( DITL_NSMSM_SCD.NSmsmStartDate <= %ld AND %ld < "
      "DITL_NSMSM_SCD.NSmsmEndDate ) LEFT OUTER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = "
      "HEAD.NSykhLink1OldID ) AND ( NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate ) ",
      endDate, endDate, endDate, endDate);
  builder.BuildSelectFrom(MakeShipmentSelectList(date, key1), {1});
  builder.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "DITL", "NSykdMkbn", 0);
  // The zero test follows the quantity the branch reports. A line with NSykdSuryo 0 and a second
  // quantity of 5 is missing at the slip date but appears with 5 at the closing date.
  builder.AddQualifiedCompare(kConnectorAnd, kOpNotEqual, "DITL",
                              atSlipDate ? "NSykdSuryo" : "NSykdRuikei2", 0);
  builder.AddDateWindow(1, atSlipDate ? "NSykhYmd1" : "NSykhDenpEndDateFlg", closingDate, endDate);
  builder.Append(masterJoins);
  builder.MarkJoined(39);                   // the product master, joined with the list's filters
  for (const int16_t entry : {48, 49, 50})  // warehouse, stock row, stock row's supplier
    builder.UseJoin(entry);
  AddReceiptKeyJoins(builder, condition, true);
  AddReceiptSelection(builder, condition, "DITL_NEMS_SOKO.NEmsOldID", "DITL_NSMSM_SCD.NSmsmOldID");
  return builder.GetText();
}

}  // namespace qgen
