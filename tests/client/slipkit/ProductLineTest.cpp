// A fresh order or shipment line takes the product's code, texts, kind, unit, decimals, extra
// items and tax settings, each text cut at the line's room; what the screens set by their own
// rules (prices, warehouse, tax inclusion) it leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/slipkit/ProductLine.h"
#include "slipforms/j5240.h"
#include "slipforms/j9460.h"

namespace {

using com::Currency;

slipkit::ProductRecord Product() {
  slipkit::ProductRecord p;
  p.NSmsmScd.AssignUtf8("P-1001");
  p.NSmsmOldID = 1001;
  p.ObjectName1.AssignUtf8(std::string(40, 'N'));
  p.NSmsmKikaku.AssignUtf8("A4");
  p.NSmsmColor.AssignUtf8("白");
  p.NSmsmSize.AssignUtf8("LL");
  p.NSmsmMkbn = 1;
  p.NSmsmTani.AssignUtf8("冊");
  p.NSmsmIri = 12;
  p.NSmsmTax = 3;
  p.NSmsmTketa = 2;
  p.NSmsmSketa = 1;
  p.NSmsmSItem1 = Currency::Int(1);
  p.NSmsmSItem2 = Currency::Int(2);
  p.NSmsmSItem3 = Currency::Int(3);
  p.NSmsmKomi = 1;
  p.NSmsmKomi2 = 2;
  p.NSmsmTaxRateShi = Currency::Text("0.08");
  p.NSmsmReducedTaxHan = 1;
  p.NSmsmReducedTaxShi = 2;
  p.NSmsmBaika = Currency::Int(500);
  return p;
}

template <class L>
void ExpectProductFields(const char* screen) {
  SCOPED_TRACE(screen);
  const slipkit::ProductRecord p = Product();
  auto line = std::make_unique<typename L::Record>();
  typename L::Record& l = *line;
  slipkit::PlaceProductFields<L>(l, p);
  EXPECT_EQ((l.*L::NSmsmScd).Utf8(), "P-1001");
  EXPECT_EQ(l.*L::NSmsmOldID, 1001);
  EXPECT_EQ((l.*L::Mei).Utf8(), std::string(40, 'N').substr(0, (l.*L::Mei).kCapacity));
  EXPECT_EQ((l.*L::Kikaku).Utf8(), "A4");
  EXPECT_EQ((l.*L::Color).Utf8(), "白");
  EXPECT_EQ((l.*L::Size).Utf8(), "LL");
  EXPECT_EQ(l.*L::Mkbn, 1);
  EXPECT_EQ((l.*L::Tani).Utf8(), "冊");
  EXPECT_EQ(l.*L::Iri, 12);
  EXPECT_EQ(l.*L::Tax, 3);
  EXPECT_EQ(l.*L::Tketa, 2);
  EXPECT_EQ(l.*L::Sketa, 1);
  EXPECT_EQ(l.*L::SItem1, Currency::Int(1));
  EXPECT_EQ(l.*L::SItem2, Currency::Int(2));
  EXPECT_EQ(l.*L::SItem3, Currency::Int(3));
  // The line's product tax inclusion is the product's second one; its own the screen decides.
  EXPECT_EQ(l.*L::NSmsmKomi, 2);
  EXPECT_EQ(l.*L::Komi, 0);
  EXPECT_EQ(l.*L::TaxRateShi, Currency::Text("0.08"));
  EXPECT_EQ(l.*L::NSmsmReducedTaxHan, 1);
  EXPECT_EQ(l.*L::NSmsmReducedTaxShi, 2);
  EXPECT_EQ(l.*L::Tanka, Currency());
  EXPECT_TRUE((l.*L::NEmsCode).empty());
}

TEST(ProductLine, OrderAndShipmentLinesTakeTheSameProductFields) {
  ExpectProductFields<j5240::OrderSlipLineColumns>("order");
  ExpectProductFields<j9460::ShipmentSlipLineColumns>("shipment");
}

}  // namespace
