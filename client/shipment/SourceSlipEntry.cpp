/*
 * Takes an estimate or order number, typed or picked from the list, into the slip.
 * CommitSourceSlipNumber finds the source's id, writes it into the header link, has the document
 * take the source over and, for an order, asks how its lines ship. Refusals run through Refuse,
 * which puts the old number back and returns the cursor; ClearTakeOver empties the slip again when
 * the source is dropped. A pick arrives through pickedFromRef and pickedSlipId in the shared entry
 * state and is used up by one commit.
 */
#include "client/shipment/SourceSlipEntry.h"

#include <string>

#include "client/common/GuiFontInfo.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ShukkaDlg.h"
#include "client/common/TypedFigures.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/RecordLocks.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/ui/Gdi.h"

namespace j9460 {
namespace {

constexpr int32_t kByNumber = 1;
constexpr int16_t kLineShipsAll = 1;
// SlipServices::CheckRegistrable looks for the same value: a slip whose lines all carry it has no
// used line and may still be registered.
constexpr int16_t kLineNotInstructed = 9;

}  // namespace

// Ends a refused entry and returns false, so a caller can return its result directly. The header's
// links must already be back as they were, because ShowSourceNumberField chooses the visible field
// from them.
bool SourceSlipEntry::Refuse(int16_t kind, int32_t oldNumber, int32_t message, const char* text,
                             uint32_t type) {
  const bool estimate = kind == kEstimateKind;
  c_.form.SetDlgItemText(estimate ? 1012 : 1015,
                         oldNumber != 0 ? std::to_string(oldNumber) : std::string());
  // A text goes before a message number. With neither, the refusal is silent.
  if (text != nullptr)
    c_.doc.ShowMessageText(text, type);
  else if (message != 0)
    c_.doc.ShowMessage(message, type);
  if (cb_.returnTo)
    cb_.returnTo(estimate ? kItemEstimateNumber : kItemOrderNumber);
  ShowSourceNumberField();
  return false;
}

// Returns the id found, 0 after a refusal or -1 after a COM error. In the last two cases the field
// and cursor are already restored and the clerk told where needed, so the caller only has to stop.
int32_t SourceSlipEntry::FindSourceId(int16_t kind, int32_t number, int32_t oldNumber) {
  const bool estimate = kind == kEstimateKind;
  const int32_t notFound = estimate ? 4042 : 2920;
  try {
    auto list =
        slipkit::CreateComponent<components::IPendingSlipList>(components::kClsidPendingSlipList);
    int32_t result = 0;
    com::ThrowIfFailedWithInfo(list->FindSlips(kProgramClass, estimate ? 1 : 2, kByNumber,
                                               c_.doc.Slip().header.NSykhLink1OldID, number,
                                               &result));
    if (result == 1) {
      Refuse(kind, oldNumber, notFound, nullptr, slipkit::kWarningBox);
      return 0;
    }
    nuvclient::CNuvButton& button = estimate ? c_.controls.btnEstimateRef : c_.controls.btnOrderRef;
    int32_t answer = 0;
    // No owner: the list's answer is the id taken over here; a pick sent to the form as well
    // would go in as a pick by the button does and be taken over a second time.
    com::ThrowIfFailedWithInfo(
        list->ShowSlipList(0, ui::ToWParam(button.GetSafeHwnd()), &answer, &result));
    // Leaving the list without a result of 1 puts the old number back without a message.
    if (result != 1) {
      Refuse(kind, oldNumber, 0, nullptr, slipkit::kWarningBox);
      return 0;
    }
    if (answer == -1) {
      if (estimate)
        Refuse(kind, oldNumber, 6336, nullptr, slipkit::kInformationBox);
      else
        Refuse(kind, oldNumber, 0, kOrderShippedText, slipkit::kWarningBox);
      return 0;
    }
    if (answer == 0) {
      Refuse(kind, oldNumber, notFound, nullptr, slipkit::kWarningBox);
      return 0;
    }
    return answer;
  } catch (const com::ComError& error) {
    // A list that cannot be made is told as any COM error of it.
    c_.doc.ShowComError(error);
    // The field is restored here rather than through Refuse, since ShowComError has already told
    // the clerk.
    c_.form.SetDlgItemText(estimate ? 1012 : 1015,
                           oldNumber != 0 ? std::to_string(oldNumber) : std::string());
    if (cb_.returnTo)
      cb_.returnTo(estimate ? kItemEstimateNumber : kItemOrderNumber);
    ShowSourceNumberField();
    return -1;
  }
}

bool SourceSlipEntry::CommitSourceSlipNumber(int16_t kind) {
  if (kind != kEstimateKind && kind != kOrderReceivedKind)
    return true;
  const bool estimate = kind == kEstimateKind;
  ShipmentSlipHeader& h = c_.doc.Slip().header;
  int32_t& current = estimate ? h.NSykhNMithDenno : h.NSykhNJuchDenno;
  int32_t& link = estimate ? h.NSykhNMithID : h.NSykhNJuchID;
  HeaderEntryState& s = c_.s;
  const bool approvedBefore = c_.doc.orderApproved;
  // The approval belongs to the previous source. It is put back below when the number turns out
  // unchanged or is refused.
  c_.doc.orderApproved = false;
  const std::string text = c_.form.GetDlgItemText(estimate ? 1012 : 1015);
  if (text.empty()) {
    if (current == 0)
      return true;
    current = 0;
    link = 0;
    s.orderShipping = false;
    // ReselectTaxPeriod also shows the count of used lines, so it has to follow the emptying of
    // the lines.
    ClearTakeOver();
    ReselectTaxPeriod();
    return true;
  }
  // Text that yields no number counts as 0.
  const int32_t number = nuvclient::ParseTypedNumber(text).value_or(0);
  // The number alone does not settle it for a pick: with number 120 linked to id 7, typing 120
  // again stops here, but picking id 9 that also bears 120 goes on to a take-over.
  if (number == current && (!s.pickedFromRef || s.pickedSlipId == link)) {
    s.pickedFromRef = false;
    c_.doc.orderApproved = approvedBefore;
    return true;
  }
  // An id is used only when it comes with a fresh pick; one left from earlier is dropped, so a
  // typed number is searched for.
  if (s.pickedFromRef)
    s.pickedFromRef = false;
  else
    s.pickedSlipId = 0;
  // What the slip links before the number: a refused take-over puts both links back.
  const int32_t oldNumber = current;
  const int32_t oldEstimate = h.NSykhNMithID;
  const int32_t oldOrder = h.NSykhNJuchID;
  int32_t sourceId = s.pickedSlipId;
  s.pickedSlipId = 0;
  if (sourceId == 0) {
    sourceId = FindSourceId(kind, number, oldNumber);
    if (sourceId <= 0) {
      c_.doc.orderApproved = approvedBefore;
      return false;
    }
  }
  // TakeOverOrder is not handed the id, so the link has to be in the header before the call.
  link = sourceId;
  const int32_t result = c_.doc.TakeOverOrder(kind, 0);
  if (result != OrderTakeOver::kTakenOver) {
    // The header is fetched anew after the take-over instead of through the references above. Both
    // links go back before RefuseTakeOver, which ends by reading them to show the number fields.
    ShipmentSlipHeader& back = c_.doc.Slip().header;
    back.NSykhNMithID = oldEstimate;
    back.NSykhNJuchID = oldOrder;
    c_.doc.orderApproved = approvedBefore;
    return RefuseTakeOver(kind, oldNumber, result);
  }
  (estimate ? c_.doc.Slip().header.NSykhNMithDenno : c_.doc.Slip().header.NSykhNJuchDenno) = number;
  if (cb_.showLoadedSlip)
    cb_.showLoadedSlip();
  ShowSourceNumberField();
  ReselectTaxPeriod();
  // An estimate has no shipping choice, so input goes straight on to the product cell.
  if (estimate) {
    s.curItem = kItemProductCell;
    return true;
  }
  return FollowShipmentChoice(AskShipmentChoice());
}

// The message of a refused take-over (the slip is as it was before the number).
bool SourceSlipEntry::RefuseTakeOver(int16_t kind, int32_t oldNumber, int32_t result) {
  const bool estimate = kind == kEstimateKind;
  const int32_t notFound = estimate ? 4042 : 2920;
  // Results with a text of their own pass message 0. A locked estimate is told as not found, while
  // a locked order has its own message.
  switch (result) {
    case OrderTakeOver::kRefused:
      return Refuse(kind, oldNumber, estimate ? 6292 : 6293, nullptr, slipkit::kWarningBox);
    case OrderTakeOver::kOrderLocked:
      return Refuse(kind, oldNumber, estimate ? notFound : 2949, nullptr, slipkit::kWarningBox);
    case OrderTakeOver::kServerError:
      return Refuse(kind, oldNumber, 475, nullptr, slipkit::kWarningBox);
    case OrderTakeOver::kEstimateUnreflected:
      return Refuse(kind, oldNumber, 0, OrderTakeOver::kEstimateUnreflectedText,
                    slipkit::kInformationBox);
    case OrderTakeOver::kOrderUnreflected:
      return Refuse(kind, oldNumber, 0, OrderTakeOver::kOrderUnreflectedText,
                    slipkit::kInformationBox);
    case OrderTakeOver::kEstimateNotShipped:
      return Refuse(kind, oldNumber, 6336, nullptr, slipkit::kInformationBox);
    default:
      return Refuse(kind, oldNumber, notFound, nullptr, slipkit::kWarningBox);
  }
}

// How the lines of the order taken over ship, by the clerk's choice: false when the input does
// not go on from the number (registered at once, or the order unlinked again).
bool SourceSlipEntry::FollowShipmentChoice(int32_t choice) {
  HeaderEntryState& s = c_.s;
  switch (choice) {
    case nuvclient::CShukkaDlg::kAllAndRegister:
      s.orderShipping = true;
      // The instructions must be on the lines before registerSlip runs, since it registers the
      // slip as it then stands.
      SetShipInstructionAll(1);
      if (cb_.registerSlip)
        cb_.registerSlip();
      return false;
    case nuvclient::CShukkaDlg::kAllAndContinue:
      s.orderShipping = true;
      SetShipInstructionAll(2);
      return true;
    case nuvclient::CShukkaDlg::kLineByLine:
      s.orderShipping = true;
      SetShipInstructionAll(3);
      // The lines now carry instruction 9, which changes which of them count as used.
      c_.doc.slip().RecountUsedLines();
      if (c_.showLines)
        c_.showLines(-1);
      s.curItem = kItemFirstCell;
      return true;
    // Giving up the choice drops the order: number and link are zeroed first, because
    // ClearTakeOver leaves them alone and ShowSourceNumberField reads the link.
    default: {
      s.orderShipping = false;
      c_.controls.editOrderNo.SetWindowText("");
      ShipmentSlipHeader& after = c_.doc.Slip().header;
      after.NSykhNJuchDenno = 0;
      after.NSykhNJuchID = 0;
      ClearTakeOver();
      ShowSourceNumberField();
      ReselectTaxPeriod();
      return false;
    }
  }
}

// Goes by the slip's own date NSykhYmd1, unlike SlipTotals::ReselectTaxPeriod, which goes by the
// source slip's date.
void SourceSlipEntry::ReselectTaxPeriod() {
  TaxRates& rates = c_.doc.taxRates();
  rates.SelectTaxPeriod(c_.doc.Slip().header.NSykhYmd1);
  c_.controls.comboTax.SetCurSel(rates.currentTaxPeriod());
  c_.controls.total(1051).SetWindowText(std::to_string(c_.doc.slip().CountUsedLines()));
}

void SourceSlipEntry::SetShipInstructionAll(int16_t choice) {
  nuvclient::CNuvTbl2& grid = c_.controls.gridDetail;
  const bool all = choice == 1 || choice == 2;
  for (int i = 0; i < ShipmentSlipBlock::kLines; ++i) {
    ShipmentSlipLine& line = c_.doc.slip().line(i);
    // A line without a source line id did not come from the order and keeps its instruction.
    if (line.NSykdNSmsmOldID == 0)
      continue;
    line.NsykdSiji = all ? kLineShipsAll : kLineNotInstructed;
    if (!all)
      continue;
    // The cells are written here because choices 1 and 2 are not followed by showLines; for line
    // by line the caller redraws the lines.
    grid.SetCellValue(0, "SHUKKA", i, com::Variant(int32_t{1}));
    grid.SetCellValue(0, "SIJI", i, com::Variant(std::string(" 全数")));
    grid.SetCellAttr(0, "SIJI", i, 1, com::Variant(int32_t{0}));
  }
}

int32_t SourceSlipEntry::AskShipmentChoice() {
  nuvclient::CShukkaDlg dialog(&c_.form);
  dialog.m_sourceKind = nuvclient::CShukkaDlg::kFromOrder;
  dialog.SetDlgFontInfo(nuvclient::GuiFontInfo(nuvclient::CShukkaDlg::kTemplateId));
  dialog.DoModal();
  const int32_t choice = dialog.m_choice;
  // An answer outside 1 to 4 becomes kBackToNumber, which FollowShipmentChoice handles by
  // unlinking the order.
  return choice >= 1 && choice <= 4 ? choice : nuvclient::CShukkaDlg::kBackToNumber;
}

void SourceSlipEntry::ShowSourceNumberField() {
  const ShipmentSlipHeader& h = c_.doc.Slip().header;
  FormControls& k = c_.controls;
  HeaderEntryState& s = c_.s;
  if (h.NSykhNMithID != 0) {
    // With both links set, the fields and flags stay as they are. With one, the other number's
    // field is hidden and its button disabled, so a slip is not given a second source by hand.
    if (h.NSykhNJuchID != 0)
      return;
    s.estimateEntered = true;
    s.orderEntered = false;
    k.editEstimateNo.ShowWindow(ui::SW_SHOW);
    k.btnEstimateRef.EnableWindow(true);
    k.editOrderNo.ShowWindow(ui::SW_HIDE);
    k.btnOrderRef.EnableWindow(false);
    k.PutSpareOver(k.editOrderNo);
  } else if (h.NSykhNJuchID != 0) {
    s.estimateEntered = false;
    s.orderEntered = true;
    k.editEstimateNo.ShowWindow(ui::SW_HIDE);
    k.btnEstimateRef.EnableWindow(false);
    k.editOrderNo.ShowWindow(ui::SW_SHOW);
    k.btnOrderRef.EnableWindow(true);
    k.PutSpareOver(k.editEstimateNo);
  } else {
    s.estimateEntered = s.orderEntered = false;
    k.editEstimateNo.ShowWindow(ui::SW_SHOW);
    k.editOrderNo.ShowWindow(ui::SW_SHOW);
    k.btnEstimateRef.EnableWindow(true);
    k.btnOrderRef.EnableWindow(true);
    k.ParkSpare();
  }
}

// Undoes a take-over: lock, lines, grid and the direct destination. Callers zero the source number
// and link themselves beforehand.
void SourceSlipEntry::ClearTakeOver() {
  CJ9460Doc& doc = c_.doc;
  if (doc.orderLockId != 0) {
    try {
      slipkit::RecordLocks(kProgramClass, slipkit::RecordLocks::ScreenComputerName())
          .Unlock(doc.orderLockId);
    } catch (const com::ComError&) {
      doc.ShowMessage(OrderTakeOver::kUnlockFailedMessage, ui::MB_OK);
    }
    // The id is forgotten even when the release failed, so the same lock is not released a second
    // time.
    doc.orderLockId = 0;
  }
  nuvclient::CNuvTbl2& grid = c_.controls.gridDetail;
  grid.put_RowCount(0);
  grid.ClearRows();
  grid.put_RowCount(ShipmentSlipBlock::kLines);
  doc.ClearLines(nullptr);
  ShipmentSlipHeader& h = doc.Slip().header;
  c_.controls.editDirectDest.SetWindowText("");
  slipkit::EmptyHeaderGrid(c_.controls.gridDirectDest);
  h.NSykhCykOldID = 0;
  h.NSykhNTmsm3Tcd = {};
  h.NSykhMatch3PersonLastName = {};
  h.NSykhMatch3Person1stName = {};
  if (c_.showLines)
    c_.showLines(-1);
  grid.Redraw();
  if (c_.reloadCodeFormats)
    c_.reloadCodeFormats(h.NSykhYmd1);
}

}  // namespace j9460
