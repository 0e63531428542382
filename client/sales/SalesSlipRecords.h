// The records of one sales slip as the screen holds it: the header and a line (a detail line or a
// consumption-tax line). Each field carries the value of the recordset column of its name. Texts
// hold at most their width less one in UTF-16 units; dates are yyyymmdd (0 none); date-times are
// OLE Automation dates; ids are the server's record ids (0 none). Records compare field by field.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"
#include "platform/com/Currency.h"

namespace j6360 {

using slipkit::FixedText;

using com::Currency;

struct SalesSlipHeader {
  int16_t NDfhPast = 0;
  int32_t NDfhID = 0;
  int16_t NDfhDkbn = 0;
  int16_t NDfhDenku = 0;
  int16_t NDfhKamoku = 0;
  int32_t NDfhYmd1 = 0;
  int32_t NDfhYmd2 = 0;
  int32_t NDfhDenno = 0;
  int32_t NDfhLink1OldID = 0;
  FixedText<14> NDfhNTmsmTcd;
  FixedText<41> NDfhMatchPersonLastName;
  FixedText<21> NDfhMatchPerson1stName;
  FixedText<9> NDfhContactZipCode;
  FixedText<71> NDfhContactAddress1;
  FixedText<41> NDfhContactTav;
  FixedText<52> NDfhContactTel;
  FixedText<52> NDfhContactFax;
  FixedText<51> NDfhContactEMail;
  FixedText<7> NDfhNTmsmKeisyo;
  int16_t NDfhNTmsmBno = 0;
  int16_t NDfhNTmsmKake = 0;
  int16_t NDfhNTmsmKan = 0;
  int16_t NDfhNTmsmSmb = 0;
  int16_t NDfhNTmsmHasu = 0;
  int16_t NDfhNTmsmKai1 = 0;
  int16_t NDfhNTmsmKancyo = 0;
  int16_t NDfhNTmsmNJisya = 0;
  int16_t NDfhNTmsmNYosi = 0;
  int32_t NDfhNTmsmOcdOldID = 0;
  FixedText<14> NDfhNTmsmOcd;
  int32_t NDfhNSstTo = 0;
  int32_t NDfhNMithID = 0;
  int32_t NDfhNMithDenno = 0;
  int32_t NDfhNJuchID = 0;
  int32_t NDfhNJuchDenno = 0;
  FixedText<30> NDfhTanmei;
  int32_t NDfhTanOldID = 0;
  FixedText<14> NDfhEmployeeCode;
  FixedText<62> NDfhMatch2PersonName;
  int32_t NDfhBmnOldID = 0;
  FixedText<7> NDfhSoshikiCode;
  FixedText<41> NDfhSoshikiName;
  int32_t NDfhTekOldID = 0;
  int32_t NDfhCykOldID = 0;
  FixedText<14> NDfhNTmsm3Tcd;
  FixedText<41> NDfhMatch3PersonLastName;
  FixedText<21> NDfhMatch3Person1stName;
  FixedText<38> NDfhTekmei;
  Currency NDfhKingaku1;  // amount total
  Currency NDfhKingaku2;  // outer-tax total
  Currency NDfhKingaku3;  // inner-tax total
  Currency NDfhKingaku4;
  int16_t NDfhTax = 0;
  FixedText<5> NDfhBunrui;
  FixedText<3> NDfhDenkun;
  FixedText<11> NDfhKoza;
  int32_t NDfhDfhID = 0;
  int16_t NDfhFusenFlag = 0;
  int32_t NDfhInputDate = 0;
  FixedText<34> NDfhInputUserID;
  int32_t NDfhAccountDate = 0;
  int32_t NDfhPrevID = 0;
  int32_t NDfhOldID = 0;
  double NDfhInputDateTime = 0;
  int16_t NDfhConditionClass = 0;
  double NDfhUpdateTime = 0;
  int16_t NDfhYunyu = 0;
  FixedText<7> NDfhProgramClass;
  int32_t NDfhPj2ID = 0;
  FixedText<17> NDfhPj2Code;
  FixedText<41> NDfhPj2Name;
  int32_t NDfhPj3ID = 0;
  FixedText<17> NDfhPj3Code;
  FixedText<43> NDfhPj3Name;
  int32_t NDfhInt1 = 0, NDfhInt2 = 0, NDfhInt3 = 0, NDfhInt4 = 0, NDfhInt5 = 0;
  Currency NDfhMoney1, NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5;
  FixedText<65> NDfhChar1;
  FixedText<129> NDfhChar2;
  FixedText<257> NDfhChar3;
  int16_t NDfhRequestFlg = 0;
  int32_t NDfhCheckDate = 0;
  FixedText<33> NDfhCheckUserID;
  int16_t NDfhHoho = 0;
  int16_t NDfhKijun = 0;
  int32_t NDfhNSykhID = 0;
  int32_t NDfhNSykhDenno = 0;
  int32_t NDfhYmd3 = 0;
  int32_t NDfhDfhID2 = 0;
  int32_t NDfhNTmsmDeliveryDays = 0;
  int32_t NDfhNTmsm3DeliveryDays = 0;
  int32_t NDfhMotoDenpYmd = 0;

  friend bool operator==(const SalesSlipHeader&, const SalesSlipHeader&) = default;
};

struct SalesSlipLine {
  int32_t NDfID = 0;
  int16_t NDfDkbn = 0;
  int32_t NDfNHedID = 0;
  int16_t NDfY = 0, NDfM = 0, NDfD = 0;
  int16_t NDfEda = 0;
  int32_t NDfNSmsmOldID = 0;
  FixedText<14> NDfNSmsmScd;
  int16_t NDfMkbn = 0;  // 0 ordinary line, 7 consumption-tax line
  int16_t NDfNSmsmZkbn = 0;
  int16_t NDfTax = 0;
  Currency NDfTaxRate;  // a fraction: 0.1 for ten per cent
  int16_t NDfKomi = 0;  // 1: the prices include the tax
  int16_t NDfTketa = 0;
  int16_t NDfSketa = 0;
  FixedText<41> NDfMei;
  FixedText<37> NDfKikaku;
  FixedText<8> NDfColor;
  FixedText<7> NDfSize;
  int32_t NDfNEmsSoOldID = 0;
  FixedText<5> NDfNEmsCode;
  int16_t NDfKu = 0;
  int16_t NDfIri = 0;
  int16_t NDfHako = 0;
  Currency NDfSuryo;
  FixedText<5> NDfTani;
  Currency NDfTanka;
  Currency NDfGentan;
  Currency NDfKingaku;
  Currency NDfGenka;
  FixedText<21> NDfBiko;
  Currency NDfBaitan;
  Currency NDfBaika;
  int16_t NDfMark = 0;
  Currency NDfHyo;
  Currency NDfHyo2;
  Currency NDfArari;
  Currency NDfSotozei;
  Currency NDfUchizei;
  Currency NDfHasu;
  int32_t NDfNJucdID = 0;
  int16_t NDfSumiFlg = 0;
  int16_t NDfKo = 0;
  int32_t NDfDfID = 0;
  int32_t NDfAccountOldID = 0;
  FixedText<3> NDfTaxCode;
  int16_t NDfFusenFlag = 0;
  FixedText<32> NDfFusenString;
  int32_t NDfInputDate = 0;
  double NDfTankaDT = 0;
  int16_t NDfConditionClass = 0;
  double NDfUpdateTime = 0;
  FixedText<7> NDfProgramClass;
  int16_t NDfTankaFlag = 0;
  int16_t NDfSiji = 0;  // 9: not instructed
  int32_t NDfPj1ID = 0;
  FixedText<17> NDfPj1Code;
  FixedText<41> NDfPj1Name;
  int32_t NDfPj2ID = 0;
  FixedText<17> NDfPj2Code;
  FixedText<41> NDfPj2Name;
  int32_t NDfPj3ID = 0;
  FixedText<17> NDfPj3Code;
  FixedText<41> NDfPJ3Name;
  int32_t NDfInt1 = 0, NDfInt2 = 0, NDfInt3 = 0, NDfInt4 = 0, NDfInt5 = 0;
  Currency NDfMoney1, NDfMoney2, NDfMoney3, NDfMoney4, NDfMoney5;
  FixedText<65> NDfChar1;
  FixedText<129> NDfChar2;
  FixedText<257> NDfChar3;
  int32_t NDfHanExphID = 0;
  Currency NDfSItem1, NDfSItem2, NDfSItem3;
  Currency NDfUItem1, NDfUItem2, NDfUItem3;
  int32_t NDfNSykdID = 0;
  int16_t NDfNSmsmKomi = 0;
  int16_t NDfNSmsmReducedTaxHan = 0;
  int16_t NDfNSmsmReducedTaxShi = 0;
  Currency NDfTaxRateShi;
  int16_t NDfTaxCodeKbn = 0;

  friend bool operator==(const SalesSlipLine&, const SalesSlipLine&) = default;
};

// One slip: the header, the detail lines and the consumption-tax lines, kept together so that a
// slip is copied, compared and cleared as a whole.
struct SalesSlip {
  static constexpr int kLines = 200;
  static constexpr int kTaxLines = 20;

  SalesSlipHeader header;
  SalesSlipLine lines[kLines];
  SalesSlipLine taxLines[kTaxLines];

  friend bool operator==(const SalesSlip&, const SalesSlip&) = default;
};

}  // namespace j6360
