// The approval stamp at the form's upper right: a caption box "承認印" and beside it a round seal
// carrying "承 認", the approval date and the approver's name, or empty while the slip is not
// approved. The stamp keeps what it shows and draws it whenever it is painted, so a covered and
// uncovered form shows it again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Static.h"
#include "platform/ui/Types.h"

namespace slipkit {

class ApprovalStamp : public ui::CStatic {
 public:
  // The approver's name as the seal shows it: at most this many UTF-16 units.
  static constexpr size_t kNameUnits = 6;

  // Where the caption box and the seal lie on the form, for the layout unit W × H and the
  // detail grid's client width; `seal` is the drawn circle (already shrunk).
  struct Geometry {
    ui::CRect caption;
    ui::CRect sealFrame;
    ui::CRect seal;
  };
  static Geometry Layout(int32_t cellW, int32_t cellH, int32_t gridWidth);
  // The stamp font's height for the screen font's height (four fifths of it).
  static int32_t FontHeight(int32_t screenHeight) { return 4 * screenHeight / 5; }
  // The date as the seal shows it: year (or the era's year), month and day with commas.
  static std::string DateText(int32_t yyyymmdd, bool eraDates);
  // The name cut to kNameUnits UTF-16 units, never inside a surrogate pair; the stored name is
  // never touched, only what is shown.
  static std::string DisplayName(const std::string& name);

  bool Create(ui::CWnd* parent, int32_t id);
  // Places the stamp on the form for the layout unit and the grid's client width.
  void Place(int32_t cellW, int32_t cellH, int32_t gridWidth);
  void Draw(bool approved, int32_t date, const std::string& name);
  void SetEraDates(bool on) { eraDates_ = on; }

  bool approved() const { return approved_; }
  const std::string& dateText() const { return dateText_; }
  const std::string& nameText() const { return name_; }
  const ui::CRect& stampRect() const { return geometry_.seal; }

 protected:
  void OnPaint(ui::CDC& dc) override;

 private:
  void PaintFrames(ui::CDC& dc, const ui::CRect& caption, const ui::CRect& seal) const;
  void PaintSeal(ui::CDC& dc, const ui::CRect& seal) const;

  Geometry geometry_;
  ui::CPoint origin_;
  int32_t cellW_ = 0, cellH_ = 0;
  bool approved_ = false;
  bool eraDates_ = false;
  std::string dateText_;
  std::string name_;
};

}  // namespace slipkit
