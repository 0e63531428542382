#include "client/order/PartnerEntry.h"

#include <string>
#include <utility>

#include "client/common/NUVOMaster2.h"
#include "client/order/FormControls.h"
#include "client/order/J5240Doc.h"
#include "client/order/OrderServer.h"
#include "client/order/ViewState.h"
#include "platform/com/ErrorInfo.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {
namespace {

constexpr uint32_t kWarning = ui::MB_OK | ui::MB_ICONEXCLAMATION;

constexpr std::pair<int32_t, int32_t> kRefusals[] = {
    {200, 1772}, {201, 1774}, {204, 2215}, {205, 1799}, {206, 1798}, {207, 2184},
    {208, 2185}, {209, 2186}, {210, 2187}, {211, 2188}, {212, 2189}, {300, 1773},
    {303, 2216}, {304, 1836}, {305, 2190}, {306, 2191}, {307, 2192},
};

}  // namespace

int32_t PartnerEntry::RefusalMessage(int32_t result) {
  for (const auto& [code, message] : kRefusals)
    if (code == result)
      return message;
  return 0;
}

bool PartnerEntry::Refuse(int32_t message) {
  if (message != 0)
    doc_.ShowMessage(message, kWarning);
  form_.SetDlgItemText(ctl::kPartner, doc_.working().header.NJuchNTmsmTcd.Utf8());
  return false;
}

bool PartnerEntry::CheckPartnerCode() {
  const bool order = s_.orderReceived;
  const std::string code = form_.GetDlgItemText(ctl::kPartner);
  OrderSlipHeader& header = doc_.working().header;
  if (code.empty())
    return Refuse(order ? kNoCustomer : kNoSupplier);
  if (code == header.NJuchNTmsmTcd.Utf8() && header.NJuchLink1OldID != 0)
    return true;
  try {
    nuvclient::CNUVOMaster2* partners = doc_.masters().master(1);
    com::Variant found;
    if (partners == nullptr ||
        !partners->GetMaster(2, com::Variant(code), header.NJuchYmd1, &found))
      return Refuse(order ? kUnknownCustomer : kUnknownSupplier);
    const ado::RecordsetPtr master = ado::Recordset::FromVariant(found);
    const char* idColumn = order ? "NTmsmOldID" : "NRmsmOldID";
    const int32_t id = master && master->FieldIndex(idColumn) >= 0
                           ? nuvtools::LongValue(master->GetValue(idColumn))
                           : 0;
    const ado::RecordsetPtr row = OrderServer::PartyRow(doc_.caller(), id, header.NJuchYmd1);
    if (!row)
      return Refuse(0);
    const int32_t result = nuvtools::LongValue(row->GetValue("NTmsmResult"));
    if (result != 0)
      return Refuse(RefusalMessage(result));
    nuvrs::CWrapRs partyRow(row);
    doc_.lineInput().ReadCustomerRecord(partyRow);
  } catch (const com::ComError& error) {
    doc_.ShowComError(error);
    return Refuse(0);
  }
  // The partner's own settings go with the slip: the server prices and rounds by them.
  const PartySnapshot& p = doc_.lineInput().party();
  header.NJuchLink1OldID = p.NTmsmOldID;
  header.NJuchNTmsmTcd = p.NTmsmTcd.view();
  header.NJuchNTmsmBno = p.NTmsmBno;
  header.NJuchNTmsmKake = p.NTmsmKake;
  header.NJuchNTmsmKan = p.NTmsmKan;
  header.NJuchNTmsmHasu = p.NTmsmHasu;
  // The partner's staff and department, when it has them, until the clerk types others.
  if (p.EmployeeOldID != 0) {
    header.NJuchTanOldID = p.EmployeeOldID;
    header.NJuchEmployeeCode = p.EmployeeCode.view();
  }
  if (p.SoshikiOldID != 0) {
    header.NJuchBmnOldID = p.SoshikiOldID;
    header.NJuchSoshikiCode = p.SoshikiCode.view();
    header.NJuchSoshikiName = p.SoshikiName.view();
  }
  form_.SetDlgItemText(ctl::kPartner, p.NTmsmTcd.Utf8());
  // The fields show what the slip now carries: leaving them unchanged keeps it.
  form_.SetDlgItemText(ctl::kStaff, header.NJuchEmployeeCode.Utf8());
  form_.SetDlgItemText(ctl::kDepartment, header.NJuchSoshikiCode.Utf8());
  form_.SetDlgItemText(ctl::kDepartmentName, header.NJuchSoshikiName.Utf8());
  return true;
}

}  // namespace j5240
