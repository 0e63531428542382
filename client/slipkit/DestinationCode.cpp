/*
 * Decides whether a slip's unknown code may become a new destination, and runs the modal dialog
 * that registers it. The two functions are independent; the caller combines them.
 */
#include "client/slipkit/DestinationCode.h"

#include "client/common/GuiFontInfo.h"
#include "client/common/InputChokDlg.h"
#include "client/common/Utility.h"
#include "platform/com/HResult.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/tools/DateText.h"
#include "platform/ui/Gdi.h"

namespace slipkit {

std::optional<std::string> RefuseNewDestinationCode(components::IMasterRegistration& registration,
                                                    const std::string& code, int32_t date) {
  com::Variant next;
  int16_t free = 0;
  com::ThrowIfFailed(registration.CheckCodePeriod(code, date, &next, &free));
  // A nonzero free is enough by itself. Otherwise next must hold a 32-bit integer no later than
  // date: with date 20240401, next 20240401 passes and 20240402 is refused, as is a variant of
  // another type.
  if (free != 0 || (next.vt() == com::VT_I4 && next.ToI4() <= date))
    return std::nullopt;
  std::string message = nuvclient::CUtility::LoadMessageText(737);
  if (const size_t at = message.find("%s"); at != std::string::npos)
    message.replace(at, 2, nuvtools::FormatDate("%Y年%M月%D日", date));
  return message;
}

int32_t RunDestinationDialog(ui::CWnd& form, const ui::ResourceModule& resources,
                             std::string_view caption, const std::string& code, int32_t date,
                             std::function<void(const com::ComError&)> onError,
                             nuvclient::CInputChokDlg*& opened) {
  nuvclient::CInputChokDlg dialog(&form, &resources);
  dialog.SetCaption(caption);
  dialog.SetCode(code);
  dialog.SetReferenceDate(date);
  if (onError)
    dialog.SetComErrorHandler(std::move(onError));
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CInputChokDlg::kTemplateId));
  // The dialog is a local object, so opened is set just before DoModal blocks and cleared once it
  // returns; the pointer must not be kept longer.
  opened = &dialog;
  const int32_t answer = dialog.DoModal();
  opened = nullptr;
  return answer;
}

}  // namespace slipkit
