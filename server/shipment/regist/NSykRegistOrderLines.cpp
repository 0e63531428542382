#include "server/shipment/regist/NSykRegistOrderLines.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/VisitRows.h"
#include "platform/com/SameValue.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/CurrencyMath.h"
#include "platform/tools/RowColumn.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/FieldTables.h"
#include "server/framework/OrderTaxLineRewrite.h"
#include "server/shipment/common/NSykRegistBase.h"
#include "server/shipment/common/ShipmentCall.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderSlip.h"
#include "server/shipment/regist/NSykRegistRounding.h"
#include "server/shipment/regist/NSykRegistRows.h"
#include "server/shipment/regist/NSykRegistRowsTogether.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace nuvnsykregist::regist {

OrderLines::OrderLines(const ShipmentCall& call, int32_t orderId, bool openOnly, Changes changes)
    : call_(call),
      writer_(call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent)),
      stored_(StoredOrderLines(call, orderId)),
      inPlace_(changes == Changes::InPlace) {
  if (!HasRows(*stored_))
    return;
  const nuvtools::RowColumn finished(*stored_, "NJucdSumiFlg");
  const nuvtools::RowColumn line(*stored_, "NJucdID");
  const nuvtools::RowColumn digits(*stored_, "NJucdSketa");
  const bool withDigits = stored_->FieldIndex("NJucdSketa") >= 0;
  const auto places = static_cast<size_t>(stored_->RecordCount()) + 1;
  if (withDigits)
    digits_.assign(places, 0);
  pendingAt_.assign(places, false);
  ids_.reserve(places);
  rows_.Reserve(places);
  // The walk visits the rows in their order: each one's place is the count of rows visited.
  int32_t place = 0;
  ado::VisitRows(*stored_, [&](std::span<const com::Variant> values) {
    ++place;
    if (openOnly && finished.Short(*stored_, values) != 0)
      return;
    const int32_t id = line.Long(*stored_, values);
    ids_.push_back(id);
    rows_.Add(id, place);
    if (withDigits)
      digits_[static_cast<size_t>(place)] = digits.Short(*stored_, values);
  });
  rows_.Seal();
}

bool OrderLines::Has(int32_t lineId) const {
  return rows_.Find(lineId) != nullptr;
}

int32_t OrderLines::PlaceOf(int32_t lineId) const {
  const int32_t* place = rows_.Find(lineId);
  return place != nullptr ? *place : 0;
}

int16_t OrderLines::DigitsAt(int32_t place) const {
  // Without the column the read fails as it would on the row.
  if (digits_.empty())
    return nuvtools::RowColumn(*stored_, "NJucdSketa").Short(*stored_);
  return digits_[static_cast<size_t>(place)];
}

int32_t OrderLines::Place(int32_t lineId) const {
  const int32_t* place = rows_.Find(lineId);
  if (place == nullptr)
    throw std::out_of_range("No order line " + std::to_string(lineId) + " was read");
  return *place;
}

ado::Recordset& OrderLines::Stored(int32_t lineId) {
  stored_->SetAbsolutePosition(Place(lineId));
  return *stored_;
}

OrderLines::~OrderLines() {
  // Changed rows not written back would hold, for the rest of the call, what is not stored.
  if (changing_ && call_.base.order().lines == stored_)
    ForgetOrderLines(call_);
}

ado::Recordset& OrderLines::Working(int32_t lineId) {
  if (inPlace_ && !changing_) {
    // Changed where they are only when the stored rows are plain rows in the order read (no
    // change pending, none deleted, not sorted).
    const bool plain = ado::FieldsOf(*stored_) && stored_->SortOrder().empty() &&
                       ado::ShareRows(*stored_) != nullptr;
    if (plain) {
      changing_ = true;
      width_ = static_cast<size_t>(stored_->FieldCount());
      touched_.assign(static_cast<size_t>(stored_->RecordCount()) + 1, 0);
      asRead_.clear();
    } else {
      inPlace_ = false;
    }
  }
  if (inPlace_) {
    const int32_t position = Place(lineId);
    stored_->SetAbsolutePosition(position);
    int32_t& kept = touched_[static_cast<size_t>(position)];
    if (kept == 0) {
      // The line's values as read, kept before it first changes: only the lines given are
      // copied, and as nothing else holds the stored rows, a change copies none of the others.
      if (asRead_.empty())
        asRead_.reserve(width_ * (touched_.size() - 1));
      const std::span<const com::Variant> values = stored_->RowValues();
      asRead_.insert(asRead_.end(), values.begin(), values.end());
      kept = static_cast<int32_t>(asRead_.size() / width_);
    }
    return *stored_;
  }
  // A road touches most lines of the order: one recordset over the rows as read costs one copy
  // of them at the first change, where a recordset per line cost a layout and a copy each.
  // The stored rows' places are the working rows' only in the order they were read (unsorted).
  if (!shared_ && working_.empty() && stored_->SortOrder().empty()) {
    const ado::SharedFields fields = ado::FieldsOf(*stored_);
    ado::SharedRows rows = fields ? ado::ShareRows(*stored_) : nullptr;
    if (rows)
      shared_ = ado::MakeRecordset(fields, std::move(rows));
  }
  if (shared_) {
    shared_->SetAbsolutePosition(Place(lineId));
    return *shared_;
  }
  auto found = working_.find(lineId);
  if (found == working_.end())
    found = working_.emplace(lineId, RowCopy(call_, nuvschema::MakeNJucdRecordset, Stored(lineId)))
                .first;
  return *found->second;
}

void OrderLines::WriteBack(int32_t lineId, std::string_view programClass, int16_t vendorType) {
  ado::Recordset& line = Working(lineId);
  WriteBack(lineId, line, columns_.Of(line), programClass, vendorType);
}

void OrderLines::WriteBack(int32_t lineId, ado::Recordset& line,
                           const OrderLineColumns::Found& columns, std::string_view programClass,
                           int16_t vendorType) {
  // A line stamped alike before keeps its stamp (a road writes most lines back with the class
  // and type they were written with).
  const int32_t classAt = columns.programClassAt;
  const int32_t vendorAt = columns.vendorTypeAt;
  const std::span<const com::Variant> values = line.RowValues();
  const auto at = [&](int32_t field) -> const com::Variant& {
    return values[static_cast<size_t>(field)];
  };
  const bool sameClass =
      classAt >= 0 && at(classAt).vt() == com::VT_BSTR && at(classAt).bstr() == programClass;
  const bool sameVendor =
      vendorAt >= 0 && at(vendorAt).vt() == com::VT_I2 && at(vendorAt).i2() == vendorType;
  if (!sameClass)
    SetAt(line, classAt, "NJucdProgramClass", com::Variant(std::string(programClass)));
  if (!sameVendor)
    SetAt(line, vendorAt, "NJucdVendorType", com::Variant(vendorType));
  line.Update();
  const auto position = static_cast<size_t>(Place(lineId));
  if (pendingAt_.size() <= position)
    pendingAt_.resize(position + 1, false);
  if (!pendingAt_[position]) {
    pendingAt_[position] = true;
    pending_.push_back(lineId);
  }
}

void OrderLines::Flush() {
  if (changing_) {
    // A line changed but not asked to be written back stays as stored (only lines read are
    // touched).
    for (size_t at = 1; at < touched_.size(); ++at) {
      if (touched_[at] == 0 || (at < pendingAt_.size() && pendingAt_[at]))
        continue;
      stored_->SetAbsolutePosition(static_cast<int32_t>(at));
      PutBack(*stored_, AsRead(at));
    }
  }
  if (pending_.empty()) {
    changing_ = false;
    return;
  }
  RowsTogether together(call_, database::kTableNJucd, framework::GetNJucdFieldTable(),
                        components::kClsidOrderSlipTableComponent, "NJucdID");
  std::fill(pendingAt_.begin(), pendingAt_.end(), false);
  for (const int32_t id : std::exchange(pending_, {})) {
    if (changing_) {
      const int32_t position = Place(id);
      stored_->SetAbsolutePosition(position);
      together.Take(*stored_, AsRead(static_cast<size_t>(position)));
    } else {
      together.Copy(Stored(id), Working(id));
    }
  }
  together.Write();
  changing_ = false;  // the stored rows are what is stored again
  // The rows were changed in place; where the call has read the order's lines again since (a
  // line deleted, lines made), what it holds now is read again.
  if (call_.base.order().lines != stored_)
    ForgetOrderLines(call_);
}

std::span<const com::Variant> OrderLines::AsRead(size_t position) const {
  const auto kept = static_cast<size_t>(touched_[position]);
  return std::span<const com::Variant>(asRead_).subspan((kept - 1) * width_, width_);
}

void OrderLines::PutBack(ado::Recordset& row, std::span<const com::Variant> before) {
  bool changed = false;
  for (int32_t i = 0; i < row.FieldCount(); ++i) {
    const com::Variant& value = before[static_cast<size_t>(i)];
    if (!com::SameValue(row.ValueRef(i), value)) {
      row.SetValue(i, value);
      changed = true;
    }
  }
  if (changed)
    row.Update();
}

void OrderLines::Delete(int32_t lineId) {
  Flush();
  const ado::RecordsetPtr key = EmptyLayout(call_, nuvschema::MakeNJucdRecordset);
  key->AddNew();
  key->SetValue("NJucdID", com::Variant(lineId));
  key->Update();
  framework::CheckComResult(
      writer_->DeleteRecords(call_.userContext, database::kTableNJucd, key.get()));
  ForgetOrderLines(call_);
}

framework::ImageCaller OrderImageCaller(const ShipmentCall& call) {
  return {call.userContext, call.base.errorText(), NSYKREG_E_CREATE_IF};
}

namespace {

framework::ImageCaller Caller(const ShipmentCall& call) {
  return OrderImageCaller(call);
}

}  // namespace

framework::OrderLineRecalc RaisedLineAmounts(const ShipmentCall& call, int32_t orderId) {
  return [&call, orderId](ado::Recordset& line, com::Currency ownQuantity) {
    const ado::Recordset& header = StoredOrderHeader(call, orderId);
    RecalcOrderAmounts(call, ownQuantity, Long(header, "NJuchYmd1"), header, line);
  };
}

void RewriteOrderTaxLines(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId) {
  ado::Recordset& header = StoredOrderHeader(call, orderId);
  if (!HasRows(header))
    return;
  // The tax lines are made from the lines' amounts, which narrow lines lack.
  if (NarrowOrderLines(call))
    ReadWholeOrderLines(call);
  const ado::RecordsetPtr made = MakeOrderTaxLines(call, booking.programClass, booking.vendorType,
                                                   header, *StoredOrderLines(call, orderId));
  const auto query =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  const auto writer =
      call.Create<components::IRecordWriter>(components::kClsidOrderSlipTableComponent);
  framework::RewriteOrderTaxLines(call.userContext, *query, *writer, orderId, *made);
  ForgetOrderLines(call);
}

OrderFollow::OrderFollow(const ShipmentCall& call, int32_t orderId, Images images)
    : call_(call),
      orderId_(orderId),
      backlog_(call.userContext, call.base.errorText(), NSYKREG_E_CREATE_IF) {
  // A booking on lines read narrowly changes none of what an image keeps of a line, and deletes
  // or makes none (WholeLinesNeeded): it has nothing to keep, and nothing is read for images.
  if (images == Images::Keep && !NarrowOrderLines(call))
    images_.emplace(Caller(call), orderId, *StoredOrderLines(call, orderId));
  backlog_.Read(StoredOrderHeader(call, orderId), *StoredOrderLines(call, orderId));
}

void OrderFollow::Keep(int32_t shipmentId, bool newSlip) {
  if (!images_)
    return;
  images_->Keep(framework::kShipmentImageColumn, shipmentId, *StoredOrderLines(call_, orderId_),
                newSlip);
}

com::HRESULT OrderFollow::MoveBacklog(std::string_view programClass, int16_t vendorType) {
  return backlog_.Move(StoredOrderHeader(call_, orderId_), *StoredOrderLines(call_, orderId_),
                       programClass, vendorType);
}

framework::RestoredImages RestoreOrderImages(const ShipmentCall& call, int32_t shipmentId) {
  const framework::RestoredImages restored = framework::RestoreOrderLineImages(
      Caller(call), framework::kShipmentImageColumn, shipmentId,
      [&](const ado::Recordset& line) { return CalcOrderRemainder(call, line); },
      [&](ado::Recordset& line, com::Currency ownQuantity) {
        RaisedLineAmounts(call, Long(line, "NJucdNHedID"))(line, ownQuantity);
      });
  if (restored.restored)
    ForgetOrder(call);
  return restored;
}

ado::RecordsetPtr ReadShipmentLines(const ShipmentCall& call, int32_t shipmentId) {
  const auto tables =
      call.Create<components::ITableQueryFactory>(components::kClsidShipmentSlipTableComponent);
  return framework::ComponentQuery::Rows(*tables, database::kTableNSykd)
      .Equal("NSykdNHedID", com::Variant(shipmentId))
      .SortBy("NSykdEda")
      .Open(call.userContext, 3, 3, 3);
}

ado::RecordsetPtr ReadOrderHeader(const ShipmentCall& call, int32_t orderId) {
  ado::Recordset& stored = StoredOrderHeader(call, orderId);
  if (!HasRows(stored))
    return EmptyLayout(call, nuvschema::MakeNJuchRecordset);
  return RowCopy(call, nuvschema::MakeNJuchRecordset, stored);
}

namespace {

// The finished flags set at their places (`flag`, `type`; -1: found by name, which fails).
void SetFinished(ado::Recordset& line, int32_t flag, int32_t type, bool sold) {
  SetAt(line, flag, "NJucdSumiFlg", com::Variant(int16_t{1}));
  SetAt(line, type, "NJucdSumiFlgType", com::Variant(static_cast<int16_t>(sold ? 2 : 25)));
  line.Update();
}

void SetOpen(ado::Recordset& line, int32_t flag, int32_t type) {
  // Most lines a road reopens are open already: those are left as they are.
  const com::Variant open(int16_t{0});
  if (flag >= 0 && type >= 0 && line.ValueRef(flag) == open && line.ValueRef(type) == open)
    return;
  SetAt(line, flag, "NJucdSumiFlg", open);
  SetAt(line, type, "NJucdSumiFlgType", open);
  line.Update();
}

}  // namespace

void FinishOrderLine(ado::Recordset& line) {
  const bool sold = Money(line, "NJucdRuikei") != com::Currency();
  SetFinished(line, -1, -1, sold);
}

void FinishOrderLine(ado::Recordset& line, const OrderLineColumns::Found& columns) {
  const bool sold = columns.sold.Amount(line) != com::Currency();
  SetFinished(line, columns.finishedAt, columns.finishedTypeAt, sold);
}

com::Currency OpenQuantity(const ado::Recordset& line) {
  return nuvtools::CurrencySubtract(
      nuvtools::CurrencySubtract(Money(line, "NJucdSuryo"), Money(line, "NJucdRuikei")),
      Money(line, "NJucdHaraiRuikei"));
}

void ReopenOrderLine(ado::Recordset& line) {
  SetOpen(line, line.FieldIndex("NJucdSumiFlg"), line.FieldIndex("NJucdSumiFlgType"));
}

void ReopenOrderLine(ado::Recordset& line, const OrderLineColumns::Found& columns) {
  SetOpen(line, columns.finishedAt, columns.finishedTypeAt);
}

void AppendChange(ado::Recordset& changes, ado::Recordset& line, com::Currency moved) {
  // Both rows have the order line's layout.
  AppendCopy(changes, line);
  changes.SetValue("NJucdSuryo", com::Variant(moved));
  changes.Update();
}

com::Currency InOrderDigits(const ado::Recordset& shipmentLine, com::Currency quantity,
                            const ado::Recordset& orderLine) {
  return ConvertQuantityDigits(quantity, Short(shipmentLine, "NSykdSketa"),
                               Short(orderLine, "NJucdSketa"));
}

}  // namespace nuvnsykregist::regist
