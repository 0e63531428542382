// The exports of a screen plug-in, compiled into each plug-in library over its ThisScreen().
#include "client/common/ScreenPlugin.h"

extern "C" [[gnu::visibility("default")]] int32_t AttachMenu(ui::ICommandRegistrar* registrar,
                                                             intptr_t) {
  return nuvclient::ThisScreen().AttachMenu(registrar);
}

extern "C" [[gnu::visibility("default")]] ui::CDocTemplate* CreateDocTemplate(
    const ui::FrameClass* frameClass, const char16_t* programId, intptr_t startFlag) {
  return nuvclient::ThisScreen().CreateDocTemplate(frameClass, programId, startFlag);
}

extern "C" [[gnu::visibility("default")]] int32_t CreateClient(ui::CFrameWnd* parent,
                                                               ui::CSplitterWnd* splitter, intptr_t,
                                                               ui::CCreateContext* context) {
  return nuvclient::ThisScreen().CreateClient(parent, splitter, context);
}
