// Tool tips: a text shown when the pointer rests on a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

class CWnd;

class CToolTipCtrl {
 public:
  bool Create(CWnd* parent);
  // Shows `text` over `window`.
  bool AddTool(CWnd* window, std::string_view text);
  void UpdateTipText(std::string_view text, CWnd* window);
  // The text shown over `window` ("" for none).
  static std::string GetToolText(const CWnd* window);

 private:
  CWnd* parent_ = nullptr;
};

}  // namespace ui
