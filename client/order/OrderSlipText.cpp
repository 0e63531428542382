#include "client/order/OrderSlipText.h"

#include "client/slipkit/SlipTextFields.h"

namespace j5240 {
namespace {

using com::Currency;
using slipkit::SlipTextReader;
using slipkit::SlipTextWriter;

}  // namespace

void OrderSlipText::AppendLineText(std::u16string& out, const OrderSlipLine& l,
                                   const LineMemo& memo, const TextMode& mode) {
  SlipTextWriter w(out);
  const bool o = mode.orderReceived;
  const auto costly = [&](const Currency& value) {
    if (mode.grossProfitRight)
      w.Money(value);
    else
      w.Empty();
  };
  w.Int(l.NJucdDkbn);
  w.Int(l.NJucdNHedID);
  w.Int(l.NJucdNSmsmOldID);
  w.Text(l.NJucdNSmsmScd);
  w.Int(l.NJucdMkbn);
  w.Int(l.NJucdNSmsmZkbn);
  w.Int(l.NJucdTax);
  w.Text(l.NJucdTaxCode);
  w.Money(l.NJucdTaxRate);
  w.Int(l.NJucdKomi);
  w.Int(l.NJucdTketa);
  w.Int(l.NJucdSketa);
  w.Text(l.NJucdMei);
  w.Text(l.NJucdKikaku);
  w.Text(l.NJucdColor);
  w.Text(l.NJucdSize);
  w.Int(l.NJucdNEmsSoOldID);
  w.Text(l.NJucdNEmsCode);
  w.Int(l.NJucdIri);
  w.Int(l.NJucdHako);
  w.Money(l.NJucdSuryo);
  w.Text(l.NJucdTani);
  w.Money(l.NJucdTanka);
  if (o)
    costly(l.NJucdGentan);
  w.Money(l.NJucdKingaku);
  if (o)
    costly(l.NJucdGenka);
  w.Text(l.NJucdBiko);
  if (o) {
    w.Money(l.NJucdBaitan);
    w.Money(l.NJucdBaika);
    w.Int(l.NJucdMark);
  }
  w.Money(l.NJucdHyo);
  if (o) {
    w.Money(l.NJucdHyo2);
    costly(l.NJucdArari);
    w.Money(l.NJucdSotozei);
    w.Money(l.NJucdUchizei);
    w.Money(l.NJucdHasu);
  } else {
    w.Int(l.NJucdLinkID);
  }
  w.Int(l.NJucdSumiFlg);
  w.Int(l.NJucdFusenFlag);
  w.Text(l.NJucdFusenString);
  w.Date(l.NJucdInputDate);
  w.DateTime(l.NJucdUpdateTime);
  w.Text(l.NJucdProgramClass);
  w.Money(l.NJucdZan);
  Currency done = l.NJucdRuikei;
  if (o && com::FAILED(Currency::Add(l.NJucdRuikei, l.NJucdHaraiRuikei, done)))
    done = l.NJucdRuikei;
  w.Money(done);
  for (const Currency* item : {&l.NJucdSItem1, &l.NJucdSItem2, &l.NJucdSItem3, &l.NJucdUItem1,
                               &l.NJucdUItem2, &l.NJucdUItem3})
    w.Money(*item);
  w.Int(l.NJucdPj1ID);
  w.Text(l.NJucdPj1Code);
  w.Int(l.NJucdPj2ID);
  w.Text(l.NJucdPj2Code);
  w.Int(l.NJucdPj3ID);
  w.Text(l.NJucdPj3Code);
  w.Money(l.NJucdJHZan);
  if (o)
    w.Int(memo.taxInclusion);
  w.Money(l.NJucdTaxRateShi);
  w.Int(l.NJucdNSmsmReducedTaxHan);
  w.Int(l.NJucdNSmsmReducedTaxShi);
  w.Int(memo.salesReduced);
  w.Int(memo.purchaseReduced);
  w.Int(memo.taxClass);
  w.Text(l.NJucdTaxCode);
  w.EndLine();
}

void OrderSlipText::AppendHeaderText(std::u16string& out, const OrderSlipHeader& h,
                                     std::u16string_view programId, bool orderReceived) {
  SlipTextWriter w(out);
  w.Text(programId);
  w.Int(h.NJuchYmd1);
  w.Int(h.NJuchYmd2);
  w.Int(h.NJuchDenno);
  w.Text(h.NJuchNTmsmTcd);
  if (orderReceived)
    w.Text(h.NJuchNTmsm3Tcd);
  w.Text(h.NJuchTanmei);
  w.Text(h.NJuchEmployeeCode);
  w.Text(h.NJuchSoshikiCode);
  w.Text(h.NJuchTekmei);
  w.Int(h.NJuchPj2ID);
  w.Text(h.NJuchPj2Code);
  w.Text(h.NJuchPj2Name);
  w.Int(h.NJuchPj3ID);
  w.Text(h.NJuchPj3Code);
  w.Text(h.NJuchPj3Name);
  w.Text(h.NJuchInputUserID);
  w.EndLine();
}

bool OrderSlipText::PasteLine(std::u16string_view record, OrderSlipLine& line, LineMemo& memo,
                              const OrderSlipLine& cleared, const TextMode& mode,
                              const PasteTarget& target) {
  const bool o = mode.orderReceived;
  const size_t columns = Columns(o);
  std::vector<std::u16string_view> fields = slipkit::SplitFields(record);
  // A copied record ends with a tab: the text after it is empty.
  const bool shaped =
      record.size() <= kMaxRecord && fields.size() == columns + 1 && fields.back().empty();
  if (!shaped) {
    line = cleared;
    return false;
  }
  fields.pop_back();
  SlipTextReader r(std::move(fields));
  OrderSlipLine l = line;
  LineMemo m = memo;
  size_t i = 0;
  // A text of at most `limit` characters, never more than its field holds.
  const auto text = [&](auto& field, size_t limit) {
    const std::u16string_view raw = r.Raw(i);
    r.Check(raw.size() <= limit &&
            raw.size() <= std::remove_reference_t<decltype(field)>::kCapacity);
    r.Text(i++, field);
  };
  // A number column must be a number: text that is not one refuses the record.
  const auto money = [&]() {
    const std::u16string_view raw = r.Raw(i);
    Currency value;
    r.Check(raw.empty() || com::SUCCEEDED(Currency::FromText(com::text::FromUtf16(raw), value)));
    return r.Money(i++);
  };
  const auto whole = [&]() {
    const std::u16string_view raw = r.Raw(i);
    Currency value;
    r.Check(raw.empty() || com::SUCCEEDED(Currency::FromText(com::text::FromUtf16(raw), value)));
    return r.WholeMoney(i++);
  };
  const auto integer = [&]() {
    const std::u16string_view raw = r.Raw(i);
    const int32_t value = r.Int(i++);
    r.Check(raw.empty() || raw == u"0" || value != 0);
    return value;
  };
  const auto shortInt = [&]() {
    const int32_t value = integer();
    r.Check(value >= INT16_MIN && value <= INT16_MAX);
    return static_cast<int16_t>(value);
  };
  const auto ranged = [&](int16_t low, int16_t high) {
    const int16_t value = shortInt();
    r.Check(value >= low && value <= high);
    return value;
  };

  r.Check(shortInt() == target.slipKind);
  integer();  // the header id: the pasted line belongs to this slip
  l.NJucdNHedID = target.headerId;
  l.NJucdNSmsmOldID = integer();
  // The product code field holds 13 characters: a longer code is refused, never cut.
  text(l.NJucdNSmsmScd, 13);
  l.NJucdMkbn = ranged(0, 4);
  l.NJucdNSmsmZkbn = ranged(0, 1);
  l.NJucdTax = ranged(0, 9);
  text(l.NJucdTaxCode, 2);
  l.NJucdTaxRate = money();
  l.NJucdKomi = ranged(0, 1);
  l.NJucdTketa = ranged(0, 2);
  l.NJucdSketa = ranged(0, 3);
  text(l.NJucdMei, 40);
  text(l.NJucdKikaku, 36);
  text(l.NJucdColor, 7);
  text(l.NJucdSize, 5);
  l.NJucdNEmsSoOldID = integer();
  text(l.NJucdNEmsCode, 4);
  l.NJucdIri = shortInt();
  l.NJucdHako = shortInt();
  l.NJucdSuryo = money();
  text(l.NJucdTani, 4);
  l.NJucdTanka = money();
  if (o) {
    const Currency cost = money();
    l.NJucdGentan = mode.grossProfitRight || !target.productCost
                        ? cost
                        : target.productCost(l.NJucdNSmsmScd.view(), target.slipDate);
  }
  l.NJucdKingaku = whole();
  if (o)
    l.NJucdGenka = whole();
  text(l.NJucdBiko, 20);
  if (o) {
    l.NJucdBaitan = money();
    l.NJucdBaika = whole();
    l.NJucdMark = ranged(0, 1);
  }
  l.NJucdHyo = money();
  if (o) {
    l.NJucdHyo2 = money();
    l.NJucdArari = whole();
    l.NJucdSotozei = whole();
    l.NJucdUchizei = whole();
    l.NJucdHasu = money();
  } else {
    integer();
    l.NJucdLinkID = 0;
  }
  l.NJucdSumiFlg = shortInt();
  shortInt();
  text(l.NJucdFusenString, 30);
  l.NJucdFusenFlag = l.NJucdFusenString.view().empty() ? 0 : 1;
  {
    const std::u16string_view raw = r.Raw(i);
    l.NJucdInputDate = r.Date(i++);
    r.Check(raw.empty() || raw == u"0000/00/00" || l.NJucdInputDate != 0);
  }
  l.NJucdUpdateTime = r.DateTime(i++);
  text(l.NJucdProgramClass, 5);
  l.NJucdZan = money();
  l.NJucdRuikei = money();
  for (Currency* item : {&l.NJucdSItem1, &l.NJucdSItem2, &l.NJucdSItem3, &l.NJucdUItem1,
                         &l.NJucdUItem2, &l.NJucdUItem3})
    *item = money();
  l.NJucdPj1ID = integer();
  text(l.NJucdPj1Code, 16);
  l.NJucdPj2ID = integer();
  text(l.NJucdPj2Code, 16);
  l.NJucdPj3ID = integer();
  text(l.NJucdPj3Code, 16);
  l.NJucdJHZan = money();
  if (o)
    m.taxInclusion = shortInt();
  l.NJucdTaxRateShi = money();
  l.NJucdNSmsmReducedTaxHan = shortInt();
  l.NJucdNSmsmReducedTaxShi = shortInt();
  m.salesReduced = shortInt();
  m.purchaseReduced = shortInt();
  m.taxClass = shortInt();
  text(l.NJucdTaxCode, 2);
  if (target.taxCodeKind)
    l.NJucdTaxCodeKbn = target.taxCodeKind(l.NJucdTaxCode.view());
  if (!r.valid()) {
    line = cleared;
    return false;
  }
  line = l;
  memo = m;
  return true;
}

}  // namespace j5240
