#include "server/arrangement/write/HanTehaiWriteOrders.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TextValues.h"
#include "schemagen/columns/slips.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/ArrangementMasters.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/arrangement/common/HanTehaiLayouts.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/MethodArguments.h"
#include "server/framework/OrderTotals.h"
#include "server/order/NuvNJucRegistInterfaces.h"

namespace nuvhantehai::write {
namespace {

using com::Currency;
using com::Variant;
using framework::ComponentQuery;
using nuvnjucregist::INUVONJucRegist;
using nuvtools::AmountValue;
using nuvtools::LongValue;
using nuvtools::ShortValue;
using nuvtools::TextValue;
namespace columns = nuvschema::columns;

constexpr size_t kContactNameLength = 28;  // NJuchTanmei
constexpr int32_t kAmountBeyondMessage = 1802;  // "金額が入力できる範囲を超えています。"

com::ComPtr<INUVONJucRegist> OrderServer(const ArrangementCall& call) {
  return call.Create<INUVONJucRegist>(nuvnjucregist::kClsidNUVONJucRegist);
}

// The line columns the arrangement line gives as they are.
constexpr std::pair<std::string_view, std::string_view> kLineColumns[] = {
    {"NJucdTax", "HanTehaidTax"},       {"NJucdKomi", "HanTehaidKomi"},
    {"NJucdMei", "HanTehaidMei"},       {"NJucdNEmsSoOldID", "HanTehaidNEmsSoOldID"},
    {"NJucdIri", "HanTehaidIri"},       {"NJucdSuryo", "HanTehaidSuryo"},
    {"NJucdSuryo2", "HanTehaidSuryo2"}, {"NJucdTani", "HanTehaidTani"},
    {"NJucdTanka", "HanTehaidTanka"},   {"NJucdHyo", "HanTehaidHyo"}};

// The note of a new order line: the arrangement's number.
std::string ArrangementNote(int32_t number) {
  char note[24];
  std::snprintf(note, sizeof note, "No.%08ld", static_cast<long>(number));
  return note;
}

// The fields of a layout by column name, each found once: the names come from this file's tables
// and literals, at fixed places in memory, and a builder sets the same hundred of them on every
// order.
class FieldPlaces {
 public:
  explicit FieldPlaces(ado::RecordsetPtr layout) : layout_(std::move(layout)) {}

  size_t size() const { return static_cast<size_t>(layout_->FieldCount()); }
  size_t operator()(std::string_view column) {
    const auto [place, fresh] = places_.try_emplace({column.data(), column.size()}, -1);
    if (fresh) {
      place->second = layout_->FieldIndex(column);
      if (place->second < 0)
        throw com::ComError(com::ADO_E_ITEMNOTFOUND, "No field \"" + std::string(column) + "\"");
    }
    return static_cast<size_t>(place->second);
  }

 private:
  // Hashed by where the name lies: it is looked up a hundred times an order.
  struct PlaceHash {
    size_t operator()(const std::pair<const char*, size_t>& name) const {
      return std::hash<const char*>()(name.first) ^ name.second;
    }
  };
  ado::RecordsetPtr layout_;
  std::unordered_map<std::pair<const char*, size_t>, int32_t, PlaceHash> places_;
};

// A new row's values set by column name as on a recordset, then appended in one step
// (Recordset::AppendRow converts and checks them as SetValue does); the fields it leaves are
// NULL, as a row added to an empty recordset.
class NewRow {
 public:
  explicit NewRow(FieldPlaces& places) : places_(places), values_(places.size(), Variant::Null()) {}
  // A row starting from `values` (a row made on the same places).
  NewRow(FieldPlaces& places, std::vector<Variant> values)
      : places_(places), values_(std::move(values)) {}

  void SetValue(std::string_view column, Variant value) {
    values_[places_(column)] = std::move(value);
  }
  void AppendTo(ado::Recordset& rows) { rows.AppendRow(values_); }
  const std::vector<Variant>& Values() const { return values_; }

 private:
  FieldPlaces& places_;
  std::vector<Variant> values_;
};

// One order (header and line) built from one arrangement line.
struct OrderSlip {
  ado::RecordsetPtr header;
  ado::RecordsetPtr line;
  int32_t orderId = 0;        // NJuchID
  bool hasOrder = false;      // the line's required quantity is not 0
  bool updateNumber = false;  // the line's HanTehaidUpdateJournalNum
};

class OrderBuilder {
 public:
  OrderBuilder(const ArrangementCall& call, const OrderWrite& write, const ado::Recordset& header,
               bool update, bool dateChanged)
      : call_(call),
        write_(write),
        header_(header),
        update_(update),
        dateChanged_(dateChanged),
        orders_(
            call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent)),
        products_(call.Create<components::IMasterQuery>(components::kClsidProductMasterComponent,
                                                        HANTEHAI_E_GET_DENNO)),
        headerPlaces_(MakeOrderHeaderRecordset(call)),
        linePlaces_(MakeOrderLineRecordset(call)) {}

  OrderSlip Build(const ado::Recordset& line) {
    OrderSlip slip;
    slip.header = MakeOrderHeaderRecordset(call_);
    slip.line = MakeOrderLineRecordset(call_);
    slip.orderId = update_ ? LongValue(line, "HanTehaidNJuchID") : 0;
    slip.updateNumber = ShortValue(line, "HanTehaidUpdateJournalNum") != 0;
    ado::RecordsetPtr stored;
    if (update_) {
      stored = ComponentQuery::Rows(*orders_, database::kTableNJuch)
                   .Equal("NJuchID", Variant(slip.orderId))
                   .Equal("NJuchDkbn", Variant(kPurchaseOrderSlip))
                   .Open(call_.userContext, 3, 3, 1);
      if (stored->IsEOF())
        stored = nullptr;
    }
    if (AmountValue(line, "HanTehaidSuryo2") == Currency())
      return slip;
    slip.hasOrder = true;

    const int32_t orderDate = OrderDate(stored.get());
    ado::RecordsetPtr storedLine;
    if (update_) {
      storedLine = ComponentQuery::Rows(*orders_, database::kTableNJucd)
                       .Equal("NJucdNHedID", Variant(slip.orderId))
                       .Equal("NJucdDkbn", Variant(kPurchaseOrderSlip))
                       .Equal("NJucdNSmsmOldID", Variant(LongValue(line, "HanTehaidNSmsmOldID")))
                       .Equal("NJucdEda", Variant(int16_t{0}))
                       .Open(call_.userContext, 3, 3, 1);
      if (storedLine->IsEOF())
        storedLine = nullptr;
    }
    const std::optional<ProductRecord> product = call_.base.masters().ReadProduct(
        call_, *products_, LongValue(line, "HanTehaidNSmsmOldID"), Date(), true);
    if (!product)
      call_.Refuse(HANTEHAI_E_DITL_INFO, kTextMasterMissing);
    if (storedLine)
      RefuseBelowReceived(line, *storedLine);

    // The purchase order carries the amount as its line's and as its total (with no tax of its
    // own): beyond ten digits neither holds it.
    Currency amount;
    if (com::FAILED(nuvtools::TryAmountOfQuantity(AmountValue(line, "HanTehaidSuryo"),
                                                  AmountValue(line, "HanTehaidTanka"),
                                                  call_.base.RoundingCode(call_), amount)) ||
        !framework::WithinSlipTotalLimit(amount))
      call_.Refuse(HANTEHAI_E_DITL_INFO, nvoresource::MessageText(kAmountBeyondMessage));
    NewRow orderHeader(headerPlaces_, HeaderAlike());
    FillHeader(orderHeader, line, stored.get(), orderDate, amount);
    orderHeader.SetValue("NJuchID", Variant(slip.orderId));
    orderHeader.AppendTo(*slip.header);
    NewRow orderLine(linePlaces_, storedLine ? LineAlike() : NewLineAlike());
    FillLine(orderLine, line, storedLine.get(), *product, orderDate, amount);
    orderLine.AppendTo(*slip.line);
    slip.header->MoveFirst();
    slip.line->MoveFirst();
    return slip;
  }

 private:
  int32_t Date() const { return LongValue(header_, "HanTehaiYmd1"); }

  // A stored order keeps its own date unless the update moved the slip's.
  int32_t OrderDate(const ado::Recordset* stored) const {
    if (stored != nullptr && !dateChanged_)
      return LongValue(*stored, "NJuchYmd1");
    return Date();
  }

  // An order may not fall below what has been received of it.
  void RefuseBelowReceived(const ado::Recordset& line, const ado::Recordset& storedLine) const {
    const Currency quantity = AmountValue(line, "HanTehaidSuryo");
    const Currency received = AmountValue(storedLine, "NJucdRuikei");
    const bool below = quantity > Currency()    ? quantity < received
                       : quantity == Currency() ? received != Currency()
                                                : quantity > received;
    if (below)
      call_.Refuse(HANTEHAI_E_DITL_INFO, kTextBelowReceived);
  }

  std::string ContactName(int32_t supplier, int32_t date) {
    if (!suppliers_)
      suppliers_ = call_.Create<components::ISupplierPeriodReader>(
          components::kClsidSupplierMasterQueryComponent);
    const auto found = call_.base.masters().ReadSupplier(call_, *suppliers_, supplier, date, true);
    return found ? com::text::Left(found->matchedEmployeeName, kContactNameLength) : std::string();
  }

  // The header values every order of the builder's run has alike (the arrangement header's, the
  // call's, the constants and a new order's zeros), set once at the first order for the rest. No
  // column set here is set again by FillHeader.
  const std::vector<Variant>& HeaderAlike() {
    if (headerAlike_.empty()) {
      NewRow row(headerPlaces_);
      row.SetValue("NJuchDkbn", Variant(kPurchaseOrderSlip));
      row.SetValue("NJuchDenku", Variant(int16_t{0}));
      row.SetValue("NJuchKamoku", Variant(int16_t{3}));
      row.SetValue("NJuchNMithID", Variant(LongValue(header_, "HanTehaiID")));
      row.SetValue("NJuchTanOldID", Variant(LongValue(header_, "HanTehaiTanOldID")));
      row.SetValue("NJuchBmnOldID", Variant(LongValue(header_, "HanTehaiBmnOldID")));
      for (const std::string_view column : columns::kNJuchArrangementKeptLongs)
        row.SetValue(column, Variant(int32_t{0}));
      for (const std::string_view column : columns::kNJuchArrangementKeptMoney)
        row.SetValue(column, Variant(Currency()));
      for (const std::string_view column : columns::kNJuchArrangementKeptTexts)
        row.SetValue(column, Variant(std::string()));
      row.SetValue("NJuchTekOldID", Variant(int32_t{0}));
      for (const std::string_view column : columns::kNJuchArrangementZeroAmounts)
        row.SetValue(column, Variant(Currency()));
      row.SetValue("NJuchFusenFlag", Variant(int16_t{0}));
      row.SetValue("NJuchInputDate", Variant(nuvtools::Today()));
      row.SetValue("NJuchInputUserID", Variant(call_.base.GetOriginalCallerName()));
      // A new order names no version it replaces.
      row.SetValue("NJuchUpdateTime", Variant(0.0));
      row.SetValue("NJuchProgramClass", Variant(write_.programClass));
      row.SetValue("NJuchPj2ID", Variant(LongValue(header_, "HanTehaiPj2ID")));
      row.SetValue("NJuchPj3ID", Variant(LongValue(header_, "HanTehaiPj3ID")));
      row.SetValue("NJuchVendorType", Variant(write_.vendorType));
      row.SetValue("NJuchCheckDate", Variant(int32_t{0}));
      row.SetValue("NJuchCheckUserID", Variant(""));
      row.SetValue("NJuchCloseDate", Variant(int32_t{0}));
      row.SetValue("NJuchCloseUserID", Variant(""));
      headerAlike_ = row.Values();
    }
    return headerAlike_;
  }

  // The header values of this order, on a row started from HeaderAlike.
  void FillHeader(NewRow& row, const ado::Recordset& line, const ado::Recordset* stored,
                  int32_t orderDate, Currency amount) {
    const int32_t supplier = LongValue(line, "HanTehaidLink1OldID");
    row.SetValue("NJuchYmd1", Variant(orderDate));
    row.SetValue("NJuchYmd2", Variant(LongValue(line, "HanTehaidYmd2")));
    row.SetValue("NJuchDenno", Variant(LongValue(line, "HanTehaidDenno")));
    row.SetValue("NJuchLink1OldID", Variant(supplier));
    row.SetValue("NJuchTanmei",
                 Variant(stored != nullptr && LongValue(*stored, "NJuchLink1OldID") == supplier
                             ? TextValue(*stored, "NJuchTanmei")
                             : ContactName(supplier, Date())));
    if (stored != nullptr) {
      for (const std::string_view column : columns::kNJuchArrangementKeptLongs)
        row.SetValue(column, Variant(LongValue(*stored, column)));
      for (const std::string_view column : columns::kNJuchArrangementKeptMoney)
        row.SetValue(column, Variant(AmountValue(*stored, column)));
      for (const std::string_view column : columns::kNJuchArrangementKeptTexts)
        row.SetValue(column, Variant(TextValue(*stored, column)));
      // A rewritten order names the version it replaces.
      row.SetValue("NJuchUpdateTime", stored->GetValue("NJuchUpdateTime"));
    }
    row.SetValue("NJuchKingaku1", Variant(amount));
    row.SetValue("NJuchTax", Variant(ShortValue(line, "HanTehaidNJuchTax")));
  }

  // The line values every order of the run has alike, as HeaderAlike.
  const std::vector<Variant>& LineAlike() {
    if (lineAlike_.empty()) {
      NewRow row(linePlaces_);
      row.SetValue("NJucdDkbn", Variant(kPurchaseOrderSlip));
      row.SetValue("NJucdHako", Variant(int16_t{0}));
      row.SetValue("NJucdMark", Variant(int16_t{0}));
      for (const std::string_view column : columns::kNJucdArrangementZeroMoney)
        row.SetValue(column, Variant(Currency()));
      row.SetValue("NJucdPj1ID", Variant(LongValue(header_, "HanTehaiPj1ID")));
      row.SetValue("NJucdPj2ID", Variant(LongValue(header_, "HanTehaiPj2ID")));
      row.SetValue("NJucdPj3ID", Variant(LongValue(header_, "HanTehaiPj3ID")));
      row.SetValue("NJucdInputDate", Variant(nuvtools::Today()));
      row.SetValue("NJucdProgramClass", Variant(write_.programClass));
      row.SetValue("NJucdVendorType", Variant(write_.vendorType));
      lineAlike_ = row.Values();
    }
    return lineAlike_;
  }

  // LineAlike with what every new order line of the run has alike (its zeros and its note), as
  // NewLineColumns would set them. No column set here is set again by FillLine.
  const std::vector<Variant>& NewLineAlike() {
    if (newLineAlike_.empty()) {
      NewRow row(linePlaces_, LineAlike());
      for (const std::string_view column : columns::kNJucdArrangementKeptShorts) {
        if (column != "NJucdMkbn" && column != "NJucdTketa" && column != "NJucdSketa")
          row.SetValue(column, Variant(int16_t{0}));
      }
      for (const std::string_view column : columns::kNJucdArrangementKeptLongs)
        row.SetValue(column, Variant(int32_t{0}));
      for (const std::string_view column : columns::kNJucdArrangementNewMoney)
        row.SetValue(column, Variant(Currency()));
      for (const std::string_view column : columns::kNJucdArrangementNewTexts)
        row.SetValue(column, Variant(""));
      row.SetValue("NJucdBiko", Variant(ArrangementNote(LongValue(header_, "HanTehaiDenno"))));
      newLineAlike_ = row.Values();
    }
    return newLineAlike_;
  }

  // The line values of this order, on a row started from LineAlike (NewLineAlike for a new one).
  void FillLine(NewRow& row, const ado::Recordset& line, const ado::Recordset* stored,
                const ProductRecord& product, int32_t orderDate, Currency amount) {
    row.SetValue("NJucdID", Variant(stored ? LongValue(*stored, "NJucdID") : int32_t{0}));
    row.SetValue("NJucdNSmsmOldID", Variant(LongValue(line, "HanTehaidNSmsmOldID")));
    if (stored != nullptr) {
      for (const std::string_view column : columns::kNJucdArrangementKeptShorts)
        row.SetValue(column, Variant(ShortValue(*stored, column)));
      for (const std::string_view column : columns::kNJucdArrangementKeptLongs)
        row.SetValue(column, Variant(LongValue(*stored, column)));
      for (const std::string_view column : columns::kNJucdArrangementKeptMoney)
        row.SetValue(column, Variant(AmountValue(*stored, column)));
      for (const std::string_view column : columns::kNJucdArrangementKeptTexts)
        row.SetValue(column, Variant(TextValue(*stored, column)));
    } else {
      NewLineColumns(row, line, product, orderDate);
    }
    // Every arrangement line of the run comes in one layout: its columns are found once.
    if (lineSources_.empty()) {
      for (const auto& column : kLineColumns)
        lineSources_.push_back(line.FieldIndex(column.second));
    }
    for (size_t c = 0; c < std::size(kLineColumns); ++c) {
      const auto& [target, source] = kLineColumns[c];
      // A column the line lacks fails as the recordset fails it by name.
      row.SetValue(target,
                   lineSources_[c] < 0 ? line.GetValue(source) : line.ValueRef(lineSources_[c]));
    }
    row.SetValue("NJucdKingaku", Variant(amount));
  }

  // A new order line takes the product's values and the tax rate of its order's date (its zeros
  // and note come with NewLineAlike).
  void NewLineColumns(NewRow& row, const ado::Recordset& line, const ProductRecord& product,
                      int32_t orderDate) {
    row.SetValue("NJucdMkbn", Variant(product.NSmsmMkbn));
    row.SetValue("NJucdTketa", Variant(product.NSmsmTketa));
    row.SetValue("NJucdSketa", Variant(product.NSmsmSketa));
    row.SetValue("NJucdKikaku", Variant(product.NSmsmKikaku));
    row.SetValue("NJucdColor", Variant(product.NSmsmColor));
    row.SetValue("NJucdSize", Variant(product.NSmsmSize));
    row.SetValue("NJucdTaxRate",
                 Variant(call_.base.taxRates().GetTaxRate(call_, orderDate, product.NSmsmTax,
                                                          product.NSmsmReducedTaxShi)));
    row.SetValue("NJucdSuryo3", Variant(AmountValue(line, "HanTehaidSuryo3")));
    row.SetValue("NJucdSItem1", Variant(product.NSmsmSItem1));
    row.SetValue("NJucdSItem2", Variant(product.NSmsmSItem2));
    row.SetValue("NJucdSItem3", Variant(product.NSmsmSItem3));
  }

  const ArrangementCall& call_;
  const OrderWrite& write_;
  const ado::Recordset& header_;
  const bool update_;
  const bool dateChanged_;
  com::ComPtr<components::ITableQueryFactory> orders_;
  com::ComPtr<components::IMasterQuery> products_;
  com::ComPtr<components::ISupplierPeriodReader> suppliers_;  // made at the first supplier's
  FieldPlaces headerPlaces_;
  FieldPlaces linePlaces_;
  std::vector<Variant> headerAlike_;  // empty until the first order
  std::vector<Variant> lineAlike_;
  std::vector<Variant> newLineAlike_;
  std::vector<int32_t> lineSources_;  // where the line holds kLineColumns' sources
};

// An order from a supplier without a number of its own takes the next one of the purchase
// orders' series, as a purchase order typed without one does: stored as 0 it could not be told
// from an allocation from stock, and the slip could not be updated. An allocation from stock (no
// supplier) has no number.
void NumberOrder(INUVONJucRegist& server, ado::Recordset& header) {
  header.MoveFirst();
  if (LongValue(header, "NJuchDenno") >= 1 || LongValue(header, "NJuchLink1OldID") == 0)
    return;
  int32_t number = 0;
  framework::CheckComResult(server.GetNDenno(kPurchaseOrderSlip, -1, &number));
  header.SetValue("NJuchDenno", Variant(number));
  header.Update();
}

void DeleteOrder(INUVONJucRegist& server, const OrderWrite& write, int32_t orderId) {
  framework::CheckComResult(server.DeleteNDenpyo2(orderId, kArrangementSlip, write.programClass,
                                                  write.vendorType, write.identity, 0));
}

}  // namespace

std::set<int32_t> ReadOrderIds(const ArrangementCall& call, int32_t slipId) {
  const auto orders =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const ado::RecordsetPtr rows = ComponentQuery::Rows(*orders, database::kTableNJuch)
                                     .Equal("NJuchDkbn", Variant(kPurchaseOrderSlip))
                                     .Equal("NJuchNMithID", Variant(slipId))
                                     .Open(call.userContext, 3, 3, 1);
  std::set<int32_t> ids;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
    ids.insert(LongValue(*rows, "NJuchID"));
  return ids;
}

void RegisterOrders(const ArrangementCall& call, const OrderWrite& write,
                    const ado::Recordset& header, ado::Recordset& lines,
                    std::vector<int32_t>& registered) {
  OrderBuilder builder(call, write, header, false, false);
  // One object for every order. It keeps nothing between its calls but the orders' stock moves,
  // summed and handed over once after the last order where it can (IOrderStockRun); a failure
  // before then fails this call, and the moves kept go with it.
  const com::ComPtr<INUVONJucRegist> server = OrderServer(call);
  const com::ComPtr<nuvnjucregist::IOrderStockRun> run = server.As<nuvnjucregist::IOrderStockRun>();
  if (run)
    framework::CheckComResult(run->GatherStock());
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const OrderSlip slip = builder.Build(lines);
    if (!slip.hasOrder)
      continue;
    NumberOrder(*server, *slip.header);
    com::ComPtr<com::IDispatch> answer;
    framework::CheckComResult(server->InsertNDenpyo(
        kArrangementSlip, slip.header.get(), slip.line.get(), slip.updateNumber ? -1 : 0,
        write.programClass, write.vendorType, write.identity, answer.put()));
    const ado::RecordsetPtr order = framework::RecordsetArgument(answer.get());
    if (!order || order->IsBOF() || order->IsEOF())
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextOrderWriteFailed);
    registered.push_back(LongValue(*order, "NJuchID"));
  }
  if (run)
    framework::CheckComResult(run->ApplyGatheredStock());
}

void RewriteOrders(const ArrangementCall& call, const OrderWrite& write,
                   const ado::Recordset& header, ado::Recordset& lines, bool dateChanged) {
  const int32_t slipId = LongValue(header, "HanTehaiID");
  const com::ComPtr<INUVONJucRegist> server = OrderServer(call);
  std::set<int32_t> named;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext())
    named.insert(LongValue(lines, "HanTehaidNJuchID"));
  for (const int32_t orderId : ReadOrderIds(call, slipId)) {
    if (!named.contains(orderId))
      DeleteOrder(*server, write, orderId);
  }

  OrderBuilder builder(call, write, header, true, dateChanged);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const OrderSlip slip = builder.Build(lines);
    if (!slip.hasOrder) {
      if (slip.orderId != 0)
        DeleteOrder(*server, write, slip.orderId);
      continue;
    }
    const com::HRESULT hr =
        server->UpdateNDenpyo(slip.orderId, kArrangementSlip, slip.header.get(), slip.line.get(),
                              write.programClass, write.vendorType, write.identity);
    if (com::FAILED(hr)) {
      // The refusal is the arrangement's own; the order slip server's information is dropped.
      com::GetErrorInfo();
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextOrderWriteFailed);
    }
  }
}

}  // namespace nuvhantehai::write
