// The clerk's input-item settings of the order form ("入力項目の指定"): which header items stop
// the walk, whether the line's 規格 row and the expansion items are shown, and where new lines
// take their values from. Kept in the area's settings file under the mode's program id, through
// the input-item dialog of the slip screens with this mode's item table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "client/common/InputItemDlg.h"
#include "client/slipkit/FormTypes.h"
#include "platform/ui/Types.h"

namespace j5240 {

class OrderLookups;
class HeaderWalk;
struct ViewState;

class InputItemSettings {
 public:
  static constexpr ui::UINT kCmdInputItems = 32786;

  struct Context {
    OrderLookups& lookups;
    // The order mark the registration stamps on the header (the arrival default).
    std::function<void(int16_t mark)> setHeaderMark;
    ViewState& state;
    ui::CWnd& form;
    nuvclient::CNuvTbl2& grid;
    HeaderWalk& walk;
    // The detail layout chosen again: the 規格 row shown, the expansion items shown.
    std::function<void(bool specRow, bool extended)> chooseGridTable;
  };

  explicit InputItemSettings(Context context) : c_(std::move(context)) {}

  // The mode's item table of the dialog.
  const nuvclient::CInputItemDlg::Table& table() const;
  // The stored settings into the walk's stops, the grid's layout and the document.
  void Apply();
  // Command 32786: the dialog, then the settings applied again whatever it answered; the input
  // goes back to the item or the line it was on.
  void OnInputItems();

  const nuvclient::CInputItemDlg::TabStops& tabStops() const { return tabStops_; }
  const nuvclient::CInputItemDlg::Defaults& defaults() const { return defaults_; }

 private:
  // The detail columns the settings switch off passed over by the grid's key walk.
  void ApplyCellStops();

  nuvclient::CInputItemDlg::TabStops tabStops_{};
  std::map<std::string, int32_t> tableOrder_;
  nuvclient::CInputItemDlg::Defaults defaults_{};
  Context c_;
};

}  // namespace j5240
