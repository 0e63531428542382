/*
 * Looks a named approver up in the user master, compares the name with the caller's, and picks the
 * catalogue text for a finished approval or closing. The functions share no state; an unknown user
 * comes back from FindSystemUser as "", which IsCallersAccount answers with false.
 */
#include "server/framework/ApproverCheck.h"

#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/tools/TextNormalizer.h"
#include "server/framework/ComFailure.h"

namespace framework {
namespace {

constexpr int32_t kApprovedText = 5893;
constexpr int32_t kWithdrawnText = 5894;
constexpr int32_t kClosedText = 6261;
constexpr int32_t kReopenedText = 6262;

}  // namespace

std::string FindSystemUser(components::ISystemUser& users, std::string_view userId) {
  ado::RecordsetPtr rows;
  CheckComResult(users.GetUsers(rows));
  std::string found;
  if (rows) {
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      const com::Variant id = rows->GetValue("SysUserID");
      // The type test comes first, so a null SysUserID is skipped. Both ids are compared before
      // any trimming: "ab " does not match "ab".
      if (id.vt() == com::VT_BSTR && id.bstr() == userId) {
        found = id.bstr();
        break;
      }
    }
  }
  nuvtools::NormalizeInPlace(found, nuvtools::kNormalizeTrim);
  return found;
}

bool IsCallersAccount(std::string_view approver, std::string_view callerName) {
  std::string caller(callerName);
  std::string named(approver);
  nuvtools::NormalizeInPlace(caller, nuvtools::kNormalizeTrim);
  nuvtools::NormalizeInPlace(named, nuvtools::kNormalizeTrim);
  // Without the empty test, a blank approver would equal a blank caller name.
  return !named.empty() && named == caller;
}

std::string ApprovalDoneText(bool approve) {
  return nvoresource::MessageText(approve ? kApprovedText : kWithdrawnText);
}

std::string ClosingDoneText(bool close) {
  return nvoresource::MessageText(close ? kClosedText : kReopenedText);
}

}  // namespace framework
