// The exports of the general data import and export screen plug-in: its command names for the
// host's menus, the document templates of the two sides ("JX500" sales, "PX500" purchase), and the
// frame's client area: the index pane of the side's functions left, the function's view right.
#include <span>
#include <string_view>

#include "client/common/ScreenPlugin.h"
#include "client/transfer/InMitView.h"
#include "client/transfer/JX500Doc.h"
#include "client/transfer/PaneSwitch.h"

namespace {

using transfer::CJX500Doc;

// Live until the process ends, as the host's templates do.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* purchaseTemplate = nullptr;

struct TransferScreen {
  static constexpr ui::UINT kMenuId = 19000;
  static constexpr ui::PluginCommand kCommands[] = {{u"ID_OPEN_REF", 32773},
                                                    {u"ID_HELP_OPEN", 32775}};
  static constexpr ui::DocumentClass kDocument =
      ui::RuntimeClassOf<CJX500Doc, ui::CDocument>("CJX500Doc");
  // The template's own view class is never shown: CreateClient puts the side's first view in.
  static constexpr ui::ViewClass kView =
      ui::RuntimeClassOf<transfer::CInMitView, ui::CView>("CInMitView");

  static const ui::ResourceModule& Resources();
  static std::span<const ui::PluginCommand> Commands() { return kCommands; }

  // A program id the screen does not serve gets no template.
  static ui::CDocTemplate* Template(const ui::FrameClass& frameClass, std::u16string_view id);
  // The side follows from the template the frame is made for.
  static int32_t CreateClient(ui::CFrameWnd* parent, ui::CSplitterWnd* splitter,
                              ui::CCreateContext* context);
};

using Plugin = nuvclient::ScreenPluginOf<TransferScreen>;

const ui::ResourceModule& TransferScreen::Resources() {
  // Lives as long as the process: the library is never unloaded while screens are open.
  static const ui::ResourceModule* const module = [] {
    using ui::MenuItem;
    auto* m = new ui::ResourceModule("JX500");
    // The resource's sample item 32771, which no command serves, is left out: a clerk never
    // meets a menu item that does nothing. The two menus take no Alt key of their own: the
    // view's captions use F and E for their fields, and a caption's key wins.
    m->AddMenu(kMenuId, {{MenuItem::Popup("ファイル", {MenuItem::Command(32775, "ヘルプ(&H)")}),
                          MenuItem::Popup("編集", {MenuItem::Command(32773, "参照(&R)")})}});
    // F8 opens the reference of the field under the cursor.
    m->AddAccelerators(kMenuId, {{ui::VK_F1 + 7, 0, 32773}});
    return m;
  }();
  return *module;
}

ui::CDocTemplate* TransferScreen::Template(const ui::FrameClass& frameClass,
                                           std::u16string_view id) {
  if (id == u"JX500")
    return Plugin::Kept(salesTemplate, frameClass);
  if (id == u"PX500")
    return Plugin::Kept(purchaseTemplate, frameClass);
  return nullptr;
}

int32_t TransferScreen::CreateClient(ui::CFrameWnd* parent, ui::CSplitterWnd* splitter,
                                     ui::CCreateContext* context) {
  if (parent == nullptr || splitter == nullptr || context == nullptr)
    return 0;
  auto* doc = dynamic_cast<CJX500Doc*>(context->m_pCurrentDoc);
  if (doc == nullptr)
    return 0;
  const bool purchase =
      context->m_pNewDocTemplate != nullptr && context->m_pNewDocTemplate == purchaseTemplate;
  return transfer::LayOutPanes(*parent, *splitter, *doc, purchase ? "PX500" : "JX500", context) ? 1
                                                                                                : 0;
}

}  // namespace

const nuvclient::ScreenPlugin& nuvclient::ThisScreen() {
  static const Plugin plugin;
  return plugin;
}
