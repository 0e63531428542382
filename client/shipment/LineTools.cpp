#include "client/shipment/LineTools.h"

#include <array>

#include "client/common/DispPrice.h"
#include "client/common/NuvTbl2.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460Resources.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NuvoDialog.h"

namespace j9460 {
namespace {

constexpr ui::UINT kCmdLastPrices = 32799;
constexpr int32_t kLastPricesHelp = 19003;

}  // namespace

void LineTools::BindCommands(const Binder& bind) {
  bind(kCmdLastPrices, [this] { OnLastPrices(); });
}

void LineTools::OnLastPrices() {
  int32_t row = -1;
  c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= ShipmentSlipBlock::kLines)
    return;
  CJ9460Doc& doc = c_.doc;
  std::array<PriceHistoryEntry, LineLookups::kLastPrices> entries{};
  const int count = doc.lookups().LoadLastPrices(row, entries);
  nuvclient::CDispPrice dialog(&Resources(), &c_.owner);
  dialog.ClearRows();
  for (int k = 0; k < count; ++k) {
    const PriceHistoryEntry& e = entries[static_cast<size_t>(k)];
    nuvclient::DispPriceRow price;
    price.date = e.date;
    price.price = e.sellingPrice;
    price.SetMark(e.taxText.Utf8());
    price.cost = e.cost;
    price.listPrice = e.standardPrice;
    price.SetName(e.productName.Utf8());
    dialog.AddRow(price);
  }
  dialog.m_eraDates = 0;
  dialog.m_priceDecimals = doc.Slip().lines[row].NSykdTketa;
  dialog.m_showCost = doc.loads().grossProfitRight();
  ui::CDlgFontInfo info;
  info.dialogId = nuvclient::CDispPrice::kTemplateId;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = kLastPricesHelp;
  dialog.SetDlgFontInfo(info);
  dialog.DoModal();
}

}  // namespace j9460
