// CNDfDetailRow: one row of a detail list as the screens read it from their row cache: the
// heading, detail, total or tax row, its slip and line, and the texts and figures it shows.
// Made empty (texts "", numbers 0) and reused: each read overwrites what its screen reads and
// leaves the other fields as they were.
#pragma once

#include <cstdint>
#include <string>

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
};

// Fills `row` from the cache's current row as the screen of `programId` reads it.
void ReadDetailRow(const CCashRs& cache, CNDfDetailRow& row, Screen screen);

}  // namespace j6390
