/*
 * Places the form's controls at multiples of s_.cw and s_.ch, in one arrangement for
 * order-received slips and another for purchase orders. LayoutForm does the whole form;
 * PlaceBottom needs just the client height and can run again by itself once layoutDone is set.
 * Captions and buttons are placed apart from the header fields, so several rows are calculated
 * twice, in PlaceMiddle and LayoutHeaderFields, and must change together. All of it is integer
 * arithmetic, where regrouping a product or a division can shift a control by a pixel.
 */
#include "client/order/FormLayout.h"

#include "client/common/NuvEdit.h"
#include "client/order/FormControls.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ApprovalStamp.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Wnd.h"

namespace j5240 {

void FormLayout::Place(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (ui::CWnd* control = form_.GetDlgItem(id))
    control->MoveWindow(x, y, width, height, true);
}

void FormLayout::Show(int32_t id, bool on) {
  if (ui::CWnd* control = form_.GetDlgItem(id))
    control->ShowWindow(on ? ui::SW_SHOW : ui::SW_HIDE);
}

// A project class's caption longer than its box gets a smaller face rather than being cut.
void FormLayout::FitCaption(int32_t id, int32_t width) {
  ui::CWnd* caption = form_.GetDlgItem(id);
  if (caption == nullptr)
    return;
  // Measured with the form's font, not the caption's present one, so a repeated layout does not
  // shrink the caption further.
  const ui::CFont font = form_.GetFont();
  ui::CClientDC dc(&form_);
  const ui::CFont old = dc.SelectObject(font);
  const ui::CSize extent = dc.GetTextExtent(caption->GetWindowText());
  // The earlier font goes back into the context before the context is released.
  dc.SelectObject(old);
  const int32_t room = width - 4;
  // Text that fits gets the normal font. A box with no room does too, which keeps the scaling
  // below from giving a zero or reversed height.
  if (extent.cx <= room || room <= 0) {
    caption->SetFont(font);
    return;
  }
  ui::LOGFONT face = font.logFont();
  // Scales the height by room over text width: height -16, room 36 and width 48 give -12. The sign
  // is kept, and the product is taken before the division to avoid rounding the ratio to 0.
  face.lfHeight = face.lfHeight * room / extent.cx;
  caption->SetFont(ui::CFont(face));
}

void FormLayout::Hide(int32_t id) {
  Show(id, false);
}

void FormLayout::LayoutForm(const Projects& projects) {
  // Set before the parts are placed, because PlaceBottom returns at once without it.
  s_.layoutDone = true;
  PlaceTop();
  PlaceMiddle(projects);
  PlaceTotals();
  const int32_t w = s_.cw, h = s_.ch;
  Place(ctl::kPartnerGrid, s_.mx, 7 * h, 23 * w + 16, 11 * h - h / 3);
  ui::CRect client;
  form_.GetClientRect(&client);
  PlaceBottom(client.Height());
  if (s_.orderReceived) {
    if (auto* tax = dynamic_cast<nuvclient::CNuvEdit*>(form_.GetDlgItem(ctl::kSlipTax))) {
      tax->put_Limit(4, 9);
      tax->put_InputKind(4096);
    }
  } else {
    // A purchase order has no tax row, and PlaceBottom accordingly does not place one.
    for (const int32_t id : {ctl::kTaxCaption, ctl::kTaxRate, ctl::kSlipTax})
      Hide(id);
  }
  LayoutHeaderFields(projects);
  // The approval stamp right of the due-date group: its caption box, then the seal.
  if (auto* stamp = dynamic_cast<slipkit::ApprovalStamp*>(form_.GetDlgItem(ctl::kStamp))) {
    // Half of w right of the due-date group, whose left edge G in PlaceTop already contains a w /
    // 2. Both halves are rounded separately to match: with w 7 they add 6, not 7.
    const int32_t left = s_.mx + 19 * w + 2 * (w / 2) + (s_.orderReceived ? 42 * w : 33 * w);
    const int32_t seal = w + w / 2;
    // With w 8 the seal size is 12, and the last argument is left + 14 + 42.
    stamp->Place(w, h, left + (2 * w - w / 4) + 2 * (2 * seal - seal / 4));
  }
}

// The first header row, the top buttons and the due-date group.
void FormLayout::PlaceTop() {
  const bool order = s_.orderReceived;
  const int32_t w = s_.cw, h = s_.ch, x0 = s_.mx;
  const int32_t G = order ? x0 + 42 * w + w / 2 : x0 + 33 * w + w / 2;
  const int32_t T1 = order ? 42 * w + w / 2 : 33 * w + w / 2;
  const int32_t T2 = order ? 53 * w : 44 * w;
  // r0 is the caption row and r1 the field row right under it. With h 18 the captions run from 48
  // to 75 and the fields start at 75; LayoutHeaderFields reaches the same row with t + 3 * h / 2.
  const int32_t r0 = 8 * h / 3, r1 = 8 * h / 3 + 3 * h / 2;
  const int32_t fh = 5 * h / 3, ch = 3 * h / 2;
  Place(ctl::kNumberNote, x0, r0 - 3 * h / 2, 20 * w, ch);
  form_.SetDlgItemText(ctl::kNumberNote, "");
  Place(19000, x0, r0, 10 * w, ch);
  Place(ctl::kSlipDate, x0, r1, 10 * w, fh);
  Place(19002, x0 + 10 * w, r0, 5 * w, ch);
  Place(19004, 18 * w, r0, 8 * w + 16, ch);
  // Sits against the partner field, which runs from 18 * w to 26 * w; the caption above is 16
  // pixels wider to cover the button too.
  Place(ctl::kPartnerRef, 26 * w, r1, 16, fh);
  Place(ctl::kRegister, T1, h / 2, 10 * w, fh);
  Place(ctl::kReset, T2, h / 2, 10 * w, fh);
  Place(ctl::kDueGroup, G, r0 - h / 2, 19 * w, 4 * h - h / 6);
  Place(ctl::kDueCheck, G + w, r1 - 2 * h / 3, 7 * w, fh);
  Place(ctl::kDueDate, G + 8 * w, r1 - 2 * h / 3, 10 * w, fh);
  if (order) {
    Place(19007, 29 * w, r0, 5 * w + 16, ch);
    Place(ctl::kEstimateRef, 34 * w, r1, 16, fh);
  }
  // Set in both modes, so a layout after a change of mode also brings back or removes the
  // estimate's caption and button.
  Show(19007, order);
  Show(ctl::kEstimateRef, order);
  form_.SetDlgItemText(19000, order ? "受　注　日" : "発　注　日");
  form_.SetDlgItemText(19002, order ? "受注番号" : "注文番号");
  form_.SetDlgItemText(19004, order ? "得意先コード" : "仕入先コード");
}

// The middle block (contact, staff, department, the projects in use, memo) and the
// direct-delivery block.
void FormLayout::PlaceMiddle(const Projects& projects) {
  const int32_t w = s_.cw, h = s_.ch, x0 = s_.mx;
  const int32_t A = s_.orderReceived ? 29 * w + w / 2 : 26 * w + w / 4;
  // Purchase orders have this block higher, by 15 pixels at h 18. LayoutHeaderFields holds the
  // same shift in e and the same left edge in d.
  const int32_t d = s_.orderReceived ? 0 : (-6 * h) / 7;
  const int32_t fh = 5 * h / 3;
  // Top of row k: with h 18 in order-received mode, 178 for the staff, 208 for the department and
  // 238 for the row after them.
  const auto m = [&](int k) { return 7 * h + d + 8 * h / 3 + k * fh + h / 4; };
  Place(19013, A, 7 * h, 7 * w, fh);
  // Leaves a gap of 9 * w between caption and button, which LayoutHeaderFields fills with the
  // field itself.
  const auto trio = [&](int32_t caption, int32_t button, int32_t name, int k) {
    Place(caption, A, m(k), 5 * w, fh);
    Place(button, A + 14 * w, m(k), 16, fh);
    Place(name, A + 16 + 14 * w, m(k), 21 * w, fh);
  };
  trio(19016, ctl::kStaffRef, ctl::kStaffName, 0);
  trio(19020, ctl::kDepartmentRef, ctl::kDepartmentName, 1);
  // Both projects are parked outside the form first, so one no longer in use does not stay at its
  // old place.
  for (const int32_t id :
       {19021, 19065, ctl::kProject2Ref, ctl::kProject3Ref, ctl::kProject2Name, ctl::kProject3Name})
    Place(id, -100, -100, 1, 1);
  const auto caption = [&](int32_t id, const std::string& text) {
    if (!text.empty())
      form_.SetDlgItemText(id, text);
  };
  // Counts the projects placed so far. Project 3 alone moves up to row 2, and the memo follows at
  // row p + 2, leaving no empty row.
  int p = 0;
  if (projects.project2) {
    caption(19021, projects.caption2);
    trio(19021, ctl::kProject2Ref, ctl::kProject2Name, 2);
    p = 1;
  }
  if (projects.project3) {
    caption(19065, projects.caption3);
    trio(19065, ctl::kProject3Ref, ctl::kProject3Name, 2 + p);
    ++p;
  }
  // Comes after the captions were set, because the fitting measures the text the control holds
  // now.
  FitCaption(19021, 5 * w);
  FitCaption(19065, 5 * w);
  Place(19024, A, m(p + 2), 5 * w, fh);
  Place(ctl::kMemoRef, A + 35 * w, m(p + 2), 16, fh);
  const int32_t b0 = 14 * h + 7 * h / 3 + s_.my;
  Place(19010, x0, b0, 7 * w + 2 * w / 3, fh);
  Place(ctl::kDirectRef, 21 * w + 2 * w / 3 + x0, b0, 16, fh);
  Place(ctl::kDirectGrid, x0, b0 + fh, 23 * w + 16, 3 * h + h / 3);
}

// The line count and the totals: all six in order-received mode, the amount alone otherwise.
void FormLayout::PlaceTotals() {
  const bool order = s_.orderReceived;
  const int32_t w = s_.cw, h = s_.ch, y0 = s_.my;
  const int32_t A = order ? 29 * w + w / 2 : 26 * w + w / 4;
  const int32_t B = order ? 38 * w + w / 2 : 48 * w + w / 4 + 16;
  const int32_t fh = 5 * h / 3, ch = 3 * h / 2;
  const int32_t b0 = 14 * h + 7 * h / 3 + y0;
  constexpr int32_t kTotals[] = {19034, 19035, 19036, 19037, 19038,
                                 19039, 19040, 19041, 19042, 19043};
  for (const int32_t id : kTotals)
    Show(id, order);
  if (!order) {
    Place(19032, B, b0, 8 * w, ch);
    Place(ctl::kAmountTotal, B, b0 + fh, 8 * w, fh);
    Place(19030, A, b0, 5 * w, ch);
    Place(ctl::kLineCount, A, b0 + fh, 5 * w, fh);
    form_.SetDlgItemText(19032, "　　金額合計");
    return;
  }
  // With h 18 and y0 0 the rows start at 309, 339 and 369.
  const int32_t rows[] = {14 * h + 7 * h / 3 + 5 * h / 6 + y0,
                          14 * h + 7 * h / 3 + (3 * fh) / 2 + y0,
                          14 * h + 7 * h / 3 + (5 * fh) / 2 + y0};
  Place(19030, A, rows[0], 5 * w, ch);
  Place(ctl::kLineCount, A, rows[1], 5 * w, fh);
  // Each row holds caption, figure, caption, figure, in columns 8 * w wide. For k 1 and c 3 this
  // places 19041, the profit, at B + 24 * w in the second row.
  const int32_t ids[][4] = {
      {19032, 19033, 19038, 19039}, {19034, 19035, 19040, 19041}, {19036, 19037, 19042, 19043}};
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 4; ++c)
      Place(ids[k][c], B + 8 * w * c, rows[k], 8 * w, fh);
}

void FormLayout::LayoutHeaderFields(const Projects& projects) {
  const bool order = s_.orderReceived;
  const int32_t w = s_.cw, h = s_.ch;
  const int32_t t = 8 * h / 3, fh = 5 * h / 3;
  int32_t d = 0, e = 0;
  if (order) {
    Place(ctl::kEstimate, 29 * w, t + 3 * h / 2, 5 * w, fh);
    Show(ctl::kEstimate, true);
    d = 29 * w + w / 2;
  } else {
    Hide(ctl::kEstimate);
    d = 26 * w + w / 4;
    e = (-6 * h) / 7;
  }
  Place(ctl::kDirect, 2 * w / 3 + 7 * w + s_.mx, 7 * h / 3 + 14 * h + s_.my, 14 * w, fh);
  Show(ctl::kDirect, true);
  Place(ctl::kSlipNo, s_.mx + 10 * w, t + 3 * h / 2, 5 * w, fh);
  Place(ctl::kPartner, 18 * w, t + 3 * h / 2, 8 * w, fh);
  Place(ctl::kContact, d + 7 * w, 7 * h, 28 * w + 16, fh);
  Place(ctl::kStaff, d + 5 * w, e + 7 * h + t + h / 4, 9 * w, fh);
  Place(ctl::kDepartment, d + 5 * w, t + fh + 7 * h + h / 4 + e, 9 * w, fh);
  // Parked first for the same reason as their captions in PlaceMiddle; the branches below bring
  // back those in use.
  Place(ctl::kProject2, -100, -100, 10, 10);
  Place(ctl::kProject3, -100, -100, 10, 10);
  int n = 0;
  if (projects.project2) {
    Place(ctl::kProject2, d + 5 * w, t + 2 * fh + e + 7 * h + h / 4, 9 * w, fh);
    Show(ctl::kProject2, true);
    n = 1;
    if (projects.project3) {
      Place(ctl::kProject3, d + 5 * w, e + 7 * h + t + 3 * fh + h / 4, 9 * w, fh);
      Show(ctl::kProject3, true);
      n = 2;
    }
  } else if (projects.project3) {
    Place(ctl::kProject3, d + 5 * w, t + 2 * fh + e + 7 * h + h / 4, 9 * w, fh);
    Show(ctl::kProject3, true);
    n = 1;
  }
  // n matches p in PlaceMiddle, so the memo field lands beside its caption: row 2 without
  // projects, row 4 with both.
  Place(ctl::kMemo, d + 5 * w, e + 7 * h + (n + 2) * fh + t + h / 4, 30 * w, fh);
  for (const int32_t id :
       {ctl::kSlipNo, ctl::kPartner, ctl::kContact, ctl::kStaff, ctl::kDepartment, ctl::kMemo})
    Show(id, true);
  // The two editors have no fixed place and wait outside the form with no size.
  Place(ctl::kNumberEditor, -100, -100, 0, 0);
  Place(ctl::kCodeEditor, -100, -100, 0, 0);
}

void FormLayout::PlaceBottom(int32_t height) {
  // A height that arrives before the first layout, or before the grid exists, is ignored;
  // LayoutForm calls this again itself.
  if (!s_.layoutDone || form_.GetDlgItem(ctl::kDetailGrid) == nullptr)
    return;
  const int32_t w = s_.cw, h = s_.ch, mx = s_.mx, my = s_.my;
  const int32_t fh = 5 * h / 3;
  // The grid shows its columns whole up to the profit rate (order received) or the amount
  // (purchase order), beside its own vertical scroll bar and frame; the rest scrolls in.
  const int32_t bar =
      ui::GetSystemMetrics(ui::SM_CXVSCROLL) + 2 * ui::GetSystemMetrics(ui::SM_CXBORDER);
  // The grid takes the height left over and keeps space below for the tax row. With h 18, my 0 and
  // a client height of 800 it runs from 420 to 686, and the tax row starts at 746.
  if (s_.orderReceived)
    Place(ctl::kDetailGrid, mx, my + 20 * h / 6 + 20 * h, 71 * w + bar,
          my + 20 * h / 6 + height - 33 * h);
  else
    Place(ctl::kDetailGrid, mx, my + 19 * h + 20 * h / 6, 58 * w + bar,
          my + 20 * h / 6 + height - 31 * h);
  if (!s_.orderReceived)
    return;
  form_.SetDlgItemText(ctl::kTaxCaption, " 消費税等(&T)");
  // The three parts of the tax row join without gaps: with w 8 the caption starts at 388, the rate
  // at 452 and the tax at 500.
  Place(ctl::kTaxCaption, 54 * w + w / 2 - 6 * w, height - 3 * h, 8 * w, fh);
  // The drop-down list opens below the box by itself: the box keeps the field's height.
  Place(ctl::kTaxRate, w / 2 + 62 * w - 6 * w, height - 3 * h, 6 * w, fh);
  Place(ctl::kSlipTax, w / 2 + 62 * w, height - 3 * h, 8 * w, fh);
}

void FormLayout::PreferredSize(ui::MinMaxInfo& info) const {
  const int32_t w = s_.cw, h = s_.ch;
  // Until both measures are known, the caller's limits stay as they are rather than becoming a
  // size near 0.
  if (w <= 0 || h <= 0)
    return;
  const bool order = s_.orderReceived;
  const int L = s_.gridRows;
  const bool E = s_.gridExtended;
  // The height in multiples of h: 35 for two grid rows, 38 for three and 41 for any other number,
  // with 3 more when the grid is extended. A purchase order needs 2 less.
  int k = 0;
  if (L == 2)
    k = E ? 38 : 35;
  else if (L == 3 && !E)
    k = 38;
  else if ((L == 3 && E) || !E)
    k = 41;
  else
    k = 44;
  if (!order)
    k -= 2;
  // With w 8 this gives 596 pixels for order-received slips and 516 for purchase orders.
  info.minTrackSize.x = order ? 74 * w + w / 2 : 65 * w - w / 2;
  info.minTrackSize.y = 20 * h / 6 + s_.my + k * h;
}

}  // namespace j5240
