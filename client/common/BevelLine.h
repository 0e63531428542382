// CBevelLine: a static control drawn as an etched line across its longer side, horizontal when
// the control is wider than high and vertical otherwise, that may carry its window text as a
// caption over the line. On a vertical line the caption is turned: upwards (90 degrees), or
// downwards (270) when the text begins with "~" (which is not shown). The caption lies at the
// start, the middle or the end of the line by the static's alignment style (SS_LEFT, SS_CENTER,
// SS_RIGHT; on a vertical line the start is the bottom for 90 and the top for 270 degrees), with
// two blanks of space on its open sides; a disabled line shows it embossed.
#pragma once

#include "platform/ui/Dc.h"
#include "platform/ui/Static.h"

namespace nuvclient {

class CBevelLine : public ui::CStatic {
 public:
  bool Create(std::string_view text, uint32_t style, const ui::CRect& rect, ui::CWnd* parent,
              int32_t id);

  // Draws the control into `dc` over `client` (its client rectangle there).
  void Draw(ui::CDC& dc, const ui::CRect& client);
  bool IsEtched() const { return etched_; }

  // Where the line and the caption go, for a client rectangle, text and style.
  struct Geometry {
    ui::CRect line;
    ui::CRect caption;  // empty without a caption
    int32_t angle = 0;
    std::string text;  // the caption as drawn, blanks included
  };
  Geometry Layout(ui::CDC& dc, const ui::CRect& client) const;

 protected:
  void OnPaint(ui::CDC& dc) override;

 private:
  bool etched_ = true;
};

}  // namespace nuvclient
