// The budget total text and the budget sum text.
#include <string>
#include <vector>

#include "tests/querygen/reports/NYsnRegist/NYsnRegistFixture.h"

namespace qnysnregist_test {
namespace {

using BudgetTotal = NYsnRegistTest;
using BudgetSum = NYsnRegistTest;

// A template with its two master joins put before the WHERE of each half.
std::string WithJoins(const std::string& base, const std::string& monthlyJoin,
                      const std::string& budgetJoin) {
  std::string text = base;
  const std::string nmon = "FROM NMon ";
  text.insert(text.find(nmon) + nmon.size(), monthlyJoin);
  const std::string nysn = "FROM NYsn ";
  text.insert(text.find(nysn) + nysn.size(), budgetJoin);
  return text;
}

// The sixteen numbers of a template with master joins.
std::vector<std::string> JoinedNumbers(int dataKind) {
  const std::vector<std::string> months = Months(dataKind);
  std::vector<std::string> numbers = Validity(1);
  numbers.insert(numbers.end(), months.begin(), months.begin() + 4);
  for (const std::string& n : Validity(1))
    numbers.push_back(n);
  numbers.insert(numbers.end(), months.begin() + 4, months.end());
  return numbers;
}

std::string ProductJoins(const char* monthlyJoin) {
  std::string budgetJoin = monthlyJoin;
  budgetJoin.replace(budgetJoin.find("NMonOldID"), 9, "NYsnOldID");
  return Fill(WithJoins(kQuantitiesTemplate, monthlyJoin, budgetJoin), JoinedNumbers(20));
}

struct BudgetTotalCase {
  const char* name;
  ConditionRow condition;
  std::string text;
};

TEST_F(BudgetTotal, SumsAllMastersMonthByMonthInTheTemplateOfTheDataKind) {
  const std::vector<BudgetTotalCase> cases = {
      {"all masters", Budget(0), Fill(kAmountsTemplate, Months(0))},
      {"customer class 3", Budget(33), Fill(kAmountsTemplate, Months(33))},
      {"the party's staff member", Budget(51), Fill(kAmountsTemplate, Months(51))},
      {"the department of the party's staff member", Budget(71),
       Fill(kAmountsTemplate, Months(71))},
      {"product class 1", Budget(41), Fill(kQuantitiesTemplate, Months(41))},
      {"customers, valid and marked", Budget(10),
       Fill(WithJoins(kAmountsTemplate, kCustomerJoinNMon, kCustomerJoinNYsn), JoinedNumbers(10))},
      {"products of choice 0", Budget(20, 0), ProductJoins(kProduct0JoinNMon)},
      {"products of choice 1", Budget(20, 1), ProductJoins(kProduct1JoinNMon)},
      {"products of choice 2", Budget(20, 2), ProductJoins(kProduct2JoinNMon)},
  };
  for (const BudgetTotalCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int32_t header : {0, 99}) {
      ASSERT_EQ(Total(c.condition, header), com::S_OK);
      EXPECT_EQ(Text(), c.text) << "lNYsnHDID " << header;
    }
  }
}

// A data kind or product choice without a template has no total list: refused, the text kept.
TEST_F(BudgetTotal, AKindWithoutATemplateIsRefused) {
  ASSERT_EQ(Total(Budget(41)), com::S_OK);
  const std::string kept = Text();
  EXPECT_EQ(Total(Budget(20, 3)), com::E_INVALIDARG);
  EXPECT_EQ(Total(Budget(60)), com::E_INVALIDARG);
  EXPECT_EQ(Text(), kept);
}

TEST_F(BudgetTotal, ReadsAllNineFieldsBeforeItStores) {
  ASSERT_EQ(Total(Budget(41)), com::S_OK);
  const std::string kept = Text();
  for (const char* field : {"NYsnKkbn", "NYsnYkbn", "NYsnToEx", "NYsnMasterFrom"}) {
    SCOPED_TRACE(field);
    EXPECT_EQ(Total(Budget(60).Without(field)), com::ADO_E_ITEMNOTFOUND);
    EXPECT_EQ(Text(), kept);
  }
  EXPECT_EQ(query()->SetTotalCondition(0, nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), kept);
}

ConditionRow BudgetTotalSum(int16_t side, int16_t dataKind, int32_t startYm, int32_t endYm,
                            int32_t type) {
  ConditionRow row;
  row.Short("sh_kkbn", side)
      .Short("sh_dkbn", dataKind)
      .Long("sh_startym", startYm)
      .Long("sh_endym", endYm)
      .Long("sh_type", type);
  return row;
}

TEST_F(BudgetSum, SumsTheStoredBudgetByAccountKindAndMonth) {
  const std::string sales = std::string(kSumSelect) + "WHERE ( NYsnKkbn = 2 ) ";
  const std::string byMonth = "GROUP BY NYsnKkbn, NYsnYm ORDER BY NYsnKkbn, NYsnYm ";
  const std::vector<BudgetTotalCase> cases = {
      {"one product, no months", BudgetTotalSum(2, 20, 0, 0, 1).Long("sh_mstoldid", 15),
       sales + "AND ( NYsnDkbn = 20 ) AND ( NYsnOldID = 15 ) GROUP BY NYsnKkbn, NYsnYm, NYsnOldID "
               "ORDER BY NYsnKkbn, NYsnYm, NYsnOldID "},
      {"a fiscal year from April", BudgetTotalSum(2, 10, 202504, 202603, 0),
       sales + "AND ( NYsnDkbn = 10 ) AND ( NYsnYm BETWEEN 202504 AND 202603 ) " + byMonth},
      {"the purchase side across the year end, by the second master",
       BudgetTotalSum(1, 10, 202411, 202502, 2).Long("sh_mstoldid", 2002),
       std::string(kSumSelect) +
           "WHERE ( NYsnKkbn < 2 ) AND ( NYsnDkbn = 10 ) AND ( NYsnYm BETWEEN 202411 AND "
           "202502 ) AND ( NYsnOldID2 = 2002 ) GROUP BY NYsnKkbn, NYsnYm, NYsnOldID2 ORDER BY "
           "NYsnKkbn, NYsnYm, NYsnOldID2 "},
      {"first month only", BudgetTotalSum(5, 0, 202504, 0, 0),
       std::string(kSumSelect) +
           "WHERE ( NYsnKkbn < 2 ) AND ( NYsnDkbn = 0 ) AND ( NYsnYm >= 202504 ) " + byMonth},
      {"last month only", BudgetTotalSum(2, 0, 0, 202603, 0),
       sales + "AND ( NYsnDkbn = 0 ) AND ( NYsnYm <= 202603 ) " + byMonth},
      {"one month", BudgetTotalSum(2, 0, 202512, 202512, 0),
       sales + "AND ( NYsnDkbn = 0 ) AND ( NYsnYm = 202512 ) " + byMonth},
  };
  for (const BudgetTotalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ado::RecordsetPtr rs = c.condition.Build();
    ASSERT_EQ(query()->SetRegistCondition(rs.get()), com::S_OK);
    EXPECT_EQ(Text(), c.text);
  }
  const ado::RecordsetPtr noMaster = BudgetTotalSum(2, 20, 0, 0, 1).Build();
  EXPECT_EQ(query()->SetRegistCondition(noMaster.get()), com::ADO_E_ITEMNOTFOUND);
  EXPECT_EQ(query()->SetRegistCondition(nullptr), com::E_POINTER);
  EXPECT_EQ(Text(), cases.back().text);
}

// A grouping outside the table would leave the sums beside NYsnKkbn and NYsnYm without a GROUP
// BY: refused, naming the field, and the stored text stays.
TEST_F(BudgetSum, AGroupingOutsideTheTableIsRefused) {
  const ado::RecordsetPtr plain = BudgetTotalSum(2, 80, 0, 0, 0).Build();
  ASSERT_EQ(query()->SetRegistCondition(plain.get()), com::S_OK);
  const std::string kept = Text();
  for (const int32_t type : {3, -1, 65536}) {
    SCOPED_TRACE(type);
    const ado::RecordsetPtr rs = BudgetTotalSum(2, 80, 0, 0, type).Build();
    EXPECT_EQ(query()->SetRegistCondition(rs.get()), com::E_INVALIDARG);
    EXPECT_EQ(LastError().rfind("sh_type ", 0), 0u) << LastError();
    EXPECT_EQ(Text(), kept);
  }
}

}  // namespace
}  // namespace qnysnregist_test
