// Shipment roads through the fronts on the sample company, each of which once broke the books
// while answering S_OK: after every step the order lines, the stock, the received backlog and the
// in-transit stock are what the road must leave, the book check finds no difference and the
// in-transit stock and each shipment line's invoiced quantity are what the live slips make of
// them; each road followed by its inverse leaves every table as before.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShipmentBooks.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"
#include "server/order/NJucRegistResults.h"
#include "server/sales/NDfRegistResults.h"
#include "support/RacingLocks.h"
#include "support/RacingReads.h"

namespace {

using namespace nsyk_books;
using nuvnsykregist::NSYKREG_E_DITL_INFO;
using nuvnsykregist::NSYKREG_E_HEAD_INFO;
using nuvnsykregist::NSYKREG_E_RSCOUNT;

constexpr int32_t kNotebook = sample::kProductNotebook;
constexpr int32_t kPen = sample::kProductPen;

// What a shipment line does: goods line `index` of the order ships `quantity` with `instruction`.
struct Shipped {
  int index;
  int64_t quantity;
  int16_t instruction;
};

class ShipmentBooksRoads : public ShipmentBooks {
 protected:
  // Notebooks 10 at 150 and, with `pens`, pens 5 at 100 (2,000 in all), for customer C001.
  int32_t Order(bool pens = true, bool approve = false) {
    std::vector<Goods> goods = {{.product = kNotebook, .quantity = 10, .price = 150}};
    if (pens)
      goods.push_back({.product = kPen, .quantity = 5, .price = 100});
    return InsertOrder(goods, approve);
  }
  // A shipment of `order` as the shipment screen takes it over, the lines shipped as given, the
  // lines in `removed` taken out of the slip (indexes after the shipping).
  ClientSlip Shipment(int32_t order, const std::vector<Shipped>& shipped,
                      const std::vector<int>& removed = {}) {
    ClientSlip slip = TakeOver(order);
    for (const Shipped& s : shipped)
      Ship(slip, s.index, s.quantity, s.instruction);
    for (auto at = removed.rbegin(); at != removed.rend(); ++at)
      Remove(slip, *at);
    return slip;
  }
  int32_t Insert(const ClientSlip& slip) {
    int32_t id = 0;
    EXPECT_EQ(InsertShipment(slip, id), com::S_OK) << LastError();
    EXPECT_NE(id, 0);
    return id;
  }
  // The figures a road is checked by: the order's lines ("quantity|sold|shipped|done") and
  // totals, "stock|received backlog|in transit" of notebooks and pens.
  static std::string Figures(int32_t order) {
    return OrderLines(order) + "totals " + OrderTotals(order) + "notebooks " + Stock(kNotebook) +
           "pens " + Stock(kPen);
  }
  // Every table as text but the sales slips' own (a sales slip retires its versions) and the
  // writers' stamps (the program and vendor of the last write: an inverse road is a write too).
  static nuvo_test::TableSnapshot Tables() {
    return nuvo_test::SnapshotTables(nuvo_test::RoundTripLeftOut({kSalesTables, Stamp}));
  }
  static std::string Changes(const nuvo_test::TableSnapshot& before) {
    return nuvo_test::TableChanges(before, Tables());
  }
  // The same without the ids of the order line images (NJucdImage), which a step made again
  // takes anew.
  static nuvo_test::TableSnapshot TablesButImageIds() {
    return nuvo_test::SnapshotTables(nuvo_test::RoundTripLeftOut(
        {kSalesTables, [](const std::string& table, const std::string& column) {
           return Stamp(table, column) || (table == "NJucdImage" && column == "njucdimageid");
         }}));
  }

 private:
  static bool Stamp(const std::string&, const std::string& column) {
    return column.ends_with("programclass") || column.ends_with("vendortype");
  }
};

// Shipping part of an order leaves the lines the clerk did not touch on the order: a line left as
// offered (instruction 0) still names its order line, which stays open, and on an approved order
// it is no change of the order. The delete gives back what was shipped.
TEST_F(ShipmentBooksRoads, ALineLeftAsOfferedStaysOpenOnItsOrder) {
  for (const bool approved : {false, true}) {
    SCOPED_TRACE(approved ? "approved order" : "order");
    const int32_t order = Order(true, approved);
    const nuvo_test::TableSnapshot before = Tables();
    const std::string figures = Figures(order);
    EXPECT_EQ(figures, "10|0|0|0\n5|0|0|0\ntotals 2000|200\nnotebooks 0|10|0\npens 0|5|0\n");
    const int32_t id = Insert(Shipment(order, {{0, 4, 2}}));
    EXPECT_EQ(Figures(order), "10|0|4|0\n5|0|0|0\ntotals 2000|200\nnotebooks -4|6|4\npens 0|5|0\n");
    EXPECT_EQ(ShipmentLines(id), "4|0|0|0\n");
    EXPECT_EQ(Differences(), "");
    ASSERT_EQ(DeleteShipment(id), com::S_OK) << LastError();
    EXPECT_EQ(Figures(order), figures);
    EXPECT_EQ(Changes(before), "");
    EXPECT_EQ(Differences(), "");
    if (approved) {
      ASSERT_EQ(fronts().ApproveOrder(order, 80, Variant::Date(0.0), false), com::S_OK)
          << LastError();
    }
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
}

// One shipment of an order and its delete, in either approval mode; in mode 1 the slip is
// approved and the approval withdrawn before it is deleted, and it books the order only while
// approved.
struct Road {
  const char* name;
  bool pens;
  std::vector<Shipped> shipped;
  std::vector<int> removed;  // goods lines taken out of the slip
  std::string booked;        // Figures once the shipment counts
  // Figures once approved, when they differ: an approval books each line's quantity, closes a
  // line at it only for instruction 3 or more than ordered, and releases no line.
  std::string approved = {};
  // Whether the slip may wait for approval (an unreflected slip ships no more than ordered).
  bool awaitsApproval = true;
};

TEST_F(ShipmentBooksRoads, EachRoadAndItsInverseLeaveEveryTableAsBefore) {
  const Road roads[] = {
      {"instruction 2 ships part",
       false,
       {{0, 4, 2}},
       {},
       "10|0|4|0\ntotals 1500|150\nnotebooks -4|6|4\npens 0|0|0\n"},
      {"instruction 2 ships the rest",
       false,
       {{0, 10, 2}},
       {},
       "10|0|10|1\ntotals 1500|150\nnotebooks -10|0|10\npens 0|0|0\n"},
      {"instruction 2 ships more: the order follows",
       false,
       {{0, 12, 2}},
       {},
       "12|0|12|1\ntotals 1800|180\nnotebooks -12|0|12\npens 0|0|0\n",
       "",
       false},
      {"instruction 1 ships part and closes the line at it",
       false,
       {{0, 7, 1}},
       {},
       "7|0|7|1\ntotals 1050|105\nnotebooks -7|0|7\npens 0|0|0\n",
       "10|0|7|0\ntotals 1500|150\nnotebooks -7|3|7\npens 0|0|0\n"},
      {"instruction 3 closes the line at what it ships",
       false,
       {{0, 7, 3}},
       {},
       "7|0|7|1\ntotals 1050|105\nnotebooks -7|0|7\npens 0|0|0\n"},
      {"a line taken out of the slip is released",
       true,
       {{0, 4, 2}},
       {1},
       "10|0|4|0\ntotals 1500|150\nnotebooks -4|6|4\npens 0|0|0\n",
       "10|0|4|0\n5|0|0|0\ntotals 2000|200\nnotebooks -4|6|4\npens 0|5|0\n"},
      {"two lines, one in part",
       true,
       {{0, 10, 2}, {1, 2, 2}},
       {},
       "10|0|10|1\n5|0|2|0\ntotals 2000|200\nnotebooks -10|0|10\npens -2|3|2\n"},
  };
  for (const int16_t mode : {0, 1}) {
    SetShipmentApprovalMode(mode);
    for (const Road& road : roads) {
      if (mode == 1 && !road.awaitsApproval)
        continue;
      SCOPED_TRACE(std::string(road.name) + (mode == 1 ? ", approval mode 1" : ""));
      const int32_t order = Order(road.pens);
      const nuvo_test::TableSnapshot before = Tables();
      const std::string figures = Figures(order);
      const int32_t id = Insert(Shipment(order, road.shipped, road.removed));
      EXPECT_EQ(Differences(), "");
      if (mode == 1) {
        EXPECT_EQ(Figures(order), figures);
        ASSERT_EQ(ApproveShipment(id, true), com::S_OK) << LastError();
      }
      const std::string& booked = mode == 1 && !road.approved.empty() ? road.approved : road.booked;
      EXPECT_EQ(Figures(order), booked);
      EXPECT_EQ(Differences(), "");
      if (mode == 1) {
        const nuvo_test::TableSnapshot approved = TablesButImageIds();
        ASSERT_EQ(ApproveShipment(id, false), com::S_OK) << LastError();
        EXPECT_EQ(Figures(order), figures);
        EXPECT_EQ(Differences(), "");
        ASSERT_EQ(ApproveShipment(id, true), com::S_OK) << LastError();
        EXPECT_EQ(nuvo_test::TableChanges(approved, TablesButImageIds()), "");
        EXPECT_EQ(Figures(order), booked);
      }
      ASSERT_EQ(shipments().DeleteNDenpyo(id, kShipmentKind, kShipmentProgram, 0, "", -1, 0),
                com::S_OK)
          << LastError();
      EXPECT_EQ(Figures(order), figures);
      EXPECT_EQ(Changes(before), "");
      EXPECT_EQ(Differences(), "");
      ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
    }
  }
}

// Two shipments of one order, the second releasing the line the first shipped part of; each
// delete gives back what its own insert changed.
TEST_F(ShipmentBooksRoads, ASecondShipmentReleasingALineIsUndoneByItsOwnDelete) {
  const int32_t order = Order();
  const nuvo_test::TableSnapshot before = Tables();
  const int32_t first = Insert(Shipment(order, {{1, 2, 2}}));
  const nuvo_test::TableSnapshot afterFirst = Tables();
  EXPECT_EQ(Figures(order), "10|0|0|0\n5|0|2|0\ntotals 2000|200\nnotebooks 0|10|0\npens -2|3|2\n");
  // The pen line left out: closed at the 2 shipped.
  const int32_t second = Insert(Shipment(order, {{0, 4, 2}}, {1}));
  EXPECT_EQ(Figures(order), "10|0|4|0\n2|0|2|1\ntotals 1700|170\nnotebooks -4|6|4\npens -2|0|2\n");
  EXPECT_EQ(Differences(), "");
  ASSERT_EQ(DeleteShipment(second), com::S_OK) << LastError();
  EXPECT_EQ(Changes(afterFirst), "");
  EXPECT_EQ(Differences(), "");
  ASSERT_EQ(DeleteShipment(first), com::S_OK) << LastError();
  EXPECT_EQ(Changes(before), "");
  EXPECT_EQ(Differences(), "");
}

// Updates that change a shipment's lines move its order with them, and the shipment's delete puts
// the order back as it was before the first of them: a line shipping more than ordered (the order
// line raised to it), then less again (the line gives the raise back: it orders its own 10), and
// a line taken out of the slip.
TEST_F(ShipmentBooksRoads, UpdatesOfAShipmentAreUndoneByItsDelete) {
  for (const int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode == 1 ? "approval mode 1" : "approval mode 0");
    SetShipmentApprovalMode(mode);
    const int32_t order = Order();
    const nuvo_test::TableSnapshot before = Tables();
    const std::string figures = Figures(order);
    const int32_t id = Insert(Shipment(order, {{0, 4, 2}, {1, 2, 2}}));
    if (mode == 1) {
      // Changed while it waits for approval, it books nothing yet.
      ClientSlip waiting = ReadShipment(id);
      Ship(waiting, 0, 5, 2);
      ASSERT_EQ(UpdateShipment(id, waiting), com::S_OK) << LastError();
      EXPECT_EQ(Figures(order), figures);
      EXPECT_EQ(Differences(), "");
      ASSERT_EQ(ApproveShipment(id, true), com::S_OK) << LastError();
      // Without approvals the stamp goes and the slip stays reflected, to be changed again.
      SetShipmentApprovalMode(0);
      ASSERT_EQ(ApproveShipment(id, false), com::S_OK) << LastError();
    }
    EXPECT_EQ(Figures(order), (mode == 1 ? std::string("10|0|5|0\n") : std::string("10|0|4|0\n")) +
                                  "5|0|2|0\ntotals 2000|200\nnotebooks " +
                                  (mode == 1 ? "-5|5|5" : "-4|6|4") + "\npens -2|3|2\n");
    ClientSlip more = ReadShipment(id);
    Ship(more, 0, 12, 0);
    Remove(more, 1);
    ASSERT_EQ(UpdateShipment(id, more), com::S_OK) << LastError();
    EXPECT_EQ(ShipmentLines(id), "12|0|0|0\n");
    EXPECT_EQ(Figures(order),
              "12|0|12|1\n5|0|0|0\ntotals 2300|230\nnotebooks -12|0|12\npens 0|5|0\n");
    EXPECT_EQ(Differences(), "");
    ClientSlip less = ReadShipment(id);
    Ship(less, 0, 6, 0);
    ASSERT_EQ(UpdateShipment(id, less), com::S_OK) << LastError();
    EXPECT_EQ(Figures(order), "10|0|6|0\n5|0|0|0\ntotals 2000|200\nnotebooks -6|4|6\npens 0|5|0\n");
    EXPECT_EQ(Differences(), "");
    ASSERT_EQ(DeleteShipment(id), com::S_OK) << LastError();
    SetShipmentApprovalMode(mode);
    EXPECT_EQ(Figures(order), figures);
    EXPECT_EQ(Changes(before), "");
    EXPECT_EQ(Differences(), "");
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
}

// A slip saved reflected after it waited for approval books its order then, every line that
// names an order line: one without an instruction ships its quantity in part. One whose order
// line another slip finished meanwhile is refused.
TEST_F(ShipmentBooksRoads, AnUpdateThatTurnsASlipReflectedBooksEveryLine) {
  const int32_t order = Order(false);
  const nuvo_test::TableSnapshot before = Tables();
  SetShipmentApprovalMode(1);
  const int32_t waiting = Insert(Shipment(order, {{0, 4, 2}}));
  SetShipmentApprovalMode(0);
  ClientSlip asRead = ReadShipment(waiting);
  Ship(asRead, 0, 5, 0);
  ASSERT_EQ(UpdateShipment(waiting, asRead), com::S_OK) << LastError();
  EXPECT_EQ(Figures(order), "10|0|5|0\ntotals 1500|150\nnotebooks -5|5|5\npens 0|0|0\n");
  EXPECT_EQ(Differences(), "");
  ASSERT_EQ(DeleteShipment(waiting), com::S_OK) << LastError();
  EXPECT_EQ(Changes(before), "");

  SetShipmentApprovalMode(1);
  const int32_t late = Insert(Shipment(order, {{0, 4, 2}}));
  SetShipmentApprovalMode(0);
  const int32_t whole = Insert(Shipment(order, {{0, 10, 2}}));
  EXPECT_EQ(Figures(order), "10|0|10|1\ntotals 1500|150\nnotebooks -10|0|10\npens 0|0|0\n");
  const nuvo_test::TableSnapshot finished = Tables();
  EXPECT_EQ(UpdateShipment(late, ReadShipment(late)), NSYKREG_E_DITL_INFO);
  EXPECT_EQ(LastError(), "出荷処理が終了した受注伝票に対しては出荷できません。");
  EXPECT_EQ(Changes(finished), "");
  EXPECT_EQ(Differences(), "");
  ASSERT_EQ(DeleteShipment(whole), com::S_OK) << LastError();
  ASSERT_EQ(DeleteShipment(late), com::S_OK) << LastError();
  EXPECT_EQ(Changes(before), "");
}

// An order line another shipment names is not released by a slip that leaves it out, even when
// that shipment gave its quantity back by cancelling its remainder in transit: the line would be
// gone under it.
TEST_F(ShipmentBooksRoads, ALineAnotherShipmentNamesIsNotReleased) {
  const int32_t order = Order();
  const int32_t first = Insert(Shipment(order, {{0, 4, 2}, {1, 3, 2}}));
  ASSERT_EQ(CloseShipment(first, true), com::S_OK) << LastError();
  EXPECT_EQ(Figures(order), "10|0|0|0\n5|0|0|0\ntotals 2000|200\nnotebooks 0|10|0\npens 0|5|0\n");
  const nuvo_test::TableSnapshot cancelled = Tables();
  int32_t id = 0;
  EXPECT_EQ(InsertShipment(Shipment(order, {{0, 2, 2}}, {1}), id), NSYKREG_E_DITL_INFO);
  EXPECT_EQ(LastError(),
            "他の売上・販売出荷伝票で使用されている受注明細を削除することはできません。");
  EXPECT_EQ(Changes(cancelled), "");
  ASSERT_EQ(CloseShipment(first, false), com::S_OK) << LastError();
  EXPECT_EQ(Differences(), "");
}

// A shipment invoiced by sales slips: its delete and an update below what is invoiced are
// refused; updates of the shipment and of the sales slip, and the sales slip's delete, keep the
// in-transit stock and the invoiced quantity; then the shipment's delete leaves every table as
// before.
TEST_F(ShipmentBooksRoads, InvoicedShipmentsKeepTheirInvoicedQuantityAndInTransitStock) {
  for (const int16_t salesMode : {0, 1}) {
    SCOPED_TRACE(salesMode == 1 ? "sales approval mode 1" : "sales approval mode 0");
    SetSalesApprovalMode(salesMode);
    const int32_t order = Order(false);
    const nuvo_test::TableSnapshot before = Tables();
    const int32_t id = Insert(Shipment(order, {{0, 10, 2}}));
    EXPECT_EQ(Figures(order), "10|0|10|1\ntotals 1500|150\nnotebooks -10|0|10\npens 0|0|0\n");

    int32_t sale = 0;
    ASSERT_EQ(InsertSale(Invoice(id, {4}), sale), com::S_OK) << LastError();
    if (salesMode == 1) {
      // Awaiting approval, the sale invoices nothing yet.
      EXPECT_EQ(ShipmentLines(id), "10|0|0|0\n");
      EXPECT_EQ(Stock(kNotebook), "-10|0|10\n");
      EXPECT_EQ(Differences(), "");
      ASSERT_EQ(ApproveSale(sale, true), com::S_OK) << LastError();
    }
    EXPECT_EQ(ShipmentLines(id), "10|4|0|0\n");
    EXPECT_EQ(Figures(order), "10|4|6|1\ntotals 1500|150\nnotebooks -10|0|6\npens 0|0|0\n");
    EXPECT_EQ(Differences(), "");

    const nuvo_test::TableSnapshot invoiced = Tables();
    ClientSlip cut = ReadShipment(id);
    Ship(cut, 0, 3, 0);
    EXPECT_EQ(UpdateShipment(id, cut), NSYKREG_E_DITL_INFO);
    EXPECT_EQ(LastError(), "出荷が済んだ数量より少ない数量にはできません。");
    EXPECT_EQ(Changes(invoiced), "");
    const int32_t number =
        Value("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + std::to_string(sale)).ToI4();
    ASSERT_EQ(DeleteShipment(id), NSYKREG_E_RSCOUNT);
    EXPECT_EQ(LastError(),
              "売上伝票で参照されている販売出荷伝票の削除はできません。\n売上伝票番号" +
                  std::to_string(number));
    EXPECT_EQ(Changes(invoiced), "");

    // Saved while approvals are needed, it would wait for approval again under its sales slips.
    SetShipmentApprovalMode(1);
    EXPECT_EQ(UpdateShipment(id, ReadShipment(id)), NSYKREG_E_HEAD_INFO);
    EXPECT_EQ(
        LastError(),
        "売上伝票が作成されている伝票を未反映伝票へ変更する修正はできません。\n売上伝票番号:" +
            std::to_string(number));
    SetShipmentApprovalMode(0);
    EXPECT_EQ(Changes(invoiced), "");

    ClientSlip changed = ReadShipment(id);
    Ship(changed, 0, 8, 0);
    ASSERT_EQ(UpdateShipment(id, changed), com::S_OK) << LastError();
    EXPECT_EQ(ShipmentLines(id), "8|4|0|0\n");
    EXPECT_EQ(Figures(order), "10|4|4|0\ntotals 1500|150\nnotebooks -8|2|4\npens 0|0|0\n");
    EXPECT_EQ(Differences(), "");

    if (salesMode == 1) {
      // An approved sales slip is changed once its approval is withdrawn.
      ASSERT_EQ(ApproveSale(sale, false), com::S_OK) << LastError();
      EXPECT_EQ(ShipmentLines(id), "8|0|0|0\n");
      EXPECT_EQ(Stock(kNotebook), "-8|2|8\n");
      EXPECT_EQ(Differences(), "");
    }
    int32_t newSale = 0;
    ASSERT_EQ(UpdateSale(sale, ChangedSale(sale, {6}), newSale), com::S_OK) << LastError();
    if (salesMode == 1) {
      EXPECT_EQ(ShipmentLines(id), "8|0|0|0\n");
      EXPECT_EQ(Differences(), "");
      ASSERT_EQ(ApproveSale(newSale, true), com::S_OK) << LastError();
    }
    EXPECT_EQ(ShipmentLines(id), "8|6|0|0\n");
    EXPECT_EQ(Figures(order), "10|6|2|0\ntotals 1500|150\nnotebooks -8|2|2\npens 0|0|0\n");
    EXPECT_EQ(Differences(), "");

    if (salesMode == 1) {
      ASSERT_EQ(ApproveSale(newSale, false), com::S_OK) << LastError();
    }
    ASSERT_EQ(DeleteSale(newSale), com::S_OK) << LastError();
    EXPECT_EQ(ShipmentLines(id), "8|0|0|0\n");
    EXPECT_EQ(Figures(order), "10|0|8|0\ntotals 1500|150\nnotebooks -8|2|8\npens 0|0|0\n");
    EXPECT_EQ(Differences(), "");
    ASSERT_EQ(DeleteShipment(id), com::S_OK) << LastError();
    EXPECT_EQ(Changes(before), "");
    EXPECT_EQ(Differences(), "");
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
}

// Cancelling the in-transit remainder of an invoiced shipment gives the rest back to the stock
// and the order and takes it out of transit; the restore books it again.
TEST_F(ShipmentBooksRoads, CancellationAndRestoreMoveTheInTransitStock) {
  const int32_t order = Order(false);
  const int32_t id = Insert(Shipment(order, {{0, 10, 2}}));
  int32_t sale = 0;
  ASSERT_EQ(InsertSale(Invoice(id, {4}), sale), com::S_OK) << LastError();
  const nuvo_test::TableSnapshot invoiced = Tables();
  const std::string figures = Figures(order);
  EXPECT_EQ(figures, "10|4|6|1\ntotals 1500|150\nnotebooks -10|0|6\npens 0|0|0\n");

  ASSERT_EQ(CloseShipment(id, true), com::S_OK) << LastError();
  EXPECT_EQ(ShipmentLines(id), "10|4|6|1\n");
  EXPECT_EQ(Figures(order), "10|4|0|0\ntotals 1500|150\nnotebooks -4|6|0\npens 0|0|0\n");
  EXPECT_EQ(Differences(), "");
  ASSERT_EQ(CloseShipment(id, false), com::S_OK) << LastError();
  EXPECT_EQ(Figures(order), figures);
  EXPECT_EQ(Changes(invoiced), "");
  EXPECT_EQ(Differences(), "");
}

// A line naming an order line that its order does not have, a line naming an order line while
// the slip names no order, and a shipment from a closed order are refused, and nothing changes.
TEST_F(ShipmentBooksRoads, ShipmentsThatDoNotFitTheirOrderAreRefused) {
  const int32_t order = Order();
  const int32_t other = Order(false);
  const int32_t otherLine = OrderLineIds(other).front();
  struct Refusal {
    const char* name;
    std::function<void(ClientSlip&)> change;
    com::HRESULT code;
    std::string text;
  };
  const auto lineOf = [](int32_t orderLine) {
    return [orderLine](ClientSlip& slip) {
      slip.lines->MoveFirst();
      slip.lines->SetValue("NSykdNJucdID", Variant(orderLine));
      slip.lines->Update();
    };
  };
  const Refusal refusals[] = {
      {"a stale copy's order line", lineOf(999999), NSYKREG_E_HEAD_INFO,
       std::string(nuvnsykregist::kTextSlipChanged)},
      {"another order's line", lineOf(otherLine), NSYKREG_E_HEAD_INFO,
       std::string(nuvnsykregist::kTextSlipChanged)},
      {"an order line while the slip names no order",
       [](ClientSlip& slip) {
         slip.header->MoveFirst();
         slip.header->SetValue("NSykhNJuchID", Variant(int32_t{0}));
         slip.header->Update();
       },
       NSYKREG_E_HEAD_INFO, std::string(nuvnsykregist::kTextSlipChanged)},
  };
  const nuvo_test::TableSnapshot before = Tables();
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    ClientSlip slip = Shipment(order, {{0, 4, 2}, {1, 5, 2}});
    refusal.change(slip);
    int32_t id = 0;
    EXPECT_EQ(InsertShipment(slip, id), refusal.code);
    EXPECT_EQ(LastError(), refusal.text);
    EXPECT_EQ(Changes(before), "");
  }

  // Closed after the screen took it over.
  ClientSlip slip = Shipment(order, {{0, 4, 2}});
  ASSERT_EQ(fronts().CloseOrder(order, 80, Variant::Date(0.0), true), com::S_OK) << LastError();
  const nuvo_test::TableSnapshot closed = Tables();
  // Its backlog released; the notebooks' is the other order's.
  EXPECT_EQ(Figures(order), "10|0|0|0\n5|0|0|0\ntotals 2000|200\nnotebooks 0|10|0\npens 0|0|0\n");
  int32_t id = 0;
  EXPECT_EQ(InsertShipment(slip, id), NSYKREG_E_DITL_INFO);
  EXPECT_EQ(LastError(), nuvnsykregist::kTextOrderCancelled);
  EXPECT_EQ(Changes(closed), "");
  EXPECT_EQ(Differences(), "");
}

// A sales slip cannot invoice more than the shipment holds through an update: slip A invoices the
// whole shipment awaiting approval, slip B invoices it whole reflected; A saved again reflected is
// refused, and so is a new slip naming the finished shipment line.
TEST_F(ShipmentBooksRoads, SalesSlipsNeverInvoiceMoreThanTheShipmentHolds) {
  const int32_t order = Order(false);
  const int32_t id = Insert(Shipment(order, {{0, 4, 2}}));
  SetSalesApprovalMode(1);
  int32_t a = 0;
  ASSERT_EQ(InsertSale(Invoice(id, {4}), a), com::S_OK) << LastError();
  const ClientSlip c = Invoice(id, {1});  // proposed while the line is still in transit
  SetSalesApprovalMode(0);
  int32_t b = 0;
  ASSERT_EQ(InsertSale(Invoice(id, {4}), b), com::S_OK) << LastError();
  EXPECT_EQ(ShipmentLines(id), "4|4|0|1\n");
  EXPECT_EQ(Differences(), "");
  const nuvo_test::TableSnapshot invoiced =
      nuvo_test::SnapshotTables(nuvo_test::RoundTripLeftOut());
  int32_t newA = 0;
  EXPECT_EQ(UpdateSale(a, ChangedSale(a, {4}), newA), nuvndfregist::NDFREG_E_DITL_INFO);
  EXPECT_EQ(LastError(), "売上伝票において積送残以上の数の登録はできません。");
  int32_t newC = 0;
  EXPECT_EQ(InsertSale(c, newC), nuvndfregist::NDFREG_E_DITL_INFO);
  EXPECT_EQ(LastError(), "売上伝票において積送残以上の数の登録はできません。");
  EXPECT_EQ(
      nuvo_test::TableChanges(invoiced, nuvo_test::SnapshotTables(nuvo_test::RoundTripLeftOut())),
      "");
  EXPECT_EQ(ShipmentLines(id), "4|4|0|1\n");
  EXPECT_EQ(Figures(order), "10|4|0|0\ntotals 1500|150\nnotebooks -4|6|0\npens 0|0|0\n");
  EXPECT_EQ(Differences(), "");
}

// The front answers the reading class's own success code: S_FALSE for a product with no earlier
// price.
TEST_F(ShipmentBooksRoads, TheFrontKeepsTheReadersSuccessCode) {
  com::IDispatch* price = nullptr;
  EXPECT_EQ(shipments().GetNSykDispPrice(25, sample::kCustomerTokyo, kNotebook, &price),
            com::S_FALSE);
  EXPECT_EQ(price, nullptr);
  EXPECT_EQ(fronts().sales().GetNDfDispPrice(50, sample::kCustomerTokyo, kNotebook, &price),
            com::S_FALSE);
  EXPECT_EQ(price, nullptr);
}

}  // namespace

namespace {

// A shipment and the sales slips made from it, each call raced by another committed while the
// first asks for its first program lock (which may give its transaction up): a shipment never
// goes while a sales slip keeps it, what was invoiced is never given back or taken twice, a
// version is replaced, approved or withdrawn once, and the books add up.
TEST_F(ShipmentBooksRoads, ACallCommittedWhileAnotherAsksForItsFirstProgramLockBreaksNoBooks) {
  struct Slips {
    int32_t shipment = 0;
    int32_t sale = 0;
    ClientSlip invoice;
    ClientSlip change;  // the sales slip as read before the race, invoicing 3 (one per caller)
    ClientSlip otherChange;
  };
  using Call = std::function<com::HRESULT(Slips&)>;
  const Call deleteShipment = [this](Slips& s) { return DeleteShipment(s.shipment); };
  const Call insertSale = [this](Slips& s) { return InsertSale(s.invoice, s.sale); };
  const Call deleteSale = [this](Slips& s) { return DeleteSale(s.sale); };
  const Call updateSale = [this](Slips& s) {
    int32_t replaced = 0;
    return UpdateSale(s.sale, s.change, replaced);
  };
  const Call otherUpdate = [this](Slips& s) {
    int32_t replaced = 0;
    return UpdateSale(s.sale, s.otherChange, replaced);
  };
  const Call approveSale = [this](Slips& s) { return ApproveSale(s.sale, true); };
  const Call withdrawSale = [this](Slips& s) { return ApproveSale(s.sale, false); };
  enum class Sold { No, Yes, Approved };
  struct Case {
    const char* name;
    Sold sold;          // a sales slip made from the shipment first (and approved)
    int16_t salesMode;  // the sales slips' approval mode
    Call call;
    Call competitor;
    bool bothGoThrough;
  };
  const Case cases[] = {
      {"a shipment's delete raced by a sales slip made from it", Sold::No, 0, deleteShipment,
       insertSale, false},
      {"a sales slip made from a shipment raced by its delete", Sold::No, 0, insertSale,
       deleteShipment, false},
      {"a sales slip's delete raced by another", Sold::Yes, 0, deleteSale, deleteSale, false},
      {"a shipment's delete raced by its sales slip's delete", Sold::Yes, 0, deleteShipment,
       deleteSale, true},
      {"a sales slip's update raced by its delete", Sold::Yes, 0, updateSale, deleteSale, false},
      {"a sales slip's delete raced by its update", Sold::Yes, 0, deleteSale, updateSale, false},
      {"a sales slip's update raced by another", Sold::Yes, 0, updateSale, otherUpdate, false},
      {"a shipment's delete raced by its sales slip's update", Sold::Yes, 0, deleteShipment,
       updateSale, false},
      {"a sales slip's approval raced by its delete", Sold::Yes, 1, approveSale, deleteSale, false},
      {"a sales slip's approval raced by another", Sold::Yes, 1, approveSale, approveSale, false},
      {"a sales slip's withdrawal raced by its delete", Sold::Approved, 1, withdrawSale, deleteSale,
       false},
      {"a sales slip's withdrawal raced by another", Sold::Approved, 1, withdrawSale, withdrawSale,
       false},
      {"an approved sales slip's delete raced by its withdrawal", Sold::Approved, 1, deleteSale,
       withdrawSale, false},
  };
  nuvo_test::LockRace locks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSalesApprovalMode(c.salesMode);
    locks.Disarm();
    const int32_t order = Order(false);
    Slips slips;
    slips.shipment = Insert(Shipment(order, {{0, 10, 2}}));
    slips.invoice = Invoice(slips.shipment, {4});
    if (c.sold != Sold::No) {
      ASSERT_EQ(InsertSale(slips.invoice, slips.sale), com::S_OK) << LastError();
      if (c.sold == Sold::Approved) {
        ASSERT_EQ(ApproveSale(slips.sale, true), com::S_OK) << LastError();
      }
      slips.invoice = Invoice(slips.shipment, {4});
      slips.change = ChangedSale(slips.sale, {3});
      slips.otherChange = ChangedSale(slips.sale, {3});
    }
    std::optional<com::HRESULT> competed;
    locks.Arm([&] { competed = c.competitor(slips); });
    const com::HRESULT hr = c.call(slips);
    EXPECT_TRUE(locks.Asked());
    locks.Disarm();
    // Both went through only where neither undoes the other.
    if (competed) {
      EXPECT_EQ(com::SUCCEEDED(hr) + com::SUCCEEDED(*competed), c.bothGoThrough ? 2 : 1)
          << std::hex << hr << " " << *competed << " " << LastError();
    }
    EXPECT_EQ(Differences(), "");
  }
  SetSalesApprovalMode(0);
}

// An order's delete raced by a slip made from the order (a sales slip, a shipment, a purchase
// slip), committed after the delete has looked for the slips that refer to the order and before
// it reads the order to delete it (the delete asks for no program lock): one of the two goes
// through, never a slip naming an order that is gone, and the books add up; in either approval
// mode (a slip waiting for approval refers to the order too).
TEST_F(ShipmentBooksRoads, ASlipMadeFromAnOrderWhileTheOrderIsDeletedKeepsItsOrder) {
  struct Case {
    const char* name;
    int16_t orderKind;
    int16_t slipKind;  // 50 sales, 10 purchase, 25 shipment
  };
  const Case cases[] = {
      {"an order's delete raced by a sales slip made from it", 80, 50},
      {"an order's delete raced by a shipment made from it", 80, kShipmentKind},
      {"a purchase order's delete raced by a purchase slip made from it", 85, 10},
  };
  nuvo_test::ReadRace reads(components::kClsidOrderSlipTableComponent, database::kTableNJuch);
  for (const int16_t mode : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mode == 0 ? "" : ", awaiting approval"));
      // The slips' approval mode; the orders need none.
      Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = " + std::to_string(mode) +
              ", CompLastDenApproveModeShiire = " + std::to_string(mode) +
              ", CompLastDenApproveModeSyukka = " + std::to_string(mode));
      reads.Disarm();
      const bool received = c.orderKind == 80;
      int32_t order = 0;
      if (received) {
        order = Order(false);
      } else {
        ASSERT_EQ(fronts().InsertOrder(85,
                                       OrderSlip(85, sample::kSupplierHokkaido,
                                                 {{.product = kNotebook, .quantity = 10}}),
                                       order),
                  com::S_OK)
            << LastError();
      }
      const int32_t line = OrderLineIds(order).at(0);
      ClientSlip slip;
      if (c.slipKind == kShipmentKind) {
        slip = Shipment(order, {{0, 4, 2}});
      } else {
        slip = SalesSideSlip(c.slipKind,
                             received ? sample::kCustomerTokyo : sample::kSupplierHokkaido);
        slip.header->SetValue("NDfhNJuchID", Variant(order));
        slip.header->Update();
        AddGoods(slip, {.product = kNotebook,
                        .quantity = 4,
                        .price = 150,
                        .orderLine = line,
                        .instruction = 2});
      }
      std::optional<com::HRESULT> competed;
      reads.Arm([&] {
        int32_t id = 0;
        competed = c.slipKind == kShipmentKind ? InsertShipment(slip, id)
                                               : fronts().InsertSlip(c.slipKind, slip, id);
      });
      const com::HRESULT hr = fronts().DeleteOrder(order, c.orderKind);
      const std::string error = LastError();
      EXPECT_TRUE(reads.Asked());
      reads.Disarm();
      if (!competed) {
        // The delete held the whole database from its first look for referring slips on: the
        // slip comes after it, and is refused.
        EXPECT_EQ(hr, com::S_OK) << error;
        int32_t id = 0;
        competed = c.slipKind == kShipmentKind ? InsertShipment(slip, id)
                                               : fronts().InsertSlip(c.slipKind, slip, id);
      }
      EXPECT_EQ(com::SUCCEEDED(hr) + com::SUCCEEDED(*competed), 1)
          << std::hex << hr << " " << *competed << " " << error;
      const std::string id = std::to_string(order);
      const bool orderStored =
          Value("SELECT COUNT(*) FROM NJuch WHERE NJuchID = " + id).ToI4() == 1;
      EXPECT_EQ(orderStored, com::FAILED(hr));
      if (com::FAILED(hr)) {
        EXPECT_EQ(hr, nuvnjucregist::NJUCREG_E_RSCOUNT);
        EXPECT_NE(error.find("で参照されている"), std::string::npos) << error;
      } else {
        EXPECT_EQ(Rows("SELECT NDfhID FROM NDfh WHERE NDfhConditionClass IN (0, 1) AND "
                       "NDfhNJuchID = " +
                       id + " UNION ALL SELECT NSykhID FROM NSykh WHERE NSykhNJuchID = " + id),
                  "")
            << "a live slip names the deleted order";
      }
      EXPECT_EQ(Differences(), "");
    }
  }
}

// A sales slip taken over from a shipment that is deleted before the sales slip is saved: the
// save is refused with the server's slip-changed text and changes nothing, in either approval
// mode, so no sales slip keeps a link to a shipment that is gone.
TEST_F(ShipmentBooksRoads, ASalesSlipFromAShipmentDeletedBeforeItIsSavedIsRefused) {
  for (const int16_t mode : {0, 1}) {
    SCOPED_TRACE(mode == 0 ? "reflected" : "awaiting approval");
    SetSalesApprovalMode(mode);
    const int32_t shipment = Insert(Shipment(Order(false), {{0, 10, 2}}));
    const ClientSlip invoice = Invoice(shipment, {4});
    ASSERT_EQ(DeleteShipment(shipment), com::S_OK) << LastError();
    const nuvo_test::CallOutcome saved = nuvo_test::RunComparingTables([&] {
      int32_t id = 0;
      return InsertSale(invoice, id);
    });
    EXPECT_EQ(saved.hr, nuvndfregist::NDFREG_E_HEAD_INFO);
    EXPECT_EQ(saved.error, "対象の伝票は既に修正・削除されています。");
    EXPECT_EQ(saved.changes, "");
    EXPECT_EQ(Differences(), "");
  }
}

// The restore of a shipment's cancelled in-transit remainder raced by the close of its order,
// committed after the restore has found the order open and before it reads the order's lines to
// ship the remainder from them again: one of the two goes through, never a closed order with a
// line out for shipment, and the books add up.
TEST_F(ShipmentBooksRoads, ARestoreRacedByTheCloseOfItsOrderLeavesNoClosedOrderShipping) {
  nuvo_test::ReadRace reads(components::kClsidOrderSlipTableComponent, database::kTableNJuch,
                            nuvo_test::RaceAt::AfterCount);
  const int32_t order = Order(false);
  const int32_t shipment = Insert(Shipment(order, {{0, 4, 2}}));
  ASSERT_EQ(CloseShipment(shipment, true), com::S_OK) << LastError();
  const auto closeOrder = [&] { return fronts().CloseOrder(order, 80, Variant::Date(0.0), true); };
  std::optional<com::HRESULT> competed;
  reads.Arm([&] { competed = closeOrder(); });
  const com::HRESULT hr = CloseShipment(shipment, false);
  const std::string error = LastError();
  EXPECT_TRUE(reads.Asked());
  reads.Disarm();
  if (!competed) {
    // The restore held the whole database from its read of the shipment on, or the order's
    // header before it looked at the order: the close comes after it, and is refused.
    EXPECT_EQ(hr, com::S_OK) << error;
    competed = closeOrder();
  }
  EXPECT_EQ(com::SUCCEEDED(hr) + com::SUCCEEDED(*competed), 1)
      << std::hex << hr << " " << *competed << " " << error;
  const std::string id = std::to_string(order);
  EXPECT_EQ(Rows("SELECT NJucdID FROM NJucd INNER JOIN NJuch ON NJuchID = NJucdNHedID WHERE "
                 "NJuchCloseDate <> 0 AND NJucdHaraiRuikei <> 0 AND NJuchID = " +
                 id),
            "")
      << "a closed order has a line out for shipment";
  EXPECT_EQ(Differences(), "");
}

// A slip awaiting approval corrects its order line of 10 notebooks to 12 (instruction 3), a
// shipment and a sales slip alike: the approval books the correction, and the order's tax line
// follows its lines as an insert's would (12 at 150 make 1,800, their 10 % 180); the withdrawal
// puts the order back as it was, its tax line with it.
TEST_F(ShipmentBooksRoads, AnApprovalThatChangesTheOrderGivesItsTaxLinesAnew) {
  const auto taxLines = [](int32_t order) {
    return Rows(
        "SELECT NJucdTaxRate, NJucdSotozei, NJucdHasu FROM NJucd WHERE NJucdMkbn = 7 "
        "AND NJucdNHedID = " +
        std::to_string(order));
  };
  for (const bool sale : {false, true}) {
    SCOPED_TRACE(sale ? "sales slip" : "shipment");
    const int32_t order = Order(false);
    const nuvo_test::TableSnapshot before = Tables();
    EXPECT_EQ(taxLines(order), "0.1|150|0\n");
    int32_t id = 0;
    if (sale) {
      SetSalesApprovalMode(1);
      ClientSlip slip = SalesSideSlip(50, sample::kCustomerTokyo);
      slip.header->SetValue("NDfhNJuchID", Variant(order));
      slip.header->Update();
      AddGoods(slip, {.product = kNotebook,
                      .quantity = 12,
                      .price = 150,
                      .orderLine = OrderLineIds(order).at(0),
                      .instruction = 3});
      AddTaxLine(slip, kNotebook, Currency::Int(180));
      ASSERT_EQ(InsertSale(slip, id), com::S_OK) << LastError();
      SetSalesApprovalMode(0);
      ASSERT_EQ(ApproveSale(id, true), com::S_OK) << LastError();
    } else {
      SetShipmentApprovalMode(1);
      id = Insert(Shipment(order, {{0, 12, 3}}));
      SetShipmentApprovalMode(0);
      ASSERT_EQ(ApproveShipment(id, true), com::S_OK) << LastError();
    }
    EXPECT_EQ(OrderTotals(order), "1800|180\n");
    EXPECT_EQ(taxLines(order), "0.1|180|0\n");
    EXPECT_EQ(Differences(), "");
    if (sale) {
      ASSERT_EQ(ApproveSale(id, false), com::S_OK) << LastError();
      ASSERT_EQ(DeleteSale(id), com::S_OK) << LastError();
    } else {
      ASSERT_EQ(ApproveShipment(id, false), com::S_OK) << LastError();
      ASSERT_EQ(DeleteShipment(id), com::S_OK) << LastError();
    }
    EXPECT_EQ(taxLines(order), "0.1|150|0\n");
    EXPECT_EQ(Changes(before), "");
    EXPECT_EQ(Differences(), "");
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
}

}  // namespace
