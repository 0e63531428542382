// Whether a new direct-delivery destination may be registered under a code a slip names: a code
// never used, or one whose last usage period ended by the slip's date, may start anew.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"

namespace components {
class IMasterRegistration;
}
namespace nuvclient {
class CInputChokDlg;
}
namespace ui {
class CWnd;
class ResourceModule;
}  // namespace ui

namespace slipkit {

// Nothing when `code` may be registered at `date`; else the text to show (message 737 with the
// date). A failing call throws com::ComError.
std::optional<std::string> RefuseNewDestinationCode(components::IMasterRegistration& registration,
                                                    const std::string& code, int32_t date);

// The registration dialog of a new destination under `code` at `date`, modal over `form`
// under the screen's caption, on the default GUI font; `opened` holds it while it is up (a
// clerk's test reaches it there). `onError` (may be empty) shows the dialog's COM errors as the
// screen shows its own. IDOK when the destination was registered.
int32_t RunDestinationDialog(ui::CWnd& form, const ui::ResourceModule& resources,
                             std::string_view caption, const std::string& code, int32_t date,
                             std::function<void(const com::ComError&)> onError,
                             nuvclient::CInputChokDlg*& opened);

}  // namespace slipkit
