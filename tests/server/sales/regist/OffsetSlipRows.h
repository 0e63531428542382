// What the offset slip cases of the insert and the update roads share: the two partners and the
// lines of a payment or deposit slip.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "NDfRegistFixture.h"
#include "platform/schema/EmptyLayouts.h"

namespace ndfregist_test {

// Customer 1001 (tax method 2) and supplier 2001 (tax method 3), valid throughout, through the
// fixture's `insert` (RegistTest::Insert).
template <class Insert>
void InsertOffsetPartners(Insert insert) {
  insert("NTmsm", {{"NTmsmID", I4(1)},
                   {"NTmsmOldID", I4(1001)},
                   {"NTmsmTax", I2(2)},
                   {"NTmsmRealStartDate", I4(20200101)},
                   {"NTmsmRealEndDate", I4(99991231)}});
  insert("NRmsm", {{"NRmsmID", I4(1)},
                   {"NRmsmOldID", I4(2001)},
                   {"NRmsmTax", I2(3)},
                   {"NRmsmRealStartDate", I4(20200101)},
                   {"NRmsmRealEndDate", I4(99991231)}});
}

// Lines of (class, partner, amount), numbered from 1.
inline ado::RecordsetPtr OffsetLines(int16_t kind,
                                     std::vector<std::tuple<int, int32_t, int>> rows) {
  ado::RecordsetPtr lines;
  EXPECT_EQ(nuvschema::MakeNDfRecordset(lines), com::S_OK);
  int16_t eda = 1;
  for (const auto& [lineClass, partner, amount] : rows) {
    lines->AddNew();
    lines->SetValue("NDfDkbn", I2(kind));
    lines->SetValue("NDfEda", I2(eda++));
    lines->SetValue("NDfKu", I2(lineClass));
    lines->SetValue("NDfKo", I2(12));
    lines->SetValue("NDfLink1OldID", I4(partner));
    lines->SetValue("NDfKingaku", Cy(amount));
    lines->Update();
  }
  return lines;
}

}  // namespace ndfregist_test
