// The base of the wrapper classes of the maker's controls: a window whose window is the control,
// made by the control's CLSID, with the stock properties every wrapper offers (each wrapper
// makes public those its control has). A wrapper holds nothing but its window; every member
// is one call on the control's interface. A call on a wrapper whose control is not there
// (never made, or gone) raises ui::COleDispatchException.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/common/OleFont.h"
#include "platform/com/Guid.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/controls/MakerControls.h"

namespace nuvclient {

class CNuvControl : public ui::CWnd {
 public:
  // Places the control in `parent` as a dialog template places it by its CLSID.
  bool Create(std::string_view text, uint32_t style, const ui::CRect& rect, ui::CWnd* parent,
              int32_t id);

 protected:
  explicit CNuvControl(const com::GUID& clsid) : clsid_(clsid) {}

  template <class I>
  I& Control() const {
    return ui::ControlOf<I>(*this);
  }

  // Stock properties.
  std::string get_Text() const;
  void put_Text(std::string_view text);
  bool get_Enabled() const;
  void put_Enabled(bool enabled);
  COleFont get_Font() const;
  // put_Font gives the control a copy of the font; putref_Font the object itself, whose later
  // changes the control follows.
  void put_Font(com::IDispatch* font);
  void putref_Font(com::IDispatch* font);
  ui::OLE_COLOR get_BackColor() const;
  void put_BackColor(ui::OLE_COLOR color);
  int32_t get_BackStyle() const;
  void put_BackStyle(int32_t style);
  int32_t get_BorderStyle() const;
  void put_BorderStyle(int32_t style);
  ui::OLE_COLOR get_ForeColor() const;
  void put_ForeColor(ui::OLE_COLOR color);
  bool get_TabStop() const;
  void put_TabStop(bool on);
  int16_t get_Appearance() const;
  void put_Appearance(int16_t appearance);
  ui::HWND get_hWnd() const;

 private:
  ui::IMakerControl& Stock() const { return Control<ui::IMakerControl>(); }

  com::GUID clsid_;
};

}  // namespace nuvclient
