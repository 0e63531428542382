/*
 * Finds the last or a neighbouring arrangement slip and stamps a slip as approved. The two
 * navigation methods only filter and order a query on HanTehai; Nearest then runs it, takes the id
 * of its first row and reads that one slip. The approval goes through RowWriter instead and reads
 * no slip first.
 */
#include "platform/components/tables/ArrangementTableComponent.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/components/query/RowWriter.h"
#include "platform/components/tables/NeighbourConditions.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"

namespace components {
namespace {

using database::TableQuery;

const database::TableDefinition& Slips() {
  return database::SchemaCatalogue::Instance().Table("HanTehai");
}

constexpr std::string_view kEqualConditions[] = {"HanTehaiInputUserID"};
constexpr std::string_view kUnservedConditions[] = {"HanTehaiMei", "NSmsmScd"};
constexpr NeighbourColumns kNeighbourColumns{
    .kind = "HanTehaiDkbn",
    .id = "HanTehaiID",
    .ranged = {"HanTehaiYmd1", "HanTehaiDenno", "HanTehaiInputDate"},
    .equal = kEqualConditions,
    .unserved = kUnservedConditions,
};

// The first row of the query only: the nearest slip.
ado::RecordsetPtr Nearest(const TableQuery& slips) {
  database::Session& session = *database::Database::ThreadSession();
  // Column 0 is taken as the slip's id, so HanTehaiID must stay the first column the query yields.
  database::Statement first = slips.Prepare(session);
  TableQuery one(Slips());
  // Without a match the id 0 is looked up, so the caller gets a recordset without a row, not null,
  // as long as no slip is stored under 0.
  one.Where("HanTehaiID", first.Step() ? first.Get(0) : com::Variant(int32_t{0}));
  return one.Open(session);
}

}  // namespace

ado::RecordsetPtr ArrangementTableComponent::LastSlips(int16_t kind) {
  TableQuery slips(Slips());
  // Descending by id: of the ids 3, 7 and 9, Nearest sees 9 first.
  slips.Where("HanTehaiDkbn", com::Variant(kind)).OrderBy("HanTehaiID", true);
  return Nearest(slips);
}

ado::RecordsetPtr ArrangementTableComponent::NeighbourSlips(int16_t kind,
                                                            const ado::Recordset& conditions,
                                                            bool forward) {
  TableQuery slips(Slips());
  // This must set the order as well as the filter, because Nearest takes whichever row comes
  // first.
  NarrowToNeighbours(slips, conditions, kNeighbourColumns, kind, forward);
  return Nearest(slips);
}

HRESULT ArrangementTableComponent::SetApproval(const std::string& /*userContext*/, int32_t slipId,
                                               const std::string& approver, int32_t checkDate) {
  return ComponentCall::Run(kInfo, IArrangementApproval::kIid, [&] {
    TableQuery slip(Slips());
    slip.Where("HanTehaiID", com::Variant(slipId));
    // Approver and date change in one update. The id is the only condition, so a slip approved
    // earlier is stamped again.
    const int64_t changed =
        RowWriter(*database::Database::ThreadSession(), Slips())
            .UpdateWhere(slip, {{"HanTehaiCheckUserID", com::Variant(approver)},
                                {"HanTehaiCheckDate", com::Variant(checkDate)}});
    if (changed == 0)
      ThrowFailure(com::E_FAIL, "No arrangement slip " + std::to_string(slipId));
    return com::S_OK;
  });
}

}  // namespace components
