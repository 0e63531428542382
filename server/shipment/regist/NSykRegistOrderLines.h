// The order-received lines a shipment road changes: the lines as read, a working row per line
// the road touches, the write-back of each against its row as read (only changed columns, the
// lines written back together), and the change rows the stock update receives. Shared by the
// order updates of insert, update, deletion, approval and closing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/tools/FirstById.h"
#include "server/framework/OrderBacklog.h"
#include "server/framework/OrderLineImages.h"
#include "server/framework/OrderLineRaises.h"
#include "server/shipment/common/ShipmentFwd.h"
#include "server/shipment/regist/NSykRegistOrderLineColumns.h"

namespace nuvnsykregist::regist {

struct OrderBooking;

class OrderLines {
 public:
  // Where the working rows are: copies of the stored rows (Copied), or, for a road that writes
  // back every line it changes before anything reads the order's lines again, the stored rows
  // themselves (InPlace: no working copy of the lines is made, only of the values of each line
  // given as they were read; what a line changed but was not asked to write back is put back at
  // Flush, and the lines are read again where the object ends with changes not flushed).
  enum class Changes { Copied, InPlace };
  // Reads the lines of order `orderId` (kind 80) in NJucdEda order; with `openOnly` only those
  // not finished (NJucdSumiFlg 0). NSYKREG_E_CREATE_IF without the order component.
  OrderLines(const ShipmentCall& call, int32_t orderId, bool openOnly,
             Changes changes = Changes::Copied);
  ~OrderLines();
  OrderLines(const OrderLines&) = delete;
  OrderLines& operator=(const OrderLines&) = delete;

  bool empty() const { return ids_.empty(); }
  // The ids read, in NJucdEda order.
  const std::vector<int32_t>& ids() const { return ids_; }
  bool Has(int32_t lineId) const;
  // Where line `lineId` is among the lines read, 0 for a line not read: DigitsAt reads it there
  // without making it current.
  int32_t PlaceOf(int32_t lineId) const;
  // The digits (NJucdSketa) of the line at `place` (PlaceOf) as read, those a road converts what
  // it ships into; fails as a read of a column the lines lack fails.
  int16_t DigitsAt(int32_t place) const;
  // The working row of the line (a copy of it as read, made at its first use), current on the
  // recordset returned. The working rows may share one recordset: a caller moves its cursor only
  // through Working.
  ado::Recordset& Working(int32_t lineId);
  // Stamps the program class and vendor type on the working row and has it written back against
  // the stored row (only the columns that differ, by the field table) at the next Flush, with
  // every other line written back by then; the stored row then holds what was written.
  void WriteBack(int32_t lineId, std::string_view programClass, int16_t vendorType);
  // The same for the line whose working row `line` is, as Working answered it and still current
  // on it, of the columns `columns` (OrderLineColumns::Of(line)).
  void WriteBack(int32_t lineId, ado::Recordset& line, const OrderLineColumns::Found& columns,
                 std::string_view programClass, int16_t vendorType);
  // Writes back what WriteBack asked for, in one statement or a few. REQUIRES: called before the
  // order's lines are read again or the object ends (a road that throws writes nothing).
  void Flush();
  // Deletes the stored line (what is asked to be written back is written first).
  void Delete(int32_t lineId);
  components::IRecordWriter& writer() { return *writer_; }

 private:
  // The stored row of the line, made current.
  ado::Recordset& Stored(int32_t lineId);
  // The current row of `row` takes back every value that differs from `before` (its values).
  static void PutBack(ado::Recordset& row, std::span<const com::Variant> before);
  // InPlace: the values of the row at `position` of stored_ as read, kept at its first use.
  std::span<const com::Variant> AsRead(size_t position) const;

  const ShipmentCall& call_;
  com::ComPtr<components::IRecordWriter> writer_;
  ado::RecordsetPtr stored_;  // the order's lines as stored (NSykRegistOrderBook.h)
  std::vector<int32_t> ids_;
  nuvtools::FirstById<int32_t> rows_;  // line id -> its row's place in stored_
  std::vector<int16_t> digits_;        // by place, as read; empty where the lines lack them
  // The place of line `lineId`; std::out_of_range for a line not read.
  int32_t Place(int32_t lineId) const;
  // The working rows: the stored rows shared (each copied only when the working rows first
  // change) when the stored recordset allows, else a one-row copy per line at its first use.
  ado::RecordsetPtr shared_;
  std::map<int32_t, ado::RecordsetPtr> working_;
  std::vector<int32_t> pending_;  // to write back, in the order asked
  std::vector<bool> pendingAt_;   // the same by their rows' places in stored_, to look up
  // InPlace: whether the working rows changed since the last Flush, the rows a caller was given
  // since as they were read (each row's values in turn, `width_` apiece), and by place which of
  // them holds a row's (its turn from 1, 0 for a row not given).
  bool inPlace_ = false;
  bool changing_ = false;
  size_t width_ = 0;
  std::vector<com::Variant> asRead_;
  std::vector<int32_t> touched_;
  OrderLineColumns columns_;  // the working lines' stamps
};

// What a road does to the order a shipment ships from beyond the rules of its lines: the received
// backlog follows the order's lines as they stand (framework::OrderBacklog), and what the road
// changed on them beyond what it shipped (a quantity, a line released, tax lines made anew) is
// kept under the shipment (framework::OrderLineImages, NJucdImageNSykhID) for its delete, the
// withdrawal of its approval or its leaving the reflected state to put back. Made before the
// road changes order `orderId` (0: none).
class OrderFollow {
 public:
  // What a road keeps of the order's lines: Images::None for one that never calls Keep (it only
  // moves the backlog), which then reads nothing for them.
  enum class Images { Keep, None };
  OrderFollow(const ShipmentCall& call, int32_t orderId, Images images = Images::Keep);
  // Keeps what the road changed under shipment `shipmentId`; `newSlip` when the call wrote it
  // (it has kept nothing yet). Nothing where no images are kept: made with Images::None, or on
  // lines read narrowly (ReadNarrowOrderLines), where a booking changes only what an image does
  // not keep.
  void Keep(int32_t shipmentId, bool newSlip = false);
  // Moves the received backlog by what the order counts now less what it counted before.
  com::HRESULT MoveBacklog(std::string_view programClass, int16_t vendorType);

 private:
  const ShipmentCall& call_;
  int32_t orderId_;
  framework::OrderBacklog backlog_;
  std::optional<framework::OrderLineImages> images_;
};

// Puts back what shipment `shipmentId` kept of its order's lines, and forgets it; answers
// whether anything was put back, and whether a line put back was raised to what is delivered of
// it since.
framework::RestoredImages RestoreOrderImages(const ShipmentCall& call, int32_t shipmentId);

// Who asks for the order's line images and raises: the call's user context and error text, and
// NSYKREG_E_CREATE_IF for a component that cannot be created.
framework::ImageCaller OrderImageCaller(const ShipmentCall& call);
// The amounts of a raised or given-back line of order `orderId` (framework::OrderLineRaises):
// RecalcOrderAmounts at the order's date, against its stored header.
framework::OrderLineRecalc RaisedLineAmounts(const ShipmentCall& call, int32_t orderId);
// After a road that keeps no image gave a raise of order `orderId` back: its tax lines made anew
// from its lines as stored, each keeping its id (framework::RewriteOrderTaxLines).
void RewriteOrderTaxLines(const ShipmentCall& call, const OrderBooking& booking, int32_t orderId);

// The shipment's stored lines, in NSykdEda order.
ado::RecordsetPtr ReadShipmentLines(const ShipmentCall& call, int32_t shipmentId);

// What a shipment may not do to the lines of an approved order.
inline constexpr std::string_view kTextApprovedOrderLines =
    "承認済み受注伝票において販売出荷伝票から明細の更新・削除はできません。";

// A copy of the order header (kind 80) `orderId` as stored (NSykRegistOrderBook.h), on its row;
// an empty recordset when it has none.
ado::RecordsetPtr ReadOrderHeader(const ShipmentCall& call, int32_t orderId);

// What is still open of an order line: NJucdSuryo - NJucdRuikei - NJucdHaraiRuikei.
com::Currency OpenQuantity(const ado::Recordset& line);

// NJucdSumiFlg 1 and NJucdSumiFlgType 25 (nothing sold of it yet) or 2.
void FinishOrderLine(ado::Recordset& line);
// NJucdSumiFlg 0 and NJucdSumiFlgType 0.
void ReopenOrderLine(ado::Recordset& line);
// The same by the columns found for the line's layout (OrderLineColumns::Of(line)).
void FinishOrderLine(ado::Recordset& line, const OrderLineColumns::Found& columns);
void ReopenOrderLine(ado::Recordset& line, const OrderLineColumns::Found& columns);

// Appends a copy of `line` to `changes` with NJucdSuryo := `moved`.
void AppendChange(ado::Recordset& changes, ado::Recordset& line, com::Currency moved);

// A shipment line's quantity in the digits of the order line it ships from.
com::Currency InOrderDigits(const ado::Recordset& shipmentLine, com::Currency quantity,
                            const ado::Recordset& orderLine);

}  // namespace nuvnsykregist::regist
