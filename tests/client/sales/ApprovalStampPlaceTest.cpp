// Where the approval stamp stands on the open form: at the upper right of the detail grid's
// client width, whatever the frame's size, and over no other control of the header.
#include <gtest/gtest.h>

#include <string>

#include "client/slipkit/ApprovalStamp.h"
#include "tests/client/sales/SalesFormFixture.h"

namespace {

using sales_test::FormSite;
using sales_test::FormWindows;

// GetWindowRect answers in screen coordinates; turning them into the view's makes rectangles of
// different controls comparable.
ui::CRect RectOnForm(const ui::CWnd& view, const ui::CWnd& control) {
  ui::CRect rect;
  control.GetWindowRect(&rect);
  view.ScreenToClient(&rect);
  return rect;
}

// The comparisons are strict, so rectangles that only share an edge do not meet: a right of 100
// beside a left of 100 gives false.
bool RectsMeet(const ui::CRect& a, const ui::CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class ApprovalStampPlaceTest : public sales_test::SalesFormFixture<>,
                               public testing::WithParamInterface<FormWindows> {
 protected:
  // GetParam() can be read here because gtest sets the parameter before it constructs the fixture.
  ApprovalStampPlaceTest() : SalesFormFixture(FormSite{.windows = GetParam()}) {}
};

TEST_P(ApprovalStampPlaceTest, StandsAtTheGridsWidthOverNoHeaderControl) {
  slipkit::ApprovalStamp& stamp = commands_->stamp();
  stamp.Draw(true, 20240515, "山田");
  const ui::CRect placed = RectOnForm(*view_, stamp);
  ui::CRect client;
  grid_->GetClientRect(&client);
  // Layout is given the grid's client width, not the form's. The stamp's window must span from the
  // caption's upper left to the seal frame's lower right.
  const auto expected =
      slipkit::ApprovalStamp::Layout(view_->cellWidth(), view_->cellHeight(), client.Width());
  EXPECT_EQ(placed, (ui::CRect{expected.caption.left, expected.caption.top,
                               expected.sealFrame.right, expected.sealFrame.bottom}));

  const ui::CRect gridRect = RectOnForm(*view_, *grid_);
  for (ui::CWnd* control : view_->GetChildren()) {
    // The stamp would meet itself, and a hidden control cannot be covered.
    if (control == &stamp || !control->IsWindowVisible())
      continue;
    const ui::CRect rect = RectOnForm(*view_, *control);
    // Whatever starts at the grid's top or lower is not header; this leaves out the grid itself
    // too.
    if (rect.top >= gridRect.top)
      continue;
    EXPECT_FALSE(RectsMeet(placed, rect))
        << "control " << control->GetDlgCtrlID() << " at " << rect.left << "," << rect.top << "-"
        << rect.right << "," << rect.bottom << " under the stamp at " << placed.left << ","
        << placed.top << "-" << placed.right << "," << placed.bottom;
  }
  // Each window size saves under its own name, so the second run does not overwrite the first
  // one's picture.
  const std::string name = GetParam() == FormWindows::kAsOpened ? "stamp-default" : "stamp-large";
  EXPECT_TRUE(frame_->widget()->parentWidget()->grab().save(QString(NUVO_TEST_OUTPUT_DIR) + "/" +
                                                            name.c_str() + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Frames, ApprovalStampPlaceTest,
                         testing::Values(FormWindows::kAsOpened, FormWindows::kLarge));

}  // namespace
