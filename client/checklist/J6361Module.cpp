// The exports of the checklist plug-in: its command names for the host's menus, the document
// template of a program id (one per screen, made on first request), and the frame's two panes,
// the list above the slip.
//
// Each template makes documents of its own program id, and each frame's splitter is handed to
// the document shown in it: two checklists open at once never answer for each other.
#include <memory>
#include <string_view>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/DownView.h"
#include "client/checklist/J6361Doc.h"
#include "client/checklist/J6361Resources.h"
#include "client/checklist/J6361View.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"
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
constexpr ui::ViewClass kListViewClass = ui::RuntimeClassOf<CJ6361View, ui::CView>("CJ6361View");
constexpr ui::ViewClass kSlipViewClass = ui::RuntimeClassOf<CDownView, ui::CView>("CDownView");

// The templates live until the process ends: closing them during static destruction would come
// after the application is gone.
ui::CDocTemplate* salesTemplate = nullptr;
ui::CDocTemplate* purchaseTemplate = nullptr;
ui::CDocTemplate* shipmentTemplate = nullptr;

// The program id the host asked a template for last: only the command names the host learns
// depend on it (the shipment checklist has no sticky notes).
std::u16string_view lastProgramId = j6361::kSalesId;

ui::CDocTemplate* TemplateOf(ui::CDocTemplate*& slot, const ui::DocumentClass& documentClass,
                             const ui::FrameClass& frameClass) {
  return ui::KeptTemplate(slot, j6361::Resources(), j6361::kMenuId, documentClass, frameClass,
                          kListViewClass);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  try {
    return ui::RegisterCommands(registrar, j6361::Commands(lastProgramId));
  } catch (...) {
    return 0;
  }
}

// Another program id makes nothing and keeps the last one: the sales template comes back when
// it exists.
extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t) {
  try {
    if (frameClass == nullptr)
      return nullptr;
    const std::u16string_view id = ui::FieldText(programId, 16);
    if (id == j6361::kSalesId) {
      lastProgramId = j6361::kSalesId;
      return TemplateOf(salesTemplate, kSalesDocument, *frameClass);
    }
    if (id == j6361::kPurchaseId) {
      lastProgramId = j6361::kPurchaseId;
      return TemplateOf(purchaseTemplate, kPurchaseDocument, *frameClass);
    }
    if (id == j6361::kShipmentId) {
      lastProgramId = j6361::kShipmentId;
      return TemplateOf(shipmentTemplate, kShipmentDocument, *frameClass);
    }
    return salesTemplate;
  } catch (...) {
    return nullptr;
  }
}

// The list above, the slip below; the splitter goes to the frame's own document.
extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd* parent,
                                                               ui::CSplitterWnd* splitter, intptr_t,
                                                               ui::CCreateContext* context) {
  try {
    if (parent == nullptr || splitter == nullptr)
      return 1;
    if (splitter->CreateStatic(parent, 2, 1)) {
      splitter->CreateView(0, 0, kListViewClass, {0, 0}, context);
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
