// A screen plug-in as the host holds it: its library, loaded once for the process, its three
// exports, and the command names it registered (AttachMenu), which the host's menus and the
// screens' requests use to name its commands.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/HostContract.h"

namespace host {

class ScreenLibrary : public ui::ICommandRegistrar {
 public:
  // Loads the library at `path` and registers its commands. Throws std::runtime_error naming
  // the library when it cannot be loaded or lacks an export.
  static std::unique_ptr<ScreenLibrary> Load(const std::string& path);

  const std::string& path() const { return path_; }
  // The plug-in's template for `programId`; null when it has none. Never throws.
  ui::CDocTemplate* CreateDocTemplate(const ui::FrameClass& frameClass,
                                      std::string_view programId) const;
  // Lets the plug-in build a frame's panes; false when it left them to the host.
  bool CreateClient(ui::CFrameWnd* frame, ui::CSplitterWnd* splitter,
                    ui::CCreateContext* context) const;

  // The id registered under `name`; nullopt for a name the plug-in did not register.
  std::optional<ui::UINT> CommandId(std::u16string_view name) const;
  const std::map<std::u16string, ui::UINT>& commands() const { return commands_; }

  int32_t RegisterCommand(const char16_t* name, ui::UINT id) override;

 private:
  explicit ScreenLibrary(std::string path) : path_(std::move(path)) {}

  std::string path_;
  ui::AttachMenuFn attachMenu_ = nullptr;
  ui::CreateDocTemplateFn createDocTemplate_ = nullptr;
  ui::CreateClientFn createClient_ = nullptr;
  std::map<std::u16string, ui::UINT> commands_;
};

}  // namespace host
