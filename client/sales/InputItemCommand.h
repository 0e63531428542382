// The clerk's input items on the sales slip form: the settings dialog of command 32787 and the
// settings taken over by the form, so that the columns the cursor stops at follow them at once.
#pragma once

#include "client/common/InputItemDlg.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"

namespace j6360 {

class CJ6360Doc;
class CJ6360View;

class InputItemCommand {
 public:
  InputItemCommand(CJ6360View& view, CJ6360Doc& doc) : view_(view), doc_(doc) {}

  // The dialog, then the settings taken over.
  void OnInputItem();
  // The stored settings into the form: the input order, the grid's layout and the cost columns.
  void LoadInputItems();

  // The settings loaded into the header entry: the header items the input stops at, the default
  // slip class, the employee and department choices, the product choices of a new line and
  // whether the slip number may stay empty.
  void ApplyToHeader();

  // The stored tab stops as the input order reads them.
  static InputItemSettings SettingsOf(const nuvclient::CInputItemDlg::TabStops& tabStops);
  // The header items the input stops at by the stored tab stops.
  static HeaderInputItems HeaderItemsOf(const nuvclient::CInputItemDlg::TabStops& tabStops);
  // Whether the slip number may stay empty: not when the class is typed; else when the number is
  // the only one of the dates and the number typed, or for a default class 5 or 6, or an untyped
  // sales date with a default class other than 0.
  static bool NumberOptional(const HeaderInputItems& items, int16_t defaultDenku);

  const InputItemSettings& settings() const { return settings_; }
  const nuvclient::CInputItemDlg::Defaults& defaults() const { return defaults_; }
  int16_t optGenka() const { return static_cast<int16_t>(defaults_[5]); }

 private:
  void FollowGridLayout();

  CJ6360View& view_;
  CJ6360Doc& doc_;
  InputItemSettings settings_;
  nuvclient::CInputItemDlg::TabStops tabStops_{};
  nuvclient::CInputItemDlg::Defaults defaults_{};
};

}  // namespace j6360
