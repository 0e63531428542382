/*
 * Builds a one-row condition on the catalogue's empty NSmsmOldID record, copying the terms into
 * its columns between AddNew and Update.
 */
#include "client/slipkit/ProductCondition.h"

#include <cstdint>
#include <string_view>

#include "platform/database/SchemaCatalogue.h"

namespace slipkit {

ado::RecordsetPtr ProductCondition(const ProductTerms& t) {
  ado::RecordsetPtr condition = database::SchemaCatalogue::Instance().EmptyRecordset("NSmsmOldID");
  if (!condition)
    return condition;
  condition->AddNew();
  // A column the schema lacks is skipped, so the same terms can serve a layout with fewer columns.
  const auto set = [&](std::string_view name, const com::Variant& value) {
    if (condition->FieldIndex(name) >= 0)
      condition->SetValue(name, value);
  };
  set("NSmsmOldID", t.product);
  set("Name", t.name);
  set("Tanka", t.price);
  set("Genka", t.cost);
  set("NTmsmTcd", t.partnerCode);
  set("NTmsmOldID", t.partnerId);
  set("Bno", t.branch);
  set("Kake", t.rate);
  set("Kan", t.kan);
  set("Hasu", t.hasu);
  set("NDfhYmd1", t.date);
  set("NDfhTax", t.tax);
  if (t.arrivalDate)
    set("NDfhYmd3", *t.arrivalDate);
  // Without noSet neither set column is written, and both keep what AddNew gave them.
  if (t.noSet) {
    set("NSetCode", com::Variant(int16_t{0}));
    set("NSetSuryo", com::Variant(int16_t{0}));
  }
  condition->Update();
  return condition;
}

}  // namespace slipkit
