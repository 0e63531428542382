/*
 * Commits the department and project codes typed in the order header. Each commit compares the
 * field with the working slip first, turns away bulk orders, clears the stored values for an empty
 * code, and otherwise looks the code up in its master at the slip date. The header holds the
 * accepted state: a refused entry is overwritten from it on screen. The project lookup is static
 * and takes its masters and messages as arguments, so it can be used without an instance.
 */
#include "client/order/HeaderCodeEntry.h"

#include <string>

#include "client/common/NUVOMaster2.h"
#include "client/order/FormControls.h"
#include "client/order/MasterAccess.h"
#include "client/order/OrderSlip.h"
#include "client/order/ScreenConstants.h"
#include "client/order/ViewState.h"
#include "client/slipkit/ScreenMessages.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/HResult.h"
#include "platform/rs/CWrapRs.h"
#include "platform/tools/NumericValues.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace j5240 {

// Checks run from existence to start to end, and the first refusal shows its own message before
// returning nullopt, so the caller adds none.
std::optional<HeaderCodeEntry::ProjectRow> HeaderCodeEntry::LookUpProject(
    MasterAccess& masters, const slipkit::ScreenMessages& messages, const std::string& code,
    const char* group, int32_t date) {
  nuvclient::CNUVOMaster2* projects = masters.master(kProjectMaster);
  if (projects == nullptr)
    throw com::ComError(com::E_POINTER);
  projects->ClearRefWndFilter();
  const ado::RecordsetPtr rows = projects->GetMasterByGroupCode(2, com::Variant(code), group, -1);
  if (!rows || rows->RecordCount() == 0) {
    messages.ShowMessage(kUnknownProject, slipkit::kWarningBox);
    return std::nullopt;
  }
  rows->MoveFirst();
  const int32_t start = nuvtools::LongValue(rows->GetValue("PjStartDate"));
  const int32_t end = nuvtools::LongValue(rows->GetValue("PjEndDate"));
  // The start date itself is accepted, while the end date already counts as ended; an end of 0
  // means no end date. With start 100 and end 200, dates 100 to 199 pass silently and 200 raises
  // the question.
  if (date < start) {
    messages.ShowMessage(kProjectNotStarted, slipkit::kWarningBox);
    return std::nullopt;
  }
  // An ended project is kept only when the clerk says so.
  if (end != 0 && date >= end &&
      messages.ShowMessage(kProjectEnded, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
    return std::nullopt;
  const nuvrs::CWrapRs row(rows);
  return ProjectRow{nuvtools::LongValue(rows->GetValue("PjID")), row.get_trimmedstr("PjCode"),
                    row.get_trimmedstr("PjName")};
}

bool HeaderCodeEntry::CommitDepartmentCode() {
  OrderSlipHeader& header = p_.slip.working().header;
  const std::string code = p_.form.GetDlgItemText(ctl::kDepartment);
  if (code == header.NJuchSoshikiCode.Utf8())
    return true;
  // Reads the header when called, not when defined: before the assignments it brings the old code
  // and name back, after them it shows the new ones.
  const auto restore = [&] {
    p_.form.SetDlgItemText(ctl::kDepartment, header.NJuchSoshikiCode.Utf8());
    p_.form.SetDlgItemText(ctl::kDepartmentName, header.NJuchSoshikiName.Utf8());
  };
  // True although the change is refused: the stored code is back in the field, so the clerk can
  // move on.
  if (header.NJuchKamoku == kBulkOrder) {
    p_.messages.ShowText(kBulkOrderDepartment, slipkit::kInformationBox);
    restore();
    return true;
  }
  if (code.empty()) {
    p_.form.SetDlgItemText(ctl::kDepartmentName, "");
    header.NJuchBmnOldID = 0;
    header.NJuchSoshikiCode.AssignUtf8("");
    header.NJuchSoshikiName.AssignUtf8("");
    return true;
  }
  try {
    components::IMasterReader* departments = masters_.reader(kDepartmentReader);
    if (departments == nullptr)
      throw com::ComError(com::E_POINTER);
    ado::RecordsetPtr rows;
    com::ThrowIfFailedWithInfo(
        departments->GetMasterRs(2, com::Variant(code), header.NJuchYmd1, &rows));
    if (!rows || rows->RecordCount() == 0) {
      restore();
      p_.messages.ShowMessage(kUnknownDepartment, slipkit::kWarningBox);
      return false;
    }
    rows->MoveFirst();
    const nuvrs::CWrapRs row(rows);
    header.NJuchSoshikiCode.AssignUtf8(row.get_trimmedstr("SoshikiCode"));
    header.NJuchSoshikiName.AssignUtf8(row.get_trimmedstr("SoshikiName"));
    header.NJuchBmnOldID = nuvtools::LongValue(rows->GetValue("SoshikiOldID"));
    restore();
    return true;
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
    restore();
    return false;
  }
}

bool HeaderCodeEntry::CommitHeaderProjectCode(int32_t item) {
  OrderSlipHeader& header = p_.slip.working().header;
  const bool second = item == kItemProject2;
  const int32_t field = second ? ctl::kProject2 : ctl::kProject3;
  const int32_t label = second ? ctl::kProject2Name : ctl::kProject3Name;
  // References to the chosen project's fields let one path serve both projects; any item other
  // than kItemProject2 is handled as project 3.
  int32_t& id = second ? header.NJuchPj2ID : header.NJuchPj3ID;
  auto& storedCode = second ? header.NJuchPj2Code : header.NJuchPj3Code;
  auto& storedName = second ? header.NJuchPj2Name : header.NJuchPj3Name;
  const std::string code = p_.form.GetDlgItemText(field);
  if (code == storedCode.Utf8())
    return true;
  const auto restore = [&] {
    p_.form.SetDlgItemText(field, storedCode.Utf8());
    p_.form.SetDlgItemText(label, storedName.Utf8());
  };
  if (header.NJuchKamoku == kBulkOrder) {
    p_.messages.ShowText(kBulkOrderProject, slipkit::kInformationBox);
    restore();
    return true;
  }
  if (code.empty()) {
    id = 0;
    storedCode.AssignUtf8("");
    storedName.AssignUtf8("");
    p_.form.SetDlgItemText(label, "");
    return true;
  }
  try {
    // The header is written after this returns a row, so a refusal or an error in the lookup
    // leaves the stored project unchanged.
    const std::optional<ProjectRow> project =
        LookUpProject(masters_, p_.messages, code, second ? "200" : "300", header.NJuchYmd1);
    if (!project) {
      restore();
      return false;
    }
    id = project->id;
    storedCode.AssignUtf8(project->code);
    storedName.AssignUtf8(project->name);
    restore();
    return true;
  } catch (const com::ComError& error) {
    p_.messages.ShowComError(error);
    restore();
    return false;
  }
}

}  // namespace j5240
