// Next and previous order-received, estimate, shipment and arrangement slips.
#include <functional>
#include <string>

#include "tests/querygen/reports/SlipRegist/NextPrevGolden.h"

namespace qreports_test {
namespace {

using nuvqgenhan::INUVOSlipRegist;

using NextPrevFamilyQueries = SlipRegistTest;

// Every field a header-and-detail member can read, with the family's prefixes, present without
// a value.
ConditionRow FamilyRow(const std::string& h, const std::string& d) {
  ConditionRow row;
  // Names are put together from the prefix, so "NJuch" gives NJuchID, NJuchYmd1T and so on. The
  // fields exist but are null, which lets a test tell an unset condition from a field that is
  // absent.
  for (const std::string& name :
       {h + "ConditionClass", h + "ID", h + "Ymd1T", h + "Ymd1F", h + "DennoT", h + "DennoF",
        h + "InputDateT", h + "InputDateF", h + "ApprovalType"})
    row.Null(name, ado::adInteger);
  // The two fixed names are wrapped in std::string because a loop over a braced list needs one
  // element type, and the joined names are already std::string. They carry no prefix, as the
  // families share them.
  for (const std::string& name :
       {d + "Mei", h + "InputUserID", std::string("NSmsmScd"), std::string("NTmsmTcd"), h + "Tmei"})
    row.Null(name, ado::adVarWChar);
  return row;
}

// Class 1 and ID 100 are the baseline behind "= 1" and "> 100" in the expected texts. Rows that
// set the class again rely on the later value replacing this one.
ConditionRow NextPrevOrderRow() {
  return FamilyRow("NJuch", "NJucd").Short("NJuchConditionClass", 1).Long("NJuchID", 100);
}

// Customer, supplier and product entries are valid for a date range, and the joins pick the entry
// in force on this header date.
const std::string kOrderDate = "HEAD.NJuchYmd1";

// Builds the common opening for a step to the next slip from ID 100. The class test is passed as a
// fragment and goes in for both detail and header, so "IN ( 0, 1 )" widens the two together. It
// ends in a space, letting callers append "AND", a join, "WHERE" or "ORDER BY" directly. The
// direction is fixed, so a step to the previous slip has to be written out.
std::string OrderHead(int16_t kind, const char* classes = "= 1") {
  const std::string k = std::to_string(kind);
  return std::string(
             "SELECT TOP 1 NJuchID AS NJuchID FROM NJuch HEAD INNER JOIN NJucd DITL ON  ( "
             "HEAD.NJuchID = DITL.NJucdNHedID ) AND ( DITL.NJucdConditionClass ") +
         classes + " ) AND ( HEAD.NJuchConditionClass " + classes +
         " ) AND ( DITL.NJucdDkbn = " + k + " ) AND ( HEAD.NJuchDkbn = " + k +
         " ) AND ( HEAD.NJuchID > 100 ) ";
}

// In these rows next is 1 for the following slip, giving ">" and ascending order, and 0 for the
// preceding one, giving "<" and DESC.
struct NextPrevFamilyRow {
  const char* name;
  int16_t kind;
  int32_t next;
  ConditionRow condition;
  std::string text;
};

// The pointer type is taken from the orders method, so the estimate and shipment methods fit only
// while they share its signature. The arrangement method takes no kind and is therefore called in
// its own loop.
void NextPrevFamilyCheck(INUVOSlipRegist* slip, const NextPrevFamilyRow& row,
                         decltype(&INUVOSlipRegist::SetNJucNextPrevSlipCondition) method) {
  SCOPED_TRACE(row.name);
  // The recordset is held in a local for the whole call, since the method receives only the raw
  // pointer.
  const ado::RecordsetPtr rs = row.condition.Build();
  ASSERT_EQ((slip->*method)(rs.get(), row.kind, row.next), com::S_OK);
  std::string text;
  ASSERT_EQ(slip->GetQueryString(&text), com::S_OK);
  EXPECT_EQ(text, row.text);
}

TEST_F(NextPrevFamilyQueries, OrdersReceivedStepOnTheHeaderId) {
  // Kind 85 adds this group even when no condition is set. It needs its outer brackets because it
  // contains an OR and is joined to other conditions by AND.
  const std::string poGroup = "( ( HEAD.NJuchKamoku <> 3 ) OR ( DITL.NJucdSuryo <> 0 ) ) ";
  // The class field maps 0 and null to "IN ( 0, 1 )", 2 to "= 0", and 1, 3 and -1 to "= 1". Ranges
  // depend on which ends are set: an upper end alone gives "<=", equal ends such as 7 and 7 give
  // "= 7", and two different ends give BETWEEN. Conditions on the slip's own columns join the ON
  // clause, while those on joined catalogue tables go to WHERE. The first two rows are spelled out
  // in full, so they also hold if OrderHead is changed by mistake.
  const NextPrevFamilyRow rows[] = {
      {"kind 80, next, nothing else", 80, 1, NextPrevOrderRow(),
       "SELECT TOP 1 NJuchID AS NJuchID FROM NJuch HEAD INNER JOIN NJucd DITL ON  ( HEAD.NJuchID "
       "= DITL.NJucdNHedID ) AND ( DITL.NJucdConditionClass = 1 ) AND ( HEAD.NJuchConditionClass "
       "= 1 ) AND ( DITL.NJucdDkbn = 80 ) AND ( HEAD.NJuchDkbn = 80 ) AND ( HEAD.NJuchID > 100 ) "
       "ORDER BY HEAD.NJuchID "},
      {"kind 80, previous", 80, 0, NextPrevOrderRow(),
       "SELECT TOP 1 NJuchID AS NJuchID FROM NJuch HEAD INNER JOIN NJucd DITL ON  ( HEAD.NJuchID "
       "= DITL.NJucdNHedID ) AND ( DITL.NJucdConditionClass = 1 ) AND ( HEAD.NJuchConditionClass "
       "= 1 ) AND ( DITL.NJucdDkbn = 80 ) AND ( HEAD.NJuchDkbn = 80 ) AND ( HEAD.NJuchID < 100 ) "
       "ORDER BY HEAD.NJuchID DESC "},
      {"class 0", 80, 1, NextPrevOrderRow().Short("NJuchConditionClass", 0),
       OrderHead(80, "IN ( 0, 1 )") + "ORDER BY HEAD.NJuchID "},
      {"class without a value", 80, 1, NextPrevOrderRow().Null("NJuchConditionClass"),
       OrderHead(80, "IN ( 0, 1 )") + "ORDER BY HEAD.NJuchID "},
      {"class 2", 80, 1, NextPrevOrderRow().Short("NJuchConditionClass", 2),
       OrderHead(80, "= 0") + "ORDER BY HEAD.NJuchID "},
      {"class 3", 80, 1, NextPrevOrderRow().Short("NJuchConditionClass", 3),
       OrderHead(80, "= 1") + "ORDER BY HEAD.NJuchID "},
      {"class -1", 80, 1, NextPrevOrderRow().Short("NJuchConditionClass", -1),
       OrderHead(80, "= 1") + "ORDER BY HEAD.NJuchID "},
      {"AND conditions in their order", 80, 1,
       NextPrevOrderRow()
           .Long("NJuchYmd1T", 20240131)
           .Long("NJuchDennoF", 7)
           .Long("NJuchDennoT", 7)
           .Text("NJucdMei", "x'y")
           .Long("NJuchInputDateF", 20240101)
           .Long("NJuchInputDateT", 20240131)
           .Text("NJuchInputUserID", "u1")
           .Short("NJuchApprovalType", 1),
       OrderHead(80) +
           "AND ( HEAD.NJuchYmd1 <= 20240131 ) AND ( HEAD.NJuchDenno = 7 ) AND ( CHARINDEX( "
           "'x''y', DITL.NJucdMei ) <> 0 ) AND ( HEAD.NJuchInputDate BETWEEN 20240101 AND "
           "20240131 ) AND ( HEAD.NJuchInputUserID = 'u1' ) AND ( HEAD.NJuchCheckDate <> 0 ) "
           "ORDER BY HEAD.NJuchID "},
      {"not approved", 80, 1, NextPrevOrderRow().Short("NJuchApprovalType", 2),
       OrderHead(80) + "AND ( HEAD.NJuchCheckDate = 0 ) ORDER BY HEAD.NJuchID "},
      {"approval 3 adds nothing", 80, 1, NextPrevOrderRow().Short("NJuchApprovalType", 3),
       OrderHead(80) + "ORDER BY HEAD.NJuchID "},
      {"customer name only: joins 0, 1, 2 once", 80, 1,
       NextPrevOrderRow().Text("NJuchTmei", "Yama"),
       OrderHead(80) + Join(kJoinCustomer, kOrderDate, "NJuchLink1OldID") + kJoinCustomerName +
           Join(kJoinCustomerMatch, kOrderDate) +
           "WHERE ( CHARINDEX( 'Yama', HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchPersonLastName ) <> 0 ) "
           "ORDER BY HEAD.NJuchID "},
      {"purchase order, nothing else: the group alone", 85, 1, NextPrevOrderRow(),
       OrderHead(85) + "WHERE " + poGroup + "ORDER BY HEAD.NJuchID "},
      {"purchase order with supplier and product", 85, 1,
       NextPrevOrderRow().Text("NTmsmTcd", "S01").Text("NJuchTmei", "Kawa").Text("NSmsmScd", "P01"),
       OrderHead(85) + Join(kJoinProduct, kOrderDate, "NJucdNSmsmOldID") +
           Join(kJoinSupplier, kOrderDate, "NJuchLink1OldID") + kJoinSupplierName +
           Join(kJoinSupplierMatch, kOrderDate) +
           "WHERE ( HEAD_NRMSM_RCD.NRmsmRcd = 'S01' ) AND ( CHARINDEX( 'Kawa', "
           "HEAD_NRMSM_HOJO1_MATCH_RMEI.MatchPersonLastName ) <> 0 ) AND " +
           poGroup + "AND ( DITL_NSMSM_SCD.NSmsmScd = 'P01' ) ORDER BY HEAD.NJuchID "},
      {"kind 86: no party blocks, party fields not read", 86, 1,
       NextPrevOrderRow().Without("NTmsmTcd").Without("NJuchTmei").Text("NSmsmScd", "P01"),
       OrderHead(86) + Join(kJoinProduct, kOrderDate, "NJucdNSmsmOldID") +
           "WHERE ( DITL_NSMSM_SCD.NSmsmScd = 'P01' ) ORDER BY HEAD.NJuchID "},
  };
  // Kind decides which party is joined: 80 uses the customer tables, 85 the supplier tables
  // although the fields keep the same names, and 86 neither. The row for 86 removes both party
  // fields, so success shows they are not needed. For 85 the product join comes before the
  // supplier joins, yet its condition comes last in WHERE, after the group.
  for (const NextPrevFamilyRow& row : rows)
    NextPrevFamilyCheck(slip(), row, &INUVOSlipRegist::SetNJucNextPrevSlipCondition);
}

TEST_F(NextPrevFamilyQueries, EstimatesAndShipmentsAlwaysTakeTheCustomer) {
  const std::string estimateDate = "HEAD.NMithYmd1";
  const std::string shipmentDate = "HEAD.NSykhYmd1";
  // Kind 7 is neither 80 nor 85 and the customer is still joined, unlike the orders, where kind 86
  // has no party. A customer code needs just the first customer join; the name and match joins
  // come in only for a name search. The class is left null and so becomes "IN ( 0, 1 )", and a
  // lower date alone gives ">=".
  const NextPrevFamilyRow estimates[] = {
      {"estimates of any kind, customer and product", 7, 1,
       FamilyRow("NMith", "NMitd")
           .Long("NMithID", 5)
           .Text("NTmsmTcd", "C01")
           .Text("NSmsmScd", "P01")
           .Long("NMithYmd1F", 20240101),
       "SELECT TOP 1 NMithID AS NMithID FROM NMith HEAD INNER JOIN NMitd DITL ON  ( HEAD.NMithID "
       "= DITL.NMitdNMithID ) AND ( DITL.NMitdConditionClass IN ( 0, 1 ) ) AND ( "
       "HEAD.NMithConditionClass IN ( 0, 1 ) ) AND ( DITL.NMitdDkbn = 7 ) AND ( HEAD.NMithDkbn = "
       "7 ) AND ( HEAD.NMithID > 5 ) AND ( HEAD.NMithYmd1 >= 20240101 ) " +
           Join(kJoinProduct, estimateDate, "NMitdNSmsmOldID") +
           Join(kJoinCustomer, estimateDate, "NMithNTmsmOldID") +
           "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd = 'C01' ) AND ( DITL_NSMSM_SCD.NSmsmScd = 'P01' ) "
           "ORDER BY HEAD.NMithID "},
  };
  for (const NextPrevFamilyRow& row : estimates)
    NextPrevFamilyCheck(slip(), row, &INUVOSlipRegist::SetNMitNextPrevSlipCondition);
  // The detail kind column must read NsykdDkbn while its neighbours start with NSykd; the
  // comparison is case-sensitive, so tidying the spelling would fail the test. Searching by name
  // brings in all three customer joins even with no code given, because each join is reached
  // through the one before it. The detail text is a column of the slip itself and so stays in the
  // ON clause.
  const NextPrevFamilyRow shipments[] = {
      {"shipments name the detail kind column with a small s", 25, 0,
       FamilyRow("NSykh", "NSykd")
           .Long("NSykhID", 5)
           .Short("NSykhConditionClass", 2)
           .Text("NSykhTmei", "Yama")
           .Text("NSykdMei", "bolt"),
       "SELECT TOP 1 NSykhID AS NSykhID FROM NSykh HEAD INNER JOIN NSykd DITL ON  ( HEAD.NSykhID "
       "= DITL.NSykdNHedID ) AND ( DITL.NSykdConditionClass = 0 ) AND ( HEAD.NSykhConditionClass "
       "= 0 ) AND ( DITL.NsykdDkbn = 25 ) AND ( HEAD.NSykhDkbn = 25 ) AND ( HEAD.NSykhID < 5 ) "
       "AND ( CHARINDEX( 'bolt', DITL.NSykdMei ) <> 0 ) " +
           Join(kJoinCustomer, shipmentDate, "NSykhLink1OldID") + kJoinCustomerName +
           Join(kJoinCustomerMatch, shipmentDate) +
           "WHERE ( CHARINDEX( 'Yama', HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchPersonLastName ) <> 0 ) "
           "ORDER BY HEAD.NSykhID DESC "},
  };
  for (const NextPrevFamilyRow& row : shipments)
    NextPrevFamilyCheck(slip(), row, &INUVOSlipRegist::SetNSykNextPrevSlipCondition);
}

TEST_F(NextPrevFamilyQueries, ArrangementsAreAPlainStatementOfTheirOwn) {
  // Arrangement rows have no class or approval field, so a successful call also shows that the
  // method does without them.
  const auto row = [] {
    return EmptyFields({"HanTehaiID", "HanTehaiYmd1T", "HanTehaiYmd1F", "HanTehaiDennoT",
                        "HanTehaiDennoF", "HanTehaiInputDateT", "HanTehaiInputDateF"},
                       {"NSmsmScd", "HanTehaiMei", "HanTehaiInputUserID"})
        .Long("HanTehaiID", 100);
  };
  // The join spells HantehaiID with a small t, unlike the selected column, and the expected text
  // has to keep that.
  const std::string from =
      "SELECT TOP 1 HanTehaiID AS HanTehaiID FROM HanTehai INNER JOIN NJuch ON HantehaiID = "
      "NJuchNMithID ";
  struct ArrangementRow {
    const char* name;
    int32_t next;
    ConditionRow condition;
    std::string text;
  };
  // Here even the ID test sits in WHERE, and the product join appears only when a product code is
  // given. That code is searched for inside NSmsmScd with CHARINDEX, not compared for equality as
  // in the other families, so 'P''1' would also find longer codes containing P'1. Equal input
  // dates collapse to "= 20240105", and an upper slip number alone gives "<= 9".
  const ArrangementRow rows[] = {
      {"only the key", 1, row(),
       "SELECT TOP 1 HanTehaiID AS HanTehaiID FROM HanTehai INNER JOIN NJuch ON HantehaiID = "
       "NJuchNMithID WHERE ( HanTehaiID > 100 ) ORDER BY HanTehaiID "},
      {"previous", 0, row(), from + "WHERE ( HanTehaiID < 100 ) ORDER BY HanTehaiID DESC "},
      {"every condition; the product code by containment", 1,
       row()
           .Text("NSmsmScd", "P'1")
           .Long("HanTehaiYmd1F", 20240101)
           .Long("HanTehaiYmd1T", 20240131)
           .Long("HanTehaiDennoT", 9)
           .Text("HanTehaiMei", "frame")
           .Long("HanTehaiInputDateF", 20240105)
           .Long("HanTehaiInputDateT", 20240105)
           .Text("HanTehaiInputUserID", "u1"),
       from + "INNER JOIN NSmsm ON (HanTehaiNSmsmOldID = NSmsmOldID) AND (NSmsmStartDate <= "
              "HanTehaiYmd1 AND NSmsmEndDate > HanTehaiYmd1) WHERE ( HanTehaiID > 100 ) AND ( "
              "HanTehaiYmd1 BETWEEN 20240101 AND 20240131 ) AND ( HanTehaiDenno <= 9 ) AND ( "
              "CHARINDEX( 'P''1', NSmsmScd ) <> 0 ) AND ( CHARINDEX( 'frame', HanTehaiMei ) <> 0 ) "
              "AND ( HanTehaiInputDate = 20240105 ) AND ( HanTehaiInputUserID = 'u1' ) ORDER BY "
              "HanTehaiID "},
  };
  for (const ArrangementRow& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr rs = r.condition.Build();
    ASSERT_EQ(slip()->SetHanTehaiNextPrevSlipCondition(rs.get(), r.next), com::S_OK);
    EXPECT_EQ(Text(), r.text);
  }
}

// Condition texts are taken whole at any length; a text that is not UTF-8 fails the call.
TEST_F(NextPrevFamilyQueries, ConditionTextsAreTakenWholeOrRefused) {
  // 3000 repeats of three characters make 9000, and doubling the quote in each repeat makes the
  // expected literal 12000. A length limit, or a quote missed anywhere along the text, would
  // therefore show.
  std::string longText;
  for (int i = 0; i < 3000; ++i)
    longText += "ab'";
  std::string longLiteral;
  for (int i = 0; i < 3000; ++i)
    longLiteral += "ab''";
  // Unlike the row in the previous test, this one sets no ID; the null is read as 0, which is why
  // the expected text says "HanTehaiID > 0".
  const auto row = [] {
    return EmptyFields({"HanTehaiID", "HanTehaiYmd1T", "HanTehaiYmd1F", "HanTehaiDennoT",
                        "HanTehaiDennoF", "HanTehaiInputDateT", "HanTehaiInputDateF"},
                       {"NSmsmScd", "HanTehaiMei", "HanTehaiInputUserID"});
  };
  const ado::RecordsetPtr rs = row().Text("HanTehaiMei", longText).Build();
  ASSERT_EQ(slip()->SetHanTehaiNextPrevSlipCondition(rs.get(), 1), com::S_OK);
  EXPECT_EQ(Text(),
            "SELECT TOP 1 HanTehaiID AS HanTehaiID FROM HanTehai INNER JOIN NJuch ON HantehaiID = "
            "NJuchNMithID WHERE ( HanTehaiID > 0 ) AND ( CHARINDEX( '" +
                longLiteral + "', HanTehaiMei ) <> 0 ) ORDER BY HanTehaiID ");

  // Puts a known statement in place first, so that the final comparison can show the refused call
  // left it alone.
  const std::string marker = StoreMarker();
  // The byte E3 opens a three-byte UTF-8 sequence, and the quote after it cannot continue one, so
  // the text is malformed. It also checks that the quote is not escaped as if the text were valid.
  const ado::RecordsetPtr broken = row().Text("HanTehaiMei", "ab\xE3'").Build();
  EXPECT_EQ(slip()->SetHanTehaiNextPrevSlipCondition(broken.get(), 1), com::E_INVALIDARG);
  EXPECT_EQ(Text(), marker);
}

}  // namespace
}  // namespace qreports_test
