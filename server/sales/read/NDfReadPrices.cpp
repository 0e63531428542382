/*
 * Asks the sales slip table component for a party's earlier lines of a product and copies each
 * line into a new row of the price layout, in the order received. The line kind decides which
 * source columns supply the two prices, and TaxMark turns two tax fields into one sign.
 */
#include "server/sales/read/NDfReadPrices.h"

#include <optional>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "server/framework/ComFailure.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/common/SalesSlipKinds.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"

namespace nuvndfregist {
namespace {

using com::Variant;

// How many earlier lines the dialog shows.
constexpr int32_t kEarlierLines = 5;
// The component's selection of earlier lines: the party's lines of the product.
constexpr int32_t kPartyProductLines = 1;

// Any kind outside the four listed, even an unknown one, is searched on the purchase side.
int16_t SideOf(int16_t kind) {
  return kind == 25 || kind == 50 || kind == 80 || kind == 90 ? kSalesSlip : kPurchaseSlip;
}

// NDfTax is tested first, so NDfKomi has no effect on an untaxed line: NDfTax 0 with NDfKomi 1
// still gives "非".
std::string_view TaxMark(const ado::Recordset& line) {
  if (ShortValue(line, "NDfTax") == 0)
    return "非";
  return ShortValue(line, "NDfKomi") == 0 ? "抜" : "込";
}

}  // namespace

ado::RecordsetPtr ReadPreviousPrices(ReadCall& call, int16_t kind, int32_t partyOldId,
                                     int32_t productOldId) {
  auto slips = CreateComponent<components::ISlipNumberSearch>(
      components::kClsidSalesSlipTableComponent, call.errorText);
  ado::RecordsetPtr lines;
  framework::CheckComResult(slips->ReadPartyProductLines(call.userContext, SideOf(kind), partyOldId,
                                                         productOldId, kPartyProductLines,
                                                         kEarlierLines, 3, 3, 1, lines));
  // A call that succeeds without handing over a recordset is an error, unlike an empty recordset,
  // which means there are no earlier lines.
  if (!lines)
    throw framework::ComFailure(com::E_POINTER, std::nullopt);
  // Tested before the layout is made, so the caller gets null rather than a recordset without
  // rows.
  if (lines->IsEOF())
    return nullptr;
  lines->MoveFirst();

  ado::RecordsetPtr prices = EmptyLayout(call, "PriceUribi");
  for (; !lines->IsEOF(); lines->MoveNext()) {
    prices->AddNew();
    prices->SetValue("PriceUribi", lines->GetValue("NDfhYmd1"));
    const int16_t lineKind = ShortValue(*lines, "NDfMkbn");
    // The row is added whatever the kind; a line kind of 3, say, gets its date, mark and texts but
    // neither price.
    if (lineKind == 0) {
      prices->SetValue("PriceBaika", lines->GetValue("NDfTanka"));
      prices->SetValue("PriceGenka", lines->GetValue("NDfGentan"));
    } else if (lineKind == 1 || lineKind == 2) {
      prices->SetValue("PriceBaika", lines->GetValue("NDfKingaku"));
      prices->SetValue("PriceGenka", lines->GetValue("NDfGenka"));
    }
    prices->SetValue("PriceZei", Variant(TaxMark(*lines)));
    prices->SetValue("PriceHyo", lines->GetValue("NDfHyo"));
    prices->SetValue("PriceMei", lines->GetValue("NDfMei"));
    prices->Update();
  }
  // Adding rows leaves the cursor on the last one, so it is moved back for the caller to read from
  // the start.
  prices->MoveFirst();
  return prices;
}

}  // namespace nuvndfregist
