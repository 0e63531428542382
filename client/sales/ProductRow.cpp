/*
 * Carries a product from the master's answer to a slip line in two steps: one method reads the
 * recordset into a plain record, the other rebuilds a line from that record. The second needs no
 * recordset, only the record, the customer's komi value and today's date. Neither keeps state
 * between calls.
 */
#include "client/sales/ProductRow.h"

#include "client/sales/ScreenConstants.h"
#include "client/slipkit/ProductPrices.h"
#include "platform/com/Text.h"

namespace j6360 {
// Reads the first row only, so the answer must hold one. The result code is copied unjudged; the
// caller has to look at it before using the rest.
ProductRecord ProductRow::Read(ado::Recordset& answer) {
  answer.MoveFirst();
  const auto value = [&](std::string_view name) {
    // A column the answer lacks and a null value both become an empty variant, so the conversions
    // below treat them alike.
    if (answer.FieldIndex(name) < 0)
      return com::Variant();
    com::Variant v = answer.GetValue(name);
    return v.IsNull() ? com::Variant() : v;
  };
  const auto text = [&](std::string_view name) {
    const com::Variant v = value(name);
    return v.IsEmpty() ? std::u16string() : com::text::ToUtf16(v.ToText());
  };
  ProductRecord p;
  p.result = value("NSmsmResult").ToI4();
  p.oldId = value("NSmsmOldID").ToI4();
  p.code = text("NSmsmScd");
  p.name = text("ObjectName1");
  p.standard = text("NSmsmKikaku");
  p.color = text("NSmsmColor");
  p.size = text("NSmsmSize");
  p.unit = text("NSmsmTani");
  p.warehouseCode = text("NEmsCode");
  p.warehouseOldId = value("NEmsOldID").ToI4();
  p.systemKind = value("NSmsmSyskbn").ToI2();
  p.lineKind = value("NSmsmMkbn").ToI2();
  p.stockClass = value("NSmsmZkbn").ToI2();
  p.taxKind = value("NSmsmTax").ToI2();
  p.komi = value("NSmsmKomi").ToI2();
  p.komi2 = value("NSmsmKomi2").ToI2();
  p.priceDecimals = value("NSmsmTketa").ToI2();
  p.quantityDecimals = value("NSmsmSketa").ToI2();
  p.pieces = value("NSmsmIri").ToI2();
  p.salesKind = value("NDfKu").ToI2();
  p.cases = value("NDfHako").ToI2();
  p.quantity = value("NDfSuryo").ToCy();
  p.reducedTaxHan = value("NSmsmReducedTaxHan").ToI2();
  p.reducedTaxShi = value("NSmsmReducedTaxShi").ToI2();
  p.salesExpression = value("NSmsmHExp").ToI4();
  p.standardPrice = value("NSmsmHyo").ToCy();
  p.unitPrice = value("NSmsmBaika").ToCy();
  p.cost = value("NSmsmGen").ToCy();
  p.purchaseTaxRate = value("NSmsmTaxRateShi").ToCy();
  p.items[0] = value("NSmsmSItem1").ToCy();
  p.items[1] = value("NSmsmSItem2").ToCy();
  p.items[2] = value("NSmsmSItem3").ToCy();
  return p;
}

// Everything the line held is replaced, apart from the two fusen fields.
void ProductRow::Put(const ProductRecord& product, SalesSlipLine& line, int16_t customerKomi,
                     int32_t today) {
  // Saved before the reset below, which would otherwise wipe them.
  const int16_t fusenFlag = line.NDfFusenFlag;
  const auto fusenText = line.NDfFusenString;
  // Starting from a fresh line keeps values of the previous product from surviving in fields not
  // set below; the line's project goes too.
  line = SalesSlipLine{};
  line.NDfFusenFlag = fusenFlag;
  line.NDfFusenString = fusenText;
  line.NDfDkbn = kSalesDataKind;
  line.NDfInputDate = today;
  line.NDfNSmsmScd.Assign(product.code);
  line.NDfNSmsmOldID = product.oldId;
  line.NDfMei.Assign(product.name);
  line.NDfKikaku.Assign(product.standard);
  line.NDfColor.Assign(product.color);
  line.NDfSize.Assign(product.size);
  line.NDfMkbn = product.lineKind;
  line.NDfTani.Assign(product.unit);
  line.NDfIri = product.pieces;
  line.NDfTax = product.taxKind;
  line.NDfTketa = product.priceDecimals;
  line.NDfSketa = product.quantityDecimals;
  line.NDfHanExphID = product.salesExpression;
  line.NDfSItem1 = product.items[0];
  line.NDfSItem2 = product.items[1];
  line.NDfSItem3 = product.items[2];
  line.NDfNSmsmKomi = product.komi2;
  line.NDfNSmsmReducedTaxHan = product.reducedTaxHan;
  line.NDfNSmsmReducedTaxShi = product.reducedTaxShi;
  line.NDfTaxRateShi = product.purchaseTaxRate;
  // A product without a warehouse code gets "0000", so the code is never left empty; the id is
  // taken as read.
  line.NDfNEmsCode.Assign(product.warehouseCode.empty() ? u"0000" : product.warehouseCode);
  line.NDfNEmsSoOldID = product.warehouseOldId;
  // The product's own setting wins: 1 gives 1 and 2 gives 0. Any other value falls back to the
  // customer's, so a product with 0 and a customer with 1 gives 1.
  line.NDfKomi = product.komi == 1 ? 1 : (product.komi == 2 ? 0 : customerKomi);
  const int16_t kind = product.lineKind;
  slipkit::PlaceProductPrices<SalesSlipLineColumns>(
      line, {kind, product.standardPrice, product.cost, product.unitPrice, product.cases,
             product.quantity, product.stockClass});
  // Any line kind other than 0 forces 9 whatever the product says: kind 1 with sales kind 2 gives
  // 9, kind 0 with sales kind 2 gives 2. Being set after the prices are placed, this value is the
  // one that stands.
  line.NDfKu = kind != 0 ? 9 : product.salesKind;
}

}  // namespace j6360
