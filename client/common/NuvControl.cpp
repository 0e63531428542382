/*
 * Passes the stock properties on to the control's interface, which is looked up anew on every
 * call, so nothing is cached here. The enabled state and the window handle come from the window
 * itself, and fonts are checked before they are handed over.
 */
#include "client/common/NuvControl.h"

namespace nuvclient {
namespace {

// Null and an object without the font interface raise the same type mismatch, so callers can use
// the returned pointer without a test.
com::ComPtr<ui::IFontDisp> FontOf(com::IDispatch* font) {
  com::ComPtr<ui::IFontDisp> fontDisp;
  if (font == nullptr ||
      com::FAILED(font->QueryInterface(ui::IFontDisp::kIid, fontDisp.put_void())))
    throw ui::COleDispatchException(com::DISP_E_TYPEMISMATCH, "the object is no font");
  return fontDisp;
}

}  // namespace

bool CNuvControl::Create(std::string_view text, uint32_t style, const ui::CRect& rect,
                         ui::CWnd* parent, int32_t id) {
  return CreateControl(clsid_, text, style, rect, parent, id);
}

std::string CNuvControl::get_Text() const {
  return Stock().GetText();
}
void CNuvControl::put_Text(std::string_view text) {
  Stock().SetText(text);
}
bool CNuvControl::get_Enabled() const {
  // The result is dropped on purpose: the call raises the exception when the control is missing,
  // which asking the window alone would not do.
  Stock();
  return IsWindowEnabled();
}
void CNuvControl::put_Enabled(bool enabled) {
  Stock();
  EnableWindow(enabled);
}
COleFont CNuvControl::get_Font() const {
  return COleFont(com::ComPtr<com::IDispatch>(Stock().GetFont()));
}
void CNuvControl::put_Font(com::IDispatch* font) {
  const com::ComPtr<ui::IFontDisp> source = FontOf(font);
  // Builds a new font object from the source's description, with the same 96 in both conversions
  // so that the size is carried over consistently.
  Stock().SetFont(ui::CreateFontDisp(source->ToLogFont(96), 96).get());
}
void CNuvControl::putref_Font(com::IDispatch* font) {
  // The temporary pointer lives until SetFont returns, so the raw pointer stays valid during the
  // call.
  Stock().SetFont(FontOf(font).get());
}
ui::OLE_COLOR CNuvControl::get_BackColor() const {
  return Stock().GetBackColor();
}
void CNuvControl::put_BackColor(ui::OLE_COLOR color) {
  Stock().SetBackColor(color);
}
int32_t CNuvControl::get_BackStyle() const {
  return Stock().GetBackStyle();
}
void CNuvControl::put_BackStyle(int32_t style) {
  Stock().SetBackStyle(style);
}
int32_t CNuvControl::get_BorderStyle() const {
  return Stock().GetBorderStyle();
}
void CNuvControl::put_BorderStyle(int32_t style) {
  Stock().SetBorderStyle(style);
}
ui::OLE_COLOR CNuvControl::get_ForeColor() const {
  return Stock().GetForeColor();
}
void CNuvControl::put_ForeColor(ui::OLE_COLOR color) {
  Stock().SetForeColor(color);
}
bool CNuvControl::get_TabStop() const {
  return Stock().GetTabStop();
}
void CNuvControl::put_TabStop(bool on) {
  Stock().SetTabStop(on);
}
int16_t CNuvControl::get_Appearance() const {
  return Stock().GetAppearance();
}
void CNuvControl::put_Appearance(int16_t appearance) {
  Stock().SetAppearance(appearance);
}
ui::HWND CNuvControl::get_hWnd() const {
  // Without this a wrapper that has no control would return a handle instead of raising.
  Stock();
  return GetSafeHwnd();
}

}  // namespace nuvclient
