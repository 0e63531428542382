// The order step of a shipment update on a real database: the stored lines the update hands it
// are taken only while the call holds the write lock they were read under.
#include <gtest/gtest.h>

#include "RegistFixture.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/shipment/regist/NSykRegistOrderOnUpdate.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using namespace nuvnsykregist;

class ShipmentOrderOnUpdate : public nsyk_test::RegistTest {};

// Stored lines handed over by a call that holds no write lock (it read nothing to rewrite):
// another call may have changed the rows since, so the step reads them itself. Order line 5001
// has 4 of 10 shipped by the stored line; the slip now ships 6, so 2 more are shipped, not what
// the stale copy (1 stored) would make of it.
TEST_F(ShipmentOrderOnUpdate, StoredLinesReadWithoutTheWriteLockAreReadAnew) {
  Insert("NJuch", {{"NJuchID", I4(900)},
                   {"NJuchDkbn", I2(80)},
                   {"NJuchDenno", I4(900)},
                   {"NJuchYmd1", I4(nsyk_test::kSlipDate)},
                   {"NJuchLink1OldID", I4(1001)},
                   {"NJuchTax", I2(1)},
                   {"NJuchCheckDate", I4(0)},
                   {"NJuchCloseDate", I4(0)},
                   {"NJuchConditionClass", I2(1)}});
  Insert("NJucd", {{"NJucdID", I4(5001)},
                   {"NJucdNHedID", I4(900)},
                   {"NJucdDkbn", I2(80)},
                   {"NJucdEda", I2(0)},
                   {"NJucdMkbn", I2(0)},
                   {"NJucdConditionClass", I2(1)},
                   {"NJucdNSmsmOldID", I4(0)},
                   {"NJucdNEmsSoOldID", I4(0)},
                   {"NJucdSuryo", Cy("10")},
                   {"NJucdTanka", Cy("100")},
                   {"NJucdKingaku", Cy("1000")},
                   {"NJucdRuikei", Cy("0")},
                   {"NJucdHaraiRuikei", Cy("4")},
                   {"NJucdSumiFlg", I2(0)},
                   {"NJucdSumiFlgType", I2(0)},
                   {"NJucdSketa", I2(0)},
                   {"NJucdTax", I2(2)},
                   {"NJucdTaxRate", Cy("0.1")},
                   {"NJucdKomi", I2(0)}});
  InsertShipment(40, {{"NSykhNJuchID", I4(900)}});
  InsertShipmentLine(101, 40, 0, {{"NSykdSuryo", Cy("4")}, {"NSykdNJucdID", I4(5001)}});

  const ado::RecordsetPtr lines = ClientLines();
  AddLine(*lines, {{"NSykdID", I4(101)}, {"NSykdSuryo", Cy("6")}, {"NSykdNJucdID", I4(5001)}});
  ado::RecordsetPtr stale;
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("NSykdID", stale), com::S_OK);
  AddLine(*stale, {{"NSykdID", I4(101)}, {"NSykdSuryo", Cy("1")}, {"NSykdNJucdID", I4(5001)}});
  const HRESULT hr = Run([&](const ShipmentCall& call) {
    regist::UpdateOrderOnUpdate(call, {"J9460", 999, true}, 40, 900, *lines, stale.get());
  });
  ASSERT_TRUE(com::SUCCEEDED(hr)) << LastError();
  EXPECT_EQ(Shown(Value("SELECT NJucdHaraiRuikei FROM NJucd WHERE NJucdID = 5001")), "6");
}

}  // namespace
