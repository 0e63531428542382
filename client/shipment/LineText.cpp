/*
 * Writes a shipment line or header as text by handing its fields, singly or in shared runs, to a
 * SlipTextWriter over the caller's string. The text holds no field names, so the order of the
 * calls is the format; the numbers beside the calls count positions from 0.
 */
#include "client/shipment/LineText.h"

#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/SlipTextTable.h"

namespace j9460 {
namespace {

using Runs = slipkit::LineTextRuns<ShipmentSlipLineColumns>;
using HeaderRuns = slipkit::SalesSideHeaderRuns<ShipmentSlipHeaderColumns>;

}  // namespace

void LineText::BuildCopyText(std::u16string& text, const ShipmentSlipLine& l,
                             const LineProductValues& product, bool costRight) {
  slipkit::SlipTextWriter w(text);
  w.Int(l.NSykdID);
  w.Int(l.NSykdDkbn);
  w.Int(l.NSykdNHedID);
  slipkit::WriteFields<ShipmentSlipLine>(w, l, Runs::kCodedGoods);  // 3 to 18
  w.Int(l.NSykdIri);
  w.Int(l.NSykdHako);  // 20
  w.Money(l.NSykdSuryo);
  w.Money(l.NSykdRuikei);
  w.Money(l.NSykdRuikei2);
  w.Int(l.NSykdSumiFlg);
  w.Int(l.NSykdOtiFlg);
  w.Int(l.NSykdEndUriDate);
  w.Text(l.NSykdTani);
  slipkit::WriteFields<ShipmentSlipLine>(w, l, Runs::kAmounts, costRight);  // 28 to 41
  w.Money(l.NSykdSekisouGaku);
  w.Int(l.NSykdNJucdID);
  w.Int(l.NSykdFusenFlag);
  w.Text(l.NSykdFusenString);
  slipkit::WriteFields<ShipmentSlipLine>(w, l, Runs::kItems);  // 46 to 57
  w.Date(l.NSykdInputDate);
  w.Int(l.NSykdConditionClass);
  w.DateTime(l.NSykdUpdateTime);  // 60
  w.Int(product.komi2);
  w.Int(l.NSykdNSmsmKomi);
  // These fields fill positions 63 to 67: NSykdNSmsmKomi stands at 62 and the tax kind must land
  // on 68, the last of the 69. A field added or dropped anywhere shifts all that follow it.
  slipkit::WriteReducedTax<ShipmentSlipLineColumns>(w, l, product);
  w.Int(product.taxKind);  // 68
  w.EndLine();
}

void LineText::BuildHeaderLogText(std::u16string& text, const ShipmentSlipHeader& h) {
  slipkit::SlipTextWriter w(text);
  w.Text(u"J9460");
  w.Int(h.NSykhYmd1);
  w.Int(h.NSykhDenno);
  slipkit::WriteFields<ShipmentSlipHeader>(w, h, HeaderRuns::kParties);
  w.EndLine();
}

}  // namespace j9460
