/*
 * Caches the column positions of an order line's layout, so a booking that walks many lines of one
 * layout resolves the names once.
 */
#include "server/shipment/regist/NSykRegistOrderLineColumns.h"

#include "platform/com/Variant.h"

namespace nuvnsykregist::regist {

OrderLineColumns::Found::Found(const ado::Recordset& line)
    : kind(line, "NJucdMkbn"),
      digits(line, "NJucdSketa"),
      ordered(line, "NJucdSuryo"),
      sold(line, "NJucdRuikei"),
      shipped(line, "NJucdHaraiRuikei"),
      amount(line, "NJucdKingaku"),
      unitPrice(line, "NJucdTanka"),
      finished(line, "NJucdSumiFlg"),
      shippedAt(line.FieldIndex("NJucdHaraiRuikei")),
      remainderAt(line.FieldIndex("NJucdZan")),
      programClassAt(line.FieldIndex("NJucdProgramClass")),
      vendorTypeAt(line.FieldIndex("NJucdVendorType")),
      finishedAt(line.FieldIndex("NJucdSumiFlg")),
      finishedTypeAt(line.FieldIndex("NJucdSumiFlgType")) {}

const OrderLineColumns::Found& OrderLineColumns::Of(const ado::Recordset& line) {
  std::shared_ptr<const void> key = line.FieldsKey();
  // A recordset that gives no key for its fields has its columns found for every line.
  if (!found_ || !key || key != key_) {
    // Filled before the key is stored: if a lookup throws, found_ stays empty and the next call
    // searches again. Holding the key also keeps its layout alive, so a new layout cannot appear
    // under the same address.
    found_.emplace(line);
    key_ = std::move(key);
  }
  return *found_;
}

}  // namespace nuvnsykregist::regist
