// The exports of the sales slip screen plug-in: its command names for the host's menus, the
// document template of a program id, and the frame's client area (left to the host).
#include <span>
#include <string_view>

#include "client/common/ScreenPlugin.h"
#include "client/sales/J6360Classes.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/ScreenConstants.h"

namespace {

// The templates live until the process ends. The second serves the order slip's program id with
// the same screen.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* secondTemplate = nullptr;

struct SalesScreen : nuvclient::ScreenExports<j6360::kMenuId, j6360::Resources, j6360::Commands> {
  static inline const ui::DocumentClass kDocument = j6360::J6360DocumentClass();
  static inline const ui::ViewClass kView = j6360::J6360ViewClass();

  // A program id the screen does not serve gets no template.
  static ui::CDocTemplate* Template(const ui::FrameClass& frameClass, std::u16string_view id);
};

using Plugin = nuvclient::ScreenPluginOf<SalesScreen>;

ui::CDocTemplate* SalesScreen::Template(const ui::FrameClass& frameClass, std::u16string_view id) {
  if (id == j6360::kProgramIdWide)
    return Plugin::Kept(salesTemplate, frameClass);
  if (id == u"J5240")
    return Plugin::Kept(secondTemplate, frameClass);
  return nullptr;
}

}  // namespace

const nuvclient::ScreenPlugin& nuvclient::ThisScreen() {
  static const Plugin plugin;
  return plugin;
}
