// The form of the sales slip screen: the header fields at the top, the customer and
// direct-delivery grids at the left, the detail grid in the middle and the totals at the bottom,
// laid out in units of the full-width "Ｗ" of the user's font so the form scales with it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/FormView.h"
#include "platform/ui/Gdi.h"

namespace nuvclient {
class CNuvTbl2;
}

namespace j6360 {

class CJ6360Doc;

class CJ6360View : public ui::CFormView {
 public:
  CJ6360View();
  ~CJ6360View() override;

  void OnInitialUpdate() override;

  CJ6360Doc* GetDocument() const;
  // The layout unit: "Ｗ" in the form font.
  int32_t cellWidth() const { return cellW_; }
  int32_t cellHeight() const { return cellH_; }
  nuvclient::CNuvTbl2* detailGrid() const;
  // The login user's approval right and sticky-note right on this screen.
  bool rightApprove() const { return rightApprove_; }
  bool rightFusen() const { return rightFusen_; }

 protected:
  void OnCreateControls() override;
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;

 private:
  void MeasureFont();
  void LayoutForm();
  void PlaceBottom(int32_t clientHeight);
  void Place(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height);
  void ApplyCaptionColors();
  void LoadGrids();
  void AskHostForStockDate();
  void LoadDocumentLists();
  void LoadUserRights();
  void FillTaxRateBox();
  ui::LRESULT OnPreferredSize(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnRegisteredNumber(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnRegistReport(ui::WPARAM wParam, ui::LPARAM lParam);

  std::map<int32_t, std::unique_ptr<ui::CWnd>> controls_;
  ui::CFont font_;
  int32_t cellW_ = 0, cellH_ = 0;
  int32_t marginX_ = 0, marginY_ = 0;
  int16_t gridLines_ = 0;
  bool layoutDone_ = false;
  ui::COLORREF labelText_ = 0, labelBack_ = 0;
  bool rightApprove_ = false;
  bool rightFusen_ = false;
};

}  // namespace j6360
