// The harness of the monthly totals registration query tests: NUVODA.NUVONMonRegist.1 created by
// ProgID from the built module in a fresh NUVO_HOME.
#pragma once

#include <string>

#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qnmonregist_test {

using qgen_test::ConditionRow;

class NMonRegistTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVONMonRegist> {
 protected:
  NMonRegistTest() : QueryClassTest(nuvqgenhan::kProgIdNUVONMonRegist) {}

  nuvqgenhan::INUVONMonRegist* regist() { return query(); }

  // Stores a known text, so that a failing call can be shown to keep it.
  std::string StoreMarker() {
    const ado::RecordsetPtr rs = ConditionRow()
                                     .Short("sh_kkbn", 2)
                                     .Short("sh_dkbn", 10)
                                     .Long("sh_startym", 0)
                                     .Long("sh_endym", 0)
                                     .Build();
    EXPECT_EQ(regist()->SetRemoveCondition(rs.get()), com::S_OK);
    return Text();
  }
};

}  // namespace qnmonregist_test
