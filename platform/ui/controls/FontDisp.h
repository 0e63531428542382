// The standard font object of the maker's controls: a font described by the standard font
// properties (name, size in points, bold, italic, underline, strike-through, weight, character
// set), handed to a control by reference. A control that holds one follows its changes: setting
// a property on the object a control was given changes the control's font.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/com/ComPtr.h"
#include "platform/com/Currency.h"
#include "platform/com/Unknown.h"
#include "platform/ui/Gdi.h"

namespace ui {

class IFontDisp : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{BEF6E003-A874-101A-8BBA-00AA00300CAB}");

  // Dispatch ids 0 to 8 of the standard font.
  virtual std::string GetName() const = 0;
  virtual void SetName(std::string_view name) = 0;
  // Points, with four decimals.
  virtual com::Currency GetSize() const = 0;
  virtual void SetSize(com::Currency points) = 0;
  // Bold is weight 700 or more; setting it sets the weight to 700 or 400.
  virtual bool GetBold() const = 0;
  virtual void SetBold(bool bold) = 0;
  virtual bool GetItalic() const = 0;
  virtual void SetItalic(bool italic) = 0;
  virtual bool GetUnderline() const = 0;
  virtual void SetUnderline(bool underline) = 0;
  virtual bool GetStrikethrough() const = 0;
  virtual void SetStrikethrough(bool strikethrough) = 0;
  virtual int16_t GetWeight() const = 0;
  virtual void SetWeight(int16_t weight) = 0;
  virtual int16_t GetCharset() const = 0;
  virtual void SetCharset(int16_t charset) = 0;

  // The font as a description for a device of `dpi` dots per inch.
  virtual LOGFONT ToLogFont(int32_t dpi) const = 0;
  // `changed` runs after each property change until Unadvise with the same key.
  virtual void Advise(const void* key, std::function<void()> changed) = 0;
  virtual void Unadvise(const void* key) = 0;
};

// A font object of the description `lf` (heights in pixels of a `dpi` screen).
com::ComPtr<IFontDisp> CreateFontDisp(const LOGFONT& lf, int32_t dpi = 96);

}  // namespace ui
