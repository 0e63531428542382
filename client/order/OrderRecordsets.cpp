#include "client/order/OrderRecordsets.h"

#include <string_view>

#include "client/slipkit/RecordValues.h"
#include "platform/database/SchemaCatalogue.h"

namespace j5240 {

ado::RecordsetPtr OrderRecordsets::EmptyDetail() {
  return database::SchemaCatalogue::Instance().EmptyRecordset("NJucdID");
}

void OrderRecordsets::AppendLine(ado::Recordset& rows, const OrderSlipLine& line) {
  rows.AddNew();
  VisitFields(line, [&](std::string_view name, const auto& field) {
    slipkit::SetColumn(rows, name, slipkit::FieldValue(field));
  });
  rows.Update();
}

}  // namespace j5240
