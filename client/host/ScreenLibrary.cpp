/*
 * Turns a plug-in module into an object the host can call: Load resolves the three exports, then
 * has the plug-in fill the command map through RegisterCommand. CommandId later answers from that
 * map, while the two Create methods forward to the stored function pointers, which Load has
 * checked for null.
 */
#include "client/host/ScreenLibrary.h"

#include <stdexcept>

#include "platform/classes/ModuleLoader.h"
#include "platform/com/HResult.h"
#include "platform/com/Text.h"

namespace host {

std::unique_ptr<ScreenLibrary> ScreenLibrary::Load(const std::string& path) {
  const com::LoadedModule* module = nullptr;
  try {
    module = &com::ModuleLoader::Load(path);
  } catch (const com::ComError& e) {
    throw std::runtime_error("cannot load screen library " + path + ": " + e.what());
  }
  std::unique_ptr<ScreenLibrary> library(new ScreenLibrary(module->path()));
  library->attachMenu_ = module->Function<ui::AttachMenuFn>(ui::kAttachMenuExport);
  library->createDocTemplate_ =
      module->Function<ui::CreateDocTemplateFn>(ui::kCreateDocTemplateExport);
  library->createClient_ = module->Function<ui::CreateClientFn>(ui::kCreateClientExport);
  // Checked before the first call into the plug-in, so a module lacking one export registers
  // nothing.
  if (library->attachMenu_ == nullptr || library->createDocTemplate_ == nullptr ||
      library->createClient_ == nullptr)
    throw std::runtime_error(
        "not a screen library (AttachMenu, CreateDocTemplate and "
        "CreateClient are needed): " +
        path);
  // Calls back into RegisterCommand on this object before Load returns, so callers receive it with
  // its commands in place.
  library->attachMenu_(library.get(), 0);
  return library;
}

ui::CDocTemplate* ScreenLibrary::CreateDocTemplate(const ui::FrameClass& frameClass,
                                                   std::string_view programId) const {
  // This local owns the characters passed below, so the pointer is good only until this method
  // returns.
  const std::u16string id = com::text::ToUtf16(programId);
  return createDocTemplate_(&frameClass, id.c_str(), 0);
}

bool ScreenLibrary::CreateClient(ui::CFrameWnd* frame, ui::CSplitterWnd* splitter,
                                 ui::CCreateContext* context) const {
  return createClient_(frame, splitter, 0, context) != 0;
}

std::optional<ui::UINT> ScreenLibrary::CommandId(std::u16string_view name) const {
  const auto it = commands_.find(std::u16string(name));
  if (it == commands_.end())
    return std::nullopt;
  return it->second;
}

int32_t ScreenLibrary::RegisterCommand(const char16_t* name, ui::UINT id) {
  if (name == nullptr || *name == u'\0')
    return 0;
  // A repeated name replaces the earlier id: registering one name with 5, then 7, returns 1 twice
  // and leaves 7.
  commands_[std::u16string(ui::FieldText(name, 256))] = id;
  return 1;
}

}  // namespace host
