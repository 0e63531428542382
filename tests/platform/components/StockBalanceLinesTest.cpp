// A slip's lines move the stock balance of their product in their warehouse: lines of the same
// product and warehouse add up on one balance row, other pairs keep rows of their own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ComponentsFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/sample/SampleCompany.h"

namespace {

using namespace components;
using namespace components::sample;
using com::Variant;

class StockBalanceLinesTest : public nuvo_test::ComponentsFixture {
 protected:
  static ado::RecordsetPtr ReflectedSlip() {
    ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfh");
    header->AddNew();
    header->SetValue("NDfhConditionClass", Variant(int16_t{1}));
    header->Update();
    return header;
  }
  // The stock figure of a pair; nullopt when it has no balance row.
  std::optional<com::Currency> Stock(int32_t product, int32_t warehouse) {
    const std::string where = "NZmsNSmsmOldID = " + std::to_string(product) +
                              " AND NZmsNEmsSoOldID = " + std::to_string(warehouse);
    if (Count("NZms", where) == 0)
      return std::nullopt;
    EXPECT_EQ(Count("NZms", where), 1) << "one balance row per product and warehouse";
    return Scalar("SELECT NZmsZai FROM NZms WHERE " + where).cy();
  }
};

TEST_F(StockBalanceLinesTest, LinesOfOneProductAndWarehouseAddUpOnOneRow) {
  struct Line {
    int32_t product;
    int32_t warehouse;
    std::optional<const char*> quantity;
    int16_t kind;
  };
  const Line slip[] = {
      {kProductJuice, kWarehouseMain, "10", 0},  {kProductPen, kWarehouseOsaka, "2.5", 0},
      {kProductJuice, kWarehouseMain, "4", 0},   {kProductJuice, kWarehouseOsaka, "1", 0},
      {kProductPen, kWarehouseOsaka, "-2.5", 0}, {kProductJuice, kWarehouseMain, "100", 7},
      {kProductTea, kWarehouseMain, {}, 0},      {kProductJuice, kWarehouseMain, "0.25", 0},
  };
  ado::RecordsetPtr lines = database::SchemaCatalogue::Instance().EmptyRecordset("NDf");
  for (const Line& line : slip) {
    lines->AddNew();
    lines->SetValue("NDfNSmsmOldID", Variant(line.product));
    lines->SetValue("NDfNEmsSoOldID", Variant(line.warehouse));
    lines->SetValue("NDfSuryo",
                    line.quantity ? Variant(com::Currency::Text(*line.quantity)) : Variant::Null());
    lines->SetValue("NDfMkbn", Variant(line.kind));
    lines->Update();
  }
  auto balances = Create<IStockBalanceSlip>(kClsidStockBalanceComponent);

  struct Expected {
    const char* pair;
    int32_t product;
    int32_t warehouse;
    std::optional<com::Currency> afterOne;  // after the slip came in once
  };
  const Expected rows[] = {
      {"juice in main", kProductJuice, kWarehouseMain, com::Currency::Text("14.25")},
      {"pen in Osaka, cancelled out", kProductPen, kWarehouseOsaka, com::Currency()},
      {"juice in Osaka", kProductJuice, kWarehouseOsaka, com::Currency::Int(1)},
      {"tea without a quantity", kProductTea, kWarehouseMain, std::nullopt},
  };
  ASSERT_EQ(balances->ApplySlip(10, ReflectedSlip().get(), lines.get(), -1, "J6360", 0, ""),
            com::S_OK)
      << LastError();
  for (const Expected& row : rows) {
    SCOPED_TRACE(row.pair);
    EXPECT_EQ(Stock(row.product, row.warehouse), row.afterOne);
  }
  // A second slip adds to the rows the first made; taking both back leaves them at zero.
  ASSERT_EQ(balances->ApplySlip(10, ReflectedSlip().get(), lines.get(), -1, "J6360", 0, ""),
            com::S_OK);
  EXPECT_EQ(Stock(kProductJuice, kWarehouseMain), com::Currency::Text("28.5"));
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(balances->ApplySlip(10, ReflectedSlip().get(), lines.get(), 0, "J6360", 0, ""),
              com::S_OK);
  }
  for (const Expected& row : rows) {
    SCOPED_TRACE(row.pair);
    EXPECT_EQ(Stock(row.product, row.warehouse),
              row.afterOne ? std::optional(com::Currency()) : std::nullopt);
  }
  // Lines in another order than they are held count the same, and are left on their first.
  lines->Sort("NDfSuryo DESC");
  ASSERT_EQ(balances->ApplySlip(10, ReflectedSlip().get(), lines.get(), -1, "J6360", 0, ""),
            com::S_OK);
  for (const Expected& row : rows) {
    SCOPED_TRACE(row.pair);
    EXPECT_EQ(Stock(row.product, row.warehouse), row.afterOne);
  }
  EXPECT_EQ(lines->AbsolutePosition(), 1);
  EXPECT_EQ(lines->GetValue("NDfSuryo").cy(), com::Currency::Int(100));
}

}  // namespace
