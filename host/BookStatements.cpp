// Each billing (kind 2) and payment (kind 0) statement adds up in itself, against the slips of its
// period and against the statement before it. The slips are the live and the archived ones
// alike, as the statements count them.
//
//   in itself         its balance carried is the balance brought in less what was received
//                     (with the discounts, where the statement counts them apart), its sales with
//                     tax are its sales and its tax, and its new balance is the balance carried
//                     and the sales with tax
//   sales             the reflected sales (purchase) slips of classification 0 billed to the
//                     party in the period (NDfhYmd2 from NSstFrom to NSstTo): their amount and
//                     outside tax, with the statement's own tax fractions (its rate rows)
//   receipts          the reflected deposit (payment) slips of the party dated in the period:
//                     their amount, the discounts in it or apart
//   brought in        the new balance of the party's statement before it (the latest closing
//                     before this period), without that statement's tax fractions, with the
//                     tax adjustments billed in its period, and with the slips of the days
//                     between the two periods: sales and tax adjustments in, receipts out
//   opening           a party's first statement of its kind (none closing before its period)
//                     brings in what the balances carried over make of it: the carried
//                     balances (NZanZan1 and NZanZan2 of its kind) of the parties billed
//                     through it at its closing, on the carry-over day, the latest such day
//                     before the period (none: day 0, no balance); and the reflected slips, live
//                     and archived, dated after that day: sales and tax adjustments billed
//                     before the period in, those of them sold by the carry-over day out (the
//                     balance holds them, whenever they are billed), receipts dated before the
//                     period out
//
// A slip's party is the billing party its partner's master names at the closing date (customers
// for billing, suppliers for payment). A statement is a document of the moment it was made: a
// slip of its period that came, changed or was taken back since (its billing mark says so) makes
// it differ from the slips until it is made again, which is no fault of the books: such a
// statement is held against the slips again once it is made anew.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/BookChecks.h"
#include "host/MasterHistory.h"

namespace host {
namespace {

constexpr int16_t kBillingStatement = 2;
constexpr int16_t kSalesClass = 0;  // NDfhDenku of an ordinary sales or purchase slip

std::string KeyOf(const LedgerStatement& s) {
  return "statement " + std::to_string(s.id) + " of kind " + std::to_string(s.kind) + " party " +
         std::to_string(s.party) + " closing " + std::to_string(s.to);
}

// `amount`, or it and it less the discounts where the statement counts them apart.
std::string WithOrWithout(com::Currency amount, const LedgerStatement& s) {
  return s.discounts == com::Currency() ? Amount(amount)
                                        : Amount(amount) + " or " + Amount(amount - s.discounts);
}

void CheckInItself(const LedgerStatement& s, const std::string& key,
                   std::vector<BookDifference>& out) {
  const com::Currency carried = s.carriedIn - s.received;
  if (s.carried != carried && s.carried != carried - s.discounts)
    out.push_back({"statement carried balance", key, WithOrWithout(carried, s), Amount(s.carried)});
  if (s.withTax != s.sales + s.tax)
    out.push_back({"statement sales", key, Amount(s.sales + s.tax), Amount(s.withTax)});
  if (s.newBalance != s.carried + s.withTax)
    out.push_back(
        {"statement new balance", key, Amount(s.carried + s.withTax), Amount(s.newBalance)});
}

// What the live and archived slips of one kind of statement hold for a party between two days
// (the server reads its slips from both tables alike).
class StatementSlips {
 public:
  StatementSlips(const BookLedger& ledger, int16_t kind, int32_t closing)
      : ledger_(ledger),
        kind_(kind),
        trade_(kind == kBillingStatement ? kSalesSlip : kPurchaseSlip),
        money_(kind == kBillingStatement ? kDepositSlip : kPaymentSlip),
        side_(kind == kBillingStatement ? ledger.customers : ledger.suppliers),
        closing_(closing) {
    EachSlip([&](const LedgerSlip& slip) {
      if (Reflected(slip) && (slip.kind == trade_ || slip.kind == money_) &&
          !parties_.contains(slip.partner))
        parties_[slip.partner] = PartyAtClosing(slip.partner);
    });
  }
  // The sales of classifications `classes` billed to `party` from `first` to `last`: amount and
  // outside tax.
  com::Currency Sales(int32_t party, int32_t first, int32_t last,
                      std::initializer_list<int16_t> classes) const {
    com::Currency sum;
    EachSlip([&](const LedgerSlip& slip) {
      if (Counts(slip, trade_, party) && first <= slip.billingDate && slip.billingDate <= last &&
          std::find(classes.begin(), classes.end(), slip.slipClass) != classes.end())
        sum += slip.amount + slip.outerTax;
    });
    return sum;
  }
  // Whether a slip the statement of `party` from `first` to `last` counts came, changed or was
  // taken back since the statement billed its period (the billing marks the slips carry): the
  // statement then waits to be made again and is not held against the slips. Each kind is held
  // to the date the statement counts it by, as the run marks it: a sale of the ordinary class by
  // its billing date, a receipt by its slip date.
  bool ChangedSinceBilled(int32_t party, int32_t first, int32_t last) const {
    const auto counted = [&](const LedgerSlip& slip) {
      if (slip.kind == money_)
        return first <= slip.date && slip.date <= last;
      return slip.kind == trade_ && slip.slipClass == kSalesClass && first <= slip.billingDate &&
             slip.billingDate <= last;
    };
    for (const LedgerSlip& slip : ledger_.slips) {
      if (slip.requestFlag != 1 && slip.requestFlag != 4 && counted(slip) &&
          (Counts(slip, trade_, party) || Counts(slip, money_, party)))
        return true;
    }
    for (const LedgerSlip& slip : ledger_.billedTakenBack) {
      if (counted(slip) && PartyAtClosing(slip.partner) == party)
        return true;
    }
    return false;
  }
  com::Currency Receipts(int32_t party, int32_t first, int32_t last) const {
    com::Currency sum;
    EachSlip([&](const LedgerSlip& slip) {
      if (Counts(slip, money_, party) && first <= slip.date && slip.date <= last)
        sum += slip.amount;
    });
    return sum;
  }
  // What `party`'s first statement of a period from `start` brings in from the balances carried
  // over to `carryOver` and the slips since (the opening rule above).
  com::Currency Opening(int32_t party, int32_t carryOver, int32_t start) const {
    com::Currency sum;
    for (const LedgerCarriedBalance& balance : ledger_.carriedBalances) {
      if (balance.kind == kind_ && balance.date == carryOver && BillingOf(balance.party) == party)
        sum += balance.balance + balance.balance2;
    }
    EachSlip([&](const LedgerSlip& slip) {
      if ((slip.kind == trade_ || slip.kind == money_) && Reflected(slip) &&
          BillingOf(slip.partner) == party)
        sum += SinceCarryOver(slip, carryOver, start);
    });
    return sum;
  }

 private:
  template <class Visit>
  void EachSlip(const Visit& visit) const {
    for (const std::vector<LedgerSlip>* slips : {&ledger_.slips, &ledger_.archivedSlips}) {
      for (const LedgerSlip& slip : *slips)
        visit(slip);
    }
  }
  // A slip's share in an opening carry-in: a trade slip counts by its billing day, a receipt by
  // its own, and only after the carry-over day.
  com::Currency SinceCarryOver(const LedgerSlip& slip, int32_t carryOver, int32_t start) const {
    if (slip.kind == money_)
      return carryOver < slip.date && slip.date < start ? -slip.amount : com::Currency();
    if (slip.kind != trade_ || slip.billingDate <= carryOver ||
        (slip.slipClass != kSalesClass && slip.slipClass != kTaxAdjustmentClass))
      return {};
    const com::Currency withTax = slip.amount + slip.outerTax;
    com::Currency share;
    if (slip.billingDate < start)
      share += withTax;
    if (slip.date <= carryOver)
      share -= withTax;
    return share;
  }
  // The billing party of `partner` at the closing date, -1 for none.
  int32_t PartyAtClosing(int32_t partner) const {
    const LedgerMasterVersion* version = side_.At(partner, closing_);
    return version == nullptr ? -1 : version->billing;
  }
  // The same, as found once for the partners of the slips.
  int32_t BillingOf(int32_t partner) const {
    const auto found = parties_.find(partner);
    return found != parties_.end() ? found->second : PartyAtClosing(partner);
  }
  bool Counts(const LedgerSlip& slip, int16_t kind, int32_t party) const {
    return Reflected(slip) && slip.kind == kind && BillingOf(slip.partner) == party;
  }

  const BookLedger& ledger_;
  int16_t kind_;
  int16_t trade_;
  int16_t money_;
  MasterHistory side_;
  int32_t closing_;
  std::unordered_map<int32_t, int32_t> parties_;  // partner -> billing party (-1: none)
};

void CheckAgainstSlips(const LedgerStatement& s, const StatementSlips& slips,
                       const std::string& key, std::vector<BookDifference>& out) {
  const com::Currency sales = slips.Sales(s.party, s.from, s.to, {kSalesClass}) + s.fractions;
  if (s.withTax != sales)
    out.push_back({"statement sales of the period", key, Amount(sales), Amount(s.withTax)});
  const com::Currency receipts = slips.Receipts(s.party, s.from, s.to);
  if (s.received != receipts && s.received != receipts - s.discounts)
    out.push_back(
        {"statement receipts of the period", key, WithOrWithout(receipts, s), Amount(s.received)});
}

void CheckBroughtIn(const LedgerStatement& s, const LedgerStatement& before,
                    const StatementSlips& slips, const std::string& key,
                    std::vector<BookDifference>& out) {
  const com::Currency broughtIn =
      before.newBalance - before.fractions +
      slips.Sales(s.party, before.from, before.to, {kTaxAdjustmentClass}) +
      slips.Sales(s.party, before.to + 1, s.from - 1, {kSalesClass, kTaxAdjustmentClass}) -
      slips.Receipts(s.party, before.to + 1, s.from - 1);
  if (s.carriedIn != broughtIn)
    out.push_back({"statement balance brought in", key,
                   Amount(broughtIn) + " (statement " + std::to_string(before.id) + ")",
                   Amount(s.carriedIn)});
}

// The day of the latest balance of `kind` carried over before `start`, 0 without one.
int32_t CarryOverDay(const BookLedger& ledger, int16_t kind, int32_t start) {
  int32_t day = 0;
  for (const LedgerCarriedBalance& balance : ledger.carriedBalances) {
    if (balance.kind == kind && balance.date < start)
      day = std::max(day, balance.date);
  }
  return day;
}

void CheckOpening(const LedgerStatement& s, const BookLedger& ledger, const StatementSlips& slips,
                  const std::string& key, std::vector<BookDifference>& out) {
  const int32_t carryOver = CarryOverDay(ledger, s.kind, s.from);
  const com::Currency opening = slips.Opening(s.party, carryOver, s.from);
  if (s.carriedIn != opening)
    out.push_back(
        {"statement balance brought in", key,
         Amount(opening) + (carryOver == 0 ? std::string(" (no balance carried over)")
                                           : " (balances of " + std::to_string(carryOver) + ")"),
         Amount(s.carriedIn)});
}

}  // namespace

void CheckStatements(const BookLedger& ledger, std::vector<BookDifference>& out) {
  // Each party's statements of a kind by closing date.
  std::map<std::tuple<int16_t, int32_t, int32_t>, const LedgerStatement*> byClosing;
  for (const LedgerStatement& s : ledger.statements)
    byClosing[{s.kind, s.party, s.to}] = &s;
  std::map<std::pair<int16_t, int32_t>, StatementSlips> slipsOf;  // by kind and closing date
  for (const LedgerStatement& s : ledger.statements) {
    const std::string key = KeyOf(s);
    CheckInItself(s, key, out);
    const auto found = slipsOf.try_emplace({s.kind, s.to}, ledger, s.kind, s.to).first;
    if (!found->second.ChangedSinceBilled(s.party, s.from, s.to))
      CheckAgainstSlips(s, found->second, key, out);
    auto before = byClosing.lower_bound({s.kind, s.party, s.from});
    if (before != byClosing.begin()) {
      --before;
      const auto& [kind, party, closing] = before->first;
      if (kind == s.kind && party == s.party) {
        CheckBroughtIn(s, *before->second, found->second, key, out);
        continue;
      }
    }
    CheckOpening(s, ledger, found->second, key, out);
  }
}

}  // namespace host
