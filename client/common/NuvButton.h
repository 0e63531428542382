// CNuvButton: the wrapper of the maker's push button (ButtonControl.h). Its click reaches the
// window it lies on as event 5 (ui::ButtonEvents::Click).
//
// Icons are given only when NUVO.CFG [DESIGN] ShowIcon is 1 (the screens check it); the
// dialogs use 148 for OK, 144 for cancel, 151 for register and 143 for a reference button.
#pragma once

#include "client/common/NuvControl.h"
#include "platform/ui/controls/ButtonControl.h"

namespace nuvclient {

class CNuvButton : public CNuvControl {
 public:
  static constexpr com::GUID kClsid = ui::kClsidNuvButton;
  CNuvButton() : CNuvControl(kClsid) {}

  using CNuvControl::get_Appearance;
  using CNuvControl::get_BackColor;
  using CNuvControl::get_BackStyle;
  using CNuvControl::get_BorderStyle;
  using CNuvControl::get_Enabled;
  using CNuvControl::get_Font;
  using CNuvControl::get_ForeColor;
  using CNuvControl::get_hWnd;
  using CNuvControl::get_TabStop;
  using CNuvControl::get_Text;
  using CNuvControl::put_Appearance;
  using CNuvControl::put_BackColor;
  using CNuvControl::put_BackStyle;
  using CNuvControl::put_BorderStyle;
  using CNuvControl::put_Enabled;
  using CNuvControl::put_Font;
  using CNuvControl::put_ForeColor;
  using CNuvControl::put_TabStop;
  using CNuvControl::put_Text;
  using CNuvControl::putref_Font;

  // Dispatch id 1: whether the icon is shown; set TRUE right after an icon was given.
  bool get_ShowIcon() const { return Button().GetShowIcon(); }
  void put_ShowIcon(bool show) { Button().SetShowIcon(show); }
  // Dispatch id 2.
  void SetIcon(ui::HICON icon) { Button().SetIcon(icon); }

 private:
  ui::INuvButtonControl& Button() const { return Control<ui::INuvButtonControl>(); }
};

}  // namespace nuvclient
