/*
 * Turns stored order-received detail rows into lines of the 94-item import record. ReadJucSlips
 * builds the query from the shared header columns and the line columns here, and hands it with
 * JucLineOf to the common slip reader. JucLineOf walks the columns strictly in query order and
 * files each value under its item number, so the column list and the sequence of reads must change
 * together.
 */
#include "client/transfer/JucExport.h"

#include <string_view>

#include "client/transfer/JucItems.h"
#include "client/transfer/SlipExport.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace transfer {

namespace {

using slipexport::MasterCodes;
using slipexport::NumberOf;
using slipexport::TextOf;

// The slip kind that the common reader is given for this export.
constexpr int16_t kOrderReceived = 80;

// The line columns of the export, after the header columns every order slip exports.
constexpr std::string_view kJucLineColumns =
    "d.NJucdEda, d.NJucdNSmsmOldID, d.NJucdMkbn, d.NJucdTax, d.NJucdTaxRate, d.NJucdKomi, "
    "d.NJucdMei, d.NJucdKikaku, d.NJucdColor, d.NJucdSize, d.NJucdNEmsSoOldID, d.NJucdIri, "
    "d.NJucdHako, d.NJucdSuryo, d.NJucdTani, d.NJucdTanka, d.NJucdGentan, d.NJucdKingaku, "
    "d.NJucdGenka, d.NJucdBiko, d.NJucdBaitan, d.NJucdBaika, d.NJucdMark, d.NJucdHyo2, "
    "d.NJucdArari, d.NJucdSotozei, d.NJucdUchizei, d.NJucdTaxCode, d.NJucdTaxRateShi, "
    "d.NJucdSumiFlg, d.NJucdSItem1, d.NJucdSItem2, d.NJucdSItem3, d.NJucdUItem1, d.NJucdUItem2, "
    "d.NJucdUItem3, d.NJucdPj1ID, d.NJucdPj2ID, d.NJucdPj3ID, "
    "d.NJucdInt1, d.NJucdInt2, d.NJucdInt3, d.NJucdInt4, d.NJucdInt5, "
    "d.NJucdMoney1, d.NJucdMoney2, d.NJucdMoney3, d.NJucdMoney4, d.NJucdMoney5, "
    "d.NJucdChar1, d.NJucdChar2, d.NJucdChar3";

// The row's values in the item order of the record (item n at index n - 1).
std::vector<std::string> JucLineOf(const database::Statement& row, MasterCodes& codes) {
  // Starts with 94 empty texts. Items the query does not supply stay empty, for example 7 to 14,
  // the project names 64, 66 and 68, and the totals 24 to 26, yet they keep their places so that
  // later items do not shift.
  std::vector<std::string> v(juc::kItemCount);
  int column = 0;
  // Columns count from 1 and each call moves on by one. A call added, dropped or moved here
  // without the same change in the query shifts every value after it into the wrong item.
  const auto next = [&]() { return row.Get(++column); };
  const auto set = [&](int32_t item, std::string value) { v[item - 1] = std::move(value); };
  // Items 1 and 2 are constants and consume no column; the first column read is the order date.
  v[0] = std::to_string(kJucExportVersion);
  set(2, "0");
  set(juc::kOrderDate, NumberOf(next()));
  // A delivery date of 0 is written as an empty item, not as "0"; the order date above has no such
  // case.
  const int32_t delivery = next().ToI4();
  set(juc::kDeliveryDate, delivery != 0 ? std::to_string(delivery) : std::string());
  set(juc::kOrderNumber, NumberOf(next()));
  set(juc::kCustomer, codes.customers.Of(next().ToI4()));
  set(juc::kContactName, TextOf(next()));
  set(juc::kEmployee, codes.employees.Of(next().ToI4()));
  set(juc::kDepartment, codes.departments.Of(next().ToI4()));
  set(juc::kDirectDelivery, codes.customers.Of(next().ToI4()));
  set(juc::kRemark, TextOf(next()));
  // The header's spare fields fill items 69 to 81, far from the items before and after them here,
  // because the reads follow the query and not the record.
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kHeaderInt1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kHeaderMoney1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 3; ++i)
    set(juc::kHeaderChar1 + i, TextOf(next()));
  set(27, NumberOf(next()));
  set(juc::kProduct, codes.products.Of(next().ToI4()));
  set(juc::kLineKind, NumberOf(next()));
  set(30, NumberOf(next()));
  set(31, NumberOf(next()));
  set(32, NumberOf(next()));
  // The order inside these braces is the column order of the query; sorting the list differently
  // would swap values.
  for (const int32_t item : {juc::kProductName, juc::kSpec, juc::kColor, juc::kSize})
    set(item, TextOf(next()));
  set(juc::kWarehouse, codes.warehouses.Of(next().ToI4()));
  for (const int32_t item : {juc::kPack, juc::kBoxes, juc::kQuantity})
    set(item, NumberOf(next()));
  set(juc::kUnit, TextOf(next()));
  for (const int32_t item : {juc::kUnitPrice, juc::kCostPrice, juc::kAmount, juc::kCostAmount})
    set(item, NumberOf(next()));
  set(juc::kNote, TextOf(next()));
  for (const int32_t item : {juc::kSellingPrice, juc::kSellingAmount, juc::kOrderMark,
                             juc::kListPrice, juc::kMargin, 52, 53})
    set(item, NumberOf(next()));
  set(juc::kTaxCode, TextOf(next()));
  set(juc::kTaxCode + 1, NumberOf(next()));
  set(56, NumberOf(next()));
  // One run over two column groups: the three SItem columns go to items 57 to 59, the three UItem
  // columns to 60 to 62.
  for (int32_t i = 0; i < 6; ++i)
    set(juc::kProductItem1 + i, NumberOf(next()));
  // The project codes sit two items apart, 63, 65 and 67, so a simple counting loop would not fit.
  for (const int32_t item : {juc::kProject1, juc::kProject2, juc::kProject3})
    set(item, codes.projects.Of(next().ToI4()));
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kLineInt1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 5; ++i)
    set(juc::kLineMoney1 + i, NumberOf(next()));
  for (int32_t i = 0; i < 3; ++i)
    set(juc::kLineChar1 + i, TextOf(next()));
  return v;
}

}  // namespace

// The query text is built at the first call and kept for later ones; the conditions vary by call
// and are passed separately.
std::vector<ExportImageProducer::Slip> ReadJucSlips(const ExportImageProducer::Conditions& c) {
  static const std::string kSlipQuery = slipexport::OrderSlipQuery(kJucLineColumns);
  return slipexport::ReadSlips({kSlipQuery, kOrderReceived, 3, 25, juc::kDepartment, juc::kEmployee,
                                juc::kCustomer, juc::kProduct, JucLineOf},
                               c);
}

}  // namespace transfer
