// Money is kept in whole yen: every amount, tax, gross profit and total the check reads of the
// slips (live and archived), orders, shipments, monthly totals, journal slips, balances carried
// over and statements holds no fraction of a yen (a fraction would add up to no amount a
// statement or an account shows). Quantities and unit prices may carry decimals and are not
// looked at.
#include <initializer_list>
#include <string>
#include <utility>

#include "host/BookChecks.h"

namespace host {
namespace {

using Named = std::pair<const char*, com::Currency>;

// Each fractional amount gives an entry of its own, so a row with two bad columns is reported
// twice. The column text is only a label for the report: the value checked is the field paired
// with it, and the pairing has to be kept right by hand.
void Whole(const std::string& key, std::initializer_list<Named> amounts,
           std::vector<BookDifference>& out) {
  for (const auto& [column, amount] : amounts) {
    // The raw value counts ten-thousandths of a yen. 212 yen is 2,120,000, remainder 0, and
    // passes; 211.2 yen is 2,112,000, remainder 2,000, and is reported. A negative fraction leaves
    // a negative remainder, so comparing with 0 finds it too.
    if (amount.raw() % 10000 != 0)
      out.push_back({"money not whole", key + " " + column, "whole yen", Amount(amount)});
  }
}

}  // namespace

// Looks at each row by itself and compares no sums. Differences are appended behind those already
// in `out`, and an empty ledger adds none.
void CheckWholeAmounts(const BookLedger& ledger, std::vector<BookDifference>& out) {
  // Pointers let both lists share one loop without being copied. The names end in a blank because
  // the id follows directly, as in "archived slip 12 NDfhKingaku2".
  for (const auto& [slips, name] :
       {std::pair{&ledger.slips, "slip "}, std::pair{&ledger.archivedSlips, "archived slip "}}) {
    for (const LedgerSlip& s : *slips)
      Whole(
          name + std::to_string(s.id),
          {{"NDfhKingaku1", s.amount}, {"NDfhKingaku2", s.outerTax}, {"NDfhKingaku3", s.innerTax}},
          out);
  }
  // The key gives the slip's id beside the line's, so a reported line can be traced to its slip.
  for (const LedgerSlipLine& l : ledger.slipLines)
    Whole("line " + std::to_string(l.id) + " of slip " + std::to_string(l.slip),
          {{"NDfKingaku", l.amount},
           {"NDfSotozei", l.outerTax},
           {"NDfUchizei", l.innerTax},
           {"NDfArari", l.grossProfit}},
          out);
  for (const LedgerOrder& o : ledger.orders)
    Whole(
        "order slip " + std::to_string(o.id),
        {{"NJuchKingaku1", o.amount}, {"NJuchKingaku2", o.outerTax}, {"NJuchKingaku3", o.innerTax}},
        out);
  for (const LedgerOrderLine& l : ledger.orderLines)
    Whole("order line " + std::to_string(l.id) + " of order slip " + std::to_string(l.order),
          {{"NJucdKingaku", l.amount}, {"NJucdSotozei", l.outerTax}, {"NJucdUchizei", l.innerTax}},
          out);
  for (const LedgerShipment& s : ledger.shipments)
    Whole("shipment slip " + std::to_string(s.id),
          {{"NSykhKingaku1", s.amount},
           {"NSykhKingaku2", s.outerTax},
           {"NSykhKingaku3", s.innerTax},
           {"NSykhKingaku4", s.inTransit}},
          out);
  for (const LedgerShipmentLine& l : ledger.shipmentLines)
    Whole(
        "shipment line " + std::to_string(l.id) + " of shipment slip " + std::to_string(l.shipment),
        {{"NSykdKingaku", l.amount},
         {"NSykdSotozei", l.outerTax},
         {"NSykdUchizei", l.innerTax},
         {"NSykdSekisouGaku", l.inTransitAmount}},
        out);
  // A totals row is named by the four values together, as no single id is at hand for it.
  for (const LedgerTotal& t : ledger.totals)
    Whole("monthly totals account kind " + std::to_string(t.accountKind) + " data kind " +
              std::to_string(t.dataKind) + " id " + std::to_string(t.key) + " month " +
              std::to_string(t.yearMonth),
          {{"NMonXurig", t.amount},
           {"NMonXuria", t.grossProfit},
           {"NMonXurij", t.netAmount},
           {"NMonXuriz", t.innerTax}},
          out);
  // The outer braces make the list and the inner ones its single pair.
  for (const LedgerJournal& j : ledger.journals)
    Whole("journal slip " + std::to_string(j.id), {{"DfhKingaku", j.amount}}, out);
  for (const LedgerCarriedBalance& b : ledger.carriedBalances)
    Whole("balance carried over kind " + std::to_string(b.kind) + " party " +
              std::to_string(b.party) + " of " + std::to_string(b.date),
          {{"NZanZan1", b.balance}, {"NZanZan2", b.balance2}}, out);
  for (const LedgerStatement& s : ledger.statements)
    Whole("statement " + std::to_string(s.id),
          {{"NSstSei", s.carriedIn},
           {"NSstNyu", s.received},
           {"NSstKuri", s.carried},
           {"NSstKomi", s.withTax},
           {"NSstZan", s.newBalance}},
          out);
}

}  // namespace host
