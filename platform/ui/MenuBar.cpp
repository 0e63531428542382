#include "platform/ui/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <memory>

#include "platform/ui/FocusKeeper.h"
#include "platform/ui/Frame.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/QtConvert.h"

namespace ui::detail {
namespace {

const char kCommandId[] = "nuvoCommandId";

void FillMenu(QMenu& menu, const std::vector<MenuItem>& items, HWND target) {
  for (const MenuItem& item : items) {
    if (item.separator) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      QMenu* sub = menu.addMenu(ToQString(item.text));
      FillMenu(*sub, item.items, target);
    } else {
      QAction* action = menu.addAction(ToQString(item.text));
      action->setProperty(kCommandId, item.id);
      const UINT id = item.id;
      QObject::connect(action, &QAction::triggered, action, [target, id] {
        // Worked by keys, the menus leave the keyboard on the menu bar. It goes back to the
        // control the clerk left for them before the command runs, so a command that opens no
        // window (a copy) leaves it there, and one that moves it moves it from there.
        auto keeper = std::make_shared<FocusKeeper>();
        PostTask([keeper]() mutable { keeper.reset(); });
        PostMessage(target, WM_COMMAND, MAKEWPARAM(id, 0), 0);
      });
    }
  }
  QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                   [&menu, target] { UpdateMenuItems(menu, target); });
}

}  // namespace

void FillMenuBar(QMenuBar& bar, const MenuResource& menu, HWND target) {
  bar.clear();
  for (const MenuItem& popup : menu.popups) {
    QMenu* qmenu = bar.addMenu(ToQString(popup.text));
    FillMenu(*qmenu, popup.items, target);
  }
}

void UpdateMenuItems(QMenu& menu, HWND target) {
  auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(target));
  if (frame == nullptr)
    return;
  for (QAction* action : menu.actions()) {
    const QVariant id = action->property(kCommandId);
    if (!id.isValid())
      continue;
    const auto state = frame->QueryCommandState(id.toUInt());
    if (!state.unchanged)
      action->setEnabled(state.enabled);
    if (state.check) {
      action->setCheckable(true);
      action->setChecked(*state.check != 0);
    }
    if (state.text)
      action->setText(ToQString(*state.text));
  }
}

}  // namespace ui::detail
