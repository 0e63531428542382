// Slips made from an order received, a purchase order or a shipment, saved and deleted through the
// registering class as the sales and purchase slip screens call it: the insert moves the linked
// order and shipment lines, the stock and order backlog and the monthly totals, and the delete
// takes all of it back, leaving every table as it was. The linked screen's program lock held by
// another user refuses both roads with nothing written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SlipInsertDeleteFixture.h"
#include "SlipTables.h"
#include "server/framework/ProgramLock.h"
#include "server/sales/NDfRegistResults.h"

namespace {

using namespace ndfregist_test;

constexpr int32_t kOrderDate = 20240501;

// One line of the slip being saved: the order line (index into the order's lines) it takes over,
// the quantity and the instruction (NDfSiji).
struct TakenLine {
  int orderLine;
  const char* quantity;
  int16_t instruction;
};

// The ids of an order's header and lines, and of a shipment slip's header and line.
struct RoundTripOrder {
  int32_t id = 0;
  std::vector<int32_t> lines;
};
struct RoundTripShipment {
  int32_t id = 0;
  int32_t line = 0;
};

class LinkedRoundTrip : public SlipInsertDelete {
 protected:
  // An order received (kind 80, customer Osaka) or a purchase order (kind 85, supplier
  // Hokkaido), not approved, with one open goods line of tea in the main warehouse per quantity
  // (at 100 each); `shipped` per line is what shipment slips delivered of it.
  static RoundTripOrder MakeOrder(int16_t kind, const std::vector<const char*>& quantities,
                                  const std::vector<const char*>& shipped = {}) {
    const bool received = kind == 80;
    RoundTripOrder order;
    order.id = InsertRow(
        "NJuch",
        {{"NJuchDkbn", S(kind)},
         {"NJuchDenku", S(0)},
         {"NJuchDenno", L(NextNumber())},
         {"NJuchYmd1", L(kOrderDate)},
         {"NJuchYmd2", L(kOrderDate)},
         {"NJuchCheckDate", L(0)},
         {"NJuchCloseDate", L(0)},
         {"NJuchConditionClass", S(1)},
         {"NJuchNMithID", L(0)},
         {"NJuchLink1OldID", L(received ? sample::kCustomerOsaka : sample::kSupplierHokkaido)},
         {"NJuchTax", S(1)},
         {"NJuchProgramClass", T(received ? "J5240" : "P5240")},
         {"NJuchVendorType", S(0)}});
    for (size_t i = 0; i < quantities.size(); ++i) {
      order.lines.push_back(
          InsertRow("NJucd", {{"NJucdNHedID", L(order.id)},
                              {"NJucdDkbn", S(kind)},
                              {"NJucdEda", S(static_cast<int16_t>(i))},
                              {"NJucdMkbn", S(0)},
                              {"NJucdSketa", S(0)},
                              {"NJucdNSmsmOldID", L(sample::kProductTea)},
                              {"NJucdNEmsSoOldID", L(sample::kWarehouseMain)},
                              {"NJucdSuryo", M(quantities[i])},
                              {"NJucdRuikei", M("0")},
                              {"NJucdHaraiRuikei", M(i < shipped.size() ? shipped[i] : "0")},
                              {"NJucdSumiFlg", S(0)},
                              {"NJucdSumiFlgType", S(0)},
                              {"NJucdIri", S(0)},
                              {"NJucdHako", S(0)},
                              {"NJucdTanka", M("100")},
                              {"NJucdKingaku", M(std::to_string(std::stoi(quantities[i]) * 100))},
                              {"NJucdZan", M("0")},
                              {"NJucdKomi", S(0)},
                              {"NJucdTax", S(1)},
                              {"NJucdTaxRate", M("0.08")},
                              {"NJucdProgramClass", T(received ? "J5240" : "P5240")},
                              {"NJucdVendorType", S(0)}}));
    }
    return order;
  }

  // A shipment slip (kind 25) of `order`'s first line, `quantity` shipped and nothing invoiced.
  static RoundTripShipment MakeShipment(const RoundTripOrder& order, const char* quantity) {
    RoundTripShipment shipment;
    shipment.id = InsertRow("NSykh", {{"NSykhDkbn", S(25)},
                                      {"NSykhDenno", L(NextNumber())},
                                      {"NSykhYmd1", L(20240505)},
                                      {"NSykhNJuchID", L(order.id)},
                                      {"NSykhLink1OldID", L(sample::kCustomerOsaka)},
                                      {"NSykhDenpEndDateFlg", L(0)},
                                      {"NSykhKingaku4", M("0")},
                                      {"NSykhConditionClass", S(1)},
                                      {"NSykhProgramClass", T("J9460")},
                                      {"NSykhVendorType", S(0)}});
    shipment.line = InsertRow("NSykd", {{"NSykdNHedID", L(shipment.id)},
                                        {"NsykdDkbn", S(25)},
                                        {"NSykdEda", S(0)},
                                        {"NSykdMkbn", S(0)},
                                        {"NSykdSketa", S(0)},
                                        {"NSykdNSmsmOldID", L(sample::kProductTea)},
                                        {"NSykdNEmsSoOldID", L(sample::kWarehouseMain)},
                                        {"NSykdSuryo", M(quantity)},
                                        {"NSykdRuikei", M("0")},
                                        {"NSykdRuikei2", M("0")},
                                        {"NSykdSumiFlg", S(0)},
                                        {"NSykdEndUriDate", L(0)},
                                        {"NSykdTanka", M("100")},
                                        {"NSykdNJucdID", L(order.lines.front())},
                                        {"NSykdProgramClass", T("J9460")},
                                        {"NSykdVendorType", S(0)}});
    return shipment;
  }

  // A sales (50) or purchase (10) slip made from `order` (and `shipment`), one line per taken
  // line.
  static ClientSlip FromOrder(int16_t kind, const RoundTripOrder& order,
                              const std::vector<TakenLine>& taken,
                              const RoundTripShipment& shipment = {}) {
    const bool sales = kind == 50;
    ClientSlip slip = Slip(kind, sales ? sample::kCustomerOsaka : sample::kSupplierHokkaido, 0,
                           {{"NDfhNJuchID", L(order.id)}, {"NDfhNSykhID", L(shipment.id)}});
    for (const TakenLine& line : taken) {
      AddLine(*slip.lines, kind, sample::kProductTea,
              {{"NDfNJucdID", L(order.lines[static_cast<size_t>(line.orderLine)])},
               {"NDfNSykdID", L(shipment.line)},
               {"NDfSuryo", M(line.quantity)},
               {"NDfKingaku", M(std::to_string(std::stoi(line.quantity) * 100))},
               {"NDfSiji", S(line.instruction)}});
    }
    return slip;
  }

  // "ordered/sold/shipped/done/type" of each line of an order, in line order.
  static std::string OrderLines(const RoundTripOrder& order) {
    return Rows(
        "SELECT CAST(NJucdSuryo / 10000 AS INTEGER), CAST(NJucdRuikei / 10000 AS INTEGER), "
        "CAST(NJucdHaraiRuikei / 10000 AS INTEGER), NJucdSumiFlg, NJucdSumiFlgType FROM NJucd "
        "WHERE NJucdNHedID = " +
        std::to_string(order.id) + " ORDER BY NJucdEda");
  }
  // "shipped/invoiced/done" of a shipment line.
  static std::string ShipmentLine(int32_t id) {
    return Rows(
        "SELECT CAST(NSykdSuryo / 10000 AS INTEGER), CAST(NSykdRuikei / 10000 AS INTEGER), "
        "NSykdSumiFlg "
        "FROM NSykd WHERE NSykdID = " +
        std::to_string(id));
  }
  // Stock and the two order backlogs of tea in the main warehouse: "stock/received/ordered".
  static std::string Balance() {
    const std::string row = Rows(
        "SELECT CAST(NZmsZai / 10000 AS INTEGER), CAST(NZmsJzan / 10000 AS INTEGER), CAST(NZmsHzan "
        "/ 10000 AS INTEGER) "
        "FROM NZms WHERE NZmsNSmsmOldID = " +
        std::to_string(sample::kProductTea) +
        " AND NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain));
    return row.empty() ? "0|0|0|\n" : row;
  }
};

// One linked slip's round trip: what its insert leaves on the linked order (and shipment) line
// and in the balances of tea in the main warehouse.
struct RoundTripCase {
  const char* name;
  int16_t kind;
  bool reflected;
  std::function<ClientSlip(const RoundTripOrder&, const RoundTripShipment&)> make;
  const char* orderLines;    // after the insert, one row per line
  const char* shipmentLine;  // after the insert ("" without a shipment)
  const char* balance;       // stock/received backlog/ordered backlog after the insert
  int16_t orderKind = 80;
  const char* shipped = nullptr;  // with a shipment slip of that quantity
  std::vector<const char*> ordered = {"10"};
};

TEST_F(LinkedRoundTrip, InsertMovesTheLinkedSlipAndDeleteLeavesEveryTableAsBefore) {
  const auto sales = [](std::vector<TakenLine> taken) {
    return [taken](const RoundTripOrder& order, const RoundTripShipment& shipment) {
      return FromOrder(50, order, taken, shipment);
    };
  };
  const std::vector<RoundTripCase> cases = {
      {"sales taking over an order line whole", 50, true, sales({{0, "10", 1}}), "10|10|0|1|50|\n",
       "", "-10|-10|0|\n"},
      {"sales taking over part of an order line", 50, true, sales({{0, "4", 2}}), "10|4|0|0|0|\n",
       "", "-4|-4|0|\n"},
      {"sales taking over one order line whole and another in part",
       50,
       true,
       sales({{0, "10", 1}, {1, "3", 2}}),
       "10|10|0|1|50|\n5|3|0|0|0|\n",
       "",
       "-13|-13|0|\n",
       80,
       nullptr,
       {"10", "5"}},
      {"sales closing an order line with its last part", 50, true, sales({{0, "10", 2}}),
       "10|10|0|1|50|\n", "", "-10|-10|0|\n"},
      {"sales closing an order line by correction", 50, true, sales({{0, "10", 3}}),
       "10|10|0|1|50|\n", "", "-10|-10|0|\n"},
      {"sales waiting for approval", 50, false, sales({{0, "10", 1}}), "10|0|0|0|0|\n", "",
       "0|0|0|\n"},
      // Of 10 ordered 6 were shipped: the sale invoices them, and the order line, sold 6 and
      // shipped nothing more, stays open. The shipment took the goods out of stock, so the sale
      // moves none.
      {"sales made from a shipment", 50, true, sales({{0, "6", 1}}), "10|6|0|0|0|\n", "6|6|1|\n",
       "0|0|0|\n", 80, "6"},
      {"purchase taking over a purchase order line", 10, true,
       [](const RoundTripOrder& order, const RoundTripShipment&) {
         return FromOrder(10, order, {{0, "10", 1}});
       },
       "10|10|0|1|10|\n", "", "10|0|-10|\n", 85},
      {"purchase taking over part of a purchase order line", 10, true,
       [](const RoundTripOrder& order, const RoundTripShipment&) {
         return FromOrder(10, order, {{0, "4", 2}});
       },
       "10|4|0|0|0|\n", "", "4|0|-4|\n", 85},
      {"purchase waiting for approval", 10, false,
       [](const RoundTripOrder& order, const RoundTripShipment&) {
         return FromOrder(10, order, {{0, "10", 1}});
       },
       "10|0|0|0|0|\n", "", "0|0|0|\n", 85},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("DELETE FROM NZms");
    Execute(c.reflected ? "UPDATE CompLast SET CompLastDenApproveModeUriage = 0, "
                          "CompLastDenApproveModeShiire = 0"
                        : "UPDATE CompLast SET CompLastDenApproveModeUriage = 1, "
                          "CompLastDenApproveModeShiire = 1");
    const RoundTripOrder order =
        MakeOrder(c.orderKind, c.ordered, {c.shipped != nullptr ? c.shipped : "0"});
    const RoundTripShipment shipment =
        c.shipped != nullptr ? MakeShipment(order, c.shipped) : RoundTripShipment{};
    // The first round leaves the stock and monthly rows it made (at zero) and its stamps on the
    // linked rows; from then on a round trip leaves every table as it found it.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const std::string before = Snapshot();
      const std::string balance = Balance();
      const std::string totals = Totals();
      const std::string orderBefore = OrderLines(order);
      const ado::RecordsetPtr written = Insert(c.kind, c.make(order, shipment));
      ASSERT_TRUE(written) << LastError();
      EXPECT_EQ(written->GetValue("NDfhConditionClass").ToI4(), c.reflected ? 1 : 0);
      EXPECT_EQ(OrderLines(order), c.orderLines);
      if (shipment.id != 0) {
        EXPECT_EQ(ShipmentLine(shipment.line), c.shipmentLine);
      }
      if (round == 0 && c.reflected) {
        EXPECT_EQ(Balance(), c.balance);
      }
      EXPECT_EQ(Totals() != totals, c.reflected);

      ASSERT_EQ(Delete(*written, c.kind), com::S_OK) << LastError();
      EXPECT_EQ(OrderLines(order), orderBefore);
      EXPECT_EQ(Balance(), balance);
      EXPECT_EQ(Totals(), totals);
      if (round == 1) {
        EXPECT_EQ(Snapshot(), before);
      }
    }
  }
}

// Closing an order line short (whole quantity, less delivered) shrinks the order to what was
// delivered, and the backlog the rest of it held is released. The delete puts the order back as
// it was: the line reopens at the quantity ordered, with all of it as its backlog again.
// Everything beyond the order and the balances is as before.
TEST_F(LinkedRoundTrip, ShortClosingShrinksTheOrderAndItsDeletePutsItBack) {
  const RoundTripOrder order = MakeOrder(80, {"10"});
  const auto goodsLine = [&] {
    return Rows(
        "SELECT CAST(NJucdSuryo / 10000 AS INTEGER), CAST(NJucdRuikei / 10000 AS INTEGER), "
        "NJucdSumiFlg, NJucdSumiFlgType, CAST(NJucdKingaku / 10000 AS INTEGER) FROM NJucd "
        "WHERE NJucdID = " +
        std::to_string(order.lines.front()));
  };
  std::vector<std::string> untouched = kOwnTables;
  untouched.insert(untouched.end(), {"NJuch", "NJucd", "NZms"});
  const std::string before = Tables(untouched) + LiveRows();

  const ado::RecordsetPtr written = Insert(50, FromOrder(50, order, {{0, "6", 1}}));
  ASSERT_TRUE(written) << LastError();
  EXPECT_EQ(goodsLine(), "6|6|1|50|600|\n");
  EXPECT_EQ(Balance(), "-6|-10|0|\n");

  ASSERT_EQ(Delete(*written, 50), com::S_OK) << LastError();
  EXPECT_EQ(goodsLine(), "10|0|0|0|1000|\n");
  EXPECT_EQ(Balance(), "0|0|0|\n") << "the order's 10 open again";
  EXPECT_EQ(Tables(untouched) + LiveRows(), before);
}

TEST_F(LinkedRoundTrip, LinkedScreenLockHeldByAnotherUserRefusesInsertAndDeleteWritingNothing) {
  // The roads ask twice for a lock, without real waiting.
  SetServerDword("PlockRetryNum", 2);
  SetServerDword("PlockRetryInterval", 10);
  const auto held = [](const char* lockId) {
    auto holder = std::make_unique<framework::CProgramLock>();
    holder->SetOwner("suzuki", lockId);
    EXPECT_TRUE(holder->Lock()) << lockId;
    return holder;
  };
  struct Case {
    const char* name;
    int16_t kind;
    int16_t orderKind;
    bool shipment;
    const char* lockId;
  };
  const Case cases[] = {
      {"sales from an order received", 50, 80, false, "J5240T"},
      {"sales from a shipment", 50, 80, true, "J9460T"},
      {"purchase from a purchase order", 10, 85, false, "P5240T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoundTripOrder order = MakeOrder(c.orderKind, {"10"}, {c.shipment ? "10" : "0"});
    const RoundTripShipment shipment = c.shipment ? MakeShipment(order, "10") : RoundTripShipment{};
    const auto make = [&] { return FromOrder(c.kind, order, {{0, "4", 2}}, shipment); };
    {
      const auto holder = held(c.lockId);
      const std::string before = Tables();
      com::HRESULT hr = com::S_OK;
      EXPECT_FALSE(Insert(c.kind, make(), &hr));
      EXPECT_EQ(hr, nuvndfregist::NDFREG_E_PRG_LOCK);
      // The refusal names the lock and its holder.
      const std::string refused =
          "マスター削除処理中のため登録できません。しばらく待ってから処理を実行してください。 "
          "(ロックID:" +
          std::string(c.lockId) + ", 保持プログラム:" + c.lockId + ", 保持ユーザー:";
      const std::string error = LastError();
      EXPECT_EQ(error.substr(0, refused.size()), refused) << error;
      EXPECT_EQ(Tables(), before);
    }
    const ado::RecordsetPtr written = Insert(c.kind, make());
    ASSERT_TRUE(written);
    {
      const auto holder = held(c.lockId);
      const std::string before = Tables();
      EXPECT_EQ(Delete(*written, c.kind), nuvndfregist::NDFREG_E_PRG_LOCK);
      EXPECT_EQ(Tables(), before);
    }
    EXPECT_EQ(Delete(*written, c.kind), com::S_OK) << LastError();
  }
}

}  // namespace
