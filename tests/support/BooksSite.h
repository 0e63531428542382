// A site for the book tests: the sample company with the sales slip, order slip and monthly
// totals servers registered, a clerk who is the company's administrator (as `nuvo-host setup`
// makes one), the slips of every kind as the screens hand them to the retrying fronts, and the
// fronts' calls. Retries run on a fake clock, so no call waits on real time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/BookCheck.h"
#include "platform/ado/DataType.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/sample/SampleCompany.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/sales/NuvNDfRegistInterfaces.h"
#include "support/LineProfit.h"
#include "support/SiteFixture.h"
#include "support/TaxAdjustInput.h"

namespace books_test {

namespace sample = components::sample;
using com::Currency;
using com::Variant;

inline constexpr char kClerk[] = "clerk";
inline constexpr int32_t kSlipDate = 20240515;
inline constexpr char kTaxAdjustmentProgram[] = "J7420";

struct ClientSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr lines;
};

// A goods line as a clerk enters it.
struct Goods {
  int32_t product = sample::kProductTea;
  int32_t warehouse = sample::kWarehouseMain;
  int64_t quantity = 1;
  int64_t price = 100;
  int32_t orderLine = 0;  // the order line it takes over (NDfNJucdID)
  int16_t instruction = 0;
};

// The tax code and rate of a sample product: tea and juice at the reduced 8 %, the rest at 10 %.
inline const char* TaxCodeOf(int32_t product) {
  return product == sample::kProductTea || product == sample::kProductJuice ? "18" : "10";
}
inline Currency TaxRateOf(int32_t product) {
  return Currency::Text(std::string_view(TaxCodeOf(product)) == "18" ? "0.08" : "0.10");
}

inline void Set(ado::Recordset& rows, std::string_view column, const Variant& value) {
  rows.SetValue(column, value);
}

// The header of a sales-side slip of `kind` for `partner`, dated kSlipDate, entered by the clerk
// of the slip's side; amounts are set as lines are added.
inline ClientSlip SalesSideSlip(int16_t kind, int32_t partner) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ClientSlip slip{catalogue.EmptyRecordset("NDfh"), catalogue.EmptyRecordset("NDf")};
  const bool supplierSide = kind == 10 || kind == 20;
  ado::Recordset& h = *slip.header;
  h.AddNew();
  for (const char* zero : {"NDfhID", "NDfhOldID", "NDfhDenno", "NDfhYmd3", "NDfhNMithID",
                           "NDfhNJuchID", "NDfhTekOldID", "NDfhCykOldID", "NDfhDfhID", "NDfhDfhID2",
                           "NDfhPj2ID", "NDfhPj3ID", "NDfhCheckDate", "NDfhNSykhID"})
    Set(h, zero, Variant(int32_t{0}));
  for (const char* zero : {"NDfhDenku", "NDfhKamoku", "NDfhFusenFlag", "NDfhConditionClass",
                           "NDfhYunyu", "NDfhRequestFlg", "NDfhVendorType"})
    Set(h, zero, Variant(int16_t{0}));
  for (const char* zero : {"NDfhKingaku1", "NDfhKingaku2", "NDfhKingaku3", "NDfhKingaku4"})
    Set(h, zero, Variant(Currency()));
  Set(h, "NDfhDkbn", Variant(kind));
  Set(h, "NDfhYmd1", Variant(kSlipDate));
  Set(h, "NDfhYmd2", Variant(kSlipDate));
  Set(h, "NDfhInputDate", Variant(kSlipDate));
  Set(h, "NDfhLink1OldID", Variant(partner));
  Set(h, "NDfhTanOldID", Variant(supplierSide ? sample::kEmployeeSato : sample::kEmployeeYamada));
  Set(h, "NDfhBmnOldID",
      Variant(supplierSide ? sample::kDepartmentPurchase : sample::kDepartmentSales));
  Set(h, "NDfhTanmei", Variant(""));
  Set(h, "NDfhTekmei", Variant(""));
  Set(h, "NDfhTax", Variant(int16_t{1}));
  Set(h, "NDfhInputUserID", Variant(kClerk));
  Set(h, "NDfhProgramClass", Variant(supplierSide ? "P6360" : "J6360"));
  h.Update();
  return slip;
}

inline void AddToHeader(ClientSlip& slip, Currency amount, Currency tax) {
  ado::Recordset& h = *slip.header;
  h.MoveFirst();
  Set(h, "NDfhKingaku1", Variant(h.GetValue("NDfhKingaku1").ToCy() + amount));
  Set(h, "NDfhKingaku2", Variant(h.GetValue("NDfhKingaku2").ToCy() + tax));
  h.Update();
}

// A line of `slip` with the columns every line carries.
inline void NewLine(ClientSlip& slip) {
  ado::Recordset& l = *slip.lines;
  const int16_t number = static_cast<int16_t>(l.RecordCount() + 1);
  slip.header->MoveFirst();
  l.AddNew();
  for (const char* zero :
       {"NDfID", "NDfNHedID", "NDfNSmsmOldID", "NDfNEmsSoOldID", "NDfAccountOldID", "NDfLink1OldID",
        "NDfPj1ID", "NDfPj2ID", "NDfPj3ID", "NDfNJucdID", "NDfNSykdID"})
    Set(l, zero, Variant(int32_t{0}));
  for (const char* zero : {"NDfMkbn", "NDfKomi", "NDfTketa", "NDfSketa", "NDfKu", "NDfKo",
                           "NDfFusenFlag", "NDfConditionClass", "NDfSiji"})
    Set(l, zero, Variant(int16_t{0}));
  for (const char* zero :
       {"NDfSuryo", "NDfTanka", "NDfKingaku", "NDfGentan", "NDfGenka", "NDfArari", "NDfTaxRate"})
    Set(l, zero, Variant(Currency()));
  Set(l, "NDfDkbn", slip.header->GetValue("NDfhDkbn"));
  Set(l, "NDfY", Variant(int16_t{kSlipDate / 10000}));
  Set(l, "NDfM", Variant(int16_t{kSlipDate / 100 % 100}));
  Set(l, "NDfD", Variant(int16_t{kSlipDate % 100}));
  Set(l, "NDfEda", Variant(number));
  Set(l, "NDfTax", Variant(int16_t{1}));
  Set(l, "NDfMei", Variant("品名"));
  Set(l, "NDfTani", Variant("個"));
  Set(l, "NDfTaxCode", Variant(""));
  Set(l, "NDfProgramClass", slip.header->GetValue("NDfhProgramClass"));
}

inline void AddGoods(ClientSlip& slip, const Goods& goods) {
  NewLine(slip);
  ado::Recordset& l = *slip.lines;
  const Currency amount = Currency::Int(goods.quantity * goods.price);
  const Currency cost = Currency::Int(goods.quantity * goods.price / 2);
  Set(l, "NDfNSmsmOldID", Variant(goods.product));
  Set(l, "NDfNEmsSoOldID", Variant(goods.warehouse));
  Set(l, "NDfSuryo", Variant(Currency::Int(goods.quantity)));
  Set(l, "NDfTanka", Variant(Currency::Int(goods.price)));
  Set(l, "NDfKingaku", Variant(amount));
  Set(l, "NDfGentan", Variant(Currency::Int(goods.price / 2)));
  Set(l, "NDfGenka", Variant(cost));
  Set(l, "NDfArari", Variant(amount - cost));
  Set(l, "NDfTaxCode", Variant(TaxCodeOf(goods.product)));
  Set(l, "NDfTaxRate", Variant(TaxRateOf(goods.product)));
  Set(l, "NDfNJucdID", Variant(goods.orderLine));
  Set(l, "NDfSiji", Variant(goods.instruction));
  l.Update();
  AddToHeader(slip, amount, Currency());
}

// The consumption tax line of the rate of `product` (NDfMkbn 7, class 9) carrying `tax` outside
// the prices, added to the header's tax as the slip screen adds it.
inline void AddTaxLine(ClientSlip& slip, int32_t product, Currency tax) {
  NewLine(slip);
  ado::Recordset& l = *slip.lines;
  Set(l, "NDfMkbn", Variant(int16_t{7}));
  Set(l, "NDfKu", Variant(int16_t{9}));
  Set(l, "NDfEda", Variant(int16_t{0}));
  Set(l, "NDfNSmsmOldID", Variant(product));
  Set(l, "NDfTaxCode", Variant(TaxCodeOf(product)));
  Set(l, "NDfTaxRate", Variant(TaxRateOf(product)));
  Set(l, "NDfSotozei", Variant(tax));
  l.Update();
  AddToHeader(slip, Currency(), tax);
}

// The tax inside `amount` at the product's rate, in whole yen rounded down or up (as the
// customer's fraction setting says: Tokyo rounds up, Osaka down).
inline Currency IncludedTaxOf(int32_t product, Currency amount, bool roundUp) {
  const int64_t percent = std::string_view(TaxCodeOf(product)) == "18" ? 8 : 10;
  const int64_t whole = amount.ToInt64() * percent;  // a positive amount
  const int64_t divisor = 100 + percent;
  return Currency::Int(whole / divisor + (roundUp && whole % divisor != 0 ? 1 : 0));
}

// Makes the line just added carry its tax inside its amount (NDfKomi 1) as the slip screen sends
// it: the line's own included tax, and a gross profit of the amount less that tax and the cost.
inline void IncludeTax(ClientSlip& slip, bool roundUp) {
  ado::Recordset& l = *slip.lines;
  const Currency amount = l.GetValue("NDfKingaku").ToCy();
  const Currency tax = IncludedTaxOf(l.GetValue("NDfNSmsmOldID").ToI4(), amount, roundUp);
  Set(l, "NDfKomi", Variant(int16_t{1}));
  Set(l, "NDfUchizei", Variant(tax));
  Set(l, "NDfArari", Variant(amount - tax - l.GetValue("NDfGenka").ToCy()));
  l.Update();
}

// One tax row of a tax adjustment: rate, tax code, the outside or the included tax.
struct AdjustedTax {
  const char* rate;
  const char* code;
  int64_t outside = 0;
  int64_t included = 0;
};

// The rows of a sales tax adjustment (slip class 7) for `partner` dated kSlipDate, as the tax
// adjustment program hands them over.
inline ado::RecordsetPtr TaxAdjustRows(int32_t partner, const std::vector<AdjustedTax>& taxes) {
  ado::RecordsetPtr rows = nuvo_test::TaxAdjustInput();
  for (const AdjustedTax& tax : taxes) {
    rows->AddNew();
    Set(*rows, "NDfhDkbn", Variant(int16_t{50}));
    Set(*rows, "NDfNSmsmOldID", Variant(int32_t{0}));
    Set(*rows, "NDfTaxRate", Variant(Currency::Text(tax.rate)));
    Set(*rows, "NDfSotozei", Variant(Currency::Int(tax.outside)));
    Set(*rows, "NDfUchizei", Variant(Currency::Int(tax.included)));
    Set(*rows, "NDfBaitan", Variant(Currency()));
    Set(*rows, "NDfTaxCode", Variant(tax.code));
    Set(*rows, "NDfKo", Variant(int16_t{0}));
    Set(*rows, "NDfhTax", Variant(int16_t{1}));
    Set(*rows, "NDfhKamoku", Variant(int16_t{0}));
    Set(*rows, "NDfhYmd1", Variant(kSlipDate));
    Set(*rows, "NDfhLink1OldID", Variant(partner));
    Set(*rows, "NDfhInputUserID", Variant(kClerk));
    rows->Update();
  }
  return rows;
}

// A payment or deposit line: cash (line class 0) or, with a partner of the other side, an offset
// line (class 4) that makes the counter slip.
inline void AddSettlement(ClientSlip& slip, int64_t amount, int32_t offsetPartner = 0) {
  NewLine(slip);
  ado::Recordset& l = *slip.lines;
  Set(l, "NDfKingaku", Variant(Currency::Int(amount)));
  if (offsetPartner != 0) {
    Set(l, "NDfKu", Variant(int16_t{4}));
    Set(l, "NDfKo", Variant(int16_t{12}));
    Set(l, "NDfLink1OldID", Variant(offsetPartner));
  }
  l.Update();
  AddToHeader(slip, Currency::Int(amount), Currency());
}

// The outer tax of an order line at its rate as the order screen works it out for a line whose
// prices exclude tax: the whole yen of its exact tax, the rest kept as its remainder.
inline void PutOrderLineTax(ado::Recordset& l) {
  const Currency exact = l.GetValue("NJucdKingaku").ToCy() * l.GetValue("NJucdTaxRate").ToCy();
  Currency tax;
  EXPECT_EQ(Currency::Round(exact, 0, tax), com::S_OK);
  Set(l, "NJucdSotozei", Variant(tax));
  Set(l, "NJucdHasu", Variant(exact - tax));
}

// An order-received (80) or purchase-order (85) slip of `partner` as the order screen hands it
// over, one goods line per entry.
inline ClientSlip OrderSlip(int16_t kind, int32_t partner, const std::vector<Goods>& goods) {
  ClientSlip slip;
  EXPECT_EQ(nuvschema::MakeNJuchRecordset(slip.header), com::S_OK);
  EXPECT_EQ(nuvschema::MakeNJucdRecordset(slip.lines), com::S_OK);
  const bool received = kind == 80;
  ado::Recordset& h = *slip.header;
  h.AddNew();
  for (const char* zero : {"NJuchID", "NJuchDenno", "NJuchNMithID", "NJuchCykOldID", "NJuchPj2ID",
                           "NJuchPj3ID", "NJuchTekOldID"})
    Set(h, zero, Variant(int32_t{0}));
  for (const char* zero : {"NJuchDenku", "NJuchKamoku", "NJuchFusenFlag"})
    Set(h, zero, Variant(int16_t{0}));
  Set(h, "NJuchDkbn", Variant(kind));
  Set(h, "NJuchYmd1", Variant(kSlipDate));
  Set(h, "NJuchYmd2", Variant(kSlipDate));
  Set(h, "NJuchLink1OldID", Variant(partner));
  Set(h, "NJuchTanOldID", Variant(received ? sample::kEmployeeYamada : sample::kEmployeeSato));
  Set(h, "NJuchBmnOldID",
      Variant(received ? sample::kDepartmentSales : sample::kDepartmentPurchase));
  Set(h, "NJuchTax", Variant(int16_t{1}));
  Currency total;
  int16_t number = 0;
  for (const Goods& g : goods) {
    ado::Recordset& l = *slip.lines;
    l.AddNew();
    const Currency amount = Currency::Int(g.quantity * g.price);
    total += amount;
    for (const char* zero : {"NJucdID", "NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"})
      Set(l, zero, Variant(int32_t{0}));
    for (const char* zero : {"NJucdMkbn", "NJucdKomi", "NJucdSketa", "NJucdTketa"})
      Set(l, zero, Variant(int16_t{0}));
    Set(l, "NJucdDkbn", Variant(kind));
    Set(l, "NJucdEda", Variant(number++));
    Set(l, "NJucdNSmsmOldID", Variant(g.product));
    Set(l, "NJucdNEmsSoOldID", Variant(g.warehouse));
    Set(l, "NJucdSuryo", Variant(Currency::Int(g.quantity)));
    Set(l, "NJucdTanka", Variant(Currency::Int(g.price)));
    Set(l, "NJucdKingaku", Variant(amount));
    Set(l, "NJucdTax", Variant(int16_t{1}));
    Set(l, "NJucdTaxCode", Variant(TaxCodeOf(g.product)));
    Set(l, "NJucdTaxRate", Variant(TaxRateOf(g.product)));
    // Without a cost, the whole amount is the line's gross profit.
    Set(l, "NJucdArari", Variant(amount));
    PutOrderLineTax(l);
    Set(l, "NJucdMei", Variant("品名"));
    l.Update();
  }
  Set(h, "NJuchKingaku1", Variant(total));
  h.Update();
  slip.lines->MoveFirst();
  return slip;
}

// The consumption tax line of the rate of `product` carrying `tax` (NJucdMkbn 7), as the order
// screen stores its tax of a rate with the slip; the order's header tax is its tax lines'.
inline void AddOrderTaxLine(ClientSlip& slip, int32_t product, Currency tax) {
  ado::Recordset& l = *slip.lines;
  l.AddNew();
  for (const char* zero : {"NJucdID", "NJucdNSmsmOldID", "NJucdPj1ID", "NJucdPj2ID", "NJucdPj3ID"})
    Set(l, zero, Variant(int32_t{0}));
  for (const char* zero : {"NJucdKomi", "NJucdSketa", "NJucdTketa", "NJucdEda"})
    Set(l, zero, Variant(int16_t{0}));
  slip.header->MoveFirst();
  Set(l, "NJucdDkbn", slip.header->GetValue("NJuchDkbn"));
  Set(l, "NJucdMkbn", Variant(int16_t{7}));
  Set(l, "NJucdTax", Variant(int16_t{1}));
  Set(l, "NJucdTaxCode", Variant(TaxCodeOf(product)));
  Set(l, "NJucdTaxRate", Variant(TaxRateOf(product)));
  Set(l, "NJucdSotozei", Variant(tax));
  l.Update();
}

// The id in `column` of the written header a front handed out (0 without one); the recordset
// is released.
inline int32_t WrittenId(com::IDispatch* out, const char* column) {
  if (out == nullptr)
    return 0;
  const auto written = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
  written->MoveFirst();
  return written->IsEOF() ? 0 : written->GetValue(column).ToI4();
}

// The answer of a front's call that hands out a business result (layout "HResult"): a refusal
// comes back in the result, whose code is answered; the call's own code otherwise. Takes `out`.
inline com::HRESULT BusinessCode(com::HRESULT hr, com::IDispatch* out) {
  if (out == nullptr)
    return hr;
  const auto result = ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
  result->MoveFirst();
  if (com::FAILED(hr) || result->IsEOF())
    return hr;
  return static_cast<com::HRESULT>(result->GetValue("HResult").ToI4());
}

// The retrying fronts as the screens call them, in the clerk's name.
class Fronts {
 public:
  Fronts() {
    EXPECT_EQ(com::CreateInstance(nuvndfregist::kProgIdNUVONDfRegistWrap, sales_), com::S_OK);
    EXPECT_EQ(com::CreateInstance(nuvnjucregist::kProgIdNUVONJucRegistWrap, orders_), com::S_OK);
  }

  nuvndfregist::INUVONDfRegistWrap& sales() { return *sales_; }
  nuvnjucregist::INUVONJucRegistWrap& orders() { return *orders_; }

  // InsertNDenpyo2; the new NDfhID in `id`.
  com::HRESULT InsertSlip(int16_t kind, const ClientSlip& slip, int32_t& id) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr = sales_->InsertNDenpyo2(kind, slip.header.get(), slip.lines.get(), 0,
                                                   "PC1", ProgramOf(kind), 0, "", &out);
    id = WrittenId(out, "NDfhID");
    return hr;
  }
  com::HRESULT UpdateSlip(int32_t id, int32_t journal, int16_t kind, const ClientSlip& slip,
                          int32_t& newId) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr =
        sales_->UpdateNDenpyo2(id, journal, kind, slip.header.get(), slip.lines.get(), "PC1",
                               ProgramOf(kind), 0, "", &out);
    newId = WrittenId(out, "NDfhID");
    return hr;
  }
  com::HRESULT DeleteSlip(int32_t id, int32_t journal, int16_t kind) {
    return sales_->DeleteNDenpyo2(id, journal, kind, 1, "PC1", ProgramOf(kind), 0, "", -1);
  }
  // ApproveDenpyo3: a refusal comes back in the business result, whose code is answered.
  com::HRESULT ApproveSlip(int32_t id, int16_t kind, bool approve) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr = sales_->ApproveDenpyo3("", kind, approve ? int16_t{-1} : int16_t{0}, id,
                                                   kClerk, "PC1", ProgramOf(kind), 0, &out);
    return BusinessCode(hr, out);
  }
  // GetNDenpyo: the stored header and lines as a screen reads them.
  com::HRESULT ReadSlip(int32_t id, int16_t kind, ClientSlip& slip) {
    Variant rights, state, journal, header, lines;
    const com::HRESULT hr =
        sales_->GetNDenpyo(0, id, kind, &rights, &state, &journal, &header, &lines);
    slip.header = ado::Recordset::FromVariant(header);
    slip.lines = ado::Recordset::FromVariant(lines);
    return hr;
  }

  // InsertTaxAdjust2 of the tax adjustment program.
  com::HRESULT InsertTaxAdjustment(const ado::RecordsetPtr& rows) {
    return sales_->InsertTaxAdjust2(rows.get(), "PC1", kTaxAdjustmentProgram, 0, "");
  }
  // DeleteTaxAdjust2: the partner's sales tax adjustments of the month of kSlipDate.
  com::HRESULT DeleteTaxAdjustments(int32_t partner) {
    const int32_t month = kSlipDate / 100 * 100;
    return sales_->DeleteTaxAdjust2(50, month + 1, month + 31, partner, "PC1",
                                    kTaxAdjustmentProgram, 0, -1, "");
  }

  com::HRESULT InsertOrder(int16_t kind, const ClientSlip& slip, int32_t& id) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr = orders_->InsertNDenpyo(kind, slip.header.get(), slip.lines.get(), 0,
                                                   ProgramOf(kind), 0, "", &out);
    id = WrittenId(out, "NJuchID");
    return hr;
  }
  com::HRESULT UpdateOrder(int32_t id, int16_t kind, const ClientSlip& slip) {
    return orders_->UpdateNDenpyo(id, kind, slip.header.get(), slip.lines.get(), ProgramOf(kind), 0,
                                  "");
  }
  com::HRESULT DeleteOrder(int32_t id, int16_t kind) {
    return orders_->DeleteNDenpyo2(id, kind, ProgramOf(kind), 0, "", 0);
  }
  com::HRESULT ApproveOrder(int32_t id, int16_t kind, const Variant& updateTime, bool approve) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr =
        orders_->ApproveDenpyo2("", kind, approve ? int16_t{-1} : int16_t{0}, id, updateTime,
                                kClerk, "PC1", ProgramOf(kind), 0, &out);
    return BusinessCode(hr, out);
  }
  com::HRESULT CloseOrder(int32_t id, int16_t kind, const Variant& updateTime, bool close) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr =
        orders_->CloseDenpyo("", kind, close ? int16_t{-1} : int16_t{0}, id, updateTime, kClerk,
                             "PC1", ProgramOf(kind), 0, &out);
    return BusinessCode(hr, out);
  }
  com::HRESULT ReadOrder(int32_t id, int16_t kind, ClientSlip& slip) {
    Variant rights, state, header, lines;
    const com::HRESULT hr = orders_->GetNDenpyo(id, kind, &rights, &state, &header, &lines);
    slip.header = ado::Recordset::FromVariant(header);
    slip.lines = ado::Recordset::FromVariant(lines);
    return hr;
  }

  static const char* ProgramOf(int16_t kind) {
    switch (kind) {
      case 10:
        return "P6360";
      case 20:
        return "P8440";
      case 30:
        return "J9460";
      case 60:
        return "J8440";
      case 80:
        return "J5240";
      case 85:
        return "P5240";
      default:
        return "J6360";
    }
  }

 private:
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> sales_;
  com::ComPtr<nuvnjucregist::INUVONJucRegistWrap> orders_;
};

// The modules of the site: those every book test reaches, and the shipment, arrangement and
// statement servers where the test program was built with them.
inline std::vector<std::string> BooksModules() {
  std::vector<std::string> modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NMON_MODULE_PATH,
                                      NUVO_NDFREGIST_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH};
#ifdef NUVO_NSYKREGIST_MODULE_PATH
  modules.push_back(NUVO_NSYKREGIST_MODULE_PATH);
#endif
#ifdef NUVO_HANTEHAI_MODULE_PATH
  modules.push_back(NUVO_HANTEHAI_MODULE_PATH);
#endif
#ifdef NUVO_NSSTMAKING_MODULE_PATH
  modules.push_back(NUVO_NSSTMAKING_MODULE_PATH);
#endif
  return modules;
}

// The sample company with every module the fronts reach, the clerk its administrator, the slip
// closing dates open and no approval needed until a test says otherwise.
class BooksSite : public nuvo_test::SiteFixture {
 protected:
  BooksSite() : BooksSite(std::vector<std::string>{}) {}
  // The site with the modules of more servers registered too (their NUVO_<NAME>_MODULE_PATH).
  explicit BooksSite(std::vector<std::string> moreModules)
      : SiteFixture(nuvo_test::Site{.sampleCompany = true,
                                    .modules = Modules(std::move(moreModules)),
                                    .caller = kClerk,
                                    .callerIsSiteUser = false}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    components::AddAdministrator(session(), kClerk);
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    SetServerDword("TranRetryNum", 2);
    Execute(
        "UPDATE CompLast SET CompLastSiwakeCloseDate = 0, CompLastDenCloseDateUri = 0, "
        "CompLastDenCloseDateShiire = 0, CompLastDenCloseDateShiharai = 0, "
        "CompLastDenCloseDateNyukin = 0, CompLastStartDate = 20240101");
    SetApprovalMode(0);
    fronts_ = std::make_unique<Fronts>();
  }
  void TearDown() override {
    fronts_.reset();
    win::SetClock(nullptr);
    SiteFixture::TearDown();
  }

  static void Execute(const std::string& sql) { session().Prepare(sql).Execute(); }

  // The approval mode of every slip kind the fronts write.
  static void SetApprovalMode(int16_t mode) {
    const std::string m = std::to_string(mode);
    Execute("UPDATE CompLast SET CompLastDenApproveModeShiire = " + m +
            ", CompLastDenApproveModeShiharai = " + m + ", CompLastDenApproveModeUriage = " + m +
            ", CompLastDenApproveModeNyukin = " + m + ", CompLastDenApproveModeJucyu = " + m +
            ", CompLastDenApproveModeCyumon = " + m + ", CompLastDenApproveModeSyukka = " + m);
  }

  // Every difference the book check finds, one per line ("" when the books add up).
  static std::string BookDifferences() {
    std::string text;
    for (const host::BookDifference& d : host::CheckBooks(session()))
      text += host::Describe(d) + "\n";
    return text;
  }

  struct StoredShipment {
    int32_t id = 0;
    int32_t line = 0;
  };
  // A shipment slip of `quantity` of order line `orderLine` (product `product` of the main
  // warehouse) of order received `order` for `partner`, dated 2024-05-12, as the shipment server
  // stores it: one goods line at 100. A reflected one (`reflected`) also books it: shipped and not
  // yet invoiced on the order line, out of stock and out of the backlog, in transit.
  static StoredShipment StoreShipment(int32_t order, int32_t partner, int32_t orderLine,
                                      int32_t product, int64_t quantity, bool reflected) {
    const std::string q = std::to_string(quantity * 10000);  // money's ten-thousandths
    Execute(
        "INSERT INTO NSykh (NSykhDkbn, NSykhDenno, NSykhYmd1, NSykhNJuchID, NSykhLink1OldID, "
        "NSykhDenpEndDateFlg, NSykhConditionClass, NSykhProgramClass, NSykhVendorType) SELECT 25, "
        "COALESCE(MAX(NSykhDenno), 0) + 1, 20240512, " +
        std::to_string(order) + ", " + std::to_string(partner) + ", 0, " + (reflected ? "1" : "0") +
        ", 'J9460', 0 FROM NSykh");
    StoredShipment stored;
    stored.id = Value("SELECT MAX(NSykhID) FROM NSykh").ToI4();
    Execute(
        "INSERT INTO NSykd (NSykdNHedID, NSykdDkbn, NSykdEda, NSykdMkbn, NSykdSketa, "
        "NSykdNSmsmOldID, NSykdNEmsSoOldID, NSykdSuryo, NSykdRuikei, NSykdRuikei2, NSykdSumiFlg, "
        "NSykdEndUriDate, NSykdTanka, NSykdNJucdID, NSykdProgramClass, NSykdVendorType, NSykdTax, "
        "NSykdTaxCode, NSykdTaxRate) VALUES (" +
        std::to_string(stored.id) + ", 25, 0, 0, 0, " + std::to_string(product) + ", " +
        std::to_string(sample::kWarehouseMain) + ", " + q + ", 0, 0, 0, 0, 1000000, " +
        std::to_string(orderLine) + ", 'J9460', 0, 1, '" + TaxCodeOf(product) + "', " +
        std::to_string(TaxRateOf(product).raw()) + ")");
    stored.line = Value("SELECT MAX(NSykdID) FROM NSykd").ToI4();
    if (reflected) {
      Execute("UPDATE NJucd SET NJucdHaraiRuikei = NJucdHaraiRuikei + " + q +
              " WHERE NJucdID = " + std::to_string(orderLine));
      Execute("UPDATE NZms SET NZmsZai = NZmsZai - " + q + ", NZmsJzan = NZmsJzan - " + q +
              ", NZmsShip = NZmsShip + " + q +
              " WHERE NZmsNSmsmOldID = " + std::to_string(product) +
              " AND NZmsNEmsSoOldID = " + std::to_string(sample::kWarehouseMain));
    }
    return stored;
  }

  Fronts& fronts() { return *fronts_; }

  std::shared_ptr<win::FakeClock> clock_;
  std::unique_ptr<Fronts> fronts_;

 private:
  // BooksModules() and `more`, each once.
  static std::vector<std::string> Modules(std::vector<std::string> more) {
    std::vector<std::string> modules = BooksModules();
    for (std::string& module : more) {
      if (std::find(modules.begin(), modules.end(), module) == modules.end())
        modules.push_back(std::move(module));
    }
    return modules;
  }
};

}  // namespace books_test
