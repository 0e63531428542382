#include "server/framework/OrderTaxLineRewrite.h"

#include <map>
#include <optional>
#include <string_view>

#include "platform/ado/AppendRow.h"
#include "platform/com/SameValue.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"

namespace framework {
namespace {

constexpr int16_t kOrderTaxLineKind = 7;

// What a stored tax line keeps of its own whatever is made: its id, the day it was first put in,
// and what the writers stamp.
bool KeptOfTheStored(std::string_view column) {
  return column == "NJucdID" || column == "NJucdInputDate" || column == "NJucdUpdateTime" ||
         column == "NJucdProgramClass" || column == "NJucdVendorType";
}

ado::RecordsetPtr LineLayout() {
  ado::RecordsetPtr rows;
  CheckComResult(nuvschema::MakeNJucdRecordset(rows));
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// A one-row copy of the current row of `from` in the order line layout.
ado::RecordsetPtr CopyOf(const ado::Recordset& from) {
  ado::RecordsetPtr copy = LineLayout();
  copy->AddNew();
  for (int32_t i = 0; i < copy->FieldCount(); ++i) {
    const std::string& name = copy->Field(i).name;
    if (from.FieldIndex(name) >= 0)
      copy->SetValue(i, from.GetValue(name));
  }
  copy->Update();
  copy->MoveFirst();
  return copy;
}

}  // namespace

void RewriteOrderTaxLines(const std::string& userContext, components::ITableQueryFactory& query,
                          components::IRecordWriter& writer, int32_t orderId,
                          ado::Recordset& made) {
  const ado::RecordsetPtr stored = ComponentQuery::Rows(query, database::kTableNJucd)
                                       .Equal("NJucdNHedID", com::Variant(orderId))
                                       .Equal("NJucdMkbn", com::Variant(kOrderTaxLineKind))
                                       .SortBy("NJucdEda")
                                       .Open(userContext, 3, 3, 3);
  std::map<int16_t, ado::RecordsetPtr> byNumber;
  if (!(stored->IsBOF() && stored->IsEOF())) {
    for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext())
      byNumber.emplace(nuvtools::ShortValue(*stored, "NJucdEda"), CopyOf(*stored));
  }
  if (!(made.IsBOF() && made.IsEOF())) {
    for (made.MoveFirst(); !made.IsEOF(); made.MoveNext()) {
      const auto found = byNumber.find(nuvtools::ShortValue(made, "NJucdEda"));
      if (found == byNumber.end()) {
        const ado::RecordsetPtr added = CopyOf(made);
        CheckComResult(
            writer.InsertRecords(userContext, database::kTableNJucd, added.get(), 0, 1, nullptr));
        continue;
      }
      ado::Recordset& line = *found->second;
      bool changed = false;
      for (int32_t i = 0; i < line.FieldCount(); ++i) {
        const std::string& name = line.Field(i).name;
        if (KeptOfTheStored(name) || made.FieldIndex(name) < 0 ||
            com::SameValue(line.ValueRef(i), made.GetValue(name)))
          continue;
        line.SetValue(i, made.GetValue(name));
        changed = true;
      }
      if (changed) {
        for (const char* stamp : {"NJucdProgramClass", "NJucdVendorType"})
          line.SetValue(stamp, made.GetValue(stamp));
        line.Update();
        line.MoveFirst();
        CheckComResult(writer.UpdateRecords(userContext, database::kTableNJucd, &line));
      }
      byNumber.erase(found);
    }
  }
  for (const auto& [number, line] : byNumber) {
    const ado::RecordsetPtr key = LineLayout();
    ado::AppendRow(*key, {{"NJucdID", line->GetValue("NJucdID")}});
    key->MoveFirst();
    CheckComResult(writer.DeleteRecords(userContext, database::kTableNJucd, key.get()));
  }
}

}  // namespace framework
