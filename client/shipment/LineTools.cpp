#include "client/shipment/LineTools.h"

#include <array>

#include "client/common/AreaProfile.h"
#include "client/common/DispPrice.h"
#include "client/common/NuvTbl2.h"
#include "client/shipment/DetailCellCommit.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/StockInquiryDlg.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/win/Profile.h"

namespace j9460 {
namespace {

constexpr ui::UINT kCmdLastPrices = 32799;
constexpr ui::UINT kCmdStockInquiry = 32796;
constexpr int32_t kLastPricesHelp = 19003;
constexpr int32_t kStockHelp = 19006;

}  // namespace

void LineTools::BindCommands(const Binder& bind) {
  bind(kCmdLastPrices, [this] { OnLastPrices(); });
  bind(kCmdStockInquiry, [this] { OnStockInquiry(); });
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

int32_t LineTools::StoredStockMode() {
  try {
    return win::GetPrivateProfileInt("J9460", "ZAIKOSU", 0, nuvclient::LastUsedAreaFile());
  } catch (const win::ProfileError&) {
    return 0;
  }
}

bool LineTools::Commit(const std::string& key, int32_t row, com::Variant value) {
  const com::Variant old = c_.grid.GetCellValue(0, key, row);
  c_.commit.OnDetailCellCommit(key, row, old, value, 0, false);
  c_.grid.SetCellValue(0, key, row, value);
  return !c_.commit.entry().pending();
}

void LineTools::OnStockInquiry(int32_t openKey) {
  int32_t row = -1;
  const std::string key = c_.grid.GetCurCell(&row, nullptr);
  if (row < 0 || row >= ShipmentSlipBlock::kLines)
    return;
  const ShipmentSlipLine& line = c_.doc.Slip().lines[row];
  if (line.NSykdNSmsmOldID == 0) {
    c_.grid.SetFocus();
    return;
  }
  CZaikoDlg dialog(&Resources());
  dialog.m_nHako = line.NSykdHako;
  dialog.m_cySuryo = line.NSykdSuryo;
  dialog.m_nIri = line.NSykdIri;
  dialog.m_nSketa = line.NSykdSketa;
  dialog.m_lNSmsmOldID = line.NSykdNSmsmOldID;
  dialog.m_lNEmsOldID = line.NSykdNEmsSoOldID;
  dialog.m_strNEmsCode = line.NSykdNEmsCode.Utf8();
  dialog.m_lDate = c_.doc.Slip().header.NSykhYmd1;
  dialog.m_bExpansionLine = line.NSykdHanExphID > 0;
  dialog.m_nOpenKey = openKey != 0 ? openKey : key == "HAKOSU" ? ui::VK_RIGHT : 0;
  ui::CDlgFontInfo info;
  info.dialogId = CZaikoDlg::kTemplateId;
  info.font = ui::GetDefaultGuiFont();
  info.statusId = kStockHelp;
  dialog.SetDlgFontInfo(info);
  const bool confirmed = dialog.DoModal() == ui::IDOK;
  if (c_.setStockMode)
    c_.setStockMode(dialog.m_nZaikosu);
  c_.grid.SetFocus();
  if (!confirmed) {
    c_.grid.SetCurCell(0, key, row);
    return;
  }
  // Each value takes the typed road, so the line's checks (a warehouse unknown on the date, a
  // zero quantity, one beyond the order's backlog) refuse it as they would refuse the clerk.
  if (dialog.m_lNEmsOldID != line.NSykdNEmsSoOldID &&
      !Commit("SOUKO", row, com::Variant(dialog.m_strNEmsCode)))
    return;
  if (dialog.m_nHako != line.NSykdHako &&
      !Commit("HAKOSU", row, com::Variant(std::to_string(dialog.m_nHako))))
    return;
  if (dialog.m_cySuryo != line.NSykdSuryo &&
      !Commit("SURYO", row, com::Variant(dialog.m_cySuryo.ToText())))
    return;
  // The input steps on past the quantity, as after typing it.
  c_.grid.SetCurCell(0, "TANI", row);
}

}  // namespace j9460
