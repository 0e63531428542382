/*
 * Checks what the clerk put into the header items and writes what is accepted into the slip. Most
 * code checks share one path: a text equal to the slip's own passes, an empty one usually clears
 * the item, and another is looked up at the date in the date control. A refusal generally restores
 * the old text and sends the input back. CheckSlipKey takes date, number and customer in that
 * order, since the customer is looked up at the date just accepted. COM errors are caught in the
 * methods that call the masters or the server and shown there.
 */
#include "client/shipment/HeaderChecks.h"

#include "client/common/InputChokDlg.h"
#include "client/common/MasterKeys.h"
#include "client/common/NUVOMaster2.h"
#include "client/common/NuvTbl2.h"
#include "client/common/TypedFigures.h"
#include "client/common/Utility.h"
#include "client/shipment/CommandStates.h"
#include "client/shipment/CustomerBlock.h"
#include "client/shipment/FormControls.h"
#include "client/shipment/J9460Doc.h"
#include "client/shipment/J9460Resources.h"
#include "client/shipment/SlipArithmetic.h"
#include "client/shipment/SlipItems.h"
#include "client/shipment/TaxRates.h"
#include "client/slipkit/Components.h"
#include "client/slipkit/DestinationCode.h"
#include "client/slipkit/GridLayouts.h"
#include "client/slipkit/HeaderValues.h"
#include "client/slipkit/ProjectCodes.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"
#include "platform/rs/CWrapRs.h"
#include "platform/ui/Gdi.h"

namespace j9460 {
namespace {

using slipkit::ColumnInt;
using slipkit::ColumnText;
using slipkit::NoRow;

constexpr uint32_t kQuestion = ui::MB_YESNO | ui::MB_ICONQUESTION;
using nuvclient::masters::kByCode;
using nuvclient::masters::kEmployeeByCode;
// Projects have no history: the reader finds one by its row id (PjID).
using nuvclient::masters::kByRowId;
// The masters of the document (MasterAccess): customers, employees and projects; the
// department reader.
constexpr int kCustomerMaster = 1;
constexpr int kProjectMaster = 4;
// An index for reader(), a different list from the one master() serves; that it equals
// kCustomerMaster has no meaning.
constexpr int kDepartmentReader = 1;

}  // namespace

// Taken from the control and not from the slip, so lookups use the date on screen even before
// CheckShipDate has stored it.
int32_t HeaderChecks::Date() const {
  return c_.controls.dateShip.get_Date();
}

void HeaderChecks::ShowError(const com::ComError& error) const {
  c_.doc.ShowComError(error);
}

// The old text is back in the field before the message box opens. Message 0 refuses silently. The
// result is always false, so that a check can return this call directly.
bool HeaderChecks::Refuse(int32_t field, const std::string& old, int32_t message, int32_t item) {
  c_.form.SetDlgItemText(field, old);
  if (message != 0)
    c_.doc.ShowMessage(message, slipkit::kWarningBox);
  if (cb_.returnTo)
    cb_.returnTo(item);
  return false;
}

// Date, slip number and customer are not handled here and pass by the default; CheckSlipKey is
// where they are tested. The two source numbers are left to a callback, and count as accepted when
// none is set.
bool HeaderChecks::CheckHeaderItem(int32_t item) {
  switch (item) {
    case kItemEstimateNumber:
      return !cb_.commitSourceNumber || cb_.commitSourceNumber(kEstimateKind);
    case kItemOrderNumber:
      return !cb_.commitSourceNumber || cb_.commitSourceNumber(kOrderReceivedKind);
    case kItemDirectDest:
      return CheckDirectDest();
    case kItemStaff:
      return CheckStaff();
    case kItemDept:
      return CheckDepartment();
    case kItemProject2:
    case kItemProject3:
      return CheckProject(item);
    default:
      return true;
  }
}

// Read-only modes (2 and up) and approved slips pass unchecked. The first item that fails ends the
// check, so the later ones are not looked at. `returnTo` has to be set before this runs, as it is
// called here without a test.
bool HeaderChecks::CheckSlipKey() {
  if (c_.doc.editMode >= 2 || c_.doc.slip().IsSlipApproved())
    return true;
  if (!CheckShipDate()) {
    cb_.returnTo(kItemShipDate);
    return false;
  }
  if (!CheckSlipNumber()) {
    cb_.returnTo(kItemSlipNumber);
    return false;
  }
  if (!CheckCustomer()) {
    // Needed although Refuse sends the input back too: CheckCustomer returns false for an empty
    // code and after a COM error without going through Refuse.
    cb_.returnTo(kItemCustomer);
    return false;
  }
  // The product and warehouse cells open for input only here, once date, number and customer have
  // all passed.
  SetCodeCellStyle(-1);
  return true;
}

void HeaderChecks::SetCodeCellStyle(int32_t row) {
  slipkit::GridLayouts::MakeCellsEditable(c_.controls.gridDetail, {"SCODE", "SOUKO"}, row);
}

// Tests the date against its two limits, stores it, and then brings whatever depends on it up to
// date: code formats, the reloaded slip, the lines' tax and the tax period. A refused date is
// replaced in the control by the limit it broke, and the slip's date item is not set.
bool HeaderChecks::CheckShipDate() {
  const int32_t date = Date();
  ShipmentSlipHeader& header = c_.doc.Slip().header;
  HeaderEntryState& s = c_.s;
  // The same date passes without any reload only when the slip has its NSykhLink1OldID; without
  // one the tests run again.
  if (date == s.loadedShipDate && header.NSykhLink1OldID != 0)
    return true;
  const int32_t earliest = c_.doc.companyDates().earliestSlipDate;
  if (date < earliest) {
    c_.doc.ShowMessage(1822, slipkit::kWarningBox);
    c_.controls.dateShip.put_Date(earliest);
    return false;
  }
  // Projects are dropped before the next test, so even a refused date has dropped them.
  DropProjectsNotStarted();
  // Despite the name this is an upper limit: a later date is refused, the same date passes, and a
  // value below 1 means there is no limit.
  const int32_t minimum = c_.doc.loadedState().minimumSalesDate;
  if (minimum >= 1 && date > minimum) {
    c_.doc.ShowMessage(6535, slipkit::kWarningBox);
    c_.controls.dateShip.put_Date(minimum);
    return false;
  }
  c_.doc.SetSlipItem(kItemShipDate, -1, com::Variant(date));
  // Kept before it is overwritten, because the reload and the tax question below both compare the
  // new date with the old one.
  const int32_t oldDate = s.loadedShipDate;
  s.loadedShipDate = date;
  if (c_.reloadCodeFormats)
    c_.reloadCodeFormats(date);
  TaxRates& rates = c_.doc.taxRates();
  if (header.NSykhLink1OldID != 0 && date != oldDate) {
    if (c_.reloadKeepingTop)
      c_.reloadKeepingTop();
    else
      c_.doc.ReloadSlip();
    // Looked for after the reload, and only until the first line with a product is found.
    bool products = false;
    for (int i = 0; i < ShipmentSlipBlock::kLines && !products; ++i)
      products = c_.doc.Slip().lines[static_cast<size_t>(i)].NSykdNSmsmOldID != 0;
    // The question stands last in the condition, so it appears only if the slip has tax, a
    // product, an earlier date and a date in another tax period. On any answer but yes the lines
    // keep their codes and rates.
    if (c_.doc.Slip().header.NSykhTax != 0 && products && oldDate != 0 &&
        !rates.IsSameTaxPeriod(date, oldDate) &&
        c_.doc.ShowMessage(6757, ui::MB_YESNO | ui::MB_ICONINFORMATION) == ui::IDYES) {
      // Each line takes the code and rates its product's tax class gives at the new date.
      for (int i = 0; i < ShipmentSlipBlock::kLines; ++i)
        if (c_.refreshLineTax)
          c_.refreshLineTax(i);
    }
    if (c_.showLines)
      c_.showLines(-1);
  }
  // Done for every date that gets this far, with or without a reload. The period's number serves
  // as the list index in comboTax, so the two must keep the same order.
  rates.SelectTaxPeriod(date);
  c_.controls.comboTax.SetCurSel(rates.currentTaxPeriod());
  return true;
}

// Clears projects 2 and 3 of the header and project 1 of each line when they start after the date
// on screen. Class 0 belongs to the lines and classes 1 and 2 to the header; a class with CodeLen
// 0 is skipped. A project that starts on the date itself stays.
void HeaderChecks::DropProjectsNotStarted() {
  const int32_t date = Date();
  nuvclient::CNUVOMaster2* master = c_.doc.masters().master(kProjectMaster);
  if (master == nullptr)
    return;
  const auto& classes = c_.doc.loads().projectClasses();
  // Whether project `id` starts after the date (a project not found stays).
  const auto startsLater = [&](int32_t id) {
    com::Variant record;
    if (!master->GetMaster(kByRowId, com::Variant(id), 0, &record))
      return false;
    const ado::RecordsetPtr row = ado::Recordset::FromVariant(record);
    return row && !NoRow(*row) && date < ColumnInt(*row, "PjStartDate");
  };
  try {
    master->ClearRefWndFilter();
    ShipmentSlipHeader& h = c_.doc.Slip().header;
    // The id is tested before startsLater, which saves a lookup in the master for an item without
    // a project.
    if (classes[1].CodeLen > 0 && h.NSykhPj2ID != 0 && startsLater(h.NSykhPj2ID)) {
      h.NSykhPj2ID = 0;
      h.NSykhPj2Code = {};
      h.NSykhPj2Name = {};
      c_.controls.editProject2.SetWindowText("");
      c_.controls.capProject2Name.SetWindowText("");
    }
    if (classes[2].CodeLen > 0 && h.NSykhPj3ID != 0 && startsLater(h.NSykhPj3ID)) {
      h.NSykhPj3ID = 0;
      h.NSykhPj3Code = {};
      h.NSykhPj3Name = {};
      c_.controls.editProject3.SetWindowText("");
      c_.controls.capProject3Name.SetWindowText("");
    }
    if (classes[0].CodeLen > 0) {
      for (int i = 0; i < ShipmentSlipBlock::kLines; ++i) {
        // The slip line and the grid hold the code separately, so both have to be emptied.
        ShipmentSlipLine& line = c_.doc.slip().line(i);
        if (line.NSykdPj1ID == 0 || !startsLater(line.NSykdPj1ID))
          continue;
        line.NSykdPj1ID = 0;
        line.NSykdPj1Code = {};
        line.NSykdPj1Name = {};
        c_.controls.gridDetail.SetCellValue(0, "PROJECT", i, com::Variant(std::string()));
      }
    }
  } catch (const com::ComError& error) {
    // Projects cleared before the error stay cleared, and since nothing is returned the date check
    // goes on.
    ShowError(error);
  }
}

// Does nothing while noNumberPrefill is set, with automatic numbering, or when the field already
// has text. The slip's own number comes first, so that a new one is drawn only for a slip without
// any.
void HeaderChecks::FillSlipNumber() {
  if (c_.s.noNumberPrefill || c_.autoNumber() || !c_.controls.editSlipNo.GetWindowText().empty())
    return;
  ShipmentSlipHeader& header = c_.doc.Slip().header;
  if (header.NSykhDenno != 0) {
    c_.controls.editSlipNo.SetWindowText(std::to_string(header.NSykhDenno));
    return;
  }
  try {
    // The server hands a number out once: a number drawn and not used leaves a gap.
    const int32_t number = fronts::TakeSlipNumber();
    c_.controls.editSlipNo.SetWindowText(std::to_string(number));
    // Remembered so that TakeNumber accepts this number without asking the server whether it is
    // taken.
    c_.doc.drawnSlipNumber = number;
    c_.doc.SetSlipItem(kItemSlipNumber, 0, com::Variant(number));
  } catch (const com::ComError& error) {
    ShowError(error);
  }
}

// A typed number is taken only when no stored shipment slip carries it yet; the number the
// server drew for this slip, or the one the slip already has, needs no asking.
bool HeaderChecks::TakeNumber(int32_t number) {
  ShipmentSlipHeader& header = c_.doc.Slip().header;
  // With 120 on the slip and 125 drawn for it, both pass at once, while 130 is looked up first. If
  // that lookup fails the number is refused, so it never reaches the slip unconfirmed.
  if (number != header.NSykhDenno && number != c_.doc.drawnSlipNumber) {
    try {
      if (fronts::SlipNumberTaken(number)) {
        c_.doc.ShowMessageText(kNumberTakenText, slipkit::kWarningBox);
        c_.controls.editSlipNo.SetWindowText(
            header.NSykhDenno != 0 ? std::to_string(header.NSykhDenno) : std::string());
        // 0 to -1 selects the whole text, ready to be typed over.
        c_.controls.editHelper1.SetSel(0, -1);
        return false;
      }
    } catch (const com::ComError& error) {
      ShowError(error);
      return false;
    }
  }
  header.NSykhDenno = number;
  return true;
}

bool HeaderChecks::CheckSlipNumber() {
  if (c_.autoNumber())
    return true;
  const std::string text = c_.controls.editSlipNo.GetWindowText();
  HeaderEntryState& s = c_.s;
  // FillSlipNumber acts only on an empty field: an empty one gets a number along with the refusal,
  // while a text that is no number stays for the clerk to correct.
  const auto refuse = [&] {
    c_.doc.ShowMessage(1789, slipkit::kWarningBox);
    FillSlipNumber();
    c_.controls.editHelper1.SetSel(0, -1);
    return false;
  };
  if (!text.empty()) {
    // Text that does not parse and a typed 0 both end as 0 and are refused alike.
    const int32_t number = nuvclient::ParseTypedNumber(text).value_or(0);
    return number == 0 ? refuse() : TakeNumber(number);
  }
  if (!s.noNumberPrefill)
    return refuse();
  // FillSlipNumber returns at once while this flag is set, so it is lifted for the one call and
  // then put back.
  s.noNumberPrefill = false;
  FillSlipNumber();
  s.noNumberPrefill = true;
  return true;
}

// Differs from CheckSlipNumber in that a refusal draws no number. An empty field is filled and
// passes only if noNumberPrefill is set and the slip has no number; if the slip already carries
// 57, emptying the field gives message 1789 and false.
bool HeaderChecks::CheckSlipNumberOnMove() {
  if (c_.autoNumber())
    return true;
  HeaderEntryState& s = c_.s;
  const std::string text = c_.controls.editSlipNo.GetWindowText();
  const int32_t number = nuvclient::ParseTypedNumber(text).value_or(0);
  if (text.empty() || number == 0) {
    if (s.noNumberPrefill && text.empty() && c_.doc.Slip().header.NSykhDenno == 0) {
      s.noNumberPrefill = false;
      FillSlipNumber();
      s.noNumberPrefill = true;
      return true;
    }
    c_.doc.ShowMessage(1789, slipkit::kWarningBox);
    return false;
  }
  return TakeNumber(number);
}

// Looks the customer up in two steps: the master turns the code into an id valid at the date, then
// the server answers with the customer's record and a result code. Only result 0 is written into
// the slip and shown.
bool HeaderChecks::CheckCustomer() {
  HeaderEntryState& s = c_.s;
  ShipmentSlipHeader& header = c_.doc.Slip().header;
  const std::string text = c_.controls.editCustomer.GetWindowText();
  const std::string stored = header.NSykhNTmsmTcd.Utf8();
  // A refused code leaves the customer valid only when the item had one when it was entered.
  const auto refuse = [&](int32_t message) {
    // prevText is the item's earlier text. If it was empty, or the slip has no NSykhLink1OldID,
    // there is no customer to fall back on and the flag goes false.
    c_.flags.customerValid = !s.prevText.empty() && header.NSykhLink1OldID != 0;
    return Refuse(1009, stored, message, kItemCustomer);
  };
  if (text.empty()) {
    c_.doc.ShowMessage(1791, slipkit::kWarningBox);
    c_.flags.customerValid = false;
    // A slip without a customer shows none: the block is emptied with the code.
    if (!stored.empty())
      customer_.ClearCustomerInfo();
    c_.doc.Slip().header.NSykhNTmsmTcd = {};
    return false;
  }
  if (text == stored)
    return true;
  // Typing another code withdraws the earlier acceptance. Without this the next test would let the
  // new code pass without a lookup.
  if (s.curItem == kItemCustomer && text != s.prevText)
    c_.flags.customerValid = false;
  if (c_.flags.customerValid)
    return true;
  try {
    nuvclient::CNUVOMaster2* master = c_.doc.masters().master(kCustomerMaster);
    // Thrown so that a missing master ends in the same handler as a failed call, which restores
    // the old code.
    if (master == nullptr)
      throw com::ComError(com::E_POINTER);
    com::Variant record;
    if (!master->GetMaster(kByCode, com::Variant(text), Date(), &record))
      return refuse(1772);
    const ado::RecordsetPtr found = ado::Recordset::FromVariant(record);
    if (!found || NoRow(*found))
      return refuse(1772);
    const ado::RecordsetPtr answer = fronts::CustomerOf(ColumnInt(*found, "NTmsmOldID"),
                                                        s.defStaffSource, s.defDeptSource, Date());
    if (!answer || NoRow(*answer))
      return refuse(0);
    answer->MoveFirst();
    const int32_t result = ColumnInt(*answer, "NTmsmResult");
    if (result == 0) {
      c_.controls.editHelper2.SetWindowText(ColumnText(*answer, "NTmsmTcd"));
      // The record has to be in the slip before ShowCustomerInfo, and link1 is copied after it for
      // the same reason: it is read back from the slip.
      c_.doc.ReadCustomerRecord(nuvrs::CWrapRs(answer));
      customer_.ShowCustomerInfo();
      c_.flags.customerValid = true;
      c_.flags.link1 = c_.doc.Slip().header.NSykhLink1OldID;
      return true;
    }
    static constexpr struct {
      int32_t result, message;
    } kRefusals[] = {{200, 1772}, {201, 1774}, {204, 2215}, {205, 1799}, {206, 1798}, {207, 2184},
                     {208, 2185}, {209, 2186}, {210, 2187}, {211, 2188}, {212, 2189}};
    // Result 204 gives message 2215, for example, while 213 matches no entry and falls through to
    // the silent refusal.
    for (const auto& r : kRefusals)
      if (r.result == result)
        return refuse(r.message);
    // Any other answer refuses without a message of its own; the old code is back all the same,
    // so the field never shows a customer the slip does not carry.
    return refuse(0);
  } catch (const com::ComError& error) {
    // Restores the field and the flag as `refuse` does, but leaves sending the input back to the
    // caller.
    ShowError(error);
    c_.controls.editCustomer.SetWindowText(stored);
    c_.flags.customerValid = !s.prevText.empty() && header.NSykhLink1OldID != 0;
    return false;
  }
}

// Besides the usual path, a code that no partner has can be registered on the spot: the clerk is
// asked, the code is tested, and only then does the dialog open.
bool HeaderChecks::CheckDirectDest() {
  ShipmentSlipHeader& header = c_.doc.Slip().header;
  const std::string text = c_.controls.editDirectDest.GetWindowText();
  const std::string stored = header.NSykhNTmsm3Tcd.Utf8();
  if (text == stored)
    return true;
  nuvclient::CNuvTbl2& grid = c_.controls.gridDirectDest;
  if (text.empty()) {
    slipkit::EmptyHeaderGrid(grid);
    header.NSykhCykOldID = 0;
    header.NSykhNTmsm3Tcd = {};
    header.NSykhMatch3PersonLastName = {};
    header.NSykhMatch3Person1stName = {};
    return true;
  }
  try {
    auto query = slipkit::CreateComponent<components::IMasterCodeQuery>(
        components::kClsidMasterCodeQueryComponent);
    ado::RecordsetPtr row;
    // A failed result becomes a ComError here, so it is shown by the handler below and not taken
    // for an unknown code.
    com::ThrowIfFailed(
        query->OpenPartner(1, 3, components::IMasterCodeQuery::kPartnerQuery, text, Date(), row));
    if (!row || NoRow(*row))
      return Refuse(1020, stored, 0, kItemDirectDest);
    row->MoveFirst();
    switch (ColumnInt(*row, "NTmsmResult")) {
      case components::kCodeUsable: {
        const std::string code = ColumnText(*row, "NTmsmTcd");
        const std::string last = ColumnText(*row, "NTmsmPersonLastName");
        const std::string first = ColumnText(*row, "NTmsmPerson1stName");
        // The code as the record has it goes into both the field and the slip, so the next check
        // finds them equal and passes without a query.
        c_.controls.editDirectDest.SetWindowText(code);
        header.NSykhNTmsm3Tcd.AssignUtf8(code);
        header.NSykhMatch3PersonLastName.AssignUtf8(last);
        header.NSykhMatch3Person1stName.AssignUtf8(first);
        header.NSykhCykOldID = ColumnInt(*row, "NTmsmOldID");
        slipkit::KeepHeaderGridRow(grid);
        grid.SetCellValue(0, "NAME1", 0, com::Variant(last));
        grid.SetCellValue(0, "NAME2", 0, com::Variant(first));
        grid.Redraw();
        return true;
      }
      // The one result that leaves the switch without returning, and so leads to the registration
      // question.
      case components::kCodeNoPartner:
        break;
      case 201:
        return Refuse(1020, stored, 1797, kItemDirectDest);
      case components::kCodePartnerNotAtDate:
        return Refuse(1020, stored, 2215, kItemDirectDest);
      default:
        // The field never shows a destination the slip does not carry.
        return Refuse(1020, stored, 1797, kItemDirectDest);
    }
    if (c_.doc.ShowMessage(5419, kQuestion) != ui::IDYES) {
      // Only the field is emptied; the slip keeps its destination for now. If the field is still
      // empty at the next check, that check clears the slip as well.
      c_.controls.editDirectDest.SetWindowText("");
      return false;
    }
    auto registration = slipkit::CreateComponent<components::IMasterRegistration>(
        components::kClsidMasterRegistration);
    if (const auto refusal = slipkit::RefuseNewDestinationCode(*registration, text, Date())) {
      c_.doc.ShowMessageText(*refusal, slipkit::kWarningBox);
      c_.controls.editDirectDest.SetWindowText("");
      return false;
    }
    return RegisterDirectDest(text);
  } catch (const com::ComError& error) {
    ShowError(error);
    return false;
  }
}

// Called by CheckDirectDest and calls it again once the dialog has ended with IDOK. The result of
// that second lookup is not used.
bool HeaderChecks::RegisterDirectDest(const std::string& code) {
  // The pages' failures are shown through the screen's own COM error box.
  const int32_t answer = slipkit::RunDestinationDialog(
      c_.form, Resources(), kCaption, code, Date(),
      [this](const com::ComError& error) { ShowError(error); }, openDialog_);
  if (answer != ui::IDOK) {
    c_.controls.editDirectDest.SetWindowText("");
    return false;
  }
  // Looked up again so that the new destination fills the block; registered, it passes.
  CheckDirectDest();
  return true;
}

bool HeaderChecks::CheckStaff() {
  ShipmentSlipHeader& header = c_.doc.Slip().header;
  const std::string text = c_.controls.editStaff.GetWindowText();
  if (text == header.NSykhEmployeeCode.Utf8())
    return true;
  // Returns true because an empty staff code is a valid entry; it serves both the emptied field
  // and the zeros below.
  const auto clear = [&] {
    c_.controls.capStaffName.SetWindowText("");
    header.NSykhTanOldID = 0;
    header.NSykhEmployeeCode = {};
    header.NSykhMatch2PersonName = {};
    return true;
  };
  if (text.empty())
    return clear();
  try {
    auto reader = slipkit::CreateComponent<components::IEmployeeRecordReader>(
        components::kClsidEmployeeRecordComponent);
    ado::RecordsetPtr rows;
    com::ThrowIfFailed(reader->ReadEmployee(kEmployeeByCode, 0, text, Date(), rows));
    // An emptied code is committed as zeros: unless someone has that code, nobody is meant.
    const bool zeros = text.find_first_not_of('0') == std::string::npos;
    // "0000" without such an employee clears the item, while an unknown "0012" is refused with
    // message 1793.
    if ((!rows || NoRow(*rows)) && zeros) {
      c_.controls.editStaff.SetWindowText("");
      return clear();
    }
    if (!rows || NoRow(*rows))
      return Refuse(1025, header.NSykhEmployeeCode.Utf8(), 1793, kItemStaff);
    rows->MoveFirst();
    const std::string code = ColumnText(*rows, "EmployeeCode");
    const std::string name =
        ColumnText(*rows, "EmployeeLastName") + " " + ColumnText(*rows, "Employee1stName");
    header.NSykhTanOldID = ColumnInt(*rows, "EmployeeOldID");
    c_.controls.editStaff.SetWindowText(code);
    header.NSykhEmployeeCode.AssignUtf8(code);
    header.NSykhMatch2PersonName.AssignUtf8(name);
    c_.controls.capStaffName.SetWindowText(FormatFieldText(name, 40));
    // Only with source 0 does the department follow the employee; otherwise the slip's department
    // is left alone.
    if (c_.s.defDeptSource == 0) {
      const std::string dept = ColumnText(*rows, "EmployeeSoshikiCode");
      // The emptiness test must come first: CheckDepartment takes an empty argument as the order
      // to check the field itself. With a code it only reports whether the department exists and
      // writes nothing, so the slip is filled here from the employee's row.
      if (!dept.empty() && CheckDepartment(dept)) {
        header.NSykhBmnOldID = ColumnInt(*rows, "EmployeeSoshikiOldID");
        header.NSykhSoshikiCode.AssignUtf8(dept);
        header.NSykhSoshikiName.AssignUtf8(ColumnText(*rows, "EmployeeSoshikiName"));
      } else {
        // The employee is accepted all the same; only the department is left empty.
        c_.doc.ShowMessage(5034, slipkit::kWarningBox);
        header.NSykhBmnOldID = 0;
        header.NSykhSoshikiCode = {};
        header.NSykhSoshikiName = {};
      }
      // Shown from the slip after either branch, so that the screen matches what was stored or
      // cleared.
      c_.controls.editDept.SetWindowText(header.NSykhSoshikiCode.Utf8());
      c_.controls.capDeptName.SetWindowText(header.NSykhSoshikiName.Utf8());
    }
    return true;
  } catch (const com::ComError& error) {
    ShowError(error);
    return false;
  }
}

// Works in two ways. Without a code it checks the department field and writes the result into the
// slip. With one, as CheckStaff calls it, it only answers whether that department exists at the
// date, and fields and slip stay untouched.
bool HeaderChecks::CheckDepartment(const std::string& code) {
  ShipmentSlipHeader& header = c_.doc.Slip().header;
  const bool itemMode = code.empty();
  const std::string text = itemMode ? c_.controls.editDept.GetWindowText() : code;
  if (itemMode) {
    if (text == header.NSykhSoshikiCode.Utf8())
      return true;
    if (text.empty()) {
      c_.controls.capDeptName.SetWindowText("");
      header.NSykhBmnOldID = 0;
      header.NSykhSoshikiCode = {};
      header.NSykhSoshikiName = {};
      return true;
    }
  }
  try {
    components::IMasterReader* reader = c_.doc.masters().reader(kDepartmentReader);
    if (reader == nullptr)
      throw com::ComError(com::E_POINTER);
    ado::RecordsetPtr rows;
    com::ThrowIfFailed(reader->GetMasterRs(kByCode, com::Variant(text), Date(), &rows));
    const bool found = rows && !NoRow(*rows);
    // Has to return before the zeros and the refusal below, which change the field and the slip.
    if (!itemMode)
      return found;
    // An emptied code is committed as zeros: no department is meant unless one has them.
    if (!found && text.find_first_not_of('0') == std::string::npos) {
      c_.controls.editDept.SetWindowText("");
      c_.controls.capDeptName.SetWindowText("");
      header.NSykhBmnOldID = 0;
      header.NSykhSoshikiCode = {};
      header.NSykhSoshikiName = {};
      return true;
    }
    if (!found)
      return Refuse(1032, header.NSykhSoshikiCode.Utf8(), 1794, kItemDept);
    rows->MoveFirst();
    const std::string deptCode = ColumnText(*rows, "SoshikiCode");
    c_.controls.editHelper2.SetWindowText(deptCode);
    c_.controls.editDept.SetWindowText(deptCode);
    header.NSykhSoshikiCode.AssignUtf8(deptCode);
    header.NSykhSoshikiName.AssignUtf8(ColumnText(*rows, "SoshikiName"));
    c_.controls.capDeptName.SetWindowText(header.NSykhSoshikiName.Utf8());
    header.NSykhBmnOldID = ColumnInt(*rows, "SoshikiOldID");
    return true;
  } catch (const com::ComError& error) {
    ShowError(error);
    return false;
  }
}

// One check for both header projects; `item` picks the field, the caption and the slip's members,
// and any item other than project 2 is treated as project 3.
bool HeaderChecks::CheckProject(int32_t item) {
  const bool second = item == kItemProject2;
  const int32_t field = second ? 1036 : 1040;
  nuvclient::CStaticCaption& name =
      second ? c_.controls.capProject2Name : c_.controls.capProject3Name;
  ShipmentSlipHeader& h = c_.doc.Slip().header;
  // References into the slip, so the assignments below change it directly. They are written only
  // for an emptied field or a project that was taken.
  int32_t& id = second ? h.NSykhPj2ID : h.NSykhPj3ID;
  auto& codeField = second ? h.NSykhPj2Code : h.NSykhPj3Code;
  auto& nameField = second ? h.NSykhPj2Name : h.NSykhPj3Name;
  const std::string text = c_.form.GetDlgItemText(field);
  const std::string stored = codeField.Utf8();
  if (text == stored)
    return true;
  if (text.empty()) {
    id = 0;
    codeField = {};
    nameField = {};
    c_.controls.editHelper2.SetWindowText("");
    name.SetWindowText("");
    return true;
  }
  try {
    nuvclient::CNUVOMaster2* master = c_.doc.masters().master(kProjectMaster);
    if (master == nullptr)
      throw com::ComError(com::E_POINTER);
    // The question about an ended project is handed over as a callback, so it is asked from within
    // the lookup. The call gets both the date on screen and the one stored in the slip.
    const slipkit::ProjectAnswer project = slipkit::LookUpProjectCode(
        *master, text, second ? "200" : "300", Date(), h.NSykhYmd1,
        [&] { return c_.doc.ShowMessage(slipkit::kProjectEnded, kQuestion) == ui::IDYES; });
    // A refusal of 0 restores the old code without a message, as Refuse shows none for 0.
    if (!project.taken)
      return Refuse(field, stored, project.refusal, item);
    id = project.id;
    codeField.AssignUtf8(project.code);
    nameField.AssignUtf8(project.name);
    name.SetWindowText(nameField.Utf8());
    c_.controls.editHelper2.SetWindowText(text);
    return true;
  } catch (const com::ComError& error) {
    ShowError(error);
    return false;
  }
}

}  // namespace j9460
