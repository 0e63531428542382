// The sample screen plug-in's exports: the host contract end to end, as every screen plug-in
// implements it.
#include <memory>
#include <string_view>

#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Resources.h"
#include "tests/client/host/sample/SampleDocument.h"
#include "tests/client/host/sample/SampleScreenIds.h"
#include "tests/client/host/sample/SampleView.h"

namespace {

using sample::SampleDocument;
using sample::SampleView;

// These descriptors let the host's template create the document and the view without knowing their
// types.
constexpr ui::DocumentClass kDocumentClass =
    ui::RuntimeClassOf<SampleDocument, ui::CDocument>("SampleDocument");
constexpr ui::ViewClass kViewClass = ui::RuntimeClassOf<SampleView, ui::CView>("SampleView");

struct Command {
  const char16_t* name;
  ui::UINT id;
};
// The names are the link to the host: the view's context menu sends names such as ID_EDIT_CLEAR,
// and the ids registered here are what its command handlers are bound to. A name changed here must
// change there too.
constexpr Command kCommands[] = {
    {u"ID_FILE_REGIST", sample::kCmdRegister},  {u"ID_FILE_PRINT", sample::kCmdPrint},
    {u"ID_FILE_CLOSE", sample::kCmdClose},      {u"ID_EDIT_CLEAR", sample::kCmdClear},
    {u"ID_INPUT_ITEM", sample::kCmdInputItems}, {u"ID_OPEN_SLIP", sample::kCmdOpenSlip},
};

const ui::ResourceModule& Resources() {
  // Built on the first call and never deleted, so the reference handed to the template stays valid
  // until the process ends.
  static const ui::ResourceModule* const module = [] {
    auto* m = new ui::ResourceModule("NuvSampleScreen");
    using ui::MenuItem;
    m->AddMenu(
        sample::kMenuId,
        {{MenuItem::Popup("ファイル",
                          {MenuItem::Command(sample::kCmdRegister, "登録"),
                           MenuItem::Command(sample::kCmdPrint, "印刷"), MenuItem::Separator(),
                           MenuItem::Command(sample::kCmdClose, "閉じる")}),
          MenuItem::Popup("編集", {MenuItem::Command(sample::kCmdClear, "クリア")}),
          MenuItem::Popup("操作", {MenuItem::Command(sample::kCmdInputItems, "入力項目の指定"),
                                   MenuItem::Command(sample::kCmdOpenSlip, "伝票を開く")})}});
    // Function key codes are consecutive, so VK_F1 + 11 is F12, which registers the slip.
    m->AddAccelerators(sample::kMenuId, {{ui::VK_F1 + 11, 0, sample::kCmdRegister}});
    return m;
  }();
  return *module;
}

// The template lives until the process ends: the library is never unloaded, and deleting it
// during static destruction would come after the application is gone.
ui::CDocTemplate* theTemplate = nullptr;

}  // namespace

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  int32_t answer = 0;
  try {
    for (const Command& c : kCommands)
      answer = registrar->RegisterCommand(c.name, c.id);
  } catch (...) {
    // An exception is turned into 0 here and does not leave the exported function.
    return 0;
  }
  return answer;
}

extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t) {
  try {
    // Answers nullptr for a program id other than T0001 or when the frame class is missing, before
    // anything is created.
    if (frameClass == nullptr || ui::FieldText(programId, 16) != sample::kProgramIdWide)
      return nullptr;
    // The first successful call creates the template with that call's frame class. Later calls get
    // the same template, and their frame class is checked for null but not used.
    if (theTemplate == nullptr)
      theTemplate = std::make_unique<ui::CMultiDocTemplate>(Resources(), sample::kMenuId,
                                                            kDocumentClass, *frameClass, kViewClass)
                        .release();
    return theTemplate;
  } catch (...) {
    return nullptr;
  }
}

extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd*, ui::CSplitterWnd*,
                                                               intptr_t, ui::CCreateContext*) {
  // Nothing is created here; the view comes from the template's view class.
  return 0;
}
