/*
 * Wraps the two MasterVersions reads as component calls for either partner master. The
 * PartnerMaster supplies table and column names; info and iid name the component and interface the
 * call runs as.
 */
#include "platform/components/masters/PartnerVersions.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

com::HRESULT ReadPartnerVersions(const ComponentInfo& info, const com::IID& iid,
                                 const PartnerMaster& master, int32_t count, const int32_t* ids,
                                 int32_t fromDate, int32_t toDate, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(info, iid, [&] {
    // Partners are matched on the history id here, not on the code.
    rows =
        MasterVersions::Read(info, master.table, master.oldIdColumn, count, ids, fromDate, toDate);
    return com::S_OK;
  });
}

com::HRESULT ReadPartnerByCode(const ComponentInfo& info, const com::IID& iid,
                               const PartnerMaster& master, const std::string& code, int32_t date,
                               ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(info, iid, [&] {
    // A code with no version at the date gives an empty recordset and S_OK.
    rows = MasterVersions::ReadAt(info, master.table,
                                  {{std::string(master.codeColumn), com::Variant(code)}}, date,
                                  master.oldIdColumn);
    return com::S_OK;
  });
}

}  // namespace components
