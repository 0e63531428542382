// The recordsets a sales slip crosses to the sales slip server in: the header row (NDfh…
// columns) and the detail rows (NDf…: the detail lines, then the consumption-tax lines). Every
// field goes as the column of its name with the variant type of its field (16-bit VT_I2, 32-bit
// VT_I4, amounts VT_CY, time stamps VT_R8, texts VT_BSTR, an empty text as ""); a column the
// layout lacks is left out.
#pragma once

#include <cstdint>
#include <span>

#include "client/sales/SalesSlipRecords.h"
#include "platform/ado/Recordset.h"

namespace j6360 {

struct SlipSearchCondition;

class SlipRecordsets {
 public:
  // Empty recordsets of the header layout the screens exchange (with the customer columns, so
  // what is written reads back whole) and of the detail layout.
  static ado::RecordsetPtr EmptyHeader();
  static ado::RecordsetPtr EmptyDetail();

  // Appends the header row.
  static void WriteHeaderRs(ado::Recordset& rows, const SalesSlipHeader& header);
  // Appends a row for each line first <= n < end that holds a product and counts (a line of
  // another kind than 0, or with a quantity); a line not instructed (NDfSiji 9) is sent as 0.
  static void WriteDetailRs(ado::Recordset& rows, const SalesSlip& slip, int first, int end);
  // One line as it stands, whether or not it would be registered.
  static void WriteLineRs(ado::Recordset& rows, const SalesSlipLine& line);
  // Appends a row for each tax line first <= k < end with a rate and a tax amount, as this
  // screen's line.
  static void WriteTaxLineRs(ado::Recordset& rows, const SalesSlip& slip, int first, int end);
  // The slip as it stands on the form, for the refresh from the latest masters: every line
  // first <= n < end with a product, numbered by its index and sent with its instruction as it
  // is; then every tax line with a rate, numbered from 10001, so that the answer's rows come
  // back into the lines they were sent from.
  static void WriteCurrentDetailRs(ado::Recordset& rows, const SalesSlip& slip, int first, int end);
  static void WriteCurrentTaxLineRs(ado::Recordset& rows, const SalesSlip& slip, int first,
                                    int end);

  // An empty recordset of the search condition layout and its one row: the starting slip
  // always, every other condition only when it is set.
  static ado::RecordsetPtr EmptyCondition();
  static void WriteSearchCondition(ado::Recordset& rows, const SlipSearchCondition& condition);

  // Reads the current row into a header or a line; columns the row lacks leave their fields.
  static void ReadHeader(const ado::Recordset& rows, SalesSlipHeader& header);
  static void ReadLine(const ado::Recordset& rows, SalesSlipLine& line);
  // The customer's snapshot in the header (names, contact and settings: NDfhMatch…,
  // NDfhContact…, NDfhNTmsm…) from the customer lookup's row, which names them without "NDfh".
  static void ReadCustomerSnapshot(const ado::Recordset& customer, SalesSlipHeader& header);

 private:
  static void AppendLine(ado::Recordset& rows, const SalesSlipLine& line);
};

}  // namespace j6360
