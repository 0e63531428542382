/*
 * Sizes the form's frame from the letter size and puts icons on its buttons; it keeps no state,
 * and both steps work directly on the window passed in.
 */
#include "client/sales/FormFrame.h"

#include <utility>

#include "client/common/NuvButton.h"
#include "client/slipkit/FrameSize.h"
#include "platform/ui/controls/ResourceIcons.h"
#include "platform/win/Profile.h"

namespace j6360 {
namespace {

constexpr int32_t kReferenceIcon = 143;
constexpr std::pair<int32_t, int32_t> kTopButtonIcons[] = {
    {19021, 151}, {19041, 149}, {19072, 185}};  // register, reset, search end

// An id with no control, or whose control is not a CNuvButton, is skipped.
void ShowIcon(ui::CWnd& form, int32_t id, int32_t icon) {
  if (auto* button = dynamic_cast<nuvclient::CNuvButton*>(form.GetDlgItem(id))) {
    button->SetIcon(ui::LoadResourceIcon(icon));
    button->put_ShowIcon(true);
  }
}

}  // namespace

void FormFrame::SizeFrame(ui::CWnd& form, int32_t cellW, int32_t cellH) {
  // Letters of 10 × 20 give a form of 760 × 900.
  slipkit::SizeFrameToForm(form, 76 * cellW, 45 * cellH);
}

void FormFrame::ShowButtonIcons(ui::CWnd& form) {
  // Without the ShowIcon entry the default 0 leaves these three buttons without icons.
  if (win::GetPrivateProfileInt("DESIGN", "ShowIcon", 0, "NUVO.CFG") == 1) {
    for (const auto& [id, icon] : kTopButtonIcons)
      ShowIcon(form, id, icon);
  }
  for (const int32_t id : kReferenceButtons)
    ShowIcon(form, id, kReferenceIcon);
}

}  // namespace j6360
