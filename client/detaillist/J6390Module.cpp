// The exports of the detail list screen plug-in (J6390 sales, P6390 purchase, P9470 shipment):
// its command names for the host's menus, the document template of a program id (one per
// screen, made on first request) and the frame's client area (left to the host).
#include <string>
#include <string_view>

#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/J6390Resources.h"
#include "client/detaillist/J6390View.h"
#include "client/detaillist/P9470Doc.h"
#include "platform/com/Text.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"

namespace {

using j6390::CJ6390Doc;
using j6390::CJ6390View;
using j6390::CP9470Doc;

constexpr ui::DocumentClass kListDocument =
    ui::RuntimeClassOf<CJ6390Doc, ui::CDocument>("CJ6390Doc");
constexpr ui::DocumentClass kShipmentDocument =
    ui::RuntimeClassOf<CP9470Doc, ui::CDocument>("CP9470Doc");
constexpr ui::ViewClass kViewClass = ui::RuntimeClassOf<CJ6390View, ui::CView>("CJ6390View");

// The templates live until the process ends: closing them during static destruction would come
// after the application is gone.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* purchaseTemplate = nullptr;
ui::CDocTemplate* shipmentTemplate = nullptr;

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  return ui::RegisterCommands(registrar, j6390::Commands());
}

// Every call makes its program id the current one, also an id the plug-in does not serve
// (which gets no template).
extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t startFlag) {
  try {
    const std::string id = com::text::FromUtf16(ui::FieldText(programId, 16));
    j6390::SetCurrentProgram(id, startFlag);
    if (frameClass == nullptr)
      return nullptr;
    const ui::ResourceModule& module = j6390::Resources();
    switch (j6390::ScreenOf(id)) {
      case j6390::Screen::kSales:
        return ui::KeptTemplate(salesTemplate, module, j6390::kMenuId, kListDocument, *frameClass,
                                kViewClass);
      case j6390::Screen::kPurchase:
        return ui::KeptTemplate(purchaseTemplate, module, j6390::kMenuId, kListDocument,
                                *frameClass, kViewClass);
      case j6390::Screen::kShipment:
        return ui::KeptTemplate(shipmentTemplate, module, j6390::kMenuId, kShipmentDocument,
                                *frameClass, kViewClass);
      case j6390::Screen::kOther:
        break;
    }
    return nullptr;
  } catch (...) {
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd*, ui::CSplitterWnd*,
                                                               intptr_t, ui::CCreateContext*) {
  return 0;
}
