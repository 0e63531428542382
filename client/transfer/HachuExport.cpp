/*
 * Turns stored purchase orders into import records by pairing a column list with a function that
 * reads those columns. ReadHachuSlips gives both to slipexport::ReadSlips, together with the item
 * numbers of the department, employee, supplier and product. HachuLineOf then fills one record for
 * a row, putting master codes where the row holds ids. The column list and the fill calls form one
 * sequence and must be changed together.
 */
#include "client/transfer/HachuExport.h"

#include <string_view>

#include "client/transfer/HachuItems.h"
#include "client/transfer/SlipExport.h"
#include "platform/database/Statement.h"

namespace transfer {

namespace {

using slipexport::MasterCodes;
using slipexport::NumberOrEmpty;

constexpr int16_t kPurchaseOrder = 85;

// The line columns of the export, after the header columns every order slip exports.
constexpr std::string_view kHachuLineColumns =
    "d.NJucdEda, d.NJucdNSmsmOldID, d.NJucdMkbn, d.NJucdMei, d.NJucdKikaku, d.NJucdColor, "
    "d.NJucdSize, d.NJucdNEmsSoOldID, d.NJucdIri, d.NJucdHako, d.NJucdSuryo, d.NJucdTani, "
    "d.NJucdTanka, d.NJucdKingaku, d.NJucdBiko, "
    "d.NJucdSItem1, d.NJucdSItem2, d.NJucdSItem3, d.NJucdUItem1, d.NJucdUItem2, d.NJucdUItem3, "
    "d.NJucdPj1ID, d.NJucdPj2ID, d.NJucdPj3ID, "
    "d.NJucdInt1, d.NJucdInt2, d.NJucdInt3, d.NJucdInt4, d.NJucdInt5, "
    "d.NJucdMoney1, d.NJucdMoney2, d.NJucdMoney3, d.NJucdMoney4, d.NJucdMoney5, "
    "d.NJucdChar1, d.NJucdChar2, d.NJucdChar3";

// The row's values in the item order of the record (item n at index n - 1).
std::vector<std::string> HachuLineOf(const database::Statement& row, MasterCodes& codes) {
  // The fill calls take the row's columns one after another: the header columns first, then
  // kHachuLineColumns from d.NJucdEda (item 26) to d.NJucdChar3 (item 82). Moving a call, or
  // adding a column without its item, shifts the values after it into wrong items.
  slipexport::LineFill line(row, hachu::kItemCount, std::to_string(kHachuExportVersion));
  line.Numbers({hachu::kOrderDate});
  line.Set(hachu::kDeliveryDate, NumberOrEmpty(line.Next()));
  line.Numbers({hachu::kOrderNumber});
  line.Code(hachu::kSupplier, codes.suppliers);
  line.Texts({hachu::kContactName});
  line.Code(hachu::kEmployee, codes.employees);
  line.Code(hachu::kDepartment, codes.departments);
  line.Code(hachu::kDirectDelivery, codes.customers);
  line.Texts({hachu::kRemark});
  line.Numbers({57, 58, 59, 60, 61, 62, 63, 64, 65, 66});
  line.Texts({67, 68, 69});
  line.Numbers({26});
  line.Code(hachu::kProduct, codes.products);
  line.Numbers({hachu::kLineKind});
  line.Texts({hachu::kProductName, hachu::kSpec, hachu::kColor, hachu::kSize});
  line.Code(hachu::kWarehouse, codes.warehouses);
  line.Numbers({hachu::kPack, hachu::kBoxes, hachu::kQuantity});
  line.Texts({hachu::kUnit});
  line.Numbers({hachu::kUnitPrice, hachu::kAmount});
  line.Texts({hachu::kNote});
  line.Numbers({45, 46, 47, 48, 49, 50});
  // The project items are 51, 53 and 55; the numbers between them get no column here.
  for (const int32_t item : {hachu::kProject1, hachu::kProject2, hachu::kProject3})
    line.Code(item, codes.projects);
  line.Numbers({70, 71, 72, 73, 74, 75, 76, 77, 78, 79});
  line.Texts({80, 81, 82});
  return line.Take();
}

}  // namespace

std::vector<ExportImageProducer::Slip> ReadHachuSlips(const ExportImageProducer::Conditions& c) {
  // The query text does not depend on the conditions, so it is built on the first call and kept.
  static const std::string kSlipQuery = slipexport::OrderSlipQuery(kHachuLineColumns);
  return slipexport::ReadSlips({kSlipQuery, kPurchaseOrder, 3, 25, hachu::kDepartment,
                                hachu::kEmployee, hachu::kSupplier, hachu::kProduct, HachuLineOf},
                               c);
}

}  // namespace transfer
