// The header of the shown slip in the slip pane, below the condition controls: date and number
// with the kind texts, the counterpart, the second and third project, and the slip's totals, each
// a static text placed in units of the pane font's character width W and height H. The texts
// are the pane's children; the part lays them out, blanks them and writes a slip's values.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/checklist/ChecklistProgram.h"
#include "client/checklist/ChecklistSlip.h"
#include "platform/com/Currency.h"

namespace ui {
class CStatic;
class CWnd;
}  // namespace ui

namespace j6361 {

class SlipHeaderDisplay {
 public:
  // What the header reads of the pane and the document.
  struct Context {
    ui::CWnd* parent = nullptr;
    Screen screen = Screen::kOther;
    bool eraDates = false;
    bool grossProfitRight = false;
    int32_t charWidth = 8;
    int32_t charHeight = 16;
    // Project classes 2 and 3: in use, and their short names.
    std::array<bool, 2> projectInUse{};
    std::array<std::string, 2> projectNames{};
    // The name of a slip class ("" for none).
    std::function<std::string(int16_t)> slipClassName;
  };

  explicit SlipHeaderDisplay(Context context);
  ~SlipHeaderDisplay();
  SlipHeaderDisplay(const SlipHeaderDisplay&) = delete;
  SlipHeaderDisplay& operator=(const SlipHeaderDisplay&) = delete;

  // Makes the texts as children of the pane (once, when the pane makes its controls).
  void Create();
  // Lays the texts out for the screen and blanks the values; the y of the last line's bottom.
  int32_t ResetHeader();
  // Writes the values of `slip` into the layout of the last ResetHeader.
  void ShowHeader(const ChecklistSlip& slip);

  // The text of item `id` and whether it is shown (for the tests and the pictures).
  std::string Text(int32_t id) const;
  bool Visible(int32_t id) const;

  // The amount as the header shows it: grouped, and held to ±9,999,999,999 beyond
  // ±10,000,000,000 when `limited`.
  static std::string AmountText(com::Currency value, bool limited);
  // The profit rate as the header shows it: one decimal, ".0" added to a whole rate other than 0.
  static std::string RateText(com::Currency rate);
  // The counterpart's name: the last name alone when the first name is empty, else the last name
  // (cut to 31 columns) and the first name (cut to 11) with a space between.
  static std::string CounterpartName(const std::string& lastName, const std::string& firstName);
  // The kind text of line 1 for the screen.
  std::string KindText(const ChecklistSlipHeader& header) const;

 private:
  ui::CStatic& Item(int32_t id) const;
  // The totals line (and the cost line of the sales checklist) from `y`; the bottom laid out.
  int32_t LayoutTotals(int32_t y);
  void Place(int32_t id, int32_t x, int32_t y, int32_t width);
  void Show(int32_t id, bool shown);
  void Set(int32_t id, const std::string& text);
  int32_t HalfWidths(const std::string& text) const;

  Context context_;
  struct Items;
  std::unique_ptr<Items> items_;
  int32_t line2Y_ = 0;
  int32_t classLineY_ = 0;
  int32_t counterpartCodeX_ = 0;
  int32_t class3CodeX_ = 0;
};

}  // namespace j6361
