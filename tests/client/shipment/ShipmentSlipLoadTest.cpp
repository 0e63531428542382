// A stored slip read into the document, and the refresh from the masters: the slip on screen
// changes only once the whole answer was read; a row the screen cannot hold, or a failing
// server, leaves it and its typed input as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/SlipRecordsets.h"
#include "host/SampleSlips.h"
#include "platform/classes/ClassRegistry.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

class ShipmentSlipLoad : public shipment_test::ShipmentFormFixture {};

TEST_F(ShipmentSlipLoad, ALineNumberOutsideTheSlotsRefusesTheLoadAndKeepsTheTypedSlip) {
  const int32_t id = StoredShipment();
  Execute("UPDATE NSykd SET NSykdEda = 250 WHERE NSykdMkbn = 0 AND NSykdNHedID = " +
          std::to_string(id));
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  doc->Slip().header.NSykhTekmei.AssignUtf8("入力中");
  doc->Slip().lines[0].NSykdMei.AssignUtf8("入力中の行");
  const j9460::ShipmentSlipBlock typed = doc->Slip();
  EXPECT_FALSE(doc->LoadSlipRecordsets(id));
  EXPECT_TRUE(doc->Slip() == typed);
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{j9460::SlipRecordsets::kLineNumberText});
}

TEST_F(ShipmentSlipLoad, AFailingRefreshKeepsTheSlipAndItsUnsavedLines) {
  j9460::CJ9460Doc* doc = OpenDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->LoadSlipRecordsets(StoredShipment()));
  doc->Slip().lines[1] = doc->Slip().lines[0];
  doc->Slip().lines[1].NSykdMei.AssignUtf8("保存前の行");
  const j9460::ShipmentSlipBlock typed = doc->Slip();
  {
    com::ClassOverride failing(nuvnsykregist::kClsidNUVONSykRegistWrap,
                               [](const com::IID&, void**) { return com::E_FAIL; });
    EXPECT_FALSE(doc->ReloadSlip());
  }
  EXPECT_TRUE(doc->Slip() == typed);
  EXPECT_EQ(TakeBoxes().size(), 1u);
  // Once the server answers, the lines come back from it, the unsaved one with them.
  EXPECT_TRUE(doc->ReloadSlip());
  EXPECT_EQ(doc->Slip().lines[1].NSykdMei.Utf8(), "保存前の行");
  EXPECT_TRUE(doc->IsModified());
}

}  // namespace
