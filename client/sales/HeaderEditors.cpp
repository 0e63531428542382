/*
 * Carries the text of the floating editors into the header's controls and arranges the three link
 * fields around the one in use. A commit picks the number or code text by item, fills codes to
 * their configured length and then puts the editors away unless they are to be kept. Checked codes
 * go to the control alone, because HeaderFieldChecks finds a change by comparing the control with
 * the code stored in the header; free texts go into the header at once.
 */
#include "client/sales/HeaderEditors.h"

#include "client/sales/InputOrder.h"
#include "client/sales/SalesSlipStore.h"
#include "platform/com/Text.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/Wnd.h"

namespace j6360 {
namespace {

constexpr int32_t kEstimateField = 19092, kOrderField = 19093, kShipmentField = 19252;
constexpr int32_t kEstimateButton = 19067, kOrderButton = 19070, kShipmentButton = 19073;
constexpr int32_t kPlaceholder1 = 19098, kPlaceholder2 = 19102;

// A width of 0 means the length is not known, and the text is left as typed.
std::string Padded(const std::string& text, bool fill, int32_t width) {
  return fill && width > 0 ? nuvtools::PadWithZeros(text, width) : text;
}

}  // namespace

void HeaderEditors::PrepareEditors() {
  floating_.Prepare();
}

bool HeaderEditors::Frozen() const {
  const int16_t past = slip_.working().header.NDfhPast;
  const SalesSlipHeader& h = slip_.working().header;
  // Approval needs both a check date and a checking user; one without the other does not freeze
  // the header.
  const bool approved = h.NDfhCheckDate != 0 && !h.NDfhCheckUserID.empty();
  return busy || slip_.GetEditMode() >= 2 || past == 1 || past == 2 || past == 3 || approved;
}

void HeaderEditors::CommitHeaderEditor(int32_t code) {
  form_.SetDlgItemText(19246, "");
  // Noted before the frozen test, so the previous item is tracked on a locked slip too. Items from
  // the first grid item on are not recorded here.
  if (order_.curItem < kItemFirstGrid)
    order_.prevItem = order_.curItem;
  if (Frozen())
    return;
  const std::string number = floating_.NumberText();
  const std::string text = floating_.CodeText();
  SalesSlipHeader& header = slip_.working().header;
  const CodeFormats& f = formats;
  switch (code) {
    case kItemSlipClass:
      form_.SetDlgItemText(19100, number);
      break;
    case kItemSlipNumber:
      form_.SetDlgItemText(19101, number);
      break;
    case kItemCustomer:
      form_.SetDlgItemText(19099, Padded(text, f.custCodeFill, f.custCodeLen));
      break;
    case kItemEstimate:
    case kItemOrder:
    case kItemShipment: {
      const int32_t field = code == kItemEstimate ? kEstimateField
                            : code == kItemOrder  ? kOrderField
                                                  : kShipmentField;
      form_.SetDlgItemText(field, number);
      // Must follow the text above, since a number of zeros makes ArrangeLink empty the field
      // again.
      ArrangeLink(code, number);
      break;
    }
    case kItemDirect:
      form_.SetDlgItemText(19086, Padded(text, f.custCodeFill, f.custCodeLen));
      break;
    case kItemContact:
      form_.SetDlgItemText(19087, text);
      header.NDfhTanmei.AssignUtf8(text);
      break;
    case kItemEmployee: {
      // An emptied employee code becomes zeros, "0000" at length 4, which LeaveEmployee takes as
      // cleared when no employee has that code.
      const std::string typed = text.empty() ? nuvtools::PadWithZeros("0", f.empCodeLen) : text;
      form_.SetDlgItemText(19082, Padded(typed, f.empCodeFill, f.empCodeLen));
      break;
    }
    case kItemDepartment: {
      std::string typed = com::text::Left(text, 6);
      nuvtools::NormalizeInPlace(typed, 2);
      nuvtools::NormalizeInPlace(typed, 1);
      // Normalizing can leave nothing, so the test for empty comes after it. The department has no
      // fill flag and is padded in every case.
      if (typed.empty())
        typed = "0";
      form_.SetDlgItemText(19083, nuvtools::PadWithZeros(typed, f.deptCodeLen));
      break;
    }
    case kItemProject2:
      // An emptied project stays empty instead of turning into zeros, since LeaveProject clears
      // the project only on empty text.
      form_.SetDlgItemText(19084,
                           text.empty() ? text : Padded(text, f.project2Fill, f.project2Len));
      break;
    case kItemProject3:
      form_.SetDlgItemText(19094,
                           text.empty() ? text : Padded(text, f.project3Fill, f.project3Len));
      break;
    case kItemRemarks:
      form_.SetDlgItemText(19088, text);
      header.NDfhTekmei.AssignUtf8(text);
      break;
    case kItemClassCode:
      form_.SetDlgItemText(19089, text);
      header.NDfhBunrui.AssignUtf8(text);
      break;
    case kItemSlipKind:
      form_.SetDlgItemText(19090, text);
      header.NDfhDenkun.AssignUtf8(text);
      break;
    default:
      return;
  }
  if (!keepEditors)
    PutAway();
}

void HeaderEditors::PutAway() {
  floating_.PutAway();
  editText.clear();
}

void HeaderEditors::ArrangeLink(int32_t code, const std::string& number) {
  const int32_t W = cellW, H = cellH;
  // The x position of each link field. With a cell width of 10 they are 445, 511 and 577.
  const int32_t places[3] = {44 * W + W / 2, 49 * W + W / 2 + 16, 54 * W + W / 2 + 32};
  const int32_t fields[3] = {kEstimateField, kOrderField, kShipmentField};
  const int32_t buttons[3] = {kEstimateButton, kOrderButton, kShipmentButton};
  bool* flags[3] = {&estimateLinked, &orderLinked, &shipmentLinked};
  // Relies on the three link items having consecutive values in the order of these arrays; any
  // other item is ignored.
  const int k = code - kItemEstimate;
  if (k < 0 || k > 2)
    return;
  // Empty text and zeros alone mean no link: "000" is unlinked, "010" is linked.
  const bool linked = !number.empty() && number.find_first_not_of('0') != std::string::npos;
  *flags[k] = linked;
  int placeholder = 0;
  for (int other = 0; other < 3; ++other) {
    if (other == k)
      continue;
    ui::CWnd* field = form_.GetDlgItem(fields[other]);
    ui::CWnd* button = form_.GetDlgItem(buttons[other]);
    // The counter gives the first covered field the first placeholder and the second field the
    // other, whichever link is in use.
    ui::CWnd* stand = form_.GetDlgItem(placeholder++ == 0 ? kPlaceholder1 : kPlaceholder2);
    if (field != nullptr)
      field->ShowWindow(linked ? ui::SW_HIDE : ui::SW_SHOW);
    if (button != nullptr)
      button->EnableWindow(!linked);
    if (stand != nullptr && field != nullptr && linked) {
      // In the field's row, at the field's place.
      ui::CRect rect;
      field->GetWindowRect(&rect);
      // The rectangle arrives in screen coordinates, while MoveWindow on a child control expects
      // those of the form.
      form_.ScreenToClient(&rect);
      stand->MoveWindow(places[other], rect.top, 5 * W, 5 * H / 3);
    } else if (stand != nullptr) {
      // An unused placeholder is parked outside the visible area instead of being hidden.
      stand->MoveWindow(-100, -100, 1, 1);
    }
  }
  if (!linked)
    form_.SetDlgItemText(fields[k], "");
}

}  // namespace j6360
