// The harness of the budget registration query tests: NUVODA.NUVONYsnRegist.1 created by ProgID
// from the built module in a fresh NUVO_HOME, and the condition rows of its texts.
#pragma once

#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/NYsnRegist/BudgetGolden.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qnysnregist_test {

using qgen_test::ConditionRow;
using qgen_test::Fill;

class NYsnRegistTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVONYsnRegist> {
 protected:
  NYsnRegistTest() : QueryClassTest(nuvqgenhan::kProgIdNUVONYsnRegist) {}

  com::HRESULT Detail(const ConditionRow& condition, int32_t header = 0) {
    const ado::RecordsetPtr rs = condition.Build();
    return query()->SetDetailCondition(header, rs.get());
  }
  com::HRESULT Total(const ConditionRow& condition, int32_t header = 0) {
    const ado::RecordsetPtr rs = condition.Build();
    return query()->SetTotalCondition(header, rs.get());
  }
};

// The nine fields of a budget text: account kind 2; budget months of the fiscal year from April
// 2025 beside the actual months a year earlier; masters valid through the year.
inline ConditionRow Budget(int16_t dataKind, int16_t productChoice = 0) {
  ConditionRow row;
  row.Short("NYsnKkbn", 2)
      .Short("NYsnDkbn", dataKind)
      .Short("NYsnYkbn", productChoice)
      .Long("NYsnFrom", 202504)
      .Long("NYsnTo", 202603)
      .Long("NYsnFromEx", 202404)
      .Long("NYsnToEx", 202503)
      .Long("NYsnMasterFrom", 20250401)
      .Long("NYsnMasterTo", 20260331);
  return row;
}

// The eight numbers of the derived tables and templates for Budget() of the data kind: account
// kind, data kind and the actual months, then the same for the budget months.
inline std::vector<std::string> Months(int dataKind) {
  const std::string kind = std::to_string(dataKind);
  return {"2", kind, "202404", "202503", "2", kind, "202504", "202603"};
}

// `groups` master validities (To, To, From, To) of Budget().
inline std::vector<std::string> Validity(int groups) {
  std::vector<std::string> numbers;
  for (int i = 0; i < groups; ++i)
    numbers.insert(numbers.end(), {"20260331", "20260331", "20250401", "20260331"});
  return numbers;
}

}  // namespace qnysnregist_test
