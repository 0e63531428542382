/*
 * Answers product reads on NSmsm by history id: a list of products over a period, the same list
 * with chosen columns, and one product at a date. The methods clear `rows`, then read inside
 * ComponentCall::Run under the component's own identity and the IProductReader interface, leaving
 * the query itself to MasterVersions. No state is kept between calls.
 */
#include "platform/components/masters/ProductMasterComponent.h"

#include "platform/components/masters/MasterVersions.h"

namespace components {

HRESULT ProductMasterComponent::ReadProducts(const std::string& /*userContext*/, int32_t count,
                                             const int32_t* ids, int32_t fromDate, int32_t toDate,
                                             int32_t /*flag*/, ado::RecordsetPtr& rows) {
  // Cleared before the run, so a read that fails leaves the caller with null and not with an
  // earlier result.
  rows = nullptr;
  return ComponentCall::Run(kInfo, IProductReader::kIid, [&] {
    rows = MasterVersions::Read(kInfo, "NSmsm", "NSmsmOldID", count, ids, fromDate, toDate);
    return com::S_OK;
  });
}

HRESULT ProductMasterComponent::ReadProductColumns(const std::string& /*userContext*/,
                                                   int32_t count, const int32_t* ids,
                                                   int32_t fromDate, int32_t toDate,
                                                   std::span<const std::string_view> columns,
                                                   ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IProductReader::kIid, [&] {
    // The `{}` only holds the place of the parameter before `columns`; ReadProducts passes
    // neither.
    rows = MasterVersions::Read(kInfo, "NSmsm", "NSmsmOldID", count, ids, fromDate, toDate, {},
                                columns);
    return com::S_OK;
  });
}

HRESULT ProductMasterComponent::ReadProduct(const std::string& /*userContext*/,
                                            int32_t productOldId, int32_t date,
                                            ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IProductReader::kIid, [&] {
    rows = MasterVersions::ReadAt(kInfo, "NSmsm", {{"NSmsmOldID", com::Variant(productOldId)}},
                                  date, "NSmsmOldID");
    return com::S_OK;
  });
}

}  // namespace components
