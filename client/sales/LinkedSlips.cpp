/*
 * Links the sales slip to an earlier estimate, order or shipment and takes that slip's lines over.
 * A typed number runs through CheckLinkedNumber, FindByNumber, TakeOver and AfterTakeOver; a
 * choice from the list opened by a button comes back through OnSlipChosen, which feeds the number
 * into that same check. Requests of other programs enter at OnTakeOverRequest and end in
 * TakeOverShipment or OpenSlip. The header's id and number for the kind are the link itself, while
 * listChosen_ and listSlipId_ carry a list choice to the next check. The checks answer 1 to let
 * the input move on and 0 to keep it from doing so.
 */
#include "client/sales/LinkedSlips.h"

#include <cstddef>

#include "client/common/GuiFontInfo.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ShukkaDlg.h"
#include "client/common/TypedFigures.h"
#include "client/sales/CellGuidance.h"
#include "client/sales/FormCommands.h"
#include "client/sales/FormFlags.h"
#include "client/sales/FormLock.h"
#include "client/sales/HeaderArrangement.h"
#include "client/sales/HeaderEditors.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/HeaderState.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/LineArithmetic.h"
#include "client/sales/MasterCodes.h"
#include "client/sales/RowDisplay.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipCommands.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/HostContract.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"

namespace j6360 {
namespace {

constexpr int16_t kEstimate = 90;
constexpr int16_t kOrder = 80;
constexpr int16_t kShipment = 25;
constexpr int32_t kItemInstruction = 30;  // the shipment instruction, the first detail column
constexpr int32_t kModeByNumber = 1;
constexpr int32_t kModeCustomerList = 2;
constexpr char16_t kShipmentCaller[] = u"J9461";
// The shipment slip screen, whose open screens may hold a shipment this one takes over.
constexpr char16_t kShipmentScreen[] = u"J9460";
// FindByNumber's answer when the clerk closed the list without a choice.
constexpr int32_t kListCancelled = -2;
// The take-over's answer for a slip another holds.
constexpr int kTakeOverHeld = 4;

// One row for each kind of earlier slip. The number check, the list buttons and the clicks on the
// number fields all find their kind through this table.
constexpr LinkedSlips::Link kLinks[] = {
    {kEstimate, 19092, 5, 19067, 1, 4042},
    {kOrder, 19093, 6, 19070, 2, 2920},
    {kShipment, 19252, 7, 19073, 7, 6311},
};

constexpr char kOrderDoneText[] = "この受注伝票はすべての明細が出荷済、もしくは取消処理済みです。";
constexpr char kShipmentDoneText[] = "この販売出荷伝票は処理済です。";

// The shipment record another program hands over, as the host lays it out.
struct HostShipmentLayout {
  int32_t shipmentId;
  int32_t customerOldId;
  char16_t customerCode[14];
  int32_t date;
  int32_t number;
};
// The host's values are read in place through a cast, so the offsets must hold exactly: two 4-byte
// ids end at 8, 14 characters of 2 bytes end at 36, and the date ends at 40.
static_assert(offsetof(HostShipmentLayout, customerCode) == 8);
static_assert(offsetof(HostShipmentLayout, date) == 36);
static_assert(offsetof(HostShipmentLayout, number) == 40);

// Ends the wait cursor on every way out of the scope, an exception included. Copying is deleted
// because a copy would end it a second time.
class WaitCursor {
 public:
  WaitCursor() { ui::CurrentInteraction().BeginWaitCursor(); }
  ~WaitCursor() { ui::CurrentInteraction().EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Throws on a failed creation and on an empty pointer alike, so callers use the list without
// testing it; both call it where a ComError is caught.
com::ComPtr<components::IPendingSlipList> CreatePendingList() {
  com::ComPtr<components::IPendingSlipList> list;
  if (com::FAILED(com::CreateInstance(components::kClsidPendingSlipList, list)) || !list)
    throw com::ComError(com::E_FAIL);
  return list;
}
}  // namespace

const LinkedSlips::Link* LinkedSlips::LinkOf(int16_t kind) {
  for (const Link& link : kLinks)
    if (link.kind == kind)
      return &link;
  return nullptr;
}

std::optional<LinkedSlips::Caller> LinkedSlips::ReadCaller(ui::WPARAM wParam) {
  const auto* record = reinterpret_cast<const ui::HostCallerRecord*>(wParam);
  if (record == nullptr)
    return std::nullopt;
  // An id filling its field without a terminator is cut at the field's end.
  return Caller{std::u16string(ui::FieldText(record->programId, std::size(record->programId))),
                record->value};
}

std::optional<int32_t> LinkedSlips::ReadSlipId(ui::LPARAM lParam) {
  const auto* request = reinterpret_cast<const ui::HostRequestRecord*>(lParam);
  if (request == nullptr || request->values == nullptr)
    return std::nullopt;
  return request->values[0];
}

std::optional<LinkedSlips::ShipmentRecord> LinkedSlips::ReadShipment(ui::LPARAM lParam) {
  const auto* request = reinterpret_cast<const ui::HostRequestRecord*>(lParam);
  // The layout is 44 bytes long, so a record must announce at least 11 values before it is read as
  // a shipment.
  constexpr int32_t kValues = sizeof(HostShipmentLayout) / sizeof(int32_t);
  // A shipment is read only from a record its sender says is whole.
  if (request == nullptr || request->values == nullptr || request->count < kValues)
    return std::nullopt;
  const auto* layout = reinterpret_cast<const HostShipmentLayout*>(request->values);
  return ShipmentRecord{
      layout->shipmentId, layout->customerOldId,
      std::u16string(ui::FieldText(layout->customerCode, std::size(layout->customerCode))),
      layout->date, layout->number};
}

// Returns a reference into the working header, so assigning to it changes the slip. A kind that is
// neither estimate nor order falls to the shipment's field; callers therefore pass only kinds
// taken from the link table.
int32_t& LinkedSlips::HeaderId(int16_t kind) {
  SalesSlipHeader& header = doc_.working().header;
  return kind == kEstimate ? header.NDfhNMithID
         : kind == kOrder  ? header.NDfhNJuchID
                           : header.NDfhNSykhID;
}

int32_t& LinkedSlips::HeaderNumber(int16_t kind) {
  SalesSlipHeader& header = doc_.working().header;
  return kind == kEstimate ? header.NDfhNMithDenno
         : kind == kOrder  ? header.NDfhNJuchDenno
                           : header.NDfhNSykhDenno;
}

void LinkedSlips::ShowHeldNumber(const Link& link) {
  c_.form.SetDlgItemText(link.field, std::to_string(HeaderNumber(link.kind)));
}

// Checks the number standing in the field of `kind`. 1 lets the input go on, also for an unknown
// kind; 0 means that the input was placed here or that the check ended without a take-over to
// continue from.
int LinkedSlips::CheckLinkedNumber(int16_t kind) {
  const Link* link = LinkOf(kind);
  if (link == nullptr)
    return 1;
  doc_.ClearSourceApproved();
  const std::string text = c_.form.GetDlgItemText(link->field);
  // An empty field counts as 0, which removes the link. Text that is no number gives nullopt and
  // is refused with the held number shown again.
  const std::optional<int32_t> number = text.empty() ? 0 : nuvclient::ParseTypedNumber(text);
  if (!number) {
    ShowHeldNumber(*link);
    doc_.ShowMessage(link->notFound, slipkit::kWarningBox);
    return StayOnField(*link);
  }
  if (*number == 0) {
    // Remembered before the header is emptied: only a slip that really had a link loses its lines,
    // while leaving an empty field empty changes nothing.
    const bool held = HeaderNumber(kind) != 0;
    HeaderNumber(kind) = HeaderId(kind) = 0;
    c_.form.SetDlgItemText(link->field, "");
    if (held && kind == kShipment)
      RestoreArrivalKind();
    if (held)
      UndoLink(*link);
    return 1;
  }
  // The number already held needs no new check unless the list chose a different slip with the
  // same number. With number 120 held under id 7, a choice of id 7 is accepted at once, but a
  // choice of id 9 goes on to the take-over.
  if (*number == HeaderNumber(kind) && (!listChosen_ || listSlipId_ == HeaderId(kind))) {
    listChosen_ = false;
    listSlipId_ = 0;
    return 1;
  }
  // A list choice serves one check only. Its flag is dropped here while its id is still used
  // below; without the flag a leftover id is dropped instead, so that the typed number is looked
  // up.
  if (listChosen_)
    listChosen_ = false;
  else
    listSlipId_ = 0;
  const int32_t previousId = HeaderId(kind);
  int32_t id = listSlipId_;
  listSlipId_ = 0;
  if (id == 0) {
    try {
      id = FindByNumber(*link, *number);
    } catch (const com::ComError& error) {
      doc_.ReportComError(error);
      return StayOnField(*link);
    }
    if (id == kListCancelled) {
      // The number typed stays in its field with the input on it.
      c_.order.curItem = link->item;
      c_.headerNavigation->EnterHeaderField();
      return 0;
    }
    // 0 follows a message and puts the input back on the field; a negative answer ends the check
    // without moving the input.
    if (id <= 0)
      return id == 0 ? StayOnField(*link) : 0;
  }
  // The take-over call is passed only the kind, so the new id is put into the header first. The
  // previous id goes along to be put back if the take-over fails.
  HeaderId(kind) = id;
  return TakeOver(*link, *number, previousId);
}

// 0 when the input stays on the field after a message, -1 when the list ended the check
// silently, kListCancelled after the clerk's cancel of the list, else the chosen slip's id.
int32_t LinkedSlips::FindByNumber(const Link& link, int32_t number) {
  com::ComPtr<components::IPendingSlipList> list = CreatePendingList();
  // The list answers 1 when it found nothing to offer, which is also the starting value; any other
  // answer leads to the list being shown.
  int32_t found = 1;
  com::ThrowIfFailed(list->FindSlips(kProgramId, link.listKind, kModeByNumber,
                                     doc_.working().header.NDfhLink1OldID, number, &found));
  int32_t selection = 0, shown = 0;
  if (found != 1) {
    ui::CWnd* button = c_.form.GetDlgItem(link.button);
    const bool wasChecking = checking_;
    // While this list is open, OnSlipChosen ignores the choice it is told of, because the choice
    // comes back here through `selection`. The old value is restored before the result is tested,
    // so a failure cannot leave the flag set.
    checking_ = true;
    const com::HRESULT hr = list->ShowSlipList(
        ui::ToWParam(c_.form.GetSafeHwnd()),
        ui::ToWParam(button != nullptr ? button->GetSafeHwnd() : ui::HWND{}), &selection, &shown);
    checking_ = wasChecking;
    com::ThrowIfFailed(hr);
    if (shown != 1)
      return -1;
  }
  if (found == 1) {
    ShowHeldNumber(link);
    doc_.ShowMessage(link.notFound, slipkit::kWarningBox);
    return 0;
  }
  // The list was shown with the slip of the number in it: no choice is the clerk's cancel, which
  // needs no word and keeps the number typed.
  if (selection == 0)
    return kListCancelled;
  // -1 is a slip that can no longer be taken over; for an order the text says that its lines are
  // all shipped or cancelled.
  if (selection == -1) {
    ShowHeldNumber(link);
    if (link.kind == kEstimate)
      doc_.ShowMessage(6336, slipkit::kInformationBox);
    else if (link.kind == kOrder)
      doc_.ShowText(kOrderDoneText, slipkit::kWarningBox);
    else
      doc_.ShowMessage(6310, slipkit::kWarningBox);
    return 0;
  }
  return selection;
}

int LinkedSlips::TakeOver(const Link& link, int32_t number, int32_t previousId) {
  // The slip's own arrival kind is kept only when no shipment was linked before. When one shipment
  // replaces another, the header already carries the kind set for the first, and saving that would
  // lose the slip's own.
  if (link.kind == kShipment && previousId == 0)
    arrivalKind_ = doc_.working().header.NDfhKijun;
  int code = doc_.TakeOverLinkedSlip(link.kind, 0);
  bool told = false;
  // A shipment may be held by the clerk's own shipment screen. The host is asked to free it, and
  // the take-over is tried once more only if it was let go.
  if (code == kTakeOverHeld && link.kind == kShipment) {
    const ui::LRESULT freed = FreeShipment(HeaderId(link.kind));
    if (freed == ui::kSlipLetGo)
      code = doc_.TakeOverLinkedSlip(link.kind, 0);
    // The host has already told the clerk about a shipment kept because of changes, so Refuse must
    // not report it again.
    told = freed == ui::kSlipKeptChanged;
  }
  if (code != 0) {
    // The slip on the form keeps the link it had.
    HeaderId(link.kind) = previousId;
    return Refuse(link, code, told);
  }
  // The number is stored only after success; until then ShowHeldNumber still shows the one held
  // before.
  HeaderNumber(link.kind) = number;
  return AfterTakeOver(link);
}

// The message is sent, not posted, so the host's answer is there when the caller decides on a
// second try. Without a host window the answer is that the slip is not here, which leads to no
// second try.
ui::LRESULT LinkedSlips::FreeShipment(int32_t shipmentId) {
  ui::CWnd* host = c_.form.GetTopLevelFrame();
  return host != nullptr
             ? host->SendMessage(ui::kMsgFreeSlip, reinterpret_cast<ui::WPARAM>(kShipmentScreen),
                                 static_cast<ui::LPARAM>(shipmentId))
             : ui::kSlipNotHere;
}

// Turns a take-over's code into its message and puts the input back on the number field. Codes
// without a case of their own count as not found.
int LinkedSlips::Refuse(const Link& link, int code, bool told) {
  if (link.kind == kShipment) {
    HeaderId(link.kind) = HeaderNumber(link.kind) = 0;
    c_.form.SetDlgItemText(link.field, "0");
  } else {
    ShowHeldNumber(link);
  }
  // Index into the two message tables: 0 estimate, 1 order, 2 shipment. Code 3 for an order
  // therefore shows 2938.
  const int32_t byKind = link.kind == kEstimate ? 0 : link.kind == kOrder ? 1 : 2;
  static constexpr int32_t kUsed[] = {4041, 2938, 6312};
  static constexpr int32_t kHeld[] = {0, 2949, 6313};
  switch (code) {
    case 3:
      doc_.ShowMessage(kUsed[byKind], slipkit::kWarningBox);
      break;
    case kTakeOverHeld:
      // A 0 in the table means that the kind has no message for a held slip, as with estimates.
      if (kHeld[byKind] != 0 && !told)
        doc_.ShowMessage(kHeld[byKind], slipkit::kWarningBox);
      break;
    case 5:
      doc_.ShowMessage(475, slipkit::kWarningBox);
      break;
    case 6:
      doc_.ShowText("選択した見積伝票は未反映であるため使用できません。", slipkit::kInformationBox);
      break;
    case 7:
      doc_.ShowText("選択した受注伝票は未反映であるため使用できません。", slipkit::kInformationBox);
      break;
    case 9:
      doc_.ShowText("選択した販売出荷伝票は未反映であるため使用できません。", slipkit::kWarningBox);
      break;
    case 8:
      doc_.ShowMessage(6336, slipkit::kInformationBox);
      break;
    case 10:
      doc_.ShowMessage(6524, slipkit::kInformationBox);
      break;
    default:
      doc_.ShowMessage(link.notFound, slipkit::kWarningBox);
      break;
  }
  return StayOnField(link);
}

// A new slip no longer made from a shipment takes the arrival date its customer gives again.
void LinkedSlips::RestoreArrivalKind() {
  if (doc_.GetEditMode() != 0)
    return;
  SalesSlipHeader& header = doc_.working().header;
  header.NDfhKijun = arrivalKind_;
  HeaderState& state = (*c_.headerState);
  if (!state.setArrivalDate)
    return;
  // Kinds 1 and 2 are asked for as they are and any other kind as 0; a saved kind 3, for example,
  // asks with 0.
  const int32_t date =
      state.setArrivalDate(arrivalKind_ == 1 || arrivalKind_ == 2 ? arrivalKind_ : 0, true);
  // Only for kind 2 is the returned date stored in the header here.
  if (arrivalKind_ == 2)
    header.NDfhYmd3 = date;
}

// Its 0 is the answer of a check that keeps the input, so callers can return it directly.
int LinkedSlips::StayOnField(const Link& link) {
  c_.order.curItem = link.item;
  c_.headerNavigation->EnterHeaderField();
  c_.headerArrangement->ArrangeLinkFields();
  return 0;
}

// The slip the document made or loaded shown whole, as any slip it holds is shown, after each
// line's profit is worked out again.
void LinkedSlips::ShowSlip() {
  for (int32_t row = 0; row < CJ6360Doc::kLines; ++row)
    if (doc_.GetRowPtr(row)->NDfNSmsmOldID != 0)
      c_.rows->ShowRowProfit(row);
  c_.commands->ShowLoadedSlip();
}

// 1 lets the input go on. 0 means that the clerk went back to the number or that registering was
// started; takenOver_ tells the two apart, being false after the first and true after the second.
int LinkedSlips::AfterTakeOver(const Link& link) {
  ShowSlip();
  // A slip made from a shipment arrives when the shipment does: it sets no date of its own.
  if (link.kind == kShipment && c_.headerState->setArrivalDate)
    c_.headerState->setArrivalDate(3, false);
  c_.headerArrangement->ArrangeLinkFields();
  c_.selectTaxRateByDate();
  // An estimate goes without the shipment dialog: its lines stay as taken over and the input goes
  // on at item 31.
  if (link.kind == kEstimate) {
    c_.order.curItem = 31;
    return 1;
  }
  nuvclient::CShukkaDlg dialog(&c_.form);
  dialog.m_sourceKind = link.kind;
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CShukkaDlg::kTemplateId, 19010));
  dialog.DoModal();
  const int32_t choice = dialog.m_choice;
  if (choice == nuvclient::CShukkaDlg::kBackToNumber) {
    takenOver_ = false;
    c_.form.SetDlgItemText(link.field, "");
    // The link is emptied before UndoLink, because clearing the lines saves the header and writes
    // it back; a link still in it would survive.
    HeaderNumber(link.kind) = HeaderId(link.kind) = 0;
    if (link.kind == kShipment)
      RestoreArrivalKind();
    UndoLink(link);
    c_.headerArrangement->ArrangeLinkFields();
    return 0;
  }
  // Any other answer of the dialog leaves the lines' instructions as the take-over set them.
  if (choice < nuvclient::CShukkaDlg::kAllAndRegister ||
      choice > nuvclient::CShukkaDlg::kLineByLine)
    return 1;
  takenOver_ = true;
  SetAllInstructions(choice);
  if (choice == nuvclient::CShukkaDlg::kAllAndRegister) {
    // Posted so that registering starts only after this check and its callers have returned to the
    // message loop.
    c_.form.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(kCmdRegist, 0), 0);
    return 0;
  }
  if (choice == nuvclient::CShukkaDlg::kLineByLine) {
    // The lines were just set to not instructed, so the used rows are counted again before the
    // totals and the count are shown.
    doc_.RecountUsedRows();
    c_.showTotals();
    c_.form.SetDlgItemText(19065, std::to_string(doc_.usedRows()));
    c_.order.curItem = kItemInstruction;
  }
  return 1;
}

// Choices 1 and 2 take every line whole; line by line leaves each line not instructed.
void LinkedSlips::SetAllInstructions(int32_t whole) {
  nuvclient::CNuvTbl2* grid = c_.grid;
  for (int32_t row = 0; row < CJ6360Doc::kLines; ++row) {
    SalesSlipLine& line = *doc_.GetRowPtr(row);
    if (line.NDfNSmsmOldID == 0)
      continue;
    if (whole == 1 || whole == 2) {
      // 1 marks a line taken whole, 9 below one not instructed yet. The line is set even when
      // there is no grid to show it in.
      line.NDfSiji = 1;
      if (grid != nullptr) {
        grid->SetCellValue(0, "SHUKKA", row, com::Variant(int32_t{1}));
        grid->SetCellValue(0, "SIJI", row, com::Variant(std::string(" 全数")));
      }
    } else {
      line.NDfSiji = 9;
    }
    // Comes after the instruction is set, so that the row's used state is worked out with the new
    // value.
    doc_.UpdateRowUsed(row);
  }
}

// Empties the slip of the lines it took over while the header stays, apart from the four fields
// blanked below. The locks on the earlier slip are given up first.
void LinkedSlips::ClearTakenOver() {
  doc_.ReleaseLinkedSlipLocks();
  if (nuvclient::CNuvTbl2* grid = c_.grid) {
    // Going through 0 rows drops the old contents before the grid gets its fixed number of empty
    // rows again.
    grid->put_RowCount(0);
    grid->ClearRows();
    grid->put_RowCount(CJ6360Doc::kLines);
    grid->put_TopRow(0);
  }
  c_.arithmetic->cellSteps.pending = false;
  // A copy, not a reference: it is taken before the lines are cleared and written back afterwards,
  // so that whatever the clearing does to the header does not last.
  SalesSlipHeader header = doc_.working().header;
  doc_.ClearSlipLines();
  doc_.PresetTaxLines();
  header.NDfhCykOldID = 0;
  header.NDfhNTmsm3Tcd.AssignUtf8("");
  header.NDfhMatch3PersonLastName.AssignUtf8("");
  header.NDfhMatch3Person1stName.AssignUtf8("");
  doc_.working().header = header;
  c_.form.SetDlgItemText(19086, "");
  doc_.RecountUsedRows();
  // The guidance must not go on pointing at a row whose line has just been removed.
  c_.cellGuidance->guideRow = CellGuidance::kNoRow;
  c_.masterCodes->ApplyFormats();
}

void LinkedSlips::UndoLink(const Link&) {
  takenOver_ = false;
  // Cleared first, so that the rows, totals and row count shown next are those of the emptied
  // slip.
  ClearTakenOver();
  c_.showRows(-1);
  c_.showTotals();
  c_.form.SetDlgItemText(19065, std::to_string(doc_.CountUsedRows()));
  doc_.SelectTaxPeriod(doc_.working().header.NDfhYmd1);
}

// Shows the customer's open slips of `kind` below its button. Nothing is taken over here: a choice
// arrives through OnSlipChosen while the list is still open, and the code after it deals with the
// outcomes that bring no slip.
void LinkedSlips::OpenList(int16_t kind) {
  const Link* link = LinkOf(kind);
  ui::CWnd* button = link != nullptr ? c_.form.GetDlgItem(link->button) : nullptr;
  if (button == nullptr)
    return;
  // Kept so that the field gets its text back if the list is closed without a choice or fails.
  const std::string kept = c_.form.GetDlgItemText(link->field);
  c_.order.curItem = link->item;
  choiceTaken_ = false;
  try {
    com::ComPtr<components::IPendingSlipList> list = CreatePendingList();
    int32_t found = 1;
    com::ThrowIfFailed(list->FindSlips(kProgramId, link->listKind, kModeCustomerList,
                                       doc_.working().header.NDfhLink1OldID, 0, &found));
    if (found == 1) {
      doc_.ShowMessage(1795, slipkit::kInformationBox);
    } else {
      int32_t selection = 0, shown = 0;
      com::ThrowIfFailed(list->ShowSlipList(ui::ToWParam(c_.form.GetSafeHwnd()),
                                            ui::ToWParam(button->GetSafeHwnd()), &selection,
                                            &shown));
      // -1 means that what was picked is already dealt with, and 0 that nothing was selected. An
      // estimate answered with -1 gets no message here.
      if (shown == 1 && selection == -1 && kind == kOrder)
        doc_.ShowText(kOrderDoneText, slipkit::kWarningBox);
      else if (shown == 1 && selection == -1 && kind == kShipment)
        doc_.ShowText(kShipmentDoneText, slipkit::kWarningBox);
      else if (shown == 1 && selection == 0)
        doc_.ShowMessage(1795, slipkit::kInformationBox);
    }
  } catch (const com::ComError& error) {
    doc_.ReportComError(error);
  }
  // A choice went through message 1324 meanwhile and its check set the field.
  if (!choiceTaken_)
    c_.form.SetDlgItemText(link->field, kept);
  choiceTaken_ = false;
}

// Receives the record chosen in the list, with the window of the button the list belongs to.
// Returns 0 when the choice was handled or is not for one of these buttons, and -1 when the record
// is missing, empty or unreadable.
ui::LRESULT LinkedSlips::OnSlipChosen(ui::WPARAM wParam, ui::LPARAM lParam) {
  // Attached before any test, so that the reference handed over with the message is released on
  // every way out.
  ado::RecordsetPtr record = ado::RecordsetPtr::Attach(reinterpret_cast<ado::Recordset*>(lParam));
  if (checking_)
    return 0;
  const ui::HWND requester = ui::HwndFromParam(wParam);
  for (const Link& link : kLinks) {
    ui::CWnd* button = c_.form.GetDlgItem(link.button);
    if (button == nullptr || button->GetSafeHwnd() != requester)
      continue;
    if (!record || record->RecordCount() == 0)
      return -1;
    try {
      record->MoveFirst();
      // Both are set back if reading the record fails; otherwise the next typed number would be
      // checked as if it came from the list. With SlipID 9 and Denno 120, the field gets 120 and
      // the check uses id 9 without searching by number.
      listChosen_ = true;
      listSlipId_ = record->GetValue("SlipID").ToI4();
      c_.form.SetDlgItemText(kNumberEditor, std::to_string(record->GetValue("Denno").ToI4()));
    } catch (const com::ComError& error) {
      listChosen_ = false;
      listSlipId_ = 0;
      doc_.ReportComError(error);
      return -1;
    }
    // The chosen number goes in as if typed: moving on commits it and checks it.
    c_.order.curItem = link.item;
    // Set before the move, which runs the whole check, so that OpenList does not write the old
    // text over the new number.
    choiceTaken_ = true;
    c_.headerNavigation->MoveHeaderItem(1);
    return 0;
  }
  return 0;
}

void LinkedSlips::OnNumberFieldClick(int32_t field) {
  const Link* link = nullptr;
  for (const Link& l : kLinks)
    if (l.field == field)
      link = &l;
  const int16_t denku = c_.headerState->denku;
  const bool shipment = link != nullptr && link->kind == 25;
  // A saved slip and one made from a shipment let no number field be entered. Otherwise denku 6
  // closes all three fields and denku 5 the shipment's only.
  if (link == nullptr || c_.flags.savedSlip || c_.flags.fromShipment || (!shipment && denku == 6) ||
      (shipment && (denku == 5 || denku == 6)))
    return;
  HeaderNavigation& nav = (*c_.headerNavigation);
  InputOrder& order = c_.order;
  const int32_t current = order.curItem;
  // The open editor is committed first, so that the checks below see what the clerk has just
  // typed.
  c_.headerEditors->CommitHeaderEditor(current);
  nav.ShowHiddenField();
  // The header must pass its check first for an estimate, or when the input is still no further
  // than the customer or on the arrival date. From later items only the item being left is
  // checked.
  const bool headerFirst =
      link->kind == 90 || current <= kItemCustomer || current == kItemArrivalDate;
  if ((headerFirst && !nav.CheckHeaderBeforeGrid()) || nav.CheckLeftItem(current) != 1)
    return;
  // A slip links one earlier slip: a field is entered only while the others are empty.
  const bool estimateEmpty = c_.form.GetDlgItemText(LinkOf(90)->field).empty();
  const bool orderEmpty = c_.form.GetDlgItemText(LinkOf(80)->field).empty();
  const bool free = link->kind == 90   ? orderEmpty
                    : link->kind == 80 ? estimateEmpty
                                       : estimateEmpty && orderEmpty;
  if (!free)
    return;
  order.prevItem = current;
  order.curItem = link->item;
  nav.EnterHeaderField();
}

// Takes a request from another program. The shipment program hands over a whole shipment record,
// any other caller the id of a slip to open; a request that cannot be read is answered with 0 and
// changes no slip.
ui::LRESULT LinkedSlips::OnTakeOverRequest(ui::WPARAM wParam, ui::LPARAM lParam) {
  const std::optional<Caller> caller = ReadCaller(wParam);
  if (!caller)
    return 0;
  WaitCursor wait;
  c_.flags.callerId = caller->programId;
  c_.flags.callerValue = caller->value;
  if (caller->programId == kShipmentCaller) {
    const std::optional<ShipmentRecord> record = ReadShipment(lParam);
    return record ? TakeOverShipment(*caller, *record) : 0;
  }
  const std::optional<int32_t> slipId = ReadSlipId(lParam);
  return slipId ? OpenSlip(*slipId) : 0;
}

// Makes the slip from a shipment another program handed over. 1 means that the screen stays open
// with the slip ready for input; 0 covers refusals, the way back to the number and registering at
// once.
ui::LRESULT LinkedSlips::TakeOverShipment(const Caller&, const ShipmentRecord& record) {
  // Set before the take-over; from here on clicks on the number fields are ignored.
  c_.flags.fromShipment = true;
  const CJ6360Doc::ShipmentRequest request{record.shipmentId, record.date, record.number,
                                           record.customerOldId, record.customerCode};
  int code = doc_.TakeOverShipment(request);
  // Held by the clerk's own shipment screen, shown there unchanged: let go there first.
  const ui::LRESULT freed =
      code == kTakeOverHeld ? FreeShipment(record.shipmentId) : ui::kSlipNotHere;
  if (freed == ui::kSlipLetGo)
    code = doc_.TakeOverShipment(request);
  const Link& link = *LinkOf(kShipment);
  if (code == 0) {
    InputOrder& order = c_.order;
    // What is still in the open editor is committed before the current item is reset, since the
    // commit needs to know which item it belongs to.
    c_.headerEditors->CommitHeaderEditor(order.curItem);
    order.curItem = 0;
    if (AfterTakeOver(link) == 0) {
      // Back to the number closes the screen; taking every line registers the slip.
      if (!takenOver_)
        c_.askHostToClose();
      return 0;
    }
    // Line by line: the input goes on from the first detail column into the first line.
    if (takenOver_ && order.curItem == kItemInstruction)
      c_.headerNavigation->MoveHeaderItem(1);
    c_.flags.savedSlip = false;
    // The slip already has its shipment, so no other one can be chosen from the list.
    if (ui::CWnd* button = c_.form.GetDlgItem(link.button))
      button->EnableWindow(false);
    c_.bringToTop();
    return 1;
  }
  ShowHeldNumber(link);
  // These refusals close the screen, as there is nothing to correct on it: 3 shows message 6312, a
  // held shipment 6313 and 11 shows 6552. Other codes show their message and leave the input on
  // the number field.
  if (code == 3 || code == kTakeOverHeld || code == 11) {
    if (code != kTakeOverHeld)
      c_.showDefaultDates(record.date);
    // Kept changed by the clerk's own shipment screen: the host said so.
    if (freed != ui::kSlipKeptChanged)
      doc_.ShowMessage(code == 3               ? 6312
                       : code == kTakeOverHeld ? 6313
                                               : 6552,
                       slipkit::kWarningBox);
    c_.askHostToClose();
    return 0;
  }
  if (code == 9)
    doc_.ShowText("選択した販売出荷伝票は未反映であるため使用できません。", slipkit::kWarningBox);
  else
    doc_.ShowMessage(code == 5 ? 475 : 6311, slipkit::kWarningBox);
  return StayOnField(link);
}

// Another program's slip opens as far as the servers allow: the edit state comes from the
// server's rights and the slip's record locks, and anything but a slip open for change is
// shown locked.
ui::LRESULT LinkedSlips::OpenSlip(int32_t slipId) {
  if (!doc_.LoadSlip(0, slipId)) {
    doc_.ShowMessage(475, slipkit::kWarningBox);
    c_.askHostToClose();
    return 0;
  }
  FormFlags& flags = c_.flags;
  flags.fromShipment = true;
  flags.savedSlip = true;
  c_.headerState->autoNumber = false;  // the slip keeps its own number
  // The edit mode has to be set before it is read for the lock.
  doc_.SetEditMode();
  // Edit mode 2 locks the form, and so does an approved slip in mode 1; a slip id of 0 never does.
  const bool locked = slipId != 0 && (doc_.GetEditMode() > 1 || doc_.IsApproved());
  c_.formLock->SetFormLocked(locked, "", false);
  // No item is entered for it: the editor left over the item the screen opened on would hide
  // that field's value.
  c_.headerEditors->PutAway();
  c_.headerNavigation->ShowHiddenField();
  ShowSlip();
  c_.commands->ArrangeSearchButtons(false);
  const SalesSlipHeader& header = doc_.working().header;
  // In edit mode 9 a slip without an arrival date, whose arrival kind is 1 or 2, gets two controls
  // enabled again. This has to follow SetFormLocked, which would otherwise have the last word on
  // them.
  if (doc_.GetEditMode() == 9 && header.NDfhYmd3 == 0 &&
      (header.NDfhKijun == 1 || header.NDfhKijun == 2)) {
    for (const int32_t id : {19105, 19021})
      if (ui::CWnd* control = c_.form.GetDlgItem(id))
        control->EnableWindow(true);
  }
  c_.bringToTop();
  // Done last, once the slip is shown and the screen is in front, so that the steps above cannot
  // undo it.
  if (locked)
    c_.formLock->OfferOnlyTheWayOut();
  return 1;
}

}  // namespace j6360
