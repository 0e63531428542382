/*
 * Looks up a partner or product by its code as of a date. OpenPartner and Open choose the master,
 * and VersionAt reads the versions valid on the date. For partners and the stock check the answer
 * is exactly one row, made by CodeAnswer: a result code followed by the master's columns, so an
 * unusable code is reported as data rather than as a failed call. The price query hands back the
 * version rows as they are.
 */
#include "platform/components/masters/MasterCodeQueryComponent.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/components/interfaces/PartnerMasters.h"
#include "platform/components/masters/MasterVersions.h"
#include "platform/components/query/QueryConditions.h"
#include "platform/components/query/QuerySource.h"
#include "platform/database/Database.h"

namespace components {
namespace {

using com::Variant;

constexpr const ComponentInfo& kMasterCodeQueryInfo = MasterCodeQueryComponent::kInfo;

ado::RecordsetPtr VersionAt(std::string_view table, std::string_view codeColumn,
                            std::string_view oldIdColumn, const std::string& code, int32_t date) {
  return MasterVersions::ReadAt(kMasterCodeQueryInfo, table,
                                {{std::string(codeColumn), Variant(code)}}, date, oldIdColumn);
}

// Whether some version of `table` carries the code, at any date.
bool CodeExists(std::string_view table, std::string_view codeColumn, const std::string& code) {
  // No reference date is set on this query, which is why expired and future versions count too.
  const auto query =
      com::MakeObject<QueryConditions>(kMasterCodeQueryInfo, QuerySource::ForTable(table), false);
  ComponentCall::Check(query->Equal(std::string(codeColumn), Variant(code)));
  return query->Open(*database::Database::ThreadSession())->RecordCount() > 0;
}

// The value of an answer's column when there is no version: callers read the old id of any
// answer, so numbers are 0 and texts empty.
Variant Zero(ado::DataType type) {
  switch (type) {
    case ado::adSmallInt:
      return Variant(int16_t{0});
    case ado::adInteger:
      return Variant(int32_t{0});
    case ado::adBigInt:
      return Variant::Int64(0);
    case ado::adCurrency:
      return Variant(com::Currency{});
    case ado::adDouble:
      return Variant(0.0);
    case ado::adBSTR:
    case ado::adChar:
    case ado::adWChar:
    case ado::adVarChar:
    case ado::adLongVarChar:
    case ado::adVarWChar:
    case ado::adLongVarWChar:
      return Variant(std::string());
    default:
      return Variant();
  }
}

// One row: `resultColumn` := `result`, then the columns of `version` from its first row (zero
// or empty when it has none).
ado::RecordsetPtr CodeAnswer(std::string_view resultColumn, int32_t result,
                             const ado::Recordset& version) {
  // The result column takes index 0, so column i of version becomes field i + 1.
  std::vector<ado::FieldInfo> fields{{std::string(resultColumn), ado::adInteger}};
  for (int32_t i = 0; i < version.FieldCount(); ++i) {
    const ado::FieldInfo& field = version.Field(i);
    fields.push_back({field.name, field.type, field.definedSize});  // empty when no version
  }
  ado::RecordsetPtr answer = ado::MakeRecordset(fields);
  std::vector<Variant> values{Variant(result)};
  if (version.RecordCount() > 0) {
    // RowValues takes the current row, so callers put version on its first row beforehand.
    const auto row = version.RowValues();
    values.insert(values.end(), row.begin(), row.end());
  } else {
    // Starts at 1 because values already holds the result for field 0.
    for (size_t i = 1; i < fields.size(); ++i)
      values.push_back(Zero(fields[i].type));
  }
  answer->AppendRow(values);
  answer->MoveFirst();
  return answer;
}

ado::RecordsetPtr Partner(const PartnerMaster& master, const std::string& code, int32_t date) {
  const ado::RecordsetPtr version =
      VersionAt(master.table, master.codeColumn, master.oldIdColumn, code, date);
  int32_t result = kCodeUsable;
  // The second query runs only when no version holds at the date: a code valid for days 10 to 20
  // and asked for day 30 gives kCodePartnerNotAtDate, a code in no version gives kCodeNoPartner.
  if (version->RecordCount() == 0)
    result =
        CodeExists(master.table, master.codeColumn, code) ? kCodePartnerNotAtDate : kCodeNoPartner;
  else
    version->MoveFirst();
  return CodeAnswer(std::string(master.table) + "Result", result, *version);
}

// The first matching check wins, so a product with both flags nonzero answers kCodeStockNotShown.
// The row count must be tested first, as the flags can only be read from a row.
int32_t StockResult(const ado::Recordset& product) {
  if (product.RecordCount() == 0)
    return kCodeNoProduct;
  if (product.GetValue("NSmsmMkbn").ToI4() != 0)
    return kCodeStockNotShown;
  if (product.GetValue("NSmsmZkbn").ToI4() != 0)
    return kCodeStockNotKept;
  return kCodeUsable;
}

ado::RecordsetPtr StockCheck(const std::string& code, int32_t date) {
  const ado::RecordsetPtr product = VersionAt("NSmsm", "NSmsmScd", "NSmsmOldID", code, date);
  if (product->RecordCount() > 0)
    product->MoveFirst();
  return CodeAnswer("NSmsmResult", StockResult(*product), *product);
}

}  // namespace

// The lookup is made in the customer master whatever kind and side say.
HRESULT MasterCodeQueryComponent::OpenPartner(int16_t /*kind*/, int16_t /*side*/, int32_t queryId,
                                              const std::string& code, int32_t date,
                                              ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kMasterCodeQueryInfo, IMasterCodeQuery::kIid, [&] {
    if (queryId != kPartnerQuery)
      ThrowFailure(com::E_INVALIDARG, "No partner query " + std::to_string(queryId));
    rows = Partner(kCustomerMaster, code, date);
    return com::S_OK;
  });
}

// Only the listed pairs of kind and query are served. kProductKind opens prices alone, while
// kCheckKind also opens the stock check and the supplier lookup.
HRESULT MasterCodeQueryComponent::Open(int16_t kind, int32_t query, const std::string& code,
                                       int32_t date, ado::RecordsetPtr& rows) {
  rows = nullptr;
  return ComponentCall::Run(kMasterCodeQueryInfo, IMasterCodeQuery::kIid, [&] {
    // The prices of a product, asked for a sale's rate (kind 1) or a purchase's (kind 2): the
    // one product row holds both.
    if ((kind == kProductKind || kind == kCheckKind) && query == kProductPriceQuery) {
      // No result column here: a code with no version at the date shows as an empty recordset.
      rows = VersionAt("NSmsm", "NSmsmScd", "NSmsmOldID", code, date);
    } else if (kind == kCheckKind && query == kStockCheckQuery) {
      rows = StockCheck(code, date);
    } else if (kind == kCheckKind && query == kPartnerQuery) {
      // The same kPartnerQuery number means suppliers here and customers in OpenPartner.
      rows = Partner(kSupplierMaster, code, date);
    } else {
      ThrowFailure(com::E_INVALIDARG,
                   "No master query " + std::to_string(kind) + ", " + std::to_string(query));
    }
    return com::S_OK;
  });
}

}  // namespace components
