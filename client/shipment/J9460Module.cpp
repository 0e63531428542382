// The exports of the shipment slip screen plug-in: its command names for the host's menus, the
// one document template every program id is served by (made on the first request and kept), and
// the frame's client area (left to the host).
#include <span>
#include <string_view>

#include "client/common/ScreenPlugin.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/J9460View.h"

namespace {

using j9460::CJ9460Doc;
using j9460::CJ9460View;

// The template lives until the process ends.
ui::CDocTemplate* shipmentTemplate = nullptr;

struct ShipmentScreen
    : nuvclient::ScreenExports<j9460::kMenuId, j9460::Resources, j9460::Commands> {
  static constexpr ui::DocumentClass kDocument =
      ui::RuntimeClassOf<CJ9460Doc, ui::CDocument>("CJ9460Doc");
  static constexpr ui::ViewClass kView = ui::RuntimeClassOf<CJ9460View, ui::CView>("CJ9460View");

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
