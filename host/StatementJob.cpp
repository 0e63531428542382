#include "host/StatementJob.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/JobStep.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/tools/TextValues.h"
#include "server/statement/NuvNSstMakingInterfaces.h"

namespace host {
namespace {

using com::Variant;
using nuvtools::TextValue;

constexpr int16_t kBilling = nuvnsstmaking::kBillingStatements;
constexpr int32_t kPeriodStart = 20240501;
constexpr int32_t kPeriodEnd = 20240531;
constexpr int16_t kClosingDay = 31;

}  // namespace

// The period and closing day, every billing customer, the normal issue with receipts listed,
// the program, and no other user named (the statements are registered in the caller's name).
ado::RecordsetPtr MayBillingConditions() {
  using database::ColumnType;
  using database::SchemaCatalogue;
  const std::vector<std::pair<std::string, Variant>> values = {
      {"SH_Kikan_Start", Variant(kPeriodStart)},
      {"SH_Kikan_End", Variant(kPeriodEnd)},
      {"SH_Smb", Variant(kClosingDay)},
      {"SH_Code_Start", Variant("")},
      {"SH_Code_End", Variant("")},
      {"SH_Ocd_OldID", Variant(int32_t{0})},
      {"SH_Keitai", Variant(int16_t{0})},
      {"SH_Out", Variant(int16_t{1})},
      {"SH_Only", Variant(int16_t{0})},
      {"SH_Yosi", Variant(int16_t{0})},
      {"SH_Bunrui", Variant(int16_t{0})},
      {"SH_Inji3", Variant(int16_t{1})},
      {"SH_Jyoken3", Variant(int16_t{0})},
      {"SH_Program", Variant("J7420")},
      {"SH_User", Variant("")},
      {"sh_identity", Variant("")},
      {"sh_vendortype", Variant(int16_t{0})}};
  std::vector<ado::FieldInfo> fields;
  for (const auto& [name, value] : values) {
    const ColumnType type = value.vt() == com::VT_I2   ? ColumnType::SmallInt()
                            : value.vt() == com::VT_I4 ? ColumnType::Int()
                                                       : ColumnType::NVarChar(13);
    fields.push_back(SchemaCatalogue::Field(name, type));
  }
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  record->AddNew();
  for (const auto& [name, value] : values)
    record->SetValue(name, value);
  record->Update();
  return record;
}

namespace {

// The stored statement of the period of customer `party`, as the billing statement component
// reads it back.
int PrintStoredStatement(std::FILE* out, components::IBillingStatement& stored,
                         const std::string& code, int32_t party) {
  ado::RecordsetPtr statements;
  const com::HRESULT hr = stored.GetStatements(kBilling, party, statements);
  if (com::FAILED(hr))
    return FailedStep(out, "GetStatements", hr);
  for (statements->MoveFirst(); !statements->IsEOF(); statements->MoveNext()) {
    if (statements->GetValue("NSstTo").ToI4() != kPeriodEnd)
      continue;
    std::fprintf(
        out,
        "  customer %s: carried in %s, received %s, sales %s, tax %s, sales with tax %s,"
        " new balance %s (registered by %s)\n",
        code.c_str(), TextValue(*statements, "NSstSei").c_str(),
        TextValue(*statements, "NSstNyu").c_str(), TextValue(*statements, "NSstUri").c_str(),
        TextValue(*statements, "NSstZei").c_str(), TextValue(*statements, "NSstKomi").c_str(),
        TextValue(*statements, "NSstZan").c_str(),
        TextValue(*statements, "NSstInputUserID").c_str());
  }
  return 0;
}

}  // namespace

int RegisterBillingStatements(std::FILE* out) {
  com::ComPtr<nuvnsstmaking::INUVONSstMaking> making;
  if (const int failed = CreateStep(out, nuvnsstmaking::kProgIdNUVONSstMaking, making))
    return failed;
  const ado::RecordsetPtr conditions = MayBillingConditions();
  int32_t registered = 0;
  com::HRESULT hr = making->CalcNSstProc(kBilling, conditions.get(), &registered);
  if (com::FAILED(hr))
    return FailedStep(out, "CalcNSstProc", hr);

  // The billed customers of the period, by code, from the run's summary.
  ado::RecordsetPtr parties;
  hr = making->GetNSstMirror(kBilling, conditions.get(), &parties);
  if (com::FAILED(hr))
    return FailedStep(out, "GetNSstMirror", hr);
  std::fprintf(out, "billing statements of 2024-05 (closing day %d) registered: %s\n", kClosingDay,
               registered == 1 ? "yes" : "none to register");
  com::ComPtr<components::IBillingStatement> stored;
  hr = com::CreateInstance(components::kClsidBillingStatementComponent, stored);
  if (com::FAILED(hr))
    return FailedStep(out, "creating the billing statement component", hr);
  for (parties->MoveFirst(); !parties->IsEOF(); parties->MoveNext()) {
    if (const int failed = PrintStoredStatement(out, *stored, TextValue(*parties, "NSstCode"),
                                                parties->GetValue("NSstNMstOldID").ToI4())) {
      return failed;
    }
  }
  return 0;
}

}  // namespace host
