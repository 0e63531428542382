// What a fresh slip line takes of the product it is made for, alike on the order and shipment
// lines: the code, names, kind, unit, pieces per case, tax kind, decimals, extra items and the
// product's own tax settings. The prices, the warehouse and the tax inclusion each screen sets
// by its own rules. L is the line's column binding from the schema.
#pragma once

#include "client/slipkit/ProductRecord.h"

namespace slipkit {

template <class L>
void PlaceProductFields(typename L::Record& l, const ProductRecord& p) {
  (l.*L::NSmsmScd).Assign(p.NSmsmScd.view());
  l.*L::NSmsmOldID = p.NSmsmOldID;
  (l.*L::Mei).Assign(p.ObjectName1.view());
  (l.*L::Kikaku).Assign(p.NSmsmKikaku.view());
  (l.*L::Color).Assign(p.NSmsmColor.view());
  (l.*L::Size).Assign(p.NSmsmSize.view());
  l.*L::Mkbn = p.NSmsmMkbn;
  (l.*L::Tani).Assign(p.NSmsmTani.view());
  l.*L::Iri = p.NSmsmIri;
  l.*L::Tax = p.NSmsmTax;
  l.*L::Tketa = p.NSmsmTketa;
  l.*L::Sketa = p.NSmsmSketa;
  l.*L::SItem1 = p.NSmsmSItem1;
  l.*L::SItem2 = p.NSmsmSItem2;
  l.*L::SItem3 = p.NSmsmSItem3;
  l.*L::NSmsmKomi = p.NSmsmKomi2;
  l.*L::TaxRateShi = p.NSmsmTaxRateShi;
  l.*L::NSmsmReducedTaxHan = p.NSmsmReducedTaxHan;
  l.*L::NSmsmReducedTaxShi = p.NSmsmReducedTaxShi;
}

}  // namespace slipkit
