#include "client/common/OleFont.h"

#include <cmath>
#include <cstdlib>

#include "platform/ui/controls/MakerControls.h"

namespace nuvclient {

ui::IFontDisp& COleFont::Font() const {
  if (!m_lpDispatch)
    throw ui::COleDispatchException(com::E_POINTER, "the font wrapper holds no object");
  ui::IFontDisp* font = nullptr;
  if (com::FAILED(
          m_lpDispatch->QueryInterface(ui::IFontDisp::kIid, reinterpret_cast<void**>(&font))))
    throw ui::COleDispatchException(com::E_NOINTERFACE, "the object is no font");
  // The wrapper's own reference keeps the object; the one QueryInterface took goes back.
  font->Release();
  return *font;
}

std::string COleFont::GetName() const {
  return Font().GetName();
}
void COleFont::SetName(std::string_view name) {
  Font().SetName(name);
}
com::Currency COleFont::GetSize() const {
  return Font().GetSize();
}
void COleFont::SetSize(com::Currency points) {
  Font().SetSize(points);
}
bool COleFont::GetBold() const {
  return Font().GetBold();
}
void COleFont::SetBold(bool bold) {
  Font().SetBold(bold);
}
bool COleFont::GetItalic() const {
  return Font().GetItalic();
}
void COleFont::SetItalic(bool italic) {
  Font().SetItalic(italic);
}
bool COleFont::GetUnderline() const {
  return Font().GetUnderline();
}
void COleFont::SetUnderline(bool underline) {
  Font().SetUnderline(underline);
}
bool COleFont::GetStrikethrough() const {
  return Font().GetStrikethrough();
}
void COleFont::SetStrikethrough(bool strikethrough) {
  Font().SetStrikethrough(strikethrough);
}
int16_t COleFont::GetWeight() const {
  return Font().GetWeight();
}
void COleFont::SetWeight(int16_t weight) {
  Font().SetWeight(weight);
}
int16_t COleFont::GetCharset() const {
  return Font().GetCharset();
}
void COleFont::SetCharset(int16_t charset) {
  Font().SetCharset(charset);
}

COleFont MakeControlFont(const ui::LOGFONT& lf, int32_t dpi) {
  COleFont font(com::ComPtr<com::IDispatch>(ui::CreateFontDisp(lf, dpi)));
  const int32_t height =
      lf.lfHeight != 0 ? lf.lfHeight : ui::GetDefaultGuiFont().logFont().lfHeight;
  const auto points = std::lround(std::abs(height) * 72.0 / (dpi > 0 ? dpi : 96));
  font.SetSize(com::Currency::Int(points));
  font.SetBold(lf.lfWeight >= 600 && lf.lfWeight <= 800);
  font.SetCharset(lf.lfCharSet);
  font.SetItalic(lf.lfItalic != 0);
  font.SetName(lf.lfFaceName.empty() ? ui::GetDefaultGuiFont().logFont().lfFaceName
                                     : lf.lfFaceName);
  font.SetStrikethrough(lf.lfStrikeOut != 0);
  font.SetUnderline(lf.lfUnderline != 0);
  font.SetWeight(static_cast<int16_t>(lf.lfWeight == 0 ? ui::FW_NORMAL : lf.lfWeight));
  return font;
}

}  // namespace nuvclient
