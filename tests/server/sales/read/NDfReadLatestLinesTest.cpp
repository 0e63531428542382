// GetLatestNDfMst, the lines: product, warehouse, account, tax code kind, partner and project
// columns as the masters hold them on the slip date, one line back per line sent, in order.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "NDfReadLatestFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using LatestDetail = LatestMastersTest;

// One line of a slip and the columns it must come back with. `values` holds the columns the case
// sets itself, `expected` only those it checks, so a column in neither list goes unchecked.
struct LineCase {
  const char* name;
  // Passed to AddClientLine for this line alone, apart from the slip's own kind; the two are equal
  // in every table below.
  int16_t kind;
  int32_t product;
  std::vector<std::pair<std::string_view, Variant>> values;
  std::vector<std::pair<std::string_view, Variant>> expected;
};

// Sends one slip of `kind` with a line per case and checks each line's columns.
void LatestLinesCheck(int16_t kind, int32_t date, int32_t partner,
                      const std::vector<LineCase>& cases, Values header = {}) {
  auto lines = LatestMastersTest::ClientLines();
  for (const LineCase& c : cases) {
    LatestMastersTest::AddClientLine(*lines, c.kind, c.product);
    // Set after AddClientLine, so a case's value wins over whatever that call put in the same
    // column.
    for (const auto& [column, value] : c.values)
      lines->SetValue(column, value);
    lines->Update();
  }
  const Latest back = LatestMastersTest::Refresh(
      LatestMastersTest::ClientHeader(kind, date, partner, header), lines);
  // These ASSERTs leave only this helper, not the test: a caller that runs it several times goes
  // on with its next slip. The count must hold before the loop below asks for lines by index.
  ASSERT_EQ(back.hr, com::S_OK) << back.Describe();
  ASSERT_EQ(back.Lines()->RecordCount(), static_cast<int32_t>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto index = static_cast<int32_t>(i);
    // Line numbers count from 1 while the index counts from 0: the third case is index 2 and must
    // read 3. A dropped, merged or reordered line shows here, even where the same product is sent
    // twice.
    EXPECT_EQ(back.Line(index, "NDfEda"), S(static_cast<int16_t>(i + 1)));
    for (const auto& [column, value] : cases[i].expected)
      EXPECT_EQ(back.Line(index, column), value) << column;
  }
}

// All cases travel in one slip, so each also shows that its neighbours do not disturb it: a
// product or warehouse that is not found must leave the following lines' lookups intact.
TEST_F(LatestDetail, ProductsWarehousesAccountsAndTaxCodesOfASalesSlip) {
  // Tissue's classification 2 ends on the slip date; the notebook's too, but it is not stocked.
  Execute("UPDATE NSmsm SET NSmsmKbnRealEndDate2 = 20240215 WHERE NSmsmOldID IN (?, ?)",
          {L(sample::kProductTissue), L(sample::kProductNotebook)});
  // This value exempts the notebook from the classification's period. Without it the notebook
  // would be blanked like the tissue instead of answering P006.
  Execute("UPDATE NSmsm SET NSmsmMkbn = 4 WHERE NSmsmOldID = ?", {L(sample::kProductNotebook)});
  // The text a line still holds when its product was not looked up. A blank code means the
  // opposite: looked up and not found.
  const Variant typedCode = T("TYPED");
  // NDfMkbn decides how much is refreshed. With warehouse 999, a goods line falls back to the main
  // one, while kind 1 keeps 999 and its typed code but still gets product P005; kind 7 keeps the
  // typed product too. A 9 in NDfNSmsmZkbn therefore does not by itself tell a missed lookup from
  // an untouched line. Accounts have three outcomes: 3 is filled in, 99 blanks all three texts,
  // and none sent leaves the typed code. An unknown project also loses its ID, 99 becoming 0.
  const std::vector<LineCase> cases = {
      {"valid product",
       50,
       sample::kProductJuice,
       {},
       {{"NDfNSmsmScd", T("P001")},
        {"NDfNSmsmZkbn", S(1)},
        {"NDfNSmsmKomi", S(0)},
        {"NDfNSmsmReducedTaxHan", S(1)},
        {"NDfNEmsCode", T("0000")},
        {"NDfNEmsSoOldID", L(sample::kWarehouseMain)},
        {"NDfTankaFlag", S(1)},
        {"NDfTanka", M("100")}}},
      {"class ends on the slip date",
       50,
       sample::kProductTissue,
       {},
       {{"NDfNSmsmScd", T("")}, {"NDfNSmsmZkbn", S(9)}, {"NDfNSmsmReducedTaxShi", S(9)}}},
      {"not stocked stands", 50, sample::kProductNotebook, {}, {{"NDfNSmsmScd", T("P006")}}},
      {"no product", 50, 3999, {}, {{"NDfNSmsmScd", T("")}, {"NDfNSmsmKomi", S(9)}}},
      {"warehouse valid",
       50,
       sample::kProductPen,
       {{"NDfNEmsSoOldID", L(sample::kWarehouseOsaka)}},
       {{"NDfNEmsCode", T("0001")}, {"NDfNEmsSoOldID", L(sample::kWarehouseOsaka)}}},
      {"warehouse unknown: the default",
       50,
       sample::kProductPen,
       {{"NDfNEmsSoOldID", L(999)}},
       {{"NDfNEmsCode", T("0000")}, {"NDfNEmsSoOldID", L(sample::kWarehouseMain)}}},
      {"not a goods line keeps its warehouse",
       50,
       sample::kProductPen,
       {{"NDfNEmsSoOldID", L(999)}, {"NDfMkbn", S(1)}},
       {{"NDfNEmsCode", T("TYP")}, {"NDfNEmsSoOldID", L(999)}, {"NDfNSmsmScd", T("P005")}}},
      {"tax line keeps product and warehouse",
       50,
       sample::kProductPen,
       {{"NDfMkbn", S(7)}},
       {{"NDfNSmsmScd", typedCode}, {"NDfNSmsmZkbn", S(9)}, {"NDfNEmsCode", T("TYP")}}},
      {"account",
       50,
       sample::kProductJuice,
       {{"NDfAccountOldID", L(3)}},
       {{"NDfAccCode", T("1150")}, {"NDfAccName", T("売掛金")}, {"NDfAccLongName", T("売掛金")}}},
      {"account gone",
       50,
       sample::kProductJuice,
       {{"NDfAccountOldID", L(99)}},
       {{"NDfAccCode", T("")}, {"NDfAccName", T("")}, {"NDfAccLongName", T("")}}},
      {"no account keeps the typed texts",
       50,
       sample::kProductJuice,
       {},
       {{"NDfAccCode", T("ACC")}}},
      {"tax code in the master", 50, sample::kProductJuice, {}, {{"NDfTaxCodeKbn", S(2)}}},
      {"tax code not in the master",
       50,
       sample::kProductJuice,
       {{"NDfTaxCode", T("99")}},
       {{"NDfTaxCodeKbn", S(9)}, {"NDfTaxCode", T("99")}}},
      {"projects",
       50,
       sample::kProductJuice,
       {{"NDfPj1ID", L(sample::kProjectNewShop)}, {"NDfPj2ID", L(99)}},
       {{"NDfPj1ID", L(sample::kProjectNewShop)},
        {"NDfPj1Code", T("PJ-001")},
        {"NDfPj1Name", T("新店舗開設")},
        {"NDfPj2ID", L(0)},
        {"NDfPj2Code", T("")},
        {"NDfPJ3Name", T("")}}},
      {"same product twice", 50, sample::kProductJuice, {}, {{"NDfNSmsmScd", T("P001")}}},
  };
  LatestLinesCheck(50, 20240215, sample::kCustomerTokyo, cases);
}

// The slip date stays at 20240331, inside the detergent's first version, so only the arrival date
// in NDfhYmd3 can change the outcome.
TEST_F(LatestDetail, ArrivalDateFiltersTheProductsOfASalesSlip) {
  // The detergent's first version ends on 2024-04-01.
  struct Row {
    int32_t arrival;
    const char* detergent;
  };
  // Arrival 0 means no arrival date and filters nothing. 20240331 is the last day that passes;
  // 20240401 blanks the code rather than switching to the version that starts then. The juice
  // beside it must keep P001 each time.
  for (const Row& row : {Row{0, "P003"}, Row{20240331, "P003"}, Row{20240401, ""}}) {
    SCOPED_TRACE(row.arrival);
    LatestLinesCheck(
        50, 20240331, sample::kCustomerOsaka,
        {{"detergent", 50, sample::kProductDetergent, {}, {{"NDfNSmsmScd", T(row.detergent)}}},
         {"juice", 50, sample::kProductJuice, {}, {{"NDfNSmsmScd", T("P001")}}}},
        {{"NDfhYmd3", L(row.arrival)}});
  }
}

TEST_F(LatestDetail, PaymentAndReceiptLinesRefreshTheirPartner) {
  // Osaka's classification 2 ends on the slip date.
  Execute("UPDATE NTmsm SET NTmsmKbnRealEndDate2 = 20240215 WHERE NTmsmOldID = ?",
          {L(sample::kCustomerOsaka)});
  // The line's partner is looked up apart from the header's: here a supplier heads the slip and
  // customers stand on its lines. A partner that is not valid loses its code but keeps the typed
  // name, unlike an account, whose names are blanked as well. With no partner sent, the typed code
  // LNK stays.
  LatestLinesCheck(
      20, 20240215, sample::kSupplierHokkaido,
      {{"customer",
        20,
        0,
        {{"NDfLink1OldID", L(sample::kCustomerTokyo)}, {"NDfPj1ID", L(sample::kProjectInternal)}},
        {{"NDfLink1Code", T("C001")},
         {"NDfLink1ShortName", T("東京商店")},
         {"NDfNSmsmScd", T("TYPED")},
         {"NDfNEmsCode", T("TYP")},
         {"NDfPj1Code", T("PJ-003")}}},
       {"customer outside its periods",
        20,
        0,
        {{"NDfLink1OldID", L(sample::kCustomerOsaka)}},
        {{"NDfLink1Code", T("")}, {"NDfLink1ShortName", T("入力先")}}},
       {"no partner", 20, 0, {}, {{"NDfLink1Code", T("LNK")}}}});
  // The same rule with the sides exchanged: a customer heads the slip and suppliers stand on the
  // lines. The unknown 2999 again loses only its code.
  LatestLinesCheck(60, 20240215, sample::kCustomerTokyo,
                   {{"supplier",
                     60,
                     0,
                     {{"NDfLink1OldID", L(sample::kSupplierHokkaido)}},
                     {{"NDfLink1Code", T("S001")}, {"NDfTaxCodeKbn", S(9)}}},
                    {"supplier without a row",
                     60,
                     0,
                     {{"NDfLink1OldID", L(2999)}},
                     {{"NDfLink1Code", T("")}, {"NDfLink1LongName1", T("入力先名")}}}});
}

// The project sent does exist, so its ID turning 0 comes from the slip's kind and not from a
// failed lookup. The partner Tokyo exists as well, yet LNK stays: this kind does not refresh line
// partners. Both lines send warehouse 999, and only NDfDkbn 70 keeps it from becoming the main
// one.
TEST_F(LatestDetail, CompletionLinesLoseTheirProjects) {
  // Received lines (71) are goods lines like any other; a line of kind 70 keeps its warehouse.
  LatestLinesCheck(
      70, 20240215, 0,
      {{"received",
        70,
        sample::kProductJuice,
        {{"NDfNEmsSoOldID", L(999)},
         {"NDfPj1ID", L(sample::kProjectNewShop)},
         {"NDfLink1OldID", L(sample::kCustomerTokyo)}},
        {{"NDfNSmsmScd", T("P001")},
         {"NDfNEmsCode", T("0000")},
         {"NDfNEmsSoOldID", L(sample::kWarehouseMain)},
         {"NDfPj1ID", L(0)},
         {"NDfPj1Code", T("")},
         {"NDfTaxCodeKbn", S(9)},
         {"NDfLink1Code", T("LNK")}}},
       {"kind 70",
        70,
        sample::kProductJuice,
        {{"NDfDkbn", S(70)}, {"NDfNEmsSoOldID", L(999)}, {"NDfPj1ID", L(sample::kProjectNewShop)}},
        {{"NDfNEmsCode", T("TYP")}, {"NDfNEmsSoOldID", L(999)}, {"NDfPj1ID", L(0)}}}});
}

}  // namespace
