// The exports of the shipment slip screen plug-in: its command names for the host's menus, the
// one document template every program id is served by (made on the first request and kept), and
// the frame's client area (left to the host).
#include <span>
#include <string_view>

#include "client/common/ScreenPlugin.h"
#include "client/shipment/J9460Classes.h"
#include "client/shipment/J9460Resources.h"

namespace {

// The template lives until the process ends.
ui::CDocTemplate* shipmentTemplate = nullptr;

struct ShipmentScreen
    : nuvclient::ScreenExports<j9460::kMenuId, j9460::Resources, j9460::Commands> {
  static inline const ui::DocumentClass kDocument = j9460::J9460DocumentClass();
  static inline const ui::ViewClass kView = j9460::J9460ViewClass();

  // The template once made comes back also without a frame; nothing is made without one.
  static ui::CDocTemplate* WithoutFrame() { return shipmentTemplate; }
  // The program id is not looked at: one template serves every id the host opens the screen under.
  static ui::CDocTemplate* Template(const ui::FrameClass& frameClass, std::u16string_view);
};

using Plugin = nuvclient::ScreenPluginOf<ShipmentScreen>;

ui::CDocTemplate* ShipmentScreen::Template(const ui::FrameClass& frameClass, std::u16string_view) {
  return Plugin::Kept(shipmentTemplate, frameClass);
}

}  // namespace

const nuvclient::ScreenPlugin& nuvclient::ThisScreen() {
  static const Plugin plugin;
  return plugin;
}
