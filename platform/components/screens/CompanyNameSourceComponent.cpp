#include "platform/components/screens/CompanyNameSourceComponent.h"

#include <vector>

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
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
    const auto& table = database::SchemaCatalogue::Instance().Table("MyComp");
    ado::RecordsetPtr found = database::SchemaCatalogue::Instance().EmptyRecordset(table);
    if (number == kOwnSet) {
      using Op = database::TableQuery::Op;
      database::TableQuery names(table);
      names.Where("MyCompStartDate", Op::LessOrEqual, com::Variant(nuvtools::Today()))
          .OrderBy("MyCompStartDate", true);
      ado::RecordsetPtr started = names.Open(*database::Database::ThreadSession());
      // The record in force: the latest that has started.
      if (!(started->IsBOF() && started->IsEOF())) {
        started->MoveFirst();
        const auto row = started->RowValues();
        std::vector<com::Variant> values(row.begin(), row.end());
        found->AppendRow(values);
        found->MoveFirst();
      }
    }
    *rows = found;
    return com::S_OK;
  });
}

}  // namespace components
