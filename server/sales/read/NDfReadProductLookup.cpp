/*
 * Reads one product version, checks whether the slip may use it and answers a single result row
 * carrying the check's code. Checked picks the code; only for code 0 does BuildProductRow fill the
 * row and BoundRowPrices then work on it. The purchase tax rate is added for refused products too,
 * and a missing product ends the lookup before any of this.
 */
#include "server/sales/read/NDfReadProductLookup.h"

#include <iterator>
#include <optional>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/tools/Dates.h"
#include "schemagen/columns/masters.h"
#include "server/framework/ComFailure.h"
#include "server/framework/NuvBase.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadDigitRules.h"
#include "server/sales/read/NDfReadLookupParts.h"
#include "server/sales/read/NDfReadPriceTax.h"
#include "server/sales/read/NDfReadProductLine.h"
#include "server/sales/read/NDfReadProductRow.h"

namespace nuvndfregist {
namespace {

using com::Variant;

enum ProductCode : int32_t {
  kUsable = 0,
  kNoProduct = 100,
  kKindRefused = 101,
  kSideRefused = 102,
  kStockRefused = 103,
  kClassExpired = 105,
  kProductExpiredLater = 106,
  kClassExpiredLater = 107,
};

constexpr int16_t kProductKindExempt = 4;

bool ProductHolds(const ado::Recordset& product, int32_t date) {
  return PeriodHolds(LongValue(product, "NSmsmRealStartDate"),
                     LongValue(product, "NSmsmRealEndDate"), date);
}

// The code of the checks on the product; kUsable when the slip may use it.
int32_t Checked(int16_t kind, const ado::Recordset& instruction, const ado::Recordset& product,
                int32_t referenceDate) {
  // The value is the class that is refused, not the one required: NSmsmSyskbn 2 refuses kind 25
  // but lets kind 10 go on, and 1 does the reverse.
  const int16_t side = IsSalesSideKind(kind) ? 2 : 1;
  if (LongValue(product, "NSmsmSyskbn") == side)
    return kSideRefused;
  const int16_t productKind = ShortValue(product, "NSmsmMkbn");
  const bool exempt = productKind == kProductKindExempt;
  int32_t code = kUsable;
  // The code is kept instead of returned, because on kind 50 the checks at the second date may
  // still replace it.
  if (!exempt && !ClassificationsHold(product, referenceDate))
    code = kClassExpired;
  if (kind == 50) {
    const int32_t second = LongValue(instruction, "NDfhYmd3");
    // An instruction without a valid second date skips both later checks, leaving the result for
    // the reference date.
    if (nuvtools::IsValidDate(second)) {
      if (!ProductHolds(product, second))
        code = kProductExpiredLater;
      // Not an else branch: when both the product and a classification fail at the second date,
      // 107 replaces 106.
      if (!exempt && !ClassificationsHold(product, second))
        code = kClassExpiredLater;
    }
  }
  // Sales kinds and kind 10 have no limits on product kind or stock class. Past this point the
  // code is 0, so the returns below lose no earlier refusal.
  if (code != kUsable || IsSalesSideKind(kind) || kind == 10)
    return code;
  if (kind == 85) {
    // The field's presence is tested first because an instruction may come without Hoho. On kind
    // 85, product kind 1 is refused with Hoho 3 and accepted with another value, while product
    // kind 3 is refused either way.
    const bool byHoho = framework::HasRecordsetField(instruction, "Hoho") &&
                        ShortValue(instruction, "Hoho") == 3 && productKind != 0;
    return byHoho || productKind == 3 ? kKindRefused : kUsable;
  }
  // Tested before the stock class, so a product failing both is reported as 101, not 103.
  if (productKind != 0)
    return kKindRefused;
  return ShortValue(product, "NSmsmZkbn") != 0 ? kStockRefused : kUsable;
}

}  // namespace

bool ClassificationsHold(const ado::Recordset& product, int32_t date) {
  using nuvschema::columns::kNSmsmClassEnds;
  using nuvschema::columns::kNSmsmClassStarts;
  // Starts and ends are paired by index, so a column added to one list needs its partner at the
  // same place in the other.
  static_assert(std::size(kNSmsmClassStarts) == std::size(kNSmsmClassEnds));
  for (size_t i = 0; i < std::size(kNSmsmClassStarts); ++i) {
    if (!PeriodHolds(LongValue(product, kNSmsmClassStarts[i]),
                     LongValue(product, kNSmsmClassEnds[i]), date))
      return false;
  }
  return true;
}

void WritePurchaseTaxRate(ReadCall& call, const ado::Recordset& product,
                          const ado::Recordset& instruction, ado::Recordset& result) {
  // The rate is read at the slip date NDfhYmd1, not at the reference date. ReadTaxRateRecord does
  // not raise when the query fails, so the column then gets the rate read so far, normally 0.
  const TaxRateRecord record =
      ReadTaxRateRecord(call, ShortValue(product, "NSmsmTax"), LongValue(instruction, "NDfhYmd1"));
  result.SetValue("NSmsmTaxRateShi",
                  Variant(record.RateFor(ShortValue(product, "NSmsmReducedTaxShi"))));
}

ado::RecordsetPtr LookupProduct(ReadCall& call, int16_t kind, const ado::Recordset& instruction,
                                int32_t referenceDate) {
  auto products = CreateComponent<components::IProductReader>(
      components::kClsidProductMasterComponent, call.errorText);
  ado::RecordsetPtr product;
  framework::CheckComResult(products->ReadProduct(
      call.userContext, LongValue(instruction, "NSmsmOldID"), referenceDate, product));
  if (!product)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);

  ado::RecordsetPtr result = EmptyLayout(call, "NSmsmResult");
  result->AddNew();
  if (product->RecordCount() < 1) {
    result->SetValue("NSmsmResult", Variant(int32_t{kNoProduct}));
    result->Update();
    result->MoveFirst();
    return result;
  }
  product->MoveFirst();
  const int32_t code = Checked(kind, instruction, *product, referenceDate);
  result->SetValue("NSmsmResult", Variant(code));
  if (code == kUsable) {
    // ProductLine holds references, so the product and result recordsets must outlive it and stay
    // on their current records.
    ProductLine line{call, kind, instruction, referenceDate, *product, *result};
    BuildProductRow(line, 0);
    BoundRowPrices(*result);
  }
  WritePurchaseTaxRate(call, *product, instruction, *result);
  // BuildProductRow has already committed the row, so this second Update is what commits the
  // values written after it.
  result->Update();
  result->MoveFirst();
  return result;
}

}  // namespace nuvndfregist
