// Rows of the slips other slips are taken over from, written straight into their tables as their
// servers store them: a row of any table from its columns, a line of tissue in the line table of
// a slip kind, and an estimate of the sample company.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/TableWriter.h"
#include "platform/sample/SampleCompany.h"

namespace nuvo_test {

using Columns = std::vector<std::pair<std::string, com::Variant>>;

// A row of `table` with the given columns, the catalogue's defaults for the others; its id.
inline int32_t InsertRow(const std::string& table, const Columns& columns) {
  const auto& catalogue = database::SchemaCatalogue::Instance();
  ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
  row->AddNew();
  for (const auto& [column, value] : columns)
    row->SetValue(column, value);
  row->Update();
  const std::vector<int32_t> ids =
      database::TableWriter(*database::Database::ThreadSession(), catalogue.Table(table))
          .Insert(*row);
  return ids.empty() ? 0 : ids.front();
}

// Line `number` of a slip of kind `kind` in the line table of `prefix`: `quantity` packs of
// tissue at 100 at 10 %.
inline Columns SourceLine(const std::string& prefix, int16_t kind, int16_t number, int quantity) {
  using com::Currency;
  using com::Variant;
  namespace sample = components::sample;
  return {{prefix + "Dkbn", Variant(kind)},
          {prefix + "Eda", Variant(number)},
          {prefix + "NSmsmOldID", Variant(sample::kProductTissue)},
          {prefix + "Mkbn", Variant(int16_t{0})},
          {prefix + "Tax", Variant(int16_t{1})},
          {prefix + "TaxRate", Variant(Currency::Text("0.1"))},
          {prefix + "TaxRateShi", Variant(Currency::Text("0.1"))},
          {prefix + "TaxCode", Variant("14")},
          {prefix + "Mei", Variant("ティッシュ")},
          {prefix + "NEmsSoOldID", Variant(sample::kWarehouseMain)},
          {prefix + "Suryo", Variant(Currency::Int(quantity))},
          {prefix + "Tanka", Variant(Currency::Int(100))},
          {prefix + "Kingaku", Variant(Currency::Int(100 * quantity))},
          {prefix + "SumiFlg", Variant(int16_t{0})},
          {prefix + "Ruikei", Variant(Currency())}};
}

// What an estimate's header says of it.
struct SourceEstimate {
  int32_t date = 0;
  int32_t number = 501;
  int16_t conditionClass = 1;  // 0: not reflected yet
  int16_t account = 0;         // the order class it was made for
  int32_t customer = 0;        // the customer's history id; 0 none
};

// An estimate with one line of two packs of tissue at 100; its id.
inline int32_t InsertEstimate(const SourceEstimate& estimate) {
  using com::Variant;
  namespace sample = components::sample;
  const int32_t id = InsertRow("NMith", {{"NMithDkbn", Variant(int16_t{90})},
                                         {"NMithYmd1", Variant(estimate.date)},
                                         {"NMithDenno", Variant(estimate.number)},
                                         {"NMithNTmsmOldID", Variant(estimate.customer)},
                                         {"NMithKamoku", Variant(estimate.account)},
                                         {"NMithTanOldID", Variant(sample::kEmployeeYamada)},
                                         {"NMithBmnOldID", Variant(sample::kDepartmentSales)},
                                         {"NMithTax", Variant(int16_t{1})},
                                         {"NMithConditionClass", Variant(estimate.conditionClass)},
                                         {"NMithPj2ID", Variant(int32_t{0})},
                                         {"NMithPj3ID", Variant(int32_t{0})}});
  Columns line = SourceLine("NMitd", 90, 0, 2);
  std::erase_if(line, [](const auto& column) {
    return column.first == "NMitdSumiFlg" || column.first == "NMitdRuikei";
  });
  line.emplace_back("NMitdNMithID", Variant(id));
  InsertRow("NMitd", line);
  return id;
}

}  // namespace nuvo_test
