#include "client/transfer/HachuExport.h"

#include <string_view>

#include "client/transfer/HachuItems.h"
#include "client/transfer/SlipExport.h"
#include "platform/database/Statement.h"

namespace transfer {

namespace {

using slipexport::MasterCodes;
using slipexport::NumberOf;
using slipexport::NumberOrEmpty;
using slipexport::TextOf;

constexpr int16_t kPurchaseOrder = 85;

constexpr std::string_view kSlipQuery =
    "SELECT h.NJuchID, h.NJuchYmd1, h.NJuchYmd2, h.NJuchDenno, h.NJuchLink1OldID, h.NJuchTanmei, "
    "h.NJuchTanOldID, h.NJuchBmnOldID, h.NJuchCykOldID, h.NJuchTekmei, "
    "h.NJuchInt1, h.NJuchInt2, h.NJuchInt3, h.NJuchInt4, h.NJuchInt5, "
    "h.NJuchMoney1, h.NJuchMoney2, h.NJuchMoney3, h.NJuchMoney4, h.NJuchMoney5, "
    "h.NJuchChar1, h.NJuchChar2, h.NJuchChar3, "
    "d.NJucdEda, d.NJucdNSmsmOldID, d.NJucdMkbn, d.NJucdMei, d.NJucdKikaku, d.NJucdColor, "
    "d.NJucdSize, d.NJucdNEmsSoOldID, d.NJucdIri, d.NJucdHako, d.NJucdSuryo, d.NJucdTani, "
    "d.NJucdTanka, d.NJucdKingaku, d.NJucdBiko, "
    "d.NJucdSItem1, d.NJucdSItem2, d.NJucdSItem3, d.NJucdUItem1, d.NJucdUItem2, d.NJucdUItem3, "
    "d.NJucdPj1ID, d.NJucdPj2ID, d.NJucdPj3ID, "
    "d.NJucdInt1, d.NJucdInt2, d.NJucdInt3, d.NJucdInt4, d.NJucdInt5, "
    "d.NJucdMoney1, d.NJucdMoney2, d.NJucdMoney3, d.NJucdMoney4, d.NJucdMoney5, "
    "d.NJucdChar1, d.NJucdChar2, d.NJucdChar3 "
    "FROM NJuch h JOIN NJucd d ON d.NJucdNHedID = h.NJuchID "
    "WHERE h.NJuchDkbn = ? AND h.NJuchConditionClass NOT IN (9, 10) "
    "AND h.NJuchYmd1 >= ? AND h.NJuchYmd1 <= ? AND h.NJuchDenno >= ? AND h.NJuchDenno <= ? "
    "ORDER BY h.NJuchDenno, h.NJuchID, d.NJucdEda, d.NJucdID";

// The row's values in the item order of the record (item n at index n - 1).
std::vector<std::string> LineOf(const database::Statement& row, MasterCodes& codes) {
  std::vector<std::string> v(hachu::kItemCount);
  int column = 0;
  const auto next = [&]() { return row.Get(++column); };
  const auto set = [&](int32_t item, std::string value) { v[item - 1] = std::move(value); };
  const auto numbers = [&](std::initializer_list<int32_t> items) {
    for (const int32_t item : items)
      set(item, NumberOf(next()));
  };
  const auto texts = [&](std::initializer_list<int32_t> items) {
    for (const int32_t item : items)
      set(item, TextOf(next()));
  };
  set(1, "2");
  numbers({hachu::kOrderDate});
  set(hachu::kDeliveryDate, NumberOrEmpty(next()));
  numbers({hachu::kOrderNumber});
  set(hachu::kSupplier, codes.suppliers.Of(next().ToI4()));
  texts({hachu::kContactName});
  set(hachu::kEmployee, codes.employees.Of(next().ToI4()));
  set(hachu::kDepartment, codes.departments.Of(next().ToI4()));
  set(hachu::kDirectDelivery, codes.customers.Of(next().ToI4()));
  texts({hachu::kRemark});
  numbers({57, 58, 59, 60, 61, 62, 63, 64, 65, 66});
  texts({67, 68, 69});
  numbers({26});
  set(hachu::kProduct, codes.products.Of(next().ToI4()));
  numbers({hachu::kLineKind});
  texts({hachu::kProductName, hachu::kSpec, hachu::kColor, hachu::kSize});
  set(hachu::kWarehouse, codes.warehouses.Of(next().ToI4()));
  numbers({hachu::kPack, hachu::kBoxes, hachu::kQuantity});
  texts({hachu::kUnit});
  numbers({hachu::kUnitPrice, hachu::kAmount});
  texts({hachu::kNote});
  numbers({45, 46, 47, 48, 49, 50});
  for (const int32_t item : {hachu::kProject1, hachu::kProject2, hachu::kProject3})
    set(item, codes.projects.Of(next().ToI4()));
  numbers({70, 71, 72, 73, 74, 75, 76, 77, 78, 79});
  texts({80, 81, 82});
  return v;
}

}  // namespace

std::vector<ExportImageProducer::Slip> ReadHachuSlips(const ExportImageProducer::Conditions& c) {
  return slipexport::ReadSlips({kSlipQuery, kPurchaseOrder, 3, 25, hachu::kDepartment,
                                hachu::kEmployee, hachu::kSupplier, hachu::kProduct, LineOf},
                               c);
}

}  // namespace transfer
