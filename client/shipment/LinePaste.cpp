#include "client/shipment/LinePaste.h"

#include "client/shipment/ShipmentSlip.h"
#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/SlipTextTable.h"

namespace j9460 {
namespace {

// Fields 0 to 25: the product, its kind and tax, its names and the quantities; nothing of the
// source slip's shipping state.
void ReadProductFields(slipkit::SlipTextReader& r, const PasteContext& context,
                       ShipmentSlipLine& l) {
  l.NSykdID = 0;  // field 0: the source's id is not the pasted line's
  r.Check(r.Short(1) == kShipmentKind);
  l.NSykdDkbn = kShipmentKind;
  l.NSykdNHedID = 0;  // field 2: a line of another slip
  slipkit::SlipTextCursor goods(r, 3);
  slipkit::ReadCodedGoods<ShipmentSlipLineColumns>(goods, l, 16);
  l.NSykdTaxCodeKbn = context.taxCodeKind ? context.taxCodeKind(l.NSykdTaxCode.view()) : 0;
  l.NSykdIri = r.Short(19);
  l.NSykdHako = r.Short(20);
  l.NSykdSuryo = r.Money(21);
  l.NSykdRuikei = com::Currency();
  l.NSykdRuikei2 = com::Currency();
  l.NSykdSumiFlg = 0;
  l.NSykdOtiFlg = 0;
}

// Fields 26 to 42: the prices and amounts; the costs only under the cost right.
void ReadAmountFields(slipkit::SlipTextReader& r, const PasteContext& context,
                      ShipmentSlipLine& l) {
  l.NSykdEndUriDate = context.shipDate;  // field 26: the date of the slip it joins
  r.Text(27, l.NSykdTani, 4);
  l.NSykdTanka = r.Money(28);
  if (context.costRight) {
    l.NSykdGentan = r.Money(29);
  } else {
    // A product without a master row has no cost to take.
    const std::optional<com::Currency> cost =
        context.productCost ? context.productCost(l.NSykdNSmsmScd.view()) : std::nullopt;
    l.NSykdGentan = cost.value_or(com::Currency());
  }
  l.NSykdKingaku = r.WholeMoney(30);
  l.NSykdGenka = context.costRight ? r.WholeMoney(31) : com::Currency();
  slipkit::SlipTextCursor prices(r, 32);
  slipkit::ReadNoteAndListPrices<ShipmentSlipLineColumns>(prices, l);
  l.NSykdArari = context.costRight ? r.WholeMoney(38) : com::Currency();
  slipkit::SlipTextCursor tax(r, 39);
  slipkit::ReadLineTax<ShipmentSlipLineColumns>(tax, l);
  l.NSykdSekisouGaku = com::Currency();
}

// Fields 43 to 68: the note, the free items, the projects and the product's tax settings.
void ReadItemFields(slipkit::SlipTextReader& r, const PasteContext& context, ShipmentSlipLine& l,
                    LineProductValues& p) {
  l.NSykdNJucdID = 0;  // field 43: no order line of this slip
  r.Text(45, l.NSykdFusenString, 30);
  l.NSykdFusenFlag = l.NSykdFusenString.empty() ? 0 : 1;
  slipkit::SlipTextCursor items(r, 46);
  slipkit::ReadItems<ShipmentSlipLineColumns>(items, l);
  l.NSykdInputDate = context.today;  // field 58: entered today
  l.NSykdConditionClass = 0;
  l.NSykdUpdateTime = 0;  // field 60: a new line has no stored time
  p.komi2 = r.Short(61);
  l.NSykdNSmsmKomi = r.Short(62);
  slipkit::SlipTextCursor tax(r, 63);
  slipkit::ReadReducedTax<ShipmentSlipLineColumns>(tax, l, p);
  p.taxKind = r.Short(68);
}

}  // namespace

bool LinePaste::PasteLine(std::u16string_view clipboard, int k, const PasteContext& context,
                          ShipmentSlipLine& slot, LineProductValues& product) {
  slipkit::SlipTextReader r(slipkit::SplitFields(slipkit::TextLine(clipboard, k)));
  // Read into a fresh line: the slot changes only when the whole line passed.
  ShipmentSlipLine l = slot;
  LineProductValues p;
  ReadProductFields(r, context, l);
  ReadAmountFields(r, context, l);
  ReadItemFields(r, context, l, p);
  if (!r.valid()) {
    slot = ShipmentSlipLine{};
    slot.NSykdDkbn = kShipmentKind;
    slot.NSykdInputDate = context.today;
    slot.NSykdProgramClass = kProgramId;
    return false;
  }
  slot = l;
  product = p;
  return true;
}

}  // namespace j9460
