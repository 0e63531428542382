// The exports of the general data import screen plug-in: its command names for the host's
// menus, the document template of the program id, and the frame's client area (left to the
// host). The screen shows the order-received import, the one slip type built.
#include <memory>
#include <string_view>

#include "client/transfer/InJucView.h"
#include "client/transfer/JX500Doc.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"

namespace {

using transfer::CInJucView;
using transfer::CJX500Doc;

constexpr ui::UINT kMenuId = 19000;

constexpr ui::PluginCommand kCommands[] = {{u"ID_OPEN_REF", 32773}, {u"ID_HELP_OPEN", 32775}};

constexpr ui::DocumentClass kDocumentClass =
    ui::RuntimeClassOf<CJX500Doc, ui::CDocument>("CJX500Doc");
constexpr ui::ViewClass kViewClass = ui::RuntimeClassOf<CInJucView, ui::CView>("CInJucView");

const ui::ResourceModule& Resources() {
  // Lives as long as the process: the library is never unloaded while screens are open.
  static const ui::ResourceModule* const module = [] {
    using ui::MenuItem;
    auto* m = new ui::ResourceModule("JX500");
    m->AddMenu(kMenuId,
               {{MenuItem::Popup("ファイル", {MenuItem::Command(32771, "登録(メニュー項目の例)"),
                                              MenuItem::Command(32775, "ヘルプ")}),
                 MenuItem::Popup("編集", {MenuItem::Command(32773, "参照")})}});
    return m;
  }();
  return *module;
}

// Lives until the process ends, as the host's templates do.
ui::CDocTemplate* importTemplate = nullptr;

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  return ui::RegisterCommands(registrar, kCommands);
}

// A program id the screen does not serve gets no template.
extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t) {
  try {
    if (frameClass == nullptr || ui::FieldText(programId, 16) != u"JX500")
      return nullptr;
    if (importTemplate == nullptr)
      importTemplate = std::make_unique<ui::CMultiDocTemplate>(Resources(), kMenuId, kDocumentClass,
                                                               *frameClass, kViewClass)
                           .release();
    return importTemplate;
  } catch (...) {
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd*, ui::CSplitterWnd*,
                                                               intptr_t, ui::CCreateContext*) {
  return 0;
}
