// A new shipment slip from an order-received slip or an estimate through the reader's COM class:
// the lines still to ship (partly, fully and over-shipped order lines, finished and tax lines
// skipped), the tax line and totals, estimates, rates at the shipment date or the source's,
// warehouses gone since, refusals, and a built slip registered through the front.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../roads/RoadsFixture.h"

namespace {

using com::HRESULT;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Shown;
using nsyk_test::Text;

// Each test fills order or estimate tables, calls Build to run the reader's GetNSykNJucNMit on a
// caller header, and compares the returned header and lines with values worked out by hand. Kind
// 80 goes with an order id in NSykhNJuchID, kind 90 with an estimate id in NSykhNMithID. A refusal
// comes back in two ways: as a failed HRESULT, or as S_OK with NSykhResult 1, so the tests check
// both. The tests share the masters prepared in SetUp and change them with plain SQL, which makes
// the order of statements inside a test matter.
class ShipmentFromSource : public nsyk_test::RoadsTest {
 protected:
  // The base SetUp has to come first, since the two UPDATEs work on rows that are already in the
  // tables. The first UPDATE also runs before the insert of kind 2, which brings its own end date.
  void SetUp() override {
    RoadsTest::SetUp();
    Execute("UPDATE NTaxRate SET NTaxRateEndDate = 99991231");
    // The order lines' tax kind 2 (outside tax per line).
    Insert("NTaxRate", {{"NTaxRateKbn", I2(2)},
                        {"NTaxRateRate", Cy("0.1")},
                        {"NTaxRateStartDate", I4(20191001)},
                        {"NTaxRateEndDate", I4(99991231)},
                        {"NTaxRateReducedTaxFlg", I2(1)},
                        {"NTaxRateReducedTaxRate", Cy("0.08")}});
    // Gives the products warehouse 101, so the expected lines can name 101 and the fallback test
    // has a product warehouse to fall back to.
    Execute("UPDATE NSmsm SET NSmsmNEmsSoOldID = 101, NSmsmSoukoCode = 'W1'");
  }

  // The header and lines stay null when the call failed, and H and Lines dereference them
  // unchecked. A test therefore asserts hr before it reads either.
  struct Answer {
    HRESULT hr = com::S_OK;
    ado::RecordsetPtr header, lines;
    std::string H(std::string_view field) const { return Shown(header->GetValue(field)); }
    // Each line as "kind product quantity amount outside-tax fraction warehouse order-line".
    std::vector<std::string> Lines() const {
      std::vector<std::string> out;
      // An empty set is answered before MoveFirst is tried, so a refused build gives an empty
      // vector.
      if (lines->RecordCount() <= 0)
        return out;
      // The const on Lines covers the pointer, not the recordset's cursor: the loop leaves the
      // lines at EOF. Code that reads a single line afterwards has to call MoveFirst again.
      for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
        std::string text;
        for (const char* field :
             {"NSykdEda", "NSykdMkbn", "NSykdNSmsmOldID", "NSykdSuryo", "NSykdKingaku",
              "NSykdSotozei", "NSykdHasu", "NSykdNEmsSoOldID", "NSykdNJucdID"})
          text += (text.empty() ? "" : " ") + Shown(lines->GetValue(field));
        out.push_back(text);
      }
      return out;
    }
  };

  // Runs one build and unpacks its two out Variants. The header is left on its first row so that H
  // can read at once, while the lines are not positioned, so tests that read a line directly call
  // MoveFirst themselves.
  static Answer Build(int16_t kind, std::vector<nsyk_test::Column> header) {
    Answer answer;
    const ado::RecordsetPtr caller = ClientHeader(std::move(header));
    caller->MoveFirst();
    com::Variant h, l;
    answer.hr = Reader()->GetNSykNJucNMit(kind, caller.get(), &h, &l);
    // After a failure the Variants are not unpacked, which lets a test check just the code of a
    // failing build.
    if (com::SUCCEEDED(answer.hr)) {
      answer.header = ado::Recordset::FromVariant(h);
      answer.lines = ado::Recordset::FromVariant(l);
      answer.header->MoveFirst();
    }
    return answer;
  }
};

TEST_F(ShipmentFromSource, OrderLinesStillToShip) {
  InsertOrder();
  InsertOrderLine(1, 0);  // nothing delivered
  InsertOrderLine(2, 1, {{"NJucdRuikei", Cy("3")}, {"NJucdHaraiRuikei", Cy("2")}});  // 5 left
  InsertOrderLine(3, 2, {{"NJucdSumiFlg", I2(1)}});                                  // finished
  InsertOrderLine(4, 3, {{"NJucdMkbn", I2(7)}});                                     // tax line
  InsertOrderLine(5, 4, {{"NJucdRuikei", Cy("12")}});                                // over-shipped
  const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(1)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(built.H("NSykhResult"), "0");
  EXPECT_EQ(built.Lines(),
            (std::vector<std::string>{"0 0 501 10 1000 100 0 101 1", "1 0 501 5 500 50 0 101 2",
                                      "2 0 501 0 0 0 0 101 5", "0 7 501 0 0 150 0 0 0"}));
  // The goods total is 1000 + 500 + 0 and the outside tax total 150. The tax line adds no amount
  // of its own to the first total.
  EXPECT_EQ(built.H("NSykhKingaku1"), "1500");
  EXPECT_EQ(built.H("NSykhKingaku2"), "150");
}

// The steps build on one another: the order starts without lines, gets a tax line, then two goods
// lines, and is finally set to unreflected. Moving a step changes what the later ones see.
TEST_F(ShipmentFromSource, RefusalsAndAnUnreflectedSource) {
  InsertOrder();
  // No order of that id, and an order with tax lines only: refused, no lines.
  const Answer missing = Build(80, {{"NSykhNJuchID", I4(901)}});
  // This refusal is not an error code. The call succeeds and NSykhResult 1 carries the answer, so
  // a caller that checks just the HRESULT would miss it.
  ASSERT_EQ(missing.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(missing.H("NSykhResult"), "1");
  EXPECT_EQ(missing.lines->RecordCount(), 0);
  InsertOrderLine(4, 0, {{"NJucdMkbn", I2(7)}});
  const Answer taxOnly = Build(80, {{"NSykhNJuchID", I4(900)}});
  ASSERT_EQ(taxOnly.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(taxOnly.H("NSykhResult"), "1");
  EXPECT_EQ(taxOnly.lines->RecordCount(), 0);
  // A product gone at the shipment date: the line before it stays.
  InsertOrderLine(5, 1);
  InsertOrderLine(6, 2, {{"NJucdNSmsmOldID", I4(502)}});
  Execute("UPDATE NSmsm SET NSmsmKbnRealEndDate2 = 20240510 WHERE NSmsmOldID = 502");
  const Answer gone = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(3)}});
  ASSERT_EQ(gone.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(gone.H("NSykhResult"), "1");
  // Result 1 does not imply an empty slip. The line built before the missing product is returned,
  // together with a tax line for its 100.
  EXPECT_EQ(gone.Lines(),
            (std::vector<std::string>{"0 0 501 10 1000 100 0 101 5", "0 7 501 0 0 100 0 0 0"}));
  // An unreflected source fails with an HRESULT and a message, unlike the refusals above. The
  // UPDATE has no WHERE and would spoil the earlier builds, so it comes last.
  Execute("UPDATE NJuch SET NJuchConditionClass = 0");
  const Answer unreflected = Build(80, {{"NSykhNJuchID", I4(900)}});
  EXPECT_EQ(unreflected.hr, nuvnsykregist::NSYKREG_E_HEAD_INFO);
  EXPECT_EQ(nsyk_test::LastError(), "未反映登録の伝票からは入力できません。");
  com::Variant h, l;
  // A null header is refused before any result is handed out: both Variants must still be empty,
  // so a caller has nothing to unpack.
  EXPECT_EQ(Reader()->GetNSykNJucNMit(80, nullptr, &h, &l), nuvnsykregist::NSYKREG_E_RSCOUNT);
  EXPECT_TRUE(h.IsEmpty() && l.IsEmpty());
}

// The warehouse is looked for in three places: the order line's, then the product's, then the
// default with id 100 and code 0000. Each step takes away the one that answered before, so the
// steps have to stay in this order.
TEST_F(ShipmentFromSource, WarehousesGoneSinceFallBackToTheProductsOrTheDefault) {
  Warehouse(102, "W2", 20240501);
  InsertOrder();
  // The order line names warehouse 102, which is gone for this slip, while the product still has
  // 101 from SetUp. The build must answer 101 and also replace the code with W1.
  InsertOrderLine(1, 0, {{"NJucdNEmsSoOldID", I4(102)}});
  const Answer toProduct = Build(80, {{"NSykhNJuchID", I4(900)}});
  ASSERT_EQ(toProduct.hr, com::S_OK) << nsyk_test::LastError();
  toProduct.lines->MoveFirst();
  EXPECT_EQ(Shown(toProduct.lines->GetValue("NSykdNEmsSoOldID")), "101");
  EXPECT_EQ(Shown(toProduct.lines->GetValue("NSykdNEmsCode")), "W1");
  // Now the product points to the closed warehouse as well, which leaves the default.
  Execute("UPDATE NSmsm SET NSmsmNEmsSoOldID = 102, NSmsmSoukoCode = 'W2'");
  const Answer toDefault = Build(80, {{"NSykhNJuchID", I4(900)}});
  ASSERT_EQ(toDefault.hr, com::S_OK) << nsyk_test::LastError();
  toDefault.lines->MoveFirst();
  EXPECT_EQ(Shown(toDefault.lines->GetValue("NSykdNEmsSoOldID")), "100");
  EXPECT_EQ(Shown(toDefault.lines->GetValue("NSykdNEmsCode")), "0000");
  // With the default deleted there is nothing left to fall back to, and the whole build fails
  // instead of giving a line without a warehouse.
  Execute("DELETE FROM NEms WHERE NEmsOldID = 100");
  const Answer none = Build(80, {{"NSykhNJuchID", I4(900)}});
  EXPECT_EQ(none.hr, nuvnsykregist::NSYKREG_E_MST_NOT_EXIST);
}

// The same estimate is built twice, with the company setting changed in between, so the second
// build also shows that the reader picks up the new setting.
TEST_F(ShipmentFromSource, EstimatesAndTheSourcesRates) {
  Insert("NMith", {{"NMithID", I4(700)},
                   {"NMithDkbn", I2(90)},
                   {"NMithYmd1", I4(20240401)},
                   {"NMithTax", I2(1)},
                   {"NMithConditionClass", I2(1)}});
  // The stored rate 0.05 and code 13 differ from what the rate master gives for product 502, so
  // the result tells which of the two the build used. The amount is 4 x 250 = 1000.
  Insert("NMitd", {{"NMitdID", I4(1)},
                   {"NMitdNMithID", I4(700)},
                   {"NMitdDkbn", I2(90)},
                   {"NMitdEda", I2(0)},
                   {"NMitdMkbn", I2(0)},
                   {"NMitdNSmsmOldID", I4(502)},
                   {"NMitdNEmsSoOldID", I4(101)},
                   {"NMitdSuryo", Cy("4")},
                   {"NMitdTanka", Cy("250")},
                   {"NMitdKingaku", Cy("1000")},
                   {"NMitdTax", I2(2)},
                   {"NMitdKomi", I2(0)},
                   {"NMitdTaxRate", Cy("0.05")},
                   {"NMitdTaxRateShi", Cy("0.05")},
                   {"NMitdTaxCode", Text("13")},
                   {"NMitdTketa", I2(0)}});
  // Rates at the shipment date: product 502 is sold at the reduced rate.
  const Answer atDate = Build(90, {{"NSykhNMithID", I4(700)}, {"NSykhMotoDenpYmd", I4(1)}});
  ASSERT_EQ(atDate.hr, com::S_OK) << nsyk_test::LastError();
  // The caller sent 1 in this column and gets 0 back: the build overwrites the source date even
  // when the source's rates are not used.
  EXPECT_EQ(atDate.H("NSykhMotoDenpYmd"), "0");
  atDate.lines->MoveFirst();
  EXPECT_EQ(Shown(atDate.lines->GetValue("NSykdTaxRate")), "0.08");
  // An estimate has no order line to point to, so the link is 0. The tax below is 1000 x 0.08 =
  // 80, not the 50 that the estimate's own rate would give.
  EXPECT_EQ(Shown(atDate.lines->GetValue("NSykdNJucdID")), "0");
  EXPECT_EQ(Shown(atDate.lines->GetValue("NSykdSotozei")), "80");
  // Setting 1: the estimate's rate and code and its date.
  Execute("UPDATE CompLast SET CompLastTaxRateBaseDateHan = 1");
  const Answer kept = Build(90, {{"NSykhNMithID", I4(700)}});
  ASSERT_EQ(kept.hr, com::S_OK) << nsyk_test::LastError();
  // With the source's rates the header also takes the estimate's date, and the tax becomes 1000 x
  // 0.05 = 50.
  EXPECT_EQ(kept.H("NSykhMotoDenpYmd"), "20240401");
  kept.lines->MoveFirst();
  EXPECT_EQ(Shown(kept.lines->GetValue("NSykdTaxRate")), "0.05");
  EXPECT_EQ(Shown(kept.lines->GetValue("NSykdTaxCode")), "13");
  EXPECT_EQ(Shown(kept.lines->GetValue("NSykdSotozei")), "50");
}

// Under tax kind 0 the included tax is taken out of the price: 110 / 1.1 = 100 and 1100 / 1.1 =
// 1000. The tax-included flag must change to 0 along with them, or the price would be read as
// still holding tax.
TEST_F(ShipmentFromSource, ATaxIncludedOrderShippedWithoutTax) {
  InsertOrder({{"NJuchTax", I2(1)}});
  InsertOrderLine(1, 0,
                  {{"NJucdKomi", I2(1)},
                   {"NJucdTanka", Cy("110")},
                   {"NJucdKingaku", Cy("1100")},
                   {"NJucdTaxCode", Text("14")}});
  const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(0)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  built.lines->MoveFirst();
  EXPECT_EQ(Shown(built.lines->GetValue("NSykdKomi")), "0");
  EXPECT_EQ(Shown(built.lines->GetValue("NSykdTanka")), "100");
  EXPECT_EQ(Shown(built.lines->GetValue("NSykdKingaku")), "1000");
  EXPECT_EQ(Shown(built.lines->GetValue("NSykdSotozei")), "0");
  EXPECT_EQ(built.lines->RecordCount(), 1);  // no tax line under tax kind 0
}

// The loop includes 200 and so inserts 201 lines, one more than fits. The build returns the first
// 200 with result 1 instead of failing. Tax kind 0 keeps a tax line out of the count.
TEST_F(ShipmentFromSource, ASourceWithMoreLinesThanASlipHolds) {
  InsertOrder();
  for (int i = 0; i <= 200; ++i)
    InsertOrderLine(1 + i, static_cast<int16_t>(i));
  const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(0)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  EXPECT_EQ(built.H("NSykhResult"), "1");
  EXPECT_EQ(built.lines->RecordCount(), 200);
}

// Takes a build through to the stored rows, to show that the registration accepts what the reader
// hands out. With 4 of 10 delivered, 6 are open: amount 600, tax 60.
TEST_F(ShipmentFromSource, ABuiltSlipIsRegisteredThroughTheFront) {
  InsertOrder();
  InsertOrderLine(1, 0, {{"NJucdRuikei", Cy("4")}});
  const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(1)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  // The clerk ships the open quantity (instruction 1) as the screen sets it.
  built.lines->MoveFirst();
  // The field name is spelled with a small k here and in the skipped columns below, unlike its
  // neighbours.
  built.lines->SetValue("NsykdSiji", I2(1));
  built.lines->Update();
  // Reading and editing moved the cursors, so both recordsets are put back on their first rows
  // before they are handed over.
  built.header->MoveFirst();
  built.lines->MoveFirst();
  HRESULT hr = com::S_OK;
  const int32_t id = InsertSlip(*built.header, *built.lines, &hr);
  ASSERT_EQ(hr, com::S_OK) << nsyk_test::LastError();
  // Sorting by line kind puts the goods line (0) before the tax line (7), so the expected text
  // does not depend on the storage order. The tax line has no order line, hence its closing 0.
  EXPECT_EQ(Query("SELECT NSykdMkbn, NSykdSuryo, NSykdKingaku, NSykdSotozei, NSykdNJucdID FROM "
                  "NSykd WHERE NSykdNHedID = " +
                  std::to_string(id) + " ORDER BY NSykdMkbn"),
            "0|6|600|60|1\n7|0|0|60|0\n");
  EXPECT_EQ(Query("SELECT NSykhKingaku1, NSykhKingaku2, NSykhNJuchID FROM NSykh"), "600|60|900\n");
}

// Every column of the current rows but `skipped` that differs, as "name: built -> read".
std::vector<std::string> Differences(const ado::Recordset& built, const ado::Recordset& read,
                                     const std::set<std::string, std::less<>>& skipped) {
  // The loop goes over the built side's columns, so a column that exists just in the read side
  // goes unnoticed. Values are compared as shown text, which lets two types pass as equal when
  // they print alike.
  std::vector<std::string> out;
  for (int32_t i = 0; i < built.FieldCount(); ++i) {
    const std::string name = built.Field(i).name;
    if (skipped.contains(name))
      continue;
    const std::string a = Shown(built.GetValue(name));
    const std::string b = Shown(read.GetValue(name));
    if (a != b)
      out.push_back(name + ": " + a + " -> " + b);
  }
  return out;
}

// The columns the screen leaves unset it writes as an empty text or 0, as it writes every column.
void FillAsTheScreen(ado::Recordset& row) {
  // Works on the current row, so the caller has to position the recordset first. Columns that
  // already hold a value are kept, which preserves the order id, the tax kind and what the refresh
  // filled in.
  for (int32_t i = 0; i < row.FieldCount(); ++i) {
    const ado::FieldInfo& field = row.Field(i);
    if (!row.GetValue(field.name).IsNull())
      continue;
    switch (field.type) {
      case ado::adBSTR:
      case ado::adChar:
      case ado::adWChar:
      case ado::adVarChar:
      case ado::adLongVarChar:
      case ado::adVarWChar:
      case ado::adLongVarWChar:
        row.SetValue(field.name, Text(""));
        break;
      case ado::adDate:
      case ado::adDBTimeStamp:
        // Date 0.0 is the zero of the OLE date scale, the date counterpart of the 0 written to
        // numbers.
        row.SetValue(field.name, com::Variant::Date(0.0));
        break;
      default:
        row.SetValue(field.name, I4(0));
    }
  }
  row.Update();
}

// Builds a slip, registers it, reads it back and compares column by column. NULLs are removed from
// the order and the screen header beforehand, so that a NULL on one side and an empty text or 0 on
// the other do not show up as differences.
TEST_F(ShipmentFromSource, ABuiltSlipReadsBackAsBuiltInEveryColumn) {
  Execute("UPDATE NTmsm SET NTmsmTax = 1, NTmsmHasu = 2");
  // The order as the order server writes it: no column left NULL.
  std::vector<nsyk_test::Column> order;
  for (const char* text : {"NJuchTanmei", "NJuchTekmei", "NJuchChar1", "NJuchChar2", "NJuchChar3"})
    order.emplace_back(text, Text(""));
  for (const char* number :
       {"NJuchInt1", "NJuchInt2", "NJuchInt3", "NJuchInt4", "NJuchInt5", "NJuchMoney1",
        "NJuchMoney2", "NJuchMoney3", "NJuchMoney4", "NJuchMoney5"})
    order.emplace_back(number, I4(0));
  InsertOrder(order);
  InsertOrderLine(1, 0, {{"NJucdRuikei", Cy("4")}});
  InsertOrderLine(2, 1, {{"NJucdNSmsmOldID", I4(502)}, {"NJucdTaxRate", Cy("0.08")}});
  // Has to follow the two InsertOrderLine calls, because an UPDATE without a WHERE reaches just
  // the rows that exist by then.
  Execute(
      "UPDATE NJucd SET NJucdTketa = 0, NJucdMei = '', NJucdKikaku = '', NJucdColor = '', "
      "NJucdSize = '', NJucdTani = '', NJucdGentan = 0, NJucdBiko = '', NJucdBaitan = 0, "
      "NJucdHyo = 0, NJucdHyo2 = 0, NJucdInt1 = 0, NJucdInt2 = 0, NJucdInt3 = 0, NJucdInt4 = 0, "
      "NJucdInt5 = 0, NJucdMoney1 = 0, NJucdMoney2 = 0, NJucdMoney3 = 0, NJucdMoney4 = 0, "
      "NJucdMoney5 = 0, NJucdChar1 = '', NJucdChar2 = '', NJucdChar3 = '', NJucdHanExphID = 0, "
      "NJucdSItem1 = 0, NJucdSItem2 = 0, NJucdSItem3 = 0, NJucdUItem1 = 0, NJucdUItem2 = 0, "
      "NJucdUItem3 = 0");
  // The screen's header: the customer and staff as the refresh gives them, every column set.
  const ado::RecordsetPtr caller =
      ClientHeader({{"NSykhNJuchID", I4(900)}, {"NSykhNJuchDenno", I4(900)}, {"NSykhTax", I2(1)}});
  com::Variant refreshed, none;
  // The refresh runs on the header alone, with null for the lines. `none` is there to take the
  // unused second result.
  ASSERT_EQ(Reader()->GetLatestNSykMst(caller.get(), nullptr, &refreshed, &none), com::S_OK)
      << nsyk_test::LastError();
  const ado::RecordsetPtr screen = ado::Recordset::FromVariant(refreshed);
  screen->MoveFirst();
  // Comes after MoveFirst, since the filling works on the current row.
  FillAsTheScreen(*screen);
  com::Variant h, l;
  ASSERT_EQ(Reader()->GetNSykNJucNMit(80, screen.get(), &h, &l), com::S_OK)
      << nsyk_test::LastError();
  const ado::RecordsetPtr built = ado::Recordset::FromVariant(h);
  const ado::RecordsetPtr builtLines = ado::Recordset::FromVariant(l);
  // The clerk ships the open quantities (instruction 1) as the screen sets them.
  for (builtLines->MoveFirst(); !builtLines->IsEOF(); builtLines->MoveNext()) {
    // Tax lines are left as built; the instruction is set on goods lines (kind 0).
    if (builtLines->GetValue("NSykdMkbn").ToI4() == 0) {
      builtLines->SetValue("NsykdSiji", I2(1));
      builtLines->Update();
    }
  }
  built->MoveFirst();
  builtLines->MoveFirst();
  HRESULT hr = com::S_OK;
  const int32_t id = InsertSlip(*built, *builtLines, &hr);
  ASSERT_EQ(hr, com::S_OK) << nsyk_test::LastError();

  com::Variant earliest, rights, state, rh, rl;
  ASSERT_EQ(Reader()->GetNDenpyo(id, 25, &earliest, &rights, &state, &rh, &rl), com::S_OK)
      << nsyk_test::LastError();
  const ado::RecordsetPtr read = ado::Recordset::FromVariant(rh);
  const ado::RecordsetPtr readLines = ado::Recordset::FromVariant(rl);
  // What registering gives the slip (its id and number, the stamps, the in-transit total) and
  // what a stored slip does not keep (the source's date, the clerk's instruction, the in-transit
  // amount of a line, which the reader leaves to the registration).
  const std::set<std::string, std::less<>> headerSkipped = {
      "NSykhID",          "NSykhDenno",      "NSykhKingaku4",     "NSykhInputDate",
      "NSykhInputUserID", "NSykhUpdateTime", "NSykhProgramClass", "NSykhMotoDenpYmd"};
  const std::set<std::string, std::less<>> lineSkipped = {
      "NSykdID",           "NSykdNHedID", "NSykdInputDate",  "NSykdUpdateTime",
      "NSykdProgramClass", "NsykdSiji",   "NSykdSekisouGaku"};
  // A tax line is numbered from 10001 when stored, and the reader shows the product of its
  // first line where the build leaves the product's code and flags empty.
  std::set<std::string, std::less<>> taxLineSkipped = lineSkipped;
  // Starts from the goods lines' set, so what is skipped there is skipped for tax lines too. The
  // product flags are still compared on goods lines.
  taxLineSkipped.insert({"NSykdEda", "NSykdNSmsmScd", "NSykdNSmsmKomi", "NSykdNSmsmReducedTaxHan",
                         "NSykdNSmsmReducedTaxShi"});
  read->MoveFirst();
  built->MoveFirst();
  // Comparing with an empty vector, instead of testing for emptiness, makes a failure print the
  // names and values of the differing columns.
  EXPECT_EQ(Differences(*built, *read, headerSkipped), std::vector<std::string>{});
  // The slip number was skipped above, so it is checked here: it must equal the id that
  // registering returned.
  EXPECT_EQ(read->GetValue("NSykhDenno").ToI4(), id);
  // Two goods lines and two tax lines, one for each rate (0.1 and 0.08). This is an ASSERT because
  // the loop below moves both recordsets in step and needs a matching line on the built side.
  ASSERT_EQ(readLines->RecordCount(), 4);
  builtLines->MoveFirst();
  for (readLines->MoveFirst(); !readLines->IsEOF(); readLines->MoveNext(), builtLines->MoveNext()) {
    SCOPED_TRACE(Shown(readLines->GetValue("NSykdEda")));
    const bool taxLine = readLines->GetValue("NSykdMkbn").ToI4() == 7;
    EXPECT_EQ(Differences(*builtLines, *readLines, taxLine ? taxLineSkipped : lineSkipped),
              std::vector<std::string>{});
  }
}

// Goods at two rates give two tax lines, each with its own rate and code: 1000 x 0.1 = 100 under
// code 14 and 1000 x 0.08 = 80 under code 15. The reduced flag is 1 on the goods line of product
// 502 but 0 on its tax line.
TEST_F(ShipmentFromSource, StandardAndReducedRatesOnOneOrder) {
  InsertOrder();
  InsertOrderLine(1, 0);
  InsertOrderLine(2, 1, {{"NJucdNSmsmOldID", I4(502)}, {"NJucdTaxRate", Cy("0.08")}});
  const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(1)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  std::vector<std::string> rates;
  for (built.lines->MoveFirst(); !built.lines->IsEOF(); built.lines->MoveNext()) {
    std::string text;
    for (const char* field : {"NSykdMkbn", "NSykdTaxRate", "NSykdTaxCode", "NSykdTaxCodeKbn",
                              "NSykdNSmsmReducedTaxHan", "NSykdKingaku", "NSykdSotozei"})
      text += (text.empty() ? "" : " ") + Shown(built.lines->GetValue(field));
    rates.push_back(text);
  }
  EXPECT_EQ(rates, (std::vector<std::string>{"0 0.1 14 2 0 1000 100", "0 0.08 15 2 1 1000 80",
                                             "7 0.1 14 2 0 0 100", "7 0.08 15 2 0 0 80"}));
  EXPECT_EQ(built.H("NSykhKingaku1") + "|" + built.H("NSykhKingaku2"), "2000|180");
}

// The counterpart of the tax kind 0 case: the same order line under kind 2 stays tax-included at
// 110 and 1100. The tax inside is 1100 x 0.1 / 1.1 = 100, which goes to the inside tax column and
// the third total, while the outside tax stays 0.
TEST_F(ShipmentFromSource, ATaxIncludedOrderShippedUnderAnotherTaxKindKeepsItsPrices) {
  InsertOrder({{"NJuchTax", I2(1)}});
  InsertOrderLine(1, 0,
                  {{"NJucdKomi", I2(1)},
                   {"NJucdTanka", Cy("110")},
                   {"NJucdKingaku", Cy("1100")},
                   {"NJucdTaxCode", Text("14")}});
  const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(2)}});
  ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
  built.lines->MoveFirst();
  std::string line;
  for (const char* field :
       {"NSykdKomi", "NSykdTanka", "NSykdKingaku", "NSykdSotozei", "NSykdUchizei", "NSykdTaxCode"})
    line += (line.empty() ? "" : " ") + Shown(built.lines->GetValue(field));
  EXPECT_EQ(line, "1 110 1100 0 100 14");
  EXPECT_EQ(
      built.H("NSykhKingaku1") + "|" + built.H("NSykhKingaku2") + "|" + built.H("NSykhKingaku3"),
      "1100|0|100");
}

// The cap applies to goods and tax together. Two lines of 4600000000 make 9200000000, still below
// 9999999999, but the tax of 920000000 lifts the sum over it. The first total then takes the limit
// with the sign of the sum, and the other two become 0.
TEST_F(ShipmentFromSource, TotalsBeyondTheCapTakeTheLimit) {
  struct Case {
    const char* price;     // of each of two lines of 10
    const char* expected;  // NSykhKingaku1|2|3
  };
  const Case cases[] = {
      {"460000000", "9999999999|0|0"},
      {"-460000000", "-9999999999|0|0"},
      {"454545454.5", "9090909090|909090909|0"},  // the limit itself: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    // Each round inserts the order and its lines again under the same ids, so the rows of the
    // previous round have to go first.
    Execute("DELETE FROM NJuch");
    Execute("DELETE FROM NJucd");
    InsertOrder();
    // The multiplication is done in Currency, as 4600000000 would not fit a 32-bit integer and the
    // third price has a fraction.
    const com::Currency amount = com::Currency::Text(c.price) * com::Currency::Int(10);
    for (int32_t id : {1, 2})
      InsertOrderLine(id, static_cast<int16_t>(id - 1),
                      {{"NJucdTanka", Cy(c.price)},
                       {"NJucdTketa", I2(1)},
                       {"NJucdKingaku", com::Variant(amount)},
                       {"NJucdZan", com::Variant(amount)}});
    const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(1)}});
    ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
    EXPECT_EQ(
        built.H("NSykhKingaku1") + "|" + built.H("NSykhKingaku2") + "|" + built.H("NSykhKingaku3"),
        c.expected);
  }
}

// Open quantity on a return is -10 less what was already taken back: -10 + 4 = -6, -10 + 10 = 0,
// and -10 + 12 = 2, which is held at 0. The limit thus works from the other side than on a sale. A
// line with nothing left is still returned, but no tax line follows it.
TEST_F(ShipmentFromSource, AReturnLineShipsWhatIsLeftOfItsNegativeQuantityDownToNothing) {
  struct Case {
    const char* delivered;
    std::vector<std::string> lines;
  };
  // Taken back beyond the return: nothing is left, never a positive quantity (a sale).
  const Case cases[] = {
      {"-4", {"0 0 501 -6 -600 -60 0 101 1", "0 7 501 0 0 -60 0 0 0"}},
      {"-10", {"0 0 501 0 0 0 0 101 1"}},
      {"-12", {"0 0 501 0 0 0 0 101 1"}},
  };
  InsertOrder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delivered);
    // Just the lines are replaced between rounds; the order inserted before the loop is used by
    // all three.
    Execute("DELETE FROM NJucd");
    InsertOrderLine(1, 0,
                    {{"NJucdSuryo", Cy("-10")},
                     {"NJucdKingaku", Cy("-1000")},
                     {"NJucdRuikei", Cy(c.delivered)}});
    const Answer built = Build(80, {{"NSykhNJuchID", I4(900)}, {"NSykhTax", I2(1)}});
    ASSERT_EQ(built.hr, com::S_OK) << nsyk_test::LastError();
    EXPECT_EQ(built.Lines(), c.lines);
  }
}

}  // namespace
