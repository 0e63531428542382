// The product lookup's tests: products, price and rate master rows, stock valuation rows and sets
// of the test's own written into the sample company, and GetNDfNSmsm asked through a reader made
// by ProgID with an instruction row of the layout "NSmsmOldID" as the entry screen fills it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "NDfReadFixture.h"
#include "platform/schema/EmptyLayouts.h"

namespace ndfread_test {

using Columns = std::vector<std::pair<std::string_view, Variant>>;

class ProductLookupTest : public NDfReadTest {
 public:
  static constexpr int32_t kDate = 20240515;
  static constexpr int32_t kOpen = 99991231;

  // A row of `table` from `defaults`, then `values` over them.
  static int32_t Insert(std::string_view table, const Columns& defaults, const Columns& values) {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    ado::RecordsetPtr row = catalogue.EmptyRecordset(table);
    row->AddNew();
    for (const auto& [column, value] : defaults)
      row->SetValue(column, value);
    for (const auto& [column, value] : values)
      row->SetValue(column, value);
    row->Update();
    const std::vector<int32_t> ids =
        database::TableWriter(session(), catalogue.Table(table)).Insert(*row);
    return ids.empty() ? 0 : ids.front();
  }

  // A version of product `oldId` valid from 2019-04-01 on: an ordinary, stocked, taxed (kind
  // 1) product of the main warehouse with whole unit prices and quantities, standard price 1000,
  // cost 600, purchase price 700, stock unit price 650; `values` change it.
  static void Product(int32_t oldId, const Columns& values = {}) {
    const Columns defaults = {{"NSmsmOldID", L(oldId)},
                              {"NSmsmScd", T("T" + std::to_string(oldId))},
                              {"NSmsmCode", T("T" + std::to_string(oldId))},
                              {"NSmsmName1", T("商品" + std::to_string(oldId))},
                              {"NSmsmKikaku", T("規格")},
                              {"NSmsmTani", T("個")},
                              {"NSmsmIri", S(12)},
                              {"NSmsmSyskbn", S(0)},
                              {"NSmsmMkbn", S(0)},
                              {"NSmsmZkbn", S(0)},
                              {"NSmsmKo", S(0)},
                              {"NSmsmTax", S(1)},
                              {"NSmsmKomi", S(0)},
                              {"NSmsmReducedTaxHan", S(0)},
                              {"NSmsmReducedTaxShi", S(0)},
                              {"NSmsmTketa", S(0)},
                              {"NSmsmSketa", S(0)},
                              {"NSmsmHyoka", S(0)},
                              {"NSmsmZtan", M("650")},
                              {"NSmsmGen", M("600")},
                              {"NSmsmHyo", M("1000")},
                              {"NSmsmStan", M("700")},
                              {"NSmsmBai1", M("950")},
                              {"NSmsmBai2", M("900")},
                              {"NSmsmBai3", M("850")},
                              {"NSmsmBai4", M("800")},
                              {"NSmsmBai5", M("750")},
                              {"NSmsmKakeGroupOldID", L(0)},
                              {"NSmsmNEmsSoOldID", L(sample::kWarehouseOsaka)},
                              {"NSmsmSoukoCode", T("0001")},
                              {"NSmsmSoukoName", T("大阪倉庫")},
                              {"NSmsmRealStartDate", L(20190401)},
                              {"NSmsmRealEndDate", L(kOpen)},
                              {"NSmsmKbnRealStartDate1", L(20190401)},
                              {"NSmsmKbnRealEndDate1", L(kOpen)},
                              {"NSmsmKbnRealStartDate2", L(20190401)},
                              {"NSmsmKbnRealEndDate2", L(kOpen)},
                              {"NSmsmKbnRealStartDate3", L(20190401)},
                              {"NSmsmKbnRealEndDate3", L(kOpen)},
                              {"NSmsmSoukoRealStartDate", L(20190401)},
                              {"NSmsmSoukoRealEndDate", L(kOpen)}};
    Insert("NSmsm", defaults, values);
  }

  // The price agreed for a party and product on a side (2 customers, 0 suppliers).
  static void AgreedPrice(int16_t side, int32_t party, int32_t product, std::string_view price) {
    Insert("NPms",
           {{"NPmsOldID", L(product)},
            {"NPmsDkbn", S(side)},
            {"NPmsNTmsmOldID", L(party)},
            {"NPmsNSmsmOldID", L(product)},
            {"NPmsTanka", M(price)},
            {"NPmsRealStartDate", L(20190401)},
            {"NPmsRealEndDate", L(kOpen)}},
           {});
  }

  // The rate of a party for a rate group, in per cent.
  static void GroupRate(int16_t side, int32_t party, int32_t group, int16_t rate) {
    Insert("Kake",
           {{"KakeOldID", L(group)},
            {"KakeDkbn", S(side)},
            {"KakeNTmsmOldID", L(party)},
            {"KakeKakeGroupOldID", L(group)},
            {"KakeRate", S(rate)},
            {"KakeRealStartDate", L(20190401)},
            {"KakeRealEndDate", L(kOpen)}},
           {});
  }

  // The screen's instruction for `product`: names, prices and costs from the masters, for the
  // customer Osaka at rank 0 without a rate, the slip of kDate with tax setting 1.
  static ado::RecordsetPtr Instruction(int32_t product, const Columns& values = {}) {
    ado::RecordsetPtr row;
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NSmsmOldID", row), com::S_OK);
    Fill(*row, product, values);
    return row;
  }

  // The order entry screen's instruction: the same with the field Hoho.
  static ado::RecordsetPtr OrderInstruction(int32_t product, int16_t hoho,
                                            const Columns& values = {}) {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    std::vector<ado::FieldInfo> fields =
        database::SchemaCatalogue::Fields(catalogue.Layout("NSmsmOldID"));
    fields.push_back(database::SchemaCatalogue::Field("Hoho", database::ColumnType::SmallInt()));
    ado::RecordsetPtr row = ado::MakeRecordset(fields);
    Fill(*row, product, values);
    row->SetValue("Hoho", S(hoho));
    row->Update();
    return row;
  }

  // GetNDfNSmsm; the answer's rows, the cursor on the first.
  static ado::RecordsetPtr Lookup(int16_t kind, const ado::RecordsetPtr& instruction,
                                  int32_t date = kDate, com::HRESULT expected = com::S_OK) {
    com::IDispatch* out = nullptr;
    EXPECT_EQ(CreateReader()->GetNDfNSmsm(kind, instruction.get(), date, &out), expected);
    return Adopt(out);
  }

  static std::string Text(const ado::Recordset& row, std::string_view column) {
    const Variant value = row.GetValue(column);
    return value.IsNull() || value.IsEmpty() ? "-" : value.ToText();
  }

 private:
  static void Fill(ado::Recordset& row, int32_t product, const Columns& values) {
    row.AddNew();
    const Columns defaults = {{"NSmsmOldID", L(product)},
                              {"Name", S(1)},
                              {"Tanka", S(1)},
                              {"Genka", S(1)},
                              {"NTmsmTcd", T("C002")},
                              {"NTmsmOldID", L(sample::kCustomerOsaka)},
                              {"Bno", S(0)},
                              {"Kake", S(0)},
                              {"Kan", S(0)},
                              {"Hasu", S(0)},
                              {"NDfhYmd1", L(kDate)},
                              {"NSetCode", S(0)},
                              {"NSetSuryo", M("1")},
                              {"NDfhTax", S(1)},
                              {"NDfhYmd3", L(0)}};
    for (const auto& [column, value] : defaults)
      row.SetValue(column, value);
    for (const auto& [column, value] : values)
      row.SetValue(column, value);
    row.Update();
  }
};

}  // namespace ndfread_test
