/*
 * Drives the write servers through a random but repeatable sequence of clerk's actions and then
 * takes everything back. Step draws one action by weight from the roads that are switched on. The
 * action reads the stored slips or orders afresh from the database, changes one through the fronts
 * and logs the outcome with Record, where a refusal is an entry and not a test failure.
 * DeleteEverything undoes the run in the order the links between slips demand. Since all choices
 * come from one seeded source, adding, dropping or reordering a draw changes what an old seed does
 * from there on.
 */
#include "BooksRun.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace books_test {

// Queries and settings here use the calling thread's session, so a run belongs on the thread whose
// session has the test database open.
database::Session& Db() {
  return *database::Database::ThreadSession();
}

// NULL and empty read as 0, so tests such as Long(rows, 3) != 0 take a missing check date for "not
// approved" and a missing link for "no link".
int32_t Long(const database::Statement& row, int column) {
  const Variant v = row.Get(column);
  return v.IsNull() || v.IsEmpty() ? 0 : v.ToI4();
}

// The answer goes to IncludeTax as its rounding argument, so it has to agree with how the sample
// customers are set up.
bool RoundsUp(int32_t partner) {
  return partner == sample::kCustomerTokyo;
}

// Moves on after a deletion as well: the deleted row stays the current one until MoveNext, so no
// row is skipped. The cursor ends past the last row, and callers move it back before they read
// again.
void DropLines(ado::Recordset& lines, const std::function<bool(ado::Recordset&)>& drop) {
  lines.MoveFirst();
  while (!lines.IsEOF()) {
    if (drop(lines))
      lines.Delete();
    lines.MoveNext();
  }
}

namespace {

constexpr int16_t kTaxAdjustmentClass = 7;  // NDfhDenku

std::string Hex(com::HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

// Kinds 10, 20 and 85 deal with suppliers, the others with customers. An even pick takes the first
// partner of the side and an odd one the second, so PartnerOf(20, 1) is the Kyushu supplier.
int32_t PartnerOf(int16_t kind, int pick) {
  const bool supplier = kind == 10 || kind == 20 || kind == 85;
  if (supplier)
    return pick % 2 == 0 ? sample::kSupplierHokkaido : sample::kSupplierKyushu;
  return pick % 2 == 0 ? sample::kCustomerTokyo : sample::kCustomerOsaka;
}

}  // namespace

// Must come after the last change to the lines, since the header total is taken from them: lines
// of 300 and 450 give 750 in the first amount and 0 in the second. It leaves the line cursor past
// the end.
void RetotalHeader(ClientSlip& slip) {
  Currency total;
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext())
    total += slip.lines->GetValue("NDfKingaku").ToCy();
  slip.header->MoveFirst();
  slip.header->SetValue("NDfhKingaku1", Variant(total));
  slip.header->SetValue("NDfhKingaku2", Variant(Currency()));
  slip.header->Update();
}

Goods BooksRun::RandomGoods() {
  constexpr int32_t kProducts[] = {sample::kProductTea, sample::kProductNotebook,
                                   sample::kProductPen};
  constexpr int32_t kWarehouses[] = {sample::kWarehouseMain, sample::kWarehouseOsaka};
  Goods goods;
  // The arguments of Pick are the lengths of the two arrays above and have to change with them.
  goods.product = kProducts[Pick(3)];
  goods.warehouse = kWarehouses[Pick(2)];
  goods.quantity = Between(1, 9);
  goods.price = 10 * Between(5, 30);
  return goods;
}

// Turns the outcome of a call into one numbered log line, such as "3. delete 50 (slip 12 journal
// 13) -> 0x00000000". Successes are also counted, in total and by action, and the random test uses
// the total to tell whether a run did enough to prove anything.
void BooksRun::Record(const std::string& action, com::HRESULT hr, const std::string& detail) {
  std::string line = std::to_string(log_.size() + 1) + ". " + action;
  if (!detail.empty())
    line += " (" + detail + ")";
  line += " -> " + Hex(hr);
  if (com::FAILED(hr)) {
    // The error text belongs to the latest failed call, so a failure has to be recorded before the
    // next server call is made.
    const auto info = com::GetErrorInfo();
    if (info)
      line += " " + info->description;
  } else {
    ++succeeded_;
    ++done_[action];
  }
  log_.push_back(std::move(line));
}

namespace {

using Action = void (BooksRun::*)();

}  // namespace

Roads AllRoads() {
  return {"sales",
          "orders",
          "modes",
          "shipments",
          "invoices",
          "arrangements",
          "arranged-receipts",
          "unnumbered-materials",
          "statements",
          "raises"};
}

Roads ParseRoads(const std::string& text, std::vector<std::string>& unknown) {
  // "all" counts just as the whole text. Within a list it is looked up like any other name and
  // ends up among the unknown ones.
  if (text == "all")
    return AllRoads();
  const Roads known = AllRoads();
  Roads roads;
  std::stringstream names(text);
  std::string name;
  // Empty names are skipped and the others compared exactly as written: "sales,,orders" gives two
  // roads, while "sales, orders" gives sales and reports " orders" with its space as unknown.
  while (std::getline(names, name, ',')) {
    if (name.empty())
      continue;
    if (known.contains(name))
      roads.insert(name);
    else
      unknown.push_back(name);
  }
  return roads;
}

// Writes the form ParseRoads reads, so that the replay line of a failing seed can be given back
// through the environment unchanged.
std::string RoadsText(const Roads& roads) {
  std::string text;
  for (const std::string& road : roads)
    text += (text.empty() ? "" : ",") + road;
  return text;
}

BooksRun::BooksRun(Fronts& fronts, uint32_t seed, Roads roads)
    : fronts_(fronts), roads_(std::move(roads)), random_(seed) {}

// Makes one weighted draw among the actions whose road is on. With "orders" alone the weights are
// 12, 6, 6, 3 and 3, in all 30. A pick of 20 passes InsertOrder (8 left) and UpdateOrder (2 left)
// and lands on ApproveOrder.
void BooksRun::Step() {
  struct Choice {
    const char* road;
    int weight;
    Action action;
  };
  // Weights are shares of whatever is switched on, not percentages. Both the weights and the order
  // of the rows decide what a seed does, so a change to either gives old seeds new runs.
  static const Choice kActions[] = {{"sales", 8, &BooksRun::InsertPlainSlip},
                                    {"sales", 24, &BooksRun::InsertSlipFromOrder},
                                    {"sales", 8, &BooksRun::InsertSettlement},
                                    {"sales", 18, &BooksRun::UpdateSlip},
                                    {"sales", 12, &BooksRun::ApproveSlip},
                                    {"sales", 8, &BooksRun::DeleteSlip},
                                    {"sales", 3, &BooksRun::SwitchIncludedTax},
                                    {"sales", 3, &BooksRun::InsertTaxAdjustment},
                                    {"sales", 2, &BooksRun::DeleteTaxAdjustments},
                                    {"orders", 12, &BooksRun::InsertOrder},
                                    {"orders", 6, &BooksRun::UpdateOrder},
                                    {"orders", 6, &BooksRun::ApproveOrder},
                                    {"orders", 3, &BooksRun::CloseOrder},
                                    {"orders", 3, &BooksRun::DeleteOrder},
                                    {"modes", 3, &BooksRun::SwitchApprovalMode},
                                    {"shipments", 14, &BooksRun::InsertShipment},
                                    {"shipments", 5, &BooksRun::UpdateShipment},
                                    {"shipments", 6, &BooksRun::ApproveShipment},
                                    {"shipments", 5, &BooksRun::CancelShipment},
                                    {"shipments", 4, &BooksRun::DeleteShipment},
                                    {"invoices", 12, &BooksRun::InvoiceShipment},
                                    {"arrangements", 6, &BooksRun::InsertArrangement},
                                    {"arrangements", 4, &BooksRun::UpdateArrangement},
                                    {"arrangements", 4, &BooksRun::ApproveArrangement},
                                    {"arrangements", 3, &BooksRun::DeleteArrangement},
                                    {"raises", 8, &BooksRun::RaiseOrGiveBack},
                                    {"statements", 3, &BooksRun::MakeStatements},
                                    {"statements", 2, &BooksRun::DeleteStatements}};
  int total = 0;
  for (const Choice& choice : kActions) {
    if (roads_.contains(choice.road))
      total += choice.weight;
  }
  // Roads without a row in the table, such as "arranged-receipts" alone, leave nothing to draw
  // from: the step then does nothing and logs nothing.
  if (total == 0)
    return;
  int pick = Pick(total);
  for (const Choice& choice : kActions) {
    if (!roads_.contains(choice.road))
      continue;
    if (pick < choice.weight) {
      (this->*choice.action)();
      // With statements on, any action from another road is followed by BillAgain within the same
      // step, before the test compares the books. The statement actions themselves are left out.
      if (roads_.contains("statements") && std::string_view(choice.road) != "statements")
        BillAgain();
      return;
    }
    pick -= choice.weight;
  }
}

// Also the fallback of the slip actions when no stored slip or open order line suits them, so an
// early step still puts something in the books.
void BooksRun::InsertPlainSlip() {
  const int16_t kind = Chance(0.6) ? int16_t{50} : int16_t{10};
  const int32_t partner = PartnerOf(kind, Pick(2));
  ClientSlip slip = SalesSideSlip(kind, partner);
  std::string detail;
  for (int n = Between(1, 3); n > 0; --n) {
    const Goods goods = RandomGoods();
    AddGoods(slip, goods);
    detail += (detail.empty() ? "" : ", ") + std::to_string(goods.product) + "@" +
              std::to_string(goods.warehouse) + " x" + std::to_string(goods.quantity);
    // Tax is included line by line, so one sales slip can mix lines with and without it. Purchase
    // slips (kind 10) don't take this path.
    if (kind == 50 && Chance(0.4)) {
      IncludeTax(slip, RoundsUp(partner));
      detail += " tax included";
    }
  }
  int32_t id = 0;
  const com::HRESULT hr = fronts_.InsertSlip(kind, slip, id);
  Record("insert " + std::to_string(kind), hr, detail + " as " + std::to_string(id));
}

// Sales slips (kind 50) draw on orders of kind 80, other kinds on purchase orders of kind 85. When
// no open order fits, it answers false, leaves `picked` as it was and uses up no random draw.
bool BooksRun::PickOrder(int16_t kind, StoredOrder& picked) {
  const int16_t orderKind = kind == 50 ? int16_t{80} : int16_t{85};
  // An arrangement slip's purchase orders are received on a road of their own.
  const bool arranged = roads_.contains("arranged-receipts");
  std::vector<StoredOrder> orders;
  for (const StoredOrder& order : Orders()) {
    if (order.kind == orderKind && !order.closed && (arranged || !order.arranged))
      orders.push_back(order);
  }
  if (orders.empty())
    return false;
  picked = orders[static_cast<size_t>(Pick(static_cast<int>(orders.size())))];
  return true;
}

// Links the slip to the order and takes over a random part of its open lines. It answers how many
// were taken, and that can be 0 even for an open order. The header names the order by then, so the
// caller has to deal with that case.
int BooksRun::TakeOrderLines(ClientSlip& slip, const StoredOrder& order, std::string& detail) {
  // Finished lines and lines with an NJucdMkbn other than 0 are left out, among them those of 7,
  // which UpdateOrder drops as well.
  database::Statement open = Db().Prepare(
      "SELECT NJucdID, NJucdNSmsmOldID, NJucdNEmsSoOldID, NJucdSuryo, NJucdRuikei, NJucdTanka "
      "FROM NJucd WHERE NJucdNHedID = ? AND NJucdMkbn = 0 AND NJucdSumiFlg = 0 ORDER BY NJucdEda");
  open.Bind(1, Variant(order.id));
  slip.header->MoveFirst();
  slip.header->SetValue("NDfhNJuchID", Variant(order.id));
  slip.header->SetValue("NDfhLink1OldID", Variant(order.partner));
  slip.header->Update();
  detail += " order " + std::to_string(order.id) + ":";
  int taken = 0;
  while (open.Step()) {
    if (!Chance(0.7))
      continue;
    const int64_t left =
        (open.Get(3).ToCy() - open.Get(4).ToCy()).ToInt64();  // what the line still has open
    Goods goods;
    goods.orderLine = Long(open, 0);
    goods.product = Long(open, 1);
    goods.warehouse = Long(open, 2);
    // Reaches up to two beyond what is open, so that over-delivery is tried too: with 3 left the
    // upper bound is 5. A line already over-delivered by 4 would give -2, and the inner maximum
    // lifts that to 1 to keep the range valid.
    goods.quantity = Between(1, static_cast<int>(std::max<int64_t>(1, left + 2)));
    goods.price = open.Get(5).ToCy().ToInt64();
    // The 2 stands twice in the list, so it is drawn twice as often as 1 or 3.
    constexpr int16_t kInstructions[] = {1, 2, 2, 3};
    goods.instruction = kInstructions[Pick(4)];
    AddGoods(slip, goods);
    ++taken;
    detail += " line " + std::to_string(goods.orderLine) + " x" + std::to_string(goods.quantity) +
              " by " + std::to_string(goods.instruction);
    if (order.kind == 80 && Chance(0.4)) {
      IncludeTax(slip, RoundsUp(order.partner));
      detail += " tax included";
    }
  }
  return taken;
}

// Without an open order it makes one instead, which gives later steps something to link to. If the
// draw takes none of the order's lines, the half-linked slip is dropped and a plain one inserted.
void BooksRun::InsertSlipFromOrder() {
  const int16_t kind = Chance(0.6) ? int16_t{50} : int16_t{10};
  StoredOrder order;
  if (!PickOrder(kind, order))
    return InsertOrder();
  ClientSlip slip = SalesSideSlip(kind, order.partner);
  std::string detail;
  if (TakeOrderLines(slip, order, detail) == 0)
    return InsertPlainSlip();
  int32_t id = 0;
  const com::HRESULT hr = fronts_.InsertSlip(kind, slip, id);
  Record("insert " + std::to_string(kind) + " from order", hr,
         detail + " as " + std::to_string(id));
}

void BooksRun::InsertSettlement() {
  const int16_t kind = Chance(0.5) ? int16_t{20} : int16_t{60};
  ClientSlip slip = SalesSideSlip(kind, PartnerOf(kind, Pick(2)));
  const int64_t cash = 100 * Between(1, 20);
  AddSettlement(slip, cash);
  std::string detail = "cash " + std::to_string(cash);
  if (Chance(0.5)) {
    const int64_t offset = 100 * Between(1, 5);
    // The offset is set against a partner of the other side: a payment to a supplier (kind 20)
    // gets a customer, a receipt (kind 60) a supplier.
    AddSettlement(slip, offset, PartnerOf(kind == 20 ? int16_t{60} : int16_t{20}, Pick(2)));
    detail += ", offset " + std::to_string(offset);
  }
  int32_t id = 0;
  const com::HRESULT hr = fronts_.InsertSlip(kind, slip, id);
  Record("insert " + std::to_string(kind), hr, detail + " as " + std::to_string(id));
}

// Several order and slip actions fall back on this when they find no order. The log then names the
// insertion, not the action that was drawn.
void BooksRun::InsertOrder() {
  const int16_t kind = Chance(0.6) ? int16_t{80} : int16_t{85};
  std::vector<Goods> goods;
  std::string detail;
  for (int n = Between(1, 3); n > 0; --n) {
    goods.push_back(RandomGoods());
    detail += (detail.empty() ? "" : ", ") + std::to_string(goods.back().product) + "@" +
              std::to_string(goods.back().warehouse) + " x" + std::to_string(goods.back().quantity);
  }
  int32_t id = 0;
  const com::HRESULT hr =
      fronts_.InsertOrder(kind, OrderSlip(kind, PartnerOf(kind, Pick(2)), goods), id);
  Record("insert " + std::to_string(kind), hr, detail + " as " + std::to_string(id));
}

// Reads a stored slip as a clerk would, changes its lines in one of several ways and writes it
// back whole. The server may store it under another id, which is why the log gives both the old
// and the new one.
void BooksRun::UpdateSlip() {
  std::vector<LiveSlip> slips;
  for (const LiveSlip& slip : LiveSlips()) {
    // A tax adjustment is made and deleted whole by the tax adjustment program.
    if (slip.slipClass != kTaxAdjustmentClass)
      slips.push_back(slip);
  }
  if (slips.empty())
    return InsertPlainSlip();
  // Half the time one made from an order, whose linked roads are the ones to try.
  std::vector<LiveSlip> linked;
  for (const LiveSlip& slip : slips) {
    if (slip.order != 0)
      linked.push_back(slip);
  }
  // Slips without an order would otherwise crowd out the linked ones. The draw is made only if
  // there are linked slips.
  if (!linked.empty() && Chance(0.5))
    slips = linked;
  const LiveSlip target = slips[static_cast<size_t>(Pick(static_cast<int>(slips.size())))];
  ClientSlip slip;
  com::HRESULT hr = fronts_.ReadSlip(target.id, target.kind, slip);
  if (com::FAILED(hr) || !slip.header || !slip.lines)
    return Record("read " + std::to_string(target.id), hr);
  std::string detail = "slip " + std::to_string(target.id) + ":";
  // The server makes the tax lines again from the goods lines.
  DropLines(*slip.lines, [](ado::Recordset& l) { return l.GetValue("NDfMkbn").ToI4() == 7; });
  const bool settlement = target.kind == 20 || target.kind == 60;
  if (settlement) {
    bool hadOffset = false;
    // Lines with NDfKu 4 are the offsets and keep their amount. The other settlement lines get a
    // new one.
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
      if (slip.lines->GetValue("NDfKu").ToI4() == 4) {
        hadOffset = true;
      } else {
        slip.lines->SetValue("NDfKingaku", Variant(Currency::Int(100 * Between(1, 20))));
        slip.lines->Update();
      }
    }
    // Turns the offset round: a slip that has one loses it, and one without gets one, so both
    // directions are tried on stored slips.
    if (Chance(0.5)) {
      if (hadOffset) {
        DropLines(*slip.lines, [](ado::Recordset& l) { return l.GetValue("NDfKu").ToI4() == 4; });
        detail += " offset dropped";
      } else {
        AddSettlement(slip, 100 * Between(1, 5),
                      PartnerOf(target.kind == 20 ? int16_t{60} : int16_t{20}, Pick(2)));
        detail += " offset added";
      }
    }
  } else {
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
      const int64_t quantity = Between(1, 9);
      const Currency price = slip.lines->GetValue("NDfTanka").ToCy();
      // With quantity 4, price 120, unit cost 80 and no included tax, the amount is 480, the cost
      // 320 and the profit 160. All of them are written together, so the line adds up when it
      // reaches the server.
      const Currency amount = Currency::Int(quantity) * price;
      // The cost follows the quantity at the unit cost, and the profit both, as on the screen.
      const Currency cost = Currency::Int(quantity) * slip.lines->GetValue("NDfGentan").ToCy();
      slip.lines->SetValue("NDfSuryo", Variant(Currency::Int(quantity)));
      slip.lines->SetValue("NDfKingaku", Variant(amount));
      slip.lines->SetValue("NDfGenka", Variant(cost));
      slip.lines->SetValue("NDfArari",
                           Variant(amount - slip.lines->GetValue("NDfUchizei").ToCy() - cost));
      slip.lines->Update();
      // Comes after the line is updated with its new amount. The rounding follows the slip's own
      // partner, read from the header.
      if (slip.lines->GetValue("NDfKomi").ToI4() == 1)
        IncludeTax(slip, RoundsUp(slip.header->GetValue("NDfhLink1OldID").ToI4()));
      detail += " x" + std::to_string(quantity);
    }
    StoredOrder order;
    // A slip invoicing a shipment keeps its links: only its quantities change.
    const bool invoice = target.shipment != 0;
    if (invoice) {
      detail += " invoice";
    } else if (target.order != 0 && Chance(0.15)) {
      // Header and lines lose their links together. A line left pointing at an order line under an
      // unlinked header would be a half-linked slip.
      slip.header->MoveFirst();
      slip.header->SetValue("NDfhNJuchID", Variant(int32_t{0}));
      slip.header->Update();
      for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
        slip.lines->SetValue("NDfNJucdID", Variant(int32_t{0}));
        slip.lines->Update();
      }
      detail += " order link dropped";
    } else if (Chance(0.15) && PickOrder(target.kind, order)) {
      // Made from another order (or the same one) afresh: its open lines replace the slip's.
      DropLines(*slip.lines, [](ado::Recordset&) { return true; });
      detail += " relinked to";
      // If none of the order's lines were taken the slip would be empty, since its old lines are
      // gone, so it gets one line of random goods.
      if (TakeOrderLines(slip, order, detail) == 0)
        AddGoods(slip, RandomGoods());
    } else if (Chance(0.2)) {
      AddGoods(slip, RandomGoods());
      detail += " line added";
    }
  }
  // Stands after all the branches because they may add, drop or reprice lines.
  RetotalHeader(slip);
  int32_t newId = 0;
  hr = fronts_.UpdateSlip(target.id, target.journal, target.kind, slip, newId);
  Record("update " + std::to_string(target.kind), hr, detail + " as " + std::to_string(newId));
}

// Turns round the state the slip was read with, so the one action covers approving and
// withdrawing.
void BooksRun::ApproveSlip() {
  const std::vector<LiveSlip> slips = LiveSlips();
  if (slips.empty())
    return InsertPlainSlip();
  const LiveSlip target = slips[static_cast<size_t>(Pick(static_cast<int>(slips.size())))];
  const com::HRESULT hr = fronts_.ApproveSlip(target.id, target.kind, !target.approved);
  Record((target.approved ? "withdraw " : "approve ") + std::to_string(target.kind), hr,
         "slip " + std::to_string(target.id));
}

void BooksRun::DeleteSlip() {
  const std::vector<LiveSlip> slips = LiveSlips();
  if (slips.empty())
    return InsertPlainSlip();
  const LiveSlip target = slips[static_cast<size_t>(Pick(static_cast<int>(slips.size())))];
  // A caller may pass no journal slip id: the slip's own goes with it all the same.
  const int32_t journal = Chance(0.3) ? 0 : target.journal;
  const com::HRESULT hr = fronts_.DeleteSlip(target.id, journal, target.kind);
  Record("delete " + std::to_string(target.kind), hr,
         "slip " + std::to_string(target.id) + " journal " + std::to_string(journal));
}

// Gives each goods line a new quantity without regard to what has been delivered of it, so orders
// also shrink below their deliveries. A refusal of that ends up in the log.
void BooksRun::UpdateOrder() {
  const std::vector<StoredOrder> orders = OrderScreenOrders();
  if (orders.empty())
    return InsertOrder();
  const StoredOrder target = PickOf(orders);
  ClientSlip slip;
  com::HRESULT hr = fronts_.ReadOrder(target.id, target.kind, slip);
  if (com::FAILED(hr) || !slip.header || !slip.lines || slip.header->IsEOF())
    return Record("read order " + std::to_string(target.id), hr);
  std::string detail = "order " + std::to_string(target.id) + ":";
  DropLines(*slip.lines, [](ado::Recordset& l) { return l.GetValue("NJucdMkbn").ToI4() == 7; });
  Currency total;
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    const int64_t quantity = Between(1, 12);
    const Currency price = slip.lines->GetValue("NJucdTanka").ToCy();
    const Currency amount = Currency::Int(quantity) * price;
    const Currency cost = Currency::Int(quantity) * slip.lines->GetValue("NJucdGentan").ToCy();
    slip.lines->SetValue("NJucdSuryo", Variant(Currency::Int(quantity)));
    slip.lines->SetValue("NJucdKingaku", Variant(amount));
    slip.lines->SetValue("NJucdGenka", Variant(cost));
    slip.lines->SetValue("NJucdArari",
                         Variant(amount - slip.lines->GetValue("NJucdUchizei").ToCy() - cost));
    // Works on the current row and has to come before Update, which stores the tax fields along
    // with the amounts.
    PutOrderLineTax(*slip.lines);
    slip.lines->Update();
    total += Currency::Int(quantity) * price;
    detail += " x" + std::to_string(quantity);
  }
  slip.header->MoveFirst();
  slip.header->SetValue("NJuchKingaku1", Variant(total));
  slip.header->Update();
  hr = fronts_.UpdateOrder(target.id, target.kind, slip);
  Record("update " + std::to_string(target.kind), hr, detail);
}

void BooksRun::ApproveOrder() {
  const std::vector<StoredOrder> orders = OrderScreenOrders();
  if (orders.empty())
    return InsertOrder();
  const StoredOrder target = PickOf(orders);
  // Read straight before the call, so the server gets the time stored with the order now. A time
  // kept from an earlier step could be out of date.
  const Variant time = UpdateTimeOf(target.id);
  const com::HRESULT hr = fronts_.ApproveOrder(target.id, target.kind, time, !target.approved);
  Record((target.approved ? "withdraw " : "approve ") + std::to_string(target.kind), hr,
         "order " + std::to_string(target.id));
}

// Closes an open order and reopens a closed one. Closed orders drop out of PickOrder, and
// DeleteEverything has to reopen them before their slips can go.
void BooksRun::CloseOrder() {
  const std::vector<StoredOrder> orders = OrderScreenOrders();
  if (orders.empty())
    return InsertOrder();
  const StoredOrder target = PickOf(orders);
  const Variant time = UpdateTimeOf(target.id);
  const com::HRESULT hr = fronts_.CloseOrder(target.id, target.kind, time, !target.closed);
  Record((target.closed ? "reopen " : "close ") + std::to_string(target.kind), hr,
         "order " + std::to_string(target.id));
}

void BooksRun::DeleteOrder() {
  const std::vector<StoredOrder> orders = OrderScreenOrders();
  if (orders.empty())
    return InsertOrder();
  const StoredOrder target = PickOf(orders);
  const com::HRESULT hr = fronts_.DeleteOrder(target.id, target.kind);
  Record("delete " + std::to_string(target.kind), hr, "order " + std::to_string(target.id));
}

// Sets the seven modes to the same value, so no run has approvals on for one kind of slip and off
// for another. It is logged like a call, because later outcomes can't be understood without it.
void BooksRun::SwitchApprovalMode() {
  const int16_t mode = Chance(0.5) ? int16_t{1} : int16_t{0};
  const std::string m = std::to_string(mode);
  Db().Prepare("UPDATE CompLast SET CompLastDenApproveModeShiire = " + m +
               ", CompLastDenApproveModeShiharai = " + m + ", CompLastDenApproveModeUriage = " + m +
               ", CompLastDenApproveModeNyukin = " + m + ", CompLastDenApproveModeJucyu = " + m +
               ", CompLastDenApproveModeCyumon = " + m + ", CompLastDenApproveModeSyukka = " + m)
      .Execute();
  Record("approval-mode " + m, com::S_OK);
}

// Changes the rule for slips yet to be written while older ones stay in the books. The random test
// sets it back to 0 before each seed.
void BooksRun::SwitchIncludedTax() {
  // 1: the sales slips' included tax is worked out per slip on each rate's whole amount.
  const int16_t rule = Chance(0.5) ? int16_t{1} : int16_t{0};
  Db().Prepare("UPDATE CompLast SET CompLastUriageUchizeiTax = " + std::to_string(rule)).Execute();
  Record("included-tax-rule " + std::to_string(rule), com::S_OK);
}

// A tax goes into one of the last two fields and leaves the other 0: a reduced, included tax of 30
// becomes "0.08", "18", 0, 30. Amounts may be negative, so adjustments downwards are tried too.
void BooksRun::InsertTaxAdjustment() {
  const int32_t partner = PartnerOf(50, Pick(2));
  std::vector<AdjustedTax> taxes;
  std::string detail = "customer " + std::to_string(partner) + ":";
  for (int n = Between(1, 3); n > 0; --n) {
    const bool reduced = Chance(0.5);
    const int64_t tax = Between(-20, 50);
    const bool included = Chance(0.6);
    taxes.push_back(
        {reduced ? "0.08" : "0.1", reduced ? "18" : "10", included ? 0 : tax, included ? tax : 0});
    detail += std::string(" ") + (included ? "included " : "outside ") + std::to_string(tax);
  }
  Record("insert tax-adjustment", fronts_.InsertTaxAdjustment(TaxAdjustRows(partner, taxes)),
         detail);
}

// Works by customer, not by slip, and the customer drawn may well have no adjustment to delete.
void BooksRun::DeleteTaxAdjustments() {
  const int32_t partner = PartnerOf(50, Pick(2));
  Record("delete tax-adjustments", fronts_.DeleteTaxAdjustments(partner),
         "customer " + std::to_string(partner));
}

// An order that isn't stored gives 0.0, so the caller still makes its call and the server decides.
Variant BooksRun::UpdateTimeOf(int32_t orderId) {
  database::Statement query = Db().Prepare("SELECT NJuchUpdateTime FROM NJuch WHERE NJuchID = ?");
  query.Bind(1, Variant(orderId));
  return query.Step() ? query.Get(0) : Variant(0.0);
}

// Lists the slips that the random actions and the final deletion may touch, in a fixed order so
// that a pick means the same slip on a replay. Settlements (20 and 60) with an offset line appear
// only if their NDfhNMithID is set. Tax adjustments are included, and UpdateSlip filters them out
// itself.
std::vector<BooksRun::LiveSlip> BooksRun::LiveSlips() {
  std::vector<LiveSlip> slips;
  database::Statement rows = Db().Prepare(
      "SELECT NDfhID, NDfhDkbn, NDfhDfhID, NDfhCheckDate, NDfhNJuchID, NDfhNSykhID, NDfhDenku "
      "FROM NDfh WHERE NDfhConditionClass IN (0, 1) AND NDfhDkbn IN (10, 20, 50, 60) AND NOT "
      "(NDfhDkbn IN (20, 60) AND NDfhNMithID = 0 AND EXISTS (SELECT 1 FROM NDf WHERE NDfNHedID "
      "= NDfhID AND NDfKu = 4)) ORDER BY NDfhID");
  // Filled by position: the columns of the query and the fields of LiveSlip have to stay in the
  // same order.
  while (rows.Step())
    slips.push_back({Long(rows, 0), static_cast<int16_t>(Long(rows, 1)), Long(rows, 2),
                     Long(rows, 3) != 0, Long(rows, 4), Long(rows, 5),
                     static_cast<int16_t>(Long(rows, 6))});
  return slips;
}

// Returns closed and arranged orders too, and callers filter for themselves. An order counts as
// arranged when it is a purchase order (85) whose NJuchNMithID names an arrangement slip.
std::vector<BooksRun::StoredOrder> BooksRun::Orders() {
  std::vector<StoredOrder> orders;
  database::Statement rows = Db().Prepare(
      "SELECT NJuchID, NJuchDkbn, NJuchLink1OldID, NJuchCheckDate, NJuchCloseDate, NJuchDenno, "
      "NJuchNMithID FROM NJuch ORDER BY NJuchID");
  while (rows.Step()) {
    const int16_t kind = static_cast<int16_t>(Long(rows, 1));
    orders.push_back({Long(rows, 0), kind, Long(rows, 2), Long(rows, 3) != 0, Long(rows, 4) != 0,
                      Long(rows, 5), kind == 85 && Long(rows, 6) != 0});
  }
  return orders;
}

std::vector<BooksRun::StoredShipment> BooksRun::Shipments() {
  std::vector<StoredShipment> shipments;
  database::Statement rows = Db().Prepare(
      "SELECT NSykhID, NSykhNJuchID, NSykhLink1OldID, NSykhCheckDate, NSykhConditionClass, "
      "NSykhDenpEndDateFlg FROM NSykh WHERE NSykhDkbn = 25 ORDER BY NSykhID");
  while (rows.Step()) {
    // The end flag holds 1 once all is invoiced, the date of a cancellation in transit.
    shipments.push_back({Long(rows, 0), Long(rows, 1), Long(rows, 2), Long(rows, 3) != 0,
                         Long(rows, 4) == 1, Long(rows, 5) > 1});
  }
  return shipments;
}

std::vector<BooksRun::StoredArrangement> BooksRun::Arrangements() {
  std::vector<StoredArrangement> arrangements;
  database::Statement rows =
      Db().Prepare("SELECT HanTehaiID, HanTehaiCheckDate FROM HanTehai ORDER BY HanTehaiID");
  while (rows.Step())
    arrangements.push_back({Long(rows, 0), Long(rows, 1) != 0});
  return arrangements;
}

Variant BooksRun::ShipmentTimeOf(int32_t shipmentId) {
  database::Statement query = Db().Prepare("SELECT NSykhUpdateTime FROM NSykh WHERE NSykhID = ?");
  query.Bind(1, Variant(shipmentId));
  return query.Step() ? query.Get(0) : Variant(0.0);
}

// Purchase orders that belong to an arrangement slip are kept from the update, approve, close and
// delete actions. DeleteEverything uses the full list instead.
std::vector<BooksRun::StoredOrder> BooksRun::OrderScreenOrders() {
  std::vector<StoredOrder> orders;
  for (const StoredOrder& order : Orders()) {
    if (!order.arranged)
      orders.push_back(order);
  }
  return orders;
}

// Answers true once none of the listed slips, shipments, arrangements or orders is left. Single
// refusals on the way are logged and don't count against it.
bool BooksRun::DeleteEverything() {
  // Statements first (they only mark slips billed), then round by round what holds the orders'
  // lines: closed orders reopened (a slip of a closed order is not deleted, nor a shipment
  // restored) and cancelled shipments restored (nor is a sales slip of one deleted); then the
  // slips (withdrawn, then deleted), shipments and arrangements, the orders last: an order is not
  // deleted while slips made from it are live.
  if (roads_.contains("statements")) {
    for (const int16_t kind : {int16_t{2}, int16_t{0}})
      Record("delete statements", others_.DeleteStatements(kind), "kind " + std::to_string(kind));
  }
  // What one round can't delete because something else still holds it may go in the next. Each
  // round reads the lists anew, so it sees what the round before left behind.
  for (int round = 0; round < 3; ++round) {
    for (const StoredOrder& order : Orders()) {
      if (order.closed)
        Record("reopen " + std::to_string(order.kind),
               fronts_.CloseOrder(order.id, order.kind, UpdateTimeOf(order.id), false),
               "order " + std::to_string(order.id));
    }
    // Room is made for all the cancelled shipments before the first is restored, since several may
    // draw on the same order. The list is then read again for the restores.
    for (const StoredShipment& shipment : Shipments()) {
      if (shipment.cancelled)
        MakeRoomForRestore(shipment);
    }
    for (const StoredShipment& shipment : Shipments()) {
      if (shipment.cancelled)
        Record("restore 25",
               others_.CloseShipment(shipment.id, ShipmentTimeOf(shipment.id), false, kSlipDate, 0),
               "shipment " + std::to_string(shipment.id));
    }
    std::vector<LiveSlip> slips = LiveSlips();
    // Disposal slips are of kind 30, which LiveSlips doesn't return, so they are added by hand.
    // They are deleted in the same way.
    for (const LiveSlip& disposal : DisposalSlips())
      slips.push_back(disposal);
    for (const LiveSlip& slip : slips) {
      if (slip.approved)
        Record("withdraw " + std::to_string(slip.kind),
               fronts_.ApproveSlip(slip.id, slip.kind, false), "slip " + std::to_string(slip.id));
      // Tried even if the withdrawal before it was refused: the refusal stays in the log and a
      // later round tries again.
      Record("delete " + std::to_string(slip.kind),
             fronts_.DeleteSlip(slip.id, slip.journal, slip.kind),
             "slip " + std::to_string(slip.id));
    }
    for (const StoredShipment& shipment : Shipments()) {
      if (shipment.approved)
        Record("withdraw 25",
               others_.ApproveShipment(shipment.id, ShipmentTimeOf(shipment.id), false),
               "shipment " + std::to_string(shipment.id));
      Record("delete 25", others_.DeleteShipment(shipment.id),
             "shipment " + std::to_string(shipment.id));
    }
    for (const StoredArrangement& arrangement : Arrangements()) {
      if (arrangement.approved)
        Record("withdraw 86", others_.ApproveArrangement(arrangement.id, false),
               "arrangement " + std::to_string(arrangement.id));
      Record("delete 86", others_.DeleteArrangement(arrangement.id),
             "arrangement " + std::to_string(arrangement.id));
    }
    // Takes all the orders, arranged ones included, so a purchase order that outlived its
    // arrangement slip is tried here too.
    for (const StoredOrder& order : Orders()) {
      if (order.approved)
        Record("withdraw " + std::to_string(order.kind),
               fronts_.ApproveOrder(order.id, order.kind, UpdateTimeOf(order.id), false),
               "order " + std::to_string(order.id));
      Record("delete " + std::to_string(order.kind), fronts_.DeleteOrder(order.id, order.kind),
             "order " + std::to_string(order.id));
    }
  }
  // Counts from the database, not from the codes returned, so an entry that was reported deleted
  // but is still stored makes the answer false.
  const size_t left = LiveSlips().size() + DisposalSlips().size() + Shipments().size() +
                      Arrangements().size() + Orders().size();
  if (left != 0)
    log_.push_back(std::to_string(left) + " slips left that the fronts would not delete");
  return left == 0;
}

void BooksRun::MakeRoomForRestore(const StoredShipment& shipment) {
  // A cancelled shipment is restored only into what its order has open: the clerk raises each
  // line of the order to what was delivered of it and what the shipment cancelled of it (the
  // approval withdrawn first).
  database::Statement cancelled = Db().Prepare(
      "SELECT NSykdNJucdID, NSykdRuikei2 FROM NSykd WHERE NSykdNHedID = ? AND NSykdMkbn = 0 AND "
      "NSykdRuikei2 <> 0");
  cancelled.Bind(1, Variant(shipment.id));
  // Summed by order line, because several lines of the shipment may name the same one:
  // cancellations of 2 and 3 raise it by 5.
  std::map<int32_t, Currency> raise;
  while (cancelled.Step())
    raise[Long(cancelled, 0)] += cancelled.Get(1).ToCy();
  const std::vector<StoredOrder> orders = Orders();
  const auto order = std::find_if(orders.begin(), orders.end(),
                                  [&](const StoredOrder& o) { return o.id == shipment.order; });
  // With nothing cancelled, or with the order gone, there is nothing to raise.
  if (raise.empty() || order == orders.end())
    return;
  // An approved order is withdrawn while slips name it only where approvals are not needed.
  if (order->approved && !modesOff_) {
    // modesOff_ keeps this from being repeated for the next shipment. The modes are not put back
    // afterwards, so the rest of the cleanup runs without approvals.
    Db().Prepare(
            "UPDATE CompLast SET CompLastDenApproveModeShiire = 0, CompLastDenApproveModeShiharai "
            "= 0, CompLastDenApproveModeUriage = 0, CompLastDenApproveModeNyukin = 0, "
            "CompLastDenApproveModeJucyu = 0, CompLastDenApproveModeCyumon = 0, "
            "CompLastDenApproveModeSyukka = 0")
        .Execute();
    Record("approval-mode 0", com::S_OK);
    modesOff_ = true;
  }
  if (order->approved)
    Record("withdraw " + std::to_string(order->kind),
           fronts_.ApproveOrder(order->id, order->kind, UpdateTimeOf(order->id), false),
           "order " + std::to_string(order->id));
  ClientSlip slip;
  com::HRESULT hr = fronts_.ReadOrder(order->id, order->kind, slip);
  if (com::FAILED(hr) || !slip.header || !slip.lines || slip.header->IsEOF())
    return Record("read order " + std::to_string(order->id), hr);
  DropLines(*slip.lines, [](ado::Recordset& l) { return l.GetValue("NJucdMkbn").ToI4() == 7; });
  Currency total;
  std::string detail = "order " + std::to_string(order->id) + ":";
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    const Currency delivered = slip.lines->GetValue("NJucdRuikei").ToCy() +
                               slip.lines->GetValue("NJucdHaraiRuikei").ToCy();
    // Starts from the larger of ordered and delivered, then adds what was cancelled: ordered 10,
    // delivered 6, cancelled 4 gives 14, and ordered 3, delivered 5, cancelled 2 gives 7. A line
    // missing from the map gets 0 added.
    const Currency quantity = std::max(slip.lines->GetValue("NJucdSuryo").ToCy(), delivered) +
                              raise[slip.lines->GetValue("NJucdID").ToI4()];
    const Currency amount = quantity * slip.lines->GetValue("NJucdTanka").ToCy();
    slip.lines->SetValue("NJucdSuryo", Variant(quantity));
    slip.lines->SetValue("NJucdKingaku", Variant(amount));
    slip.lines->Update();
    total += amount;
    detail += " x" + quantity.ToText();
  }
  // The header total has to follow the raised lines before the order is written back.
  slip.header->MoveFirst();
  slip.header->SetValue("NJuchKingaku1", Variant(total));
  slip.header->Update();
  Record("update " + std::to_string(order->kind), fronts_.UpdateOrder(order->id, order->kind, slip),
         detail + " for a restore");
}

// Kept apart from LiveSlips so that the random actions don't pick these slips, which come from
// cancelling a shipment. Fields not named here, such as the order link, keep their defaults.
std::vector<BooksRun::LiveSlip> BooksRun::DisposalSlips() {
  std::vector<LiveSlip> slips;
  database::Statement rows = Db().Prepare(
      "SELECT NDfhID, NDfhDfhID, NDfhCheckDate FROM NDfh WHERE NDfhConditionClass IN (0, 1) AND "
      "NDfhDkbn = 30 ORDER BY NDfhID");
  while (rows.Step())
    slips.push_back({.id = Long(rows, 0),
                     .kind = 30,
                     .journal = Long(rows, 1),
                     .approved = Long(rows, 2) != 0});
  return slips;
}

}  // namespace books_test
