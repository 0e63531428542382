// Slips taken back in another order than they were made, through the fronts on the sample
// company: two slips of one order line, the older changed later so that it changes the line
// again, then each taken back (deleted, or saved again to wait for approval) in reverse order, in
// the order made and interleaved with the undoing of the change, for sales slips, purchase slips
// and shipments. After every step the order line and the backlog are what the slips left
// standing make of them and the book check finds no difference; the last step leaves every table
// as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ShipmentBooks.h"
#include "server/shipment/NSykRegistResults.h"

namespace {

using namespace nsyk_books;

constexpr int32_t kJuice = sample::kProductJuice;

// The slips of one side of an order: made, changed, deleted and saved again to wait for approval
// through that side's front. Ids change where a change makes a new version.
struct Side {
  const char* name;
  int16_t orderKind;
  std::function<int32_t(int32_t order, int64_t quantity)> insert;
  std::function<int32_t(int32_t id, int64_t quantity)> update;
  std::function<void(int32_t id)> remove;
  std::function<int32_t(int32_t id)> awaitApproval;
};

class TakeBackRoads : public ShipmentBooks {
 protected:
  static nuvo_test::TableSnapshot Tables() {
    return nuvo_test::SnapshotTables(nuvo_test::RoundTripLeftOut({kSalesTables, Stamp}));
  }
  static std::string Changes(const nuvo_test::TableSnapshot& before) {
    return nuvo_test::TableChanges(before, Tables());
  }
  // "quantity|sold|shipped|done|open amount" of the order's goods lines, then "stock|received
  // backlog|in transit" of juice (for a purchase order "stock|ordered backlog").
  static std::string Figures(int32_t order, int16_t orderKind) {
    const std::string lines = Rows(
        "SELECT NJucdSuryo, NJucdRuikei, NJucdHaraiRuikei, NJucdSumiFlg, NJucdZan FROM NJucd "
        "WHERE NJucdMkbn = 0 AND NJucdNHedID = " +
        std::to_string(order) + " ORDER BY NJucdEda");
    const std::string stock = Rows(
        std::string("SELECT NZmsZai, ") + (orderKind == 80 ? "NZmsJzan, NZmsShip" : "NZmsHzan") +
        " FROM NZms WHERE NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain) +
        " AND NZmsNSmsmOldID = " + std::to_string(kJuice));
    return lines + "juice " + (stock.empty() ? "none\n" : stock);
  }
  static void SetApprovalModes(int16_t mode) {
    Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = " + std::to_string(mode) +
            ", CompLastDenApproveModeShiire = " + std::to_string(mode) +
            ", CompLastDenApproveModeSyukka = " + std::to_string(mode));
  }

  // A sales (50) or purchase (10) slip of `order`'s goods line, `quantity` in part.
  int32_t InsertSlip(int16_t kind, int32_t order, int64_t quantity) {
    ClientSlip slip =
        SalesSideSlip(kind, kind == 50 ? sample::kCustomerTokyo : sample::kSupplierHokkaido);
    slip.header->SetValue("NDfhNJuchID", Variant(order));
    slip.header->Update();
    AddGoods(slip, {.product = kJuice,
                    .quantity = quantity,
                    .price = 130,
                    .orderLine = OrderLineIds(order).at(0),
                    .instruction = 2});
    int32_t id = 0;
    EXPECT_EQ(fronts().InsertSlip(kind, slip, id), com::S_OK) << LastError();
    return id;
  }
  // The stored slip saved again with its goods line at `quantity` (its own when negative).
  int32_t UpdateSlip(int16_t kind, int32_t id, int64_t quantity) {
    ClientSlip slip;
    EXPECT_EQ(fronts().ReadSlip(id, kind, slip), com::S_OK) << LastError();
    ado::Recordset& l = *slip.lines;
    Currency amount;
    for (l.MoveFirst(); !l.IsEOF(); l.MoveNext()) {
      if (nuvtools::ShortValue(l, "NDfMkbn") != 0)
        continue;
      if (quantity >= 0) {
        l.SetValue("NDfSuryo", Variant(Currency::Int(quantity)));
        l.SetValue("NDfKingaku", Variant(Currency::Int(quantity * 130)));
        l.SetValue("NDfSiji", Variant(int16_t{2}));
        l.Update();
        nuvo_test::PutLineCost(l, "NDf", Currency::Int(quantity));
      }
      amount = amount + nuvtools::AmountValue(l, "NDfKingaku");
    }
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhKingaku1", Variant(amount));
    slip.header->Update();
    int32_t newId = 0;
    EXPECT_EQ(fronts().UpdateSlip(id, Journal(id), kind, slip, newId), com::S_OK) << LastError();
    return newId;
  }
  void DeleteSlip(int16_t kind, int32_t id) {
    EXPECT_EQ(fronts().DeleteSlip(id, Journal(id), kind), com::S_OK) << LastError();
  }

  Side SalesSide(int16_t kind) {
    return {kind == 50 ? "sales slips" : "purchase slips",
            static_cast<int16_t>(kind == 50 ? 80 : 85),
            [this, kind](int32_t order, int64_t q) { return InsertSlip(kind, order, q); },
            [this, kind](int32_t id, int64_t q) { return UpdateSlip(kind, id, q); },
            [this, kind](int32_t id) { DeleteSlip(kind, id); },
            [this, kind](int32_t id) {
              SetApprovalModes(1);
              const int32_t newId = UpdateSlip(kind, id, -1);
              SetApprovalModes(0);
              return newId;
            }};
  }
  Side ShipmentSide() {
    return {"shipments",
            80,
            [this](int32_t order, int64_t q) {
              ClientSlip slip = TakeOver(order);
              Ship(slip, 0, q, 2);
              int32_t id = 0;
              EXPECT_EQ(InsertShipment(slip, id), com::S_OK) << LastError();
              return id;
            },
            [this](int32_t id, int64_t q) {
              ClientSlip slip = ReadShipment(id);
              Ship(slip, 0, q, 0);
              EXPECT_EQ(UpdateShipment(id, slip), com::S_OK) << LastError();
              return id;
            },
            [this](int32_t id) { EXPECT_EQ(DeleteShipment(id), com::S_OK) << LastError(); },
            [this](int32_t id) {
              SetApprovalModes(1);
              EXPECT_EQ(UpdateShipment(id, ReadShipment(id)), com::S_OK) << LastError();
              SetApprovalModes(0);
              return id;
            }};
  }
  // ShipmentSide, a shipment leaving the order's second line out: the shipment screen offers
  // every open line, and the other is taken off.
  Side ShipmentSideLeavingTheOtherOut() {
    Side side = ShipmentSide();
    side.insert = [this](int32_t order, int64_t q) {
      ClientSlip slip = TakeOver(order);
      Ship(slip, 0, q, 2);
      if (OrderLineIds(order).size() > 1)
        Remove(slip, 1);
      int32_t id = 0;
      EXPECT_EQ(InsertShipment(slip, id), com::S_OK) << LastError();
      return id;
    };
    return side;
  }

 private:
  static bool Stamp(const std::string&, const std::string& column) {
    return column.ends_with("programclass") || column.ends_with("vendortype");
  }
  static int32_t Journal(int32_t slipId) {
    return Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(slipId)).ToI4();
  }
};

// A step of a road: slip A or B taken back, or A's change undone (A saved again with 1).
enum class Step { TakeBackA, TakeBackB, UndoA };

struct Order {
  const char* name;
  std::vector<Step> steps;
};

// Order line 2 of juice at 130; slip A takes 1 of it, slip B the other 1 (the line done, tax
// lines made anew), A is changed to 3 (the line raised to 4 and done). Then the steps; after
// each the figures the slips left standing make: the line orders what they deliver where that is
// more than the clerk's 2, else 2 (a raise is given back with the slip that no longer delivers
// it, whichever that is).
TEST_F(TakeBackRoads, AnOlderSlipTakenBackLeavesALaterChangeOfItsOrderLine) {
  const Order orders[] = {
      {"reverse", {Step::TakeBackA, Step::TakeBackB}},
      {"same", {Step::TakeBackB, Step::TakeBackA}},
      {"interleaved", {Step::UndoA, Step::TakeBackB, Step::TakeBackA}},
      {"interleaved, B first", {Step::TakeBackB, Step::UndoA, Step::TakeBackA}},
  };
  for (const Side& side : {SalesSide(50), SalesSide(10), ShipmentSide()}) {
    for (const bool parked : {false, true}) {
      for (const Order& order : orders) {
        SCOPED_TRACE(std::string(side.name) + ", " + order.name +
                     (parked ? ", taken back by waiting for approval" : ", taken back by delete"));
        const bool received = side.orderKind == 80;
        const bool shipping = std::string(side.name) == "shipments";
        const int32_t orderId =
            InsertOrder({{.product = kJuice, .quantity = 2, .price = 130}}, false, side.orderKind);
        const nuvo_test::TableSnapshot before = Tables();
        // What juice's balances hold with `moved` sold, shipped or received of the order's
        // `ordered`.
        const auto stock = [&](int64_t ordered, int64_t moved) {
          const std::string open = std::to_string(ordered - moved);
          const std::string out = std::to_string(-moved);
          if (!received)
            return "juice " + std::to_string(moved) + "|" + open + "\n";
          return "juice " + out + "|" + open + "|" + (shipping ? std::to_string(moved) : "0") +
                 "\n";
        };
        const auto line = [&](int64_t ordered, int64_t sold, bool done) {
          const std::string moved = std::to_string(sold);
          return std::to_string(ordered) + "|" + (shipping ? "0|" + moved : moved + "|0") + "|" +
                 (done ? "1" : "0") + "|" + std::to_string((ordered - sold) * 130) + "\n" +
                 stock(ordered, sold);
        };
        EXPECT_EQ(Figures(orderId, side.orderKind), line(2, 0, false));
        int32_t a = side.insert(orderId, 1);
        EXPECT_EQ(Figures(orderId, side.orderKind), line(2, 1, false));
        int32_t b = side.insert(orderId, 1);
        EXPECT_EQ(Figures(orderId, side.orderKind), line(2, 2, true));
        a = side.update(a, 3);
        EXPECT_EQ(Figures(orderId, side.orderKind), line(4, 4, true));
        EXPECT_EQ(Differences(), "");
        // What stands: A's quantity (0 once taken back) and B's.
        int64_t heldA = 3;
        int64_t heldB = 1;
        std::vector<int32_t> parkedSlips;
        for (const Step step : order.steps) {
          if (step == Step::UndoA) {
            a = side.update(a, 1);
            heldA = 1;
          } else {
            int32_t& id = step == Step::TakeBackA ? a : b;
            if (parked)
              parkedSlips.push_back(side.awaitApproval(id));
            else
              side.remove(id);
            (step == Step::TakeBackA ? heldA : heldB) = 0;
          }
          const int64_t held = heldA + heldB;
          const int64_t ordered = std::max<int64_t>(2, held);
          EXPECT_EQ(Figures(orderId, side.orderKind), line(ordered, held, held == ordered))
              << "after a step of " << order.name;
          EXPECT_EQ(Differences(), "");
        }
        for (const int32_t id : parkedSlips)
          side.remove(id);
        EXPECT_EQ(Changes(before), "");
        EXPECT_EQ(Differences(), "");
        EXPECT_EQ(fronts().DeleteOrder(orderId, side.orderKind), com::S_OK) << LastError();
      }
    }
  }
}

// An order of juice 2 and a second product 1 (tea at juice's reduced rate, or a notebook at the
// standard rate; each line's tax with a remainder): slip A takes 1 of the juice and leaves the
// other out (that line released, the tax lines made anew), slip B the other 1 of the juice (the
// juice done, the tax lines made anew again, over the juice alone). Then each is taken back, in
// either order, deleted or saved again to wait for approval: A's take-back puts the other line
// back under the tax lines B made, which follow it (a tax line of the standard rate joins them,
// and goes with B's). On one road A is a shipment raised to 3 in place after B, a sales slip,
// made its tax lines (the juice raised to 4, the tax lines made anew once more, over B's): A's
// take-back puts B's tax lines back, which follow the lines as they then stand, and leaves the
// tax lines A deleted before B made its own to B, which puts them back with its own take-back.
// After every step the order holds one tax line a rate and they are what its lines make (the
// book check); the last leaves every table as before.
TEST_F(TakeBackRoads, TaxLinesALaterSlipMadeFollowTheLinesAnOlderSlipPutsBack) {
  struct Road {
    Side a;
    Side b;
    int32_t other;
    bool raiseA;  // A raised to 3 after B
  };
  std::vector<Road> roads;
  for (const Side& side : {SalesSide(50), SalesSide(10), ShipmentSideLeavingTheOtherOut()}) {
    for (const int32_t other : {sample::kProductTea, sample::kProductNotebook})
      roads.push_back({side, side, other, false});
  }
  roads.push_back(
      {ShipmentSideLeavingTheOtherOut(), SalesSide(50), sample::kProductNotebook, true});
  for (const Road& road : roads) {
    for (const bool parked : {false, true}) {
      for (const bool olderFirst : {true, false}) {
        SCOPED_TRACE(std::string("A of ") + road.a.name + ", B of " + road.b.name +
                     (road.raiseA ? ", A raised after B" : "") + ", with product " +
                     std::to_string(road.other) + (olderFirst ? ", A first" : ", B first") +
                     (parked ? ", taken back by waiting for approval" : ", taken back by delete"));
        const int16_t orderKind = road.a.orderKind;
        const int32_t orderId = InsertOrder({{.product = kJuice, .quantity = 2, .price = 130},
                                             {.product = road.other, .price = 120}},
                                            false, orderKind);
        const std::string doubled =
            "SELECT NJucdTaxRate FROM NJucd WHERE NJucdMkbn = 7 AND "
            "NJucdNHedID = " +
            std::to_string(orderId) + " GROUP BY NJucdTaxRate HAVING COUNT(*) > 1";
        const nuvo_test::TableSnapshot before = Tables();
        int32_t a = road.a.insert(orderId, 1);
        EXPECT_EQ(OrderLineIds(orderId).size(), 1u);
        int32_t b = road.b.insert(orderId, 1);
        if (road.raiseA)
          a = road.a.update(a, 3);
        EXPECT_EQ(Differences(), "");
        std::vector<std::pair<const Side*, int32_t>> parkedSlips;
        const std::pair<const Side*, int32_t*> slipA{&road.a, &a};
        const std::pair<const Side*, int32_t*> slipB{&road.b, &b};
        for (const auto& [side, id] :
             olderFirst ? std::vector{slipA, slipB} : std::vector{slipB, slipA}) {
          if (parked)
            parkedSlips.emplace_back(side, side->awaitApproval(*id));
          else
            side->remove(*id);
          const char* which = id == &a ? "A" : "B";
          EXPECT_EQ(Differences(), "") << "after " << which;
          EXPECT_EQ(Rows(doubled), "") << "after " << which;
        }
        EXPECT_EQ(OrderLineIds(orderId).size(), 2u);
        for (const auto& [side, id] : parkedSlips)
          side->remove(id);
        EXPECT_EQ(Changes(before), "");
        EXPECT_EQ(Differences(), "");
        EXPECT_EQ(fronts().DeleteOrder(orderId, orderKind), com::S_OK) << LastError();
      }
    }
  }
}

// One slip of an order line of 2: A of 2 (the line done), raised to 3 (the line raised to 3),
// corrected back to 2: the line orders the clerk's 2 again, its amount and the backlog as they
// were; A's delete leaves every table as before.
TEST_F(TakeBackRoads, ARaiseIsGivenBackWhenItsSlipIsCorrectedBack) {
  for (const Side& side : {SalesSide(50), SalesSide(10), ShipmentSide()}) {
    SCOPED_TRACE(side.name);
    const bool shipping = std::string(side.name) == "shipments";
    const int32_t orderId =
        InsertOrder({{.product = kJuice, .quantity = 2, .price = 130}}, false, side.orderKind);
    const nuvo_test::TableSnapshot before = Tables();
    const auto ordered = [&](int64_t quantity) {
      return Rows("SELECT NJucdSuryo, NJucdKingaku, " +
                  std::string(shipping ? "NJucdHaraiRuikei" : "NJucdRuikei") +
                  ", NJucdSumiFlg, NJucdZan FROM NJucd WHERE NJucdMkbn = 0 AND NJucdNHedID = " +
                  std::to_string(orderId)) == std::to_string(quantity) + "|" +
                                                  std::to_string(quantity * 130) + "|" +
                                                  std::to_string(quantity) + "|1|0\n";
    };
    int32_t a = side.insert(orderId, 2);
    const std::string done = Figures(orderId, side.orderKind);
    EXPECT_TRUE(ordered(2)) << done;
    a = side.update(a, 3);
    EXPECT_TRUE(ordered(3)) << Figures(orderId, side.orderKind);
    EXPECT_EQ(Differences(), "");
    a = side.update(a, 2);
    EXPECT_TRUE(ordered(2)) << Figures(orderId, side.orderKind);
    EXPECT_EQ(Figures(orderId, side.orderKind), done);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM NJucdImage WHERE NJucdImageState = 4"), "0\n");
    EXPECT_EQ(Differences(), "");
    side.remove(a);
    EXPECT_EQ(Changes(before), "");
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(fronts().DeleteOrder(orderId, side.orderKind), com::S_OK) << LastError();
  }
}

// The restore of a shipment's cancelled remainder, its answer and message: the business result's
// code and text.
struct RestoreOutcome {
  com::HRESULT code;
  std::string text;
};

class RestoreRoads : public TakeBackRoads {
 protected:
  RestoreOutcome Restore(int32_t id) {
    com::IDispatch* out = nullptr;
    Variant disposal;
    const com::HRESULT hr = shipments().CloseDenpyo(
        "", kShipmentKind, 0, id, books_test::kSlipDate, 0, 0, 0, 0, Variant::Date(0.0),
        books_test::kClerk, "PC1", kShipmentProgram, 0, &disposal, &out);
    if (out == nullptr)
      return {hr, LastError()};
    const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
    result->MoveFirst();
    return {static_cast<com::HRESULT>(result->GetValue("HResult").ToI4()),
            result->GetValue("Message").ToText()};
  }
  // The order's goods lines set to `quantity`, their cost and profit following, through the
  // order's front.
  void SetOrderQuantity(int32_t order, int64_t quantity) {
    ClientSlip slip;
    ASSERT_EQ(fronts().ReadOrder(order, 80, slip), com::S_OK) << LastError();
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
      if (nuvtools::ShortValue(*slip.lines, "NJucdMkbn") != 0)
        continue;
      const Currency price = nuvtools::AmountValue(*slip.lines, "NJucdTanka");
      slip.lines->SetValue("NJucdSuryo", Variant(Currency::Int(quantity)));
      slip.lines->SetValue("NJucdKingaku", Variant(price * Currency::Int(quantity)));
      slip.lines->Update();
      nuvo_test::PutLineCost(*slip.lines, "NJucd", Currency::Int(quantity));
    }
    ASSERT_EQ(fronts().UpdateOrder(order, 80, slip), com::S_OK) << LastError();
  }
  int32_t Shipped(int32_t order, int64_t quantity) {
    ClientSlip slip = TakeOver(order);
    Ship(slip, 0, quantity, 2);
    int32_t id = 0;
    EXPECT_EQ(InsertShipment(slip, id), com::S_OK) << LastError();
    return id;
  }
};

// Order 9; shipment A of 9 cancelled in transit, then shipment B of `second`: the restore of A
// would ship more than the order has open, and is refused, leaving every table as it was: with
// the insert's text where the line is finished, as more than the order has left where it is open.
// Then A and B are taken back in each order (a cancelled shipment is restored before it is
// deleted); a restore goes through once the order has the quantity open again.
TEST_F(RestoreRoads, ARestoreShipsNoMoreThanTheOrderHasOpen) {
  enum class Take { DeleteA, DeleteB, RestoreA, CancelB, RestoreB, RestoreBRefused };
  struct Road {
    const char* name;
    int64_t second;
    std::vector<Take> takes;
  };
  const Road roads[] = {
      {"the rest shipped again, reverse", 9, {Take::DeleteB, Take::RestoreA, Take::DeleteA}},
      {"the rest shipped again, interleaved",
       9,
       {Take::CancelB, Take::RestoreA, Take::RestoreBRefused, Take::DeleteA, Take::RestoreB,
        Take::DeleteB}},
      {"part of the rest shipped again", 5, {Take::DeleteB, Take::RestoreA, Take::DeleteA}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    const int32_t order = InsertOrder({{.product = sample::kProductNotebook, .quantity = 9}});
    const nuvo_test::TableSnapshot before = Tables();
    const int32_t a = Shipped(order, 9);
    ASSERT_EQ(CloseShipment(a, true), com::S_OK) << LastError();
    const int32_t b = Shipped(order, road.second);
    EXPECT_EQ(OrderLines(order),
              "9|0|" + std::to_string(road.second) + "|" + (road.second == 9 ? "1" : "0") + "\n");
    const auto refused = [&](int32_t id, bool finished) {
      const nuvo_test::TableSnapshot asWas = Tables();
      const RestoreOutcome answer = Restore(id);
      EXPECT_EQ(answer.code, nuvnsykregist::NSYKREG_E_DITL_INFO);
      EXPECT_EQ(answer.text, finished ? "出荷処理が終了した受注伝票に対しては出荷できません。"
                                      : "積送残取消解除する数量が受注残を超えています。");
      EXPECT_EQ(Changes(asWas), "");
    };
    refused(a, road.second == 9);
    EXPECT_EQ(Differences(), "");
    for (const Take take : road.takes) {
      switch (take) {
        case Take::RestoreA:
        case Take::RestoreB: {
          const RestoreOutcome restored = Restore(take == Take::RestoreA ? a : b);
          EXPECT_EQ(restored.code, com::S_OK) << restored.text;
          EXPECT_EQ(OrderLines(order), "9|0|9|1\n");
          break;
        }
        case Take::RestoreBRefused:
          refused(b, true);
          break;
        case Take::CancelB:
          ASSERT_EQ(CloseShipment(b, true), com::S_OK) << LastError();
          EXPECT_EQ(OrderLines(order), "9|0|0|0\n");
          break;
        case Take::DeleteA:
        case Take::DeleteB:
          ASSERT_EQ(DeleteShipment(take == Take::DeleteA ? a : b), com::S_OK) << LastError();
          break;
      }
      EXPECT_EQ(Differences(), "");
    }
    EXPECT_EQ(Changes(before), "");
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
}

// A sales slip invoicing a shipment line names the order line the shipment line ships from: a
// line that names none (nor an order, nor an instruction) takes it, on insert and on update, and
// the order line's sold and shipped quantities follow; a line naming another order line is
// refused as not matching its shipment line, leaving every table as it was.
TEST_F(RestoreRoads, ASaleOfAShipmentLineNamesItsOrderLine) {
  const int32_t order = InsertOrder({{.product = sample::kProductNotebook, .quantity = 10}});
  const int32_t otherOrder = InsertOrder({{.product = sample::kProductNotebook, .quantity = 1}});
  const int32_t orderLine = OrderLineIds(order).at(0);
  const nuvo_test::TableSnapshot before = Tables();
  const int32_t shipment = Shipped(order, 4);
  // The lines' order links cut, as a client may send them.
  const auto unlinked = [](ClientSlip slip, int32_t named, int16_t instruction = 0) {
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhNJuchID", Variant(int32_t{0}));
    slip.header->Update();
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
      if (nuvtools::ShortValue(*slip.lines, "NDfMkbn") != 0)
        continue;
      slip.lines->SetValue("NDfNJucdID", Variant(named));
      slip.lines->SetValue("NDfSiji", Variant(instruction));
      slip.lines->Update();
    }
    return slip;
  };
  const auto linesOf = [](int32_t sale) {
    return Rows("SELECT NDfNJucdID, NDfSuryo FROM NDf WHERE NDfMkbn = 0 AND NDfNHedID = " +
                std::to_string(sale));
  };
  for (const bool insert : {true, false}) {
    SCOPED_TRACE(insert ? "insert" : "update");
    int32_t sale = 0;
    if (insert) {
      const nuvo_test::CallOutcome other = nuvo_test::RunComparingTables([&] {
        int32_t id = 0;
        return InsertSale(unlinked(Invoice(shipment, {4}), OrderLineIds(otherOrder).at(0), 2), id);
      });
      EXPECT_EQ(other.hr, nuvndfregist::NDFREG_E_DITL_INFO);
      EXPECT_EQ(other.error, "明細の受注明細が出荷明細の受注明細と一致しません。");
      EXPECT_EQ(other.changes, "");
      // With its instruction, which a new slip needs to write the line.
      ASSERT_EQ(InsertSale(unlinked(Invoice(shipment, {4}), 0, 2), sale), com::S_OK) << LastError();
    } else {
      int32_t first = 0;
      ASSERT_EQ(InsertSale(Invoice(shipment, {4}), first), com::S_OK) << LastError();
      const nuvo_test::CallOutcome other = nuvo_test::RunComparingTables([&] {
        int32_t id = 0;
        return UpdateSale(first, unlinked(ChangedSale(first, {4}), OrderLineIds(otherOrder).at(0)),
                          id);
      });
      EXPECT_EQ(other.hr, nuvndfregist::NDFREG_E_DITL_INFO);
      EXPECT_EQ(other.error, "明細の受注明細が出荷明細の受注明細と一致しません。");
      EXPECT_EQ(other.changes, "");
      ASSERT_EQ(UpdateSale(first, unlinked(ChangedSale(first, {4}), 0), sale), com::S_OK)
          << LastError();
    }
    EXPECT_EQ(linesOf(sale), std::to_string(orderLine) + "|4\n");
    EXPECT_EQ(OrderLines(order), "10|4|0|0\n");
    EXPECT_EQ(ShipmentLines(shipment), "4|4|0|1\n");
    EXPECT_EQ(Differences(), "");
    ASSERT_EQ(DeleteSale(sale), com::S_OK) << LastError();
    EXPECT_EQ(OrderLines(order), "10|0|4|0\n");
    EXPECT_EQ(ShipmentLines(shipment), "4|0|0|0\n");
    EXPECT_EQ(Differences(), "");
  }
  ASSERT_EQ(DeleteShipment(shipment), com::S_OK) << LastError();
  EXPECT_EQ(Changes(before), "");
}

// An order line lowered on the order below what was delivered of it is done, and stays done
// when something delivered goes back while what is left still reaches its quantity: a sale of a
// shipment taken back (invoiced goes back to shipped), a shipment's remainder cancelled in transit
// while its sale stands, a shipment deleted while a sale of the order stands. Each step leaves
// the books as the slips make them.
TEST_F(RestoreRoads, ALineLoweredBelowWhatWasDeliveredStaysDone) {
  enum class Road { SaleTakenBack, ShipmentCancelled, ShipmentDeleted };
  for (const Road road : {Road::SaleTakenBack, Road::ShipmentCancelled, Road::ShipmentDeleted}) {
    SCOPED_TRACE(road == Road::SaleTakenBack       ? "a sale of the shipment taken back"
                 : road == Road::ShipmentCancelled ? "the shipment cancelled in transit"
                                                   : "the shipment deleted");
    const int32_t order = InsertOrder({{.product = kJuice, .quantity = 10, .price = 130}});
    if (road == Road::ShipmentDeleted)
      InsertSlip(50, order, 6);
    const int32_t shipment = Shipped(order, road == Road::ShipmentDeleted ? 2 : 8);
    int32_t sale = 0;
    if (road != Road::ShipmentDeleted) {
      ASSERT_EQ(InsertSale(Invoice(shipment, {4}), sale), com::S_OK) << LastError();
    }
    // Lowered to 3: 8 delivered of it.
    SetOrderQuantity(order, 3);
    const std::string sold = road == Road::ShipmentDeleted ? "6|2" : "4|4";
    EXPECT_EQ(OrderLines(order), "3|" + sold + "|1\n");
    EXPECT_EQ(Differences(), "");
    switch (road) {
      case Road::SaleTakenBack:
        ASSERT_EQ(DeleteSale(sale), com::S_OK) << LastError();
        EXPECT_EQ(OrderLines(order), "3|0|8|1\n");
        break;
      case Road::ShipmentCancelled:
        ASSERT_EQ(CloseShipment(shipment, true), com::S_OK) << LastError();
        EXPECT_EQ(OrderLines(order), "3|4|0|1\n");
        break;
      case Road::ShipmentDeleted:
        ASSERT_EQ(DeleteShipment(shipment), com::S_OK) << LastError();
        EXPECT_EQ(OrderLines(order), "3|6|0|1\n");
        break;
    }
    EXPECT_EQ(Differences(), "");
  }
}

// Order 9; shipments A of 5 and B of 4 (approved where approvals are asked for) cancelled in
// transit, then the order lowered to 3: neither restore fits the order, and is refused leaving
// every table as it was. A cancelled shipment the order cannot take back is not left standing:
// its approval is withdrawn (the slip stays reflected, its stamp taken off) and it is deleted, in
// either order, or after the order was raised again and the other restored.
TEST_F(RestoreRoads, ACancelledShipmentTheOrderCannotTakeBackIsDeleted) {
  enum class Take { DeleteA, DeleteB, RaiseOrder, RestoreB };
  struct Road {
    const char* name;
    std::vector<Take> takes;
  };
  const Road roads[] = {
      {"reverse", {Take::DeleteB, Take::DeleteA}},
      {"same", {Take::DeleteA, Take::DeleteB}},
      {"interleaved", {Take::DeleteA, Take::RaiseOrder, Take::RestoreB, Take::DeleteB}},
  };
  for (const bool approved : {false, true}) {
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(road.name) + (approved ? ", approved" : ""));
      SetShipmentApprovalMode(approved ? 1 : 0);
      const int32_t order = InsertOrder({{.product = sample::kProductNotebook, .quantity = 9}});
      const nuvo_test::TableSnapshot before = Tables();
      const int32_t a = Shipped(order, 5);
      const int32_t b = Shipped(order, 4);
      for (const int32_t id : {a, b}) {
        if (approved) {
          ASSERT_EQ(ApproveShipment(id, true), com::S_OK) << LastError();
        }
        ASSERT_EQ(CloseShipment(id, true), com::S_OK) << LastError();
      }
      SetOrderQuantity(order, 3);
      EXPECT_EQ(OrderLines(order), "3|0|0|0\n");
      for (const int32_t id : {a, b}) {
        const nuvo_test::TableSnapshot asWas = Tables();
        EXPECT_EQ(Restore(id).code, nuvnsykregist::NSYKREG_E_DITL_INFO);
        EXPECT_EQ(Changes(asWas), "");
      }
      EXPECT_EQ(Differences(), "");
      bool restoredB = false;
      const auto remove = [&](int32_t id, bool cancelled) {
        if (approved) {
          ASSERT_EQ(ApproveShipment(id, false), com::S_OK) << LastError();
          const std::string reflected =
              Rows("SELECT NSykhConditionClass FROM NSykh WHERE NSykhID = " + std::to_string(id));
          EXPECT_EQ(reflected, cancelled ? "1\n" : "0\n");
        }
        ASSERT_EQ(DeleteShipment(id), com::S_OK) << LastError();
      };
      for (const Take take : road.takes) {
        switch (take) {
          case Take::DeleteA:
            remove(a, true);
            break;
          case Take::DeleteB:
            remove(b, !restoredB);
            break;
          case Take::RaiseOrder:
            SetOrderQuantity(order, 9);
            break;
          case Take::RestoreB:
            EXPECT_EQ(Restore(b).code, com::S_OK);
            EXPECT_EQ(OrderLines(order), "9|0|4|0\n");
            restoredB = true;
            break;
        }
        EXPECT_EQ(Differences(), "");
      }
      EXPECT_EQ(OrderLines(order), road.takes.size() == 2 ? "3|0|0|0\n" : "9|0|0|0\n");
      // The clerk's order stands as last saved: saved back as it was first, the road leaves every
      // table as before.
      SetOrderQuantity(order, 9);
      EXPECT_EQ(Changes(before), "");
      ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
    }
  }
  SetShipmentApprovalMode(0);
}

// Order 9; an approved shipment of 5 cancelled in transit. Whether it stays cancelled (its order
// can no longer take the remainder back) is one answer for the withdrawal of its approval and for
// its delete (the approval waived): both go through, or both refuse leaving every table as it was.
// Only a reflected slip gave its remainder back to the order; a slip found unreflected does not
// stay cancelled, whatever its order.
TEST_F(RestoreRoads, TheWithdrawalAndTheDeleteAgreeWhetherACancelledShipmentStaysCancelled) {
  struct Case {
    const char* name;
    bool orderLowered;
    bool unreflected;
    com::HRESULT answer;  // of the withdrawal and of the delete alike
  };
  const Case cases[] = {
      {"the order lowered", true, false, com::S_OK},
      {"the order as it was", false, false, nuvnsykregist::NSYKREG_E_HEAD_INFO},
      {"the order lowered, the slip unreflected", true, true, nuvnsykregist::NSYKREG_E_HEAD_INFO},
  };
  const auto setClass = [](int32_t id, int16_t conditionClass) {
    const std::string value = std::to_string(conditionClass);
    Execute("UPDATE NSykh SET NSykhConditionClass = " + value +
            " WHERE NSykhID = " + std::to_string(id));
    Execute("UPDATE NSykd SET NSykdConditionClass = " + value +
            " WHERE NSykdNHedID = " + std::to_string(id));
  };
  SetShipmentApprovalMode(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t order = InsertOrder({{.product = sample::kProductNotebook, .quantity = 9}});
    const nuvo_test::TableSnapshot before = Tables();
    const int32_t id = Shipped(order, 5);
    ASSERT_EQ(ApproveShipment(id, true), com::S_OK) << LastError();
    ASSERT_EQ(CloseShipment(id, true), com::S_OK) << LastError();
    if (c.orderLowered)
      SetOrderQuantity(order, 3);
    if (c.unreflected)
      setClass(id, 0);
    nuvo_test::TableSnapshot asWas = Tables();
    EXPECT_EQ(ApproveShipment(id, false), c.answer) << LastError();
    if (c.answer != com::S_OK) {
      EXPECT_EQ(Changes(asWas), "");
    }
    asWas = Tables();
    EXPECT_EQ(shipments().DeleteNDenpyo(id, kShipmentKind, kShipmentProgram, 0, "", -1, 0),
              c.answer)
        << LastError();
    if (c.answer != com::S_OK) {
      EXPECT_EQ(Changes(asWas), "");
      // Taken back by the roads a clerk has: reflected again, restored or withdrawn, deleted.
      setClass(id, 1);
      if (!c.orderLowered) {
        EXPECT_EQ(Restore(id).code, com::S_OK);
      }
      EXPECT_EQ(ApproveShipment(id, false), com::S_OK) << LastError();
      EXPECT_EQ(DeleteShipment(id), com::S_OK) << LastError();
    }
    EXPECT_EQ(Differences(), "");
    SetOrderQuantity(order, 9);
    EXPECT_EQ(Changes(before), "");
    ASSERT_EQ(fronts().DeleteOrder(order, 80), com::S_OK) << LastError();
  }
  SetShipmentApprovalMode(0);
}

}  // namespace
