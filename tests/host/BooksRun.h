// A seeded random run over the retrying fronts of every write server. Each step is one clerk's
// call on one of the run's roads, chosen at random; refusals are part of the run:
//
//   road          the calls                                                  file
//   sales         sales, purchase, payment and deposit slips inserted (linked BooksRun.cpp
//                 to an order or not, with offset lines or not, sales lines
//                 with their tax included or not), updated (links changed or
//                 dropped), approved, withdrawn, deleted; sales tax
//                 adjustments inserted and deleted; the included tax switched
//                 between per line and per slip
//   orders        order-received and purchase-order slips inserted, updated, BooksRun.cpp
//                 approved, withdrawn, closed, reopened, deleted
//   modes         every slip kind switched between approval modes 0 and 1    BooksRun.cpp
//   shipments     shipment slips taken over from orders (some lines shipped  BooksRunShipments.cpp
//                 whole, some in part, some left as offered), updated,
//                 approved, withdrawn, cancelled in transit (with a disposal
//                 slip or not) and restored, deleted
//   invoices      sales slips taken over from shipments, in part or whole    BooksRunShipments.cpp
//   arrangements  arrangement slips inserted (materials ordered from a       BooksRunArrange-
//                 supplier, the rest from stock, each line typed a number    ments.cpp
//                 of the purchase orders' series), updated, approved,
//                 withdrawn, deleted
//   arranged-     purchase slips taking over the purchase orders of          BooksRun.cpp
//   receipts      arrangement slips (on the sales road otherwise left out)
//   unnumbered-   arrangement lines wholly from stock, which take no typed   BooksRunArrange-
//   materials     number: their purchase orders are the server's to number   ments.cpp
//   statements    billing and payment statements of the month made and       BooksRunStatements.cpp
//                 deleted; made again or withdrawn after a step of another road
//   raises        a shipment, sales or purchase slip of an order changed to  BooksRunShipments.cpp
//                 deliver more of an order line than it orders (the line
//                 raised), or less again (the raise given back)
//
// Every step is logged with its outcome, so a run that goes wrong can be read back and replayed
// from its seed and roads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "BooksFronts.h"
#include "support/BooksSite.h"

namespace database {
class Session;
class Statement;
}  // namespace database

namespace books_test {

// What the run's files share: the thread's session, a stored integer (0 for NULL), whether a
// sample customer's fraction setting at the slip date rounds up (Tokyo) or down (Osaka), the
// dropping of the lines `drop` answers true for, and a read-back sales-side slip's line amounts
// summed into its header.
database::Session& Db();
int32_t Long(const database::Statement& row, int column);
bool RoundsUp(int32_t partner);
void DropLines(ado::Recordset& lines, const std::function<bool(ado::Recordset&)>& drop);
void RetotalHeader(ClientSlip& slip);

// The roads a run takes, by name (the table above).
using Roads = std::set<std::string>;
// Every road of the table.
Roads AllRoads();
// The roads separated by commas in `text` ("all": every road); the names it does not know in
// `unknown`.
Roads ParseRoads(const std::string& text, std::vector<std::string>& unknown);
std::string RoadsText(const Roads& roads);

class BooksRun {
 public:
  BooksRun(Fronts& fronts, uint32_t seed, Roads roads);

  // One step, chosen at random among the run's roads; its line goes to the log.
  void Step();
  // Takes every statement out, restores every cancelled shipment, withdraws every approval and
  // close and deletes every slip through the fronts: sales-side slips first, then shipments,
  // arrangements, and the orders last. False (with the log saying why) when slips are left that
  // the fronts would not delete.
  bool DeleteEverything();

  const std::vector<std::string>& log() const { return log_; }
  // Successful steps by what they did.
  const std::map<std::string, int>& done() const { return done_; }
  int succeeded() const { return succeeded_; }

 private:
  struct LiveSlip {
    int32_t id = 0;
    int16_t kind = 0;
    int32_t journal = 0;
    bool approved = false;
    int32_t order = 0;     // NDfhNJuchID
    int32_t shipment = 0;  // NDfhNSykhID
    int16_t slipClass = 0;
  };
  struct StoredOrder {
    int32_t id = 0;
    int16_t kind = 0;
    int32_t partner = 0;
    bool approved = false;
    bool closed = false;
    int32_t number = 0;
    bool arranged = false;  // a purchase order an arrangement slip made
  };
  struct StoredShipment {
    int32_t id = 0;
    int32_t order = 0;
    int32_t partner = 0;
    bool approved = false;
    bool reflected = false;
    bool cancelled = false;
  };
  struct StoredArrangement {
    int32_t id = 0;
    bool approved = false;
  };

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  template <class T>
  const T& PickOf(const std::vector<T>& items) {
    return items[static_cast<size_t>(Pick(static_cast<int>(items.size())))];
  }
  Goods RandomGoods();

  void Record(const std::string& action, com::HRESULT hr, const std::string& detail = "");

  // An order of the kind a slip of `kind` is made from, not closed; false when there is none.
  bool PickOrder(int16_t kind, StoredOrder& picked);
  // Links `slip` to `order` and adds lines taking over some of its open lines, each by a random
  // instruction and quantity (sometimes beyond what is open); answers how many.
  int TakeOrderLines(ClientSlip& slip, const StoredOrder& order, std::string& detail);

  // ---- sales, orders, modes (BooksRun.cpp)
  void InsertPlainSlip();
  void InsertSlipFromOrder();
  void InsertSettlement();
  void InsertOrder();
  void UpdateSlip();
  void ApproveSlip();
  void DeleteSlip();
  void UpdateOrder();
  void ApproveOrder();
  void CloseOrder();
  void DeleteOrder();
  void SwitchApprovalMode();
  // Switches the company between included tax per line (0) and per slip (1).
  void SwitchIncludedTax();
  // A customer's sales tax adjustment of random included and outside taxes, and the delete of a
  // customer's tax adjustments of the month.
  void InsertTaxAdjustment();
  void DeleteTaxAdjustments();

  // ---- shipments, invoices (BooksRunShipments.cpp)
  void InsertShipment();
  void UpdateShipment();
  void ApproveShipment();
  void CancelShipment();
  void DeleteShipment();
  void InvoiceShipment();
  // ---- raises (BooksRunShipments.cpp)
  void RaiseOrGiveBack();

  // ---- arrangements (BooksRunArrangements.cpp)
  void InsertArrangement();
  void UpdateArrangement();
  void ApproveArrangement();
  void DeleteArrangement();

  // ---- statements (BooksRunStatements.cpp)
  void MakeStatements();
  void DeleteStatements();
  // After a step of another road: the stored statements made again, as the clerk bills again
  // after a change to a billed month, or withdrawn (a statement is a document of the moment it
  // was made).
  void BillAgain();

  // The slips a clerk may pick: live, not a counter slip made by an offset line.
  static std::vector<LiveSlip> LiveSlips();
  static std::vector<StoredOrder> Orders();
  // The orders the order screen keeps: not the purchase orders an arrangement slip keeps.
  static std::vector<StoredOrder> OrderScreenOrders();
  // The goods issue slips a shipment's cancellation wrote its remainder off with.
  static std::vector<LiveSlip> DisposalSlips();
  static std::vector<StoredShipment> Shipments();
  // Raises the lines of the shipment's order by what it cancelled of them, so that it can be
  // restored (and then deleted) whatever the order's lines were changed to since.
  void MakeRoomForRestore(const StoredShipment& shipment);
  bool modesOff_ = false;  // approvals switched off to make room for a restore
  static std::vector<StoredArrangement> Arrangements();
  // NJuchUpdateTime of the order as stored: what a screen that just read it sends back.
  static Variant UpdateTimeOf(int32_t orderId);
  static Variant ShipmentTimeOf(int32_t shipmentId);

  Fronts& fronts_;
  OtherFronts others_;
  const Roads roads_;
  std::mt19937 random_;
  std::vector<std::string> log_;
  std::map<std::string, int> done_;
  int succeeded_ = 0;
};

}  // namespace books_test
