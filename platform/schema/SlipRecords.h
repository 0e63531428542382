// The fixed slip records the schema library exchanges with the servers: one member per column of
// the table's row, named and typed as the column (smallint int16_t, int int32_t, money
// com::Currency, datetime double as an OLE date, nvarchar std::string in UTF-8).
//
// A record stands for a row of the sales slip lines (NDfLineRecord), the sales slip headers
// (NDfhHeaderRecord) or the order-received lines (OrderLineRecord). A default-constructed record
// is the zeroed record: every number 0, every text empty.
//
// Texts are held whole. A text longer than its column (NDfMei holds 40 UTF-16 units) is refused
// with ADO_E_DATACONVERSION when the record is written into a row (AppendNDfRows), never cut.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Currency.h"

namespace nuvschema {

// One line of a sales slip, as the detail-record builder makes it and the slip-line rows are
// written from it (AppendNDfRows), or as read from a line row (FillNDfLineRecord).
struct NDfLineRecord {
  int32_t NDfID = 0;
  int16_t NDfDkbn = 0;
  int32_t NDfNHedID = 0;
  int16_t NDfY = 0;
  int16_t NDfM = 0;
  int16_t NDfD = 0;
  int16_t NDfEda = 0;
  int32_t NDfNSmsmOldID = 0;
  int16_t NDfMkbn = 0;
  int16_t NDfTax = 0;
  com::Currency NDfTaxRate;
  int16_t NDfKomi = 0;
  int16_t NDfTketa = 0;
  int16_t NDfSketa = 0;
  std::string NDfMei;
  std::string NDfKikaku;
  std::string NDfColor;
  std::string NDfSize;
  int32_t NDfNEmsSoOldID = 0;
  int16_t NDfKu = 0;
  int16_t NDfIri = 0;
  int16_t NDfHako = 0;
  com::Currency NDfSuryo;
  std::string NDfTani;
  com::Currency NDfTanka;
  com::Currency NDfGentan;
  com::Currency NDfKingaku;
  com::Currency NDfGenka;
  std::string NDfBiko;
  com::Currency NDfBaitan;
  com::Currency NDfBaika;
  int16_t NDfMark = 0;
  com::Currency NDfHyo;
  com::Currency NDfHyo2;
  com::Currency NDfArari;
  com::Currency NDfSotozei;
  com::Currency NDfUchizei;
  com::Currency NDfHasu;
  int32_t NDfNJucdID = 0;
  int16_t NDfSumiFlg = 0;
  int16_t NDfKo = 0;
  int32_t NDfDfID = 0;
  int32_t NDfAccountOldID = 0;
  std::string NDfTaxCode;
  int16_t NDfFusenFlag = 0;
  std::string NDfFusenString;
  int32_t NDfInputDate = 0;
  double NDfTankaDT = 0.0;
  int16_t NDfConditionClass = 0;
  double NDfUpdateTime = 0.0;
  std::string NDfProgramClass;
  int32_t NDfLink1OldID = 0;
  int32_t NDfPj1ID = 0;
  int32_t NDfPj2ID = 0;
  int32_t NDfPj3ID = 0;
  int32_t NDfInt1 = 0;
  int32_t NDfInt2 = 0;
  int32_t NDfInt3 = 0;
  int32_t NDfInt4 = 0;
  int32_t NDfInt5 = 0;
  com::Currency NDfMoney1;
  com::Currency NDfMoney2;
  com::Currency NDfMoney3;
  com::Currency NDfMoney4;
  com::Currency NDfMoney5;
  std::string NDfChar1;
  std::string NDfChar2;
  std::string NDfChar3;
  int16_t NDfVendorType = 0;
  int16_t NDfSiji = 0;
  int32_t NDfHanExphID = 0;
  com::Currency NDfSItem1;
  com::Currency NDfSItem2;
  com::Currency NDfSItem3;
  com::Currency NDfUItem1;
  com::Currency NDfUItem2;
  com::Currency NDfUItem3;
  int32_t NDfNSykdID = 0;
  com::Currency NDfTaxRateShi;
};

// One sales slip header row (FillNDfhHeaderRecord).
struct NDfhHeaderRecord {
  int32_t NDfhID = 0;
  int16_t NDfhDkbn = 0;
  int16_t NDfhDenku = 0;
  int16_t NDfhKamoku = 0;
  int32_t NDfhYmd1 = 0;
  int32_t NDfhYmd2 = 0;
  int32_t NDfhDenno = 0;
  int32_t NDfhLink1OldID = 0;
  int32_t NDfhNMithID = 0;
  int32_t NDfhNJuchID = 0;
  std::string NDfhTanmei;
  int32_t NDfhTanOldID = 0;
  int32_t NDfhBmnOldID = 0;
  int32_t NDfhTekOldID = 0;
  int32_t NDfhCykOldID = 0;
  std::string NDfhTekmei;
  com::Currency NDfhKingaku1;
  com::Currency NDfhKingaku2;
  com::Currency NDfhKingaku3;
  com::Currency NDfhKingaku4;
  int16_t NDfhTax = 0;
  std::string NDfhBunrui;
  std::string NDfhDenkun;
  std::string NDfhKoza;
  int32_t NDfhDfhID = 0;
  int16_t NDfhFusenFlag = 0;
  int32_t NDfhInputDate = 0;
  std::string NDfhInputUserID;
  int32_t NDfhAccountDate = 0;
  int32_t NDfhPrevID = 0;
  int32_t NDfhOldID = 0;
  double NDfhInputDateTime = 0.0;
  int16_t NDfhConditionClass = 0;
  double NDfhUpdateTime = 0.0;
  int16_t NDfhYunyu = 0;
  std::string NDfhProgramClass;
  int32_t NDfhPj2ID = 0;
  int32_t NDfhPj3ID = 0;
  int16_t NDfhRequestFlg = 0;
  int32_t NDfhInt1 = 0;
  int32_t NDfhInt2 = 0;
  int32_t NDfhInt3 = 0;
  int32_t NDfhInt4 = 0;
  int32_t NDfhInt5 = 0;
  com::Currency NDfhMoney1;
  com::Currency NDfhMoney2;
  com::Currency NDfhMoney3;
  com::Currency NDfhMoney4;
  com::Currency NDfhMoney5;
  std::string NDfhChar1;
  std::string NDfhChar2;
  std::string NDfhChar3;
  int16_t NDfhVendorType = 0;
  int32_t NDfhCheckDate = 0;
  std::string NDfhCheckUserID;
  int16_t NDfhHoho = 0;
  int32_t NDfhNSykhID = 0;
  int16_t NDfhKijun = 0;
  int32_t NDfhYmd3 = 0;
  int32_t NDfhDfhID2 = 0;
};

// One order-received line row (FillOrderLineRecord).
struct OrderLineRecord {
  int32_t NJucdID = 0;
  int16_t NJucdDkbn = 0;
  int32_t NJucdNHedID = 0;
  int16_t NJucdEda = 0;
  int32_t NJucdNSmsmOldID = 0;
  int16_t NJucdMkbn = 0;
  int16_t NJucdTax = 0;
  com::Currency NJucdTaxRate;
  int16_t NJucdKomi = 0;
  int16_t NJucdTketa = 0;
  int16_t NJucdSketa = 0;
  std::string NJucdMei;
  std::string NJucdKikaku;
  std::string NJucdColor;
  std::string NJucdSize;
  int32_t NJucdNEmsSoOldID = 0;
  int16_t NJucdIri = 0;
  int16_t NJucdHako = 0;
  com::Currency NJucdSuryo;
  std::string NJucdTani;
  com::Currency NJucdTanka;
  com::Currency NJucdGentan;
  com::Currency NJucdKingaku;
  com::Currency NJucdGenka;
  std::string NJucdBiko;
  com::Currency NJucdBaitan;
  com::Currency NJucdBaika;
  int16_t NJucdMark = 0;
  com::Currency NJucdHyo;
  com::Currency NJucdHyo2;
  com::Currency NJucdArari;
  com::Currency NJucdSotozei;
  com::Currency NJucdUchizei;
  com::Currency NJucdHasu;
  int32_t NJucdLinkID = 0;
  int16_t NJucdSumiFlg = 0;
  int16_t NJucdFusenFlag = 0;
  std::string NJucdFusenString;
  int32_t NJucdInputDate = 0;
  double NJucdUpdateTime = 0.0;
  std::string NJucdProgramClass;
  com::Currency NJucdZan;
  com::Currency NJucdRuikei;
  int16_t NJucdVendorType = 0;
  int32_t NJucdPj1ID = 0;
  int32_t NJucdPj2ID = 0;
  int32_t NJucdPj3ID = 0;
  int32_t NJucdInt1 = 0;
  int32_t NJucdInt2 = 0;
  int32_t NJucdInt3 = 0;
  int32_t NJucdInt4 = 0;
  int32_t NJucdInt5 = 0;
  com::Currency NJucdMoney1;
  com::Currency NJucdMoney2;
  com::Currency NJucdMoney3;
  com::Currency NJucdMoney4;
  com::Currency NJucdMoney5;
  std::string NJucdChar1;
  std::string NJucdChar2;
  std::string NJucdChar3;
  int16_t NJucdConditionClass = 0;
  com::Currency NJucdSuryo2;
  com::Currency NJucdSItem1;
  com::Currency NJucdSItem2;
  com::Currency NJucdSItem3;
  com::Currency NJucdUItem1;
  com::Currency NJucdUItem2;
  com::Currency NJucdUItem3;
  com::Currency NJucdSuryo3;
  com::Currency NJucdHaraiRuikei;
  int16_t NJucdSumiFlgType = 0;
  std::string NJucdTaxCode;
  com::Currency NJucdTaxRateShi;
};

}  // namespace nuvschema
