/*
 * Builds the SELECT texts for simultaneous arrivals, bookable stock, mortgage orders and inventory
 * supplement. Each builder reads its settings from the condition by field name and appends to a
 * local CQCraftman in the order SQL demands: select list, joins, WHERE with its ranges, ORDER BY.
 * The date goes into the masters' validity windows, and the two supplement queries take their
 * longer join chains from StockJoins. No state is shared between calls, so a failure halfway
 * leaves nothing behind.
 */
#include "querygen/reports/SlipRegist/StockQueries.h"

#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/StockJoins.h"

namespace qgen {

namespace {

// The texts of one form of the simultaneous-arrival selection.
struct ArrivalForm {
  // Ends inside the derived table, after its last fixed WHERE condition and before the closing
  // bracket, so that ranges can still be added with AND.
  std::string_view head;
  std::string_view dateColumn;
  std::string_view numberColumn;
  // Opens with the bracket that closes the derived table. Whatever is appended after it belongs to
  // the outer statement.
  std::string_view tail;
  // Exactly one of the two department texts is used. Each must bring in Soshiki, since the select
  // list and the ORDER BY name its columns.
  std::string_view slipDepartment;
  std::string_view staffDepartment;
  std::string_view order;
};

// Masters are matched at the slip's own date NDfhYmd1, so no date has to be formatted in. NZms is
// an inner join: a line whose product and warehouse have no stock row drops out. NPms is an outer
// join, so a line without a supplier price stays and gets NSmsmStan through the ISNULL.
constexpr ArrivalForm kSalesArrival{
    "SELECT SoshikiOldID, SoshikiCode, NRmsmOldID, NRmsmRcd, NRmsmTax, NRmsmKan, NRmsmHasu, "
    "NSmsmOldID, NSmsmScd, NZmsID, NPmsOldID, NPmsCode, ISNULL( NPmsTanka, NSmsmStan ) AS "
    "NPmsTanka, NDF.* FROM\t( SELECT * FROM NDfh INNER JOIN NDf ON\t( NDfNHedID = NDfhID  ) "
    "WHERE ( NDfhDkbn = 50 ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, "
    "4, 8, 9 ) ) AND\t( NDfMark = 1 ) AND\t( NDfMkbn = 0 ) AND\t( NDfKu <> 2 ) ",
    "NDfhYmd1",
    "NDfhDenno",
    ") NDF INNER JOIN NSmsm ON\t( NSmsmOldID = NDfNSmsmOldID ) AND\t( NSmsmStartDate <= "
    "NDfhYmd1 AND NDfhYmd1 < NSmsmEndDate ) AND ( NSmsmZkbn = 0 )INNER JOIN NZms ON\t( "
    "NZmsNSmsmOldID = NDfNSmsmOldID ) AND\t( NZmsNEmsSoOldID = NDfNEmsSoOldID ) INNER JOIN "
    "NRmsm ON\t( NRmsmOldID = NZmsNRmsmOldID ) AND\t( NRmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < "
    "NRmsmEndDate ) LEFT OUTER JOIN\t( SELECT * FROM NPms WHERE ( NPmsDkbn = 2 ) ) NPMS ON\t( "
    "NPmsNTmsmOldID = NZmsNRmsmOldID ) AND\t( NPmsNSmsmOldID = NDfNSmsmOldID ) AND\t( "
    "NPmsStartDate <= NDfhYmd1 AND NDfhYmd1 < NPmsEndDate ) ",
    "INNER JOIN Soshiki ON\t( SoshikiOldID = NDfhBmnOldID ) AND\t( SoshikiStartDate <= NDfhYmd1 "
    "AND NDfhYmd1 < SoshikiEndDate ) ",
    "INNER JOIN SEEntry ON\t( SEEntryEmployeeOldID = NRmsmEmployeeOldID ) AND\t( "
    "SEEntryStartDate <= NDfhYmd1 AND NDfhYmd1 < SEEntryEndDate ) INNER JOIN Soshiki ON\t( "
    "SoshikiOldID = SEEntrySoshikiOldID ) AND\t( SoshikiStartDate <= NDfhYmd1 AND NDfhYmd1 < "
    "SoshikiEndDate ) ",
    "ORDER BY NDfhYmd1, SoshikiCode, NRmsmRcd, NSmsmScd "};

// Same shape and result columns as the sales form, apart from the slip columns at the end of the
// list. It has no counterpart to the NDfhDenku and NDfKu filters, so a change to the shared part
// has to be made in both texts.
constexpr ArrivalForm kShipmentArrival{
    "SELECT SoshikiOldID, SoshikiCode, NRmsmOldID, NRmsmRcd, NRmsmTax, NRmsmKan, NRmsmHasu, "
    "NSmsmOldID, NSmsmScd, NZmsID, NPmsOldID, NPmsCode, ISNULL( NPmsTanka, NSmsmStan ) AS "
    "NPmsTanka, NSykd.* FROM\t( SELECT * FROM NSykh INNER JOIN NSykd ON\t( NSykdNHedID = "
    "NSykhID  ) WHERE ( NSykhDkbn = 25 ) AND\t( NSykhConditionClass = 1 ) AND\t( NSykdMark = 1 "
    ") AND\t( NSykdMkbn = 0 ) ",
    "NSykhYmd1",
    "NSykhDenno",
    ") NSYKD INNER JOIN NSmsm ON\t( NSmsmOldID = NSykdNSmsmOldID ) AND\t( NSmsmStartDate <= "
    "NSykhYmd1 AND NSykhYmd1 < NSmsmEndDate ) AND ( NSmsmZkbn = 0 )INNER JOIN NZms ON\t( "
    "NZmsNSmsmOldID = NSykdNSmsmOldID ) AND\t( NZmsNEmsSoOldID = NSykdNEmsSoOldID ) INNER JOIN "
    "NRmsm ON\t( NRmsmOldID = NZmsNRmsmOldID ) AND\t( NRmsmStartDate <= NSykhYmd1 AND NSykhYmd1 "
    "< NRmsmEndDate ) LEFT OUTER JOIN\t( SELECT * FROM NPms WHERE ( NPmsDkbn = 2 ) ) NPMS ON\t( "
    "NPmsNTmsmOldID = NZmsNRmsmOldID ) AND\t( NPmsNSmsmOldID = NSykdNSmsmOldID ) AND\t( "
    "NPmsStartDate <= NSykhYmd1 AND NSykhYmd1 < NPmsEndDate ) ",
    "INNER JOIN Soshiki ON\t( SoshikiOldID = NSykhBmnOldID ) AND\t( SoshikiStartDate <= "
    "NSykhYmd1 AND NSykhYmd1 < SoshikiEndDate ) ",
    "INNER JOIN SEEntry ON\t( SEEntryEmployeeOldID = NRmsmEmployeeOldID ) AND\t( "
    "SEEntryStartDate <= NSykhYmd1 AND NSykhYmd1 < SEEntryEndDate ) INNER JOIN Soshiki ON\t( "
    "SoshikiOldID = SEEntrySoshikiOldID ) AND\t( SoshikiStartDate <= NSykhYmd1 AND NSykhYmd1 < "
    "SoshikiEndDate ) ",
    "ORDER BY NSykhYmd1, SoshikiCode, NRmsmRcd, NSmsmScd "};

// With outer joins a stock row may have no supplier, and its code is then NULL. A comparison with
// NULL is never true, so the code is turned into a blank that can be compared with the range
// bounds.
constexpr char kSupplierCodeColumn[] = "ISNULL( RMS_RKBN.NRmsmRcd, ' ' )";

// Appends to a WHERE that already has a condition, because the connector is AND. The same holds
// for AddRangeOf.
void AddTextRangeOf(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                    std::string_view fromField, std::string_view toField) {
  std::string from = condition.ReadConditionText(fromField);
  std::string to = condition.ReadConditionText(toField);
  q.AddTextRange(kConnectorAnd, column, from, to);
}

void AddRangeOf(CQCraftman& q, const ConditionReader& condition, std::string_view column,
                std::string_view fromField, std::string_view toField) {
  const int32_t from = condition.ReadConditionNumber(fromField);
  const int32_t to = condition.ReadConditionNumber(toField);
  q.AddRange(kConnectorAnd, column, from, to);
}

}  // namespace

std::string MakeSimultaneousArrivalQuery(const ConditionReader& condition) {
  const int32_t slipKind = condition.ReadConditionNumber("sh_denpkbn");
  // Checked before the choice below, which would otherwise treat each value but 50 as a shipment.
  // 50 selects the sales form, 25 the shipment form, and 30 ends here.
  if (slipKind != 50 && slipKind != 25) {
    ThrowInvalidArgument(CQCraftman::Format(
        "sh_denpkbn %ld is neither 50 (sales slips) nor 25 (shipment slips)", slipKind));
  }
  const ArrivalForm& form = slipKind == 50 ? kSalesArrival : kShipmentArrival;
  CQCraftman q;
  q.Append(form.head);
  // Both ranges stand inside the inner SELECT.
  AddRangeOf(q, condition, form.dateColumn, "sh_proceedsstart", "sh_proceedsend");
  // Has to come before the tail: after the closing bracket the range would land between the
  // derived table and its joins.
  AddRangeOf(q, condition, form.numberColumn, "sh_denpstart", "sh_denpend");
  q.Append(form.tail);
  const int32_t department = condition.ReadConditionNumber("sh_inputsosiki");
  // 0 takes the department written on the slip; 1 goes from the supplier's staff member through
  // SEEntry to that person's department. Both are inner joins, so a line without a valid
  // department is not returned.
  if (department == 0) {
    q.Append(form.slipDepartment);
  } else if (department == 1) {
    q.Append(form.staffDepartment);
  } else {
    // Part of the text is already built at this point, but it is in the local q and is never
    // returned.
    ThrowInvalidArgument(CQCraftman::Format(
        "sh_inputsosiki %d names no department (0 slip, 1 supplier's staff)", department));
  }
  q.Append(form.order);
  return q.GetText();
}

std::string MakeBookStockQuery(const ConditionReader& condition) {
  const int32_t date = condition.ReadConditionNumber("SijiYmd");
  // Decides two things further down: which column SijiFrom and SijiTo limit, and how the rows are
  // sorted.
  const auto order = condition.ReadConditionLowShort("SijiOrder");
  CQCraftman q;
  // The date fills eight places, a start and an end for both windows of NSmsm and of Object. The
  // argument list must keep pace with the placeholders, as the format string cannot reveal a
  // missing one until it is used.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NZmsLocno, NZmsNSmsmOldID, NSmsmScd, ObjectName1, NSmsmSketa, NZkknWKuri, "
      "NZkknWnyu, NZkknWsyu, NSmsmKikaku, NSmsmColor, NSmsmSize FROM NZms INNER JOIN NSmsm ON "
      "\t( NZmsNSmsmOldID = NSmsmOldID ) AND\t( NSmsmStartDate <= %ld AND %ld < NSmsmEndDate ) "
      "AND ( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) INNER JOIN Hojo2 ON\t( "
      "Hojo2H2GroupCode = NSmsmGroupCode ) AND\t( Hojo2MasterOldID = NSmsmOldID ) INNER JOIN "
      "Object ON\t( ObjectOldID = Hojo2ObjectOldID ) AND\t( ObjectStartDate <= %ld AND %ld < "
      "ObjectEndDate ) AND\t( ObjectRealStartDate <= %ld AND %ld < ObjectRealEndDate ) INNER "
      "JOIN NZkkn ON\t( NZmsNSmsmOldID = NZkknNSmsmOldID ) AND\t( NZmsNEmsSoOldID = "
      "NZkknNEmsSoOldID ) AND\t( NZkknDkbn = 1 ) WHERE ( NSmsmSyskbn <> 1 ) AND\t( NSmsmMkbn = 0 "
      ") AND\t( NSmsmZkbn = 0 ) ",
      date, date, date, date, date, date, date, date);
  const int32_t warehouse = condition.ReadConditionNumber("SijiNEmsOldID");
  // Limits the list to one warehouse. The value is passed on as read, with no special case here
  // for 0.
  q.AddCompare(kConnectorAnd, kOpEqual, "NZmsNEmsSoOldID", warehouse);
  auto [from, to] = condition.ReadConditionTextRange("SijiFrom", "SijiTo");
  // Order 0 limits and sorts by product code. With order 1 the same bounds apply to NZmsLocno, and
  // the sort becomes NZmsLocno, NSmsmScd. Bounds and sort have to switch together, or the range
  // would be applied to a column the list is not ordered by.
  q.AddTextRange(kConnectorAnd, order == 0 ? "NSmsmScd" : "NZmsLocno", from, to);
  q.Append("ORDER BY ");
  if (order != 0) {
    q.Append("NZmsLocno");
    q.Append(", ");
  }
  // Comes last in both orders, so products that share a location still have a defined sequence.
  q.Append("NSmsmScd");
  return q.GetText();
}

std::string MakeMortgageOrderQuery(const ConditionReader& condition) {
  const int32_t date = condition.ReadConditionNumber("sh_orderdate");
  CQCraftman q;
  // NHachYmd2 is 0 for a delivery date that lies before the order date. With order date 500, a
  // NJuchYmd2 of 499 becomes 0 while 500 and 501 stay. As the ORDER BY uses this column, overdue
  // lines come first within their supplier.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT NJucd.*, NJuch.*, CASE WHEN NJuchYmd2 < %ld THEN 0 ELSE NJuchYmd2 END AS "
      "NHachYmd2, NTmsmOldID, NTmsmTcd, NTmsmShortName, NSmsmOldID, NSmsmScd, NSmsmStan, "
      "NSmsmTketa, SOUKO_NEmsOldID = EMS_SOUKO.NEmsOldID, SOUKO_NEmsCode = EMS_SOUKO.NEmsCode, "
      "SOUKO_NEmsMei = EMS_SOUKO.NEmsMei, RKBN_NRmsmOldID = ISNULL( RMS_RKBN.NRmsmOldID, 0 ), "
      "RKBN_NRmsmRcd = ISNULL( RMS_RKBN.NRmsmRcd, ' ' ), RKBN_NRmsmShortName = ISNULL( "
      "RMS_RKBN.NRmsmShortName, ' ' ), ",
      date);
  // This test appears three times and must give the same answer each time: the columns chosen here
  // use EMP_JKBN and BMN_JKBN, which exist only if the staff joins are added further down.
  if (condition.ReadConditionNumber("sh_inputsosiki") == 2) {
    q.Append(
        "EmployeeOldID = ISNULL( EMP_JKBN.EmployeeOldID, 0 ), EmployeeCode = ISNULL( "
        "EMP_JKBN.EmployeeCode, ' ' ), SoshikiOldID = ISNULL( BMN_JKBN.SoshikiOldID, 0 ), "
        "SoshikiCode = ISNULL( BMN_JKBN.SoshikiCode, ' ' ), SoshikiShortname = ISNULL( "
        "BMN_JKBN.SoshikiShortname, ' ' ), Soshikiname = ISNULL( BMN_JKBN.Soshikiname, ' ' ), "
        "JKBN_EmployeeOldID = ISNULL( EMP_JKBN.EmployeeOldID, 0 ), JKBN_SoshikiOldID = ISNULL( "
        "BMN_JKBN.SoshikiOldID, 0 ), ");
  } else {
    // Uses the same output names as the other branch, from EmployeeOldID to Soshikiname, so the
    // ORDER BY on SoshikiCode works for both. The source is the supplier's staff member here.
    q.Append(
        "EmployeeOldID = ISNULL( EMP_RKBN.EmployeeOldID, 0 ), EmployeeCode = ISNULL( "
        "EMP_RKBN.EmployeeCode, ' ' ), SoshikiOldID = ISNULL( BMN_RKBN.SoshikiOldID, 0 ), "
        "SoshikiCode = ISNULL( BMN_RKBN.SoshikiCode, ' ' ), SoshikiShortname = ISNULL( "
        "BMN_RKBN.SoshikiShortname, ' ' ), Soshikiname = ISNULL( BMN_RKBN.Soshikiname, ' ' ), ");
  }
  q.Append(
      "SKBN1_NEmsOldID = EMS_SKBN1.NEmsOldID, SKBN2_NEmsOldID = EMS_SKBN2.NEmsOldID, "
      "SKBN3_NEmsOldID = EMS_SKBN3.NEmsOldID, RKBN1_NEmsOldID = ISNULL( EMS_RKBN1.NEmsOldID, 0 "
      "), RKBN2_NEmsOldID = ISNULL( EMS_RKBN2.NEmsOldID, 0 ), RKBN3_NEmsOldID = ISNULL( "
      "EMS_RKBN3.NEmsOldID, 0 ), RKBN_EmployeeOldID = ISNULL( EMP_RKBN.EmployeeOldID, 0 ), "
      "RKBN_SoshikiOldID = ISNULL( BMN_RKBN.SoshikiOldID, 0 ), OKBN_NRmsmOldID = ISNULL( "
      "RMS_OKBN.NRmsmOldID, 0 ), OKBN_NRmsmTax = ISNULL( RMS_OKBN.NRmsmTax, 0 ), "
      "OKBN_NRmsmHasu = ISNULL( RMS_OKBN.NRmsmHasu, 0 ), OKBN1_NEmsOldID = ISNULL( "
      "EMS_OKBN1.NEmsOldID, 0 ), OKBN2_NEmsOldID = ISNULL( EMS_OKBN2.NEmsOldID, 0 ), "
      "OKBN3_NEmsOldID = ISNULL( EMS_OKBN3.NEmsOldID, 0 ), ");
  // With slip staff the two JKBN columns stand twice in the select list, as they always have.
  if (condition.ReadConditionNumber("sh_inputsosiki") == 2) {
    q.Append(
        "JKBN_EmployeeOldID = ISNULL( EMP_JKBN.EmployeeOldID, 0 ), JKBN_SoshikiOldID = ISNULL( "
        "BMN_JKBN.SoshikiOldID, 0 ), ");
  }
  // Ends the select list, so there is no comma after the last column. The pieces before it all end
  // in one.
  q.Append(
      "OKBN_EmployeeOldID = ISNULL( EMP_OKBN.EmployeeOldID, 0 ), OKBN_SoshikiOldID = ISNULL( "
      "BMN_OKBN.SoshikiOldID, 0 ) ");
  // The customer is taken as valid at the slip date, every other master at the order date.
  q.AddConditionFormat(
      kConnectorNone,
      "FROM NJucd INNER JOIN NJuch ON ( NJucdNHedID = NJuchID) INNER JOIN NTmsm ON ( "
      "NJuchLink1OldID = NTmsmOldID ) AND ( NTmsmStartDate <= NJuchYmd1 AND NJuchYmd1 < "
      "NTmsmEndDate ) INNER JOIN NSmsm ON ( NJucdNSmsmOldID = NSmsmOldID ) AND ( NSmsmStartDate "
      "<= %ld AND %ld < NSmsmEndDate ) AND ( NSmsmRealStartDate <= %ld AND %ld < "
      "NSmsmRealEndDate ) AND ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ",
      date, date, date, date);
  // The warehouse comes from the order line, not from NZms, which is joined just after this. NSmsm
  // is already in the text, as these joins need.
  q.Append(MakeClassificationJoins("NJucdNEmsSoOldID", date));
  // Must stand before the supplier chain, whose first key is NZmsNRmsmOldID.
  q.Append(
      "INNER JOIN NZms ON ( NJucdNSmsmOldID = NZmsNSmsmOldID ) AND ( NJucdNEmsSoOldID = "
      "NZmsNEmsSoOldID ) ");
  // Type 0 drops a line as soon as one of the chain's joins finds nothing. With any other type the
  // line stays, and the ISNULLs in the select list supply 0 or a blank.
  q.Append(MakeSupplierJoinChain(
      SupplementJoinWord(condition.ReadConditionNumber("sh_supplementtype")), date));
  if (condition.ReadConditionNumber("sh_inputsosiki") == 2) {
    // The staff joins follow the same join word as the supplier chain, so with type 0 an order
    // whose staff member or department is not valid at the order date is left out too.
    q.Append(MakeSlipStaffJoins(
        SupplementJoinWord(condition.ReadConditionNumber("sh_supplementtype")), date));
  }
  // Takes lines whose NJucdRuikei still differs from NJucdSuryo: 3 against 10 is selected, 10
  // against 10 is not. The WHERE has to follow the last join, and the ranges below extend it.
  q.Append(
      "WHERE ( NJucdDkbn = 80 ) AND ( NJucdSumiFlg = 0 ) AND ( NJucdMkbn = 0 ) AND ( NJucdMark = "
      "1 ) AND ( NJucdConditionClass = 1 ) AND ( NJucdRuikei <> NJucdSuryo ) AND ( "
      "NJuchConditionClass = 1 ) ");
  AddRangeOf(q, condition, "NJuchYmd1", "sh_startdate", "sh_enddate");
  AddRangeOf(q, condition, "NJuchDenno", "sh_denpstart", "sh_denpend");
  AddTextRangeOf(q, condition, kSupplierCodeColumn, "sh_ordercodefrom", "sh_ordercodeto");
  // SOUKO_NEmsCode, RKBN_NRmsmRcd and NHachYmd2 are names given in the select list, so renaming
  // one there breaks the sort.
  q.Append(
      "ORDER BY SOUKO_NEmsCode, SoshikiCode, RKBN_NRmsmRcd, NHachYmd2, NSmsmScd, NJuchDenno, "
      "NJucdEda ");
  return q.GetText();
}

std::string MakeInventorySupplementQuery(const ConditionReader& condition) {
  const int32_t date = condition.ReadConditionNumber("sh_orderdate");
  CQCraftman q;
  // The list ends without a blank; the FROM text below supplies it as its first character.
  q.Append(
      "SELECT NZms.*, NSmsm.*, SOUKO_NEmsOldID = EMS_SOUKO.NEmsOldID, SOUKO_NEmsCode = "
      "EMS_SOUKO.NEmsCode, SOUKO_NEmsMei = EMS_SOUKO.NEmsMei, RKBN_NRmsmOldID = ISNULL( "
      "RMS_RKBN.NRmsmOldID, 0 ), RKBN_NRmsmRcd = ISNULL( RMS_RKBN.NRmsmRcd, ' ' ), "
      "RKBN_NRmsmShortName = ISNULL( RMS_RKBN.NRmsmShortName, ' ' ), RKBN_EmployeeOldID = "
      "ISNULL( EMP_RKBN.EmployeeOldID, 0 ), RKBN_EmployeeCode = ISNULL( EMP_RKBN.EmployeeCode, ' "
      "' ), RKBN_SoshikiOldID = ISNULL( BMN_RKBN.SoshikiOldID, 0 ), RKBN_SoshikiCode = ISNULL( "
      "BMN_RKBN.SoshikiCode, ' ' ), RKBN_SoshikiShortname = ISNULL( BMN_RKBN.SoshikiShortname, ' "
      "' ), RKBN_Soshikiname = ISNULL( BMN_RKBN.Soshikiname, ' ' ), SKBN1_NEmsOldID = "
      "EMS_SKBN1.NEmsOldID, SKBN2_NEmsOldID = EMS_SKBN2.NEmsOldID, SKBN3_NEmsOldID = "
      "EMS_SKBN3.NEmsOldID, RKBN1_NEmsOldID = ISNULL( EMS_RKBN1.NEmsOldID, 0 ), RKBN2_NEmsOldID "
      "= ISNULL( EMS_RKBN2.NEmsOldID, 0 ), RKBN3_NEmsOldID = ISNULL( EMS_RKBN3.NEmsOldID, 0 ), "
      "OKBN_NRmsmOldID = ISNULL( RMS_OKBN.NRmsmOldID, 0 ), OKBN_NRmsmTax = ISNULL( "
      "RMS_OKBN.NRmsmTax, 0 ), OKBN_NRmsmHasu = ISNULL( RMS_OKBN.NRmsmHasu, 0 ), OKBN1_NEmsOldID "
      "= ISNULL( EMS_OKBN1.NEmsOldID, 0 ), OKBN2_NEmsOldID = ISNULL( EMS_OKBN2.NEmsOldID, 0 ), "
      "OKBN3_NEmsOldID = ISNULL( EMS_OKBN3.NEmsOldID, 0 ), OKBN_EmployeeOldID = ISNULL( "
      "EMP_OKBN.EmployeeOldID, 0 ), OKBN_SoshikiOldID = ISNULL( BMN_OKBN.SoshikiOldID, 0 )");
  q.AddConditionFormat(
      kConnectorNone,
      " FROM NZms INNER JOIN NSmsm ON ( NZmsNSmsmOldID = NSmsmOldID ) AND ( NSmsmStartDate <= "
      "%ld AND %ld < NSmsmEndDate ) AND ( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) "
      "AND ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ",
      date, date, date, date);
  // The stock row is the base table here, so its own warehouse column is the key and the supplier
  // chain can follow without another join.
  q.Append(MakeClassificationJoins("NZmsNEmsSoOldID", date));
  q.Append(MakeSupplierJoinChain(
      SupplementJoinWord(condition.ReadConditionNumber("sh_supplementtype")), date));
  // A nonzero flag leaves NZmsShip out of the sum. Take NZmsChu 10, NZmsZai 8, NZmsHzan 5,
  // NZmsJzan 4 and NZmsShip 3: with the flag the sum is 9 and the row is selected, without it the
  // sum is 12 and the row is not. NZmsSai must be above 0 in both cases.
  if (condition.ReadConditionNumber("sh_includesekiso") != 0) {
    q.Append(
        "WHERE ( NZmsSai > 0 ) AND ( CONVERT( MONEY, NZmsChu ) >= ( NZmsZai + NZmsHzan - "
        "NZmsJzan ) ) ");
  } else {
    q.Append(
        "WHERE ( NZmsSai > 0 ) AND ( CONVERT( MONEY, NZmsChu ) >= ( NZmsZai + NZmsHzan + "
        "NZmsShip - NZmsJzan ) ) ");
  }
  const auto kindFrom = condition.ReadConditionLowShort("sh_orderkbnfrom");
  const auto kindTo = condition.ReadConditionLowShort("sh_orderkbnto");
  // Both bounds were read as short values to suit AddShortRange; the AND relies on the WHERE that
  // either branch above has opened.
  q.AddShortRange(kConnectorAnd, "NZmsHkbn", kindFrom, kindTo);
  AddTextRangeOf(q, condition, "NSmsmScd", "sh_shohinfrom", "sh_shohinto");
  AddTextRangeOf(q, condition, kSupplierCodeColumn, "sh_ordercodefrom", "sh_ordercodeto");
  // Sorts by the supplier's department under its own name RKBN_SoshikiCode, since this query has
  // no plain SoshikiCode column as the mortgage query does. Rows without a department carry a
  // blank there.
  q.Append("ORDER BY SOUKO_NEmsCode, RKBN_SoshikiCode, RKBN_NRmsmRcd, NSmsmScd ");
  return q.GetText();
}

}  // namespace qgen
