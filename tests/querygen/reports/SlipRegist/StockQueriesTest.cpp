// The selections of the stock-side making runs.
#include <string>

#include "platform/com/ErrorInfo.h"
#include "querygen/reports/SlipRegist/StockJoins.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/SlipRegist/SlipRegistFixture.h"

namespace qreports_test {
namespace {

using qgen_test::Fill;

using StockQueries = SlipRegistTest;

// ---- Simultaneous arrival -----------------------------------------------------------------------

constexpr char kSalesHead[] =
    "SELECT SoshikiOldID, SoshikiCode, NRmsmOldID, NRmsmRcd, NRmsmTax, NRmsmKan, NRmsmHasu, "
    "NSmsmOldID, NSmsmScd, NZmsID, NPmsOldID, NPmsCode, ISNULL( NPmsTanka, NSmsmStan ) AS "
    "NPmsTanka, NDF.* FROM\t( SELECT * FROM NDfh INNER JOIN NDf ON\t( NDfNHedID = NDfhID  ) WHERE "
    "( NDfhDkbn = 50 ) AND\t( NDfhConditionClass = 1 ) AND\t( NDfhDenku IN ( 0, 1, 2, 3, 4, 8, 9 "
    ") ) AND\t( NDfMark = 1 ) AND\t( NDfMkbn = 0 ) AND\t( NDfKu <> 2 ) ";
// Closes the subselect that kSalesHead leaves open inside its WHERE. The date and number ranges
// belong between the two parts, where they can be added as further AND conditions. The tabs and
// the missing space before INNER JOIN are part of the expected text.
constexpr char kSalesTail[] =
    ") NDF INNER JOIN NSmsm ON\t( NSmsmOldID = NDfNSmsmOldID ) AND\t( NSmsmStartDate <= NDfhYmd1 "
    "AND NDfhYmd1 < NSmsmEndDate ) AND ( NSmsmZkbn = 0 )INNER JOIN NZms ON\t( NZmsNSmsmOldID = "
    "NDfNSmsmOldID ) AND\t( NZmsNEmsSoOldID = NDfNEmsSoOldID ) INNER JOIN NRmsm ON\t( NRmsmOldID "
    "= NZmsNRmsmOldID ) AND\t( NRmsmStartDate <= NDfhYmd1 AND NDfhYmd1 < NRmsmEndDate ) LEFT "
    "OUTER JOIN\t( SELECT * FROM NPms WHERE ( NPmsDkbn = 2 ) ) NPMS ON\t( NPmsNTmsmOldID = "
    "NZmsNRmsmOldID ) AND\t( NPmsNSmsmOldID = NDfNSmsmOldID ) AND\t( NPmsStartDate <= NDfhYmd1 "
    "AND NDfhYmd1 < NPmsEndDate ) ";
// The department comes from the slip itself, through NDfhBmnOldID. This is the join for
// sh_inputsosiki 0. The period is half-open: the start date counts, the end date does not.
constexpr char kSalesSlipDepartment[] =
    "INNER JOIN Soshiki ON\t( SoshikiOldID = NDfhBmnOldID ) AND\t( SoshikiStartDate <= NDfhYmd1 "
    "AND NDfhYmd1 < SoshikiEndDate ) ";
// For sh_inputsosiki 1 the department is reached in two steps, from the employee of the NRmsm row
// to SEEntry and from there to Soshiki. Both rows must be valid on the date of the slip.
constexpr char kSalesStaffDepartment[] =
    "INNER JOIN SEEntry ON\t( SEEntryEmployeeOldID = NRmsmEmployeeOldID ) AND\t( SEEntryStartDate "
    "<= NDfhYmd1 AND NDfhYmd1 < SEEntryEndDate ) INNER JOIN Soshiki ON\t( SoshikiOldID = "
    "SEEntrySoshikiOldID ) AND\t( SoshikiStartDate <= NDfhYmd1 AND NDfhYmd1 < SoshikiEndDate ) ";
// SoshikiCode is a column of the joined department, so the sort depends on one of the two
// department joins being present.
constexpr char kSalesOrder[] = "ORDER BY NDfhYmd1, SoshikiCode, NRmsmRcd, NSmsmScd ";

// The counterpart for kind 25 reads NSykh and NSykd. It has no conditions that match those on
// NDfhDenku and NDfKu in the sales text.
constexpr char kShipmentHead[] =
    "SELECT SoshikiOldID, SoshikiCode, NRmsmOldID, NRmsmRcd, NRmsmTax, NRmsmKan, NRmsmHasu, "
    "NSmsmOldID, NSmsmScd, NZmsID, NPmsOldID, NPmsCode, ISNULL( NPmsTanka, NSmsmStan ) AS "
    "NPmsTanka, NSykd.* FROM\t( SELECT * FROM NSykh INNER JOIN NSykd ON\t( NSykdNHedID = NSykhID  "
    ") WHERE ( NSykhDkbn = 25 ) AND\t( NSykhConditionClass = 1 ) AND\t( NSykdMark = 1 ) AND\t( "
    "NSykdMkbn = 0 ) ";
// Makes the same joins as the sales tail, with every period tested against NSykhYmd1. It too
// starts with the bracket that ends the subselect.
constexpr char kShipmentTail[] =
    ") NSYKD INNER JOIN NSmsm ON\t( NSmsmOldID = NSykdNSmsmOldID ) AND\t( NSmsmStartDate <= "
    "NSykhYmd1 AND NSykhYmd1 < NSmsmEndDate ) AND ( NSmsmZkbn = 0 )INNER JOIN NZms ON\t( "
    "NZmsNSmsmOldID = NSykdNSmsmOldID ) AND\t( NZmsNEmsSoOldID = NSykdNEmsSoOldID ) INNER JOIN "
    "NRmsm ON\t( NRmsmOldID = NZmsNRmsmOldID ) AND\t( NRmsmStartDate <= NSykhYmd1 AND NSykhYmd1 < "
    "NRmsmEndDate ) LEFT OUTER JOIN\t( SELECT * FROM NPms WHERE ( NPmsDkbn = 2 ) ) NPMS ON\t( "
    "NPmsNTmsmOldID = NZmsNRmsmOldID ) AND\t( NPmsNSmsmOldID = NSykdNSmsmOldID ) AND\t( "
    "NPmsStartDate <= NSykhYmd1 AND NSykhYmd1 < NPmsEndDate ) ";
constexpr char kShipmentStaffDepartment[] =
    "INNER JOIN SEEntry ON\t( SEEntryEmployeeOldID = NRmsmEmployeeOldID ) AND\t( SEEntryStartDate "
    "<= NSykhYmd1 AND NSykhYmd1 < SEEntryEndDate ) INNER JOIN Soshiki ON\t( SoshikiOldID = "
    "SEEntrySoshikiOldID ) AND\t( SoshikiStartDate <= NSykhYmd1 AND NSykhYmd1 < SoshikiEndDate ) ";
constexpr char kShipmentSlipDepartment[] =
    "INNER JOIN Soshiki ON\t( SoshikiOldID = NSykhBmnOldID ) AND\t( SoshikiStartDate <= "
    "NSykhYmd1 AND NSykhYmd1 < SoshikiEndDate ) ";
constexpr char kShipmentOrder[] = "ORDER BY NSykhYmd1, SoshikiCode, NRmsmRcd, NSmsmScd ";

// Gives a row with all ranges at zero, which means no range condition. A case sets a field again
// by name to replace its default, so it spells out only what it is about.
ConditionRow ArrivalRow(int16_t kind, int16_t department) {
  return ConditionRow()
      .Short("sh_denpkbn", kind)
      .Long("sh_proceedsstart", 0)
      .Long("sh_proceedsend", 0)
      .Long("sh_denpstart", 0)
      .Long("sh_denpend", 0)
      .Short("sh_inputsosiki", department);
}

TEST_F(StockQueries, SimultaneousArrivalOfSalesAndShipmentLines) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // The heads are held as std::string because two character arrays cannot be joined with +. The
  // expected texts below all start from one of them.
  const std::string sales = kSalesHead;
  const std::string shipments = kShipmentHead;
  // The rows show how a pair of bounds turns into a condition. An upper bound alone gives <=, a
  // lower bound alone gives >=, two different bounds give BETWEEN, and equal bounds give a plain
  // =, as with 10 and 10. Two zeros give nothing.
  const Row rows[] = {
      {"sales, no ranges, the slip's department", ArrivalRow(50, 0),
       sales + kSalesTail + kSalesSlipDepartment + kSalesOrder},
      {"sales, upper date bound, the staff member's department",
       ArrivalRow(50, 1).Long("sh_proceedsend", 20240131),
       sales + "AND ( NDfhYmd1 <= 20240131 ) " + kSalesTail + kSalesStaffDepartment + kSalesOrder},
      {"sales, both ranges",
       ArrivalRow(50, 0)
           .Long("sh_proceedsstart", 20240101)
           .Long("sh_proceedsend", 20240131)
           .Long("sh_denpstart", 10)
           .Long("sh_denpend", 10),
       sales + "AND ( NDfhYmd1 BETWEEN 20240101 AND 20240131 ) AND ( NDfhDenno = 10 ) " +
           kSalesTail + kSalesSlipDepartment + kSalesOrder},
      {"shipments", ArrivalRow(25, 0).Long("sh_denpstart", 5),
       shipments + "AND ( NSykhDenno >= 5 ) " + kShipmentTail + kShipmentSlipDepartment +
           kShipmentOrder},
      {"shipments, the staff member's department", ArrivalRow(25, 1),
       shipments + kShipmentTail + kShipmentStaffDepartment + kShipmentOrder},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr rs = row.condition.Build();
    // A refused call ends the test here, since the text compared below would still be that of the
    // row before.
    ASSERT_EQ(slip()->SetNDfSimultaneousArrivalCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), row.text);
  }
}

// Another kind, or a kind that holds no integer, names no slips: refused, the text kept.
TEST_F(StockQueries, SimultaneousArrivalRefusesAnotherKind) {
  const ado::RecordsetPtr sales = ArrivalRow(50, 0).Build();
  ASSERT_EQ(slip()->SetNDfSimultaneousArrivalCondition(sales.get()), com::S_OK);
  const std::string kept = Text();
  // The second row holds the right digits, but as text. It is read as 0 and not converted to 50,
  // so it is refused just like kind 0.
  for (ConditionRow row : {ArrivalRow(0, 0), ArrivalRow(0, 0).Text("sh_denpkbn", "50")}) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(slip()->SetNDfSimultaneousArrivalCondition(rs.get()), com::E_INVALIDARG);
    EXPECT_EQ(Text(), kept);
  }
}

// The select list names the department columns; a department switch that joins no department
// would give a statement the server refuses, so the call fails and keeps the stored text.
TEST_F(StockQueries, SimultaneousArrivalRefusesADepartmentSwitchItCannotJoin) {
  const std::string marker = StoreMarker();
  // The simultaneous arrival joins a department for switch 0 and for 1. The value 2 is the nearest
  // one outside that pair, although the mortgage order further down does accept it.
  const ado::RecordsetPtr rs = ArrivalRow(50, 2).Build();
  EXPECT_EQ(slip()->SetNDfSimultaneousArrivalCondition(rs.get()), com::E_INVALIDARG);
  // The message must give both the field and its value, so that the caller can tell which input
  // was refused.
  EXPECT_NE(com::GetErrorInfo()->description.find("sh_inputsosiki 2"), std::string::npos);
  EXPECT_EQ(Text(), marker);
}

// ---- Book stock ---------------------------------------------------------------------------------

constexpr char kBookStock[] =
    "SELECT NZmsLocno, NZmsNSmsmOldID, NSmsmScd, ObjectName1, NSmsmSketa, NZkknWKuri, NZkknWnyu, "
    "NZkknWsyu, NSmsmKikaku, NSmsmColor, NSmsmSize FROM NZms INNER JOIN NSmsm ON \t( "
    "NZmsNSmsmOldID = NSmsmOldID ) AND\t( NSmsmStartDate <= %ld AND %ld < NSmsmEndDate ) AND ( "
    "NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) INNER JOIN Hojo2 ON\t( "
    "Hojo2H2GroupCode = NSmsmGroupCode ) AND\t( Hojo2MasterOldID = NSmsmOldID ) INNER JOIN Object "
    "ON\t( ObjectOldID = Hojo2ObjectOldID ) AND\t( ObjectStartDate <= %ld AND %ld < "
    "ObjectEndDate ) AND\t( ObjectRealStartDate <= %ld AND %ld < ObjectRealEndDate ) INNER JOIN "
    "NZkkn ON\t( NZmsNSmsmOldID = NZkknNSmsmOldID ) AND\t( NZmsNEmsSoOldID = NZkknNEmsSoOldID ) "
    "AND\t( NZkknDkbn = 1 ) WHERE ( NSmsmSyskbn <> 1 ) AND\t( NSmsmMkbn = 0 ) AND\t( NSmsmZkbn = "
    "0 ) ";

// Puts one date into all eight places of kBookStock: two for each of the two periods of NSmsm and
// two for each of the two periods of Object. The date is passed as text and stands in the
// statement as given, without quotes.
std::string BookStockHead(const std::string& date) {
  return Fill(kBookStock, {date, date, date, date, date, date, date, date});
}

TEST_F(StockQueries, BookStockOfOneWarehouse) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // A lambda makes a new row for each case, so the fields one case changes do not carry over to
  // the next.
  const auto row = [] {
    return ConditionRow()
        .Long("SijiYmd", 20240331)
        .Short("SijiOrder", 0)
        .Long("SijiNEmsOldID", 12)
        .Text("SijiFrom", "")
        .Text("SijiTo", "");
  };
  // Most cases share warehouse 12. The last two build their own head, because there the warehouse
  // is read as 0.
  const std::string head = BookStockHead("20240331") + "AND ( NZmsNEmsSoOldID = 12 ) ";
  // SijiOrder chooses both the sort and the column the range applies to: 0 takes the product code,
  // 1 the location. A quote inside a bound is doubled, so A'1 is written as 'A''1'. The warehouse
  // condition stays even when its value is 0, unlike a range with empty bounds, which is left out.
  // In the last case the text "1" for SijiOrder is read as 0, so the sort is by product code.
  const Row rows[] = {
      {"by product code, no range", row(), head + "ORDER BY NSmsmScd"},
      {"by location from A-01", row().Short("SijiOrder", 1).Text("SijiFrom", "A-01"),
       head + "AND ( NZmsLocno >= 'A-01' ) ORDER BY NZmsLocno, NSmsmScd"},
      {"a product code range with a quote", row().Text("SijiFrom", "A'1").Text("SijiTo", "B"),
       head + "AND ( NSmsmScd BETWEEN 'A''1' AND 'B' ) ORDER BY NSmsmScd"},
      {"a warehouse that holds no integer is compared with 0", row().Text("SijiNEmsOldID", "12"),
       BookStockHead("20240331") + "AND ( NZmsNEmsSoOldID = 0 ) ORDER BY NSmsmScd"},
      {"every field of another type",
       ConditionRow()
           .Value("SijiYmd", ado::adDouble, com::Variant(20240331.0))
           .Text("SijiOrder", "1")
           .Value("SijiNEmsOldID", ado::adCurrency, com::Variant(com::Currency::Int(12)))
           .Long("SijiFrom", 1)
           .Long("SijiTo", 2),
       BookStockHead("0") + "AND ( NZmsNEmsSoOldID = 0 ) ORDER BY NSmsmScd"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr rs = r.condition.Build();
    ASSERT_EQ(slip()->SetNDfBookStockCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), r.text);
  }
}

// ---- Order-side joins ---------------------------------------------------------------------------

// A dated join as the statements write it, with every date the order date.
std::string StockSlipDated(const std::string& word, const std::string& table,
                           const std::string& alias, const std::string& key, const std::string& id,
                           const std::string& date) {
  // The key is written as given, while the id and the four period columns get the alias in front.
  // A caller must therefore qualify the key itself where the bare name would be ambiguous, as with
  // RMS_RKBN.NRmsmNEmsR1OldID. The date appears four times, twice for each period, and a row whose
  // end date equals the date is already out.
  return word + " " + table + " " + alias + " ON ( " + key + " = " + alias + "." + id +
         " ) AND ( " + alias + "." + table + "StartDate <= " + date + " AND " + date + " < " +
         alias + "." + table + "EndDate ) AND ( " + alias + "." + table +
         "RealStartDate <= " + date + " AND " + date + " < " + alias + "." + table +
         "RealEndDate ) ";
}

// These four joins stay inner joins even when the supplier chain uses outer ones. Only the key of
// the warehouse differs between the callers: NJucdNEmsSoOldID for order lines, NZmsNEmsSoOldID for
// stock rows.
std::string Classifications(const std::string& warehouseKey, const std::string& d) {
  return StockSlipDated("INNER JOIN", "NEms", "EMS_SKBN1", "NSmsmNEmsS1OldID", "NEmsOldID", d) +
         StockSlipDated("INNER JOIN", "NEms", "EMS_SKBN2", "NSmsmNEmsS2OldID", "NEmsOldID", d) +
         StockSlipDated("INNER JOIN", "NEms", "EMS_SKBN3", "NSmsmNEmsS3OldID", "NEmsOldID", d) +
         StockSlipDated("INNER JOIN", "NEms", "EMS_SOUKO", warehouseKey, "NEmsOldID", d);
}

// Builds 14 joins in two blocks of seven. The first block hangs on the NRmsm row of the stock row,
// the second on the NRmsm row that NRmsmOcdOldID of the first one points to.
std::string SupplierChain(const std::string& w, const std::string& d) {
  // The order of the joins matters, since a join may only refer to aliases that already stand
  // before it. RMS_RKBN comes first, SEE_RKBN before BMN_RKBN, and RMS_OKBN before everything that
  // ends in OKBN. The same join word is used throughout, because an inner join after outer ones
  // would drop the rows they had kept.
  return StockSlipDated(w, "NRmsm", "RMS_RKBN", "NZmsNRmsmOldID", "NRmsmOldID", d) +
         StockSlipDated(w, "NEms", "EMS_RKBN1", "RMS_RKBN.NRmsmNEmsR1OldID", "NEmsOldID", d) +
         StockSlipDated(w, "NEms", "EMS_RKBN2", "RMS_RKBN.NRmsmNEmsR2OldID", "NEmsOldID", d) +
         StockSlipDated(w, "NEms", "EMS_RKBN3", "RMS_RKBN.NRmsmNEmsR3OldID", "NEmsOldID", d) +
         StockSlipDated(w, "Employee", "EMP_RKBN", "RMS_RKBN.NRmsmEmployeeOldID", "EmployeeOldID",
                        d) +
         StockSlipDated(w, "SEEntry", "SEE_RKBN", "RMS_RKBN.NRmsmEmployeeOldID",
                        "SEEntryEmployeeOldID", d) +
         StockSlipDated(w, "Soshiki", "BMN_RKBN", "SEE_RKBN.SEEntrySoshikiOldID", "SoshikiOldID",
                        d) +
         StockSlipDated(w, "NRmsm", "RMS_OKBN", "RMS_RKBN.NRmsmOcdOldID", "NRmsmOldID", d) +
         StockSlipDated(w, "NEms", "EMS_OKBN1", "RMS_OKBN.NRmsmNEmsR1OldID", "NEmsOldID", d) +
         StockSlipDated(w, "NEms", "EMS_OKBN2", "RMS_OKBN.NRmsmNEmsR2OldID", "NEmsOldID", d) +
         StockSlipDated(w, "NEms", "EMS_OKBN3", "RMS_OKBN.NRmsmNEmsR3OldID", "NEmsOldID", d) +
         StockSlipDated(w, "Employee", "EMP_OKBN", "RMS_OKBN.NRmsmEmployeeOldID", "EmployeeOldID",
                        d) +
         StockSlipDated(w, "SEEntry", "SEE_OKBN", "RMS_OKBN.NRmsmEmployeeOldID",
                        "SEEntryEmployeeOldID", d) +
         StockSlipDated(w, "Soshiki", "BMN_OKBN", "SEE_OKBN.SEEntrySoshikiOldID", "SoshikiOldID",
                        d);
}

TEST(StockJoins, DatedJoinsHaveTheirTextAndLength) {
  // This text is spelled out in full and not built by StockSlipDated. It gives the joins a
  // reference that does not depend on the test helper.
  EXPECT_EQ(qgen::MakeStockDatedJoin("INNER JOIN", "NEms", "EMS_SKBN1", "NSmsmNEmsS1OldID",
                                     "NEmsOldID", 20240401),
            "INNER JOIN NEms EMS_SKBN1 ON ( NSmsmNEmsS1OldID = EMS_SKBN1.NEmsOldID ) AND ( "
            "EMS_SKBN1.NEmsStartDate <= 20240401 AND 20240401 < EMS_SKBN1.NEmsEndDate ) AND ( "
            "EMS_SKBN1.NEmsRealStartDate <= 20240401 AND 20240401 < EMS_SKBN1.NEmsRealEndDate ) ");
  // Compares the whole chain with the one the test builds. The one-digit date keeps the lengths
  // checked below easy to work out.
  EXPECT_EQ(qgen::MakeSupplierJoinChain("INNER JOIN", 7), SupplierChain("INNER JOIN", "7"));
  // 56 dates in the chain: the format with "%ld" is 3334 (inner) and 3404 (left outer)
  // characters, so with a one-digit date 112 fewer.
  EXPECT_EQ(qgen::MakeSupplierJoinChain(qgen::SupplementJoinWord(0), 7).size(), 3334u - 112u);
  // The 70 characters between the two lengths come from the join word: LEFT OUTER JOIN is 5
  // characters longer than INNER JOIN, and the chain has 14 joins. Each date shrinks from the 3
  // characters of "%ld" to 1, which takes off 56 times 2, or 112.
  EXPECT_EQ(qgen::MakeSupplierJoinChain(qgen::SupplementJoinWord(1), 7).size(), 3404u - 112u);
}

// ---- Mortgage order -----------------------------------------------------------------------------

constexpr char kMortgageHead[] =
    "SELECT NJucd.*, NJuch.*, CASE WHEN NJuchYmd2 < %ld THEN 0 ELSE NJuchYmd2 END AS NHachYmd2, "
    "NTmsmOldID, NTmsmTcd, NTmsmShortName, NSmsmOldID, NSmsmScd, NSmsmStan, NSmsmTketa, "
    "SOUKO_NEmsOldID = EMS_SOUKO.NEmsOldID, SOUKO_NEmsCode = EMS_SOUKO.NEmsCode, SOUKO_NEmsMei = "
    "EMS_SOUKO.NEmsMei, RKBN_NRmsmOldID = ISNULL( RMS_RKBN.NRmsmOldID, 0 ), RKBN_NRmsmRcd = "
    "ISNULL( RMS_RKBN.NRmsmRcd, ' ' ), RKBN_NRmsmShortName = ISNULL( RMS_RKBN.NRmsmShortName, ' "
    "' ), ";
// Used when sh_inputsosiki is 2. The employee and the department are those of the slip, so the
// statement also needs the joins for EMP_JKBN and BMN_JKBN. ISNULL turns the missing side of an
// outer join into 0 or a blank.
constexpr char kSlipStaffColumns[] =
    "EmployeeOldID = ISNULL( EMP_JKBN.EmployeeOldID, 0 ), EmployeeCode = ISNULL( "
    "EMP_JKBN.EmployeeCode, ' ' ), SoshikiOldID = ISNULL( BMN_JKBN.SoshikiOldID, 0 ), SoshikiCode "
    "= ISNULL( BMN_JKBN.SoshikiCode, ' ' ), SoshikiShortname = ISNULL( BMN_JKBN.SoshikiShortname, "
    "' ' ), Soshikiname = ISNULL( BMN_JKBN.Soshikiname, ' ' ), JKBN_EmployeeOldID = ISNULL( "
    "EMP_JKBN.EmployeeOldID, 0 ), JKBN_SoshikiOldID = ISNULL( BMN_JKBN.SoshikiOldID, 0 ), ";
// Gives the same output names as the slip staff columns but takes them from the supplier's
// employee and department. The sort by SoshikiCode therefore works with either list. It names no
// JKBN column, as those aliases are not joined in this case.
constexpr char kSupplierStaffColumns[] =
    "EmployeeOldID = ISNULL( EMP_RKBN.EmployeeOldID, 0 ), EmployeeCode = ISNULL( "
    "EMP_RKBN.EmployeeCode, ' ' ), SoshikiOldID = ISNULL( BMN_RKBN.SoshikiOldID, 0 ), SoshikiCode "
    "= ISNULL( BMN_RKBN.SoshikiCode, ' ' ), SoshikiShortname = ISNULL( BMN_RKBN.SoshikiShortname, "
    "' ' ), Soshikiname = ISNULL( BMN_RKBN.Soshikiname, ' ' ), ";
constexpr char kMortgageColumns[] =
    "SKBN1_NEmsOldID = EMS_SKBN1.NEmsOldID, SKBN2_NEmsOldID = EMS_SKBN2.NEmsOldID, "
    "SKBN3_NEmsOldID = EMS_SKBN3.NEmsOldID, RKBN1_NEmsOldID = ISNULL( EMS_RKBN1.NEmsOldID, 0 ), "
    "RKBN2_NEmsOldID = ISNULL( EMS_RKBN2.NEmsOldID, 0 ), RKBN3_NEmsOldID = ISNULL( "
    "EMS_RKBN3.NEmsOldID, 0 ), RKBN_EmployeeOldID = ISNULL( EMP_RKBN.EmployeeOldID, 0 ), "
    "RKBN_SoshikiOldID = ISNULL( BMN_RKBN.SoshikiOldID, 0 ), OKBN_NRmsmOldID = ISNULL( "
    "RMS_OKBN.NRmsmOldID, 0 ), OKBN_NRmsmTax = ISNULL( RMS_OKBN.NRmsmTax, 0 ), OKBN_NRmsmHasu = "
    "ISNULL( RMS_OKBN.NRmsmHasu, 0 ), OKBN1_NEmsOldID = ISNULL( EMS_OKBN1.NEmsOldID, 0 ), "
    "OKBN2_NEmsOldID = ISNULL( EMS_OKBN2.NEmsOldID, 0 ), OKBN3_NEmsOldID = ISNULL( "
    "EMS_OKBN3.NEmsOldID, 0 ), ";
// Repeats the two columns that already end kSlipStaffColumns. The expected statement has them
// twice, and the counts at the end of the mortgage test hold it to that.
constexpr char kJkbnAgain[] =
    "JKBN_EmployeeOldID = ISNULL( EMP_JKBN.EmployeeOldID, 0 ), JKBN_SoshikiOldID = ISNULL( "
    "BMN_JKBN.SoshikiOldID, 0 ), ";
// Ends the select list, so it is the one group of columns without a comma at its end. It has to
// stand directly before FROM.
constexpr char kOkbnStaff[] =
    "OKBN_EmployeeOldID = ISNULL( EMP_OKBN.EmployeeOldID, 0 ), OKBN_SoshikiOldID = ISNULL( "
    "BMN_OKBN.SoshikiOldID, 0 ) ";
// Two different dates are at work here. NTmsm must be valid on the date of the slip, NJuchYmd1,
// whereas NSmsm is tested against the order date, which fills the four placeholders.
constexpr char kMortgageFrom[] =
    "FROM NJucd INNER JOIN NJuch ON ( NJucdNHedID = NJuchID) INNER JOIN NTmsm ON ( "
    "NJuchLink1OldID = NTmsmOldID ) AND ( NTmsmStartDate <= NJuchYmd1 AND NJuchYmd1 < "
    "NTmsmEndDate ) INNER JOIN NSmsm ON ( NJucdNSmsmOldID = NSmsmOldID ) AND ( NSmsmStartDate <= "
    "%ld AND %ld < NSmsmEndDate ) AND ( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) "
    "AND ( NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ";
// A stock row is found by product and warehouse together. The supplier chain starts from
// NZmsNRmsmOldID, so this join has to come before it.
constexpr char kMortgageStock[] =
    "INNER JOIN NZms ON ( NJucdNSmsmOldID = NZmsNSmsmOldID ) AND ( NJucdNEmsSoOldID = "
    "NZmsNEmsSoOldID ) ";
// Holds the fixed conditions that every mortgage statement carries. The optional ranges follow as
// further AND conditions, before the ORDER BY.
constexpr char kMortgageWhere[] =
    "WHERE ( NJucdDkbn = 80 ) AND ( NJucdSumiFlg = 0 ) AND ( NJucdMkbn = 0 ) AND ( NJucdMark = 1 "
    ") AND ( NJucdConditionClass = 1 ) AND ( NJucdRuikei <> NJucdSuryo ) AND ( "
    "NJuchConditionClass = 1 ) ";
// The sort uses names made in the select list, such as NHachYmd2 from the CASE expression.
// Renaming one of those columns would break this line too.
constexpr char kMortgageOrder[] =
    "ORDER BY SOUKO_NEmsCode, SoshikiCode, RKBN_NRmsmRcd, NHachYmd2, NSmsmScd, NJuchDenno, "
    "NJucdEda ";

// The two parameters are the switches that change the shape of the statement: whose staff is
// selected and which join word the chain uses. The ranges start out empty.
ConditionRow MortgageRow(int16_t department, int16_t supplement) {
  return ConditionRow()
      .Long("sh_orderdate", 20240401)
      .Short("sh_inputsosiki", department)
      .Short("sh_supplementtype", supplement)
      .Long("sh_startdate", 0)
      .Long("sh_enddate", 0)
      .Long("sh_denpstart", 0)
      .Long("sh_denpend", 0)
      .Text("sh_ordercodefrom", "")
      .Text("sh_ordercodeto", "");
}

TEST_F(StockQueries, MortgageOrderLinesWithTheirSupplierChain) {
  const std::string d = "20240401";
  // The part from FROM to the stock join is the same for both staff choices. The third case cannot
  // use it, as its date is 0.
  const std::string from =
      Fill(kMortgageFrom, {d, d, d, d}) + Classifications("NJucdNEmsSoOldID", d) + kMortgageStock;
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // Department 2 with supplement type 1 gives the slip's staff and outer joins, with the two JKBN
  // joins placed after the supplier chain. With 0 and 0 there are neither JKBN columns nor JKBN
  // joins. The supplier code is compared through ISNULL, so a missing supplier counts as a blank.
  // In the last case the double 2.0 is read as 0 and not as 2, which leads to the supplier's
  // staff, and the order date becomes 0 in every place.
  const Row rows[] = {
      {"slip staff, left outer joins", MortgageRow(2, 1),
       Fill(kMortgageHead, {d}) + kSlipStaffColumns + kMortgageColumns + kJkbnAgain + kOkbnStaff +
           from + SupplierChain("LEFT OUTER JOIN", d) +
           StockSlipDated("LEFT OUTER JOIN", "Employee", "EMP_JKBN", "NJuchTanOldID",
                          "EmployeeOldID", d) +
           StockSlipDated("LEFT OUTER JOIN", "Soshiki", "BMN_JKBN", "NJuchBmnOldID", "SoshikiOldID",
                          d) +
           kMortgageWhere + kMortgageOrder},
      {"supplier staff, inner joins, every range",
       MortgageRow(0, 0)
           .Long("sh_startdate", 20240101)
           .Long("sh_enddate", 20240331)
           .Long("sh_denpend", 500)
           .Text("sh_ordercodefrom", "R'01")
           .Text("sh_ordercodeto", "R99"),
       Fill(kMortgageHead, {d}) + kSupplierStaffColumns + kMortgageColumns + kOkbnStaff + from +
           SupplierChain("INNER JOIN", d) + kMortgageWhere +
           "AND ( NJuchYmd1 BETWEEN 20240101 AND 20240331 ) AND ( NJuchDenno <= 500 ) AND ( "
           "ISNULL( RMS_RKBN.NRmsmRcd, ' ' ) BETWEEN 'R''01' AND 'R99' ) " +
           kMortgageOrder},
      {"every field of another type: supplier staff, inner joins, date 0",
       ConditionRow()
           .Text("sh_orderdate", "20240401")
           .Value("sh_inputsosiki", ado::adDouble, com::Variant(2.0))
           .Text("sh_supplementtype", "1")
           .Value("sh_startdate", ado::adDouble, com::Variant(1.0))
           .Text("sh_enddate", "2")
           .Text("sh_denpstart", "3")
           .Null("sh_denpend")
           .Long("sh_ordercodefrom", 1)
           .Long("sh_ordercodeto", 2),
       Fill(kMortgageHead, {"0"}) + kSupplierStaffColumns + kMortgageColumns + kOkbnStaff +
           Fill(kMortgageFrom, {"0", "0", "0", "0"}) + Classifications("NJucdNEmsSoOldID", "0") +
           kMortgageStock + SupplierChain("INNER JOIN", "0") + kMortgageWhere + kMortgageOrder},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr rs = r.condition.Build();
    ASSERT_EQ(slip()->SetNJucMortgageOrderCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), r.text);
  }
  // The loop ends on a supplier staff statement, so the slip staff statement has to be built again
  // before its columns are counted.
  const ado::RecordsetPtr slipStaff = MortgageRow(2, 1).Build();
  ASSERT_EQ(slip()->SetNJucMortgageOrderCondition(slipStaff.get()), com::S_OK);
  // One occurrence comes from kSlipStaffColumns and one from kJkbnAgain. The search includes the
  // equals sign, so it finds the column names and not the places where EMP_JKBN is merely referred
  // to.
  EXPECT_EQ(CountOf(Text(), "JKBN_EmployeeOldID ="), 2u);
  EXPECT_EQ(CountOf(Text(), "JKBN_SoshikiOldID ="), 2u);
}

// ---- Inventory supplement -----------------------------------------------------------------------

constexpr char kInventorySelect[] =
    "SELECT NZms.*, NSmsm.*, SOUKO_NEmsOldID = EMS_SOUKO.NEmsOldID, SOUKO_NEmsCode = "
    "EMS_SOUKO.NEmsCode, SOUKO_NEmsMei = EMS_SOUKO.NEmsMei, RKBN_NRmsmOldID = ISNULL( "
    "RMS_RKBN.NRmsmOldID, 0 ), RKBN_NRmsmRcd = ISNULL( RMS_RKBN.NRmsmRcd, ' ' ), "
    "RKBN_NRmsmShortName = ISNULL( RMS_RKBN.NRmsmShortName, ' ' ), RKBN_EmployeeOldID = ISNULL( "
    "EMP_RKBN.EmployeeOldID, 0 ), RKBN_EmployeeCode = ISNULL( EMP_RKBN.EmployeeCode, ' ' ), "
    "RKBN_SoshikiOldID = ISNULL( BMN_RKBN.SoshikiOldID, 0 ), RKBN_SoshikiCode = ISNULL( "
    "BMN_RKBN.SoshikiCode, ' ' ), RKBN_SoshikiShortname = ISNULL( BMN_RKBN.SoshikiShortname, ' ' "
    "), RKBN_Soshikiname = ISNULL( BMN_RKBN.Soshikiname, ' ' ), SKBN1_NEmsOldID = "
    "EMS_SKBN1.NEmsOldID, SKBN2_NEmsOldID = EMS_SKBN2.NEmsOldID, SKBN3_NEmsOldID = "
    "EMS_SKBN3.NEmsOldID, RKBN1_NEmsOldID = ISNULL( EMS_RKBN1.NEmsOldID, 0 ), RKBN2_NEmsOldID = "
    "ISNULL( EMS_RKBN2.NEmsOldID, 0 ), RKBN3_NEmsOldID = ISNULL( EMS_RKBN3.NEmsOldID, 0 ), "
    "OKBN_NRmsmOldID = ISNULL( RMS_OKBN.NRmsmOldID, 0 ), OKBN_NRmsmTax = ISNULL( "
    "RMS_OKBN.NRmsmTax, 0 ), OKBN_NRmsmHasu = ISNULL( RMS_OKBN.NRmsmHasu, 0 ), OKBN1_NEmsOldID = "
    "ISNULL( EMS_OKBN1.NEmsOldID, 0 ), OKBN2_NEmsOldID = ISNULL( EMS_OKBN2.NEmsOldID, 0 ), "
    "OKBN3_NEmsOldID = ISNULL( EMS_OKBN3.NEmsOldID, 0 ), OKBN_EmployeeOldID = ISNULL( "
    "EMP_OKBN.EmployeeOldID, 0 ), OKBN_SoshikiOldID = ISNULL( BMN_OKBN.SoshikiOldID, 0 ) FROM "
    "NZms INNER JOIN NSmsm ON ( NZmsNSmsmOldID = NSmsmOldID ) AND ( NSmsmStartDate <= %ld AND %ld "
    "< NSmsmEndDate ) AND ( NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) AND ( "
    "NSmsmSyskbn <> 1 ) AND ( NSmsmMkbn = 0 ) AND ( NSmsmZkbn = 0 ) ";
// Selects a stock row when NZmsChu is at least the computed quantity. With NZmsChu 10, NZmsZai 8,
// NZmsHzan 5 and NZmsJzan 4 the quantity is 8 + 5 - 4 = 9, so the row is selected. Equality also
// selects it.
constexpr char kWithoutShipments[] =
    "WHERE ( NZmsSai > 0 ) AND ( CONVERT( MONEY, NZmsChu ) >= ( NZmsZai + NZmsHzan - NZmsJzan ) "
    ") ";
// Adds NZmsShip to the quantity. With the numbers of the example above and NZmsShip 3 it becomes
// 12, and since 10 is less than 12 the same row is no longer selected.
constexpr char kWithShipments[] =
    "WHERE ( NZmsSai > 0 ) AND ( CONVERT( MONEY, NZmsChu ) >= ( NZmsZai + NZmsHzan + NZmsShip - "
    "NZmsJzan ) ) ";
// This statement sorts by RKBN_SoshikiCode, because its select list has no plain SoshikiCode
// column as the mortgage order has.
constexpr char kInventoryOrder[] =
    "ORDER BY SOUKO_NEmsCode, RKBN_SoshikiCode, RKBN_NRmsmRcd, NSmsmScd ";

// A sekiso of 1 leaves the shipments out of the comparison and 0 counts them, which is easy to
// read the wrong way round from the field name.
ConditionRow InventoryRow(int16_t supplement, int16_t sekiso) {
  return ConditionRow()
      .Long("sh_orderdate", 20240401)
      .Short("sh_supplementtype", supplement)
      .Short("sh_includesekiso", sekiso)
      .Short("sh_orderkbnfrom", 0)
      .Short("sh_orderkbnto", 0)
      .Text("sh_shohinfrom", "")
      .Text("sh_shohinto", "")
      .Text("sh_ordercodefrom", "")
      .Text("sh_ordercodeto", "");
}

TEST_F(StockQueries, InventorySupplementOfStockRowsBelowTheirOrderPoint) {
  // The date is a parameter because the last case needs the head with 0. NSmsm takes four dates
  // here, and the classifications use the warehouse key of the stock row.
  const auto head = [](const std::string& d) {
    return Fill(kInventorySelect, {d, d, d, d}) + Classifications("NZmsNEmsSoOldID", d);
  };
  const std::string d = "20240401";
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string text;
  };
  // The second case mixes the forms of a range: equal order kinds give =, an upper product code
  // alone gives <=, and a lower supplier code alone gives >=. In the third case 65537 is cut to
  // its low 16 bits, which leaves 1, so the range reads BETWEEN 1 AND 3. In the last case the
  // double 1.0 for sh_includesekiso is read as 0, so shipments are counted although the field
  // holds a one.
  const Row rows[] = {
      {"left outer, shipments not counted", InventoryRow(1, 1),
       head(d) + SupplierChain("LEFT OUTER JOIN", d) + kWithoutShipments + kInventoryOrder},
      {"inner, shipments counted, every range",
       InventoryRow(0, 0)
           .Short("sh_orderkbnfrom", 2)
           .Short("sh_orderkbnto", 2)
           .Text("sh_shohinto", "P9")
           .Text("sh_ordercodefrom", "R1"),
       head(d) + SupplierChain("INNER JOIN", d) + kWithShipments +
           "AND ( NZmsHkbn = 2 ) AND ( NSmsmScd <= 'P9' ) AND ( ISNULL( RMS_RKBN.NRmsmRcd, ' ' ) "
           ">= 'R1' ) " +
           kInventoryOrder},
      {"order kinds of a 4-byte field taken as 16 bits",
       InventoryRow(0, 0).Long("sh_orderkbnfrom", 65536 + 1).Long("sh_orderkbnto", 3),
       head(d) + SupplierChain("INNER JOIN", d) + kWithShipments +
           "AND ( NZmsHkbn BETWEEN 1 AND 3 ) " + kInventoryOrder},
      {"every field of another type: inner, shipments counted, no ranges",
       ConditionRow()
           .Text("sh_orderdate", "20240401")
           .Text("sh_supplementtype", "1")
           .Value("sh_includesekiso", ado::adDouble, com::Variant(1.0))
           .Text("sh_orderkbnfrom", "1")
           .Text("sh_orderkbnto", "2")
           .Long("sh_shohinfrom", 1)
           .Long("sh_shohinto", 2)
           .Long("sh_ordercodefrom", 1)
           .Long("sh_ordercodeto", 2),
       head("0") + SupplierChain("INNER JOIN", "0") + kWithShipments + kInventoryOrder},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr rs = r.condition.Build();
    // The object is shared by all rows, so each call also has to replace the statement of the row
    // before it completely.
    ASSERT_EQ(slip()->SetNJucInventorySupplementCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), r.text);
  }
}

}  // namespace
}  // namespace qreports_test
