// The exports of the order-received and purchase-order screen plug-in: its command names for the
// host's menus, the document template of a program id (one per screen, made on first request) and
// the frame's client area (left to the host).
#include <span>
#include <string_view>

#include "client/common/ScreenPlugin.h"
#include "client/order/J5240Classes.h"
#include "client/order/J5240Resources.h"
#include "client/order/ScreenMode.h"

namespace {

// The templates live until the process ends.
ui::CDocTemplate* orderReceivedTemplate = nullptr;
ui::CDocTemplate* purchaseOrderTemplate = nullptr;

struct OrderScreen : nuvclient::ScreenExports<j5240::kMenuId, j5240::Resources, j5240::Commands> {
  static inline const ui::DocumentClass kDocument = j5240::J5240DocumentClass();
  static inline const ui::ViewClass kView = j5240::J5240ViewClass();

  // No frame to make a template with: nothing is made, and the current id stays. Another program
  // id makes nothing and keeps the current one: the purchase-order template comes back when it
  // exists.
  static ui::CDocTemplate* Template(const ui::FrameClass& frameClass, std::u16string_view id);
};

using Plugin = nuvclient::ScreenPluginOf<OrderScreen>;

ui::CDocTemplate* OrderScreen::Template(const ui::FrameClass& frameClass, std::u16string_view id) {
  if (id == j5240::kOrderReceivedId) {
    j5240::SetCurrentProgramId(id);
    return Plugin::Kept(orderReceivedTemplate, frameClass);
  }
  if (id == j5240::kPurchaseOrderId) {
    j5240::SetCurrentProgramId(id);
    return Plugin::Kept(purchaseOrderTemplate, frameClass);
  }
  return purchaseOrderTemplate;
}

}  // namespace

const nuvclient::ScreenPlugin& nuvclient::ThisScreen() {
  static const Plugin plugin;
  return plugin;
}
