// CNDfDetailRow: one row of a detail list as the screens read it from their row cache: the
// heading, detail, total or tax row, its slip and line, and the texts and figures it shows.
// Made empty (texts "", numbers 0) and reused: each read overwrites what its screen reads and
// leaves the other fields as they were.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/detaillist/J6390Resources.h"
#include "platform/com/Currency.h"

namespace j6390 {

class CCashRs;

struct CNDfDetailRow {
  int16_t lockFlag = 0;         // NDfDtLockFlg
  int32_t rowType = 0;          // NDfDtRowType
  int32_t slipId = 0;           // NDfhID
  int32_t slipDate = 0;         // NDfhYmd1
  int32_t slipNumber = 0;       // NDfhDenno
  int16_t lineKind = 0;         // NDfMkbn
  int16_t lineNumber = 0;       // NDfEda
  int16_t transactionKind = 0;  // NDfKu
  std::string code;             // NDfDtCode
  std::string name;             // NDfDtName
  std::string longName1;        // NDfDtLongName1, normalised
  std::string longName1Stored;  // NDfDtLongName1 as stored
  std::string longName2;        // NDfDtLongName2
  int16_t slipClass = 0;        // NDfhDenku
  int32_t secondDate = 0;       // NDfhYmd2
  int32_t linkedNumber = 0;     // NDfDtDenNo2
  std::string departmentCode;   // NDfDtSoshikiCode
  std::string staffCode;        // NDfDtEmpCode
  std::string warehouseCode;    // NDfDtSokoCode
  int32_t piecesPerBox = 0;     // NDfIri
  int32_t boxes = 0;            // NDfHako
  int16_t quantityDigits = 0;   // NDfSketa
  com::Currency quantity;       // NDfSuryo
  std::string unit;             // NDfTani
  int16_t priceDigits = 0;      // NDfTketa
  com::Currency price, amount, standardPrice, cost, grossProfit, profitRate, sellingPrice,
      sellingAmount;                // NDfTanka ... NDfBaika
  com::Currency productItems[3]{};  // NDfSItem1-3
  com::Currency slipItems[3]{};     // NDfUItem1-3
  std::string remarks, modelNumber, colour, size, classification, slipDivision, directCode;
  std::string projectCodes[3];  // NDfPj1Code-3
  int16_t settlement = 0;       // NDfhHoho (purchase list)
  int32_t arrivalDate = 0;      // NDfhYmd3 (sales list)
  std::string taxIncludedMark;  // "*" when NDfKomi is 1 (sales and purchase lists)
  std::string taxRate;          // NDfTaxRate
  std::string taxAmount;        // NDfZeigaku
  std::string costTaxRate;      // NDfTaxRateShi

  // The name column's text of a slip line or subtotal row: "(" + the code padded to 13
  // characters + ")" + the first long name, or the short name when the row has no code.
  // `width` is taken for the callers' sake; the code is always padded to 13.
  std::string GetCodeNameText(int32_t width, int16_t betumeisaiType) const;
  // The name column's text of a heading row (row types 1 and 2) of the report keyed by
  // `gotoType`. Reading it never changes the row.
  std::string GetLabelText(int32_t rowType, int16_t gotoType, int16_t betumeisaiType) const;
  // The beginning of `text` whose CP932 byte width is at most `width`: a character that would
  // cross the limit is left out.
  static std::string CutToWidth(std::string_view text, size_t width);

 private:
  // "(" + padded code + ")" + the first long name, or, when the row has a second long name,
  // the stored first long name cut to 30 bytes and the second cut to 10.
  std::string LongNameForm(const std::string& paddedCode, const std::string& firstName) const;
};

// Fills `row` from the cache's current row as the screen of `programId` reads it.
void ReadDetailRow(const CCashRs& cache, CNDfDetailRow& row, Screen screen);

}  // namespace j6390
