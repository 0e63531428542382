// The order slip's lines as the servers and components take them: a recordset of the order
// line layout "NJucdID" holding lines of the slip.
#pragma once

#include "client/order/OrderSlipBlock.h"
#include "platform/ado/Recordset.h"

namespace j5240 {

class OrderRecordsets {
 public:
  static ado::RecordsetPtr EmptyDetail();
  // Appends `line` as a row, every field in the column of its name; the row stays current.
  static void AppendLine(ado::Recordset& rows, const OrderSlipLine& line);
};

}  // namespace j5240
