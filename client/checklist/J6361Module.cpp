// The exports of the checklist plug-in: its command names for the host's menus, the document
// template of a program id (one per screen, made on first request), and the frame's two panes,
// the list above the slip.
//
// Each template makes documents of its own program id, and each frame's splitter is handed to
// the document shown in it: two checklists open at once never answer for each other.
#include <memory>
#include <string_view>
#include <vector>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/DownView.h"
#include "client/checklist/J6361Doc.h"
#include "client/checklist/J6361Resources.h"
#include "client/checklist/J6361View.h"
#include "client/common/ScreenPlugin.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Splitter.h"

namespace {

using j6361::CDownView;
using j6361::CJ6361Doc;
using j6361::CJ6361View;

template <const char16_t* Id>
std::unique_ptr<ui::CDocument> MakeDocument() {
  return std::make_unique<CJ6361Doc>(Id);
}

constexpr ui::DocumentClass kSalesDocument{"CJ6361Doc", &MakeDocument<j6361::kSalesId>};
constexpr ui::DocumentClass kPurchaseDocument{"CJ6361Doc", &MakeDocument<j6361::kPurchaseId>};
constexpr ui::DocumentClass kShipmentDocument{"CJ6361Doc", &MakeDocument<j6361::kShipmentId>};
constexpr ui::ViewClass kSlipViewClass = ui::RuntimeClassOf<CDownView, ui::CView>("CDownView");

// The templates live until the process ends.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* purchaseTemplate = nullptr;
ui::CDocTemplate* shipmentTemplate = nullptr;

// The program id the host asked a template for last: only the command names the host learns
// depend on it (the shipment checklist has no sticky notes).
std::u16string_view lastProgramId = j6361::kSalesId;

struct ChecklistScreen {
  static constexpr ui::ViewClass kView = ui::RuntimeClassOf<CJ6361View, ui::CView>("CJ6361View");
  static constexpr ui::UINT kMenuId = j6361::kMenuId;

  static const ui::ResourceModule& Resources() { return j6361::Resources(); }
  static std::vector<ui::PluginCommand> Commands() { return j6361::Commands(lastProgramId); }

  // Another program id makes nothing and keeps the last one: the sales template comes back when
  // it exists.
  static ui::CDocTemplate* Template(const ui::FrameClass& frameClass, std::u16string_view id);
  // The list above, the slip below; the splitter goes to the frame's own document.
  static int32_t CreateClient(ui::CFrameWnd* parent, ui::CSplitterWnd* splitter,
                              ui::CCreateContext* context);
};

using Plugin = nuvclient::ScreenPluginOf<ChecklistScreen>;

ui::CDocTemplate* ChecklistScreen::Template(const ui::FrameClass& frameClass,
                                            std::u16string_view id) {
  if (id == j6361::kSalesId) {
    lastProgramId = j6361::kSalesId;
    return Plugin::Kept(salesTemplate, frameClass, kSalesDocument);
  }
  if (id == j6361::kPurchaseId) {
    lastProgramId = j6361::kPurchaseId;
    return Plugin::Kept(purchaseTemplate, frameClass, kPurchaseDocument);
  }
  if (id == j6361::kShipmentId) {
    lastProgramId = j6361::kShipmentId;
    return Plugin::Kept(shipmentTemplate, frameClass, kShipmentDocument);
  }
  return salesTemplate;
}

int32_t ChecklistScreen::CreateClient(ui::CFrameWnd* parent, ui::CSplitterWnd* splitter,
                                      ui::CCreateContext* context) {
  try {
    if (parent == nullptr || splitter == nullptr)
      return 1;
    if (splitter->CreateStatic(parent, 2, 1)) {
      splitter->CreateView(0, 0, kView, {0, 0}, context);
      splitter->CreateView(1, 0, kSlipViewClass, {0, 0}, context);
      splitter->SetRowInfo(0, j6361::kListPaneHeight, 0);
      splitter->RecalcLayout();
    }
    if (context != nullptr) {
      if (auto* doc = dynamic_cast<CJ6361Doc*>(context->m_pCurrentDoc))
        doc->SetSplitter(splitter);
    }
  } catch (...) {
  }
  return 1;
}

}  // namespace

const nuvclient::ScreenPlugin& nuvclient::ThisScreen() {
  static const Plugin plugin;
  return plugin;
}
