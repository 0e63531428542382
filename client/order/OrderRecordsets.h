// The order slip as the order server takes it: a header recordset of the layout "NJuchResult"
// with one row and a detail recordset of the layout "NJucdID" with a row per line and, where the
// road sends them, per tax summary record. This is the one place that decides which field goes to
// which column, which lines are sent and which columns change with the screen's mode.
//
// The roads: registration (a queued copy: the lines with a product that count, their own line
// numbers, the summaries in order-received mode only), the refresh from the masters (the working
// lines with a product numbered by position, the summaries numbered from 10001, in both modes),
// the estimate take-over (the header alone) and the line defaults (one line).
//
// Every failing step throws com::ComError; a recordset half written is the caller's to drop.
#pragma once

#include <cstdint>
#include <string>

#include "client/order/OrderSlipBlock.h"
#include "platform/ado/Recordset.h"

namespace j5240 {

// What the rows carry of the screen rather than of the slip.
struct RowWriting {
  bool orderReceived = true;
  std::u16string programId;  // the program class of the header and every line
  int16_t headerMark = 0;    // the header mark of an order-received slip
};

// A slip's two recordsets, filled.
struct SlipRecordsets {
  ado::RecordsetPtr header;
  ado::RecordsetPtr detail;
};

class OrderRecordsets {
 public:
  static constexpr int16_t kVendorType = 999;
  static constexpr int32_t kTaxRowBase = 10001;

  static ado::RecordsetPtr EmptyHeader();
  static ado::RecordsetPtr EmptyDetail();
  // The condition row of the server's previous and next slip searches.
  static ado::RecordsetPtr EmptyCondition();
  // Appends `line` as a row, every field in the column of its name; the row stays current.
  static void AppendLine(ado::Recordset& rows, const OrderSlipLine& line);

  static void WriteHeaderRow(ado::Recordset& rows, const OrderSlipHeader& header,
                             const RowWriting& writing);
  // The working block's lines [first, end) that hold a product, numbered by their position.
  static void WriteLineRows(ado::Recordset& rows, const OrderSlipBlock& block, int first, int end,
                            const RowWriting& writing);
  // The summary records [first, end) with a rate, numbered from 10001.
  static void WriteTaxRows(ado::Recordset& rows, const OrderSlipBlock& block, int first, int end,
                           const RowWriting& writing);
  // A queued copy's lines [first, end) that hold a product and count (a kind or a quantity),
  // under their own line numbers.
  static void WriteQueuedLineRows(ado::Recordset& rows, const OrderSlipBlock& block, int first,
                                  int end, const RowWriting& writing);
  static void WriteQueuedTaxRows(ado::Recordset& rows, const OrderSlipBlock& block, int first,
                                 int end, const RowWriting& writing);

  // Both recordsets of a queued slip for its registration: whole, or com::ComError (a slip is
  // never sent with part of its lines).
  static SlipRecordsets BuildSlipRecordsets(const OrderSlipBlock& block, const RowWriting& writing);
  // The working slip for the refresh from the masters: header, lines and summaries.
  static SlipRecordsets BuildRefreshRecordsets(const OrderSlipBlock& block,
                                               const RowWriting& writing);
};

}  // namespace j5240
