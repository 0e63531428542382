/*
 * Connects the abstract recordset interface to MemoryRecordset: the factories build one and,
 * except for Create, return it already open. Fields and rows to share are reached through a
 * dynamic_cast, so any other implementation gives null instead of an error.
 */
#include "platform/ado/Recordset.h"

#include "platform/ado/FieldLayout.h"
#include "platform/ado/MemoryRecordset.h"

namespace ado {

RecordsetPtr Recordset::Create() {
  return com::MakeObject<MemoryRecordset>();
}

RecordsetPtr Recordset::FromVariant(const com::Variant& v) {
  if (!v.IsObject())
    return nullptr;
  const com::ComPtr<com::IUnknown> object = v.unknown();
  return object.As<Recordset>();
}

com::Variant Recordset::ToVariant() {
  return com::Variant(com::ComPtr<com::IDispatch>(this));
}

// The types are ignored here: AppendRow converts and checks each value itself, so an
// implementation without a faster path needs no override.
void Recordset::AppendRowMadeAs(std::vector<com::Variant>& values,
                                std::span<const com::VarType> /*madeAs*/) {
  AppendRow(values);
}

void Recordset::TakeRow(std::vector<com::Variant>& values) {
  const std::span<const com::Variant> row = RowValues();
  // Copied before Delete, which lets go of the values the span points into.
  values.assign(row.begin(), row.end());
  Delete();
}

RecordsetPtr MakeRecordset(const std::vector<FieldInfo>& fields) {
  RecordsetPtr recordset = Recordset::Create();
  // Fields go in first, since AppendField refuses an open recordset.
  for (const FieldInfo& field : fields)
    recordset->AppendField(field);
  recordset->Open();
  return recordset;
}

SharedFields MakeFields(const std::vector<FieldInfo>& fields) {
  auto layout = std::make_shared<FieldLayout>();
  for (const FieldInfo& field : fields)
    layout->Append(field);
  return layout;
}

RecordsetPtr MakeRecordset(const SharedFields& fields) {
  auto recordset = com::MakeObject<MemoryRecordset>(fields);
  recordset->Open();
  return recordset;
}

SharedFields FieldsOf(const Recordset& rows) {
  const auto* memory = dynamic_cast<const MemoryRecordset*>(&rows);
  return memory != nullptr ? memory->Fields() : nullptr;
}

SharedRows ShareRows(const Recordset& rows) {
  const auto* memory = dynamic_cast<const MemoryRecordset*>(&rows);
  return memory != nullptr ? memory->ShareRows() : nullptr;
}

RecordsetPtr MakeRecordset(const SharedFields& fields, SharedRows rows) {
  auto recordset = com::MakeObject<MemoryRecordset>(fields);
  // Takes the place of Open, which would start without rows; OpenOn needs a closed recordset, as
  // this new one is.
  recordset->OpenOn(std::move(rows));
  return recordset;
}

int32_t FieldIndexNear(const Recordset& rows, std::string_view name, int32_t likely) {
  // A wrong or out-of-range hint costs only the lookup below. This comparison is case-sensitive,
  // so "NAME" against a field "Name" misses here and is found by FieldIndex.
  if (likely >= 0 && likely < rows.FieldCount() && rows.Field(likely).name == name)
    return likely;
  return rows.FieldIndex(name);
}

}  // namespace ado
