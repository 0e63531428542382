/*
 * Keeps a font as separate properties and tells its listeners when one changes. A pixel height
 * becomes points once, at construction, and ToLogFont turns the points back into pixels for
 * whichever resolution the caller names. Setters store the new value first and then notify;
 * setting an equal value does nothing.
 */
#include "platform/ui/controls/FontDisp.h"

#include <cmath>
#include <map>
#include <utility>

namespace ui {
namespace {

class FontDisp : public com::Object<FontDisp, IFontDisp> {
 public:
  FontDisp(const LOGFONT& lf, int32_t dpi) {
    name_ = lf.lfFaceName;
    // The sign of the height is dropped, and 0 takes the default font's height. 12 pixels at 96
    // dpi are 12 * 72 / 96 = 9 points, raw 90000; `dpi` must not be 0.
    const int32_t pixels = lf.lfHeight != 0 ? std::abs(lf.lfHeight) : GetDefaultPixels();
    // Points to four decimals, as the font object keeps its size.
    size_ = com::Currency::FromRaw(std::llround(pixels * 72.0 / dpi * 10000.0));
    weight_ = static_cast<int16_t>(lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight);
    italic_ = lf.lfItalic != 0;
    underline_ = lf.lfUnderline != 0;
    strike_ = lf.lfStrikeOut != 0;
    charset_ = lf.lfCharSet;
  }

  std::string GetName() const override { return name_; }
  void SetName(std::string_view name) override { Change(name_, std::string(name)); }
  com::Currency GetSize() const override { return size_; }
  void SetSize(com::Currency points) override {
    if (points.raw() != size_.raw()) {
      size_ = points;
      Changed();
    }
  }
  bool GetBold() const override { return weight_ >= FW_BOLD; }
  // Setting bold on a font of weight 900 lowers it to 700 and counts as a change.
  void SetBold(bool bold) override {
    Change(weight_, static_cast<int16_t>(bold ? FW_BOLD : FW_NORMAL));
  }
  bool GetItalic() const override { return italic_; }
  void SetItalic(bool italic) override { Change(italic_, italic); }
  bool GetUnderline() const override { return underline_; }
  void SetUnderline(bool underline) override { Change(underline_, underline); }
  bool GetStrikethrough() const override { return strike_; }
  void SetStrikethrough(bool strikethrough) override { Change(strike_, strikethrough); }
  int16_t GetWeight() const override { return weight_; }
  void SetWeight(int16_t weight) override { Change(weight_, weight); }
  int16_t GetCharset() const override { return charset_; }
  void SetCharset(int16_t charset) override { Change(charset_, charset); }

  LOGFONT ToLogFont(int32_t dpi) const override {
    LOGFONT lf;
    lf.lfFaceName = name_;
    const double points = static_cast<double>(size_.raw()) / 10000.0;
    // Negative means character height, not cell height: 9 points at 120 dpi give -15.
    lf.lfHeight = -static_cast<int32_t>(std::lround(points * dpi / 72.0));
    lf.lfWeight = weight_;
    lf.lfItalic = italic_ ? 1 : 0;
    lf.lfUnderline = underline_ ? 1 : 0;
    lf.lfStrikeOut = strike_ ? 1 : 0;
    lf.lfCharSet = static_cast<uint8_t>(charset_);
    return lf;
  }
  // One callback per key: a second Advise with the same key replaces the first.
  void Advise(const void* key, std::function<void()> changed) override {
    listeners_[key] = std::move(changed);
  }
  void Unadvise(const void* key) override { listeners_.erase(key); }

 private:
  // Relies on the default font giving its height as a negative number.
  static int32_t GetDefaultPixels() { return -GetDefaultGuiFont().logFont().lfHeight; }

  template <class T>
  void Change(T& field, T value) {
    if (field == value)
      return;
    field = std::move(value);
    Changed();
  }
  void Changed() {
    // Copied: a listener may advise or unadvise.
    const auto listeners = listeners_;
    // A listener removed during this round is still called in it, so what it captures must outlive
    // the round; one added is first called at the next change.
    for (const auto& [key, changed] : listeners)
      changed();
  }

  std::string name_;
  com::Currency size_;
  int16_t weight_ = FW_NORMAL;
  bool italic_ = false;
  bool underline_ = false;
  bool strike_ = false;
  int16_t charset_ = 0;
  std::map<const void*, std::function<void()>> listeners_;
};

}  // namespace

com::ComPtr<IFontDisp> CreateFontDisp(const LOGFONT& lf, int32_t dpi) {
  return com::MakeObject<FontDisp>(lf, dpi);
}

}  // namespace ui
