// The harness of the billing output tests: NUVODA.NUVORequest.1 created by ProgID in a fresh
// NUVO_HOME, one helper per text-building method, and the checks every method shares (a failed
// call keeps the stored text and names the class in its error information).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/com/ErrorInfo.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qreports_test {

using qgen_test::ConditionRow;

class RequestTest : public qgen_test::QueryClassTest<nuvqgenhan::INUVORequest> {
 protected:
  using Method = std::function<com::HRESULT(nuvqgenhan::INUVORequest*, ado::Recordset*)>;

  RequestTest() : QueryClassTest(nuvqgenhan::kProgIdNUVORequest) {}

  // The stored text after a successful call of the method with the row.
  std::string Build(const Method& method, const ConditionRow& row) {
    const ado::RecordsetPtr rs = row.Build();
    EXPECT_EQ(method(query(), rs.get()), com::S_OK);
    return Text();
  }

  // The method fails with hr for the row (nullopt: a null recordset), sets the class's error
  // information and keeps the text stored before.
  void ExpectFailureKeepsText(const Method& method, const std::optional<ConditionRow>& row,
                              com::HRESULT hr) {
    const ado::RecordsetPtr rs = row ? row->Build() : nullptr;
    qgen_test::ExpectFailureKeepsText(
        query(), nuvqgenhan::kProgIdNUVORequest, [&] { return method(query(), rs.get()); }, hr);
  }
};

inline com::HRESULT MirrorHead(nuvqgenhan::INUVORequest* q, ado::Recordset* c) {
  return q->SetMirrorHeadCondition(c);
}
inline com::HRESULT MirrorDitl(nuvqgenhan::INUVORequest* q, ado::Recordset* c) {
  return q->SetMirrorDitlCondition(c);
}
inline com::HRESULT SlipLines(nuvqgenhan::INUVORequest* q, ado::Recordset* c) {
  return q->SetDitlCondition(c);
}
inline com::HRESULT MovedOld(nuvqgenhan::INUVORequest* q, ado::Recordset* c) {
  return q->SetNSstMovedOldCondition(c);
}

}  // namespace qreports_test
