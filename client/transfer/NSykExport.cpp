#include "client/transfer/NSykExport.h"

#include <string_view>

#include "client/transfer/NSykItems.h"
#include "client/transfer/SlipExport.h"
#include "platform/database/Statement.h"

namespace transfer {

namespace {

using slipexport::MasterCodes;

constexpr int16_t kNSykShipment = 25;

constexpr std::string_view kNSykSlipQuery =
    "SELECT h.NSykhID, h.NSykhYmd1, h.NSykhDenno, h.NSykhLink1OldID, h.NSykhTanmei, "
    "h.NSykhTanOldID, h.NSykhBmnOldID, h.NSykhCykOldID, h.NSykhTekmei, h.NSykhBunrui, "
    "h.NSykhDenkun, h.NSykhInt1, h.NSykhInt2, h.NSykhInt3, h.NSykhInt4, h.NSykhInt5, "
    "h.NSykhMoney1, h.NSykhMoney2, h.NSykhMoney3, h.NSykhMoney4, h.NSykhMoney5, "
    "h.NSykhChar1, h.NSykhChar2, h.NSykhChar3, "
    "d.NSykdEda, d.NSykdNSmsmOldID, d.NSykdMkbn, d.NSykdTax, d.NSykdTaxRate, d.NSykdKomi, "
    "d.NSykdMei, d.NSykdKikaku, d.NSykdColor, d.NSykdSize, d.NSykdNEmsSoOldID, d.NSykdIri, "
    "d.NSykdHako, d.NSykdSuryo, d.NSykdTani, d.NSykdTanka, d.NSykdGentan, d.NSykdKingaku, "
    "d.NSykdGenka, d.NSykdBiko, d.NSykdBaitan, d.NSykdBaika, d.NSykdMark, d.NSykdHyo2, "
    "d.NSykdArari, d.NSykdSotozei, d.NSykdUchizei, d.NSykdTaxCode, d.NSykdTaxRateShi, "
    "d.NSykdSItem1, d.NSykdSItem2, d.NSykdSItem3, d.NSykdUItem1, d.NSykdUItem2, d.NSykdUItem3, "
    "d.NSykdPj1ID, d.NSykdPj2ID, d.NSykdPj3ID, "
    "d.NSykdInt1, d.NSykdInt2, d.NSykdInt3, d.NSykdInt4, d.NSykdInt5, "
    "d.NSykdMoney1, d.NSykdMoney2, d.NSykdMoney3, d.NSykdMoney4, d.NSykdMoney5, "
    "d.NSykdChar1, d.NSykdChar2, d.NSykdChar3 "
    "FROM NSykh h JOIN NSykd d ON d.NSykdNHedID = h.NSykhID "
    "WHERE h.NSykhDkbn = ? AND h.NSykhDeleteFlg = 0 "
    "AND h.NSykhYmd1 >= ? AND h.NSykhYmd1 <= ? AND h.NSykhDenno >= ? AND h.NSykhDenno <= ? "
    "ORDER BY h.NSykhDenno, h.NSykhID, d.NSykdEda, d.NSykdID";

// The row's values in the item order of the record (item n at index n - 1).
std::vector<std::string> NSykLineOf(const database::Statement& row, MasterCodes& codes) {
  slipexport::LineFill line(row, nsyk::kItemCount, std::to_string(kNSykExportVersion));
  line.Numbers({nsyk::kShipDate, nsyk::kSlipNumber});
  line.Code(nsyk::kCustomer, codes.customers);
  line.Texts({nsyk::kContactName});
  line.Code(nsyk::kEmployee, codes.employees);
  line.Code(nsyk::kDepartment, codes.departments);
  line.Code(nsyk::kDirectDelivery, codes.customers);
  line.Texts({nsyk::kRemark, nsyk::kCategory, nsyk::kSlipClass});
  line.Numbers({72, 73, 74, 75, 76, 77, 78, 79, 80, 81});
  line.Texts({82, 83, 84});
  line.Numbers({30});
  line.Code(nsyk::kProduct, codes.products);
  line.Numbers({nsyk::kLineKind, 33, 34, 35});
  line.Texts({nsyk::kProductName, nsyk::kSpec, nsyk::kColor, nsyk::kSize});
  line.Code(nsyk::kWarehouse, codes.warehouses);
  line.Numbers({nsyk::kPack, nsyk::kBoxes, nsyk::kQuantity});
  line.Texts({nsyk::kUnit});
  line.Numbers({nsyk::kUnitPrice, nsyk::kCostPrice, nsyk::kAmount, nsyk::kCostAmount});
  line.Texts({nsyk::kNote});
  line.Numbers({nsyk::kSellingPrice, nsyk::kSellingAmount, nsyk::kArrivalMark, nsyk::kListPrice,
                nsyk::kMargin, 55, 56});
  line.Texts({nsyk::kTaxCode});
  line.Numbers({58, 60, 61, 62, 63, 64, 65});
  for (const int32_t item : {nsyk::kProject1, nsyk::kProject2, nsyk::kProject3})
    line.Code(item, codes.projects);
  line.Numbers({85, 86, 87, 88, 89, 90, 91, 92, 93, 94});
  line.Texts({95, 96, 97});
  return line.Take();
}

}  // namespace

std::vector<ExportImageProducer::Slip> ReadNSykSlips(const ExportImageProducer::Conditions& c) {
  return slipexport::ReadSlips({kNSykSlipQuery, kNSykShipment, 2, 26, nsyk::kDepartment,
                                nsyk::kEmployee, nsyk::kCustomer, nsyk::kProduct, NSykLineOf},
                               c);
}

}  // namespace transfer
