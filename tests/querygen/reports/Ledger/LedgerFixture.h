// The harness of the ledger tests: NUVODA.NUVOLedger.1 created by ProgID in a fresh NUVO_HOME.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qreports_test {

using qgen_test::ConditionRow;

class LedgerTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVOLedger> {
 protected:
  LedgerTest() : QueryClassTest(nuvqgenhan::kProgIdNUVOLedger) {}

  std::string Detail(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetDitlCondition(rs.get()), com::S_OK);
    return Text();
  }
  std::string Balance(const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(query()->SetBalanceCondition(rs.get()), com::S_OK);
    return Text();
  }

  // Both methods fail with hr for the row (nullopt: a null recordset), set the class's error
  // information and keep the text stored before.
  void ExpectFailureKeepsText(bool balance, const std::optional<ConditionRow>& row,
                              com::HRESULT hr) {
    const ado::RecordsetPtr rs = row ? row->Build() : nullptr;
    qgen_test::ExpectFailureKeepsText(
        query(), nuvqgenhan::kProgIdNUVOLedger,
        [&] {
          return balance ? query()->SetBalanceCondition(rs.get())
                         : query()->SetDitlCondition(rs.get());
        },
        hr);
  }
};

}  // namespace qreports_test
