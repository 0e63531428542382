// One line priced by the shipment screen as the shipment server prices it. An order of 3.333
// notebooks at 150.5 is registered and 1 of it shipped; the rest (2.333) is taken over through
// the shipment front, the server pricing the open quantity, and registered as the screen sends
// it. Under each company fraction setting the amount the server stores is the screen's amount of
// the same quantity and price, and the books add up afterwards.
#include <gtest/gtest.h>

#include <string>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/slipkit/FetchedSlip.h"
#include "host/BookCheck.h"
#include "host/SampleSlips.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "server/framework/PartnerRoundingCoding.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

using com::Currency;
using com::Variant;

class ShipmentLineAmount : public shipment_test::ShipmentFormFixture {
 protected:
  // Registers the order and the first shipment of 1; the stored order's id and number.
  std::pair<int32_t, int32_t> OrderWithOneShipped(int16_t setting) {
    // The order's amount as the order server prices it under the company's setting.
    const Currency amount =
        nuvtools::AmountOfQuantity(Currency::Text("3.333"), Currency::Text("150.5"),
                                   framework::PartnerRoundingCoding(setting));
    auto orders =
        Create<nuvnjucregist::INUVONJucRegistWrap>(nuvnjucregist::kProgIdNUVONJucRegistWrap);
    host::ClientSlip order = host::NotebookOrder(20240515, 10);
    order.lines->MoveFirst();
    order.lines->SetValue("NJucdSuryo", Variant(Currency::Text("3.333")));
    order.lines->SetValue("NJucdSketa", Variant(int16_t{3}));
    order.lines->SetValue("NJucdTketa", Variant(int16_t{1}));
    order.lines->SetValue("NJucdTanka", Variant(Currency::Text("150.5")));
    order.lines->SetValue("NJucdKingaku", Variant(amount));
    // Without a cost, the whole amount is the line's gross profit.
    order.lines->SetValue("NJucdArari", Variant(amount));
    order.lines->Update();
    order.header->MoveFirst();
    order.header->SetValue("NJuchKingaku1", Variant(amount));
    order.header->Update();
    order.header->MoveFirst();
    order.lines->MoveFirst();
    com::IDispatch* stored = nullptr;
    EXPECT_EQ(orders->InsertNDenpyo(80, order.header.get(), order.lines.get(), 0, "J5240", 0, "",
                                    &stored),
              com::S_OK)
        << LastError();
    const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(stored));
    written->MoveFirst();
    const int32_t id = written->GetValue("NJuchID").ToI4();
    const int32_t number = written->GetValue("NJuchDenno").ToI4();
    // The order as the screen reads it through the order front: not approved, its one line.
    const j9460::OrderSlipAnswer read = j9460::fronts::OrderSlip(id);
    read.header->MoveFirst();
    EXPECT_EQ(read.header->GetValue("NJuchCheckDate").ToI4(), 0);
    EXPECT_TRUE(read.detail);

    auto shipments =
        Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
    host::ClientSlip first;
    EXPECT_EQ(host::TakeOverShipment(*shipments, id, number, first), com::S_OK) << LastError();
    host::ShipPart(first, 1);
    com::IDispatch* shipped = nullptr;
    EXPECT_EQ(shipments->InsertNDenpyo(25, first.header.get(), first.lines.get(), 0, "J9460", 999,
                                       "", &shipped),
              com::S_OK)
        << LastError();
    if (shipped != nullptr)
      shipped->Release();
    return {id, number};
  }
};

TEST_F(ShipmentLineAmount, TheScreensAmountIsWhatTheServerStoresUnderEachFractionSetting) {
  const struct {
    int16_t stored;        // CompLastHasuuWayHanbai
    const char* expected;  // 2.333 at 150.5 = 351.1165
  } cases[] = {{0, "352"}, {1, "351"}, {2, "351"}, {5, "351"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Execute("UPDATE CompLast SET CompLastHasuuWayHanbai = " + std::to_string(c.stored));
    const auto [orderId, orderNumber] = OrderWithOneShipped(c.stored);
    j9460::CJ9460Doc* doc = OpenDocument();
    ASSERT_NE(doc, nullptr);

    // The rest of the order, built by the server and registered as the screen sends it.
    auto shipments =
        Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
    host::ClientSlip rest;
    ASSERT_EQ(host::TakeOverShipment(*shipments, orderId, orderNumber, rest), com::S_OK)
        << LastError();
    // The clerk ships all that is left (instruction 1, 全数).
    for (rest.lines->MoveFirst(); !rest.lines->IsEOF(); rest.lines->MoveNext()) {
      if (nuvtools::ShortValue(*rest.lines, "NSykdMkbn") == 0) {
        rest.lines->SetValue("NsykdSiji", Variant(int16_t{1}));
        rest.lines->Update();
      }
    }
    rest.header->MoveFirst();
    rest.lines->MoveFirst();
    const ado::RecordsetPtr written = j9460::fronts::InsertSlip(*rest.header, *rest.lines, false);
    ASSERT_TRUE(written);
    written->MoveFirst();
    const int32_t slipId = written->GetValue("NSykhID").ToI4();
    const Currency stored = nuvtools::AmountValue(
        Value("SELECT NSykdKingaku FROM NSykd WHERE NSykdMkbn = 0 AND NSykdNHedID = " +
              std::to_string(slipId)));
    const Currency quantity = nuvtools::AmountValue(
        Value("SELECT NSykdSuryo FROM NSykd WHERE NSykdMkbn = 0 AND NSykdNHedID = " +
              std::to_string(slipId)));
    EXPECT_EQ(quantity, Currency::Text("2.333"));

    Currency screens;
    ASSERT_TRUE(doc->arithmetic().CheckLineAmountRange(quantity, Currency::Text("150.5"),
                                                       doc->amountRounding(), screens));
    EXPECT_EQ(screens, stored);
    EXPECT_EQ(stored, Currency::Text(c.expected));
  }
  std::string differences;
  for (const host::BookDifference& d : host::CheckBooks(session()))
    differences += host::Describe(d) + "\n";
  EXPECT_EQ(differences, "");
  for (const std::string& box : TakeBoxes())
    ADD_FAILURE() << box;
}

}  // namespace
