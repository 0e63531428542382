/*
 * Turns stored slips into the item texts of the import records, with one query for sales,
 * purchase, shipment, receipt and payment slips. The Read functions at the end pass a slip kind,
 * the record's item numbers for department, employee, partner and product, and a line function
 * through ReadDfSlips to slipexport::ReadSlips. The line function makes one record from one joined
 * row of header and line, filling a Line and changing stored ids to codes with the MasterCodes it
 * is handed. Query columns count from 0 but items from 1, so the two kinds of number must not be
 * mixed.
 */
#include "client/transfer/DfExport.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "client/transfer/DepositItems.h"
#include "client/transfer/SiireItems.h"
#include "client/transfer/SlipExport.h"
#include "client/transfer/SyukkaItems.h"
#include "client/transfer/UriItems.h"
#include "platform/database/Statement.h"

namespace transfer {

namespace {

using slipexport::MasterCodes;
using slipexport::NumberOf;
using slipexport::NumberOrEmpty;
using slipexport::TextOf;

// Values of NDfhDkbn, the query's first parameter. Receipts and payments take theirs, 60 and 20,
// from DepositSide.
constexpr int16_t kSales = 50;
constexpr int16_t kPurchase = 10;
constexpr int16_t kSyukkaShipment = 30;

// Retired and replaced slips are not exported. The columns by their place in the row.
constexpr std::string_view kDfSlipQuery =
    "SELECT h.NDfhID, h.NDfhDenno, d.NDfMkbn, h.NDfhDenku, h.NDfhKamoku, h.NDfhYmd1, h.NDfhYmd2, "
    "h.NDfhYmd3, h.NDfhLink1OldID, h.NDfhTanmei, h.NDfhTanOldID, h.NDfhBmnOldID, "
    "h.NDfhCykOldID, h.NDfhTekmei, h.NDfhBunrui, h.NDfhDenkun, "
    "h.NDfhInt1, h.NDfhInt2, h.NDfhInt3, h.NDfhInt4, h.NDfhInt5, "
    "h.NDfhMoney1, h.NDfhMoney2, h.NDfhMoney3, h.NDfhMoney4, h.NDfhMoney5, "
    "h.NDfhChar1, h.NDfhChar2, h.NDfhChar3, "
    "d.NDfEda, d.NDfNSmsmOldID, d.NDfTax, d.NDfTaxRate, d.NDfKomi, d.NDfMei, d.NDfKikaku, "
    "d.NDfColor, d.NDfSize, d.NDfNEmsSoOldID, d.NDfKu, d.NDfIri, d.NDfHako, d.NDfSuryo, "
    "d.NDfTani, d.NDfTanka, d.NDfGentan, d.NDfKingaku, d.NDfGenka, d.NDfBiko, d.NDfBaitan, "
    "d.NDfBaika, d.NDfMark, d.NDfHyo2, d.NDfArari, d.NDfSotozei, d.NDfUchizei, d.NDfTaxCode, "
    "d.NDfTaxRateShi, d.NDfSItem1, d.NDfSItem2, d.NDfSItem3, d.NDfUItem1, d.NDfUItem2, "
    "d.NDfUItem3, d.NDfPj1ID, d.NDfPj2ID, d.NDfPj3ID, "
    "d.NDfInt1, d.NDfInt2, d.NDfInt3, d.NDfInt4, d.NDfInt5, "
    "d.NDfMoney1, d.NDfMoney2, d.NDfMoney3, d.NDfMoney4, d.NDfMoney5, "
    "d.NDfChar1, d.NDfChar2, d.NDfChar3, d.NDfAccountOldID, d.NDfLink1OldID, d.NDfKo, "
    "d.NDfNJucdID "
    "FROM NDfh h JOIN NDf d ON d.NDfNHedID = h.NDfhID "
    "WHERE h.NDfhDkbn = ? AND h.NDfhConditionClass NOT IN (9, 10) "
    "AND h.NDfhYmd1 >= ? AND h.NDfhYmd1 <= ? AND h.NDfhDenno >= ? AND h.NDfhDenno <= ? "
    "ORDER BY h.NDfhDenno, h.NDfhID, d.NDfEda, d.NDfID";

// Must follow the select list of kDfSlipQuery place by place; a column added to one only would
// shift the values of all later ones without an error. Runs are given by their first column: the
// header numbers start at 16, so the amounts start at 21, the texts at 26 and kEda is 29. The
// last, kDueDate, is 83 and reads NDfNJucdID.
enum Column : int {
  kId = 0,
  kNumber,
  kLineKind,
  kDenku,
  kKamoku,
  kYmd1,
  kYmd2,
  kYmd3,
  kPartner,
  kContact,
  kEmployee,
  kDepartment,
  kDirect,
  kRemark,
  kClassCode,
  kDivision,
  kHeaderInt1,
  kHeaderMoney1 = kHeaderInt1 + 5,
  kHeaderChar1 = kHeaderMoney1 + 5,
  kEda = kHeaderChar1 + 3,
  kProduct,
  kTax,
  kTaxRate,
  kKomi,
  kName,
  kSpec,
  kColor,
  kSize,
  kWarehouse,
  kKu,
  kIri,
  kHako,
  kSuryo,
  kTani,
  kTanka,
  kGentan,
  kKingaku,
  kGenka,
  kBiko,
  kBaitan,
  kBaika,
  kMark,
  kHyo2,
  kArari,
  kSotozei,
  kUchizei,
  kTaxCode,
  kTaxRateShi,
  kItem1,
  kPj1 = kItem1 + 6,
  kLineInt1 = kPj1 + 3,
  kLineMoney1 = kLineInt1 + 5,
  kLineChar1 = kLineMoney1 + 5,
  kAccount = kLineChar1 + 3,
  kLinePartner,
  kKo,
  kDueDate,
};

// Writes values of consecutive columns into consecutive items.
class Line {
 public:
  Line(const database::Statement& row, int32_t itemCount, int32_t version)
      : row_(row), v_(itemCount) {
    // Item 1 of every record is the data version. Items that nothing sets stay empty, such as the
    // names beside the codes.
    v_[0] = std::to_string(version);
  }
  void Number(int32_t item, int column) { Set(item, NumberOf(row_.Get(column))); }
  // Used for values a slip may lack: the second and third dates, a bill's due date and the
  // counter-account.
  void Optional(int32_t item, int column) { Set(item, NumberOrEmpty(row_.Get(column))); }
  void Text(int32_t item, int column) { Set(item, TextOf(row_.Get(column))); }
  // The row holds a master's id while the record wants its code, so the caller must pass the codes
  // of the master the column refers to.
  void Code(int32_t item, int column, slipexport::Codes& codes) {
    Set(item, codes.Of(row_.Get(column).ToI4()));
  }
  // Works only where the columns and the items both stand side by side in the same order.
  void Numbers(int32_t item, int column, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
      Number(item + i, column + i);
  }
  void Texts(int32_t item, int column, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
      Text(item + i, column + i);
  }
  // Item n goes to v_[n - 1] with no range check. Item 0, which DepositSide uses for "no such
  // item", must be kept out by the caller.
  void Set(int32_t item, std::string value) { v_[item - 1] = std::move(value); }
  // Moves the items out, so it has to be the last call on a Line.
  std::vector<std::string> Take() { return std::move(v_); }

 private:
  const database::Statement& row_;
  std::vector<std::string> v_;
};

// Where a record holds its spare items and projects (the import takes the header's projects 2
// and 3 from the line's).
struct SpareItemNumbers {
  int32_t headerInt1, headerMoney1, headerChar1, project1, project2, project3, lineInt1, lineMoney1,
      lineChar1;
};
// Filled by position; as the fields all have the same type, two swapped numbers would compile and
// put values into the wrong items.
constexpr SpareItemNumbers kUriSpares{uri::kHeaderInt1, uri::kHeaderMoney1, uri::kHeaderChar1,
                                      uri::kProject1,   uri::kProject2,     uri::kProject3,
                                      uri::kLineInt1,   uri::kLineMoney1,   uri::kLineChar1};
constexpr SpareItemNumbers kSiireSpares{
    siire::kHeaderInt1, siire::kHeaderMoney1, siire::kHeaderChar1,
    siire::kProject1,   siire::kProject2,     siire::kProject3,
    siire::kLineInt1,   siire::kLineMoney1,   siire::kLineChar1};
constexpr SpareItemNumbers kSyukkaSpares{
    syukka::kHeaderInt1, syukka::kHeaderMoney1, syukka::kHeaderChar1,
    syukka::kProject1,   syukka::kProject2,     syukka::kProject3,
    syukka::kLineInt1,   syukka::kLineMoney1,   syukka::kLineChar1};

// Sets the 29 items the records have in common: 13 spare items of the header, three projects and
// 13 spare items of the line. The columns are the same for every record and only the item numbers
// differ. Project codes are placed one by one because their items need not be adjacent.
void SpareItems(Line& l, MasterCodes& codes, const SpareItemNumbers& at) {
  l.Numbers(at.headerInt1, kHeaderInt1, 5);
  l.Numbers(at.headerMoney1, kHeaderMoney1, 5);
  l.Texts(at.headerChar1, kHeaderChar1, 3);
  l.Code(at.project1, kPj1, codes.projects);
  l.Code(at.project2, kPj1 + 1, codes.projects);
  l.Code(at.project3, kPj1 + 2, codes.projects);
  l.Numbers(at.lineInt1, kLineInt1, 5);
  l.Numbers(at.lineMoney1, kLineMoney1, 5);
  l.Texts(at.lineChar1, kLineChar1, 3);
}

std::vector<std::string> UriLine(const database::Statement& row, MasterCodes& codes) {
  Line l(row, uri::kItemCount, kUriExportVersion);
  l.Number(uri::kSlipClass, kDenku);
  l.Number(uri::kSalesDate, kYmd1);
  l.Optional(uri::kBillingDate, kYmd2);
  l.Number(uri::kSlipNumber, kNumber);
  l.Code(uri::kCustomer, kPartner, codes.customers);
  l.Text(uri::kContactName, kContact);
  l.Code(uri::kEmployee, kEmployee, codes.employees);
  l.Code(uri::kDepartment, kDepartment, codes.departments);
  l.Code(uri::kDirectDelivery, kDirect, codes.customers);
  l.Text(uri::kRemark, kRemark);
  l.Text(uri::kClassCode, kClassCode);
  l.Text(uri::kSlipDivision, kDivision);
  l.Optional(uri::kArrivalDate, kYmd3);
  l.Number(uri::kBranch, kEda);
  l.Code(uri::kProduct, kProduct, codes.products);
  l.Number(uri::kMasterKind, kLineKind);
  l.Number(uri::kMasterKind + 1, kTax);
  l.Number(uri::kMasterKind + 2, kTaxRate);
  l.Number(uri::kMasterKind + 3, kKomi);
  // Four texts in query order: name, specification, color and size.
  l.Texts(uri::kProductName, kName, 4);
  l.Code(uri::kWarehouse, kWarehouse, codes.warehouses);
  // Takes kKu, kIri, kHako and kSuryo.
  l.Numbers(uri::kLineClass, kKu, 4);
  l.Text(uri::kUnit, kTani);
  // Takes kTanka, kGentan, kKingaku and kGenka, so price and cost alternate: both unit values
  // first, then both amounts.
  l.Numbers(uri::kUnitPrice, kTanka, 4);
  l.Text(uri::kNote, kBiko);
  // Takes kBaitan to kArari; the two tax columns after them are placed relative to uri::kMargin.
  l.Numbers(uri::kSellingPrice, kBaitan, 5);
  l.Number(uri::kMargin + 1, kSotozei);
  l.Number(uri::kMargin + 2, kUchizei);
  l.Text(uri::kTaxCode, kTaxCode);
  l.Number(uri::kCostTaxRate, kTaxRateShi);
  l.Numbers(uri::kProductItem1, kItem1, 6);
  SpareItems(l, codes, kUriSpares);
  return l.Take();
}

std::vector<std::string> SiireLine(const database::Statement& row, MasterCodes& codes) {
  Line l(row, siire::kItemCount, kSiireExportVersion);
  l.Number(siire::kSlipClass, kDenku);
  l.Number(siire::kAccountKind, kKamoku);
  l.Number(siire::kArrivalDate, kYmd1);
  l.Optional(siire::kSettlementDate, kYmd2);
  l.Number(siire::kSlipNumber, kNumber);
  l.Code(siire::kSupplier, kPartner, codes.suppliers);
  l.Text(siire::kContactName, kContact);
  l.Code(siire::kEmployee, kEmployee, codes.employees);
  l.Code(siire::kDepartment, kDepartment, codes.departments);
  l.Text(siire::kRemark, kRemark);
  // The line's branch number goes into the item just before the product, here and in the shipment
  // record.
  l.Number(siire::kProduct - 1, kEda);
  l.Code(siire::kProduct, kProduct, codes.products);
  l.Number(siire::kMasterKind, kLineKind);
  l.Number(siire::kMasterKind + 1, kTax);
  l.Number(siire::kMasterKind + 2, kTaxRate);
  l.Number(siire::kMasterKind + 3, kKomi);
  l.Texts(siire::kProductName, kName, 4);
  l.Code(siire::kWarehouse, kWarehouse, codes.warehouses);
  l.Numbers(siire::kLineClass, kKu, 4);
  l.Text(siire::kUnit, kTani);
  // Price and amount are set singly because kGentan lies between their columns; a run would put
  // that cost into the item after the price.
  l.Number(siire::kUnitPrice, kTanka);
  l.Number(siire::kAmount, kKingaku);
  l.Text(siire::kNote, kBiko);
  // A purchase line's standard cost is read from NDfHyo2, a column that the sales record takes as
  // part of its selling price run.
  l.Number(siire::kStandardCost, kHyo2);
  l.Number(siire::kTaxCode - 2, kSotozei);
  l.Number(siire::kTaxCode - 1, kUchizei);
  l.Text(siire::kTaxCode, kTaxCode);
  l.Numbers(siire::kProductItem1, kItem1, 6);
  SpareItems(l, codes, kSiireSpares);
  return l.Take();
}

std::vector<std::string> SyukkaLine(const database::Statement& row, MasterCodes& codes) {
  Line l(row, syukka::kItemCount, kSyukkaExportVersion);
  l.Number(syukka::kShipmentDate, kYmd1);
  l.Number(syukka::kSlipNumber, kNumber);
  l.Code(syukka::kCustomer, kPartner, codes.customers);
  l.Text(syukka::kContactName, kContact);
  l.Code(syukka::kEmployee, kEmployee, codes.employees);
  l.Code(syukka::kDepartment, kDepartment, codes.departments);
  l.Number(syukka::kProduct - 1, kEda);
  l.Code(syukka::kProduct, kProduct, codes.products);
  l.Set(syukka::kMasterKind, "0");  // the only kind a shipment line takes
  l.Number(syukka::kMasterKind + 1, kTax);
  // No tax rate is written for a shipment, so kKomi follows the tax kind directly, at + 2 and not
  // at + 3 as in the sales and purchase records.
  l.Number(syukka::kMasterKind + 2, kKomi);
  l.Texts(syukka::kProductName, kName, 4);
  l.Code(syukka::kWarehouse, kWarehouse, codes.warehouses);
  // Starts at kIri, not kKu: the run is three long and leaves the line class out.
  l.Numbers(syukka::kPack, kIri, 3);
  l.Text(syukka::kUnit, kTani);
  l.Number(syukka::kUnitPrice, kTanka);
  l.Number(syukka::kAmount, kKingaku);
  l.Text(syukka::kNote, kBiko);
  SpareItems(l, codes, kSyukkaSpares);
  return l.Take();
}

// A receipt or payment line: one kind and its amount; the bill's number and due date, the
// counter-account and the other partner only where the kind keeps them.
std::vector<std::string> DepositLine(const database::Statement& row, MasterCodes& codes,
                                     const DepositSide& side) {
  Line l(row, kDepositItemCount, kDepositExportVersion);
  // A receipt has 0 here, and writing item 0 would reach in front of the first element.
  if (side.accountKind != 0)
    l.Number(side.accountKind, kKamoku);
  l.Number(side.date, kYmd1);
  l.Number(side.number, kNumber);
  l.Code(side.partner, kPartner, side.partnerIsSupplier ? codes.suppliers : codes.customers);
  l.Code(side.employee, kEmployee, codes.employees);
  l.Code(side.department, kDepartment, codes.departments);
  l.Text(side.remark, kRemark);
  // Deposit lines use the product columns for their own values: the bill number is in the name
  // column, and the receipt or payment kind in kKu.
  l.Text(side.billNumber, kName);
  l.Number(side.kind, kKu);
  l.Number(side.amount, kKingaku);
  l.Optional(side.dueDate, kDueDate);
  // Only the receipt record has this item (23); for a payment the number is 0.
  if (side.counterAccount != 0)
    l.Optional(side.counterAccount, kKo);
  l.Code(side.account, kAccount, codes.accounts);
  l.Text(side.taxCode, kTaxCode);
  // The opposite master of the slip's partner: a receipt from a customer names a supplier here, a
  // payment to a supplier names a customer.
  l.Code(side.otherPartner, kLinePartner,
         side.partnerIsSupplier ? codes.customers : codes.suppliers);
  // Project codes stand two items apart, at 30, 32 and 34, and the header's spare numbers follow
  // at 36.
  SpareItems(
      l, codes,
      {side.headerInt1, side.headerMoney1, side.headerChar1, side.project1, side.project1 + 2,
       side.project1 + 4, side.lineInt1, side.lineMoney1, side.lineChar1});
  return l.Take();
}

using LineOf = std::function<std::vector<std::string>(const database::Statement&, MasterCodes&)>;

// The slips of the kind; `productItem` 0 for a record without products.
std::vector<ExportImageProducer::Slip> ReadDfSlips(int16_t kind,
                                                   const ExportImageProducer::Conditions& c,
                                                   int32_t departmentItem, int32_t employeeItem,
                                                   int32_t partnerItem, int32_t productItem,
                                                   LineOf lineOf) {
  // numberColumn and lineKindColumn are places in the query's row, while department, employee,
  // partner and product are item numbers of the finished record.
  return slipexport::ReadSlips({.sql = kDfSlipQuery,
                                .kind = kind,
                                .numberColumn = kNumber,
                                .lineKindColumn = kLineKind,
                                .department = departmentItem,
                                .employee = employeeItem,
                                .partner = partnerItem,
                                .product = productItem,
                                .lineOf = std::move(lineOf)},
                               c);
}

// Receipt and payment slips have no products and no tax lines.
std::vector<ExportImageProducer::Slip> ReadDepositSlips(const DepositSide& side,
                                                        const ExportImageProducer::Conditions& c) {
  return ReadDfSlips(side.slipKind, c, side.department, side.employee, side.partner, 0,
                     [&side](const database::Statement& row, MasterCodes& codes) {
                       // The side is held by reference. Both callers pass a constant that lives as
                       // long as the program, so the reference stays valid however long the
                       // function object is kept; a temporary side would not give that.
                       return DepositLine(row, codes, side);
                     });
}

}  // namespace

std::vector<ExportImageProducer::Slip> ReadUriSlips(const ExportImageProducer::Conditions& c) {
  return ReadDfSlips(kSales, c, uri::kDepartment, uri::kEmployee, uri::kCustomer, uri::kProduct,
                     UriLine);
}

std::vector<ExportImageProducer::Slip> ReadSiireSlips(const ExportImageProducer::Conditions& c) {
  return ReadDfSlips(kPurchase, c, siire::kDepartment, siire::kEmployee, siire::kSupplier,
                     siire::kProduct, SiireLine);
}

std::vector<ExportImageProducer::Slip> ReadSyukkaSlips(const ExportImageProducer::Conditions& c) {
  // Shipments share the query and the customer master with sales; kind 30 selects their slips and
  // SyukkaLine lays out their shorter set of line values.
  return ReadDfSlips(kSyukkaShipment, c, syukka::kDepartment, syukka::kEmployee, syukka::kCustomer,
                     syukka::kProduct, SyukkaLine);
}

std::vector<ExportImageProducer::Slip> ReadNyukinSlips(const ExportImageProducer::Conditions& c) {
  // Department, employee and partner are items 14, 12 and 4 here.
  return ReadDepositSlips(kReceiptSide, c);
}

std::vector<ExportImageProducer::Slip> ReadSiharaiSlips(const ExportImageProducer::Conditions& c) {
  // The same three are items 15, 13 and 5 here, and the partner code comes from the suppliers.
  return ReadDepositSlips(kPaymentSide, c);
}

}  // namespace transfer
