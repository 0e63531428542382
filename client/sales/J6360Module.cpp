// The exports of the sales slip screen plug-in: its command names for the host's menus, the
// document template of a program id, and the frame's client area (left to the host).
#include <string_view>

#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/J6360Resources.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"

namespace {

using j6360::CJ6360Doc;
using j6360::J6360ViewClass;

constexpr ui::DocumentClass kDocumentClass =
    ui::RuntimeClassOf<CJ6360Doc, ui::CDocument>("CJ6360Doc");

// The templates live until the process ends: closing them during static destruction would come
// after the application is gone. The second serves the order slip's program id with the same
// screen.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* secondTemplate = nullptr;

ui::CDocTemplate* TemplateOf(ui::CDocTemplate*& slot, const ui::FrameClass& frameClass) {
  return ui::KeptTemplate(slot, j6360::Resources(), j6360::kMenuId, kDocumentClass, frameClass,
                          J6360ViewClass());
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  return ui::RegisterCommands(registrar, j6360::Commands());
}

// A program id the screen does not serve gets no template.
extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t) {
  try {
    if (frameClass == nullptr)
      return nullptr;
    const std::u16string_view id = ui::FieldText(programId, 16);
    if (id == j6360::kProgramIdWide)
      return TemplateOf(salesTemplate, *frameClass);
    if (id == u"J5240")
      return TemplateOf(secondTemplate, *frameClass);
    return nullptr;
  } catch (...) {
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd*, ui::CSplitterWnd*,
                                                               intptr_t, ui::CCreateContext*) {
  return 0;
}
