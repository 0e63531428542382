// One shipment line as the line build writes it (ShipmentLineRecord): the columns of the NSykd
// field table in its order, each as its field holds it. The record is the module's own; only the
// columns and their widths matter to what is stored.
//
//   fields                                  type        width
//   ids, line numbers of products,          int32_t     -
//   warehouses, order lines, projects,
//   dates, NSykdInt1..5, NSykdHanExphID
//   kinds, flags, digit counts, cases,      int16_t     -
//   NSykdMark, NSykdVendorType, NsykdSiji
//   rates, quantities, prices, amounts,     Currency    -
//   NSykdMoney1..5, NSykdSItem1..3, UItem1..3
//   NSykdUpdateTime                         double      - (always 0: the table stamps it)
//   NSykdMei 40, NSykdKikaku 36, NSykdColor 7, NSykdSize 5, NSykdTani 4, NSykdBiko 20,
//   NSykdFusenString 30, NSykdProgramClass 5, NSykdChar1 64, NSykdChar2 128, NSykdChar3 256,
//   NSykdTaxCode 2                          std::string UTF-16 units
//
// A text longer than its width is cut to it (never refused), counting UTF-16 units.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"

namespace nuvnsykregist::regist {

struct ShipmentLineRecord {
  int32_t id = 0;                 // NSykdID
  int16_t slipKind = 0;           // NsykdDkbn
  int32_t headerId = 0;           // NSykdNHedID
  int16_t lineNumber = 0;         // NSykdEda
  int32_t productId = 0;          // NSykdNSmsmOldID
  int16_t lineKind = 0;           // NSykdMkbn
  int16_t tax = 0;                // NSykdTax
  com::Currency taxRate;          // NSykdTaxRate
  int16_t taxIncluded = 0;        // NSykdKomi
  int16_t priceDigits = 0;        // NSykdTketa
  int16_t quantityDigits = 0;     // NSykdSketa
  std::string name;               // NSykdMei
  std::string standard;           // NSykdKikaku
  std::string color;              // NSykdColor
  std::string size;               // NSykdSize
  int32_t warehouseId = 0;        // NSykdNEmsSoOldID
  int16_t unitsPerCase = 0;       // NSykdIri
  int16_t cases = 0;              // NSykdHako
  com::Currency quantity;         // NSykdSuryo
  com::Currency sold;             // NSykdRuikei
  com::Currency cancelled;        // NSykdRuikei2
  int16_t done = 0;               // NSykdSumiFlg
  int16_t openAtClose = 0;        // NSykdOtiFlg
  int32_t lastSalesDate = 0;      // NSykdEndUriDate
  std::string unit;               // NSykdTani
  com::Currency unitPrice;        // NSykdTanka
  com::Currency unitCost;         // NSykdGentan
  com::Currency amount;           // NSykdKingaku
  com::Currency cost;             // NSykdGenka
  std::string note;               // NSykdBiko
  com::Currency unitSellPrice;    // NSykdBaitan
  com::Currency sellAmount;       // NSykdBaika
  int16_t mark = 0;               // NSykdMark
  com::Currency listPrice;        // NSykdHyo
  com::Currency listPrice2;       // NSykdHyo2
  com::Currency profit;           // NSykdArari
  com::Currency outsideTax;       // NSykdSotozei
  com::Currency insideTax;        // NSykdUchizei
  com::Currency taxFraction;      // NSykdHasu
  com::Currency inTransit;        // NSykdSekisouGaku
  int32_t orderLineId = 0;        // NSykdNJucdID
  int16_t stickyFlag = 0;         // NSykdFusenFlag
  std::string stickyText;         // NSykdFusenString
  int32_t inputDate = 0;          // NSykdInputDate
  int16_t conditionClass = 0;     // NSykdConditionClass
  double updateTime = 0.0;        // NSykdUpdateTime
  std::string programClass;       // NSykdProgramClass
  int32_t projects[3]{};          // NSykdPj1ID..3ID
  int32_t ints[5]{};              // NSykdInt1..5
  com::Currency moneys[5];        // NSykdMoney1..5
  std::string chars[3];           // NSykdChar1..3
  int32_t salesExportId = 0;      // NSykdHanExphID
  com::Currency salesItems[3];    // NSykdSItem1..3
  com::Currency useItems[3];      // NSykdUItem1..3
  int16_t vendorType = 0;         // NSykdVendorType
  int16_t instruction = 0;        // NsykdSiji
  std::string taxCode;            // NSykdTaxCode
  com::Currency purchaseTaxRate;  // NSykdTaxRateShi
};

// The record of the current row of `line` (any layout holding the NSykd columns): every field
// from its column, texts without trailing blanks and cut to their widths, numbers converted (NULL
// as 0). A column the layout lacks, or a value that does not convert, throws the recordset's
// error.
ShipmentLineRecord ReadLineRecord(const ado::Recordset& line);

// Appends one row per record to `out` (an NSykd layout), every field in its column.
void AppendLineRows(ado::Recordset& out, std::span<const ShipmentLineRecord> records);

// The width of a text column of the record (0 for a column that holds no text of the record).
size_t TextWidth(std::string_view column);

}  // namespace nuvnsykregist::regist
