#include "platform/ui/ToolTipCtrl.h"

#include <QWidget>

#include "platform/ui/Wnd.h"

namespace ui {

bool CToolTipCtrl::Create(CWnd* parent) {
  parent_ = parent;
  return parent != nullptr;
}

bool CToolTipCtrl::AddTool(CWnd* window, std::string_view text) {
  if (window == nullptr || window->widget() == nullptr)
    return false;
  UpdateTipText(text, window);
  return true;
}

void CToolTipCtrl::UpdateTipText(std::string_view text, CWnd* window) {
  if (window != nullptr && window->widget() != nullptr)
    window->widget()->setToolTip(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string CToolTipCtrl::GetToolText(const CWnd* window) {
  if (window == nullptr || window->widget() == nullptr)
    return {};
  return window->widget()->toolTip().toStdString();
}

}  // namespace ui
