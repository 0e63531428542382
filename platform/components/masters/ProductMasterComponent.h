// Products (master query 63, NSmsm) and the versions of a list of products over a period.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

// Serves two interfaces from one object: MasterQueries answers the generic query calls from
// `kInfo` and `kQueries`, which it reads through the derived class, so both must stay public and
// keep their names; IProductReader adds the direct reads by history id.
class ProductMasterComponent
    : public com::Object<ProductMasterComponent, MasterQueries<ProductMasterComponent>,
                         IProductReader> {
 public:
  static constexpr ComponentInfo kInfo{kClsidProductMasterComponent, "ProductMasterComponent"};
  // GetQuery hands this list to the lookup of the requested number, so another master query is
  // served by adding its pair here.
  static constexpr MasterQuerySpec kQueries[] = {{kQueryProducts, "NSmsm"}};

  HRESULT ReadProducts(const std::string& userContext, int32_t count, const int32_t* ids,
                       int32_t fromDate, int32_t toDate, int32_t flag,
                       ado::RecordsetPtr& rows) override;
  HRESULT ReadProductColumns(const std::string& userContext, int32_t count, const int32_t* ids,
                             int32_t fromDate, int32_t toDate,
                             std::span<const std::string_view> columns,
                             ado::RecordsetPtr& rows) override;
  HRESULT ReadProduct(const std::string& userContext, int32_t productOldId, int32_t date,
                      ado::RecordsetPtr& rows) override;
};

}  // namespace components
