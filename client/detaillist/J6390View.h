// CJ6390View: the one pane of the detail list screens (J6390, P6390, P9470) over the document
// of its program id: the report condition, the company data it waits for, the list grid with
// its table manager, and the host's messages. The list is opened when the view is first shown;
// each fetched batch (message 2126) widens the grid to the rows the document holds.
#pragma once

#include <memory>
#include <string>

#include "client/common/NuvTbl2.h"
#include "client/detaillist/Condition.h"
#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/TblManager.h"
#include "platform/ui/View.h"

namespace j6390 {

class CJ6390View : public ui::CView {
 public:
  static constexpr int32_t kGridId = 1001;

  CJ6390View();
  ~CJ6390View() override;

  CJ6390Doc* GetDocument() const;
  void OnInitialUpdate() override;

  // Builds the list again for the stored condition (the recalculation).
  void Recalculate();

  CCondition* condition() const { return condition_.get(); }
  CTblManager* tableManager() const { return manager_.get(); }
  nuvclient::CNuvTbl2& grid() { return grid_; }
  const std::string& programId() const { return programId_; }
  int16_t dateStyle() const { return dateStyle_; }
  int32_t earliestDate() const { return earliestDate_; }

 protected:
  void OnSize(ui::UINT type, int32_t cx, int32_t cy) override;

 private:
  ui::LRESULT OnFetchDone(ui::WPARAM wParam, ui::LPARAM lParam);
  ui::LRESULT OnHostRequest(ui::WPARAM wParam, ui::LPARAM lParam);
  void CloseScreen();

  std::string programId_;
  nuvclient::CNuvTbl2 grid_;
  std::unique_ptr<CCondition> condition_;
  std::unique_ptr<CTblManager> manager_;
  int32_t hostValue_ = 0;
  int16_t dateStyle_ = 0;
  int32_t earliestDate_ = 0;
};

// The condition and the grid manager of a program id.
std::unique_ptr<CCondition> MakeCondition(Screen screen);
std::unique_ptr<CTblManager> MakeTableManager(Screen screen, const CJ6390Doc& document);

}  // namespace j6390
