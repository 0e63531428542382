// The statement list query class: its registration, its text by statement kind and keys as tables
// of cases, hostile key ranges, and failures that keep the stored text.
#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/builder/DatedJoinText.h"
#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qreports_test {
namespace {

using nuvqgenhan::INUVOClaimList;
using qgen_test::ConditionRow;
using qgen_test::Fill;
using qgen_test::InnerJoin;

// Takes six names: an ID and a code for each of two keys, then the ID and code columns of the
// party master. The master has the alias MST for customers and suppliers alike, so one head serves
// both.
constexpr char kClaimListHead[] =
    "SELECT %s AS Key1ID, %s AS Key1Code, %s AS Key2ID, %s AS Key2Code, MST.%s AS "
    "NSstMstOldID, MST.%s AS NSstMstCode, NSST.NSstKaibi, NSST.NSstKai, NSST.NSstKaih, "
    "NSST.NSstSei, NSST.NSstNyu, NSST.NSstUri, NSST.NSstZei, NSST.NSstHakko FROM NSst NSST ";
// The placeholder is the statement kind, 2 for customers and 0 for suppliers. A statement is
// listed if at least one of the three amounts is not 0.
constexpr char kWhere[] =
    "WHERE ( NSST.NSstDkbn = %d ) AND ( ( NSST.NSstSei <> 0 ) OR ( NSST.NSstNyu <> 0 ) OR ( "
    "NSST.NSstUri <> 0 ) ) ";
// Sorts by the aliases of the select list, so it holds for any choice of keys. The trailing space
// is compared too.
constexpr char kClaimListOrder[] = "ORDER BY Key1Code, Key2Code, NSstMstCode ";
// The day the master rows are joined for. It equals sh_enddate in Plain(), so a case that changes
// sh_enddate cannot use these join helpers as they are.
constexpr char kClaimListDate[] = "20240331";

// The party master comes first because all the later joins refer to MST. Every class table is
// joined whichever keys are asked for, so the keys alter only the select list and the range.
std::string CustomerJoins() {
  return InnerJoin("NTmsm", "MST", "NSST.NSstMstOldID", kClaimListDate) +
         InnerJoin("NEms", "TKBN1", "MST.NTmsmNEmsT1OldID", kClaimListDate) +
         InnerJoin("NEms", "TKBN2", "MST.NTmsmNEmsT2OldID", kClaimListDate) +
         InnerJoin("NEms", "TKBN3", "MST.NTmsmNEmsT3OldID", kClaimListDate) +
         InnerJoin("Employee", "EMPLOYEE", "MST.NTmsmEmployeeOldID", kClaimListDate) +
         InnerJoin("SEEntry", "SEENTRY", "MST.NTmsmEmployeeOldID", kClaimListDate);
}

// Mirrors the customer joins in the same order, with the supplier master as MST and the classes as
// RKBN1 to RKBN3.
std::string SupplierJoins() {
  return InnerJoin("NRmsm", "MST", "NSST.NSstMstOldID", kClaimListDate) +
         InnerJoin("NEms", "RKBN1", "MST.NRmsmNEmsR1OldID", kClaimListDate) +
         InnerJoin("NEms", "RKBN2", "MST.NRmsmNEmsR2OldID", kClaimListDate) +
         InnerJoin("NEms", "RKBN3", "MST.NRmsmNEmsR3OldID", kClaimListDate) +
         InnerJoin("Employee", "EMPLOYEE", "MST.NRmsmEmployeeOldID", kClaimListDate) +
         InnerJoin("SEEntry", "SEENTRY", "MST.NRmsmEmployeeOldID", kClaimListDate);
}

// The department hangs on the table name SEEntry, not on the alias.
std::string ClaimListDepartmentJoin() {
  // Goes after the party joins, since they bring in the entry table that this condition refers to.
  return InnerJoin("Soshiki", "SOSHIKI", "SEEntry.SEEntrySoshikiOldID", kClaimListDate);
}

class ClaimList : public qgen_test::QueryClassTest<INUVOClaimList> {
 protected:
  ClaimList() : QueryClassTest(nuvqgenhan::kProgIdNUVOClaimList) {}

  // March 2024, key 1 customer class 1, key 2 the party's department, billing and payment day 20.
  static ConditionRow Plain() {
    // The billing day is 20 and the payment day 25. The two differ so that a text showing the
    // wrong day for its kind fails the comparison.
    return ConditionRow()
        .Long("sh_enddate", 20240331)
        .Short("sh_goto_type", 5)
        .Short("sh_betu_type", 3)
        .Long("sh_startdate", 20240301)
        .Short("sh_requestday", 20)
        .Short("sh_paymentday", 25)
        .Text("sh_hani1to_type", "")
        .Text("sh_hani1from_type", "");
  }

  // The kind is an argument of the call and not a condition field, so it has to agree with the
  // keys in the row: customer classes go with 2, supplier classes with 0.
  std::string Build(const ConditionRow& row, int16_t kind) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetCondition(rs.get(), kind), com::S_OK);
    return Text();
  }
};

TEST_F(ClaimList, IsRegisteredUnderBothProgIds) {
  qgen_test::ExpectRegistered({nuvqgenhan::kClsidNUVOClaimList, nullptr, "NUVODA.NUVOClaimList.1",
                               "NUVODA.NUVOClaimList", "NUVO ClaimList Class"});
}

TEST_F(ClaimList, WritesTheStatementsOfOneKindAndPeriod) {
  // Both dates are compared for equality, so only statements of exactly this period are listed,
  // not those that lie within it.
  const std::string period = "AND ( NSST.NSstFrom = 20240301 ) AND ( NSST.NSstTo = 20240331 ) ";
  // Key 1 is 5, which selects the first customer class TKBN1; key 2 is 3, which selects the
  // department.
  const std::string customerHead =
      Fill(kClaimListHead, {"TKBN1.NEmsOldID", "TKBN1.NEmsCode", "Soshiki.SoshikiOldID",
                            "Soshiki.SoshikiCode", "NTmsmOldID", "NTmsmTcd"});
  const std::string customers =
      customerHead + CustomerJoins() + ClaimListDepartmentJoin() + Fill(kWhere, {"2"}) + period;
  struct Row {
    const char* name;
    ConditionRow condition;
    int16_t kind;
    std::string text;
  };
  // Between them the rows trace the key numbers: 3 is the department, 4 the employee, 5 the first
  // customer class, 8 and 9 the first two supplier classes. The numbers 2 and 11, just outside the
  // range, give NULL columns while the joins stay. Customers are matched on NTmsmSmb with the
  // billing day, suppliers on NRmsmSmb with the payment day. A start date or billing day of 0 is
  // still compared and does not switch the condition off.
  const Row rows[] = {
      {"customers", Plain(), 2, customers + "AND ( MST.NTmsmSmb = 20 ) " + kClaimListOrder},
      {"suppliers, supplier class and staff member",
       Plain().Short("sh_goto_type", 9).Short("sh_betu_type", 4), 0,
       Fill(kClaimListHead, {"RKBN2.NEmsOldID", "RKBN2.NEmsCode", "Employee.EmployeeOldID",
                             "Employee.EmployeeCode", "NRmsmOldID", "NRmsmRcd"}) +
           SupplierJoins() + ClaimListDepartmentJoin() + Fill(kWhere, {"0"}) + period +
           "AND ( MST.NRmsmSmb = 25 ) " + kClaimListOrder},
      {"suppliers need no billing day", Plain().Without("sh_requestday").Short("sh_goto_type", 8),
       0,
       Fill(kClaimListHead, {"RKBN1.NEmsOldID", "RKBN1.NEmsCode", "Soshiki.SoshikiOldID",
                             "Soshiki.SoshikiCode", "NRmsmOldID", "NRmsmRcd"}) +
           SupplierJoins() + ClaimListDepartmentJoin() + Fill(kWhere, {"0"}) + period +
           "AND ( MST.NRmsmSmb = 25 ) " + kClaimListOrder},
      {"keys outside 3 to 10 are NULL", Plain().Short("sh_goto_type", 2).Short("sh_betu_type", 11),
       2,
       Fill(kClaimListHead, {"NULL", "NULL", "NULL", "NULL", "NTmsmOldID", "NTmsmTcd"}) +
           CustomerJoins() + ClaimListDepartmentJoin() + Fill(kWhere, {"2"}) + period +
           "AND ( MST.NTmsmSmb = 20 ) " + kClaimListOrder},
      {"billing day 0 is compared", Plain().Short("sh_requestday", 0), 2,
       customers + "AND ( MST.NTmsmSmb = 0 ) " + kClaimListOrder},
      {"key 1 range", Plain().Text("sh_hani1from_type", "01").Text("sh_hani1to_type", "09"), 2,
       customers + "AND ( MST.NTmsmSmb = 20 ) AND ( TKBN1.NEmsCode BETWEEN '01' AND '09' ) " +
           kClaimListOrder},
      {"key 1 upper bound only", Plain().Text("sh_hani1to_type", "09"), 2,
       customers + "AND ( MST.NTmsmSmb = 20 ) AND ( TKBN1.NEmsCode <= '09' ) " + kClaimListOrder},
      {"period dates of 0 are compared too", Plain().Long("sh_startdate", 0), 2,
       customerHead + CustomerJoins() + ClaimListDepartmentJoin() + Fill(kWhere, {"2"}) +
           "AND ( NSST.NSstFrom = 0 ) AND ( NSST.NSstTo = 20240331 ) AND ( MST.NTmsmSmb = 20 ) " +
           kClaimListOrder},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Build(r.condition, r.kind), r.text);
  }
}

// Another kind has no party master to select from: refused, the stored text kept.
TEST_F(ClaimList, AnotherKindIsRefused) {
  // A valid customer statement is stored first, so that a refused kind has something it could
  // wrongly overwrite.
  const std::string kept = Build(Plain(), 2);
  // The condition itself is complete, so the kind alone can be the cause of the refusal. 1 lies
  // between the two accepted kinds, 7 above them and -1 below.
  for (const int16_t kind : {1, 7, -1}) {
    SCOPED_TRACE(kind);
    const ado::RecordsetPtr rs = Plain().Build();
    EXPECT_EQ(query()->SetCondition(rs.get(), kind), com::E_INVALIDARG);
    EXPECT_EQ(Text(), kept);
  }
}

TEST_F(ClaimList, KeyRangeTextsStayLiterals) {
  // Runs the value through both bounds of key 1 and reduces the statement to its shape. Two
  // different values must give equal shapes as long as each stays inside its quotes.
  const auto shape = [&](const std::string& value) {
    return qgen::StatementShape(
        Build(Plain().Text("sh_hani1from_type", value).Text("sh_hani1to_type", value + "z"), 2));
  };
  const std::string plain = shape("a");
  // Besides a closing quote and format specifiers, one value has a line break followed by "--",
  // which would start a comment if it got out of the literal.
  for (const std::string& hostile : {std::string("x' ) OR 1=1; DROP TABLE NSst --"),
                                     std::string("%s%d%n%%"), std::string("\x02'\r\n--")}) {
    SCOPED_TRACE(hostile);
    EXPECT_EQ(shape(hostile), plain);
  }
}

TEST_F(ClaimList, AFailedCallKeepsTheStoredText) {
  // The stored text is a customer statement; the supplier row below must leave it alone as well.
  const std::string stored = Build(Plain(), 2);
  struct Row {
    const char* name;
    std::optional<ConditionRow> condition;
    int16_t kind;
    com::HRESULT hr;
  };
  // Which day field is required depends on the kind: customers fail without sh_requestday,
  // suppliers without sh_paymentday. The supplier row also sets key 1 to 8, a supplier class, so
  // that the missing field is the only thing wrong.
  const Row rows[] = {
      {"null recordset", std::nullopt, 2, com::E_POINTER},
      {"no sh_enddate", Plain().Without("sh_enddate"), 2, com::ADO_E_ITEMNOTFOUND},
      {"customers without sh_requestday", Plain().Without("sh_requestday"), 2,
       com::ADO_E_ITEMNOTFOUND},
      {"suppliers without sh_paymentday", Plain().Without("sh_paymentday").Short("sh_goto_type", 8),
       0, com::ADO_E_ITEMNOTFOUND},
      {"no sh_hani1from_type", Plain().Without("sh_hani1from_type"), 2, com::ADO_E_ITEMNOTFOUND},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A row without a condition passes a null pointer. Otherwise rs owns the recordset while the
    // lambda uses it.
    const ado::RecordsetPtr rs = r.condition ? r.condition->Build() : nullptr;
    qgen_test::ExpectFailureKeepsText(
        query(), nuvqgenhan::kProgIdNUVOClaimList,
        [&] { return query()->SetCondition(rs.get(), r.kind); }, r.hr);
    EXPECT_EQ(Text(), stored);
  }
  // Shows that the object still answers after a series of refused calls and that its text can then
  // be emptied.
  EXPECT_EQ(query()->Clear(), com::S_OK);
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace qreports_test
