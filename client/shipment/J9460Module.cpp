// The exports of the shipment slip screen plug-in: its command names for the host's menus, the
// one document template every program id is served by (made on the first request and kept), and
// the frame's client area (left to the host).
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/J9460View.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"

namespace {

using j9460::CJ9460Doc;
using j9460::CJ9460View;

constexpr ui::DocumentClass kDocumentClass =
    ui::RuntimeClassOf<CJ9460Doc, ui::CDocument>("CJ9460Doc");
constexpr ui::ViewClass kViewClass = ui::RuntimeClassOf<CJ9460View, ui::CView>("CJ9460View");

// The template lives until the process ends: closing it during static destruction would come
// after the application is gone.
ui::CDocTemplate* shipmentTemplate = nullptr;

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  return ui::RegisterCommands(registrar, j9460::Commands());
}

// The program id is not looked at: one template serves every id the host opens the screen under.
extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t*, intptr_t) {
  try {
    if (shipmentTemplate != nullptr)
      return shipmentTemplate;
    // No frame to make a template with: nothing is made.
    if (frameClass == nullptr)
      return nullptr;
    return ui::KeptTemplate(shipmentTemplate, j9460::Resources(), j9460::kMenuId, kDocumentClass,
                            *frameClass, kViewClass);
  } catch (...) {
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd*, ui::CSplitterWnd*,
                                                               intptr_t, ui::CCreateContext*) {
  return 0;
}
