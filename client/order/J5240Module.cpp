// The exports of the order-received and purchase-order screen plug-in: its command names for the
// host's menus, the document template of a program id (one per screen, made on first request) and
// the frame's client area (left to the host).
#include <string_view>

#include "client/order/J5240Doc.h"
#include "client/order/J5240Resources.h"
#include "client/order/J5240View.h"
#include "client/order/ScreenMode.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"

namespace {

using j5240::CJ5240Doc;
using j5240::CJ5240View;

constexpr ui::DocumentClass kDocumentClass =
    ui::RuntimeClassOf<CJ5240Doc, ui::CDocument>("CJ5240Doc");
constexpr ui::ViewClass kViewClass = ui::RuntimeClassOf<CJ5240View, ui::CView>("CJ5240View");

// The templates live until the process ends: closing them during static destruction would come
// after the application is gone.
ui::CDocTemplate* orderReceivedTemplate = nullptr;
ui::CDocTemplate* purchaseOrderTemplate = nullptr;

ui::CDocTemplate* TemplateOf(ui::CDocTemplate*& slot, const ui::FrameClass& frameClass) {
  return ui::KeptTemplate(slot, j5240::Resources(), j5240::kMenuId, kDocumentClass, frameClass,
                          kViewClass);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  return ui::RegisterCommands(registrar, j5240::Commands());
}

// Another program id makes nothing and keeps the current one: the purchase-order template comes
// back when it exists.
extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t) {
  try {
    // No frame to make a template with: nothing is made, and the current id stays.
    if (frameClass == nullptr)
      return nullptr;
    const std::u16string_view id = ui::FieldText(programId, 16);
    if (id == j5240::kOrderReceivedId) {
      j5240::SetCurrentProgramId(id);
      return TemplateOf(orderReceivedTemplate, *frameClass);
    }
    if (id == j5240::kPurchaseOrderId) {
      j5240::SetCurrentProgramId(id);
      return TemplateOf(purchaseOrderTemplate, *frameClass);
    }
    return purchaseOrderTemplate;
  } catch (...) {
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd*, ui::CSplitterWnd*,
                                                               intptr_t, ui::CCreateContext*) {
  return 0;
}
