// A static text control (a caption). "&" marks an access key as in the screens' captions ("&&" is
// an ampersand); the text reads back as it was set. In a dialog the access key takes the focus to
// the control after the caption.
#pragma once

#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ResourceIcons.h"

namespace ui {

constexpr uint32_t SS_LEFT = 0x0000;
constexpr uint32_t SS_CENTER = 0x0001;
constexpr uint32_t SS_RIGHT = 0x0002;
constexpr uint32_t SS_OWNERDRAW = 0x000D;  // the class draws it (DrawItem)
constexpr uint32_t SS_TYPEMASK = 0x001F;
constexpr uint32_t SS_NOTIFY = 0x0100;    // clicks reach the parent as STN_CLICKED
constexpr uint32_t SS_NOPREFIX = 0x0080;  // "&" is shown as it is
constexpr uint32_t SS_SUNKEN = 0x1000;
// Shows the text as a multi-line edit does: from the top, wrapped at the control's width.
constexpr uint32_t SS_EDITCONTROL = 0x2000;
constexpr int32_t STN_CLICKED = 0;

class CStatic : public CWnd {
 public:
  bool Create(std::string_view text, uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // Shows `icon` in place of the text (STM_SETICON), scaled to the control; HICON{} shows
  // nothing. Answers the icon shown before.
  HICON SetIcon(HICON icon);
  HICON GetIcon() const { return icon_; }

  // An owner-drawn static (SS_OWNERDRAW) paints its item, the whole client area, here.
  virtual void DrawItem(CDC& dc, const CRect& item);

 protected:
  // The alignment and owner draw follow the style.
  void OnStyleChanged(uint32_t oldStyle) override;
  void OnPaint(CDC& dc) override;
  // The class paints the whole control in OnPaint; the text is not drawn for it.
  void SetDrawsItself(bool on);

 private:
  void ApplyStyle();
  bool drawsItself_ = false;
  HICON icon_{};
};

}  // namespace ui
