// The master reference windows of the order form: the reference command (F8) opens the window of
// the header item or detail cell under the cursor, a reference button its item's; the record the
// clerk picks (message 0x466, the estimate list's 0x52C) goes into the field or cell it was
// opened from, as if typed there, and the input moves on to the item or cell the pick makes
// current. A window closed without a pick leaves the input where it was.
#pragma once

#include "platform/tools/TaxCodeRecord.h"

#include <vector>

#include <cstdint>
#include <functional>
#include <string>

#include "client/order/MasterWindows.h"
#include "client/slipkit/FormTypes.h"
#include "client/slipkit/SlipPieces.h"
#include "platform/ui/Types.h"

namespace ado {
class Recordset;
}
namespace j5240 {

class OrderSlip;
class SlipArithmetic;
class MasterAccess;
struct ScreenMode;
class DetailCellCommit;
class HeaderWalk;
class TotalsDisplay;
struct ViewState;

class ReferenceWindows {
 public:
  static constexpr ui::UINT kCmdReference = 32778;
  // Nothing to show; a different tax code to be taken (question); no department master.
  static constexpr int32_t kMsgNothingToShow = 1795, kMsgTaxCodeChanges = 1815,
                           kMsgNoDepartments = 1794;

  struct Context : slipkit::SlipPieces<OrderSlip> {
    SlipArithmetic& arithmetic;
    MasterAccess& masters;
    const ScreenMode& mode;
    const std::vector<nuvtools::TaxCodeRecord>& taxRateCodes;
    ViewState& state;
    ui::CWnd& form;
    nuvclient::CNuvTbl2& grid;
    HeaderWalk& walk;
    DetailCellCommit& cells;
    TotalsDisplay& totals;
    // Line `row` shown again from the document, its profit cells with it.
    std::function<void(int32_t row)> showLine;
  };

  explicit ReferenceWindows(Context context);

  // Command 32778: the window of the current item (header items 2 to 4 and 6 to 10, or the
  // detail cell under the cursor).
  void OnReference();
  // The window of header reference button `button` (19006 partner, 19009 estimate, 19012
  // direct delivery, 19018 staff, 19022 department, 19025 and 19066 projects, 19026 memo).
  void OpenHeaderReference(int32_t button);
  // Header item `item` just entered: its window opens as by the reference command when the
  // clerk's input setting asks, unless the input came back from that item or its window is
  // opening already (a reference activates its item itself). A missing master opens nothing.
  void OnHeaderItemEntered(int32_t item);
  // The window of detail cell `key` of `row` (product code, project, warehouse, tax class).
  void OpenCellReference(const std::string& key, int32_t row);

  // Message 0x466: the record picked in the window `requester` opened; 0 taken, -1 refused.
  ui::LRESULT OnReferenceChosen(ui::HWND requester, ado::Recordset& record);
  // Message 0x52C: the estimate picked in the list of button `requester`.
  ui::LRESULT OnEstimateChosen(ui::HWND requester, ado::Recordset& record);

 private:
  int32_t SlipDate() const;
  ui::LRESULT HeaderChoice(int32_t button, ado::Recordset& record);
  ui::LRESULT CellChoice(ado::Recordset& record);
  ui::LRESULT TaxCodeChoice(int32_t row, ado::Recordset& record);
  void MoveToCell(const char* key, int32_t row, int32_t item);
  void OpenEstimateList();
  void OpenReaderOrList(int32_t button);
  bool OpensOnEntry(int32_t item) const;
  static int32_t ItemOfButton(int32_t button);
  static int32_t ButtonOfItem(int32_t item);

  Context c_;
  MasterWindows masters_;
  // The cell whose window is open, to take the pick into.
  std::string cellKey_;
  int32_t cellRow_ = -1;
  // The header item whose window is opening or whose pick is being taken: its own activation
  // opens no second window.
  int32_t quietItem_ = -1;
};

}  // namespace j5240
