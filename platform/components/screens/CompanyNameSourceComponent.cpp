#include "platform/components/screens/CompanyNameSourceComponent.h"

#include "platform/components/company/OwnCompanyRecord.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/tools/Dates.h"

namespace components {
namespace {

// The company keeps its names in one set.
constexpr int32_t kOwnSet = 1;

}  // namespace

HRESULT CompanyNameSourceComponent::GetCompanyName(int32_t, int32_t, int32_t, int32_t number,
                                                   ado::RecordsetPtr* rows) {
  if (rows == nullptr)
    return ComponentCall::Report(kInfo, kIid, com::E_POINTER, "No place for the company name");
  *rows = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (number == kOwnSet) {
      *rows = OwnCompanyRecord(nuvtools::Today());
    } else {
      // Another set holds no names: MyComp's fields without a row.
      const auto& catalogue = database::SchemaCatalogue::Instance();
      *rows = catalogue.EmptyRecordset(catalogue.Table("MyComp"));
    }
    return com::S_OK;
  });
}

}  // namespace components
