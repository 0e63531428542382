/*
 * Runs the input settings dialog modally and reduces its outcome to IDOK or IDCANCEL. The answer
 * is set to IDCANCEL before the dialog is tried, so a call that fails reads as a cancel.
 */
#include "platform/components/screens/InputConfigComponent.h"

#include "platform/components/screens/InputConfigDialog.h"
#include "platform/ui/MessageQueue.h"

namespace components {

HRESULT InputConfigComponent::ShowDialog(int32_t flags, int32_t* result) {
  if (result == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the answer");
  *result = ui::IDCANCEL;
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (!ui::IsUiThread())
      ThrowFailure(com::E_FAIL, "The input settings are asked on the screens' thread");
    InputConfigDialog dialog(flags);
    *result = dialog.DoModal() == ui::IDOK ? ui::IDOK : ui::IDCANCEL;
    return com::S_OK;
  });
}

}  // namespace components
