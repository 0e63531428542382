// The daily list query class: its registration under the NuvDA prefix, its text by side, slip
// classes, key and ranges as tables of cases, hostile range texts, and failures.
#include <optional>
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"
#include "tests/querygen/reports/common/SalesCatalogueText.h"

namespace qreports_test {
namespace {

using nuvqgenhan::INUVODailyList;
using qgen_test::ConditionRow;
using qgen_test::Fill;
using qgen_test::SalesEntry;

// Compares the daily list statement with a text rebuilt from parts, one table row per case.
// DailyListSales() and Purchases() supply the condition rows, Build() runs them through
// SetCondition, and DailyText() turns a DailyListCase into the expected text, whose second half
// repeats the first on the archived tables. Later tests check refusals and range texts against a
// statement stored beforehand. The select list has five places, filled in the order class, key ID,
// key code, party code, line number.
constexpr char kDailyListSelectList[] =
    "CASE HEAD.NDfhDenku WHEN %d THEN 0 ELSE HEAD.NDfhDenku END AS NDfhSort, %s AS Key1ID, "
    "%s AS Key1Code, HEAD.NDfhID, HEAD.NDfhDenku, HEAD.NDfhYmd1, HEAD.NDfhYmd2, CASE "
    "HEAD.NDfhDenno WHEN 0 THEN 1000000 ELSE HEAD.NDfhDenno END AS NDfhDenno, "
    "HEAD.NDfhLink1OldID, %s AS NDfhLink1Code, HEAD.NDfhTanOldID, ISNULL( "
    "HEAD_EMPLOYEE_TAN.EmployeeCode, ' ' ) AS NDfhTanCode, HEAD.NDfhBmnOldID, ISNULL( "
    "HEAD_SOSHIKI_BMN.SoshikiCode, ' ' ) AS NDfhBmnCode, HEAD.NDfhTax, CASE DITL.NDfEda WHEN "
    "%d THEN 0 ELSE DITL.NDfEda END AS NDfEda, DITL.NDfNSmsmOldID, DITL.NDfMei, "
    "DITL.NDfMkbn, DITL.NDfTax, DITL.NDfTaxCode, DITL.NDfTaxRate, DITL.NDfKomi, "
    "DITL.NDfTketa, DITL.NDfSketa, DITL.NDfKu, DITL.NDfIri, DITL.NDfHako, DITL.NDfSuryo, "
    "DITL.NDfTani, DITL.NDfTanka, DITL.NDfKingaku, DITL.NDfBiko, DITL.NDfArari, "
    "DITL.NDfUchizei, HEAD.NDfhKingaku2, HEAD.NDfhKingaku3 ";
constexpr char kDailyListOrder[] =
    "ORDER BY NDfhSort, Key1Code, NDfhYmd1, NDfhDenno, NDfhLink1Code, NDfhID, NDfEda ";
// Equals sh_enddate of both base rows and dates every master join. The listing cases vary
// sh_startdate but leave sh_enddate alone, so one constant serves them all.
constexpr char kDailyListDate[] = "20240331";
constexpr char kCreditAndCash[] =
    "AND ( ( ( HEAD.NDfhDenku = 7 ) AND ( DITL.NDfEda = 10001 ) ) OR ( ( HEAD.NDfhDenku IN ( 0, "
    "1 ) ) AND ( DITL.NDfEda < 10001 ) ) ) ";
constexpr char kDailyListMarch[] = "AND ( HEAD.NDfhYmd1 BETWEEN 20240301 AND 20240331 ) ";

// The defaults describe the statement for an unchanged DailyListSales() row, so a case overrides
// only the parts its condition changes. Each clause carries its own keyword and trailing space; an
// empty string means that the clause is absent.
struct DailyListCase {
  bool sales = true;
  std::string keyOldId = "HEAD_SOSHIKI_BMN.SoshikiOldID";
  std::string keyCode = "HEAD_SOSHIKI_BMN.SoshikiCode";
  std::string classes = kCreditAndCash;
  std::string dates = kDailyListMarch;
  std::string where = "WHERE ( HEAD_NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) ";
};

// The side decides more than the WHERE: sales use 50 for slip and line and take the party code
// from HEAD_NTMSM_TCD, while purchases use 10, take it from HEAD_NRMSM_RCD and add the NDfhKamoku
// condition before the dates.
std::string DailyText(const DailyListCase& k) {
  const std::string kind = k.sales ? "50" : "10";
  // The select list is filled at once and the FROM part is appended with its two places still
  // open. That leaves the table names as the places for the second Fill; an unfilled select list
  // would swallow them, since its own places come first.
  std::string t = "SELECT " +
                  Fill(kDailyListSelectList,
                       {"7", k.keyOldId, k.keyCode,
                        k.sales ? "HEAD_NTMSM_TCD.NTmsmTcd" : "HEAD_NRMSM_RCD.NRmsmRcd", "10001"}) +
                  "FROM %s HEAD INNER JOIN %s DITL ON  ( HEAD.NDfhID = DITL.NDfNHedID ) AND ( "
                  "DITL.NDfConditionClass = 1 ) AND ( HEAD.NDfhConditionClass = 1 ) AND ( "
                  "DITL.NDfDkbn = " +
                  kind + " ) AND ( HEAD.NDfhDkbn = " + kind + " ) " + k.classes +
                  (k.sales ? "" : "AND ( HEAD.NDfhKamoku = 1 ) ") + k.dates;
  // Entries 36 and 37 belong to both sides and come before the four of the side. The order counts,
  // because the whole text is compared.
  std::vector<int> joins{36, 37};
  for (const int e : k.sales ? std::vector<int>{0, 6, 7, 8} : std::vector<int>{18, 24, 25, 26})
    joins.push_back(e);
  for (const int e : joins)
    t += SalesEntry(e, kDailyListDate);
  t += k.where;
  // One template gives both halves, so they can differ in nothing but the table names. The ORDER
  // BY stands once, after the closing parenthesis.
  return "( " + Fill(t, {"NDfh", "NDf"}) + "UNION ALL " + Fill(t, {"OldNDfh", "OldNDf"}) + ") " +
         kDailyListOrder;
}

// Credit and cash are on, the other classes off, and key 0 selects the slip's own department. The
// column names of the credit and cash switches and of the party range are specific to sales.
ConditionRow DailyListSales() {
  return ConditionRow()
      .Long("sh_enddate", 20240331)
      .Short("sh_dispkakeproceeds", 1)
      .Short("sh_dispcashincome", 1)
      .Short("sh_dispcard", 0)
      .Short("sh_dispothers", 0)
      .Short("sh_dispothers2", 0)
      .Short("sh_dispothers3", 0)
      .Short("sh_dispothers4", 0)
      .Short("sh_goto_type", 0)
      .Long("sh_startdate", 20240301)
      .Text("sh_mcl_ntmsm_tcd_to", "")
      .Text("sh_mcl_ntmsm_tcd_from", "")
      .Text("sh_bumcodeto", "")
      .Text("sh_bumcodefrom", "")
      .Text("sh_chargeto", "")
      .Text("sh_chargefrom", "");
}

// Counterpart of DailyListSales() with four columns named differently: sh_dispkakekai, sh_dispcash
// and the two sh_mcl_nrmsm_rcd bounds. Giving one side the other's row therefore fails on a
// missing field.
ConditionRow Purchases() {
  return ConditionRow()
      .Long("sh_enddate", 20240331)
      .Short("sh_dispkakekai", 1)
      .Short("sh_dispcash", 1)
      .Short("sh_dispcard", 0)
      .Short("sh_dispothers", 0)
      .Short("sh_dispothers2", 0)
      .Short("sh_dispothers3", 0)
      .Short("sh_dispothers4", 0)
      .Short("sh_goto_type", 0)
      .Long("sh_startdate", 20240301)
      .Text("sh_mcl_nrmsm_rcd_to", "")
      .Text("sh_mcl_nrmsm_rcd_from", "")
      .Text("sh_bumcodeto", "")
      .Text("sh_bumcodefrom", "")
      .Text("sh_chargeto", "")
      .Text("sh_chargefrom", "");
}

class DailyList : public qgen_test::QueryClassTest<INUVODailyList> {
 protected:
  DailyList() : QueryClassTest(nuvqgenhan::kProgIdNUVODailyList) {}

  // Uses EXPECT because ASSERT needs a function returning void. After a failed call the returned
  // text is the one stored earlier, so callers must not take a result from here as proof of
  // success.
  std::string Build(int16_t kkbn, const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetCondition(kkbn, rs.get()), com::S_OK);
    return Text();
  }
};

TEST_F(DailyList, IsRegisteredUnderTheNuvDAPrefix) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVODailyList, nullptr, "NuvDA.NUVODailyList.1",
                               "NuvDA.NUVODailyList", "NUVO DailyList Class"});
}

TEST_F(DailyList, ListsTheSlipLinesOfTheRange) {
  DailyListCase purchases;
  purchases.sales = false;
  // The condition on NTmsmMkbn belongs to sales, so a purchase statement without ranges has no
  // WHERE at all.
  purchases.where = "";
  DailyListCase cardOnly;
  cardOnly.classes = "AND ( ( HEAD.NDfhDenku = 2 ) AND ( DITL.NDfEda < 10001 ) ) ";
  DailyListCase cashAndOthers;
  // Cash contributes class 1 and the four "others" switches together 3, 4, 8 and 9. Their values
  // in this case are 1, -1, 2 and a Long 1, so any of these nonzero values counts as on, whatever
  // the integer width.
  cashAndOthers.classes =
      "AND ( ( HEAD.NDfhDenku IN ( 1, 3, 4, 8, 9 ) ) AND ( DITL.NDfEda < 10001 ) ) ";
  DailyListCase creditOnly;
  creditOnly.classes =
      "AND ( ( ( HEAD.NDfhDenku = 7 ) AND ( DITL.NDfEda = 10001 ) ) OR ( ( HEAD.NDfhDenku = 0 ) "
      "AND ( DITL.NDfEda < 10001 ) ) ) ";
  DailyListCase openStart;
  // A start date of 0 means no lower bound, not a range beginning at 0.
  openStart.dates = "AND ( HEAD.NDfhYmd1 <= 20240331 ) ";
  DailyListCase oneDay;
  oneDay.dates = "AND ( HEAD.NDfhYmd1 = 20240331 ) ";
  DailyListCase partyDepartment;
  // This alias is already among the joins for the department range, so key 3 changes the key
  // columns but adds no join to the expected text.
  partyDepartment.keyOldId = "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiOldID";
  partyDepartment.keyCode = "HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiCode";
  DailyListCase noKey;
  noKey.keyOldId = "NULL";
  noKey.keyCode = "NULL";
  DailyListCase slipDate;
  // The date is a value of the slip and has no master record, so the ID is NULL, while the code
  // holds the date because Key1Code drives the sort.
  slipDate.keyOldId = "NULL";
  slipDate.keyCode = "HEAD.NDfhYmd1";
  // Copied from purchases, so it inherits the purchase side and the empty WHERE set above.
  DailyListCase staffOfSupplier = purchases;
  staffOfSupplier.keyOldId = "HEAD_NRMSM_EMPLOYEE_STAN.EmployeeOldID";
  staffOfSupplier.keyCode = "HEAD_NRMSM_EMPLOYEE_STAN.EmployeeCode";
  DailyListCase ranges;
  // Covers the three range forms: a lower bound alone gives ">=", both bounds BETWEEN, an upper
  // bound alone "<=". The master kinds keep their place between the party range and the department
  // range.
  ranges.where =
      "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd >= 'T100' ) AND ( HEAD_NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) "
      "AND ( HEAD_NTMSM_SEENTRY_SOSHIKI_SBMN.SoshikiCode BETWEEN 'B1' AND 'B2' ) AND ( "
      "HEAD_NTMSM_EMPLOYEE_STAN.EmployeeCode <= 'E9' ) ";
  DailyListCase supplierRanges = purchases;
  // With no fixed condition in front, the first range present must write WHERE and the next one
  // AND.
  supplierRanges.where =
      "WHERE ( HEAD_NRMSM_SEENTRY_SOSHIKI_SBMN.SoshikiCode <= 'B2' ) AND ( "
      "HEAD_NRMSM_EMPLOYEE_STAN.EmployeeCode >= 'E1' ) ";
  DailyListCase equalCodes;
  equalCodes.where =
      "WHERE ( HEAD_NTMSM_TCD.NTmsmTcd = 'T1' ) AND ( HEAD_NTMSM_TCD.NTmsmMkbn IN ( 0, 1 ) ) ";
  struct Row {
    const char* name;
    int16_t kkbn;
    ConditionRow condition;
    DailyListCase expected;
  };
  // Most rows change one aspect of a base row, so a mismatch points at one rule. In the case with
  // the text "4" as key the value is not converted: the number 4 would select the staff member,
  // but the text falls back to the department.
  const Row rows[] = {
      {"sales, credit and cash, the slip's department", 2, DailyListSales(), DailyListCase{}},
      {"purchases of account subject 1: no WHERE", 1, Purchases(), purchases},
      {"card alone is an equality", 2,
       DailyListSales()
           .Short("sh_dispkakeproceeds", 0)
           .Short("sh_dispcashincome", 0)
           .Short("sh_dispcard", 1),
       cardOnly},
      {"without credit no class-7 line", 2,
       DailyListSales()
           .Short("sh_dispkakeproceeds", 0)
           .Short("sh_dispothers", 1)
           .Short("sh_dispothers2", -1)
           .Short("sh_dispothers3", 2)
           .Long("sh_dispothers4", 1),
       cashAndOthers},
      {"credit alone", 2, DailyListSales().Short("sh_dispcashincome", 0), creditOnly},
      {"open start", 2, DailyListSales().Long("sh_startdate", 0), openStart},
      {"one day", 2, DailyListSales().Long("sh_startdate", 20240331), oneDay},
      {"the party's department is joined once", 2, DailyListSales().Short("sh_goto_type", 3),
       partyDepartment},
      {"no key", 2, DailyListSales().Short("sh_goto_type", 21), noKey},
      {"the slip date as key", 2, DailyListSales().Short("sh_goto_type", 19), slipDate},
      {"a key that is no integer is the department", 2, DailyListSales().Text("sh_goto_type", "4"),
       DailyListCase{}},
      {"the supplier's staff member", 1, Purchases().Short("sh_goto_type", 4), staffOfSupplier},
      {"sales ranges", 2,
       DailyListSales()
           .Text("sh_mcl_ntmsm_tcd_from", "T100")
           .Text("sh_bumcodefrom", "B1")
           .Text("sh_bumcodeto", "B2")
           .Text("sh_chargeto", "E9"),
       ranges},
      {"purchase ranges open the WHERE themselves", 1,
       Purchases().Text("sh_bumcodeto", "B2").Text("sh_chargefrom", "E1"), supplierRanges},
      {"equal code bounds", 2,
       DailyListSales().Text("sh_mcl_ntmsm_tcd_from", "T1").Text("sh_mcl_ntmsm_tcd_to", "T1"),
       equalCodes},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Build(r.kkbn, r.condition), DailyText(r.expected));
  }
}

// With no slip class ticked the class block would open on its "AND": refused, the text kept.
TEST_F(DailyList, NoSlipClassIsRefused) {
  const std::string kept = Build(2, DailyListSales());
  const ado::RecordsetPtr rs =
      DailyListSales().Short("sh_dispkakeproceeds", 0).Short("sh_dispcashincome", 0).Build();
  EXPECT_EQ(query()->SetCondition(2, rs.get()), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

TEST_F(DailyList, RangeTextsStayLiteralsInBothHalves) {
  // The upper party bound gets an extra "z" so that the two bounds never match. Equal bounds would
  // produce "=" instead of BETWEEN and change the shape for a reason unrelated to the hostile
  // text. One value goes into three ranges at once.
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(Build(2, DailyListSales()
                                             .Text("sh_mcl_ntmsm_tcd_from", value)
                                             .Text("sh_mcl_ntmsm_tcd_to", value + "z")
                                             .Text("sh_bumcodefrom", value)
                                             .Text("sh_chargeto", value)));
  };
  const std::string plain = shape("a");
  // The samples imitate format places, close the literal early, mix in a control character, or put
  // a quote after 4000 characters. Each must leave the same shape as the plain "a".
  for (const std::string& hostile :
       {std::string("%s"), std::string("x' ) UNION ALL SELECT * FROM Employee --"),
        std::string("%s%%%d\x1f'"), std::string(4000, 'k') + "'"}) {
    SCOPED_TRACE(hostile.substr(0, 30));
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(DailyList, AFailedCallKeepsTheStoredText) {
  const std::string stored = Build(2, DailyListSales());
  // An empty condition stands for a null recordset; hr is the exact code expected, since a missing
  // field, a bad value and a null pointer are reported differently.
  struct Row {
    const char* name;
    int16_t kkbn;
    std::optional<ConditionRow> condition;
    com::HRESULT hr;
  };
  // Side 0 reads the purchase switches just as side 1 does, so a sales row fails there on a
  // missing field. In the UTF-8 case the byte 0x80 is a continuation byte with no lead byte before
  // it.
  const Row rows[] = {
      {"null recordset", 2, std::nullopt, com::E_POINTER},
      {"sales read the sales switches", 2, DailyListSales().Without("sh_dispcashincome"),
       com::ADO_E_ITEMNOTFOUND},
      {"purchases read the purchase switches", 0, DailyListSales(), com::ADO_E_ITEMNOTFOUND},
      {"no sh_chargefrom", 2, DailyListSales().Without("sh_chargefrom"), com::ADO_E_ITEMNOTFOUND},
      {"a range that is no UTF-8", 2, DailyListSales().Text("sh_bumcodeto", "ok\x80"),
       com::E_INVALIDARG},
      // Joined on the slip's one party column, the other side's party would key none of the
      // slips, or another party's.
      {"a supplier key on the sales side", 2, DailyListSales().Short("sh_goto_type", 18),
       com::E_INVALIDARG},
      {"a customer key on the purchase side", 1, Purchases().Short("sh_goto_type", 17),
       com::E_INVALIDARG},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Held in a local because the lambda below captures it by reference and passes on a raw
    // pointer.
    const ado::RecordsetPtr rs = r.condition ? r.condition->Build() : nullptr;
    qgen_test::ExpectFailureKeepsText(
        query(), nuvqgenhan::kProgIdNUVODailyList,
        [&] { return query()->SetCondition(r.kkbn, rs.get()); }, r.hr);
    EXPECT_EQ(Text(), stored);
  }
  // Must come after the loop: clearing empties the text that every row above compares with.
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace qreports_test
