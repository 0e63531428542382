#include "client/shipment/LineText.h"

#include "client/slipkit/SlipTextFields.h"

namespace j9460 {

void LineText::BuildCopyText(std::u16string& text, const ShipmentSlipLine& l,
                             const LineProductValues& product, bool costRight) {
  slipkit::SlipTextWriter w(text);
  const auto cost = [&](const com::Currency& value) {
    if (costRight)
      w.Money(value);
    else
      w.Empty();
  };
  w.Int(l.NSykdID);
  w.Int(l.NSykdDkbn);
  w.Int(l.NSykdNHedID);
  w.Int(l.NSykdNSmsmOldID);
  w.Text(l.NSykdNSmsmScd);
  w.Int(l.NSykdMkbn);
  w.Int(l.NSykdNSmsmZkbn);
  w.Int(l.NSykdTax);
  w.Text(l.NSykdTaxCode);
  w.Money(l.NSykdTaxRate);
  w.Int(l.NSykdKomi);  // 10
  w.Int(l.NSykdTketa);
  w.Int(l.NSykdSketa);
  w.Text(l.NSykdMei);
  w.Text(l.NSykdKikaku);
  w.Text(l.NSykdColor);
  w.Text(l.NSykdSize);
  w.Int(l.NSykdNEmsSoOldID);
  w.Text(l.NSykdNEmsCode);
  w.Int(l.NSykdIri);
  w.Int(l.NSykdHako);  // 20
  w.Money(l.NSykdSuryo);
  w.Money(l.NSykdRuikei);
  w.Money(l.NSykdRuikei2);
  w.Int(l.NSykdSumiFlg);
  w.Int(l.NSykdOtiFlg);
  w.Int(l.NSykdEndUriDate);
  w.Text(l.NSykdTani);
  w.Money(l.NSykdTanka);
  cost(l.NSykdGentan);
  w.Money(l.NSykdKingaku);  // 30
  cost(l.NSykdGenka);
  w.Text(l.NSykdBiko);
  w.Money(l.NSykdBaitan);
  w.Money(l.NSykdBaika);
  w.Int(l.NSykdMark);
  w.Money(l.NSykdHyo);
  w.Money(l.NSykdHyo2);
  cost(l.NSykdArari);
  w.Money(l.NSykdSotozei);
  w.Money(l.NSykdUchizei);  // 40
  w.Money(l.NSykdHasu);
  w.Money(l.NSykdSekisouGaku);
  w.Int(l.NSykdNJucdID);
  w.Int(l.NSykdFusenFlag);
  w.Text(l.NSykdFusenString);
  w.Money(l.NSykdSItem1);
  w.Money(l.NSykdSItem2);
  w.Money(l.NSykdSItem3);
  w.Money(l.NSykdUItem1);
  w.Money(l.NSykdUItem2);  // 50
  w.Money(l.NSykdUItem3);
  w.Int(l.NSykdPj1ID);
  w.Text(l.NSykdPj1Code);
  w.Int(l.NSykdPj2ID);
  w.Text(l.NSykdPj2Code);
  w.Int(l.NSykdPj3ID);
  w.Text(l.NSykdPj3Code);
  w.Date(l.NSykdInputDate);
  w.Int(l.NSykdConditionClass);
  w.DateTime(l.NSykdUpdateTime);  // 60
  w.Int(product.komi2);
  w.Int(l.NSykdNSmsmKomi);
  w.Money(l.NSykdTaxRateShi);
  w.Int(l.NSykdNSmsmReducedTaxHan);
  w.Int(l.NSykdNSmsmReducedTaxShi);
  w.Int(product.reducedHan);
  w.Int(product.reducedShi);
  w.Int(product.tax);  // 68
  w.EndLine();
}

void LineText::BuildHeaderLogText(std::u16string& text, const ShipmentSlipHeader& h) {
  slipkit::SlipTextWriter w(text);
  w.Text(u"J9460");
  w.Int(h.NSykhYmd1);
  w.Int(h.NSykhDenno);
  w.Text(h.NSykhNTmsmTcd);
  w.Text(h.NSykhNTmsm3Tcd);
  w.Text(h.NSykhTanmei);
  w.Text(h.NSykhEmployeeCode);
  w.Text(h.NSykhSoshikiCode);
  w.Text(h.NSykhTekmei);
  w.Text(h.NSykhBunrui);
  w.Text(h.NSykhDenkun);
  w.Int(h.NSykhPj2ID);
  w.Text(h.NSykhPj2Code);
  w.Text(h.NSykhPj2Name);
  w.Int(h.NSykhPj3ID);
  w.Text(h.NSykhPj3Code);
  w.Text(h.NSykhPj3Name);
  w.Text(h.NSykhInputUserID);
  w.EndLine();
}

}  // namespace j9460
