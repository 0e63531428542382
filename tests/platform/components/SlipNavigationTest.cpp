/*
 * Checks that the slip tables' navigation refuses a condition row set with no current record. One
 * template builds the three bad inputs and runs each through both directions, so a single test can
 * cover the order, shipment and arrangement interfaces, which share the call's shape but not their
 * id column.
 */
#include <gtest/gtest.h>

#include <string>

#include "ComponentsFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"

namespace {

using namespace components;

class SlipNavigationTest : public nuvo_test::ComponentsFixture {
 protected:
  // Each way a condition row can lack its current record: none given, an empty row set (BOF and
  // EOF), and one whose cursor stands before its only record (BOF alone).
  template <class Navigation>
  void ExpectEveryMissingRowRefused(const com::CLSID& clsid, const std::string& idColumn) {
    auto navigation = Create<Navigation>(clsid);
    ASSERT_TRUE(navigation);
    ado::RecordsetPtr empty = ado::MakeRecordset({{idColumn, ado::adInteger}});
    ado::RecordsetPtr beforeFirst = ado::MakeRecordset({{idColumn, ado::adInteger}});
    beforeFirst->AddNew();
    beforeFirst->SetValue(idColumn, com::Variant(int32_t{1}));
    beforeFirst->Update();
    // Stepping back from the first record leaves BOF set and EOF clear although a record exists,
    // so a check of EOF or of the record count alone would let this cursor through.
    beforeFirst->MoveFirst();
    beforeFirst->MovePrevious();
    ASSERT_TRUE(beforeFirst->IsBOF());
    ASSERT_FALSE(beforeFirst->IsEOF());
    // The cast gives the braced list one element type; a bare nullptr beside the raw pointers
    // would not deduce.
    for (ado::Recordset* conditions :
         {static_cast<ado::Recordset*>(nullptr), empty.get(), beforeFirst.get()}) {
      for (const bool next : {false, true}) {
        ado::RecordsetPtr rows;
        const HRESULT hr = next ? navigation->GetNextSlip("ctx", 80, conditions, 3, 3, 1, rows)
                                : navigation->GetPreviousSlip("ctx", 80, conditions, 3, 3, 1, rows);
        EXPECT_EQ(hr, com::E_POINTER) << idColumn << (next ? " next" : " previous");
        EXPECT_EQ(LastError(), "No navigation condition row");
        // A refused call must leave the caller's row set null, not an empty one.
        EXPECT_FALSE(rows);
      }
    }
  }
};

TEST_F(SlipNavigationTest, EverySlipTableRefusesAConditionRowWithoutACurrentRecord) {
  ExpectEveryMissingRowRefused<IOrderSlipNavigation>(kClsidOrderSlipTableComponent, "NJuchID");
  ExpectEveryMissingRowRefused<IShipmentSlipNavigation>(kClsidShipmentSlipTableComponent,
                                                        "NSykhID");
  ExpectEveryMissingRowRefused<IArrangementSlipNavigation>(kClsidArrangementTableComponent,
                                                           "HanTehaiID");
}

}  // namespace
