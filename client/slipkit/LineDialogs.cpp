/*
 * Carries price data between a query answer, plain row structures and the dialogs that show or use
 * them. ReadEarlierPrices fills rows that ShowEarlierPrices can later display, while RateInputs
 * only builds a value and opens nothing.
 */
#include "client/slipkit/LineDialogs.h"

#include <algorithm>

#include "client/common/DispPrice.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"

namespace slipkit {

int ReadEarlierPrices(nuvrs::CWrapRs& rows, std::span<nuvclient::DispPriceRow> entries,
                      bool withCost) {
  if (!rows.is_record_exist())
    return 0;
  int count = 0;
  // The room left is tested before each entry is indexed, so with 10 entries and 12 rows the last
  // two rows stay unread.
  for (rows.first(); !rows.is_eof() && static_cast<size_t>(count) < entries.size();
       rows.next(), ++count) {
    nuvclient::DispPriceRow& e = entries[static_cast<size_t>(count)];
    // Clearing first keeps an earlier answer's cost from surviving when withCost is false. Entries
    // past the returned count are not cleared, so callers must go by the count.
    e = {};
    e.date = nuvtools::LongValue(rows.get_value("PriceUribi"));
    e.price = nuvtools::AmountValue(rows.get_value("PriceBaika"));
    e.SetMark(rows.get_trimmedstr("PriceZei"));
    if (withCost)
      e.cost = nuvtools::AmountValue(rows.get_value("PriceGenka"));
    e.listPrice = nuvtools::AmountValue(rows.get_value("PriceHyo"));
    e.SetName(rows.get_trimmedstr("PriceMei"));
  }
  return count;
}

void ShowEarlierPrices(const ui::ResourceModule* tables, ui::CWnd* owner,
                       std::span<const nuvclient::DispPriceRow> rows,
                       const EarlierPricesView& view) {
  nuvclient::CDispPrice dialog(tables, owner);
  dialog.ClearRows();
  for (const nuvclient::DispPriceRow& row : rows)
    dialog.AddRow(row);
  dialog.m_eraDates = 0;
  dialog.m_priceDecimals = view.priceDecimals;
  dialog.m_showCost = view.showCost;
  dialog.m_purchase = view.purchase;
  dialog.SetDlgFontInfo(
      nuvclient::GuiFontInfo(nuvclient::CDispPrice::kTemplateId, kEarlierPricesStatus));
  // DoModal returns only when the dialog closes, so rows and settings have to be in place before
  // it.
  dialog.DoModal();
}

nuvclient::CTankakeDlg::Inputs RateInputs(int16_t choice, const RatePrices& prices) {
  nuvclient::CTankakeDlg::Inputs inputs;
  inputs.choice = choice;
  inputs.rateTenths = prices.customerRateClass;
  inputs.prices[nuvclient::CTankakeDlg::kStandard] = prices.standardPrice;
  // The selling prices take consecutive slots from 1 on; std::copy checks no bounds, so the inputs
  // array must have room for them all.
  std::copy(prices.sellingPrices.begin(), prices.sellingPrices.end(), inputs.prices.begin() + 1);
  inputs.prices[nuvclient::CTankakeDlg::kCost] = prices.cost;
  inputs.priceDecimals = prices.priceDecimals;
  return inputs;
}

}  // namespace slipkit
