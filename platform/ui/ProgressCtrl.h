// A progress bar: a position within a range, drawn as a filled bar (the import screen's
// progress through a file).
#pragma once

#include <cstdint>

#include "platform/ui/Wnd.h"

namespace ui {

class CProgressCtrl : public CWnd {
 public:
  bool Create(uint32_t style, const CRect& rect, CWnd* parent, int32_t id);

  // Range 0 to 100 until set; the position stays within it.
  void SetRange32(int32_t lower, int32_t upper);
  void GetRange(int32_t& lower, int32_t& upper) const;
  // Answer the position before.
  int32_t SetPos(int32_t position);
  int32_t GetPos() const;
  int32_t OffsetPos(int32_t delta);
  int32_t SetStep(int32_t step);
  // Moves on by the step (10 until set), wrapping to the start past the end as Windows does.
  int32_t StepIt();

 private:
  int32_t step_ = 10;
};

}  // namespace ui
