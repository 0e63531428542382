// The shipment roads on the books site (support/BooksSite.h) with the shipment slip server
// registered too: orders of the sample company taken over by the shipment screen's calls
// (GetLatestNSykMst, GetNSykNJucNMit), shipped, read back, changed, approved, cancelled in transit
// and deleted through the shipment server's retrying front, invoiced by sales slips taken over
// from the shipment through the sales front; and what the books must hold after each step: the
// book check's differences, and the in-transit stock (NZmsShip) and each shipment line's invoiced
// quantity (NSykdRuikei) recomputed here from the live slips.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../ShipmentFixture.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/Statement.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/FractionRounding.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/BooksSite.h"
#include "support/TableSnapshot.h"

namespace nsyk_books {

using namespace books_test;
using com::Currency;
using com::Variant;

inline constexpr int16_t kShipmentKind = 25;
inline constexpr char kShipmentProgram[] = "J9460";
// The tables the sales slips keep their retired versions and journal slips in: a road through
// sales slips leaves rows there by design.
inline const std::set<std::string> kSalesTables = {"NDfh", "NDf", "OldNDfh", "OldNDf", "Dfh", "Df"};

class ShipmentBooks : public BooksSite {
 protected:
  ShipmentBooks() : BooksSite({NUVO_NSYKREGIST_MODULE_PATH}) {}

  void SetUp() override {
    BooksSite::SetUp();
    SetShipmentApprovalMode(0);
    ASSERT_EQ(com::CreateInstance(nuvnsykregist::kProgIdNUVONSykRegistWrap, shipments_), com::S_OK);
  }
  void TearDown() override {
    shipments_ = nullptr;
    BooksSite::TearDown();
  }

  nuvnsykregist::INUVONSykRegistWrap& shipments() { return *shipments_; }

  static void SetShipmentApprovalMode(int16_t mode) {
    Execute("UPDATE CompLast SET CompLastDenApproveModeSyukka = " + std::to_string(mode));
  }
  static void SetSalesApprovalMode(int16_t mode) {
    Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = " + std::to_string(mode));
  }

  // An order received of customer C001 (or a purchase order of supplier Hokkaido), one goods
  // line per entry; approved when asked.
  int32_t InsertOrder(const std::vector<Goods>& goods, bool approve = false, int16_t kind = 80) {
    ClientSlip slip =
        OrderSlip(kind, kind == 80 ? sample::kCustomerTokyo : sample::kSupplierHokkaido, goods);
    // Each line carries its outside tax and a tax line per rate their sum, as the order screen
    // stores them.
    std::vector<std::pair<int32_t, Currency>> taxes;  // a product of the rate, its tax
    slip.lines->MoveFirst();
    for (const Goods& g : goods) {
      // In whole yen, as the order screen rounds it.
      Currency tax;
      com::ThrowIfFailed(Currency::Round(
          nuvtools::CurrencyMultiply(Currency::Int(g.quantity * g.price), TaxRateOf(g.product)), 0,
          tax));
      slip.lines->SetValue("NJucdSotozei", Variant(tax));
      slip.lines->Update();
      slip.lines->MoveNext();
      const auto rate = std::find_if(taxes.begin(), taxes.end(), [&](const auto& entry) {
        return TaxRateOf(entry.first) == TaxRateOf(g.product);
      });
      if (rate == taxes.end())
        taxes.emplace_back(g.product, tax);
      else
        rate->second = rate->second + tax;
    }
    for (const auto& [product, tax] : taxes)
      AddOrderTaxLine(slip, product, tax);
    int32_t id = 0;
    EXPECT_EQ(fronts().InsertOrder(kind, slip, id), com::S_OK) << LastError();
    if (approve) {
      EXPECT_EQ(fronts().ApproveOrder(id, kind, Variant::Date(0.0), true), com::S_OK)
          << LastError();
    }
    return id;
  }
  // The order's goods lines, by number.
  static std::vector<int32_t> OrderLineIds(int32_t orderId) {
    return Ids("SELECT NJucdID FROM NJucd WHERE NJucdMkbn = 0 AND NJucdNHedID = " +
               std::to_string(orderId) + " ORDER BY NJucdEda");
  }
  static std::vector<int32_t> ShipmentLineIds(int32_t shipmentId) {
    return Ids("SELECT NSykdID FROM NSykd WHERE NSykdMkbn = 0 AND NSykdNHedID = " +
               std::to_string(shipmentId) + " ORDER BY NSykdEda");
  }

  // The shipment screen's new slip taken over from order `orderId`: every open line offered
  // whole, with no instruction.
  ClientSlip TakeOver(int32_t orderId) {
    ado::RecordsetPtr start;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSykhResult", start), com::S_OK);
    start->AddNew();
    for (const char* zero : {"NSykhResult", "NSykhID", "NSykhDenno", "NSykhNMithID",
                             "NSykhCykOldID", "NSykhPj2ID", "NSykhPj3ID", "NSykhMark"})
      start->SetValue(zero, Variant(int32_t{0}));
    start->SetValue("NSykhDkbn", Variant(kShipmentKind));
    start->SetValue("NSykhYmd1", Variant(books_test::kSlipDate));
    start->SetValue("NSykhLink1OldID", Variant(sample::kCustomerTokyo));
    start->SetValue("NSykhNJuchID", Variant(orderId));
    start->SetValue("NSykhTanOldID", Variant(sample::kEmployeeYamada));
    start->SetValue("NSykhBmnOldID", Variant(sample::kDepartmentSales));
    start->SetValue("NSykhConditionClass", Variant(int16_t{1}));
    start->Update();
    start->MoveFirst();
    Variant refreshed, none, header, lines;
    EXPECT_EQ(shipments_->GetLatestNSykMst(start.get(), nullptr, &refreshed, &none), com::S_OK)
        << LastError();
    const ado::RecordsetPtr withCustomer = ado::Recordset::FromVariant(refreshed);
    EXPECT_EQ(shipments_->GetNSykNJucNMit(80, withCustomer.get(), &header, &lines), com::S_OK)
        << LastError();
    ClientSlip slip{ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
    slip.header->MoveFirst();
    EXPECT_EQ(slip.header->GetValue("NSykhResult").ToI4(), 0);
    // The screen works out the profit of each line it took over.
    for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext())
      if (nuvtools::LongValue(*slip.lines, "NSykdNSmsmOldID") != 0)
        nuvo_test::PutLineProfit(*slip.lines, "NSykd");
    return slip;
  }

  // Goods line `index` (counting goods lines only) of the slip ships `quantity` with
  // `instruction`; its amount, outside tax, in-transit amount, cost and profit follow, and so do
  // the slip's tax lines and totals.
  static void Ship(ClientSlip& slip, int index, int64_t quantity, int16_t instruction) {
    ado::Recordset& l = *slip.lines;
    int goods = 0;
    for (l.MoveFirst(); !l.IsEOF(); l.MoveNext()) {
      if (nuvtools::ShortValue(l, "NSykdMkbn") != 0 || goods++ != index)
        continue;
      const Currency q = Currency::Int(quantity);
      const Currency amount = nuvtools::CurrencyMultiply(nuvtools::AmountValue(l, "NSykdTanka"), q);
      l.SetValue("NSykdSuryo", Variant(q));
      l.SetValue("NSykdKingaku", Variant(amount));
      PutLineTax(l, "NSykd", nuvtools::ShortValue(*slip.header, "NSykhNTmsmHasu"));
      l.SetValue("NSykdSekisouGaku", Variant(amount));
      l.SetValue("NsykdSiji", Variant(instruction));
      l.Update();
      nuvo_test::PutLineCost(l, "NSykd", q);
    }
    Totals(slip);
  }
  // Goods line `index` taken out of the slip.
  static void Remove(ClientSlip& slip, int index) {
    ado::Recordset& l = *slip.lines;
    int goods = 0;
    for (l.MoveFirst(); !l.IsEOF(); l.MoveNext()) {
      if (nuvtools::ShortValue(l, "NSykdMkbn") == 0 && goods++ == index) {
        l.Delete();
        break;
      }
    }
    Totals(slip);
  }
  // The slip's tax lines and header totals from its goods lines (those the server writes).
  static void Totals(ClientSlip& slip) {
    slip.header->MoveFirst();
    Currency amount;
    const Currency tax = PutTaxLines(
        *slip.lines, "NSykd", nuvtools::ShortValue(*slip.header, "NSykhTax"),
        nuvtools::ShortValue(*slip.header, "NSykhNTmsmHasu"), [&](const ado::Recordset& l) {
          // A line of the order the clerk left as offered is no line of a new slip.
          if (nuvtools::LongValue(l, "NSykdNJucdID") != 0 &&
              nuvtools::ShortValue(l, "NsykdSiji") == 0 && nuvtools::LongValue(l, "NSykdID") == 0)
            return false;
          amount = amount + nuvtools::AmountValue(l, "NSykdKingaku");
          return true;
        });
    slip.header->MoveFirst();
    slip.header->SetValue("NSykhKingaku1", Variant(amount));
    slip.header->SetValue("NSykhKingaku2", Variant(tax));
    slip.header->Update();
    slip.header->MoveFirst();
    slip.lines->MoveFirst();
  }
  // The current line's (columns of `prefix`) tax outside its amount at its rate, in whole yen
  // rounded by the partner's `fraction` setting, and its remainder, as the screens work them out.
  static void PutLineTax(ado::Recordset& l, const std::string& prefix, int16_t fraction) {
    const Currency exact =
        nuvtools::AmountValue(l, prefix + "Kingaku") * nuvtools::AmountValue(l, prefix + "TaxRate");
    const Currency tax = framework::RoundByFraction(exact, 0, fraction);
    l.SetValue(prefix + "Sotozei", Variant(tax));
    l.SetValue(prefix + "Hasu", Variant(exact - tax));
    l.Update();
  }
  // Each tax line of `lines` (columns of `prefix`) made to carry the tax of the goods lines of its
  // rate that `counts`: under the tax methods per slip and per invoice the tax of their amounts
  // rounded once by `fraction` and the rest as its remainder, under the method per line the
  // lines' own; the sum of the tax lines' tax.
  static Currency PutTaxLines(ado::Recordset& l, const std::string& prefix, int16_t method,
                              int16_t fraction,
                              const std::function<bool(const ado::Recordset&)>& counts) {
    struct RateSums {
      Currency rate, amount, tax, remainder;
    };
    std::vector<RateSums> sums;
    const auto sumsOf = [&](Currency rate) {
      return std::find_if(sums.begin(), sums.end(), [&](const auto& t) { return t.rate == rate; });
    };
    for (l.MoveFirst(); !l.IsEOF(); l.MoveNext()) {
      if (nuvtools::ShortValue(l, prefix + "Mkbn") != 0 || !counts(l))
        continue;
      const Currency rate = nuvtools::AmountValue(l, prefix + "TaxRate");
      auto found = sumsOf(rate);
      if (found == sums.end())
        found = sums.insert(sums.end(), {rate});
      found->amount = found->amount + nuvtools::AmountValue(l, prefix + "Kingaku");
      found->tax = found->tax + nuvtools::AmountValue(l, prefix + "Sotozei");
      found->remainder = found->remainder + nuvtools::AmountValue(l, prefix + "Hasu");
    }
    Currency tax;
    for (l.MoveFirst(); !l.IsEOF(); l.MoveNext()) {
      if (nuvtools::ShortValue(l, prefix + "Mkbn") != 7)
        continue;
      const Currency rate = nuvtools::AmountValue(l, prefix + "TaxRate");
      const auto found = sumsOf(rate);
      RateSums own = found == sums.end() ? RateSums{rate} : *found;
      if (method == 1 || method == 2) {
        const Currency exact = own.amount * rate;
        own.tax = framework::RoundByFraction(exact, 0, fraction);
        own.remainder = exact - own.tax;
      }
      l.SetValue(prefix + "Sotozei", Variant(own.tax));
      l.SetValue(prefix + "Hasu", Variant(own.remainder));
      l.Update();
      tax = tax + own.tax;
    }
    return tax;
  }

  com::HRESULT InsertShipment(const ClientSlip& slip, int32_t& id) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr = shipments_->InsertNDenpyo(
        kShipmentKind, slip.header.get(), slip.lines.get(), 0, kShipmentProgram, 0, "", &out);
    id = 0;
    if (out != nullptr) {
      const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
      written->MoveFirst();
      id = written->GetValue("NSykhID").ToI4();
    }
    return hr;
  }
  // The stored slip as the shipment screen reads it.
  ClientSlip ReadShipment(int32_t id) {
    Variant minimum, rights, state, header, lines;
    EXPECT_EQ(shipments_->GetNDenpyo(id, kShipmentKind, &minimum, &rights, &state, &header, &lines),
              com::S_OK)
        << LastError();
    ClientSlip slip{ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
    EXPECT_TRUE(slip.header && slip.lines);
    return slip;
  }
  com::HRESULT UpdateShipment(int32_t id, const ClientSlip& slip) {
    return shipments_->UpdateNDenpyo(id, kShipmentKind, slip.header.get(), slip.lines.get(),
                                     kShipmentProgram, 0, "");
  }
  com::HRESULT DeleteShipment(int32_t id) {
    return shipments_->DeleteNDenpyo(id, kShipmentKind, kShipmentProgram, 0, "", 0, 0);
  }
  // Approval (or its withdrawal) in the clerk's name: the business result's code.
  com::HRESULT ApproveShipment(int32_t id, bool approve) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr =
        shipments_->ApproveDenpyo("", kShipmentKind, approve ? -1 : 0, id, Variant::Date(0.0),
                                  books_test::kClerk, "PC1", kShipmentProgram, 0, &out);
    return BusinessCode(hr, out);
  }
  // The cancellation of the in-transit remainder on the slip date (or its restore), no disposal.
  com::HRESULT CloseShipment(int32_t id, bool cancel) {
    com::IDispatch* out = nullptr;
    Variant disposal;
    const com::HRESULT hr = shipments_->CloseDenpyo(
        "", kShipmentKind, cancel ? -1 : 0, id, books_test::kSlipDate, 0, 0, 0, 0,
        Variant::Date(0.0), books_test::kClerk, "PC1", kShipmentProgram, 0, &disposal, &out);
    return BusinessCode(hr, out);
  }

  // A sales slip taken over from shipment `shipmentId` as the sales screen proposes it, its goods
  // lines invoicing `quantities` in part (instruction 2) in their order; a line of 0 is left out.
  ClientSlip Invoice(int32_t shipmentId, const std::vector<int64_t>& quantities) {
    ClientSlip start = SalesSideSlip(50, sample::kCustomerTokyo);
    start.header->SetValue("NDfhNSykhID", Variant(shipmentId));
    start.header->Update();
    Variant header, lines;
    EXPECT_EQ(fronts().sales().GetNDfNMitNJuc(25, 0, start.header.get(), &header, &lines),
              com::S_OK)
        << LastError();
    ClientSlip slip{ado::Recordset::FromVariant(header), ado::Recordset::FromVariant(lines)};
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhInputUserID", Variant(books_test::kClerk));
    slip.header->Update();
    Invoicing(slip, quantities);
    return slip;
  }
  com::HRESULT InsertSale(const ClientSlip& slip, int32_t& id) {
    return fronts().InsertSlip(50, slip, id);
  }
  // The stored sales slip `id` read back with its goods lines invoicing `quantities`.
  ClientSlip ChangedSale(int32_t id, const std::vector<int64_t>& quantities) {
    ClientSlip slip;
    EXPECT_EQ(fronts().ReadSlip(id, 50, slip), com::S_OK) << LastError();
    Invoicing(slip, quantities);
    return slip;
  }
  com::HRESULT UpdateSale(int32_t id, const ClientSlip& slip, int32_t& newId) {
    return fronts().UpdateSlip(id, Journal(id), 50, slip, newId);
  }
  com::HRESULT DeleteSale(int32_t id) { return fronts().DeleteSlip(id, Journal(id), 50); }
  com::HRESULT ApproveSale(int32_t id, bool approve) {
    return fronts().ApproveSlip(id, 50, approve);
  }

  // "quantity|sold|shipped|done" of each of the order's goods lines, a line each.
  static std::string OrderLines(int32_t orderId) {
    return Rows(
        "SELECT NJucdSuryo, NJucdRuikei, NJucdHaraiRuikei, NJucdSumiFlg FROM NJucd WHERE "
        "NJucdMkbn = 0 AND NJucdNHedID = " +
        std::to_string(orderId) + " ORDER BY NJucdEda");
  }
  // "amounts|outside tax" of the order's header.
  static std::string OrderTotals(int32_t orderId) {
    return Rows("SELECT NJuchKingaku1, NJuchKingaku2 FROM NJuch WHERE NJuchID = " +
                std::to_string(orderId));
  }
  // "quantity|invoiced|cancelled|done" of each goods line of the shipment.
  static std::string ShipmentLines(int32_t shipmentId) {
    return Rows(
        "SELECT NSykdSuryo, NSykdRuikei, NSykdRuikei2, NSykdSumiFlg FROM NSykd WHERE NSykdMkbn = 0 "
        "AND NSykdNHedID = " +
        std::to_string(shipmentId) + " ORDER BY NSykdEda");
  }
  // "stock|received backlog|in transit" of a product in the main warehouse.
  static std::string Stock(int32_t product) {
    const std::string rows =
        Rows("SELECT NZmsZai, NZmsJzan, NZmsShip FROM NZms WHERE NZmsNEmsSoOldID = " +
             std::to_string(sample::kWarehouseMain) +
             " AND NZmsNSmsmOldID = " + std::to_string(product));
    return rows.empty() ? "0|0|0\n" : rows;
  }

  // Every difference of the books: the book check's, then the in-transit stock and the shipment
  // lines' invoiced quantities against what the live slips make of them.
  static std::string Differences() {
    std::string out = BookDifferences();
    out += Rows(
        "SELECT 'in transit', P, W, SUM(S), SUM(K) FROM ("
        "SELECT NSykdNSmsmOldID AS P, NSykdNEmsSoOldID AS W, "
        "NSykdSuryo - NSykdRuikei - NSykdRuikei2 AS S, 0 AS K FROM NSykh INNER JOIN NSykd ON "
        "NSykhID = NSykdNHedID WHERE NSykhDkbn = 25 AND NSykhConditionClass = 1 AND "
        "NSykdMkbn = 0 AND NSykdNSmsmOldID <> 0 "
        "UNION ALL SELECT NZmsNSmsmOldID, NZmsNEmsSoOldID, 0, NZmsShip FROM NZms) T "
        "GROUP BY P, W HAVING SUM(S) <> SUM(K) ORDER BY P, W");
    out += Rows(
        "SELECT 'invoiced', NSykdID, NSykdRuikei, (SELECT COALESCE(SUM(NDfSuryo), 0) FROM NDf "
        "INNER JOIN NDfh ON NDfhID = NDfNHedID WHERE NDfhDkbn = 50 AND NDfhConditionClass = 1 "
        "AND NDfMkbn = 0 AND NDfNSykdID = NSykdID) AS L FROM NSykd WHERE NSykdMkbn = 0 AND "
        "NSykdRuikei <> (SELECT COALESCE(SUM(NDfSuryo), 0) FROM NDf INNER JOIN NDfh ON NDfhID = "
        "NDfNHedID WHERE NDfhDkbn = 50 AND NDfhConditionClass = 1 AND NDfMkbn = 0 AND "
        "NDfNSykdID = NSykdID) ORDER BY NSykdID");
    return out;
  }

  // The rows of a query, "|" between columns, a line each; money as text.
  static std::string Rows(const std::string& sql) {
    database::Statement rows = session().Prepare(sql);
    std::string out;
    while (rows.Step()) {
      for (int column = 0; column < rows.ColumnCount(); ++column)
        out += (column == 0 ? "" : "|") + nsyk_test::Cell(rows.Get(column));
      out += "\n";
    }
    return out;
  }

 private:
  // The sales slip's goods lines invoice `quantities` in part (instruction 2), in their order; a
  // line without one, or of 0, is left out. Each line's tax, cost and profit, the tax lines and
  // the header's amount and tax follow.
  static void Invoicing(ClientSlip& slip, const std::vector<int64_t>& quantities) {
    ado::Recordset& l = *slip.lines;
    size_t goods = 0;
    Currency amount;
    for (l.MoveFirst(); !l.IsEOF(); l.MoveNext()) {
      if (nuvtools::ShortValue(l, "NDfMkbn") != 0)
        continue;
      const int64_t quantity = goods < quantities.size() ? quantities[goods] : 0;
      ++goods;
      if (quantity == 0) {
        l.Delete();
        continue;
      }
      const Currency q = Currency::Int(quantity);
      const Currency lineAmount =
          nuvtools::CurrencyMultiply(nuvtools::AmountValue(l, "NDfTanka"), q);
      l.SetValue("NDfSuryo", Variant(q));
      l.SetValue("NDfKingaku", Variant(lineAmount));
      l.SetValue("NDfSiji", Variant(int16_t{2}));
      l.Update();
      slip.header->MoveFirst();
      PutLineTax(l, "NDf", nuvtools::ShortValue(*slip.header, "NDfhNTmsmHasu"));
      nuvo_test::PutLineCost(l, "NDf", q);
      amount = amount + lineAmount;
    }
    slip.header->MoveFirst();
    const Currency tax = PutTaxLines(l, "NDf", nuvtools::ShortValue(*slip.header, "NDfhTax"),
                                     nuvtools::ShortValue(*slip.header, "NDfhNTmsmHasu"),
                                     [](const ado::Recordset&) { return true; });
    slip.header->MoveFirst();
    slip.header->SetValue("NDfhKingaku1", Variant(amount));
    slip.header->SetValue("NDfhKingaku2", Variant(tax));
    slip.header->Update();
    slip.header->MoveFirst();
    l.MoveFirst();
  }
  static std::vector<int32_t> Ids(const std::string& sql) {
    std::vector<int32_t> ids;
    database::Statement rows = session().Prepare(sql);
    while (rows.Step())
      ids.push_back(rows.Get(0).ToI4());
    return ids;
  }
  static int32_t Journal(int32_t slipId) {
    return Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(slipId)).ToI4();
  }
  com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> shipments_;
};

}  // namespace nsyk_books
