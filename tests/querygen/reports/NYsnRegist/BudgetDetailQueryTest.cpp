// The budget detail text.
#include <optional>
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "querygen/builder/StatementScan.h"
#include "tests/querygen/reports/NYsnRegist/NYsnRegistFixture.h"
#include "tests/querygen/reports/common/HostileTexts.h"

namespace qnysnregist_test {
namespace {

using BudgetDetail = NYsnRegistTest;

// Budget() with NYsnEntry and four code ranges of no data kind.
ConditionRow DetailOf(int16_t dataKind, int32_t entry, int16_t productChoice = 0) {
  ConditionRow row = Budget(dataKind, productChoice);
  row.Long("NYsnEntry", entry);
  // Kind 0 switches a range off and its bounds are not read, so none are set here. A case that
  // gives a range a kind with a code column must add both bounds itself.
  for (int n = 1; n <= 4; ++n)
    row.Short("NYsnKmk" + std::to_string(n), 0);
  return row;
}

// "ON  ( <alias>.<column> = MONHYSNH.OldID ) ".
std::string On(const std::string& column) {
  // column comes with its alias, as in TMS.NTmsmOldID. The two blanks after ON belong to the
  // expected text.
  return "ON  ( " + column + " = MONHYSNH.OldID ) ";
}

std::string ClassKey(const std::string& alias) {
  return "NYsnOldID = " + alias + ".NEmsOldID, NYsnCode = " + alias +
         ".NEmsCode, NYsnMei1 = " + alias + ".NEmsMei, ";
}

// Derives the filter of another class from the one written for TKBN1. Data kind 43, for example,
// passes SKBN3 and 23, and data kind 32 passes TKBN2 and 12.
std::string BudgetDetailClassFilter(const std::string& alias, const std::string& codeKind) {
  std::string filter = kClassFilter;
  // The search resumes at the replaced spot, so alias must not contain TKBN1 or the loop would not
  // end; 5 is the length of TKBN1.
  for (size_t at = filter.find("TKBN1"); at != std::string::npos; at = filter.find("TKBN1", at))
    filter.replace(at, 5, alias);
  std::vector<std::string> numbers = {codeKind};
  for (const std::string& n : Validity(1))
    numbers.push_back(n);
  return Fill(filter, numbers);
}

// Follows the master's ON clause, or the derived table itself when the data kind is 0 and no
// master is joined.
const std::string kBudgetDetailTail = "LEFT OUTER JOIN " + std::string(kInfoJoin);

struct BudgetDetailCase {
  const char* name;
  ConditionRow condition;
  std::string text;
};

// An entry of 1 or 7 appends kNoInfoRow, which entry 0 does not. The product kinds 20 and 43 use
// the figures and derived table with quantities, the other kinds here those without. Data kind 0
// has no master, so its select list starts with the figures and its FROM with the derived table.
TEST_F(BudgetDetail, ListsEveryMasterOfTheDataKindBesideTheBudget) {
  // In the first case, kind 10 with both bounds gives BETWEEN on TMS.NTmsmTcd, kind 51 with an
  // empty upper bound gives >= on TAN.EmployeeCode, and kind 31 with an empty lower bound gives <=
  // on TKBN1.NEmsCode. Range 3 keeps kind 0 and adds nothing. The conditions follow the range
  // numbers; whether From or To is set first in the row makes no difference.
  const std::vector<BudgetDetailCase> cases = {
      {"customers of the fiscal year, settings of their own count, four ranges",
       DetailOf(10, 0)
           .Short("NYsnKmk1", 10)
           .Text("NYsnHaniTo1", "C100")
           .Text("NYsnHaniFrom1", "C001")
           .Short("NYsnKmk2", 51)
           .Text("NYsnHaniFrom2", "0001")
           .Text("NYsnHaniTo2", "")
           .Short("NYsnKmk4", 31)
           .Text("NYsnHaniTo4", "P9")
           .Text("NYsnHaniFrom4", ""),
       "SELECT " + std::string(kCustomerKey) + kFiguresWithoutQuantities + "FROM NTmsm TMS " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithOldId, Months(10)) + On("TMS.NTmsmOldID") +
           kBudgetDetailTail + Fill(kCustomerChain, Validity(7)) + kCustomerFilterEntry0 +
           Fill(kCustomerValidity, Validity(1)) +
           "AND ( TMS.NTmsmTcd BETWEEN 'C001' AND 'C100' ) AND ( TAN.EmployeeCode >= '0001' ) "
           "AND ( TKBN1.NEmsCode <= 'P9' ) ORDER BY NTmsmTcd, NYsnYm "},
      {"customers without settings of their own", DetailOf(10, 1),
       "SELECT " + std::string(kCustomerKey) + kFiguresWithoutQuantities + "FROM NTmsm TMS " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithOldId, Months(10)) + On("TMS.NTmsmOldID") +
           kBudgetDetailTail + Fill(kCustomerChain, Validity(7)) + kCustomerFilter +
           Fill(kCustomerValidity, Validity(1)) + kNoInfoRow + "ORDER BY NTmsmTcd, NYsnYm "},
      {"products of choice 0", DetailOf(20, 0, 0),
       "SELECT " + std::string(kProductKey) + kFiguresWithQuantities + "FROM NSmsm SMS " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithQuantities, Months(20)) + On("SMS.NSmsmOldID") +
           kBudgetDetailTail + Fill(kProductChain, Validity(4)) + kProduct0Entry0 +
           Fill(kProductValidity, Validity(1)) + "ORDER BY SMS.NSmsmScd, NYsnYm "},
      {"products of choice 1", DetailOf(20, 0, 1),
       "SELECT " + std::string(kProductKey) + kFiguresWithQuantities + "FROM NSmsm SMS " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithQuantities, Months(20)) + On("SMS.NSmsmOldID") +
           kBudgetDetailTail + Fill(kProductChain, Validity(4)) + kProduct1Entry0 +
           Fill(kProductValidity, Validity(1)) + "ORDER BY SMS.NSmsmScd, NYsnYm "},
      {"products of choice 2 without settings", DetailOf(20, 7, 2),
       "SELECT " + std::string(kProductKey) + kFiguresWithQuantities + "FROM NSmsm SMS " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithQuantities, Months(20)) + On("SMS.NSmsmOldID") +
           kBudgetDetailTail + Fill(kProductChain, Validity(4)) + kProduct2 +
           Fill(kProductValidity, Validity(1)) + kNoInfoRow + "ORDER BY SMS.NSmsmScd, NYsnYm "},
      {"products of choice 3: no WHERE, the validity joins the last name join", DetailOf(20, 0, 3),
       "SELECT " + std::string(kProductKey) + kFiguresWithQuantities + "FROM NSmsm SMS " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithQuantities, Months(20)) + On("SMS.NSmsmOldID") +
           kBudgetDetailTail + Fill(kProductChain, Validity(4)) +
           Fill(kProductValidity, Validity(1)) + "ORDER BY SMS.NSmsmScd, NYsnYm "},
      {"customer class 2", DetailOf(32, 0),
       "SELECT " + ClassKey("TKBN2") + kFiguresWithoutQuantities + "FROM NEms TKBN2 " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithOldId, Months(32)) + On("TKBN2.NEmsOldID") +
           kBudgetDetailTail + BudgetDetailClassFilter("TKBN2", "12") +
           "ORDER BY TKBN2.NEmsCode, NYsnYm "},
      {"product class 3", DetailOf(43, 0),
       "SELECT " + ClassKey("SKBN3") + kFiguresWithQuantities + "FROM NEms SKBN3 " +
           "LEFT OUTER JOIN " + Fill(kDerivedWithQuantities, Months(43)) + On("SKBN3.NEmsOldID") +
           kBudgetDetailTail + BudgetDetailClassFilter("SKBN3", "23") +
           "ORDER BY SKBN3.NEmsCode, NYsnYm "},
      {"the party's staff member", DetailOf(51, 0),
       "SELECT NYsnOldID = TAN.EmployeeOldID, NYsnCode = TAN.EmployeeCode, NYsnMei1 = "
       "MATCH_TANMEI.MatchPersonLastName, NYsnMei2 = MATCH_TANMEI.MatchPerson1stName, " +
           std::string(kFiguresWithoutQuantities) + "FROM Employee TAN " + "LEFT OUTER JOIN " +
           Fill(kDerivedWithOldId, Months(51)) + On("TAN.EmployeeOldID") + kBudgetDetailTail +
           Fill(kStaffName, Validity(1)) + Fill(kStaffFilter, Validity(1)) +
           "ORDER BY TAN.EmployeeCode, NYsnYm "},
      {"the department of the party's staff member", DetailOf(71, 0),
       "SELECT NYsnOldID = BMN.SoshikiOldID, NYsnCode = BMN.SoshikiCode, NYsnMei1 = "
       "BMN.SoshikiName, " +
           std::string(kFiguresWithoutQuantities) + "FROM Soshiki BMN " + "LEFT OUTER JOIN " +
           Fill(kDerivedWithOldId, Months(71)) + On("BMN.SoshikiOldID") + kBudgetDetailTail +
           Fill(kDepartmentFilter, Validity(1)) + "ORDER BY BMN.SoshikiCode, NYsnYm "},
      {"all masters together; the entry joins the NYsnInfo join, a range without bounds adds "
       "nothing",
       DetailOf(0, 1).Short("NYsnKmk3", 71).Text("NYsnHaniFrom3", "").Text("NYsnHaniTo3", ""),
       "SELECT " + std::string(kFiguresWithoutQuantities) + "FROM " +
           Fill(kDerivedAllMasters, Months(0)) + kBudgetDetailTail + kNoInfoRow +
           "ORDER BY NYsnYm "},
  };
  for (const BudgetDetailCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The header id does not enter the text: 0, 17 and -1 must give the same statement.
    for (const int32_t header : {0, 17, -1}) {
      ASSERT_EQ(Detail(c.condition, header), com::S_OK);
      EXPECT_EQ(Text(), c.text) << "lNYsnHDID " << header;
    }
  }
}

// A data kind without pieces has no select list and no master: refused, the text kept.
TEST_F(BudgetDetail, ADataKindWithoutPiecesIsRefused) {
  ASSERT_EQ(Detail(DetailOf(31, 0)), com::S_OK);
  const std::string kept = Text();
  // 60 is refused as the data kind of the budget, although a range may carry it, as a later test
  // shows.
  EXPECT_EQ(Detail(DetailOf(60, 0)), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

// A range's column names its master's alias: on a data kind that does not join that master the
// text could not run, so it is refused naming the range, the text kept.
TEST_F(BudgetDetail, ARangeOnAMasterTheDataKindDoesNotJoinIsRefused) {
  // Puts the range in slot 2 with a lower bound alone, so an accepted one must show up as >= 'A01'
  // and a refused one must be reported as NYsnKmk2.
  const auto ranged = [](int16_t dataKind, int16_t rangeKind) {
    return DetailOf(dataKind, 0)
        .Short("NYsnKmk2", rangeKind)
        .Text("NYsnHaniFrom2", "A01")
        .Text("NYsnHaniTo2", "");
  };
  struct Range {
    int16_t dataKind;
    int16_t rangeKind;
    bool joined;
  };
  // joined tells whether the data kind's joins contain the alias that the range column needs.
  // Customers (10) reach their classes, staff member and department, so 33, 51 and 71 work. Class
  // kind 31 does not bring in class 32, and staff (51) does not reach the department (71). Data
  // kind 0 joins no master, so 10 and 71 both fail there.
  const Range ranges[] = {
      {10, 20, false}, {10, 41, false}, {0, 10, false},  {0, 71, false},  {20, 10, false},
      {20, 51, false}, {31, 32, false}, {41, 20, false}, {51, 71, false}, {71, 10, false},
      {10, 10, true},  {10, 33, true},  {10, 51, true},  {10, 71, true},  {20, 20, true},
      {20, 43, true},  {32, 32, true},  {42, 42, true},  {51, 51, true},  {71, 71, true},
  };
  ASSERT_EQ(Detail(DetailOf(31, 0)), com::S_OK);
  const std::string kept = Text();
  for (const Range& r : ranges) {
    SCOPED_TRACE("data kind " + std::to_string(r.dataKind) + ", range of kind " +
                 std::to_string(r.rangeKind));
    if (r.joined) {
      EXPECT_EQ(Detail(ranged(r.dataKind, r.rangeKind)), com::S_OK);
      EXPECT_NE(Text().find(">= 'A01'"), std::string::npos) << Text();
      // The accepted range has replaced the text, so the baseline is stored again; otherwise kept
      // would not match in a later refused round.
      ASSERT_EQ(Detail(DetailOf(31, 0)), com::S_OK);
      continue;
    }
    // Clears the error info first, so that what is found afterwards comes from this call and not
    // from an earlier round.
    com::SetErrorInfo(std::nullopt);
    EXPECT_EQ(Detail(ranged(r.dataKind, r.rangeKind)), com::E_INVALIDARG);
    EXPECT_EQ(Text(), kept);
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_NE(info->description.find("NYsnKmk2"), std::string::npos) << info->description;
  }
}

TEST_F(BudgetDetail, ReadsTheBoundsOfARangeOnlyForADataKindWithACode) {
  ASSERT_EQ(Detail(DetailOf(31, 0)), com::S_OK);
  const std::string kept = Text();
  struct Failure {
    const char* name;
    ConditionRow condition;
  };
  // Each row lacks a field that is read. NYsnKmk4 is needed even though the other ranges are off,
  // and the last row gives range 2 a kind with a column while DetailOf has set no bounds.
  const Failure failures[] = {
      {"NYsnMasterTo", DetailOf(31, 0).Without("NYsnMasterTo")},
      {"NYsnEntry", DetailOf(0, 0).Without("NYsnEntry")},
      {"NYsnKmk4", DetailOf(31, 0).Without("NYsnKmk4")},
      {"the upper bound of a range of kind 31", DetailOf(31, 0).Short("NYsnKmk2", 31)},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Detail(f.condition), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Text(), kept);
  }
  EXPECT_EQ(query()->SetDetailCondition(0, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kept);
  // A range of kind 60 has no column: its bounds need not exist.
  EXPECT_EQ(Detail(DetailOf(31, 0).Short("NYsnKmk2", 60)), com::S_OK);
}

TEST_F(BudgetDetail, CodeBoundsStayLiterals) {
  // Range 1 with an empty upper bound gives a single >= on the customer code, so the literal is
  // the one part of the text that changes.
  auto withBound = [](const std::string& value) {
    return DetailOf(10, 0)
        .Short("NYsnKmk1", 10)
        .Text("NYsnHaniTo1", "")
        .Text("NYsnHaniFrom1", value);
  };
  ASSERT_EQ(Detail(withBound("x")), com::S_OK);
  // The shape of the text with a plain bound is the yardstick: a bound that stays a literal must
  // leave the shape of the statement unchanged.
  const std::string benign = qgen::StatementShape(Text());
  for (const qgen_test::HostileText& h : qgen_test::HostileTexts()) {
    SCOPED_TRACE(h.name);
    // A value without a literal form has to be refused, and the text of the previous round must
    // remain.
    if (!h.literal) {
      const std::string kept = Text();
      EXPECT_EQ(Detail(withBound(h.value)), com::E_INVALIDARG);
      EXPECT_EQ(Text(), kept);
      continue;
    }
    ASSERT_EQ(Detail(withBound(h.value)), com::S_OK);
    EXPECT_EQ(qgen::StatementShape(Text()), benign);
    // The search text includes the closing quote and the ORDER BY, so the literal has to end
    // exactly there with nothing in between.
    EXPECT_NE(Text().find("AND ( TMS.NTmsmTcd >= '" + *h.literal + "' ) ORDER BY NTmsmTcd"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace qnysnregist_test
