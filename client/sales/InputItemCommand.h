// The clerk's input items on the sales slip form: the settings dialog of command 32787 and the
// settings taken over by the form, so that the header items and the columns the cursor stops at,
// the values filled in and the grid's layout follow them at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "client/common/InputItemDlg.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/slipkit/FormTypes.h"

namespace j6360 {

class CellMoves;
class InputOrder;

struct MasterLists;

// What the settings fill in: the default slip class, where the employee, department, name,
// price and cost come from, whether the slip number may stay empty and whether lines get their
// arrival mark.
struct InputChoices {
  int16_t defaultDenku = 0;
  int16_t employeeChoice = 0;    // 1: the common employee
  int16_t departmentChoice = 0;  // 1: the common department, which the employee leaves alone
  int16_t optName = 0, optTanka = 0;
  int16_t optGenka = 0;  // 0 to 3
  bool numberOptional = false;
  bool arrivalMarkMade = true;
};

class InputItemCommand {
 public:
  // What the part uses of the form: the window, the state it reads and the parts and view
  // functions it calls (the view binds them; a part made later is reached through its owner).
  struct Context {
    // The form window: its controls, messages and frame.
    ui::CWnd& form;
    // The clerk's item order.
    InputOrder& order;
    // The detail grid.
    nuvclient::CNuvTbl2* grid;
    // The detail grid's lines a row and its extra items.
    const int16_t& gridLines;
    const bool& gridWide;
    const std::unique_ptr<CellMoves>& cellMoves;
    // The detail grid laid out again.
    std::function<void(int16_t lines, bool wide)> selectGridLayout;
  };

  InputItemCommand(Context context, const MasterLists& lists)
      : c_(std::move(context)), lists_(lists) {}

  // The dialog, then the settings taken over.
  void OnInputItem();
  // The stored settings into the form: the header items, the input order, the grid's layout,
  // the cost columns and the values filled in.
  void LoadInputItems();
  // Where the choices go (the header entry and the line entry, made after the first load).
  std::function<void(const InputChoices&)> apply;

  // The stored tab stops as the input order reads them.
  static InputItemSettings SettingsOf(const nuvclient::CInputItemDlg::TabStops& tabStops);
  // The values the stored choices fill in; `classCodes` the slip classes in table order.
  static InputChoices ChoicesOf(const nuvclient::CInputItemDlg::TabStops& tabStops,
                                const nuvclient::CInputItemDlg::Defaults& defaults,
                                const std::vector<int16_t>& classCodes);

  const InputItemSettings& settings() const { return settings_; }
  const InputChoices& choices() const { return choices_; }
  const nuvclient::CInputItemDlg::Defaults& defaults() const { return defaults_; }
  int16_t optGenka() const { return static_cast<int16_t>(defaults_[5]); }

 private:
  void FollowGridLayout();

  Context c_;
  const MasterLists& lists_;
  InputItemSettings settings_;
  InputChoices choices_;
  nuvclient::CInputItemDlg::TabStops tabStops_{};
  nuvclient::CInputItemDlg::Defaults defaults_{};
};

}  // namespace j6360
