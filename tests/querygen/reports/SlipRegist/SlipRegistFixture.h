// The harness of the slip query object tests: the built NuvQGenHan module registered in a fresh
// NUVO_HOME, NUVODA.NUVOSlipRegist.1 created by ProgID, and one-row condition recordsets built
// with the field types the report programs use.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "support/TempHome.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qreports_test {

using qgen_test::ConditionRow;
using qgen_test::kModulePath;

// A fresh NUVO_HOME with the module registered and one slip query object made by ProgID.
class SlipRegistTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVOSlipRegist> {
 protected:
  SlipRegistTest() : QueryClassTest(nuvqgenhan::kProgIdNUVOSlipRegist) {}

  nuvqgenhan::INUVOSlipRegist* slip() { return query(); }

  // Stores a known text, so that a failing call can be shown to keep it.
  std::string StoreMarker() {
    EXPECT_EQ(query()->SetNJucLastSlipCondition(-7), com::S_OK);
    return Text();
  }
};

// How often `part` stands in `text`.
inline size_t CountOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

}  // namespace qreports_test
