/*
 * Checks the partner code typed on the order form and fills the slip's header from the partner
 * found. CheckPartnerCode goes from the master lookup by code to the server's row for that partner
 * on the slip date; the row read is held by lineInput_, and ApplyPartnerToHeader copies it from
 * there. The header is not touched until the whole lookup has succeeded, so a refusal can put the
 * old code back from it.
 */
#include "client/order/PartnerEntry.h"

#include <string>
#include <utility>

#include "client/common/NUVOMaster2.h"
#include "client/order/FormControls.h"
#include "client/order/LineInput.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderServer.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenMode.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

// The server's result codes paired with message numbers; for example, result 210 shows message
// 2187.
constexpr std::pair<int32_t, int32_t> kRefusals[] = {
    {200, 1772}, {201, 1774}, {204, 2215}, {205, 1799}, {206, 1798}, {207, 2184},
    {208, 2185}, {209, 2186}, {210, 2187}, {211, 2188}, {212, 2189}, {300, 1773},
    {303, 2216}, {304, 1836}, {305, 2190}, {306, 2191}, {307, 2192},
};

}  // namespace

// A result not in the table gives 0, which Refuse takes as no message: the partner is still
// refused, but silently.
int32_t PartnerEntry::RefusalMessage(int32_t result) {
  for (const auto& [code, message] : kRefusals)
    if (code == result)
      return message;
  return 0;
}

// Returns false in each case, so a caller can return its result directly. Pass 0 when an error was
// already shown or there is no text for it.
bool PartnerEntry::Refuse(int32_t message) {
  if (message != 0)
    p_.messages.ShowMessage(message, slipkit::kWarningBox);
  p_.form.SetDlgItemText(ctl::kPartner, p_.slip.working().header.NJuchNTmsmTcd.Utf8());
  return false;
}

bool PartnerEntry::CheckPartnerCode() {
  const bool order = p_.state.orderReceived;
  const std::string code = p_.form.GetDlgItemText(ctl::kPartner);
  OrderSlipHeader& header = p_.slip.working().header;
  if (code.empty())
    return Refuse(order ? kNoCustomer : kNoSupplier);
  // An unchanged code needs no new lookup, but only if the header holds a partner ID; with ID 0
  // the same code is looked up again.
  if (code == header.NJuchNTmsmTcd.Utf8() && header.NJuchLink1OldID != 0)
    return true;
  try {
    nuvclient::CNUVOMaster2* partners = masters_.master(1);
    com::Variant found;
    if (partners == nullptr ||
        !partners->GetMaster(2, com::Variant(code), header.NJuchYmd1, &found))
      return Refuse(order ? kUnknownCustomer : kUnknownSupplier);
    const ado::RecordsetPtr master = ado::Recordset::FromVariant(found);
    const char* idColumn = order ? "NTmsmOldID" : "NRmsmOldID";
    // A missing record or ID column gives 0, and the server is then asked with that.
    const int32_t id = master && master->FieldIndex(idColumn) >= 0
                           ? nuvtools::LongValue(master->GetValue(idColumn))
                           : 0;
    const ado::RecordsetPtr row = OrderServer::PartyRow(CallerOf(mode_), id, header.NJuchYmd1);
    if (!row)
      return Refuse(0);
    const int32_t result = nuvtools::LongValue(row->GetValue("NTmsmResult"));
    if (result != 0)
      return Refuse(RefusalMessage(result));
    nuvrs::CWrapRs partyRow(row);
    // Fills the snapshot that ApplyPartnerToHeader reads through lineInput_.party(), so it has to
    // come before that call.
    lineInput_.ReadCustomerRecord(partyRow);
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
    return Refuse(0);
  }
  ApplyPartnerToHeader();
  return true;
}

void PartnerEntry::ApplyPartnerToHeader() {
  OrderSlipHeader& header = p_.slip.working().header;
  const PartySnapshot& p = lineInput_.party();
  const bool order = p_.state.orderReceived;
  // Must be read before the new ID overwrites the old one; it decides at the end whether the lines
  // are worked again.
  const bool hadPartner = header.NJuchLink1OldID != 0;
  // The partner's own settings go with the slip: the server prices and rounds by them.
  header.NJuchLink1OldID = p.NTmsmOldID;
  header.NJuchNTmsmTcd = p.NTmsmTcd.view();
  header.NJuchMatchPersonLastName = p.MatchPersonLastName.view();
  header.NJuchMatchPerson1stName = p.MatchPerson1stName.view();
  header.NJuchContactAddress1 = p.ContactAddress1.view();
  header.NJuchContactTav = p.ContactAddress2.view();
  header.NJuchContactTel = p.ContactTel.view();
  header.NJuchContactFax = p.ContactFax.view();
  header.NJuchContactEMail = p.ContactEMail.view();
  // Each mode fills only its own fields; the other mode's keep what they held.
  if (order) {
    header.NJuchNTmsmBno = p.NTmsmBno;
  } else {
    header.NJuchContactZipCode = p.ContactZipCode.view();
    header.NJuchNTmsmKeisyo = p.NTmsmKeisyo.view();
  }
  header.NJuchNTmsmKake = p.NTmsmKake;
  header.NJuchNTmsmKan = p.NTmsmKan;
  header.NJuchNTmsmHasu = p.NTmsmHasu;
  header.NJuchNTmsmOcdOldID = p.NTmsmOcdOldID;
  header.NJuchNTmsmOcd = p.NTmsmOcd.view();
  header.NJuchTax = p.NTmsmTax;
  // The names do not match across the two records: the snapshot's Match2PersonName becomes the
  // contact shown, and its Match3PersonName becomes the header's Match2PersonName, shown as the
  // staff name.
  header.NJuchTanmei = p.Match2PersonName.view();
  header.NJuchTanOldID = p.EmployeeOldID;
  header.NJuchEmployeeCode = p.EmployeeCode.view();
  header.NJuchMatch2PersonName = p.Match3PersonName.view();
  // The staff's department, when the master still holds it at the slip date.
  bool departmentKnown = false;
  if (p.SoshikiOldID != 0) {
    try {
      if (components::IMasterReader* departments = masters_.reader(1)) {
        ado::RecordsetPtr rows;
        com::ThrowIfFailedWithInfo(departments->GetMasterRs(2, com::Variant(p.SoshikiCode.Utf8()),
                                                            header.NJuchYmd1, &rows));
        departmentKnown = rows && rows->RecordCount() > 0;
      }
    } catch (const com::ComError& error) {
      // A failed lookup does not stop the partner from being applied; the department just counts
      // as not known.
      p_.messages.ShowComError(error);
    }
  }
  if (departmentKnown) {
    header.NJuchBmnOldID = p.SoshikiOldID;
    header.NJuchSoshikiCode = p.SoshikiCode.view();
    header.NJuchSoshikiName = p.SoshikiName.view();
  } else {
    // A partner with neither department nor staff is cleared without a warning. With staff 12 and
    // department 0 the warning appears, although no lookup was made.
    if (p.SoshikiOldID != 0 || p.EmployeeOldID != 0)
      p_.messages.ShowMessage(order ? kNoCustomerDepartment : kNoSupplierDepartment,
                              slipkit::kWarningBox);
    header.NJuchBmnOldID = 0;
    header.NJuchSoshikiCode.AssignUtf8("");
    header.NJuchSoshikiName.AssignUtf8("");
  }
  p_.form.SetDlgItemText(ctl::kPartner, p.NTmsmTcd.Utf8());
  p_.form.SetDlgItemText(ctl::kContact, header.NJuchTanmei.Utf8());
  p_.form.SetDlgItemText(ctl::kStaff, header.NJuchEmployeeCode.Utf8());
  p_.form.SetDlgItemText(ctl::kStaffName, header.NJuchMatch2PersonName.Utf8());
  p_.form.SetDlgItemText(ctl::kDepartment, header.NJuchSoshikiCode.Utf8());
  p_.form.SetDlgItemText(ctl::kDepartmentName, header.NJuchSoshikiName.Utf8());
  if (hooks.showPartnerPanel)
    hooks.showPartnerPanel();
  // Comes last, when the header already holds the new partner's settings. A slip's first partner
  // does not cause a recalculation.
  if (hadPartner && hooks.recalcAllLines)
    hooks.recalcAllLines();
}

}  // namespace j5240
