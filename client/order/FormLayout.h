// Where the order form's controls lie, per mode, in units of the full-width "Ｗ" of the form's
// font: the header rows, the middle block with its project rows, the direct-delivery block, the
// totals, the detail grid and the tax row along the bottom, and the smallest size the host may
// give the form.
#pragma once

#include <cstdint>
#include <string>

namespace ui {
class CWnd;
struct MinMaxInfo;
}  // namespace ui

namespace j5240 {

struct ViewState;

class FormLayout {
 public:
  // The header projects (classes 2 and 3) the company uses, with their captions.
  struct Projects {
    bool project2 = false;
    bool project3 = false;
    std::string caption2;
    std::string caption3;
  };

  FormLayout(ui::CWnd& form, ViewState& state) : form_(form), s_(state) {}

  // Every control placed, hidden and titled for the mode; the unit must be measured.
  void LayoutForm(const Projects& projects);
  // The header's display fields beside their captions, both editors out of sight.
  void LayoutHeaderFields(const Projects& projects);
  // The detail grid and the tax row for client height `height`.
  void PlaceBottom(int32_t height);
  // The smallest client size for the mode and the grid layout (message 1244).
  void PreferredSize(ui::MinMaxInfo& info) const;

 private:
  void Place(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height);
  void Hide(int32_t id);
  void Show(int32_t id, bool on);
  void FitCaption(int32_t id, int32_t width);
  void PlaceTop();
  void PlaceMiddle(const Projects& projects);
  void PlaceTotals();

  ui::CWnd& form_;
  ViewState& s_;
};

}  // namespace j5240
