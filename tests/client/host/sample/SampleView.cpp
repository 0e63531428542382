/*
 * Runs the slip entry form: field values pass through DoDataExchange into the document, and
 * registering, printing and the close question work from there. Registration starts a worker
 * thread that posts the new number back, and OnRegistered finishes the job on the thread that
 * handles the view's messages. The host talks to the view through messages; it gives the view a
 * host value, which the view sends back in its slip records and close notice. A screen opened by
 * another one also remembers its caller, reports the registered slip to it through the host and
 * then offers to close.
 */
#include "tests/client/host/sample/SampleView.h"

#include <cstdio>

#include "platform/ui/DataExchange.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Printing.h"
#include "tests/client/host/sample/SampleDialog.h"
#include "tests/client/host/sample/SampleDocument.h"
#include "tests/client/host/sample/SampleScreenIds.h"

namespace sample {
namespace {

// A point is 1/72 inch. The product is taken before the division to keep precision, and the result
// is cut to whole dots: 16 points at 600 dpi give 9600 / 72 = 133.
int32_t PointsToDots(int32_t points, int32_t dpi) {
  return points * dpi / 72;
}

}  // namespace

SampleView::SampleView() : ui::CFormView(19001) {
  OnCommand(kCmdRegister, &SampleView::OnRegister);
  OnCommand(kCmdClear, &SampleView::OnClear);
  OnUpdateCommandUI(kCmdClear, &SampleView::OnUpdateClear);
  OnCommand(kCmdInputItems, &SampleView::OnInputItems);
  OnCommand(kCmdOpenSlip, &SampleView::OnOpenSlip);
  OnCommand(kCmdPrint, [this] {
    // OnPrint reads the document and not the fields, so the typed values are stored first. If a
    // value fails its check, nothing is printed.
    if (UpdateData(true))
      OnFilePrint();
  });
  OnCommand(kCmdClose, &SampleView::OnCloseCommand);
  OnControl(ui::EN_CHANGE, kCodeEdit, &SampleView::OnFieldChanged);
  OnControl(ui::EN_CHANGE, kNameEdit, &SampleView::OnFieldChanged);
  OnMessage(kMsgRegistered, &SampleView::OnRegistered);
  OnMessage(ui::kMsgHostValue, &SampleView::OnHostValue);
  OnMessage(ui::kMsgPreferredSize, &SampleView::OnPreferredSize);
  OnMessage(ui::kMsgCloseRequest, &SampleView::OnCloseRequest);
  OnMessage(ui::kMsgHostRequest, &SampleView::OnHostRequest);
  OnMessage(ui::WM_CONTEXTMENU, &SampleView::OnContextMenuMessage);
}

SampleView::~SampleView() {
  // Destroying a std::thread that is still joinable ends the program, so the worker is waited for
  // here.
  JoinWorker();
}

SampleDocument* SampleView::Document() const {
  // The cast is unchecked. It relies on the template in the plug-in's exports pairing this view
  // with SampleDocument.
  return static_cast<SampleDocument*>(GetDocument());
}

void SampleView::OnCreateControls() {
  codeCaption_.Create("得意先コード(&C)", ui::SS_LEFT, {}, this, kCodeCaption);
  code_.Create(ui::ES_LEFT, {}, this, kCodeEdit);
  // Same limit as the DDV_MaxChars check in DoDataExchange; change both together.
  code_.SetLimitText(6);
  nameCaption_.Create("得意先名(&N)", ui::SS_LEFT, {}, this, 1003);
  name_.Create(ui::ES_LEFT, {}, this, kNameEdit);
  quantityCaption_.Create("数量(&Q)", ui::SS_LEFT, {}, this, 1005);
  quantity_.Create(ui::ES_RIGHT | ui::ES_NUMBER, {}, this, kQuantityEdit);
  approved_.Create("承認済み(&A)", ui::BS_AUTOCHECKBOX, {}, this, kApprovedCheck);
  kind_.Create(ui::CBS_DROPDOWNLIST, {}, this, kKindCombo);
  // The order is the stored value: the document's kind is the index, 0 for the first string and 1
  // for the second.
  kind_.AddString("掛売上");
  kind_.AddString("現金売上");
  register_.Create("登録(&S)", ui::BS_PUSHBUTTON, {}, this, kRegisterButton);
  status_.Create("", ui::SS_LEFT | ui::SS_SUNKEN, {}, this, kStatusText);
  OnControl(ui::BN_CLICKED, kRegisterButton, &SampleView::OnRegister);
  LayoutRows({{&codeCaption_, &code_},
              {&nameCaption_, &name_},
              {&quantityCaption_, &quantity_, &kind_},
              {&approved_},
              {&register_},
              {&status_}});
}

// Serves both directions: UpdateData(true) moves the fields into the document, and the opposite
// direction fills the fields from it. Each check follows the transfer of its value.
void SampleView::DoDataExchange(ui::CDataExchange* dx) {
  SampleDocument* doc = Document();
  ui::DDX_Text(dx, kCodeEdit, doc->code);
  ui::DDV_MaxChars(dx, doc->code, 6);
  ui::DDX_Text(dx, kNameEdit, doc->name);
  ui::DDX_Text(dx, kQuantityEdit, doc->quantity);
  ui::DDX_Check(dx, kApprovedCheck, doc->approved);
  ui::DDX_CBIndex(dx, kKindCombo, doc->kind);
}

void SampleView::OnInitialUpdate() {
  ui::CFormView::OnInitialUpdate();
  // Comes after the base call, so that a modified mark left by the first filling of the fields is
  // dropped. A fresh screen then closes without a question.
  Document()->SetModifiedFlag(false);
  code_.SetFocus();
}

bool SampleView::PreTranslateMessage(ui::MSG* msg) {
  // Enter in the code field moves on to the name, as Tab does.
  if (msg->message == ui::WM_KEYDOWN && msg->wParam == ui::VK_RETURN &&
      msg->hwnd == code_.GetSafeHwnd()) {
    name_.SetFocus();
    // Returning true ends the handling of the key, so Return does not go on to the field or a
    // default button.
    return true;
  }
  return ui::CFormView::PreTranslateMessage(msg);
}

void SampleView::OnFieldChanged() {
  // A change can be reported while no document is attached; it is then ignored.
  if (SampleDocument* doc = Document())
    doc->SetModifiedFlag(true);
}

void SampleView::OnRegister() {
  if (!UpdateData(true))
    return;
  if (Document()->code.empty()) {
    MessageBox("得意先コードを入力してください。", kCaption, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    code_.SetFocus();
    return;
  }
  // Assigning to a std::thread that is still joinable ends the program, so the previous worker is
  // joined before the new one is stored.
  JoinWorker();
  // The slip is registered in the background; the number comes back as a posted message.
  const ui::HWND view = GetSafeHwnd();
  // Worked out before the thread starts, so the worker does not touch the document. With two slips
  // registered the number is 1000 + 2 + 1 = 1003.
  const auto number = static_cast<ui::WPARAM>(1000 + Document()->registered.size() + 1);
  // The handle and the number are captured by value. The worker uses neither the view object nor
  // its controls.
  worker_ = std::thread([view, number] { ui::PostMessage(view, kMsgRegistered, number, 0); });
}

ui::LRESULT SampleView::OnRegistered(ui::WPARAM wParam, ui::LPARAM) {
  const auto number = static_cast<int32_t>(wParam);
  Document()->registered.push_back(number);
  Document()->SetModifiedFlag(false);
  char text[128];
  std::snprintf(text, sizeof text, "先ほどの伝票は、伝票番号[%d]です", number);
  // Shows the number when the handler runs on the UI thread, and a different sentence otherwise,
  // so a test can tell from the text.
  status_.SetWindowText(ui::IsUiThread() ? text : "別のスレッドで受け取りました");
  if (handedOver_) {
    // Tell the host the slip that was handed over is registered, then let it close the screen.
    const int32_t ids[2] = {number, number};
    ui::HostSlipRecord record{};
    record.kind = ui::HostSlipRecord::kSlipResult;
    std::copy(callerProgramId_.begin(), callerProgramId_.end(), record.programId);
    record.callerValue = callerValue_;
    ui::CopyToField(record.ownProgramId, kProgramId);
    record.hostValue = hostValue_;
    record.requestKind = 7;
    // The record points at the local array instead of copying it. That works because SendMessage
    // returns after the host has handled the record.
    record.values = ids;
    GetTopLevelFrame()->SendMessage(ui::kMsgSlipRecord, reinterpret_cast<ui::WPARAM>(&record));
    // Follows the result, so the caller is told before this screen can disappear.
    PostMayClose();
  }
  return 0;
}

void SampleView::OnClear() {
  code_.SetWindowText("");
  name_.SetWindowText("");
}

void SampleView::OnUpdateClear(ui::CCmdUI* ui) {
  // Looks at the code field alone: C001 has length 4 and enables the command, an empty field
  // disables it.
  ui->Enable(code_.GetWindowTextLength() > 0);
}

void SampleView::OnInputItems() {
  SampleDialog dialog(this);
  dialog.quantity = Document()->defaultQuantity;
  // Cancelling leaves the default quantity and the form as they were.
  if (dialog.DoModal() != ui::IDOK)
    return;
  Document()->defaultQuantity = dialog.quantity;
  // The values go into the controls, not into the document's quantity and approved; the next
  // UpdateData(true) picks them up from there.
  quantity_.SetWindowText(std::to_string(dialog.quantity));
  approved_.SetCheck(dialog.skipApproval ? ui::BST_CHECKED : ui::BST_UNCHECKED);
}

void SampleView::OnOpenSlip() {
  const int32_t ids[2] = {kOpenedSlipId, 1};
  ui::HostSlipRecord record{};
  record.kind = ui::HostSlipRecord::kOpenSlip;
  ui::CopyToField(record.programId, kProgramId);
  ui::CopyToField(record.ownProgramId, kProgramId);
  record.hostValue = hostValue_;
  record.requestKind = 1;
  record.values = ids;
  // Sent and not posted, since the record and its ids live on this stack frame.
  GetTopLevelFrame()->SendMessage(ui::kMsgSlipRecord, reinterpret_cast<ui::WPARAM>(&record));
}

void SampleView::OnCloseCommand() {
  PostMayClose();
}

void SampleView::PostMayClose() {
  // The host frame is three windows up: the view's frame, the MDI client, the main window.
  ui::CWnd* host =
      GetParent() && GetParent()->GetParent() ? GetParent()->GetParent()->GetParent() : nullptr;
  // Posted so that the running handler can finish before the host closes the screen. The pointer
  // in wParam stays valid because kProgramIdWide has static storage; a local string would be gone
  // by then.
  if (host != nullptr)
    host->PostMessage(ui::kMsgMayClose, reinterpret_cast<ui::WPARAM>(kProgramIdWide), hostValue_);
}

ui::LRESULT SampleView::OnHostValue(ui::WPARAM wParam, ui::LPARAM) {
  hostValue_ = static_cast<int32_t>(wParam);
  return 0;
}

// Writes the minimum size into the structure the sender supplies. If the letter measures 12 by 16
// pixels, the result is 480 by 256.
ui::LRESULT SampleView::OnPreferredSize(ui::WPARAM, ui::LPARAM lParam) {
  auto* limits = reinterpret_cast<ui::MinMaxInfo*>(lParam);
  if (limits == nullptr)
    return 0;
  // Forty by sixteen full-width letters of the screen's font.
  ui::CClientDC dc(this);
  const ui::CFont old = dc.SelectObject(GetFont());
  const ui::CSize w = dc.GetTextExtent("Ｗ");
  // The earlier font goes back before the device context is released.
  dc.SelectObject(old);
  limits->minTrackSize = ui::CPoint{40 * w.cx, 16 * w.cy};
  return 0;
}

// Answers 0 to let the host close the screen and 1 to keep it. Unmodified input closes without
// asking.
ui::LRESULT SampleView::OnCloseRequest(ui::WPARAM, ui::LPARAM) {
  JoinWorker();
  if (!Document()->IsModified())
    return 0;
  const int32_t answer = MessageBox("登録されていない入力があります。画面を閉じますか。", kCaption,
                                    ui::MB_YESNO | ui::MB_ICONQUESTION);
  return answer == ui::IDYES ? 0 : 1;
}

// Answers 1 when the request was taken and 0 when it was not. Kind 1 hands a slip over and uses
// values[0]; kind 7 brings back a result and uses values[1], so its sender must supply at least
// two values.
ui::LRESULT SampleView::OnHostRequest(ui::WPARAM wParam, ui::LPARAM lParam) {
  const auto* caller = reinterpret_cast<const ui::HostCallerRecord*>(wParam);
  const auto* request = reinterpret_cast<const ui::HostRequestRecord*>(lParam);
  if (request == nullptr || request->values == nullptr)
    return 0;
  char text[128];
  if (request->kind == 1 && caller != nullptr) {
    handedOver_ = true;
    // Copied into the view's own string because OnRegistered needs it long after this call, when
    // the host's record may be gone.
    callerProgramId_ = std::u16string(ui::FieldText(caller->programId, 15));
    callerValue_ = caller->value;
    std::snprintf(text, sizeof text, "引き継いだ伝票[%d]", request->values[0]);
  } else if (request->kind == 7) {
    std::snprintf(text, sizeof text, "引き継ぎ先で登録された伝票[%d]", request->values[1]);
  } else {
    return 0;
  }
  status_.SetWindowText(text);
  return 1;
}

ui::LRESULT SampleView::OnContextMenuMessage(ui::WPARAM, ui::LPARAM lParam) {
  ui::HostMenuRecord record{};
  record.AddCommand(u"ID_FILE_REGIST");
  record.AddSeparator();
  record.AddCommand(u"ID_EDIT_CLEAR");
  // lParam packs both screen coordinates into one value. The macros read them as signed, so a
  // point on a monitor left of the main one stays negative.
  ui::CPoint point{ui::GET_X_LPARAM(lParam), ui::GET_Y_LPARAM(lParam)};
  GetTopLevelFrame()->SendMessage(ui::kMsgContextMenu, reinterpret_cast<ui::WPARAM>(&record),
                                  reinterpret_cast<ui::LPARAM>(&point));
  return 0;
}

bool SampleView::OnPreparePrinting(ui::CPrintInfo* info) {
  // The page range is set before DoPreparePrinting, which takes this structure to set up the job.
  info->SetMaxPage(1);
  return DoPreparePrinting(info);
}

void SampleView::OnPrint(ui::CDC* dc, ui::CPrintInfo* info) {
  const int32_t dpi = dc->GetDeviceCaps(ui::LOGPIXELSY);
  const int32_t margin = PointsToDots(36, dpi);
  ui::LOGFONT lf;
  // A negative height asks for the size of the characters themselves, without the extra space of
  // the line.
  lf.lfHeight = -PointsToDots(16, dpi);
  lf.lfWeight = ui::FW_BOLD;
  // Keeps the font that was selected at the start; the later selections ignore their return
  // values, so this is the one to restore at the end.
  const ui::CFont old = dc->SelectObject(ui::CFont(lf));
  dc->SetBkMode(ui::TRANSPARENT);
  dc->TextOut(margin, margin, "売上伝票 テスト印刷");
  lf.lfHeight = -PointsToDots(10, dpi);
  lf.lfWeight = ui::FW_NORMAL;
  dc->SelectObject(ui::CFont(lf));
  const int32_t line = PointsToDots(14, dpi);
  // Rows count from the top margin in steps of 14 points. At 72 dpi the margin is 36, so this row
  // is at 36 + 3 * 14 = 78 and the next at 92.
  dc->TextOut(margin, margin + 3 * line, "得意先コード: " + Document()->code);
  dc->TextOut(margin, margin + 4 * line, "得意先名: " + Document()->name);
  const ui::CRect box{margin, margin + 6 * line, info->m_rectDraw.right - margin,
                      margin + 9 * line};
  dc->Draw3dRect(box, ui::RGB(255, 255, 255), ui::RGB(64, 64, 64));
  // Escapement is in tenths of a degree, so 900 turns the text by 90 degrees and it runs upwards
  // beside the box.
  lf.lfEscapement = 900;
  dc->SelectObject(ui::CFont(lf));
  dc->TextOut(info->m_rectDraw.right - margin / 2, margin + 9 * line, "控え");
  dc->SelectObject(old);
}

void SampleView::JoinWorker() {
  // A thread never started or already joined is not joinable, so repeated calls do nothing.
  if (worker_.joinable())
    worker_.join();
}

}  // namespace sample
