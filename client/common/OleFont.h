// COleFont: a dispatch wrapper of the standard font object, through which a screen reads and
// sets a control's font (the object a control's get_Font gives, or one made with
// MakeControlFont and handed over with putref_Font). It holds a reference to the object.
// A call on a wrapper without an object, or on an object that is no font, raises
// COleDispatchException.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/Unknown.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/controls/FontDisp.h"

namespace nuvclient {

class COleFont {
 public:
  COleFont() = default;
  explicit COleFont(com::ComPtr<com::IDispatch> dispatch) : m_lpDispatch(std::move(dispatch)) {}

  void AttachDispatch(com::ComPtr<com::IDispatch> dispatch) { m_lpDispatch = std::move(dispatch); }
  com::ComPtr<com::IDispatch> DetachDispatch() { return std::move(m_lpDispatch); }
  void ReleaseDispatch() { m_lpDispatch = nullptr; }

  // Dispatch ids 0 to 8 of the standard font.
  std::string GetName() const;
  void SetName(std::string_view name);
  com::Currency GetSize() const;
  void SetSize(com::Currency points);
  bool GetBold() const;
  void SetBold(bool bold);
  bool GetItalic() const;
  void SetItalic(bool italic);
  bool GetUnderline() const;
  void SetUnderline(bool underline);
  bool GetStrikethrough() const;
  void SetStrikethrough(bool strikethrough);
  int16_t GetWeight() const;
  void SetWeight(int16_t weight);
  int16_t GetCharset() const;
  void SetCharset(int16_t charset);

  com::ComPtr<com::IDispatch> m_lpDispatch;

 private:
  ui::IFontDisp& Font() const;
};

// A font object for a control with the form's font `lf` on a screen of `dpi` dots per inch,
// its properties set in the order the screens set them: Size = the height in points rounded to
// the nearest whole point, Bold for weights 600 to 800, Charset, Italic, Name, Strikethrough,
// Underline, Weight.
COleFont MakeControlFont(const ui::LOGFONT& lf, int32_t dpi);

}  // namespace nuvclient
