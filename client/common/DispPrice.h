// CDispPrice: the prices applied to the slip's customer for the current line's product on the
// latest five earlier slips, in a read-only grid (date, price, tax mark, cost, list price,
// product name) with one OK button. The screen fills the rows and the three display switches
// before it shows the dialog; the dialog reads nothing itself and returns nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "client/common/DispPriceRow.h"
#include "client/common/NuvButton.h"
#include "client/common/NuvTbl2.h"
#include "platform/com/Currency.h"
#include "platform/ui/NuvoDialog.h"

namespace ui {
class ResourceModule;
}

namespace nuvclient {

class CDispPrice : public ui::CNUVODialog {
 public:
  static constexpr ui::UINT kTemplateId = 19025;
  static constexpr size_t kMaxRows = 5;

  // `tables`: the module holding the grid layout "IDR_TBL_DISPPRICE" (and, for purchase
  // prices, "IDR_TBL_DISPPRICE_S").
  CDispPrice(const ui::ResourceModule* tables, ui::CWnd* parent = nullptr);

  // Empties the rows; AddRow appends one while fewer than five are held (false when full).
  void ClearRows() { m_rowCount = 0; }
  bool AddRow(const DispPriceRow& row);
  const DispPriceRow& row(size_t i) const { return m_rows[i]; }

  int32_t m_rowCount = 0;
  int16_t m_eraDates = 0;       // not 0: dates in the Japanese era form
  int16_t m_priceDecimals = 0;  // 0, 1 or 2; other values keep the layout's formats
  int16_t m_showCost = 0;       // not 0: the cost column shows the cost
  // Not 0: the purchase unit prices of a supplier ("IDR_TBL_DISPPRICE_S", no cost column).
  int16_t m_purchase = 0;

  CNuvTbl2& grid() { return grid_; }
  CNuvButton& okButton() { return ok_; }

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;

 private:
  void SetColumnFormats();
  void ShowRows();

  const ui::ResourceModule* tables_;
  std::array<DispPriceRow, kMaxRows> m_rows{};
  CNuvButton ok_;  // 19100
  CNuvTbl2 grid_;  // 19160
};

}  // namespace nuvclient
