#include "client/common/ShukkaDlg.h"

#include <algorithm>

#include "platform/ui/Dc.h"
#include "platform/ui/controls/ButtonControl.h"

namespace nuvclient {
namespace {

constexpr int32_t kIdAllRegister = 19106;
constexpr int32_t kIdAllContinue = 19107;
constexpr int32_t kIdLineByLine = 19108;
constexpr int32_t kIdBack = 19109;
constexpr int32_t kLabelIds[4] = {19250, 19251, 19065, 19252};

struct Wording {
  const char* title;
  const char* buttons[4];  // 19106, 19107, 19108, 19109
  const char* labels[4];   // 19250, 19251, 19065, 19252
};

constexpr Wording kShipment = {
    "明細欄の出荷指示",
    {"全点出荷・自動", "全点出荷・入力", "明細毎指示", "受注番号再入力"},
    {"全明細をそのまま出荷し、自動で登録します。", "全明細をそのまま出荷し、入力は続行します。",
     "明細毎に出荷指示をします。", "受注Noの入力に戻ります。"}};
constexpr Wording kAcceptance = {
    "明細欄の検収指示",
    {"全点検収・自動", "全点検収・入力", "明細毎指示", "出荷番号再入力"},
    {"全明細をそのまま検収し、自動で登録します。", "全明細をそのまま検収し、入力は続行します。",
     "明細毎に検収指示をします。", "出荷Noの入力に戻ります。"}};

}  // namespace

CShukkaDlg::CShukkaDlg(ui::CWnd* parent) : ui::CNUVODialog(kTemplateId, parent) {
  OnEventDo<ui::ButtonEvents::Click>(kIdAllRegister, [this] { Choose(kAllAndRegister); });
  OnEventDo<ui::ButtonEvents::Click>(kIdAllContinue, [this] { Choose(kAllAndContinue); });
  OnEventDo<ui::ButtonEvents::Click>(kIdLineByLine, [this] { Choose(kLineByLine); });
  OnEventDo<ui::ButtonEvents::Click>(kIdBack, [this] { Choose(kBackToNumber); });
}

CNuvButton& CShukkaDlg::button(int32_t id) {
  switch (id) {
    case kIdAllRegister:
      return allRegister_;
    case kIdAllContinue:
      return allContinue_;
    case kIdLineByLine:
      return lineByLine_;
    default:
      return back_;
  }
}

void CShukkaDlg::OnCreateControls() {
  // Dialog units of the template: the buttons stacked at the left, a label beside each.
  const int32_t ids[4] = {kIdAllRegister, kIdAllContinue, kIdLineByLine, kIdBack};
  const int32_t tops[4] = {7, 26, 45, 64};
  for (int i = 0; i < 4; ++i) {
    ui::CRect place(13, tops[i], 13 + 60, tops[i] + 14);
    MapDialogRect(&place);
    this->button(ids[i]).Create("", 0, place, this, ids[i]);
    ui::CRect label(85, tops[i], 85 + 135, tops[i] + 14);
    MapDialogRect(&label);
    labels_[i].Create("", ui::SS_LEFT, label, this, kLabelIds[i]);
  }
  ui::CRect size(0, 0, 227, 85);
  MapDialogRect(&size);
  SetDialogSize(size.Width(), size.Height());
}

bool CShukkaDlg::OnInitDialog() {
  ui::CNUVODialog::OnInitDialog();
  m_choice = kBackToNumber;
  const Wording& words = m_sourceKind == kFromOrder ? kShipment : kAcceptance;
  SetWindowText(words.title);
  const int32_t ids[4] = {kIdAllRegister, kIdAllContinue, kIdLineByLine, kIdBack};
  for (int i = 0; i < 4; ++i) {
    button(ids[i]).put_Text(words.buttons[i]);
    labels_[i].SetWindowText(words.labels[i]);
  }
  FitLabels();
  return true;
}

// The explanations are never cut: a font wider than the template's widens the labels and the
// dialog with them; the last button stays clear of the status line.
void CShukkaDlg::FitLabels() {
  ui::CClientDC dc(this);
  dc.SelectObject(GetFont());
  int32_t extra = 0;
  for (ui::CStatic& label : labels_) {
    ui::CRect rect;
    label.GetWindowRect(&rect);
    const int32_t wanted = dc.GetTextExtent(label.GetWindowText()).cx + GetCharCell().cx / 2;
    extra = std::max(extra, wanted - rect.Width());
  }
  extra = std::max(extra, 0);
  for (ui::CStatic& label : labels_) {
    ui::CRect rect;
    label.GetWindowRect(&rect);
    ScreenToClient(&rect);
    label.MoveWindow(rect.left, rect.top, rect.Width() + extra, rect.Height());
  }
  ui::CRect size(0, 0, 227, 85);
  MapDialogRect(&size);
  // Room below the last button for the status line the dialog base keeps at the bottom.
  SetDialogSize(size.Width() + extra, size.Height() + GetCharCell().cy * 3 / 2);
}

void CShukkaDlg::Choose(int32_t choice) {
  m_choice = choice;
  EndDialog(ui::IDOK);
}

}  // namespace nuvclient
