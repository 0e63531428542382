#include "platform/components/services/PreWriteCheck.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {

HRESULT PreWriteCheck::Check(const std::string& userContext) {
  return ComponentCall::Run(kInfo, IPreWriteCheck::kIid, [&] {
    if (userContext.empty())
      ThrowFailure(com::E_INVALIDARG, "A slip is written only for a known user");
    database::TableQuery settings(database::SchemaCatalogue::Instance().Table("CompLast"));
    // The rows, not their count: the call reads the settings next, and is answered from what
    // this read kept (database/ReadCache.h).
    const ado::RecordsetPtr rows = settings.Open(*database::Database::ThreadSession());
    if (rows->IsBOF() && rows->IsEOF())
      ThrowFailure(com::E_FAIL, "The company settings are not set up");
    return com::S_OK;
  });
}

}  // namespace components
