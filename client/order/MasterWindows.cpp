#include "client/order/MasterWindows.h"

#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/common/ValueText.h"
#include "client/order/DetailCellCommit.h"
#include "client/order/FormControls.h"
#include "client/order/GridTables.h"
#include "client/order/HeaderWalk.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ReferenceFilters.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/ado/Recordset.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using nuvclient::masters::kByCode;
// The reader's comparisons: equal and not equal.
constexpr int32_t kEqual = 0, kNotEqual = 1;
// The document's master reference objects.
constexpr int kPartners = 1, kStaff = 2, kProducts = 3, kProjects = 4, kDestinations = 5;
// The product kind a purchase order never takes.
constexpr int16_t kPercentProduct = 3;
// The customers' kind of a delivery destination.
constexpr int16_t kDestinationKind = 3;

struct HeaderSource {
  int32_t button;
  int32_t item;
  int master;
};
constexpr HeaderSource kSources[] = {{ctl::kPartnerRef, kItemPartner, kPartners},
                                     {ctl::kDirectRef, kItemDirect, kDestinations},
                                     {ctl::kStaffRef, kItemStaff, kStaff},
                                     {ctl::kProject2Ref, kItemProject2, kProjects},
                                     {ctl::kProject3Ref, kItemProject3, kProjects}};

const HeaderSource* SourceOfButton(int32_t button) {
  for (const HeaderSource& s : kSources)
    if (s.button == button)
      return &s;
  return nullptr;
}

ui::HWND Handle(const ui::CWnd& window) {
  return window.GetSafeHwnd();
}

}  // namespace

std::string MasterWindows::FieldText(const ado::Recordset& record, std::string_view column) {
  if (record.FieldIndex(column) < 0)
    return {};
  return com::text::TrimRightBlanks(nuvclient::ValueText(record.GetValue(column)));
}

// The side and kind the order server turns away are left out, so the window never offers a
// product the slip cannot take (a "one of" on those values would offer only such products).
void MasterWindows::FilterProducts(nuvclient::CNUVOMaster2& products, bool orderReceived,
                                   bool bulkOrder) {
  slipkit::LeaveOutProductsOfOtherSide(products, orderReceived);
  if (orderReceived)
    return;
  if (bulkOrder)
    products.AddRefWndFilter("NSmsmMkbn", kEqual, com::Variant(int16_t{0}));
  else
    products.AddRefWndFilter("NSmsmMkbn", kNotEqual, com::Variant(kPercentProduct));
}

std::optional<int32_t> MasterWindows::ItemOfButton(int32_t button) {
  if (const HeaderSource* s = SourceOfButton(button))
    return s->item;
  return std::nullopt;
}

int32_t MasterWindows::ButtonOfItem(int32_t item) {
  for (const HeaderSource& s : kSources)
    if (s.item == item)
      return s.button;
  return 0;
}

bool MasterWindows::HasMaster(int32_t button) const {
  const HeaderSource* source = SourceOfButton(button);
  return source != nullptr && c_.masters.master(source->master) != nullptr;
}

int32_t MasterWindows::SlipDate() const {
  return c_.slip.working().header.NJuchYmd1;
}

// The item left is taken and checked before another item's window opens: the dates and the slip
// number always, the partner once one is typed (its own window searches a partner still to be
// found), and the item left when it is not the one whose window opens (that one is searched with
// the text typed so far and checked when a record is picked).
bool MasterWindows::Gate(int32_t item) {
  ViewState& s = c_.state;
  const int32_t left = s.inputItem;
  c_.walk.CommitHeaderItem();
  const bool searchPartner =
      item == kItemPartner &&
      (left == kItemPartner || c_.form.GetDlgItemText(ctl::kPartner).empty());
  if (!(searchPartner ? c_.walk.CheckDatesAndNumber() : c_.walk.CheckDateAndPartner()))
    return false;
  const bool checked = left == kItemEstimate || left == kItemDirect || left == kItemStaff ||
                       left == kItemDepartment || left == kItemProject2 || left == kItemProject3;
  if (checked && left != item && c_.walk.checks.headerField && !c_.walk.checks.headerField(left)) {
    s.inputItem = left;
    c_.walk.BeginHeaderItemEdit();
    return false;
  }
  return true;
}

void MasterWindows::OpenHeaderReference(int32_t button) {
  const HeaderSource* source = SourceOfButton(button);
  ui::CWnd* opener = c_.form.GetDlgItem(button);
  if (source == nullptr || opener == nullptr || c_.state.inputLocked || c_.state.readOnly)
    return;
  if (!Gate(source->item))
    return;
  ViewState& s = c_.state;
  s.inputItem = source->item;
  c_.walk.BeginHeaderItemEdit();
  // A project class not yet begun at the slip date: its item is passed over, nothing opens.
  if (s.inputItem != source->item)
    return;
  nuvclient::CNUVOMaster2* master = c_.masters.master(source->master);
  if (master == nullptr) {
    if (source->item == kItemDirect || source->item == kItemStaff)
      c_.messages.ShowMessage(source->item == kItemDirect ? kMsgNoDestinations : kMsgNoStaff,
                              slipkit::kWarningBox);
    c_.walk.BeginHeaderItemEdit();
    return;
  }
  const std::string text = c_.form.GetDlgItemText(ctl::kCodeEditor);
  try {
    master->ClearRefWndFilter();
    switch (source->item) {
      case kItemPartner:
        if (s.orderReceived)
          master->AddRefWndBetweenFilter("NTmsmMkbn", com::Variant(int16_t{0}),
                                         com::Variant(int16_t{1}));
        break;
      case kItemDirect:
        master->AddRefWndFilter("NTmsmMkbn", kEqual, com::Variant(kDestinationKind));
        break;
      case kItemProject2:
      case kItemProject3:
        slipkit::FilterProjectsBegunBy(*master, source->item == kItemProject2 ? "200" : "300",
                                       SlipDate());
        break;
      default:
        break;
    }
    if (master->OpenRefWnd(kByCode, com::Variant(text), SlipDate(), Handle(c_.form),
                           Handle(*opener)) == 1) {
      c_.messages.ShowMessage(kMsgNothingToShow, slipkit::kInformationBox);
      c_.walk.BeginHeaderItemEdit();
    }
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    c_.walk.BeginHeaderItemEdit();
  }
}

// The code picked goes into the item's editor as if typed; the walk then checks it as it checks
// a typed code (an unchanged code is no change) and moves on, or leaves the input in the item.
ui::LRESULT MasterWindows::OnHeaderChosen(int32_t button, ado::Recordset& record) {
  const HeaderSource* source = SourceOfButton(button);
  if (source == nullptr)
    return -1;
  ViewState& s = c_.state;
  const char* column = "PjCode";
  switch (source->item) {
    case kItemPartner:
      column = s.orderReceived ? "NTmsmTcd" : "NRmsmRcd";
      break;
    case kItemDirect:
      column = "NTmsmTcd";
      break;
    case kItemStaff:
      column = "EmployeeCode";
      break;
    default:
      break;
  }
  s.inputItem = source->item;
  c_.walk.BeginHeaderItemEdit();
  c_.form.SetDlgItemText(ctl::kCodeEditor, FieldText(record, column));
  c_.walk.MoveHeaderItem(1);
  return s.inputItem == source->item ? -1 : 0;
}

bool MasterWindows::OpenCellReference(const std::string& key, int32_t row) {
  const bool product = key == "SCODE";
  nuvclient::CNUVOMaster2* master = c_.masters.master(product ? kProducts : kProjects);
  if (master == nullptr)
    return false;
  c_.state.inputItem = GridTables::ItemOfColumn(key);
  const std::string text = nuvclient::ValueText(c_.grid.GetCellValue(0, key, row));
  try {
    master->ClearRefWndFilter();
    if (product) {
      FilterProducts(*master, c_.state.orderReceived,
                     c_.slip.working().header.NJuchKamoku == kBulkOrder);
    } else {
      slipkit::FilterProjectsBegunBy(*master, "100", SlipDate());
    }
    if (master->OpenRefWnd(kByCode, com::Variant(text), SlipDate(), Handle(c_.form),
                           Handle(c_.grid)) == 1) {
      c_.messages.ShowMessage(kMsgNothingToShow, slipkit::kInformationBox);
      c_.grid.SetFocus();
      return false;
    }
    return true;
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    c_.grid.SetFocus();
    return false;
  }
}

void MasterWindows::MoveToCell(const char* key, int32_t row) {
  c_.grid.SetFocus();
  if (c_.grid.SetCurCell(0, key, row))
    c_.state.inputItem = GridTables::ItemOfColumn(key);
  c_.grid.Redraw();
}

// The code picked goes through the cell's own change, as if typed: a refused code leaves the
// cell as it was and the input in it.
ui::LRESULT MasterWindows::OnCellChosen(const std::string& key, int32_t row,
                                        ado::Recordset& record) {
  const bool product = key == "SCODE";
  const std::string code = FieldText(record, product ? "NSmsmScd" : "PjCode");
  const com::Variant old = c_.grid.GetCellValue(0, key, row);
  com::Variant value(code);
  c_.cells.OnDetailCellChanged(key, row, old, value, 0, false);
  c_.grid.SetCellValue(0, key, row, value);
  const OrderSlipLine& line = c_.slip.working().lines[static_cast<size_t>(row)];
  const bool taken =
      !code.empty() && (product ? line.NJucdNSmsmScd.Utf8() : line.NJucdPj1Code.Utf8()) == code;
  if (!taken) {
    MoveToCell(key.c_str(), row);
    return -1;
  }
  MoveToCell(product ? "HINMEI" : "SOUKO", row);
  return 0;
}

}  // namespace j5240
