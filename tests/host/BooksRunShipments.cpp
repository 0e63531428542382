// The shipment and invoice roads of the random run (BooksRun.h): shipment slips taken over from
// orders received and the sales slips that invoice them, as the shipment and sales screens make
// them.
#include <map>
#include <string>

#include "BooksRun.h"
#include "platform/database/Statement.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"

namespace books_test {
namespace {

// SetQuantity does not touch these values: the callers store them in NsykdSiji on a shipment line
// and in NDfSiji on a sales line, and RetotalTaxLines reads them back to tell which lines count.
constexpr int16_t kShipWhole = 1;  // the line's instruction: ship (invoice) what is open
constexpr int16_t kShipPart = 2;   // part of it, or more
constexpr int16_t kOffered = 0;    // left as offered: not written

using nuvtools::AmountValue;

// The quantity of a line changed to `quantity`: its amount at its price and its outside tax in
// proportion, in whole yen as the screens round it, its cost at its unit cost and its gross
// profit, the amount less its included tax and the cost. `prefix` is the table's ("NSykd",
// "NDf").
void SetQuantity(ado::Recordset& line, const std::string& prefix, Currency quantity) {
  // The old quantity and tax are read before anything is written, since the new tax is scaled from
  // them: a line of 4 carrying 80 of outside tax and changed to 3 gets 80 x 3 / 4 = 60.
  const Currency before = AmountValue(line, prefix + "Suryo");
  const Currency tax = AmountValue(line, prefix + "Sotozei");
  Currency share;
  // A line that stood at quantity 0 has nothing to scale from, so the division is skipped and the
  // share stays zero. Multiplying before dividing keeps a fraction from being cut off early: 100 x
  // 3 / 3 is 100, while a third of 100 taken first would already have lost its tail.
  if (before != Currency())
    com::ThrowIfFailed(Currency::Round(
        nuvtools::CurrencyDivide(nuvtools::CurrencyMultiply(tax, quantity), before), 0, share));
  const Currency amount = nuvtools::CurrencyMultiply(AmountValue(line, prefix + "Tanka"), quantity);
  line.SetValue(prefix + "Suryo", Variant(quantity));
  line.SetValue(prefix + "Kingaku", Variant(amount));
  // Only the shipment lines have this column; under the prefix "NDf" the name must not be used.
  if (prefix == "NSykd")
    line.SetValue("NSykdSekisouGaku", Variant(amount));
  line.SetValue(prefix + "Sotozei", Variant(share));
  // What the rounding of a taxed line left over is its exact tax less the tax it carries.
  if (tax != Currency() || AmountValue(line, prefix + "Hasu") != Currency())
    line.SetValue(prefix + "Hasu", Variant(amount * AmountValue(line, prefix + "TaxRate") - share));
  const Currency cost = nuvtools::CurrencyMultiply(AmountValue(line, prefix + "Gentan"), quantity);
  line.SetValue(prefix + "Genka", Variant(cost));
  // The included tax is taken as the line holds it and is not scaled to the new quantity here.
  // Price 100, unit cost 60, quantity 3 and no included tax give an amount of 300, a cost of 180
  // and a gross profit of 120.
  line.SetValue(prefix + "Arari", Variant(amount - AmountValue(line, prefix + "Uchizei") - cost));
  line.Update();
}

// The tax lines (line kind 7) hold the outside tax of the written goods lines of their rate, and
// what their rounding left over.
void RetotalTaxLines(ado::Recordset& lines, const std::string& prefix,
                     const std::string& instruction) {
  // The sums are gathered in one pass and written in a second, so a tax line may stand anywhere
  // among the goods lines. With lines at one rate taxed 100 and 50, and a third taxed 30 but left
  // as offered, that rate's tax line gets 150.
  std::map<Currency, Currency> byRate, remainders;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    // Tax lines are left out of the sums because they still hold the totals of the proposal, which
    // would be counted twice.
    if (lines.GetValue(prefix + "Mkbn").ToI4() != 7 &&
        lines.GetValue(instruction).ToI4() != kOffered) {
      byRate[AmountValue(lines, prefix + "TaxRate")] += AmountValue(lines, prefix + "Sotozei");
      remainders[AmountValue(lines, prefix + "TaxRate")] += AmountValue(lines, prefix + "Hasu");
    }
  }
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (lines.GetValue(prefix + "Mkbn").ToI4() != 7)
      continue;
    // A rate with no written goods line is not in the map; operator[] then answers zero, which
    // clears the tax line of a rate left wholly as offered.
    lines.SetValue(prefix + "Sotozei", Variant(byRate[AmountValue(lines, prefix + "TaxRate")]));
    lines.SetValue(prefix + "Hasu", Variant(remainders[AmountValue(lines, prefix + "TaxRate")]));
    lines.Update();
  }
}

}  // namespace

// Proposes a shipment for a random open order, changes its goods lines as a clerk would, brings
// tax lines and header into agreement, and inserts it. Without an open order the step becomes an
// order insert, so that later steps have something to ship.
void BooksRun::InsertShipment() {
  std::vector<StoredOrder> orders;
  for (const StoredOrder& order : Orders()) {
    if (order.kind == 80 && !order.closed)
      orders.push_back(order);
  }
  if (orders.empty())
    return InsertOrder();
  const StoredOrder order = PickOf(orders);
  ClientSlip slip;
  const std::string from = "order " + std::to_string(order.id);
  com::HRESULT hr = others_.ProposeShipment(order.id, order.number, order.partner, slip);
  if (com::FAILED(hr))
    return Record("propose 25", hr, from);
  std::string detail = from + ":";
  Currency amount, tax;
  bool shipped = false;
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    // Only goods lines (kind 0) get a quantity and an instruction; the tax lines are settled after
    // the loop.
    if (slip.lines->GetValue("NSykdMkbn").ToI4() != 0)
      continue;
    const int64_t offered = AmountValue(*slip.lines, "NSykdSuryo").ToInt64();
    // Every other line ships in part (sometimes more than is open), whole, or not now.
    const double r = std::uniform_real_distribution<double>(0, 1)(random_);
    // Half the lines ship by part, three in ten whole and two in ten stay as offered: r = 0.65
    // ships whole, r = 0.9 stays.
    int16_t instruction = r < 0.5 ? kShipPart : r < 0.8 ? kShipWhole : kOffered;
    // In a proposal of one or two lines, tax lines included, a line may stay as offered only once
    // an earlier one ships, which keeps short slips from going out empty. Longer proposals have no
    // such guard.
    if (instruction == kOffered && !shipped && slip.lines->RecordCount() <= 2)
      instruction = kShipPart;
    int64_t quantity = offered;
    // With 5 offered the range is 1 to 5, or 1 to 6 one time in five. The lower limit of 1 keeps
    // the range valid when nothing is offered, as the distribution needs low <= high.
    if (instruction == kShipPart)
      quantity =
          Between(1, static_cast<int>(std::max<int64_t>(1, offered + (Chance(0.2) ? 1 : 0))));
    SetQuantity(*slip.lines, "NSykd", Currency::Int(quantity));
    slip.lines->SetValue("NsykdSiji", Variant(instruction));
    slip.lines->Update();
    detail += " line " + std::to_string(slip.lines->GetValue("NSykdNJucdID").ToI4()) + " x" +
              std::to_string(quantity) + " by " + std::to_string(instruction);
    // Lines left as offered are not written, so the header's amount and tax must not include them.
    if (instruction != kOffered) {
      shipped = true;
      amount += AmountValue(*slip.lines, "NSykdKingaku");
      tax += AmountValue(*slip.lines, "NSykdSotozei");
    }
  }
  // This has to follow the loop: it reads each line's final outside tax and instruction.
  RetotalTaxLines(*slip.lines, "NSykd", "NsykdSiji");
  slip.header->MoveFirst();
  slip.header->SetValue("NSykhKingaku1", Variant(amount));
  slip.header->SetValue("NSykhKingaku2", Variant(tax));
  slip.header->Update();
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  int32_t id = 0;
  hr = others_.InsertShipment(slip, id);
  Record("insert 25", hr, detail + " as " + std::to_string(id));
}

// Takes a shipment in whatever state it is in, approved and cancelled ones included, and logs how
// the front answers.
void BooksRun::UpdateShipment() {
  const std::vector<StoredShipment> shipments = Shipments();
  if (shipments.empty())
    return InsertShipment();
  const StoredShipment target = PickOf(shipments);
  ClientSlip slip;
  com::HRESULT hr = others_.ReadShipment(target.id, slip);
  if (com::FAILED(hr) || !slip.header || !slip.lines)
    return Record("read 25", hr, "shipment " + std::to_string(target.id));
  std::string detail = "shipment " + std::to_string(target.id) + ":";
  // The server makes the tax lines again from the goods lines.
  DropLines(*slip.lines, [](ado::Recordset& l) { return l.GetValue("NSykdMkbn").ToI4() == 7; });
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    // The quantity is drawn without looking at the order, so it may come out above or below what
    // the order line asks for.
    const int64_t quantity = Between(1, 9);
    SetQuantity(*slip.lines, "NSykd", Currency::Int(quantity));
    detail += " x" + std::to_string(quantity);
  }
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  hr = others_.UpdateShipment(target.id, slip);
  Record("update 25", hr, detail);
}

// Turns the approval over: an approved shipment is withdrawn, another one approved. The update
// time is read just before the call, as a screen that has just loaded the slip would send it.
void BooksRun::ApproveShipment() {
  const std::vector<StoredShipment> shipments = Shipments();
  if (shipments.empty())
    return InsertShipment();
  const StoredShipment target = PickOf(shipments);
  const com::HRESULT hr =
      others_.ApproveShipment(target.id, ShipmentTimeOf(target.id), !target.approved);
  Record(target.approved ? "withdraw 25" : "approve 25", hr,
         "shipment " + std::to_string(target.id));
}

// Works on reflected shipments only and turns their state over: a cancelled one is restored,
// another cancelled. Disposal carries the shipment's partner, or 0 for no goods issue slip, and a
// restore never asks for one.
void BooksRun::CancelShipment() {
  std::vector<StoredShipment> shipments;
  for (const StoredShipment& shipment : Shipments()) {
    if (shipment.reflected)
      shipments.push_back(shipment);
  }
  if (shipments.empty())
    return InsertShipment();
  const StoredShipment target = PickOf(shipments);
  // A cancellation writes what is left in transit off with a goods issue slip now and then.
  const int32_t disposal = !target.cancelled && Chance(0.3) ? target.partner : 0;
  const com::HRESULT hr = others_.CloseShipment(target.id, ShipmentTimeOf(target.id),
                                                !target.cancelled, kSlipDate, disposal);
  Record(target.cancelled ? "restore 25" : "cancel 25", hr,
         "shipment " + std::to_string(target.id) + (disposal != 0 ? " with disposal" : ""));
}

void BooksRun::DeleteShipment() {
  const std::vector<StoredShipment> shipments = Shipments();
  if (shipments.empty())
    return InsertShipment();
  const StoredShipment target = PickOf(shipments);
  Record("delete 25", others_.DeleteShipment(target.id), "shipment " + std::to_string(target.id));
}

// Asks the sales front to propose a slip for a reflected, uncancelled shipment, varies its lines
// and inserts it as kind 50.
void BooksRun::InvoiceShipment() {
  std::vector<StoredShipment> shipments;
  for (const StoredShipment& shipment : Shipments()) {
    if (shipment.reflected && !shipment.cancelled)
      shipments.push_back(shipment);
  }
  if (shipments.empty())
    return InsertShipment();
  const StoredShipment target = PickOf(shipments);
  const std::string from = "shipment " + std::to_string(target.id);

  // The sales screen's new slip for the shipment, as the sales slip reader proposes it.
  ado::RecordsetPtr caller;
  // The request is a single row naming the shipment in NDfhNSykhID, with the order link left at 0.
  EXPECT_EQ(nuvschema::MakeEmptyRecordset("NDfhResult", caller), com::S_OK);
  caller->AddNew();
  for (const auto& [column, value] :
       {std::pair<const char*, Variant>{"NDfhResult", Variant(int32_t{0})},
        {"NDfhDkbn", Variant(int16_t{50})},
        {"NDfhDenku", Variant(int16_t{0})},
        {"NDfhYmd1", Variant(kSlipDate)},
        {"NDfhYmd2", Variant(kSlipDate)},
        {"NDfhLink1OldID", Variant(target.partner)},
        {"NDfhTax", Variant(int16_t{1})},
        {"NDfhNJuchID", Variant(int32_t{0})},
        {"NDfhNMithID", Variant(int32_t{0})},
        {"NDfhNSykhID", Variant(target.id)},
        {"NDfhTanOldID", Variant(sample::kEmployeeYamada)},
        {"NDfhBmnOldID", Variant(sample::kDepartmentSales)},
        {"NDfhCykOldID", Variant(int32_t{0})}})
    caller->SetValue(column, value);
  caller->Update();
  caller->MoveFirst();
  Variant header, lines;
  com::HRESULT hr = fronts_.sales().GetNDfNMitNJuc(25, 0, caller.get(), &header, &lines);
  ClientSlip slip{ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
  if (com::FAILED(hr) || !slip.header || !slip.lines)
    return Record("propose 50", hr, from);
  slip.header->MoveFirst();
  // The call can succeed and still answer a nonzero result in the header. That is logged with
  // S_FALSE and the result's text, and the step ends before any line is touched.
  if (slip.header->GetValue("NDfhResult").ToI4() != 0)
    return Record("propose 50", com::S_FALSE,
                  from + " result " + slip.header->GetValue("NDfhResult").ToText());
  std::string detail = from + ":";
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    if (slip.lines->GetValue("NDfMkbn").ToI4() == 7)
      continue;
    const int64_t open = AmountValue(*slip.lines, "NDfSuryo").ToInt64();
    const double r = std::uniform_real_distribution<double>(0, 1)(random_);
    const int16_t instruction = r < 0.5 ? kShipPart : r < 0.85 ? kShipWhole : kOffered;
    int64_t quantity = open;
    if (instruction == kShipPart)
      quantity = Between(1, static_cast<int>(std::max<int64_t>(1, open + (Chance(0.2) ? 1 : 0))));
    SetQuantity(*slip.lines, "NDf", Currency::Int(quantity));
    slip.lines->SetValue("NDfSiji", Variant(instruction));
    slip.lines->Update();
    detail += " line " + std::to_string(slip.lines->GetValue("NDfNSykdID").ToI4()) + " x" +
              std::to_string(quantity) + " by " + std::to_string(instruction);
  }
  RetotalTaxLines(*slip.lines, "NDf", "NDfSiji");
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  int32_t id = 0;
  hr = fronts_.InsertSlip(50, slip, id);
  Record("insert 50 from shipment", hr, detail + " as " + std::to_string(id));
}

// Changes one order line's quantity on a stored slip, then sends the slip through the ordinary
// update.
void BooksRun::RaiseOrGiveBack() {
  std::vector<StoredShipment> shipments;
  for (const StoredShipment& shipment : Shipments()) {
    if (shipment.reflected && shipment.order != 0 && !shipment.cancelled)
      shipments.push_back(shipment);
  }
  std::vector<LiveSlip> slips;
  for (const LiveSlip& slip : LiveSlips()) {
    // Slips made from a shipment are passed over; only those linked straight to an order are
    // taken.
    if ((slip.kind == 50 || slip.kind == 10) && slip.order != 0 && slip.shipment == 0)
      slips.push_back(slip);
  }
  if (shipments.empty() && slips.empty())
    return InsertShipment();
  // The coin is tossed only when both lists have entries. Random draws thus depend on what is
  // stored, and an added or dropped draw changes the rest of a seed's run.
  const bool shipment = !shipments.empty() && (slips.empty() || Chance(0.5));
  const std::string prefix = shipment ? "NSykd" : "NDf";
  ClientSlip slip;
  int32_t id = 0;
  com::HRESULT hr = com::S_OK;
  LiveSlip sale;
  if (shipment) {
    id = PickOf(shipments).id;
    hr = others_.ReadShipment(id, slip);
  } else {
    sale = PickOf(slips);
    id = sale.id;
    hr = fronts_.ReadSlip(id, sale.kind, slip);
  }
  if (com::FAILED(hr) || !slip.header || !slip.lines)
    return Record("read " + std::to_string(id), hr);
  // The server makes the tax lines again from the goods lines.
  DropLines(*slip.lines,
            [&](ado::Recordset& l) { return l.GetValue(prefix + "Mkbn").ToI4() == 7; });
  // The first goods line of an order line: past what the line orders, or a little of it.
  const bool raise = Chance(0.6);
  std::string detail = std::string(shipment ? "shipment " : "slip ") + std::to_string(id) + ":";
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    const int32_t orderLine = slip.lines->GetValue(prefix + "NJucdID").ToI4();
    if (slip.lines->GetValue(prefix + "Mkbn").ToI4() != 0 || orderLine == 0)
      continue;
    // This is the whole quantity ordered, not what is still open. For 5 ordered, a raise gives 6
    // to 8 and a give-back 1 or 2; a row not found counts as 0.
    database::Statement ordered = Db().Prepare("SELECT NJucdSuryo FROM NJucd WHERE NJucdID = ?");
    ordered.Bind(1, Variant(orderLine));
    const int64_t quantity = ordered.Step() ? ordered.Get(0).ToCy().ToInt64() : 0;
    const int64_t now = raise ? quantity + Between(1, 3) : Between(1, 2);
    SetQuantity(*slip.lines, prefix, Currency::Int(now));
    if (!shipment) {
      slip.lines->SetValue("NDfSiji", Variant(kShipPart));
      slip.lines->Update();
      // SetQuantity leaves the included tax as it was, so a line with NDfKomi 1 has it worked out
      // afterwards, from the new amount and by the partner's rounding.
      if (slip.lines->GetValue("NDfKomi").ToI4() == 1)
        IncludeTax(slip, RoundsUp(slip.header->GetValue("NDfhLink1OldID").ToI4()));
    }
    detail += (raise ? " raised to " : " down to ") + std::to_string(now) + " of line " +
              std::to_string(orderLine);
    // One line is enough for a step. When no line belongs to an order line, the loop runs out and
    // the slip goes back with only its tax lines dropped.
    break;
  }
  slip.header->MoveFirst();
  slip.lines->MoveFirst();
  if (shipment) {
    hr = others_.UpdateShipment(id, slip);
    return Record("update 25", hr, detail);
  }
  // The header is summed again only after the line has its final amounts and taxes, and only on
  // the sales side.
  RetotalHeader(slip);
  int32_t newId = 0;
  hr = fronts_.UpdateSlip(id, sale.journal, sale.kind, slip, newId);
  Record("update " + std::to_string(sale.kind), hr, detail + " as " + std::to_string(newId));
}

}  // namespace books_test
