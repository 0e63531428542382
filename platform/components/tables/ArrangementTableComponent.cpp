#include "platform/components/tables/ArrangementTableComponent.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/components/query/RowWriter.h"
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

// A search condition of the navigation row: nullopt when the field is missing, EMPTY or NULL.
std::optional<com::Variant> Condition(const ado::Recordset& row, std::string_view field) {
  if (row.FieldIndex(field) < 0)
    return std::nullopt;
  com::Variant value = row.GetValue(field);
  if (value.vt() == com::VT_EMPTY || value.vt() == com::VT_NULL)
    return std::nullopt;
  return value;
}

// The first row of the query only: the nearest slip.
ado::RecordsetPtr Nearest(const TableQuery& slips) {
  database::Session& session = *database::Database::ThreadSession();
  database::Statement first = slips.Prepare(session);
  TableQuery one(Slips());
  one.Where("HanTehaiID", first.Step() ? first.Get(0) : com::Variant(int32_t{0}));
  return one.Open(session);
}

}  // namespace

HRESULT ArrangementTableComponent::GetLastSlip(const std::string& /*userContext*/, int16_t kind,
                                               int32_t /*cursor*/, int32_t /*lock*/,
                                               int32_t /*options*/, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IArrangementSlipNavigation::kIid, [&] {
    TableQuery slips(Slips());
    slips.Where("HanTehaiDkbn", com::Variant(kind)).OrderBy("HanTehaiID", true);
    rows = Nearest(slips);
    return com::S_OK;
  });
}

HRESULT ArrangementTableComponent::GetNextSlip(const std::string& /*userContext*/, int16_t kind,
                                               ado::Recordset* conditions, int32_t /*cursor*/,
                                               int32_t /*lock*/, int32_t /*options*/,
                                               ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IArrangementSlipNavigation::kIid, [&] {
    rows = Neighbour(kind, conditions, true);
    return com::S_OK;
  });
}

HRESULT ArrangementTableComponent::GetPreviousSlip(const std::string& /*userContext*/, int16_t kind,
                                                   ado::Recordset* conditions, int32_t /*cursor*/,
                                                   int32_t /*lock*/, int32_t /*options*/,
                                                   ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kInfo, IArrangementSlipNavigation::kIid, [&] {
    rows = Neighbour(kind, conditions, false);
    return com::S_OK;
  });
}

ado::RecordsetPtr ArrangementTableComponent::Neighbour(int16_t kind, ado::Recordset* conditions,
                                                       bool forward) {
  if (conditions == nullptr || conditions->IsBOF() || conditions->IsEOF())
    ThrowFailure(com::E_POINTER, "No navigation condition row");
  for (const std::string_view unserved : {"HanTehaiMei", "NSmsmScd"}) {
    if (Condition(*conditions, unserved))
      ThrowFailure(com::E_INVALIDARG, "The condition " + std::string(unserved) + " is not served");
  }
  TableQuery slips(Slips());
  slips.Where("HanTehaiDkbn", com::Variant(kind));
  const std::optional<com::Variant> from = Condition(*conditions, "HanTehaiID");
  if (from && from->ToI4() != 0)
    slips.Where("HanTehaiID", forward ? TableQuery::Op::Greater : TableQuery::Op::Less, *from);
  const struct {
    std::string_view low, high, column;
  } ranges[] = {{"HanTehaiYmd1F", "HanTehaiYmd1T", "HanTehaiYmd1"},
                {"HanTehaiDennoF", "HanTehaiDennoT", "HanTehaiDenno"},
                {"HanTehaiInputDateF", "HanTehaiInputDateT", "HanTehaiInputDate"}};
  for (const auto& range : ranges) {
    if (const auto low = Condition(*conditions, range.low))
      slips.Where(range.column, TableQuery::Op::GreaterOrEqual, *low);
    if (const auto high = Condition(*conditions, range.high))
      slips.Where(range.column, TableQuery::Op::LessOrEqual, *high);
  }
  if (const auto user = Condition(*conditions, "HanTehaiInputUserID"))
    slips.Where("HanTehaiInputUserID", *user);
  slips.OrderBy("HanTehaiID", !forward);
  return Nearest(slips);
}

HRESULT ArrangementTableComponent::SetApproval(const std::string& /*userContext*/, int32_t slipId,
                                               const std::string& approver, int32_t checkDate) {
  return ComponentCall::Run(kInfo, IArrangementApproval::kIid, [&] {
    TableQuery slip(Slips());
    slip.Where("HanTehaiID", com::Variant(slipId));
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
