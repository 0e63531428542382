// The dialogs a detail line opens over a slip form, filled from the line alike on every slip
// screen: the stock inquiry of the line's product and warehouse, and the product's earlier
// prices to the slip's partner, in the default GUI font; and the rate calculation's inputs.
#pragma once

#include <cstdint>
#include <span>

#include "client/common/DispPriceRow.h"
#include "client/common/GuiFontInfo.h"
#include "client/common/TankakeDlg.h"
#include "client/slipkit/RatePrices.h"
#include "platform/ui/NuvoDialog.h"

namespace nuvrs {
class CWrapRs;
}
namespace ui {
class ResourceModule;
}

namespace slipkit {

// The status line the stock inquiry and the earlier prices show their hints in.
inline constexpr int32_t kStockInquiryStatus = 19006;
inline constexpr int32_t kEarlierPricesStatus = 19003;

// The line's cases, quantity, pieces per case, quantity decimals, product and warehouse, and
// the slip date, into a stock inquiry (nuvclient::CZaikoDlg or a screen's own); L is the line's
// column binding from the schema. The screen sets what else its inquiry starts with.
template <class L, class Dialog>
void FillStockInquiry(Dialog& dialog, const typename L::Record& line, int32_t slipDate) {
  dialog.m_nHako = line.*L::Hako;
  dialog.m_cySuryo = line.*L::Suryo;
  dialog.m_nIri = line.*L::Iri;
  dialog.m_nSketa = line.*L::Sketa;
  dialog.m_lNSmsmOldID = line.*L::NSmsmOldID;
  dialog.m_lNEmsOldID = line.*L::NEmsSoOldID;
  dialog.m_strNEmsCode = (line.*L::NEmsCode).Utf8();
  dialog.m_lDate = slipDate;
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(Dialog::kTemplateId, kStockInquiryStatus));
}

// The rows of a front's earlier-prices answer (PriceUribi, PriceBaika, PriceZei, PriceGenka,
// PriceHyo, PriceMei) from the first, into `entries` while there is room: how many were read.
// The cost is read only `withCost`, else left 0.
int ReadEarlierPrices(nuvrs::CWrapRs& rows, std::span<nuvclient::DispPriceRow> entries,
                      bool withCost);

// How the earlier prices are shown: the line's price decimals, whether the cost column shows
// the cost (the clerk's gross-profit right), and purchase prices in place of selling prices.
struct EarlierPricesView {
  int16_t priceDecimals = 0;
  int16_t showCost = 0;
  int16_t purchase = 0;
};

// The earlier prices of a line shown until the clerk closes them.
void ShowEarlierPrices(const ui::ResourceModule* tables, ui::CWnd* owner,
                       std::span<const nuvclient::DispPriceRow> rows,
                       const EarlierPricesView& view);

// The rate dialog's inputs: the partner's price number `choice` and the prices.
nuvclient::CTankakeDlg::Inputs RateInputs(int16_t choice, const RatePrices& prices);

}  // namespace slipkit
