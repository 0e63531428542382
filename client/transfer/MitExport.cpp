#include "client/transfer/MitExport.h"

#include <string_view>

#include "client/transfer/MitItems.h"
#include "client/transfer/SlipExport.h"
#include "platform/database/Statement.h"

namespace transfer {

namespace {

using slipexport::MasterCodes;
using slipexport::NumberOrEmpty;

constexpr int16_t kQuotation = 90;

constexpr std::string_view kMitSlipQuery =
    "SELECT h.NMithID, h.NMithKamoku, h.NMithYmd1, h.NMithYmd2, h.NMithDenno, "
    "h.NMithNTmsmOldID, h.NMithTanmei, h.NMithYmd3, h.NMithNo, h.NMithTanOldID, h.NMithBmnOldID, "
    "h.NMithTekmei1, h.NMithTekmei2, h.NMithTekmei3, h.NMithTekmei4, h.NMithTekmei5, "
    "h.NMithTekmei6, h.NMithInt1, h.NMithInt2, h.NMithInt3, h.NMithInt4, h.NMithInt5, "
    "h.NMithMoney1, h.NMithMoney2, h.NMithMoney3, h.NMithMoney4, h.NMithMoney5, "
    "h.NMithChar1, h.NMithChar2, h.NMithChar3, "
    "d.NMitdEda, d.NMitdNSmsmOldID, d.NMitdMkbn, d.NMitdTax, d.NMitdTaxRate, d.NMitdKomi, "
    "d.NMitdMei, d.NMitdKikaku, d.NMitdColor, d.NMitdSize, d.NMitdNEmsSoOldID, d.NMitdIri, "
    "d.NMitdHako, d.NMitdSuryo, d.NMitdTani, d.NMitdTanka, d.NMitdGentan, d.NMitdKingaku, "
    "d.NMitdGenka, d.NMitdBiko, d.NMitdMark, d.NMitdHyo2, d.NMitdArari, d.NMitdSotozei, "
    "d.NMitdUchizei, d.NMitdBaitan, d.NMitdBaika, d.NMitdTaxCode, d.NMitdTaxRateShi, "
    "d.NMitdSItem1, d.NMitdSItem2, d.NMitdSItem3, d.NMitdUItem1, d.NMitdUItem2, d.NMitdUItem3, "
    "d.NMitdPj1ID, d.NMitdPj2ID, d.NMitdPj3ID, "
    "d.NMitdInt1, d.NMitdInt2, d.NMitdInt3, d.NMitdInt4, d.NMitdInt5, "
    "d.NMitdMoney1, d.NMitdMoney2, d.NMitdMoney3, d.NMitdMoney4, d.NMitdMoney5, "
    "d.NMitdChar1, d.NMitdChar2, d.NMitdChar3 "
    "FROM NMith h JOIN NMitd d ON d.NMitdNMithID = h.NMithID "
    "WHERE h.NMithDkbn = ? AND h.NMithConditionClass NOT IN (9, 10) "
    "AND h.NMithYmd1 >= ? AND h.NMithYmd1 <= ? AND h.NMithDenno >= ? AND h.NMithDenno <= ? "
    "ORDER BY h.NMithDenno, h.NMithID, d.NMitdEda, d.NMitdID";

// The row's values in the item order of the record (item n at index n - 1).
std::vector<std::string> MitLineOf(const database::Statement& row, MasterCodes& codes) {
  slipexport::LineFill line(row, mit::kItemCount, std::to_string(kMitExportVersion));
  line.Numbers({mit::kContract, mit::kQuoteDate});
  line.Set(mit::kContractDate, NumberOrEmpty(line.Next()));
  line.Numbers({mit::kQuoteNumber});
  line.Code(mit::kCustomer, codes.customers);
  line.Texts({mit::kContactName});
  line.Set(mit::kInquiryDate, NumberOrEmpty(line.Next()));
  line.Set(mit::kInquiryNo, NumberOrEmpty(line.Next()));
  line.Code(mit::kEmployee, codes.employees);
  line.Code(mit::kDepartment, codes.departments);
  line.Texts({21, 22, 23, 24, 25, 26});
  line.Numbers({72, 73, 74, 75, 76, 77, 78, 79, 80, 81});
  line.Texts({82, 83, 84});
  line.Numbers({31});
  line.Code(mit::kProduct, codes.products);
  line.Numbers({mit::kLineKind, 34, 35, 36});
  line.Texts({mit::kProductName, mit::kSpec, mit::kColor, mit::kSize});
  line.Code(mit::kWarehouse, codes.warehouses);
  line.Numbers({mit::kPack, mit::kBoxes, mit::kQuantity});
  line.Texts({mit::kUnit});
  line.Numbers({mit::kUnitPrice, mit::kCostPrice, mit::kAmount, mit::kCostAmount});
  line.Texts({mit::kNote});
  line.Numbers({mit::kSubtotalMark, mit::kListPrice, mit::kMargin, 54, 55, mit::kSellingPrice,
                mit::kSellingAmount});
  line.Texts({mit::kTaxCode});
  line.Numbers({59, 60, 61, 62, 63, 64, 65});
  for (const int32_t item : {mit::kProject1, mit::kProject2, mit::kProject3})
    line.Code(item, codes.projects);
  line.Numbers({85, 86, 87, 88, 89, 90, 91, 92, 93, 94});
  line.Texts({95, 96, 97});
  return line.Take();
}

}  // namespace

std::vector<ExportImageProducer::Slip> ReadMitSlips(const ExportImageProducer::Conditions& c) {
  return slipexport::ReadSlips({kMitSlipQuery, kQuotation, 4, 32, mit::kDepartment, mit::kEmployee,
                                mit::kCustomer, mit::kProduct, MitLineOf},
                               c);
}

}  // namespace transfer
