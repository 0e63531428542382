// NUVODA.NUVOActual: the collection and payment results of customers and suppliers, compared
// byte for byte with the texts the report program runs, and the way the class fails.
#include <functional>
#include <string>

#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/HostileTexts.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using nuvqgenhan::INUVOActual;
using qgen_test::ConditionRow;
using qgen_test::DatedJoin;
using qgen_test::Fill;
using qgen_test::InnerJoin;

// The test methods reach the class under test through query() and read its statement back through
// Text(), both taken from the base fixture; the constructor only chooses the class by its program
// id.
class Actual : public qgen_test::QueryClassTest<INUVOActual> {
 protected:
  Actual() : QueryClassTest(nuvqgenhan::kProgIdNUVOActual) {}

  // A fatal gtest assertion cannot be used in a function that returns a value, so a failed call is
  // only recorded here and the caller goes on to compare whatever text is stored. When a text
  // mismatch follows a result mismatch, read the result first.
  std::string Build(const ConditionRow& row, int16_t kind) {
    // The named pointer keeps the recordset alive during the call, because SetCondition gets only
    // the raw pointer.
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetCondition(rs.get(), kind), com::S_OK);
    return Text();
  }
};

// Equals sh_enddate of both rows below. ActualText uses it as the upper bound of the statement
// dates and as the date of each join, so a case that changes sh_enddate would also need the date
// in ActualExpected.
constexpr char kActualDate[] = "20240331";

// Statements of March 2024 by department, money received up to 15 April, every statement kept;
// only the fields the customer side reads.
ConditionRow CustomerRow() {
  ConditionRow row;
  // With kind 2 these values give the text of Customers(): key 3 selects the department, key 21
  // gives NULL, and the two switches at 1 add no condition. A case may set a field again, even
  // with another type, and the later value counts.
  row.Long("sh_enddate", 20240331)
      .Short("sh_goto_type", 3)
      .Short("sh_betu_type", 21)
      .Short("sh_nocollection", 1)
      .Short("sh_moneyin", 1)
      .Long("sh_collectiondate", 20240415)
      .Long("sh_startdate", 20240301)
      .Text("sh_hani1to_type", "")
      .Text("sh_hani1from_type", "");
  return row;
}

ConditionRow SupplierRow() {
  ConditionRow row;
  // The switches and the cut-off date have other names than on the customer side. A failure test
  // passes CustomerRow() with kind 0 and expects a missing field, so these names must stay out of
  // CustomerRow(). Keys 8 and 10 select supplier classes 1 and 3.
  row.Long("sh_enddate", 20240331)
      .Short("sh_goto_type", 8)
      .Short("sh_betu_type", 10)
      .Short("sh_nopayment", 1)
      .Short("sh_nozandaka", 1)
      .Long("sh_paymoneydate", 20240410)
      .Long("sh_startdate", 20240301)
      .Text("sh_hani1to_type", "")
      .Text("sh_hani1from_type", "");
  return row;
}

// ---- The expected texts ------------------------------------------------------------------------

struct ActualSide {
  std::string master;  // NTmsm, NRmsm
  // Columns of the party master, written without the MST alias, which ActualText adds. A party is
  // listed only where oldId equals billingParty and closingDay is not 0.
  std::string oldId, code, billingParty, closingDay;
  std::string moneyKind;
  std::string classes[3];  // the classification aliases
  // Entry i is the master column that joins the alias in classes[i], so both arrays must keep the
  // same order.
  std::string classColumns[3];
  std::string staff;
};

// Filled by position with values that are nearly all strings: two swapped entries still compile
// and show up only as a text mismatch.
const ActualSide kActualCustomers{"NTmsm",
                                  "NTmsmOldID",
                                  "NTmsmTcd",
                                  "NTmsmOcdOldID",
                                  "NTmsmSmb",
                                  "60",
                                  {"TKBN1", "TKBN2", "TKBN3"},
                                  {"NTmsmNEmsT1OldID", "NTmsmNEmsT2OldID", "NTmsmNEmsT3OldID"},
                                  "NTmsmEmployeeOldID"};
const ActualSide kActualSuppliers{"NRmsm",
                                  "NRmsmOldID",
                                  "NRmsmRcd",
                                  "NRmsmOcdOldID",
                                  "NRmsmSmb",
                                  "20",
                                  {"RKBN1", "RKBN2", "RKBN3"},
                                  {"NRmsmNEmsR1OldID", "NRmsmNEmsR2OldID", "NRmsmNEmsR3OldID"},
                                  "NRmsmEmployeeOldID"};

struct ActualExpected {
  // Points to one of the two constants above and owns nothing.
  const ActualSide* side;
  std::string statementKind;
  std::string keys[4];  // Key1ID, Key1Code, Key2ID, Key2Code
  // Last day on which a money slip still counts for the statement; it may lie after the statement
  // period, as 20240415 does for March.
  std::string cutOff;
  // Goes between the closed WHERE conditions and ORDER BY, so it is either empty or starts with
  // AND and ends with a blank.
  std::string tail;  // switches and range
};

std::string ActualText(const ActualExpected& e) {
  const ActualSide& s = *e.side;
  // Fill puts the values into the placeholders in order, and they are strings even for %d and %ld.
  // The key expressions come first, then the two master columns.
  std::string text = Fill(
      "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, MST.%s AS "
      "NSstMstOldID, MST.%s AS NSstMstCode, NSST.NSstTo, NSST.NSstKaibi, NSST.NSstSei, "
      "NSST.NSstUri, NSST.NSstKaisyu FROM ( ",
      {e.keys[0], e.keys[1], e.keys[2], e.keys[3], s.oldId, s.code});
  // The subselect returns no row for a party without money slips, which makes it NULL. ISNULL
  // turns that into 0, so the open amount can still be computed and compared.
  text +=
      "SELECT NSST_BASE.NSstMstOldID, NSST_BASE.NSstTo, NSST_BASE.NSstKaibi, "
      "NSST_BASE.NSstSei, NSST_BASE.NSstNyu, NSST_BASE.NSstUri, ISNULL( ( ";
  // Current and archived slips are added with UNION ALL because equal rows must both count: two
  // slips of 500 for one party give 1000, where UNION would give 500. The tabs belong to the
  // expected bytes.
  text += Fill(
      "SELECT SUM( NDFH.NDfhKingaku1 ) FROM ( SELECT NDFH_BASE.NDfhLink1OldID, "
      "NDFH_BASE.NDfhKingaku1 FROM NDfh NDFH_BASE WHERE ( NDFH_BASE.NDfhDkbn = %d ) AND ( "
      "NDFH_BASE.NDfhYmd1 BETWEEN NSST_BASE.NSstFrom AND %ld ) AND ( NDFH_BASE.NDfhLink1OldID = "
      "NSST_BASE.NSstMstOldID ) AND"
      "\t"
      "( NDFH_BASE.NDfhConditionClass = 1 ) UNION ALL SELECT OLDNDFH_BASE.NDfhLink1OldID, "
      "OLDNDFH_BASE.NDfhKingaku1 FROM OldNDfh OLDNDFH_BASE WHERE ( OLDNDFH_BASE.NDfhDkbn = %d ) "
      "AND ( OLDNDFH_BASE.NDfhYmd1 BETWEEN NSST_BASE.NSstFrom AND %ld ) AND ( "
      "OLDNDFH_BASE.NDfhLink1OldID = NSST_BASE.NSstMstOldID ) AND"
      "\t"
      "( OLDNDFH_BASE.NDfhConditionClass = 1 ) ) NDFH GROUP BY NDFH.NDfhLink1OldID ",
      {s.moneyKind, e.cutOff, s.moneyKind, e.cutOff});
  text += "), 0 ) AS NSstKaisyu FROM NSst NSST_BASE INNER JOIN ( ";
  // Finds the latest statement day of each party in the period. With statements on 10 and 20
  // March, MAX gives 20240320 and the join below drops the earlier one.
  text += Fill(
      "SELECT NSST_DATE_BASE.NSstDkbn, NSST_DATE_BASE.NSstMstOldID, MAX( "
      "NSST_DATE_BASE.NSstKaibi ) AS NSstKaibi FROM NSst NSST_DATE_BASE WHERE ( "
      "NSST_DATE_BASE.NSstDkbn = %d ) AND ( NSST_DATE_BASE.NSstKaibi BETWEEN %ld AND %ld ) GROUP "
      "BY NSST_DATE_BASE.NSstDkbn, NSST_DATE_BASE.NSstMstOldID ",
      {e.statementKind, "20240301", kActualDate});
  // NSST_BASE has no filter on NSstDkbn of its own, so the kind must be joined along with party
  // and day. The two blanks after ON are expected too.
  text +=
      ") NSST_DATE ON  ( NSST_DATE.NSstMstOldID = NSST_BASE.NSstMstOldID ) AND ( "
      "NSST_DATE.NSstKaibi = NSST_BASE.NSstKaibi ) AND ( NSST_DATE.NSstDkbn = "
      "NSST_BASE.NSstDkbn ) ";
  text += ") NSST ";
  // MST has to come first, since the class and staff joins read its columns; in the same way
  // SEEntry must precede Soshiki, which is joined through SEEntrySoshikiOldID.
  text += InnerJoin(s.master, "MST", "NSST.NSstMstOldID", kActualDate);
  for (int i = 0; i < 3; ++i)
    text += InnerJoin("NEms", s.classes[i], "MST." + s.classColumns[i], kActualDate);
  text += InnerJoin("Employee", "EMPLOYEE", "MST." + s.staff, kActualDate);
  text += DatedJoin("INNER JOIN", "SEEntry", "SEENTRY", "MST." + s.staff, kActualDate);
  text += InnerJoin("Soshiki", "SOSHIKI", "SEEntry.SEEntrySoshikiOldID", kActualDate);
  // Drops a statement whose three amounts are all 0; one amount other than 0 is enough to keep it.
  text += Fill(
      "WHERE ( MST.%s = MST.%s ) AND ( MST.%s <> 0 ) AND ( ( NSST.NSstSei <> 0 ) OR ( "
      "NSST.NSstUri <> 0 ) OR ( NSST.NSstKaisyu <> 0 ) ) ",
      {s.oldId, s.billingParty, s.closingDay});
  return text + e.tail + "ORDER BY Key1Code, Key2Code, NSstMstCode, NSstTo DESC ";
}

// The expectation for CustomerRow() with kind 2. It is returned by value, so a case can change its
// own copy.
ActualExpected Customers() {
  return {&kActualCustomers,
          "2",
          {"Soshiki.SoshikiOldID", "Soshiki.SoshikiCode", "NULL", "NULL"},
          "20240415",
          ""};
}

ActualExpected Suppliers() {
  return {&kActualSuppliers,
          "0",
          {"RKBN1.NEmsOldID", "RKBN1.NEmsCode", "RKBN3.NEmsOldID", "RKBN3.NEmsCode"},
          "20240410",
          ""};
}

struct ActualCase {
  const char* name;
  ConditionRow row;
  // Second argument of SetCondition: 2 takes the customer side, 0 the supplier side.
  int16_t kind;
  ActualExpected expected;
};

TEST_F(Actual, TextsMatchTheReportFormatsOnBothSides) {
  // Applies the change to a fresh expectation, so a case states only where it differs from the
  // base text.
  const auto customers = [](const std::function<void(ActualExpected&)>& change) {
    ActualExpected e = Customers();
    change(e);
    return e;
  };
  const auto suppliers = [](const std::function<void(ActualExpected&)>& change) {
    ActualExpected e = Suppliers();
    change(e);
    return e;
  };
  const ActualCase cases[] = {
      {"customers by department, every statement", CustomerRow(), 2, Customers()},
      {"customers by staff with money received and an open amount, a code range",
       CustomerRow()
           .Short("sh_goto_type", 4)
           .Short("sh_betu_type", 7)
           .Short("sh_nocollection", 0)
           .Short("sh_moneyin", 0)
           .Text("sh_hani1from_type", "A")
           .Text("sh_hani1to_type", "C"),
       2, customers([](ActualExpected& e) {
         // Key 4 selects the staff and key 7 customer class 3.
         e.keys[0] = "Employee.EmployeeOldID";
         e.keys[1] = "Employee.EmployeeCode";
         e.keys[2] = "TKBN3.NEmsOldID";
         e.keys[3] = "TKBN3.NEmsCode";
         // Both switches at 0 add a condition each. A statement of 1000 with 200 more and 1200
         // received has the open amount 0 and is left out. The code range applies to the first
         // key.
         e.tail =
             "AND ( NSST.NSstKaisyu <> 0 ) AND ( ( NSST.NSstSei + NSST.NSstUri - NSST.NSstKaisyu "
             ") <> 0 ) AND ( Employee.EmployeeCode BETWEEN 'A' AND 'C' ) ";
       })},
      {"suppliers by supplier classes 1 and 3", SupplierRow(), 0, Suppliers()},
      {"suppliers: only payments, upper bound only",
       SupplierRow().Short("sh_nopayment", 0).Text("sh_hani1to_type", "R5"), 0,
       suppliers([](ActualExpected& e) {
         // With an empty lower text only the upper bound is written. sh_nozandaka is still 1, so
         // there is no condition on the open amount.
         e.tail = "AND ( NSST.NSstKaisyu <> 0 ) AND ( RKBN1.NEmsCode <= 'R5' ) ";
       })},
      {"a key outside 3 to 10 is NULL, a range on it too",
       CustomerRow()
           .Short("sh_goto_type", 17)
           .Long("sh_betu_type", 65536 + 5)
           .Text("sh_hani1from_type", "A"),
       2, customers([](ActualExpected& e) {
         // Key 17 selects no column, so id and code are both NULL.
         e.keys[0] = "NULL";
         e.keys[1] = "NULL";
         e.keys[2] = "TKBN1.NEmsOldID";  // the 4-byte field keeps its low 16 bits
         e.keys[3] = "TKBN1.NEmsCode";
         // A comparison with NULL is never true in SQL, so this statement finds no rows although
         // the call succeeds.
         e.tail = "AND ( NULL >= 'A' ) ";
       })},
      {"equal range texts are one code",
       SupplierRow().Text("sh_hani1from_type", "R1").Text("sh_hani1to_type", "R1"), 0,
       suppliers([](ActualExpected& e) { e.tail = "AND ( RKBN1.NEmsCode = 'R1' ) "; })},
  };
  // One query object serves all cases, so this also shows that a new condition replaces the stored
  // text and does not extend it.
  for (const ActualCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Build(c.row, c.kind), ActualText(c.expected));
  }
}

TEST_F(Actual, IsRegisteredAndStartsEmpty) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOActual,
                               "{D13265DB-A6F4-4B58-9EE6-D4DFA2BEBDE8}", "NUVODA.NUVOActual.1",
                               "NUVODA.NUVOActual", "NUVO Actual Class"});
  qgen_test::ExpectQueryObject(query());
  // Stores a text first, as Clear() would otherwise have nothing to remove.
  Build(CustomerRow(), 2);
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

TEST_F(Actual, FailuresKeepTheStoredText) {
  const std::string stored = Build(CustomerRow(), 2);
  ASSERT_FALSE(stored.empty());
  struct Failure {
    const char* name;
    std::function<com::HRESULT(INUVOActual*)> call;
    com::HRESULT hr;
  };
  // Copies the row and builds its recordset inside the call. The temporary pointer lives until
  // SetCondition has returned.
  const auto with = [](ConditionRow row, int16_t kind) {
    return [row, kind](INUVOActual* q) { return q->SetCondition(row.Build().get(), kind); };
  };
  const Failure failures[] = {
      {"null condition", [](INUVOActual* q) { return q->SetCondition(nullptr, 2); },
       com::E_POINTER},
      // A kind other than 2 and 0 names no party master: the text would not be a query.
      {"statement kind 1", with(CustomerRow(), 1), com::E_INVALIDARG},
      {"statement kind -1", with(SupplierRow(), -1), com::E_INVALIDARG},
      {"customer side without its cut-off date",
       with(CustomerRow().Without("sh_collectiondate"), 2), com::ADO_E_ITEMNOTFOUND},
      {"supplier side reading the customer fields", with(CustomerRow(), 0),
       com::ADO_E_ITEMNOTFOUND},
      {"no lower range bound", with(SupplierRow().Without("sh_hani1from_type"), 0),
       com::ADO_E_ITEMNOTFOUND},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    qgen_test::ExpectFailureKeepsText<INUVOActual>(
        query(), nuvqgenhan::kProgIdNUVOActual, [&] { return f.call(query()); }, f.hr);
  }
  // Compares with the text from before the first failure, so a change that crept in at any step of
  // the loop is seen here.
  EXPECT_EQ(Text(), stored);
}

TEST_F(Actual, HostileRangeTextsStayLiterals) {
  const auto row = [](const std::string& from) {
    return CustomerRow().Text("sh_hani1from_type", from).Text("sh_hani1to_type", "Z");
  };
  // The shape of a statement with an ordinary lower bound; accepted texts must give the same
  // shape, so they alter nothing but the literal.
  const std::string plainShape = qgen::StatementShape(Build(row("x"), 2));
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    const ado::RecordsetPtr rs = row(h.value).Build();
    // No literal means that the text must be refused. The text stored by the last successful call
    // has to survive.
    if (!h.literal) {
      const std::string before = Text();
      EXPECT_EQ(query()->SetCondition(rs.get(), 2), com::E_INVALIDARG);
      EXPECT_EQ(Text(), before);
      continue;
    }
    ASSERT_EQ(query()->SetCondition(rs.get(), 2), com::S_OK);
    const std::string text = Text();
    EXPECT_EQ(qgen::StatementShape(text), plainShape);
    // The upper bound Z keeps the condition in its BETWEEN form, and matching up to the end of the
    // statement shows where the literal stops.
    EXPECT_TRUE(
        text.ends_with("AND ( Soshiki.SoshikiCode BETWEEN '" + *h.literal +
                       "' AND 'Z' ) ORDER BY Key1Code, Key2Code, NSstMstCode, NSstTo DESC "));
  }
}

}  // namespace
