// Tax lines per rate group: a shipment tax line takes the product and code of the goods line of
// its group with the highest (lowest) tax, a group with goods lines and no tax line gets an empty
// one, the rate list's groups follow the tax-rate rows' eras, and an order-received slip gets its
// tax lines back with its sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RegistFixture.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "server/framework/ComponentQuery.h"
#include "server/shipment/regist/NSykRegistTaxLines.h"

namespace {

using com::HRESULT;
using nsyk_test::Column;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;
using namespace nuvnsykregist;

class ShipmentTaxLines : public nsyk_test::RegistTest {
 protected:
  // "<product>/<code>" the last line of `lines` (a tax line) takes.
  std::string Complete(ado::Recordset& header, ado::Recordset& lines) {
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                lines.MoveLast();
                regist::CompleteTaxLine(call, header, lines, taxRates_.Get(call));
              }),
              com::S_OK)
        << LastError();
    lines.MoveLast();
    return Shown(lines.GetValue("NSykdNSmsmOldID")) + "/" + Shown(lines.GetValue("NSykdTaxCode"));
  }

  // AddMissingTaxLines on `lines`; each appended line as "<rate>/<product>/<code>".
  std::vector<std::string> AddMissing(ado::Recordset& header, ado::Recordset& lines) {
    const int32_t before = lines.RecordCount();
    int32_t added = -1;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                added = regist::AddMissingTaxLines(call, header, lines, 3, taxRates_.Get(call));
              }),
              com::S_OK)
        << LastError();
    EXPECT_EQ(lines.RecordCount(), before + added);
    std::vector<std::string> appended;
    lines.MoveFirst();
    for (int32_t i = 0; i < before; ++i)
      lines.MoveNext();
    for (; !lines.IsEOF(); lines.MoveNext()) {
      EXPECT_EQ(Shown(lines.GetValue("NSykdMkbn")), "7");
      EXPECT_EQ(Shown(lines.GetValue("NSykdSotozei")), "0");
      EXPECT_EQ(Shown(lines.GetValue("NsykdDkbn")), "25");
      EXPECT_EQ(Shown(lines.GetValue("NSykdVendorType")), "3");
      EXPECT_EQ(Shown(lines.GetValue("NSykdConditionClass")), "1");
      EXPECT_EQ(Shown(lines.GetValue("NSykdInputDate")), "20240601");
      appended.push_back(Shown(lines.GetValue("NSykdTaxRate")) + "/" +
                         Shown(lines.GetValue("NSykdNSmsmOldID")) + "/" +
                         Shown(lines.GetValue("NSykdTaxCode")));
    }
    return appended;
  }

  regist::TaxRateTable taxRates_;
};

TEST_F(ShipmentTaxLines, ATaxLineTakesTheProductAndCodeOfItsGroupsLeadingGoodsLine) {
  Product(503, {});
  struct Good {
    int32_t product;
    const char* tax;
    const char* amount;
    std::vector<Column> more;
  };
  struct Row {
    const char* name;
    std::vector<Good> goods;
    const char* lineTax;
    int32_t headerId;
    const char* taken;
  };
  const std::vector<Column> untaken = {{"NSykdNJucdID", I4(77)}, {"NsykdSiji", I2(0)}};
  const Row rows[] = {
      {"the highest tax", {{501, "50", "500", {}}, {502, "80", "800", {}}}, "130", 0, "502/14"},
      {"equal taxes: the higher amount",
       {{501, "80", "900", {}}, {502, "80", "1000", {}}},
       "160",
       0,
       "502/14"},
      {"equal taxes and amounts: the first",
       {{501, "80", "1000", {}}, {502, "80", "900", {}}},
       "160",
       0,
       "501/14"},
      {"a negative tax line: the lowest",
       {{501, "-50", "-500", {}}, {502, "-80", "-800", {}}},
       "-130",
       0,
       "502/14"},
      {"another group does not count",
       {{501, "50", "500", {}}, {502, "80", "800", {{"NSykdTaxRate", Cy("0.08")}}}},
       "50",
       0,
       "501/14"},
      {"a new slip's untaken order line is no candidate",
       {{503, "0", "0", {{"NSykdMkbn", I2(1)}}}, {501, "80", "800", untaken}},
       "80",
       0,
       "503/14"},
      {"an update's is",
       {{503, "0", "0", {{"NSykdMkbn", I2(1)}}}, {501, "80", "800", untaken}},
       "80",
       40,
       "501/14"},
      {"a negative tax without candidate composes a return code",
       {{503, "0", "0", {{"NSykdTaxRate", Cy("0.08")}, {"NSykdTaxCode", Text("15")}}}},
       "-80",
       0,
       "503/24"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr header = ClientHeader({{"NSykhID", I4(row.headerId)}});
    const ado::RecordsetPtr lines = ClientLines();
    for (const Good& good : row.goods) {
      std::vector<Column> columns = {{"NSykdNSmsmOldID", I4(good.product)},
                                     {"NSykdSotozei", Cy(good.tax)},
                                     {"NSykdKingaku", Cy(good.amount)}};
      Merge(columns, good.more);
      AddLine(*lines, columns);
    }
    AddTaxLine(*lines, "0.1", "14", row.lineTax, {{"NSykdNSmsmOldID", I4(999)}});
    EXPECT_EQ(Complete(*header, *lines), row.taken);
  }
}

TEST_F(ShipmentTaxLines, AComposedCodeMarksTheReducedRateByTheLinesCodeKind) {
  struct Row {
    int16_t codeKind;  // NSykdTaxCodeKbn of the client's line
    const char* code;
  };
  for (const Row row : {Row{2, "15"}, Row{1, "13"}}) {
    SCOPED_TRACE(row.codeKind);
    const ado::RecordsetPtr header = ClientHeader();
    const ado::RecordsetPtr lines = ClientLines();
    AddLine(*lines, {{"NSykdTaxRate", Cy("0.1")}});
    AddTaxLine(*lines, "0.08", "", "8", {{"NSykdTaxCodeKbn", I2(row.codeKind)}});
    EXPECT_EQ(Complete(*header, *lines), std::string("501/") + row.code);
  }
}

TEST_F(ShipmentTaxLines, EveryGroupWithGoodsLinesAndNoTaxLineGetsAnEmptyOne) {
  struct Row {
    const char* name;
    int16_t taxMethod;
    std::vector<std::vector<Column>> lines;
    std::vector<std::string> appended;
  };
  const std::vector<Column> reduced = {{"NSykdTaxRate", Cy("0.08")},
                                       {"NSykdTaxCode", Text("15")},
                                       {"NSykdNSmsmOldID", I4(502)},
                                       {"NSykdSotozei", Cy("8")}};
  const std::vector<Column> standard = {{"NSykdSotozei", Cy("10")}};
  const Row rows[] = {
      {"tax method 1, a 10 % goods line", 1, {standard}, {"0.1/501/14"}},
      {"tax method 2", 2, {standard}, {"0.1/501/14"}},
      {"tax method 4 gets none", 4, {standard}, {}},
      {"tax method 0 gets none", 0, {standard}, {}},
      {"an empty tax line is a tax line",
       1,
       {standard, {{"NSykdMkbn", I2(7)}, {"NSykdSotozei", Cy("0")}}},
       {}},
      {"two groups, in the rate list's order",
       1,
       {reduced, standard},
       {"0.1/501/14", "0.08/502/15"}},
      {"a group's tax line leaves the other group's goods lines",
       1,
       {reduced, standard, {{"NSykdMkbn", I2(7)}, {"NSykdSotozei", Cy("10")}}},
       {"0.08/502/15"}},
      {"goods lines without tax: no representative", 1, {{{"NSykdSotozei", Cy("0")}}}, {"0.1/0/"}},
      {"tax-included goods lines are no goods lines here", 1, {{{"NSykdKomi", I2(1)}}}, {}},
      {"a rate the list lacks",
       1,
       {{{"NSykdTaxRate", Cy("0.05")}, {"NSykdTaxCode", Text("12")}}},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ado::RecordsetPtr header =
        ClientHeader({{"NSykhTax", I2(row.taxMethod)}, {"NSykhProgramClass", Text("J9460")}});
    const ado::RecordsetPtr lines = ClientLines();
    for (const auto& line : row.lines)
      AddLine(*lines, line);
    EXPECT_EQ(AddMissing(*header, *lines), row.appended);
  }
}

TEST_F(ShipmentTaxLines, ARatesEraIsItsRowsStartBeforeOrFromTheReform) {
  // 8 % of the old scheme (code "13", kind 1) from 2014 beside the new scheme's reduced 8 %.
  Insert("NTaxRate", {{"NTaxRateKbn", I2(1)},
                      {"NTaxRateRate", Cy("0.08")},
                      {"NTaxRateStartDate", I4(20140401)},
                      {"NTaxRateReducedTaxFlg", I2(0)}});
  const ado::RecordsetPtr header = ClientHeader();
  const ado::RecordsetPtr lines = ClientLines();
  AddLine(*lines,
          {{"NSykdTaxRate", Cy("0.08")}, {"NSykdTaxCode", Text("13")}, {"NSykdSotozei", Cy("8")}});
  AddLine(*lines, {{"NSykdTaxRate", Cy("0.08")},
                   {"NSykdTaxCode", Text("15")},
                   {"NSykdNSmsmOldID", I4(502)},
                   {"NSykdSotozei", Cy("16")}});
  const std::vector<std::string> expected = {"0.08/501/13", "0.08/502/15"};
  std::vector<std::string> appended = AddMissing(*header, *lines);
  std::sort(appended.begin(), appended.end());
  EXPECT_EQ(appended, expected);
}

class OrderTaxLines : public nsyk_test::RegistTest {
 protected:
  static void InsertOrder(int16_t taxMethod) {
    Insert("NJuch", {{"NJuchID", I4(900)},
                     {"NJuchDkbn", I2(80)},
                     {"NJuchTax", I2(taxMethod)},
                     {"NJuchConditionClass", I2(1)}});
  }
  static void InsertGoods(int32_t id, int32_t product, const char* rate, const char* code,
                          const char* tax, const char* fraction) {
    Insert("NJucd", {{"NJucdID", I4(id)},
                     {"NJucdNHedID", I4(900)},
                     {"NJucdDkbn", I2(80)},
                     {"NJucdEda", I2(static_cast<int16_t>(id % 100))},
                     {"NJucdMkbn", I2(0)},
                     {"NJucdKomi", I2(0)},
                     {"NJucdNSmsmOldID", I4(product)},
                     {"NJucdTaxRate", Cy(rate)},
                     {"NJucdTaxCode", Text(code)},
                     {"NJucdSotozei", Cy(tax)},
                     {"NJucdHasu", Cy(fraction)}});
  }
  static ado::RecordsetPtr Rows(const ShipmentCall& call, int32_t table, const char* order) {
    const auto orders =
        call.Create<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent);
    return framework::ComponentQuery::Rows(*orders, table)
        .SortBy(order)
        .Open(call.userContext, 3, 3, 3);
  }
  // Regenerates the order's tax lines; its tax lines afterwards as
  // "<Eda>:<rate>/<product>/<code>/<tax>/<fraction>/<condition>/<program>", by line number.
  std::vector<std::string> Regenerate() {
    std::vector<std::string> taxLines;
    EXPECT_EQ(Run([&](const ShipmentCall& call) {
                const ado::RecordsetPtr header = Rows(call, database::kTableNJuch, "NJuchID");
                const ado::RecordsetPtr lines = Rows(call, database::kTableNJucd, "NJucdEda");
                regist::RegenerateOrderTaxLines(call, "J9460", 3, *header, *lines);
                const ado::RecordsetPtr after = Rows(call, database::kTableNJucd, "NJucdEda");
                for (after->MoveFirst(); !after->IsEOF(); after->MoveNext()) {
                  if (Shown(after->GetValue("NJucdMkbn")) != "7")
                    continue;
                  std::string text = Shown(after->GetValue("NJucdEda")) + ":";
                  for (const char* column :
                       {"NJucdTaxRate", "NJucdNSmsmOldID", "NJucdTaxCode", "NJucdSotozei",
                        "NJucdHasu", "NJucdConditionClass", "NJucdProgramClass"}) {
                    text += Shown(after->GetValue(column));
                    text += column == std::string_view("NJucdProgramClass") ? "" : "/";
                  }
                  EXPECT_EQ(Shown(after->GetValue("NJucdNHedID")), "900");
                  EXPECT_EQ(Shown(after->GetValue("NJucdDkbn")), "80");
                  EXPECT_EQ(Shown(after->GetValue("NJucdVendorType")), "3");
                  taxLines.push_back(text);
                }
              }),
              com::S_OK)
        << LastError();
    return taxLines;
  }
};

TEST_F(OrderTaxLines, EachGroupWithTaxOrFractionGetsALineCarryingBothSums) {
  struct Goods {
    int32_t id;
    int32_t product;
    const char* rate;
    const char* code;
    const char* tax;
    const char* fraction;
  };
  struct Row {
    const char* name;
    int16_t taxMethod;
    std::vector<Goods> goods;
    std::vector<std::string> taxLines;
  };
  const Row rows[] = {
      {"fractions below a whole unit stay fractions",
       1,
       {{901, 501, "0.1", "14", "100", "0.4"}, {902, 502, "0.1", "14", "50", "0.3"}},
       {"10001:0.1/501/14/150/0.7/1/J9460"}},
      {"whole units of the fractions join the tax under method 1",
       1,
       {{901, 501, "0.1", "14", "100", "0.6"}, {902, 502, "0.1", "14", "50", "0.7"}},
       {"10001:0.1/501/14/151/0.3/1/J9460"}},
      {"but not under method 3",
       3,
       {{901, 501, "0.1", "14", "100", "0.6"}, {902, 502, "0.1", "14", "50", "0.7"}},
       {"10001:0.1/501/14/150/1.3/1/J9460"}},
      {"a group without tax and fraction gets none; groups numbered in list order",
       1,
       {{901, 502, "0.08", "15", "8", "0"},
        {902, 501, "0.1", "14", "0", "0"},
        {903, 501, "0.1", "14", "-30", "0"}},
       {"10001:0.1/501/14/-30/0/1/J9460", "10002:0.08/502/15/8/0/1/J9460"}},
      {"tax method 0 gets none", 0, {{901, 501, "0.1", "14", "100", "0"}}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Execute("DELETE FROM NJuch");
    Execute("DELETE FROM NJucd");
    InsertOrder(row.taxMethod);
    for (const Goods& goods : row.goods)
      InsertGoods(goods.id, goods.product, goods.rate, goods.code, goods.tax, goods.fraction);
    EXPECT_EQ(Regenerate(), row.taxLines);
  }
}

}  // namespace
