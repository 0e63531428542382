// CZaikoDlg: 在庫数の照会. The stock of a line's product in one warehouse (physical stock,
// reserved quantities, backlogs, shippable and expected stock): the clerk may switch the
// warehouse, type the line's cases or quantity, store the two reserved quantities, and choose
// whether the slip opens this inquiry by itself in the quantity column.
//
//   CZaikoDlg dialog(&tables);     the module holding the grid layout "IDR_TBL_ZAI"
//   dialog.m_nHako = ...; ...      the line's values (see the members)
//   if (dialog.DoModal() == ui::IDOK) ... m_nHako, m_cySuryo, m_nZaikosu, the warehouse
//
// User-interface thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "client/common/NuvButton.h"
#include "client/common/NuvEdit.h"
#include "client/common/NuvTbl2.h"
#include "client/common/StaticCaption.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Button.h"
#include "platform/ui/NuvoDialog.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CZaikoDlg : public ui::CNUVODialog {
 public:
  static constexpr int32_t kTemplateId = 19034;
  static constexpr int32_t kOkButton = 19100;
  static constexpr int32_t kCancelButton = 19101;
  static constexpr int32_t kEntryButton = 19102;
  static constexpr int32_t kCasesEdit = 19112;
  static constexpr int32_t kQuantityEdit = 19113;
  static constexpr int32_t kWarehouseEdit = 19181;
  static constexpr int32_t kGrid = 19188;

  // The stock figures of the product in the warehouse; all 0 when there is no stock row.
  struct Figures {
    com::Currency zai, jzan, kzan, hzan, zai2, hzan2, szan;
  };

  // What differs between the screens that open the inquiry: the caption of its message boxes
  // and the configuration section that keeps the automatic-display switch.
  struct Setting {
    const char* caption;
    const char* section;
  };

  explicit CZaikoDlg(const ui::ResourceModule* tables);
  CZaikoDlg(const ui::ResourceModule* tables, Setting setting);
  ~CZaikoDlg() override;

  // The largest quantity a line takes at `decimals` (0 to 3) places, as the slip server
  // stores it: 9,999,999, 999,999.9, 99,999.99 or 9,999.999.
  static com::Currency QuantityLimit(int16_t decimals);
  // The figures the front answers for the product in the warehouse at `date`.
  static Figures ReadFigures(int32_t productOldId, int32_t warehouseOldId, int32_t date);
  // The figures of a front's stock answer `answer` (taken over) with its result `hr`; a failure
  // is thrown as the COM error it reports.
  static Figures FiguresOf(com::HRESULT hr, com::IDispatch* answer);

  int16_t m_nHako = 0;
  int16_t m_nSketa = 0;
  com::Currency m_cySuryo;
  int32_t m_nZaikosu = 0;
  bool m_bRestricted = false;
  bool m_bRestrictedToCases = false;
  int16_t m_nIri = 0;
  int32_t m_lNSmsmOldID = 0;
  int32_t m_lNEmsOldID = 0;
  std::string m_strNEmsCode;
  int32_t m_lDate = 0;
  int32_t m_nStartItem = 0;

  const Figures& figures() const { return figures_; }
  // The figure the grid shows in cell `key` ("ZAI", "SNUM", ...).
  com::Currency Shown(std::string_view key) const;
  bool inEntry() const { return entry_; }

 protected:
  // The figures of the line's product in the chosen warehouse; a screen asks its own front.
  virtual Figures FetchFigures() const { return ReadFigures(m_lNSmsmOldID, m_lNEmsOldID, m_lDate); }
  void OnCreateControls() override;
  bool OnInitDialog() override;
  bool OnHelpInfo(ui::HELPINFO* info) override;

 private:
  void Layout();
  void OpenReader();
  void SetUpEdits();
  void ShowLineValues();
  void FillGrid();
  void Recompute();
  bool LookUpWarehouse(int32_t keyKind, const std::string& key);
  void OnWarehouseLeft();
  void OnCasesLeft();
  void OnQuantityLeft();
  void OnModeBox(bool first);
  void OnClickOk();
  void SetEntry(bool on, const std::string& cell = "ZAI2");
  bool StoreReserved();
  void Warn(int32_t number);
  ui::LRESULT OnReferenceChosen(ui::WPARAM wParam, ui::LPARAM lParam);

  const ui::ResourceModule* tables_;
  Setting setting_;
  components::MasterReaderPtr reader_;
  Figures figures_;
  std::string warehouseName_;
  bool entry_ = false;

  CStaticCaption warehouseCaption_;
  CStaticCaption perCase_;
  CStaticCaption perCaseCaption_;
  CStaticCaption casesCaption_;
  CStaticCaption quantityCaption_;
  ui::CButton autoBox_;
  ui::CButton alwaysBox_;
  CNuvButton ok_, cancel_, entryButton_, reference_;
  CNuvEdit casesEdit_, quantityEdit_, warehouseEdit_;
  CNuvTbl2 grid_;
};

}  // namespace nuvclient
