/*
 * Validates the employee, department, project and direct delivery codes as their fields are left.
 * Each Leave method compares the control with the code stored in the header, accepts unchanged
 * text, clears the stored values on empty text and otherwise asks a master at the sales date. True
 * lets the input move on; false holds it. A refused code normally gives way to the stored one, and
 * a component error is shown and returned as false. An unknown delivery destination can be
 * registered in a dialog, after which the same check runs again.
 */
#include "client/sales/HeaderFieldChecks.h"

#include "client/common/InputChokDlg.h"
#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/sales/HeaderState.h"
#include "client/sales/HeaderValues.h"
#include "client/sales/InputOrder.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/SalesSlipStore.h"
#include "client/sales/ScreenConstants.h"
#include "client/sales/SlipReferences.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/DestinationCode.h"
#include "client/slipkit/ProjectCodes.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Wnd.h"

namespace j6360 {
namespace {

constexpr int32_t kDirectField = 19086;
constexpr int32_t kDirectGrid = 19178;
using nuvclient::masters::kEmployeeByCode;

using slipkit::CreateComponent;

// The master record of `code` at `date`, or null.
ado::RecordsetPtr MasterRecordOf(SlipReferences& references, int32_t kind, const std::string& code,
                                 int32_t date) {
  com::Variant record;
  // A lookup that fails gives null just as an unknown code does, so callers need only one test.
  if (!references.Master(kind).GetMaster(2, com::Variant(code), date, &record))
    return nullptr;
  return ado::Recordset::FromVariant(record);
}

}  // namespace

// Taken from the control and not from the header, so the lookups use the date now on the screen; 0
// when there is no such control.
int32_t HeaderFieldChecks::SalesDate() const {
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(s_.form.GetDlgItem(19007));
  return date != nullptr ? date->get_Date() : 0;
}

// Puts the stored code back in the field, so that control and header agree again, and returns the
// input to the item. The result is false in every case, which lets callers return this call
// directly. A message of 0 refuses silently.
bool HeaderFieldChecks::RefuseCode(int32_t field, const std::string& code, int32_t message,
                                   int32_t item) {
  s_.form.SetDlgItemText(field, code);
  if (message != 0)
    s_.messages.ShowMessage(message, slipkit::kWarningBox);
  if (ui::CWnd* editor = s_.form.GetDlgItem(kCodeEditor))
    editor->SetFocus();
  if (s_.returnTo)
    s_.returnTo(item);
  return false;
}

bool HeaderFieldChecks::LeaveEmployee() {
  SalesSlipHeader& header = s_.slip.working().header;
  const std::string text = s_.form.GetDlgItemText(19082);
  // Unchanged text is accepted without a lookup, so a stored employee is not checked again here
  // after the sales date changes.
  if (text == header.NDfhEmployeeCode.Utf8())
    return true;
  // Clearing counts as a valid entry and returns true. The department is left alone, even if it
  // came with this employee.
  const auto clear = [&] {
    s_.form.SetDlgItemText(19082, "");
    s_.form.SetDlgItemText(19029, "");
    header.NDfhTanOldID = 0;
    header.NDfhEmployeeCode.Assign(u"");
    header.NDfhMatch2PersonName.Assign(u"");
    return true;
  };
  if (text.empty())
    return clear();
  try {
    auto reader = CreateComponent<components::IEmployeeRecordReader>(
        components::kClsidEmployeeRecordComponent);
    ado::RecordsetPtr rows;
    com::ThrowIfFailed(reader->ReadEmployee(kEmployeeByCode, 0, text, SalesDate(), rows));
    // The editor commits an emptied code as zeros: unless an employee has that code, the clerk
    // cleared the field.
    const bool zeros = text.find_first_not_of('0') == std::string::npos;
    // At length 4, "0000" without a row clears the field, while "0012" without a row is refused
    // with message 1793.
    if ((!rows || NoRow(*rows)) && zeros)
      return clear();
    if (!rows || NoRow(*rows))
      return RefuseCode(19082, header.NDfhEmployeeCode.Utf8(), 1793, kItemEmployee);
    rows->MoveFirst();
    const std::string code = ColumnText(*rows, "EmployeeCode");
    const std::string name =
        ColumnText(*rows, "EmployeeLastName") + " " + ColumnText(*rows, "Employee1stName");
    // Control and header both get the master's own form of the code, so the next comparison finds
    // them equal.
    s_.form.SetDlgItemText(19082, code);
    header.NDfhEmployeeCode.AssignUtf8(code);
    header.NDfhMatch2PersonName.AssignUtf8(name);
    header.NDfhTanOldID = ColumnInt(*rows, "EmployeeOldID");
    // Only the caption is fitted to 40; the header has already taken the full name.
    s_.form.SetDlgItemText(19029, FitText(name, 40));
    // The department follows only when departmentChoice is 0. The result is not used: the employee
    // is accepted even when the department is not.
    if (s_.departmentChoice == 0)
      FollowEmployeeDepartment(ColumnText(*rows, "EmployeeSoshikiCode"),
                               ColumnInt(*rows, "EmployeeSoshikiOldID"),
                               ColumnText(*rows, "EmployeeSoshikiName"));
    return true;
  } catch (const com::ComError& error) {
    s_.messages.ShowComError(error);
    return false;
  }
}

// The department goes with the employee when it exists at the sales date; otherwise (also when
// the department master cannot be asked) the slip keeps the employee without department.
bool HeaderFieldChecks::FollowEmployeeDepartment(const std::string& code, int32_t oldId,
                                                 const std::string& name) {
  SalesSlipHeader& header = s_.slip.working().header;
  // An employee without a department code skips the master and ends in the same warning as a
  // department that does not exist.
  const bool valid = !code.empty() && s_.references.DepartmentExists(code, SalesDate());
  if (valid) {
    header.NDfhBmnOldID = oldId;
    header.NDfhSoshikiCode.AssignUtf8(code);
    header.NDfhSoshikiName.AssignUtf8(name);
  } else {
    s_.messages.ShowMessage(5034, slipkit::kWarningBox);
    header.NDfhBmnOldID = 0;
    header.NDfhSoshikiCode.Assign(u"");
    header.NDfhSoshikiName.Assign(u"");
  }
  // Written from the header in both cases, so LeaveDepartment sees no change to check afterwards.
  s_.form.SetDlgItemText(19083, header.NDfhSoshikiCode.Utf8());
  s_.form.SetDlgItemText(19033, header.NDfhSoshikiName.Utf8());
  return valid;
}

bool HeaderFieldChecks::LeaveDepartment() {
  SalesSlipHeader& header = s_.slip.working().header;
  const std::string text = s_.form.GetDlgItemText(19083);
  if (text == header.NDfhSoshikiCode.Utf8())
    return true;
  // An emptied department is accepted and its id, code and name are dropped together.
  if (text.empty()) {
    s_.form.SetDlgItemText(19033, "");
    header.NDfhBmnOldID = 0;
    header.NDfhSoshikiCode.Assign(u"");
    header.NDfhSoshikiName.Assign(u"");
    return true;
  }
  try {
    const ado::RecordsetPtr row =
        MasterRecordOf(s_.references, kMasterDepartment, text, SalesDate());
    if (!row)
      return RefuseCode(19083, header.NDfhSoshikiCode.Utf8(), 1794, kItemDepartment);
    const std::string code = ColumnText(*row, "SoshikiCode");
    // The editor gets the master's code as well, so committing it again does not bring back the
    // typed form.
    s_.form.SetDlgItemText(kCodeEditor, code);
    s_.form.SetDlgItemText(19083, code);
    header.NDfhSoshikiCode.AssignUtf8(code);
    header.NDfhSoshikiName.AssignUtf8(ColumnText(*row, "SoshikiName"));
    s_.form.SetDlgItemText(19033, header.NDfhSoshikiName.Utf8());
    header.NDfhBmnOldID = ColumnInt(*row, "SoshikiOldID");
    return true;
  } catch (const com::ComError& error) {
    s_.messages.ShowComError(error);
    return false;
  }
}

bool HeaderFieldChecks::LeaveProject(int32_t item) {
  // Any item other than project 2 is handled as project 3, so callers must pass one of these two.
  const bool second = item == kItemProject2;
  const int32_t field = second ? 19084 : 19094;
  const int32_t caption = second ? 19040 : 19042;
  SalesSlipHeader& header = s_.slip.working().header;
  // A reference into the header: assigning it inside the lambda below changes the slip itself.
  int32_t& id = second ? header.NDfhPj2ID : header.NDfhPj3ID;
  const std::string text = s_.form.GetDlgItemText(field);
  const std::string stored = second ? header.NDfhPj2Code.Utf8() : header.NDfhPj3Code.Utf8();
  // Sets id, code, name and caption together so that they cannot drift apart. The code field is
  // not touched; that is left to the callers.
  const auto take = [&](int32_t newId, const std::string& code, const std::string& name) {
    id = newId;
    (second ? header.NDfhPj2Code : header.NDfhPj3Code).AssignUtf8(code);
    if (second)
      header.NDfhPj2Name.AssignUtf8(name);
    else
      header.NDfhPj3Name.AssignUtf8(name);
    s_.form.SetDlgItemText(caption, name);
  };
  if (text == stored)
    return true;
  if (text.empty()) {
    take(0, "", "");
    s_.form.SetDlgItemText(field, "");
    s_.form.SetDlgItemText(kCodeEditor, "");
    return true;
  }
  try {
    nuvclient::CNUVOMaster2& master = s_.references.Master(kMasterProject);
    // The group "200" or "300" keeps a code from being found in the other project class. The
    // callback leaves it to the clerk whether an ended project is still taken.
    const slipkit::ProjectAnswer project = slipkit::LookUpProjectCode(
        master, text, second ? "200" : "300", SalesDate(), header.NDfhYmd1, [&] {
          return s_.messages.ShowMessage(slipkit::kProjectEnded,
                                         ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
        });
    // The header is still untouched here, so the stored code goes back unchanged.
    if (!project.taken)
      return RefuseCode(field, stored, project.refusal, item);
    s_.form.SetDlgItemText(kCodeEditor, text);
    take(project.id, project.code, project.name);
    return true;
  } catch (const com::ComError& error) {
    s_.messages.ShowComError(error);
    return false;
  }
}

void HeaderFieldChecks::ClearDirectDelivery() {
  SalesSlipHeader& header = s_.slip.working().header;
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(kDirectGrid)))
    EmptyHeaderGrid(*grid);
  // Id, code, names, delivery days and limit all belong to the destination and must go together.
  // They are reset before the arrival date is computed again, so no value of the removed
  // destination remains in them.
  header.NDfhCykOldID = 0;
  header.NDfhNTmsm3Tcd.Assign(u"");
  header.NDfhMatch3PersonLastName.Assign(u"");
  header.NDfhMatch3Person1stName.Assign(u"");
  header.NDfhNTmsm3DeliveryDays = 0;
  s_.arrivalLimit = 0;
  // A computed arrival date follows the customer's delivery days again.
  if (header.NDfhKijun == 2 && s_.setArrivalDate)
    s_.setArrivalDate(2, true);
}

// Takes over a destination the master has accepted. The delivery days and the end date must be
// stored before the last call, which works out the arrival date anew. Without the grid only its
// two name cells are skipped; the slip still takes the destination.
void HeaderFieldChecks::AcceptDirectDelivery(const std::string& code, const std::string& last,
                                             const std::string& first, int32_t oldId, int32_t days,
                                             int32_t endDate) {
  SalesSlipHeader& header = s_.slip.working().header;
  s_.form.SetDlgItemText(kDirectField, code);
  header.NDfhNTmsm3Tcd.AssignUtf8(code);
  header.NDfhMatch3PersonLastName.AssignUtf8(last);
  header.NDfhMatch3Person1stName.AssignUtf8(first);
  header.NDfhCykOldID = oldId;
  header.NDfhNTmsm3DeliveryDays = days;
  s_.arrivalLimit = endDate;
  if (auto* grid = dynamic_cast<nuvclient::CNuvTbl2*>(s_.form.GetDlgItem(kDirectGrid))) {
    KeepHeaderGridRow(*grid);
    grid->SetCellValue(0, "NAME1", 0, com::Variant(last));
    grid->SetCellValue(0, "NAME2", 0, com::Variant(first));
    grid->Redraw();
  }
  FollowDestinationArrival();
}

// The arrival date computed from the destination's delivery days, or the slip's own date held
// before the destination's last day; a box left off keeps the slip without one.
void HeaderFieldChecks::FollowDestinationArrival() {
  SalesSlipHeader& header = s_.slip.working().header;
  if (!s_.setArrivalDate)
    return;
  // With basis 2 the result is stored whatever it is, and the check box is not consulted.
  if (header.NDfhKijun == 2) {
    header.NDfhYmd3 = s_.setArrivalDate(2, true);
    return;
  }
  auto* box = dynamic_cast<ui::CButton*>(s_.form.GetDlgItem(kArrivalCheck));
  if (box == nullptr || box->GetCheck() != ui::BST_CHECKED)
    return;
  const int32_t date = s_.setArrivalDate(header.NDfhKijun, true);
  // With basis 1 a result of 0 is not stored and the header keeps its date; with a basis such as 0
  // the same result sets the date to 0.
  if (date != 0 || header.NDfhKijun != 1)
    header.NDfhYmd3 = date;
}

bool HeaderFieldChecks::LeaveDirectDelivery() {
  SalesSlipHeader& header = s_.slip.working().header;
  try {
    auto checker =
        CreateComponent<components::IMasterRegistration>(components::kClsidMasterRegistration);
    const std::string text = s_.form.GetDlgItemText(kDirectField);
    // The same text as in the header needs no query, which also covers a field that was empty and
    // stays empty.
    if (text == header.NDfhNTmsm3Tcd.Utf8())
      return true;
    if (text.empty()) {
      ClearDirectDelivery();
      return true;
    }
    auto provider =
        CreateComponent<components::IMasterCodeQuery>(components::kClsidMasterCodeQueryComponent);
    ado::RecordsetPtr row;
    com::ThrowIfFailed(provider->OpenPartner(1, 3, components::IMasterCodeQuery::kPartnerQuery,
                                             text, SalesDate(), row));
    const std::string stored = header.NDfhNTmsm3Tcd.Utf8();
    // No row at all is refused without a message, unlike a row whose result says that the partner
    // does not exist.
    if (!row || NoRow(*row))
      return RefuseCode(kDirectField, stored, 0, kItemDirect);
    row->MoveFirst();
    // Only kCodeNoPartner leaves the switch and goes on to the offer to register the code; all
    // other results return from inside it.
    switch (ColumnInt(*row, "NTmsmResult")) {
      case components::kCodeUsable:
        AcceptDirectDelivery(ColumnText(*row, "NTmsmTcd"), ColumnText(*row, "NTmsmPersonLastName"),
                             ColumnText(*row, "NTmsmPerson1stName"), ColumnInt(*row, "NTmsmOldID"),
                             ColumnInt(*row, "NTmsmDeliveryDays"),
                             ColumnInt(*row, "NTmsmRealEndDate"));
        return true;
      case components::kCodeNoPartner:
        break;
      case components::kCodePartnerNotAtDate:
        return RefuseCode(kDirectField, stored, 2215, kItemDirect);
      default:
        // Any other refusal too: the field never shows a destination the slip does not carry.
        return RefuseCode(kDirectField, stored, 1797, kItemDirect);
    }
    if (s_.messages.ShowMessage(5419, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) {
      // The header is not changed here: a destination it already holds stays until the field is
      // next left empty.
      s_.form.SetDlgItemText(kDirectField, "");
      return false;
    }
    // Asked before the dialog opens, so a code that may not be registered is turned down with its
    // reason before the clerk fills anything in.
    if (const auto refusal = slipkit::RefuseNewDestinationCode(*checker, text, SalesDate())) {
      s_.messages.ShowText(*refusal, slipkit::kWarningBox);
      s_.form.SetDlgItemText(kDirectField, "");
      return false;
    }
    return RegisterDirectDelivery(text);
  } catch (const com::ComError& error) {
    s_.messages.ShowComError(error);
    return false;
  }
}

// Runs the registration dialog for a code no partner has. After OK the field still holds the typed
// code, so LeaveDirectDelivery looks it up again and takes names, days and end date from the
// master instead of from the dialog. If the code is still unknown the question comes again; the
// two methods call each other only as long as the clerk answers yes and then OK.
bool HeaderFieldChecks::RegisterDirectDelivery(const std::string& code) {
  const int32_t answer = slipkit::RunDestinationDialog(s_.form, Resources(), kCaption, code,
                                                       SalesDate(), {}, openDialog_);
  if (answer == ui::IDOK)
    return LeaveDirectDelivery();
  // Leaving the dialog in another way empties the field and holds the input, as declining the
  // question does.
  s_.form.SetDlgItemText(kDirectField, "");
  return false;
}

}  // namespace j6360
