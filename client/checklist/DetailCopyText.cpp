/*
 * Writes the chosen detail lines of a slip as tab-separated text. Sales lines go through the
 * shared sales line writer, while purchase and shipment lines are put together here from a head up
 * to the remark and a tail after it. Both halves take the same purchase flag, which adds the
 * fields that shipment lines lack. The text grows in UTF-16 and is converted to UTF-8 once at the
 * end.
 */
#include "client/checklist/DetailCopyText.h"

#include "client/slipkit/SalesLineText.h"
#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/SlipTextTable.h"
#include "platform/com/Text.h"

namespace j6361 {
namespace {

using Runs = slipkit::LineTextRuns<ChecklistSlipLineColumns>;
using SalesText = slipkit::SalesLineText<ChecklistSlipLineColumns>;

// A purchase or shipment slip's keys, product and quantities up to the remark.
void WriteHead(slipkit::SlipTextWriter& out, const ChecklistSlipLine& d, bool purchase) {
  out.Int(d.NDfID);
  out.Int(d.NDfDkbn);
  out.Int(d.NDfNHedID);
  // Only purchase lines carry year, month and day here, and their goods come from the rated run of
  // fields rather than the plain one.
  if (purchase) {
    out.Int(d.NDfY);
    out.Int(d.NDfM);
    out.Int(d.NDfD);
    slipkit::WriteFields<ChecklistSlipLine>(out, d, Runs::kRatedGoods);
  } else {
    slipkit::WriteFields<ChecklistSlipLine>(out, d, Runs::kGoods);
  }
  out.Int(d.NDfKu);
  out.Int(d.NDfIri);
  out.Int(d.NDfHako);
  out.Money(d.NDfSuryo);
  out.Text(d.NDfTani);
  out.Money(d.NDfTanka);
  out.Money(d.NDfKingaku);
  out.Text(d.NDfBiko);
}

// The prices, taxes, links, note, items, projects and times after the remark.
void WriteTail(slipkit::SlipTextWriter& out, const ChecklistSlipLine& d, bool purchase) {
  if (purchase) {
    out.Money(d.NDfHyo);
    out.Money(d.NDfSotozei);
    out.Money(d.NDfUchizei);
    out.Money(d.NDfHasu);
    out.Int(d.NDfNJucdID);
    out.Int(d.NDfKo);
    out.Int(d.NDfDfID);
    out.Text(d.NDfTaxCode);
  }
  out.Int(d.NDfFusenFlag);
  out.Text(d.NDfFusenString);
  if (purchase)
    slipkit::WriteFields<ChecklistSlipLine>(out, d, Runs::kFreeItems);
  slipkit::WriteFields<ChecklistSlipLine>(out, d, Runs::kProjects);
  out.Date(d.NDfInputDate);
  if (purchase) {
    out.DateTime(d.NDfTankaDT);
    out.Int(d.NDfConditionClass);
  }
  out.DateTime(d.NDfUpdateTime);
  // A shipment line ends with its update time.
  if (!purchase)
    return;
  out.Int(d.NDfTax);
  out.Int(d.NDfNSmsmKomi);
  out.Int(d.NDfNSmsmKomi);
  out.Int(d.NDfNSmsmReducedTaxShi);
  out.Int(d.NDfNSmsmReducedTaxShi);
}

}  // namespace

std::string DetailCopyText(const ChecklistSlip& slip, Screen screen, int32_t first, int32_t last) {
  std::u16string text;
  slipkit::SlipTextWriter out(text);
  const bool purchase = screen == Screen::kPurchase;
  // Both ends are limited to the record, so a range of -1 to 250 copies rows 0 to 199, and a first
  // row after the last gives an empty text.
  for (int32_t row = std::max(first, 0); row <= last && row < ChecklistSlip::kLines; ++row) {
    const ChecklistSlipLine& d = slip.lines[row];
    if (screen == Screen::kSales) {
      // As the sales slip screen copies it, costs and all; the codes are the line's own.
      SalesText::Write(out, d,
                       {d.NDfTax, d.NDfNSmsmKomi, d.NDfNSmsmReducedTaxHan, d.NDfNSmsmReducedTaxShi},
                       true);
      // The lines written by the sales writer skip the EndLine call below, which belongs to the
      // head and tail pair.
      continue;
    }
    WriteHead(out, d, purchase);
    WriteTail(out, d, purchase);
    out.EndLine();
  }
  return com::text::FromUtf16(text);
}

}  // namespace j6361
