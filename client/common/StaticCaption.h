// CStaticCaption: the framed caption beside an input field: an owner-drawn static with a face,
// a one-pixel shadow outline and a light inner edge, its text vertically centred and aligned
// left, centred or right by the style it was made with (right wins over centred). It paints in
// the system colours of window text and button faces, following a change of them, until
// SetCaptionColor gives it colours of its own.
#pragma once

#include "platform/ui/Dc.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CStaticCaption : public ui::CStatic {
 public:
  CStaticCaption() = default;
  CStaticCaption(ui::COLORREF text, ui::COLORREF background) { SetCaptionColor(text, background); }

  // Makes the static and takes it over as a dialog binding it does (PreSubclassWindow).
  bool Create(std::string_view text, uint32_t style, const ui::CRect& rect, ui::CWnd* parent,
              int32_t id);
  // Keeps both colours and stops following the system's.
  void SetCaptionColor(ui::COLORREF text, ui::COLORREF background);

  // 0 left, 1 centred, 2 right.
  int32_t alignment() const { return alignment_; }
  void DrawItem(ui::CDC& dc, const ui::CRect& item) override;

 private:
  void PreSubclassWindow();

  ui::COLORREF textColor_ = 0;
  ui::COLORREF backColor_ = 0;
  bool useSystemColors_ = true;
  int32_t alignment_ = 0;
};

}  // namespace nuvclient
