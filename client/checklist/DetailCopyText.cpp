#include "client/checklist/DetailCopyText.h"

#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/SlipTextTable.h"
#include "platform/com/Text.h"

namespace j6361 {
namespace {

using Runs = slipkit::LineTextRuns<ChecklistSlipLineColumns>;

// The keys, the product and the quantities up to the remark.
void WriteHead(slipkit::SlipTextWriter& out, const ChecklistSlipLine& d, Screen screen) {
  const bool sales = screen == Screen::kSales;
  const bool purchase = screen == Screen::kPurchase;
  const bool salesOrPurchase = sales || purchase;
  out.Int(d.NDfID);
  out.Int(d.NDfDkbn);
  out.Int(d.NDfNHedID);
  if (salesOrPurchase) {
    out.Int(d.NDfY);
    out.Int(d.NDfM);
    out.Int(d.NDfD);
  }
  if (salesOrPurchase)
    slipkit::WriteFields<ChecklistSlipLine>(out, d, Runs::kRatedGoods);
  else
    slipkit::WriteFields<ChecklistSlipLine>(out, d, Runs::kGoods);
  out.Int(d.NDfKu);
  out.Int(d.NDfIri);
  out.Int(d.NDfHako);
  out.Money(d.NDfSuryo);
  out.Text(d.NDfTani);
  out.Money(d.NDfTanka);
  if (sales)
    out.Money(d.NDfGentan);
  out.Money(d.NDfKingaku);
  if (sales)
    out.Money(d.NDfGenka);
  out.Text(d.NDfBiko);
}

// The prices, taxes, links, note, items, projects and times after the remark.
void WriteTail(slipkit::SlipTextWriter& out, const ChecklistSlipLine& d, Screen screen) {
  const bool sales = screen == Screen::kSales;
  const bool purchase = screen == Screen::kPurchase;
  const bool salesOrPurchase = sales || purchase;
  if (sales) {
    out.Money(d.NDfBaitan);
    out.Money(d.NDfBaika);
    out.Int(d.NDfMark);
  }
  if (salesOrPurchase)
    out.Money(d.NDfHyo);
  if (sales) {
    out.Money(d.NDfHyo2);
    out.Money(d.NDfArari);
  }
  if (salesOrPurchase) {
    out.Money(d.NDfSotozei);
    out.Money(d.NDfUchizei);
    out.Money(d.NDfHasu);
    out.Int(d.NDfNJucdID);
  }
  if (sales)
    out.Int(d.NDfSumiFlg);
  if (purchase)
    out.Int(d.NDfKo);
  if (salesOrPurchase) {
    out.Int(d.NDfDfID);
    out.Text(d.NDfTaxCode);
  }
  out.Int(d.NDfFusenFlag);
  out.Text(d.NDfFusenString);
  if (salesOrPurchase) {
    for (const com::Currency* item :
         {&d.NDfSItem1, &d.NDfSItem2, &d.NDfSItem3, &d.NDfUItem1, &d.NDfUItem2, &d.NDfUItem3})
      out.Money(*item);
  }
  out.Int(d.NDfPj1ID);
  out.Text(d.NDfPj1Code);
  out.Int(d.NDfPj2ID);
  out.Text(d.NDfPj2Code);
  out.Int(d.NDfPj3ID);
  out.Text(d.NDfPj3Code);
  out.Date(d.NDfInputDate);
  if (salesOrPurchase) {
    out.DateTime(d.NDfTankaDT);
    out.Int(d.NDfConditionClass);
  }
  out.DateTime(d.NDfUpdateTime);
  if (!salesOrPurchase)
    return;
  if (sales)
    out.Int(d.NDfNSykdID);
  out.Int(d.NDfTax);
  out.Int(d.NDfNSmsmKomi);
  out.Int(d.NDfNSmsmKomi);
  if (sales) {
    out.Money(d.NDfTaxRateShi);
    out.Int(d.NDfNSmsmReducedTaxHan);
  }
  out.Int(d.NDfNSmsmReducedTaxShi);
  if (sales)
    out.Int(d.NDfNSmsmReducedTaxHan);
  out.Int(d.NDfNSmsmReducedTaxShi);
}

}  // namespace

std::string DetailCopyText(const ChecklistSlip& slip, Screen screen, int32_t first, int32_t last) {
  std::u16string text;
  slipkit::SlipTextWriter out(text);
  for (int32_t row = std::max(first, 0); row <= last && row < ChecklistSlip::kLines; ++row) {
    WriteHead(out, slip.lines[row], screen);
    WriteTail(out, slip.lines[row], screen);
    out.EndLine();
  }
  return com::text::FromUtf16(text);
}

}  // namespace j6361
