/*
 * Commits a typed product code or case count to a detail line. A code is looked up in the product
 * master, priced by the server for the slip's customer and date, and then fills the line, whose
 * existing quantity is committed again under the new product. A case count is turned into a
 * quantity and takes the same quantity checks. Both return true when the entry stands and false
 * after Refuse has handed the old value back to the shared line entry.
 */
#include "client/shipment/ProductEntry.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/ValueText.h"
#include "client/shipment/DetailGridDisplay.h"
#include "client/shipment/LineEntry.h"
#include "client/shipment/LineLookups.h"
#include "client/shipment/MasterAccess.h"
#include "client/shipment/QuantityCommit.h"
#include "client/shipment/ServerCalls.h"
#include "client/shipment/ShipmentSlip.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/Snapshots.h"
#include "client/slipkit/ProductCondition.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"

namespace j9460 {
namespace {

using com::Currency;
using com::Variant;

// The product master's object, and its key kind of a code.
using nuvclient::masters::kByCode;
// The NSykdMkbn of a line whose quantity is stored without pricing and whose tax is not
// recalculated.
constexpr int16_t kQuantityOnlyLine = 4;

}  // namespace

// Returns false in every case, so that a commit can refuse and leave in one statement.
bool ProductEntry::Refuse(int32_t message, const char* key, int32_t row, const Variant& old) {
  e_.RefuseWith(message, key, row, old);
  return false;
}

bool ProductEntry::CommitProductCode(int32_t row, const Variant& typed, const Variant& old) {
  // Compared as text, so a code entered unchanged does not price the line again and overwrite what
  // the clerk has since altered.
  if (nuvclient::ValueText(typed) == nuvclient::ValueText(old))
    return true;
  const ShipmentSlipLine& line = e_.line(row);
  // A line already drawn from keeps its product, since the drawn quantity was counted against it.
  if (line.NSykdSumiFlg == 1 || line.NSykdRuikei != Currency())
    return Refuse(kLineDrawnFrom, "SCODE", row, old);
  if (nuvclient::ValueText(typed).empty())
    return Refuse(kNoProductCode, "SCODE", row, old);
  try {
    return TakeProduct(row, typed, old);
  } catch (const com::ComError& error) {
    // The error has been shown at this point, so the refusal carries message 0 and just puts the
    // old code back.
    e_.messages().ShowComError(error);
    return Refuse(0, "SCODE", row, old);
  }
}

// What the server needs to price product `productId` for the slip's customer and date.
ado::RecordsetPtr ProductEntry::Condition(const ShipmentSlipHeader& h, int32_t productId,
                                          int32_t date) const {
  ado::RecordsetPtr condition = slipkit::ProductCondition(
      {Variant(productId), Variant(nameSource_), Variant(priceSource_), Variant(costSource_),
       Variant(h.NSykhNTmsmTcd.Utf8()), Variant(h.NSykhLink1OldID), Variant(h.NSykhNTmsmBno),
       Variant(h.NSykhNTmsmKake), Variant(h.NSykhNTmsmKan), Variant(h.NSykhNTmsmHasu),
       Variant(date), Variant(h.NSykhTax), std::nullopt, true});
  if (!condition)
    throw com::ComError(com::E_FAIL);
  condition->MoveFirst();
  return condition;
}

bool ProductEntry::TakeProduct(int32_t row, const Variant& typed, const Variant& old) {
  nuvclient::CNUVOMaster2* products = e_.masters().master(kProductMaster);
  const int32_t date = e_.shipDate();
  Variant found;
  // A master object that was not created counts as an unknown product. The lookup uses the ship
  // date, so the record found is the one for that day.
  if (products == nullptr || !products->GetMaster(kByCode, typed, date, &found))
    return Refuse(kUnknownProduct, "SCODE", row, old);
  nuvrs::CWrapRs record(found);
  const int32_t productId = nuvtools::LongValue(record.get_value("NSmsmOldID"));
  ado::RecordsetPtr condition = Condition(e_.slip().header(), productId, date);
  // The master supplies the id; prices and the verdict on whether the product may be used come
  // from the server.
  const ado::RecordsetPtr answer = fronts::ProductsOf(*condition, date);
  if (!answer || answer->RecordCount() == 0)
    return Refuse(0, "SCODE", row, old);
  answer->MoveFirst();
  switch (nuvtools::ShortValue(answer->GetValue("NSmsmResult"))) {
    case kTaken:
      break;
    case kNoProduct:
      return Refuse(kUnknownProduct, "SCODE", row, old);
    case kSideRefused:
      return Refuse(kNotForSale, "SCODE", row, old);
    case kClassExpired:
      return Refuse(kClassOutOfTerm, "SCODE", row, old);
    default:
      // An answer this screen does not know changes nothing.
      return true;
  }

  // Reached only for an accepted product, so a refused code leaves the product settings held by
  // the line entry as they were.
  slipkit::ReadProductRecord(nuvrs::CWrapRs(answer), e_.product());
  return FillLine(row, typed);
}

// The line filled from the product just read, its quantity priced again, and shown.
bool ProductEntry::FillLine(int32_t row, const Variant& typed) {
  // SetLineFromProduct is given nothing but the row, so the product and its code have to be in
  // place before it runs.
  e_.slip().StoreLineProduct(row, e_.product());
  e_.Store(31, row, typed);
  e_.lookups().SetLineFromProduct(row);
  ShipmentSlipLine& line = e_.line(row);
  // The Pj1 id, code and name the line had are not carried over to the new product.
  line.NSykdPj1ID = 0;
  line.NSykdPj1Code.Assign(u"");
  line.NSykdPj1Name.Assign(u"");
  DetailGridDisplay& display = e_.display();
  display.ApplyLineCellFormats(row);
  // On a line with an expansion the pieces per case come from its formula, which is evaluated
  // before the quantity is committed.
  if (line.NSykdHanExphID > 0)
    e_.lookups().EvaluateLineFormula(row, "IRISU", true);
  if (line.NSykdSuryo != Currency() && quantities_.CheckLineQuantityLimit(row, line.NSykdSuryo)) {
    display.ShowDetailLines(row);
    // The old quantity is given as zero, so the unchanged figure is treated as newly entered and
    // priced for the new product.
    if (!quantities_.CommitQuantity(row, line.NSykdSuryo, Variant(Currency()))) {
      // The product stays; the clerk types a quantity it can take.
      e_.Store(40, row, Variant(Currency()));
      display.ShowDetailLines(row);
      e_.pendingCell().Mark("SURYO", row);
      e_.PostReturn();
      return true;
    }
  } else if (line.NSykdSuryo != Currency()) {
    // The quantity is beyond the limit: it is not committed here, and the pending cell's key is
    // pointed at the quantity.
    e_.pendingCell().key = "SURYO";
  }
  // The product's tax class at the slip date gives the line its code and rate; the tax of an
  // amount the quantity already made follows them.
  display.RefreshLineTaxCode(row);
  display.RedisplayLine(row);
  // Tax is worked out after the tax code refresh because it uses the rate that sets. Profit is
  // shown for kinds 0 and 1 alone.
  if (line.NSykdMkbn != kQuantityOnlyLine) {
    e_.arithmetic().RecalcLineTax(line.NSykdKingaku, line.NSykdTaxRate, row);
    if (line.NSykdMkbn == 0 || line.NSykdMkbn == 1)
      e_.ShowLineProfit(row);
  }
  e_.LineTaken(row);
  line.NSykdProgramClass.Assign(u"J9460");
  return true;
}

bool ProductEntry::CommitCaseCount(int32_t row, const Variant& typed, const Variant& old) {
  Currency cases;
  if (!LineEntry::ToNumber(typed, cases))
    return Refuse(0, "HAKOSU", row, old);
  const Currency pieces = e_.CellMoney("IRISU", row);
  // Read before anything is committed, because CommitQuantity needs the quantity being replaced.
  const Variant oldQuantity = e_.Cell("SURYO", row);
  // Zero cases clears the count and leaves the quantity alone, so a line can be entered in loose
  // pieces.
  if (cases == Currency())
    return e_.Store(39, row, Variant(int16_t{0})) || Refuse(0, "HAKOSU", row, old);
  Currency quantity;
  try {
    // 12 pieces a case and 5 cases make 60. A product too large for the currency type becomes
    // kAmountBound, so the checks below judge it like any other quantity.
    quantity = pieces * cases;
  } catch (const com::ComError&) {
    quantity = Currency::Int(SlipArithmetic::kAmountBound);
  }
  const ShipmentSlipLine& line = e_.line(row);
  // This kind skips the drawn-quantity check and CommitQuantity: once within the limit, count and
  // quantity are simply stored.
  if (line.NSykdMkbn == kQuantityOnlyLine) {
    if (!quantities_.CheckLineQuantityLimit(row, quantity))
      return Refuse(0, "HAKOSU", row, old);
    if (!e_.Store(39, row, typed))
      return Refuse(0, "HAKOSU", row, old);
    e_.Put("SURYO", 40, row, Variant(quantity));
    return true;
  }
  // With 30 already drawn and 12 pieces a case, 2 cases make 24 and are refused, while 3 make 36
  // and pass.
  if (!e_.slip().IsQuantityNotBelowRuikei(quantity, row))
    return Refuse(kBelowDrawn, "HAKOSU", row, old);
  int16_t caseCount = 0;
  try {
    // Converted before the quantity is committed, so a count that does not fit 16 bits is refused
    // while the line is still unchanged.
    caseCount = nuvtools::ShortValue(typed);
  } catch (const com::ComError&) {
    return Refuse(0, "HAKOSU", row, old);
  }
  if (!quantities_.CheckLineQuantityLimit(row, quantity) ||
      !quantities_.CommitQuantity(row, quantity, oldQuantity))
    return Refuse(0, "HAKOSU", row, old);
  // The count is stored after the quantity was accepted, so a refusal cannot leave a new count
  // beside the old quantity.
  e_.SetCell("SURYO", row, Variant(quantity));
  e_.Store(39, row, Variant(caseCount));
  return true;
}

}  // namespace j9460
