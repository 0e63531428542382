// The harness of this month's query tests: NUVODA.NUVOThisMonth.1 created by ProgID from the
// built module in a fresh NUVO_HOME, its condition row and the pieces of text both methods share.
#pragma once

#include <string>
#include <vector>

#include "tests/querygen/builder/GoldenText.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qthismonth_test {

using qgen_test::ConditionRow;
using qgen_test::Fill;

class ThisMonthTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVOThisMonth> {
 protected:
  ThisMonthTest() : QueryClassTest(nuvqgenhan::kProgIdNUVOThisMonth) {}

  com::HRESULT Figures(int16_t side, const ConditionRow& condition) {
    const ado::RecordsetPtr rs = condition.Build();
    return query()->SetCondition(side, rs.get());
  }
  com::HRESULT Budget(int16_t side, const ConditionRow& condition) {
    const ado::RecordsetPtr rs = condition.Build();
    return query()->SetNYsnCondition(side, rs.get());
  }
};

// December of a fiscal year from April: this year 2024-04 to 2024-12, last year 2023-04 to
// 2023-12, the previous month 2024-11; masters valid at 2024-12-31; no master chosen.
inline ConditionRow December(int16_t inquiry) {
  ConditionRow row;
  row.Short("sh_inquiry", inquiry)
      .Long("sh_endmasterdate", 20241231)
      .Long("sh_vendortotal", 0)
      .Long("sh_customertotal", 0)
      .Long("sh_endym", 202412)
      .Long("sh_beforemonth", 202411)
      .Long("sh_endymex", 202312)
      .Long("sh_startym", 202404)
      .Long("sh_startymex", 202304)
      .Long("sh_intaxout", 0)
      .Long("sh_inquiryoldid", 0)
      .Text("sh_inquirycode", "");
  return row;
}

// The dated inner join of the master MST_BASE at 2024-12-31.
inline std::string MasterJoin(const std::string& table, const std::string& oldId,
                              const std::string& on) {
  return Fill(
      "INNER JOIN %s MST_BASE ON  ( MST_BASE.%s = %s ) AND ( MST_BASE.%sStartDate <= 20241231 "
      "AND 20241231 < MST_BASE.%sEndDate ) ",
      {table, oldId, on, table, table});
}

inline std::string Joined(const std::vector<std::string>& items, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i > 0 ? separator : "") + items[i];
  return text;
}

}  // namespace qthismonth_test
