// CSetSyohinDlg: セット商品の入力. The clerk types a set product's code (or picks it from the set
// master's reference list) and a number of sets; on OK the screen's expand function (the sales
// slip front by default) expands the set into its component lines, priced for the slip's customer
// and date, and the dialog hands them back when they fit: never more than its fifteen lines,
// never more than the slip's free lines.
//
//   CSetSyohinDlg dialog;                  or CSetSyohinDlg dialog({caption, expand});
//   dialog.m_lRefDateFrom = ...; dialog.m_lRefDateTo = ...; dialog.m_nFreeLines = ...;
//   dialog.m_lSlipDate = ...; dialog.m_rsCondition = <layout "NSmsmOldID", one row>;
//   if (dialog.DoModal() == ui::IDOK) ... dialog.m_aLines[0 .. m_nLines)
//
// User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "client/common/StaticCaption.h"
#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

// One component product as the server priced it; fields a product kind does not carry stay
// zero or empty.
struct SetComponentLine {
  int32_t result = 0;
  int32_t productId = 0;
  std::string productCode;  // at most 13 characters
  int32_t productOldId = 0;
  std::string name;      // 40
  std::string standard;  // 36
  std::string colour;    // 7
  std::string size;      // 5
  int16_t systemKind = 0;
  int16_t productKind = 0;
  std::string unit;  // 4
  int16_t piecesPerCase = 0;
  std::string warehouseCode;  // 4
  int32_t warehouseOldId = 0;
  std::string warehouseName;  // 30
  int16_t taxKind = 0;
  int16_t taxIncluded = 0;
  int16_t priceDecimals = 0;
  int16_t quantityDecimals = 0;
  com::Currency standardPrice;
  com::Currency costPrice;
  com::Currency sellingPrice;
  int16_t lineKind = 0;
  int16_t cases = 0;
  com::Currency quantity;
  int32_t salesAccount = 0;
  int32_t purchaseAccount = 0;
  std::array<com::Currency, 3> items{};
  int16_t taxIncluded2 = 0;
  int16_t reducedTaxSales = 0;
  int16_t reducedTaxPurchase = 0;
  com::Currency purchaseTaxRate;
};

class CSetSyohinDlg : public ui::CNUVODialog {
 public:
  static constexpr int32_t kTemplateId = 19023;
  static constexpr int32_t kMaxLines = 15;
  static constexpr int32_t kCodeEdit = 19112;
  static constexpr int32_t kQuantityEdit = 19113;
  static constexpr int32_t kReferenceButton = 19174;
  static constexpr int32_t kOkButton = 19100;
  static constexpr int32_t kCancelButton = 19101;

  // The rows of the set for the condition row (its NSetCode and NSetSuryo filled) at the slip
  // date, as the server answers them; a failure is thrown as com::ComError.
  using ExpandFunction =
      std::function<ado::RecordsetPtr(ado::Recordset& condition, int32_t slipDate)>;
  // What differs between the screens that open the dialog: the caption of its message boxes, how
  // a set is expanded, and the message for a set the server knows no version of (0: none).
  struct Setting {
    const char* caption;
    ExpandFunction expand;
    int32_t noSetMessage = 0;
  };

  // The sales slip's: the sales slip front with its kind 50, message 6532 for a set without a
  // version.
  CSetSyohinDlg();
  explicit CSetSyohinDlg(Setting setting);
  ~CSetSyohinDlg() override;

  // The font record the slip screens open the dialog with: the default GUI font, the status
  // pane 19007, Enter as Tab.
  static ui::CDlgFontInfo FontInfo();

  // The sales slip front's expansion for slip kind `kind`.
  static ExpandFunction SalesFrontExpansion(int16_t kind);

  // The component lines of the result rows (the cursor anywhere); at most kMaxLines are read.
  static int32_t CopyLines(ado::Recordset& rows, std::array<SetComponentLine, kMaxLines>& lines);

  int32_t m_lRefDateFrom = 0;
  int32_t m_lRefDateTo = 0;
  std::array<SetComponentLine, kMaxLines> m_aLines{};
  ado::RecordsetPtr m_rsCondition;
  int32_t m_nLines = 0;
  int32_t m_nFreeLines = 0;
  int32_t m_lSlipDate = 0;
  int32_t m_lSetCode = 0;
  int32_t m_lSetQty = 0;

 protected:
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void Layout();
  void OpenSetReader();
  bool CheckSetCode();
  void ResetCode();
  bool ExpandSet();
  void OnClickOk();
  void OnReference();
  ui::LRESULT OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnFocusMoveKey(ui::WPARAM from, ui::LPARAM keys);
  void OnQuantityFocus();
  int32_t Warn(int32_t number);
  void ShowComError(const com::ComError& error);

  Setting setting_;
  components::MasterReaderPtr m_pSetReader;
  bool m_bQtyHelp = false;
  ado::RecordsetPtr m_rsResult;

  CStaticCaption codeCaption_;
  CNuvEdit codeEdit_;
  CNuvButton reference_;
  CStaticCaption quantityCaption_;
  CNuvEdit quantityEdit_;
  ui::CStatic setsLabel_;
  CNuvButton ok_;
  CNuvButton cancel_;
};

}  // namespace nuvclient
