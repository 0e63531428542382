/*
 * Computes pixel rectangles from the character units and moves the form's controls there.
 * LayoutForm does the whole form: the project rows come first because their number decides how far
 * down the memo goes, and the detail grid and the bottom row take their place from the client
 * height. Those two can also be placed alone when only the height changes. The end-of-search
 * button is left out of LayoutForm and has its own method.
 */
#include "client/shipment/FormLayout.h"

#include "client/shipment/FormControls.h"

namespace j9460 {
namespace {

// Hides a control by position alone; its visible and enabled states stay as they were.
void Off(ui::CWnd& wnd, int32_t size = 0) {
  wnd.MoveWindow(-100, -100, size, size);
}

}  // namespace

void FormLayout::LayoutForm(bool project2, bool project3, int32_t gridLayout,
                            int32_t clientHeight) {
  const int32_t W = u_.w;
  const int32_t H = u_.h;
  const int32_t X0 = u_.x0();
  const int32_t L = u_.label();
  const int32_t F = u_.field();
  const int32_t T = u_.top();
  // Multiplying before dividing keeps the loss below one pixel: with H = 16, h is 26 and lh is 24.
  const int32_t h = 5 * H / 3;
  const int32_t lh = 3 * H / 2;
  c_.autoNumber.MoveWindow(X0, L - lh, 20 * W, lh);
  // Each full layout also wipes the note left by a registration.
  c_.autoNumber.SetWindowText("");
  c_.capShipDate.MoveWindow(X0, L, 10 * W, lh);
  c_.dateShip.MoveWindow(X0, F, 10 * W, h);
  c_.capSlipNo.MoveWindow(X0 + 10 * W, L, 5 * W, lh);
  c_.capCustomer.MoveWindow(19 * W, L, 3 * W / 2 + 8 * W, lh);
  c_.btnCustomerRef.MoveWindow(27 * W, F, 3 * W / 2, h);
  c_.capEstimateNo.MoveWindow(30 * W, L, 3 * W / 2 + 5 * W, lh);
  c_.btnEstimateRef.MoveWindow(35 * W, F, 3 * W / 2, h);
  c_.capOrderNo.MoveWindow(3 * W / 2 + 35 * W, L, 3 * W / 2 + 5 * W, lh);
  c_.btnOrderRef.MoveWindow(3 * W / 2 + 40 * W, F, 3 * W / 2, h);
  c_.btnRegister.MoveWindow(51 * W + W / 2, T, 10 * W, h);
  c_.btnReset.MoveWindow(62 * W, T, 10 * W, h);
  c_.capClassCode.MoveWindow(63 * W, u_.row(1), 6 * W, h);
  c_.capSlipClass.MoveWindow(63 * W, u_.row(2), 6 * W, h);
  c_.capContact.MoveWindow(26 * W, 7 * H, 7 * W, h);
  c_.capStaff.MoveWindow(26 * W, u_.row(0), 5 * W, h);
  c_.btnStaffRef.MoveWindow(40 * W, u_.row(0), 3 * W / 2, h);
  c_.capStaffName.MoveWindow(3 * W / 2 + 40 * W, u_.row(0), 21 * W, h);
  c_.capDept.MoveWindow(26 * W, u_.row(1), 5 * W, h);
  c_.btnDeptRef.MoveWindow(40 * W, u_.row(1), 3 * W / 2, h);
  c_.capDeptName.MoveWindow(3 * W / 2 + 40 * W, u_.row(1), 21 * W, h);
  const int32_t projectRows = LayoutProjectRows(project2, project3);
  c_.capMemo.MoveWindow(26 * W, u_.row(2 + projectRows), 5 * W, h);
  c_.btnMemoRef.MoveWindow(61 * W, u_.row(2 + projectRows), 3 * W / 2, h);
  c_.capDirectDest.MoveWindow(X0, u_.bottom(0), 2 * W / 3 + 7 * W, h);
  c_.btnDirectDestRef.MoveWindow(2 * W / 3 + 21 * W + X0, u_.bottom(0), 3 * W / 2, h);
  // Three rows of two label and value pairs: k = 1 places 1054 and 1055 at 40 W and 48 W, and 1060
  // and 1061 at 56 W and 64 W.
  for (int k = 0; k < 3; ++k) {
    c_.total(1052 + 2 * k).MoveWindow(40 * W, u_.bottom(k), 8 * W, h);
    c_.total(1053 + 2 * k).MoveWindow(48 * W, u_.bottom(k), 8 * W, h);
    c_.total(1058 + 2 * k).MoveWindow(56 * W, u_.bottom(k), 8 * W, h);
    c_.total(1059 + 2 * k).MoveWindow(64 * W, u_.bottom(k), 8 * W, h);
  }
  c_.total(1050).MoveWindow(30 * W, 21 * H - lh, 5 * W, lh);
  c_.total(1051).MoveWindow(30 * W, 21 * H, 5 * W, h);
  // One pixel more than the span from X0 to the right edge of the direct-delivery reference
  // button, so both grids line up with that row.
  const int32_t blockWidth = 2 * W / 3 + 3 * W / 2 + 21 * W + 1;
  c_.gridPartner.MoveWindow(X0, 7 * H, blockWidth, 11 * H - H / 3);
  c_.gridDirectDest.MoveWindow(X0, u_.bottom(1), blockWidth, H / 3 + 3 * H);
  LayoutDetailGrid(gridLayout, clientHeight);
  LayoutBottomRow(clientHeight);
  Off(c_.btnHidden);
  LayoutHeaderFields(projectRows);
}

// The project rows stack below the department, each only while its class is in use: how many
// there are.
int32_t FormLayout::LayoutProjectRows(bool project2, bool project3) {
  const int32_t W = u_.w;
  const int32_t h = 5 * u_.h / 3;
  int32_t projectRows = 0;
  const auto projectRow = [&](bool used, ui::CWnd& caption, ui::CWnd& button, ui::CWnd& name,
                              ui::CWnd& edit) {
    if (!used) {
      for (ui::CWnd* wnd : {&caption, &button, &name, &edit})
        Off(*wnd, 1);
      return;
    }
    // The counter moves on only for a row in use, so the rows close up: with project 3 alone in
    // use, it takes row(2) and the memo goes to row(3).
    const int32_t y = u_.row(2 + projectRows++);
    caption.MoveWindow(26 * W, y, 5 * W, h);
    button.MoveWindow(40 * W, y, 3 * W / 2, h);
    name.MoveWindow(3 * W / 2 + 40 * W, y, 21 * W, h);
    edit.MoveWindow(31 * W, y, 9 * W, h);
  };
  projectRow(project2, c_.capProject2, c_.btnProject2Ref, c_.capProject2Name, c_.editProject2);
  projectRow(project3, c_.capProject3, c_.btnProject3Ref, c_.capProject3Name, c_.editProject3);
  return projectRows;
}

// The header's read-only fields, the memo below the project rows; the editors out of sight.
void FormLayout::LayoutHeaderFields(int32_t projectRows) {
  const int32_t W = u_.w;
  const int32_t H = u_.h;
  const int32_t X0 = u_.x0();
  const int32_t F = u_.field();
  const int32_t h = 5 * H / 3;
  c_.editSlipNo.MoveWindow(X0 + 10 * W, F, 5 * W, h);
  c_.editCustomer.MoveWindow(19 * W, F, 8 * W, h);
  c_.editEstimateNo.MoveWindow(30 * W, F, 5 * W, h);
  c_.editOrderNo.MoveWindow(35 * W + 3 * W / 2, F, 5 * W, h);
  c_.editDirectDest.MoveWindow(2 * W / 3 + 7 * W + X0, u_.bottom(0), 14 * W, h);
  c_.editContact.MoveWindow(33 * W, 7 * H, 29 * W + W / 2, h);
  c_.editStaff.MoveWindow(31 * W, u_.row(0), 9 * W, h);
  c_.editDept.MoveWindow(31 * W, u_.row(1), 9 * W, h);
  c_.editMemo.MoveWindow(31 * W, u_.row(2 + projectRows), 30 * W, h);
  c_.editClassCode.MoveWindow(69 * W, u_.row(1), 3 * W, h);
  c_.editSlipClass.MoveWindow(69 * W, u_.row(2), 3 * W, h);
  // A full layout also takes the spare edit off any field it covers, so a caller that still needs
  // it there must call PutSpareOver again afterwards.
  for (ui::CWnd* wnd :
       {static_cast<ui::CWnd*>(&c_.editSpare), static_cast<ui::CWnd*>(&c_.editHelper1),
        static_cast<ui::CWnd*>(&c_.editHelper2)})
    Off(*wnd);
}

void FormLayout::PlaceEndSearch(bool shown) {
  if (shown)
    c_.btnEndSearch.MoveWindow(41 * u_.w, u_.top(), 10 * u_.w, 5 * u_.h / 3);
  else
    Off(c_.btnEndSearch);
}

void FormLayout::LayoutDetailGrid(int32_t gridLayout, int32_t clientHeight) {
  if (gridLayout < 2 || gridLayout > 4)
    return;
  const int32_t H = u_.h;
  // The height leaves room for the bottom row. With H = 18 and a client height of 900, the grid
  // starts at 426, is 408 high and ends at 834, 12 pixels above the tax row at 846.
  c_.gridDetail.MoveWindow(u_.x0(), 22 * H + u_.yMargin() + H / 6, 72 * u_.w,
                           u_.yMargin() + H / 6 + clientHeight - 29 * H);
}

void FormLayout::LayoutBottomRow(int32_t clientHeight) {
  const int32_t W = u_.w;
  const int32_t H = u_.h;
  // Measured from the lower edge, so this row has to be placed again with the grid whenever the
  // height changes.
  const int32_t y = clientHeight - 3 * H;
  c_.capTaxKind.MoveWindow(50 * W, y, 8 * W, 5 * H / 3);
  // The box's own height: its list drops below it by itself (the older form counted the list
  // in, which here would draw the box down past the frame's edge).
  c_.comboTax.MoveWindow(58 * W, y, 6 * W, 5 * H / 3);
  c_.editTaxAmount.MoveWindow(64 * W, y, 8 * W, 5 * H / 3);
}

// Until the font has been measured the units are 0, and `size` is left as it came. The width is
// set before the layout is tested, so it applies to the other layouts too.
void FormLayout::MinTrackSize(int32_t gridLayout, bool wide, ui::CPoint& size) const {
  if (u_.w <= 0 || u_.h <= 0)
    return;
  size.x = 76 * u_.w;
  if (gridLayout < 2 || gridLayout > 4)
    return;
  // Layout 3 with `wide` needs 44 + 3 = 47 rows; with H = 18 that is 846 + 27 + 3 = 876 pixels.
  const int32_t rows = (gridLayout == 2 ? 41 : gridLayout == 3 ? 44 : 47) + (wide ? 3 : 0);
  size.y = rows * u_.h + u_.yMargin() + u_.h / 6;
}

}  // namespace j9460
