// The exports of the general data import and export screen plug-in: its command names for the
// host's menus, the document templates of the two sides ("JX500" sales, "PX500" purchase), and the
// frame's client area: the index pane of the side's functions left, the function's view right.
#include <memory>
#include <string_view>

#include "client/transfer/InMitView.h"
#include "client/transfer/JX500Doc.h"
#include "client/transfer/PaneSwitch.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"

namespace {

using transfer::CJX500Doc;

constexpr ui::UINT kMenuId = 19000;

constexpr ui::PluginCommand kCommands[] = {{u"ID_OPEN_REF", 32773}, {u"ID_HELP_OPEN", 32775}};

constexpr ui::DocumentClass kDocumentClass =
    ui::RuntimeClassOf<CJX500Doc, ui::CDocument>("CJX500Doc");
// The template's own view class is never shown: CreateClient puts the side's first view in.
constexpr ui::ViewClass kViewClass =
    ui::RuntimeClassOf<transfer::CInMitView, ui::CView>("CInMitView");

const ui::ResourceModule& Resources() {
  // Lives as long as the process: the library is never unloaded while screens are open.
  static const ui::ResourceModule* const module = [] {
    using ui::MenuItem;
    auto* m = new ui::ResourceModule("JX500");
    // The resource's sample item 32771, which no command serves, is left out: a clerk never
    // meets a menu item that does nothing.
    m->AddMenu(kMenuId, {{MenuItem::Popup("ファイル(&F)", {MenuItem::Command(32775, "ヘルプ(&H)")}),
                          MenuItem::Popup("編集(&E)", {MenuItem::Command(32773, "参照(&R)")})}});
    // F8 opens the reference of the field under the cursor.
    m->AddAccelerators(kMenuId, {{ui::VK_F1 + 7, 0, 32773}});
    return m;
  }();
  return *module;
}

// Live until the process ends, as the host's templates do.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* purchaseTemplate = nullptr;

ui::CDocTemplate* TemplateOf(ui::CDocTemplate*& slot, const ui::FrameClass& frameClass) {
  return ui::KeptTemplate(slot, Resources(), kMenuId, kDocumentClass, frameClass, kViewClass);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  return ui::RegisterCommands(registrar, kCommands);
}

// A program id the screen does not serve gets no template.
extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t) {
  try {
    if (frameClass == nullptr)
      return nullptr;
    const std::u16string_view id = ui::FieldText(programId, 16);
    if (id == u"JX500")
      return TemplateOf(salesTemplate, *frameClass);
    if (id == u"PX500")
      return TemplateOf(purchaseTemplate, *frameClass);
    return nullptr;
  } catch (...) {
    return nullptr;
  }
}

// The side follows from the template the frame is made for.
extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd* parent,
                                                               ui::CSplitterWnd* splitter, intptr_t,
                                                               ui::CCreateContext* context) {
  try {
    if (parent == nullptr || splitter == nullptr || context == nullptr)
      return 0;
    auto* doc = dynamic_cast<CJX500Doc*>(context->m_pCurrentDoc);
    if (doc == nullptr)
      return 0;
    const bool purchase =
        context->m_pNewDocTemplate != nullptr && context->m_pNewDocTemplate == purchaseTemplate;
    return transfer::LayOutPanes(*parent, *splitter, *doc, purchase ? "PX500" : "JX500", context)
               ? 1
               : 0;
  } catch (...) {
    return 0;
  }
}
