// The stored header totals of a shipment slip through the front: what its written lines give,
// whatever the client's header says, on insert and on update.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ShipmentBooks.h"

namespace {

using namespace nsyk_books;

class ShipmentStoredTotals : public ShipmentBooks {
 protected:
  // "amount|tax|included tax|in transit" of shipment `id` as stored.
  static std::string Stored(int32_t id) {
    return Rows(
        "SELECT NSykhKingaku1, NSykhKingaku2, NSykhKingaku3, NSykhKingaku4 FROM NSykh WHERE "
        "NSykhID = " +
        std::to_string(id));
  }
  static void SetHeader(ClientSlip& slip, const char* column, int64_t value) {
    slip.header->MoveFirst();
    slip.header->SetValue(column, Variant(Currency::Int(value)));
    slip.header->Update();
  }
};

// The server writes the lines itself (tax lines completed, lines left as offered not written),
// so a client cannot know the totals in advance: the header holds the lines' amount and tax.
TEST_F(ShipmentStoredTotals, AreTheWrittenLinesTotals) {
  const struct {
    const char* name;
    std::function<void(ClientSlip&)> fill;
    const char* stored;  // amount|tax|included tax|in transit
  } cases[] = {
      {"an amount of 5,000 over one line of 400",
       [](ClientSlip& s) { SetHeader(s, "NSykhKingaku1", 5000); }, "400|40|0|440\n"},
      {"a tax of 361 over the line's 40", [](ClientSlip& s) { SetHeader(s, "NSykhKingaku2", 361); },
       "400|40|0|440\n"},
      {"an included tax of 50 over a line with none",
       [](ClientSlip& s) { SetHeader(s, "NSykhKingaku3", 50); }, "400|40|0|440\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t order = InsertOrder({{.product = sample::kProductNotebook, .quantity = 10}});
    ClientSlip slip = TakeOver(order);
    Ship(slip, 0, 4, 2);
    c.fill(slip);
    int32_t id = 0;
    ASSERT_EQ(InsertShipment(slip, id), com::S_OK) << LastError();
    EXPECT_EQ(Stored(id), c.stored);
    EXPECT_EQ(BookDifferences(), "");
    // Sent back as read, with a header amount of its own: the update keeps the lines' totals.
    ClientSlip read = ReadShipment(id);
    SetHeader(read, "NSykhKingaku1", 777);
    ASSERT_EQ(UpdateShipment(id, read), com::S_OK) << LastError();
    EXPECT_EQ(Stored(id), c.stored);
    EXPECT_EQ(BookDifferences(), "");
    ASSERT_EQ(DeleteShipment(id), com::S_OK) << LastError();
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
}

}  // namespace
