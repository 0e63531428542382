// The three exports of a screen plug-in (platform/ui/HostContract.h), written once for every
// plug-in over the screen's own templates. ScreenExports.cpp, compiled into each plug-in library,
// defines AttachMenu, CreateDocTemplate and CreateClient over the plug-in's ThisScreen(); the
// plug-in defines ThisScreen() as a ScreenPluginOf its screen. Nothing thrown leaves an export.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ui/DocTemplate.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/PluginCommands.h"
#include "platform/ui/Resources.h"

namespace nuvclient {

class ScreenPlugin {
 public:
  virtual ~ScreenPlugin() = default;
  virtual int32_t AttachMenu(ui::ICommandRegistrar* registrar) const noexcept = 0;
  virtual ui::CDocTemplate* CreateDocTemplate(const ui::FrameClass* frameClass,
                                              const char16_t* programId,
                                              intptr_t startFlag) const noexcept = 0;
  virtual int32_t CreateClient(ui::CFrameWnd* parent, ui::CSplitterWnd* splitter,
                               ui::CCreateContext* context) const noexcept = 0;
};

// The plug-in's screen; defined once in each plug-in library.
const ScreenPlugin& ThisScreen();

// The exports over `Screen`, which gives
//   Resources(), kMenuId, kView         the resources, menu and view of its templates
//   Commands()                          the command names the host learns
//   Template(frameClass, id)            the template of a program id (made by Kept) or nullptr
// and, where it does other than the plain screen,
//   kDocument                           the document class Kept makes by default
//   Asked(id, startFlag)                what it keeps of every id asked, before anything else
//   WithoutFrame()                      the template answered without a frame (else nullptr)
//   CreateClient(parent, splitter, context)  its panes (else the host lays out the client area)
// What every screen's plug-in takes from its resources alike: the menu id, the resource module
// and the command table. A screen's traits derive from it and add their classes and templates.
template <ui::UINT MenuId, const ui::ResourceModule& (*ResourcesOf)(), auto CommandsOf>
struct ScreenExports {
  static constexpr ui::UINT kMenuId = MenuId;
  static const ui::ResourceModule& Resources() { return ResourcesOf(); }
  static std::span<const ui::PluginCommand> Commands() { return CommandsOf(); }
};

template <class Screen>
class ScreenPluginOf final : public ScreenPlugin {
 public:
  // The template kept in `slot`, made on the first request with the screen's resources, menu and
  // view: it lives until the process ends, as the host's templates do.
  static ui::CDocTemplate* Kept(ui::CDocTemplate*& slot, const ui::FrameClass& frameClass,
                                const ui::DocumentClass& document = Screen::kDocument) {
    return ui::KeptTemplate(slot, Screen::Resources(), Screen::kMenuId, document, frameClass,
                            Screen::kView);
  }

  int32_t AttachMenu(ui::ICommandRegistrar* registrar) const noexcept override {
    try {
      return ui::RegisterCommands(registrar, Screen::Commands());
    } catch (...) {
      return 0;
    }
  }

  ui::CDocTemplate* CreateDocTemplate(const ui::FrameClass* frameClass, const char16_t* programId,
                                      intptr_t startFlag) const noexcept override {
    try {
      const std::u16string_view id = ui::FieldText(programId, 16);
      if constexpr (requires { Screen::Asked(id, startFlag); })
        Screen::Asked(id, startFlag);
      if (frameClass == nullptr) {
        if constexpr (requires { Screen::WithoutFrame(); })
          return Screen::WithoutFrame();
        return nullptr;
      }
      return Screen::Template(*frameClass, id);
    } catch (...) {
      return nullptr;
    }
  }

  int32_t CreateClient(ui::CFrameWnd* parent, ui::CSplitterWnd* splitter,
                       ui::CCreateContext* context) const noexcept override {
    if constexpr (requires { Screen::CreateClient(parent, splitter, context); }) {
      try {
        return Screen::CreateClient(parent, splitter, context);
      } catch (...) {
        return 0;
      }
    }
    return 0;
  }
};

}  // namespace nuvclient
