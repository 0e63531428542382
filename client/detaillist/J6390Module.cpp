// The exports of the detail list screen plug-in (J6390 sales, P6390 purchase, P9470 shipment):
// its command names for the host's menus, the document template of a program id (one per
// screen, made on first request) and the frame's client area (left to the host).
#include <span>
#include <string_view>

#include "client/common/ScreenPlugin.h"
#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/J6390Resources.h"
#include "client/detaillist/J6390View.h"
#include "client/detaillist/P9470Doc.h"
#include "platform/com/Text.h"

namespace {

using j6390::CJ6390Doc;
using j6390::CJ6390View;
using j6390::CP9470Doc;

constexpr ui::DocumentClass kShipmentDocument =
    ui::RuntimeClassOf<CP9470Doc, ui::CDocument>("CP9470Doc");

// The templates live until the process ends.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* purchaseTemplate = nullptr;
ui::CDocTemplate* shipmentTemplate = nullptr;

struct DetailListScreen
    : nuvclient::ScreenExports<j6390::kMenuId, j6390::Resources, j6390::Commands> {
  static constexpr ui::DocumentClass kDocument =
      ui::RuntimeClassOf<CJ6390Doc, ui::CDocument>("CJ6390Doc");
  static constexpr ui::ViewClass kView = ui::RuntimeClassOf<CJ6390View, ui::CView>("CJ6390View");

  // Every call makes its program id the current one, also without a frame and for an id the
  // plug-in does not serve (which gets no template).
  static void Asked(std::u16string_view id, intptr_t startFlag) {
    j6390::SetCurrentProgram(com::text::FromUtf16(id), startFlag);
  }
  static ui::CDocTemplate* Template(const ui::FrameClass& frameClass, std::u16string_view id);
};

using Plugin = nuvclient::ScreenPluginOf<DetailListScreen>;

ui::CDocTemplate* DetailListScreen::Template(const ui::FrameClass& frameClass,
                                             std::u16string_view id) {
  switch (j6390::ScreenOf(com::text::FromUtf16(id))) {
    case j6390::Screen::kSales:
      return Plugin::Kept(salesTemplate, frameClass);
    case j6390::Screen::kPurchase:
      return Plugin::Kept(purchaseTemplate, frameClass);
    case j6390::Screen::kShipment:
      return Plugin::Kept(shipmentTemplate, frameClass, kShipmentDocument);
    case j6390::Screen::kOther:
      break;
  }
  return nullptr;
}

}  // namespace

const nuvclient::ScreenPlugin& nuvclient::ThisScreen() {
  static const Plugin plugin;
  return plugin;
}
