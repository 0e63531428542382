#include "server/arrangement/write/HanTehaiWriteChecks.h"

#include <optional>
#include <string_view>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/Dates.h"
#include "platform/tools/NumericValues.h"
#include "server/arrangement/HanTehaiWInterface.h"
#include "server/arrangement/common/ArrangementCall.h"
#include "server/arrangement/common/ArrangementMasters.h"
#include "server/arrangement/common/HanTehaiBase.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NumberSeries.h"
#include "server/framework/RecordsetRows.h"

namespace nuvhantehai::write {
namespace {

using com::Currency;
using com::Variant;
using framework::ComponentQuery;
using nuvtools::AmountValue;
using nuvtools::LongValue;

bool ProjectsExist(const ArrangementCall& call, const ado::Recordset& header) {
  struct Named {
    int32_t id;
    std::string_view classCode;
  };
  const Named named[] = {{LongValue(header, "HanTehaiPj1ID"), "100"},
                         {LongValue(header, "HanTehaiPj2ID"), "200"},
                         {LongValue(header, "HanTehaiPj3ID"), "300"}};
  std::vector<int32_t> ids;
  for (const Named& project : named) {
    if (project.id < 0)
      return false;
    if (project.id > 0)
      ids.push_back(project.id);
  }
  if (ids.empty())
    return true;
  const auto projects =
      call.Create<components::IMasterQuery>(components::kClsidProjectMasterComponent);
  ComponentQuery query = ComponentQuery::Master(*projects, components::kQueryProjects);
  for (const int32_t id : ids)
    query.OneOf("PjID", Variant(id));
  const ado::RecordsetPtr rows = query.Open(call.userContext, 3, 3, 1);
  for (const Named& project : named) {
    if (project.id == 0)
      continue;
    bool found = false;
    for (rows->MoveFirst(); !rows->IsEOF() && !found; rows->MoveNext()) {
      found = LongValue(*rows, "PjID") == project.id &&
              TrimmedText(*rows, "PjPjClassCode") == project.classCode;
    }
    if (!found)
      return false;
  }
  return true;
}

int Sign(Currency value) {
  return value > Currency() ? 1 : value < Currency() ? -1 : 0;
}

}  // namespace

void CheckClientValues(const ArrangementCall& call, ado::Recordset& header, ado::Recordset& lines) {
  header.MoveFirst();
  // The stored row takes the method's kind whatever the header says: a header of another kind
  // would be stored as an arrangement it was not sent as.
  if (const Variant kind = header.GetValue("HanTehaiDkbn");
      !kind.IsNull() && !kind.IsEmpty() &&
      nuvtools::ShortValue(header, "HanTehaiDkbn") != kArrangementSlip)
    call.Refuse(HANTEHAI_E_DKBN, kTextSlipKind);
  if (!framework::TextsAreUtf8(header))
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextUnusableText);
  if (const int32_t second = LongValue(header, "HanTehaiYmd2");
      second != 0 && !nuvtools::IsValidDate(second))
    call.Refuse(HANTEHAI_E_HEAD_INFO, kTextInvalidDate);
  const std::vector<int32_t> texts = framework::TextFields(lines);
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    if (!framework::TextsAreUtf8(lines, texts))
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextUnusableText);
  }
  lines.MoveFirst();
}

bool CheckHeaderMasters(const ArrangementCall& call, const ado::Recordset& header) {
  const int32_t date = LongValue(header, "HanTehaiYmd1");
  const auto employees =
      call.Create<components::IEmployeeReader>(components::kClsidEmployeeReaderComponent);
  ado::RecordsetPtr employee;
  framework::CheckComResult(employees->ReadEmployee(components::IEmployeeReader::kByOldId,
                                                    LongValue(header, "HanTehaiTanOldID"), "", date,
                                                    employee));
  if (framework::CheckedRows(employee)->IsEOF())
    return false;

  const auto departments =
      call.Create<components::IMasterQuery>(components::kClsidDepartmentMasterComponent);
  const ado::RecordsetPtr department =
      ComponentQuery::Master(*departments, components::kQueryDepartments)
          .ReferenceDate(date)
          .Equal("SoshikiOldID", Variant(LongValue(header, "HanTehaiBmnOldID")))
          .Open(call.userContext, 3, 3, 1);
  if (department->IsEOF() || !ProjectsExist(call, header))
    return false;

  const auto products =
      call.Create<components::IMasterQuery>(components::kClsidProductMasterComponent);
  const auto product = call.base.masters().ReadProduct(
      call, *products, LongValue(header, "HanTehaiNSmsmOldID"), date, true);
  if (!product || (product->NSmsmSyskbn != 0 && product->NSmsmSyskbn != 2))
    return false;

  const auto warehouses =
      call.Create<components::ITableQueryFactory>(components::kClsidWarehouseMasterComponent);
  return call.base.masters()
      .ReadWarehouse(call, *warehouses, LongValue(header, "HanTehaiNEmsSoOldID"), date, true)
      .has_value();
}

void CheckLines(const ArrangementCall& call, ado::Recordset& lines, bool update) {
  const auto orders =
      call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
  bool anyRequired = false;
  for (lines.MoveFirst(); !lines.IsEOF(); lines.MoveNext()) {
    const Currency required = AmountValue(lines, "HanTehaidSuryo2");
    const Currency ordered = AmountValue(lines, "HanTehaidSuryo");
    const int32_t supplier = LongValue(lines, "HanTehaidLink1OldID");
    const int32_t number = LongValue(lines, "HanTehaidDenno");
    if (required != Currency())
      anyRequired = true;
    if (ordered == Currency()) {
      if (supplier != 0 || number != 0)
        call.Refuse(HANTEHAI_E_DITL_INFO, kTextStockOnlyWithSupplier);
    } else {
      if (supplier == 0)
        call.Refuse(HANTEHAI_E_DITL_INFO, kTextNoSupplier);
      if (update && number == 0)
        call.Refuse(HANTEHAI_E_DITL_INFO, kTextNoOrderNumber);
      if (number < 0 || number > framework::kMaxSlipNumber)
        call.Refuse(HANTEHAI_E_DITL_INFO, kTextNumberRange);
    }
    if (Sign(ordered) * Sign(required) < 0)
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextSignsDiffer);
    if (required > Currency() && ordered > required)
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextOrderOverRequired);
    if (required < Currency() && ordered < required)
      call.Refuse(HANTEHAI_E_DITL_INFO, kTextNegativeOverRequired);
    if (update) {
      const ado::RecordsetPtr approved =
          ComponentQuery::Rows(*orders, database::kTableNJuch)
              .Equal("NJuchID", Variant(LongValue(lines, "HanTehaidNJuchID")))
              .Equal("NJuchDkbn", Variant(kPurchaseOrderSlip))
              .NotEqual("NJuchCheckDate", Variant(int32_t{0}))
              .Open(call.userContext, 3, 3, 1);
      if (!approved->IsEOF())
        call.Refuse(HANTEHAI_E_DITL_INFO, kTextOrderApproved);
    }
  }
  if (!anyRequired)
    call.Refuse(HANTEHAI_E_DITL_INFO, kTextAllRequiredZero);
  lines.MoveFirst();
}

}  // namespace nuvhantehai::write
