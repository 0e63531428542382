/*
 * Commits the direct-delivery and staff codes typed in the order header, and shows the
 * destination's name in its grid. Both compare the field with the working slip and look a changed
 * code up at the slip date; results go into the header first and from there to the screen. An
 * unknown destination can be registered through a dialog, after which the same commit runs again.
 * An accepted staff member also brings a department unless the view state says to keep the present
 * one.
 */
#include "client/order/HeaderMasterEntry.h"

#include "client/common/InputChokDlg.h"
#include "client/common/MasterKeys.h"
#include "client/common/NuvTbl2.h"
#include "client/order/FormControls.h"
#include "client/order/HeaderWalk.h"
#include "client/order/J5240Resources.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ViewState.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/DestinationCode.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

using nuvclient::masters::kEmployeeByCode;

}  // namespace

int32_t HeaderMasterEntry::SlipDate() const {
  return c_.slip.working().header.NJuchYmd1;
}

// The stored code back in the field and the clerk back in it.
bool HeaderMasterEntry::RefuseDirect(int32_t message) {
  c_.form.SetDlgItemText(ctl::kDirect, c_.slip.working().header.NJuchNTmsm3Tcd.Utf8());
  // Message 0 refuses silently, for an empty answer or after the clerk has already declined.
  if (message != 0)
    c_.messages.ShowMessage(message, slipkit::kWarningBox);
  c_.state.inputItem = kItemDirect;
  c_.walk.BeginHeaderItemEdit();
  return false;
}

void HeaderMasterEntry::ShowDestination() {
  const OrderSlipHeader& h = c_.slip.working().header;
  auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(c_.form.GetDlgItem(ctl::kDirectGrid));
  if (grid == nullptr)
    return;
  grid->SetCellValue(0, "NAME1", 0, com::Variant(h.NJuchMatch3PersonLastName.Utf8()));
  grid->SetCellValue(0, "NAME2", 0, com::Variant(h.NJuchMatch3Person1stName.Utf8()));
  grid->Redraw();
}

bool HeaderMasterEntry::CommitDirectDeliveryCode() {
  OrderSlipHeader& h = c_.slip.working().header;
  const std::string text = c_.form.GetDlgItemText(ctl::kDirect);
  // Matters after a refusal too, which puts the stored code back: leaving the field unedited then
  // passes without another lookup.
  if (text == h.NJuchNTmsm3Tcd.Utf8())
    return true;
  if (text.empty()) {
    h.NJuchCykOldID = 0;
    h.NJuchNTmsm3Tcd.AssignUtf8("");
    h.NJuchMatch3PersonLastName.AssignUtf8("");
    h.NJuchMatch3Person1stName.AssignUtf8("");
    ShowDestination();
    return true;
  }
  try {
    auto codes = slipkit::CreateComponent<components::IMasterCodeQuery>(
        components::kClsidMasterCodeQueryComponent);
    ado::RecordsetPtr answer;
    com::ThrowIfFailedWithInfo(codes->OpenPartner(1, 3, components::IMasterCodeQuery::kPartnerQuery,
                                                  text, SlipDate(), answer));
    nuvrs::CWrapRs row(answer);
    if (!row.is_record_exist())
      return RefuseDirect(0);
    row.first();
    // The result code decides between taking the partner, offering to register the code and
    // refusing it. Breaking out of the switch leads to the registration offer; the other cases
    // return.
    switch (row.get_value("NTmsmResult").ToI4()) {
      case components::kCodeUsable:
        h.NJuchNTmsm3Tcd.AssignUtf8(row.get_trimmedstr("NTmsmTcd"));
        h.NJuchMatch3PersonLastName.AssignUtf8(row.get_trimmedstr("NTmsmPersonLastName"));
        h.NJuchMatch3Person1stName.AssignUtf8(row.get_trimmedstr("NTmsmPerson1stName"));
        h.NJuchCykOldID = row.get_value("NTmsmOldID").ToI4();
        // Written from the header so that the field equals the stored code, and the next commit of
        // an untouched field returns at once.
        c_.form.SetDlgItemText(ctl::kDirect, h.NJuchNTmsm3Tcd.Utf8());
        ShowDestination();
        return true;
      case components::kCodeNoPartner:
        break;
      case components::kCodePartnerNotAtDate:
        return RefuseDirect(kMsgDestinationNotAtDate);
      default:
        // Any other refusal too: the field never shows a destination the slip does not carry.
        return RefuseDirect(kMsgDestinationRefused);
    }
    if (c_.messages.ShowMessage(kMsgRegisterDestination, ui::MB_YESNO | ui::MB_ICONQUESTION) !=
        ui::IDYES) {
      c_.form.SetDlgItemText(ctl::kDirect, "");
      return RefuseDirect(0);
    }
    auto registration = slipkit::CreateComponent<components::IMasterRegistration>(
        components::kClsidMasterRegistration);
    // Asked before the dialog opens, so a code that cannot be registered is turned down without
    // the clerk filling anything in. The refusal is a text, not a message number, so
    // RefuseDirect's steps are repeated here.
    if (const auto refusal = slipkit::RefuseNewDestinationCode(*registration, text, SlipDate())) {
      c_.messages.ShowText(*refusal, slipkit::kWarningBox);
      c_.form.SetDlgItemText(ctl::kDirect, h.NJuchNTmsm3Tcd.Utf8());
      c_.state.inputItem = kItemDirect;
      c_.walk.BeginHeaderItemEdit();
      return false;
    }
    return RegisterDestination(text);
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    return false;
  }
}

// The dialog takes its layouts from this plug-in's own resources, never from a library found
// by name on a search path.
bool HeaderMasterEntry::RegisterDestination(const std::string& code) {
  const int32_t answer = slipkit::RunDestinationDialog(
      c_.form, Resources(), c_.messages.caption(), code, SlipDate(),
      [this](const com::ComError& error) { c_.messages.ShowComError(error); }, openDialog_);
  // The second pass looks the code in the field up again, so the id and names come from the master
  // and not from the dialog. Should the code still be unknown, the registration question comes
  // back.
  if (answer == ui::IDOK)
    return CommitDirectDeliveryCode();
  c_.form.SetDlgItemText(ctl::kDirect, "");
  return RefuseDirect(0);
}

// Answers no for an empty code, a missing reader or a failed call as well, without an error box;
// the staff commit then empties the department and warns the clerk.
bool HeaderMasterEntry::DepartmentExists(const std::string& code) const {
  components::IMasterReader* departments = c_.masters.reader(kDepartmentReader);
  if (code.empty() || departments == nullptr)
    return false;
  ado::RecordsetPtr rows;
  if (com::FAILED(
          departments->GetMasterRecords(2, com::Variant(code), SlipDate(), com::Variant(), &rows)))
    return false;
  return nuvrs::CWrapRs(rows).is_record_exist();
}

bool HeaderMasterEntry::CommitStaffCode() {
  OrderSlipHeader& h = c_.slip.working().header;
  const std::string text = c_.form.GetDlgItemText(ctl::kStaff);
  if (text == h.NJuchEmployeeCode.Utf8())
    return true;
  // Comes before the empty check so that a bulk order's staff cannot be cleared either.
  if (h.NJuchKamoku == kBulkOrder) {
    c_.messages.ShowText(kBulkStaffText, ui::MB_OK | ui::MB_ICONINFORMATION);
    c_.form.SetDlgItemText(ctl::kStaff, h.NJuchEmployeeCode.Utf8());
    c_.form.SetDlgItemText(ctl::kStaffName, h.NJuchMatch2PersonName.Utf8());
    return true;
  }
  if (text.empty()) {
    c_.form.SetDlgItemText(ctl::kStaffName, "");
    h.NJuchTanOldID = 0;
    h.NJuchEmployeeCode.AssignUtf8("");
    h.NJuchMatch2PersonName.AssignUtf8("");
    return true;
  }
  try {
    auto employees = slipkit::CreateComponent<components::IEmployeeRecordReader>(
        components::kClsidEmployeeRecordComponent);
    ado::RecordsetPtr answer;
    com::ThrowIfFailedWithInfo(
        employees->ReadEmployee(kEmployeeByCode, 0, text, SlipDate(), answer));
    nuvrs::CWrapRs row(answer);
    if (!row.is_record_exist()) {
      // The name field is left alone: nothing here has changed it, and it still belongs to the
      // stored code.
      c_.form.SetDlgItemText(ctl::kStaff, h.NJuchEmployeeCode.Utf8());
      c_.messages.ShowMessage(kMsgUnknownStaff, slipkit::kWarningBox);
      c_.state.inputItem = kItemStaff;
      c_.walk.BeginHeaderItemEdit();
      return false;
    }
    row.first();
    const std::string name =
        row.get_trimmedstr("EmployeeLastName") + " " + row.get_trimmedstr("Employee1stName");
    h.NJuchEmployeeCode.AssignUtf8(row.get_trimmedstr("EmployeeCode"));
    h.NJuchMatch2PersonName.AssignUtf8(name);
    h.NJuchTanOldID = row.get_value("EmployeeOldID").ToI4();
    c_.form.SetDlgItemText(ctl::kStaff, h.NJuchEmployeeCode.Utf8());
    c_.form.SetDlgItemText(ctl::kStaffName, name);
    // With keepDepartment set, a change of staff leaves the department's id, code and name as they
    // are.
    if (!c_.state.keepDepartment) {
      const std::string department = row.get_trimmedstr("EmployeeSoshikiCode");
      // The employee row already carries the department's id and name; the master is asked because
      // the department must also be found at the slip date.
      if (DepartmentExists(department)) {
        h.NJuchBmnOldID = row.get_value("EmployeeSoshikiOldID").ToI4();
        h.NJuchSoshikiCode.AssignUtf8(department);
        h.NJuchSoshikiName.AssignUtf8(row.get_trimmedstr("EmployeeSoshikiName"));
      } else {
        c_.messages.ShowMessage(kMsgNoStaffDepartment, slipkit::kWarningBox);
        // All three are emptied together so that the slip does not pair the new staff member with
        // the previous department. The staff code itself stays accepted.
        h.NJuchBmnOldID = 0;
        h.NJuchSoshikiCode.AssignUtf8("");
        h.NJuchSoshikiName.AssignUtf8("");
      }
      // Runs after both branches, so the screen shows either the new department or the emptied
      // one.
      c_.form.SetDlgItemText(ctl::kDepartment, h.NJuchSoshikiCode.Utf8());
      c_.form.SetDlgItemText(ctl::kDepartmentName, h.NJuchSoshikiName.Utf8());
    }
    return true;
  } catch (const com::ComError& error) {
    c_.messages.ShowComError(error);
    return false;
  }
}

}  // namespace j5240
