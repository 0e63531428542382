// A seeded random run over the retrying fronts: each step inserts, updates, approves, withdraws,
// closes or deletes a sales, purchase, payment, deposit, order-received or purchase-order slip
// (linked to an order or not, with offset lines or not, sales lines with their tax included or
// not), inserts or deletes a sales tax adjustment, or switches the company between approval
// modes 0 and 1 or between included tax per line and per slip; refusals are part of the run.
// Every step is logged with its outcome, so a run that goes wrong can be read back and replayed
// from its seed.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/BooksSite.h"

namespace books_test {

class BooksRun {
 public:
  BooksRun(Fronts& fronts, uint32_t seed) : fronts_(fronts), random_(seed) {}

  // One step, chosen at random; its line goes to the log.
  void Step();
  // Withdraws every approval and close and deletes every slip through the fronts, sales-side
  // slips before the orders they were made from. False (with the log saying why) when slips are
  // left that the fronts would not delete.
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
    int32_t order = 0;  // NDfhNJuchID
    int16_t slipClass = 0;
  };
  struct StoredOrder {
    int32_t id = 0;
    int16_t kind = 0;
    int32_t partner = 0;
    bool approved = false;
    bool closed = false;
  };

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  Goods RandomGoods();

  void Record(const std::string& action, com::HRESULT hr, const std::string& detail = "");

  // An order of the kind a slip of `kind` is made from, not closed; false when there is none.
  bool PickOrder(int16_t kind, StoredOrder& picked);
  // Links `slip` to `order` and adds lines taking over some of its open lines, each by a random
  // instruction and quantity (sometimes beyond what is open); answers how many.
  int TakeOrderLines(ClientSlip& slip, const StoredOrder& order, std::string& detail);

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

  // The slips a clerk may pick: live, not a counter slip made by an offset line.
  static std::vector<LiveSlip> LiveSlips();
  static std::vector<StoredOrder> Orders();
  // NJuchUpdateTime of the order as stored: what a screen that just read it sends back.
  static Variant UpdateTimeOf(int32_t orderId);

  Fronts& fronts_;
  std::mt19937 random_;
  std::vector<std::string> log_;
  std::map<std::string, int> done_;
  int succeeded_ = 0;
};

}  // namespace books_test
