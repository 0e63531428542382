/*
 * Adds the system's edge and caption sizes to a form's size and gives the sum to its MDI child
 * frame.
 */
#include "client/slipkit/FrameSize.h"

#include "platform/ui/MdiFrame.h"
#include "platform/ui/SystemMetrics.h"

namespace slipkit {

void SizeFrameToForm(ui::CWnd& form, int32_t width, int32_t height) {
  auto* frame = dynamic_cast<ui::CMDIChildWnd*>(form.GetParentFrame());
  // The cast gives null both without a parent frame and for a frame of another type.
  if (frame == nullptr || width <= 0 || height <= 0)
    return;
  frame->SetFrameSize(
      width + ui::GetSystemMetrics(ui::SM_CXFRAME),
      height + ui::GetSystemMetrics(ui::SM_CYCAPTION) + 2 * ui::GetSystemMetrics(ui::SM_CYFRAME));
}

}  // namespace slipkit
