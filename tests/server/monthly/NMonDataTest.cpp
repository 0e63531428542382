// WriteNMonData: the row checks and their result codes, the update types, the derived rows of the
// expansions, and the older slip road that writes through it.
#include <gtest/gtest.h>

#include <memory>

#include "MonthlyTestSupport.h"
#include "platform/win/Clock.h"

namespace monthly_test {
namespace {

using components::sample::kCustomerNagoya;
using components::sample::kCustomerOsaka;
using components::sample::kCustomerTokyo;
using nuvnmon::KEY_TYPE_EXPAND_NONE;
using nuvnmon::KEY_TYPE_EXPAND_SHOHIN;
using nuvnmon::KEY_TYPE_EXPAND_TOKUI_ALL;
using nuvnmon::KEY_TYPE_EXPAND_TOKUI_NOINPUT;
using nuvnmon::KEY_TYPE_UPDATE_ADDITION;
using nuvnmon::KEY_TYPE_UPDATE_RENEWAL;
using nuvnmon::KEY_TYPE_UPDATE_RENEWALCHECK;

// One NMon row as a client gives it. The fields are variants, so a test can give any type.
struct NRow {
  // The defaults together form a row that passes every row check, so a test changes only the field
  // it is about. The integer width is part of the rule: account kind 2 is accepted as int16_t and
  // refused as int32_t.
  Variant kkbn = Variant(int16_t{2});
  Variant dkbn = Variant(int16_t{20});
  Variant oldId = Variant(int32_t{3001});
  // Outside partner rows this has to be exactly 0. Both 5 and a null are refused on the default
  // product row.
  Variant oldId2 = Variant(int32_t{0});
  Variant ym = Variant(int32_t{202405});
  // The amounts are kept as text and become Cy only in Recordset, which lets a test write "-2" as
  // easily as "2". The default net amount is the amount less the inner tax: 200 - 20 = 180.
  const char* quantity = "2";
  const char* amount = "200";
  const char* grossProfit = "60";
  const char* netAmount = "180";
  const char* innerTax = "20";

  // Builds a new set holding the same row as many times as asked. The counts 0 and 2 exist for the
  // test that WriteNMonData takes exactly one row.
  ado::RecordsetPtr Recordset(int rows = 1) const {
    ado::RecordsetPtr set = ado::Recordset::Create();
    // The key fields are declared as variants so that a null or an integer of the wrong width
    // reaches WriteNMonData as given, instead of being converted to the column's type on the way.
    for (const char* name : {"NMonKkbn", "NMonDkbn", "NMonOldID", "NMonOldID2", "NMonYm"})
      set->AppendField(name, ado::adVariant);
    for (const char* name : {"NMonXuris", "NMonXurig", "NMonXuria", "NMonXurij", "NMonXuriz"})
      set->AppendField(name, ado::adCurrency);
    // ADO takes new fields only while a recordset is closed, so both AppendField loops have to run
    // before this.
    set->Open();
    for (int i = 0; i < rows; ++i) {
      set->AddNew();
      set->SetValue("NMonKkbn", kkbn);
      set->SetValue("NMonDkbn", dkbn);
      set->SetValue("NMonOldID", oldId);
      set->SetValue("NMonOldID2", oldId2);
      set->SetValue("NMonYm", ym);
      set->SetValue("NMonXuris", Variant(Cy(quantity)));
      set->SetValue("NMonXurig", Variant(Cy(amount)));
      set->SetValue("NMonXuria", Variant(Cy(grossProfit)));
      set->SetValue("NMonXurij", Variant(Cy(netAmount)));
      set->SetValue("NMonXuriz", Variant(Cy(innerTax)));
      set->Update();
    }
    return set;
  }
};

// Makes a row of data kind 10, where the second id is the billing partner and may be other than 0.
// The quantity is 0 because a derived partner row does not take the quantity when it is first
// inserted; with 0, the base row and its derived rows carry the same amounts after one call.
NRow PartnerRow(int32_t partner = kCustomerNagoya, int32_t billing = kCustomerOsaka) {
  NRow row;
  row.dkbn = Variant(int16_t{10});
  row.oldId = Variant(partner);
  row.oldId2 = Variant(billing);
  row.quantity = "0";
  return row;
}

// The condition of an expansion: the slip's employee and department, the reference dates.
ado::RecordsetPtr Condition(Variant employee = Variant(int32_t{3}),
                            Variant department = Variant(int32_t{2}), int32_t ymd1 = 20240515,
                            int32_t ymd2 = 0) {
  // The catalogue is asked by a column name here, and the set it returns has the date columns as
  // well. Without the AddNew below it stays a condition with no row, which an expansion refuses.
  ado::RecordsetPtr condition =
      database::SchemaCatalogue::Instance().EmptyRecordset("NMontBmnOldID");
  condition->AddNew();
  condition->SetValue("NMontTanOldID", employee);
  condition->SetValue("NMontBmnOldID", department);
  // A date of 0 is passed on as null, meaning not given. The dates are whole numbers in the form
  // yyyymmdd, such as 20240515.
  condition->SetValue("NMontYmd1", ymd1 > 0 ? Variant(ymd1) : Variant::Null());
  condition->SetValue("NMontYmd2", ymd2 > 0 ? Variant(ymd2) : Variant::Null());
  condition->Update();
  return condition;
}

class WriteNMonData : public MonthlyTest {
 protected:
  static HRESULT Write(const NRow& row, nuvnmon::NMonUpdateTypeEnum update,
                       nuvnmon::NMonExpandTypeEnum expand = KEY_TYPE_EXPAND_NONE,
                       ado::RecordsetPtr condition = nullptr, bool clearInnerTax = false) {
    // The local keeps the recordset alive while WriteNMonData works on the raw pointer. The
    // condition is taken by value for the same reason.
    const ado::RecordsetPtr given = row.Recordset();
    return Regist()->WriteNMonData(given.get(), update, expand, condition.get(),
                                   clearInnerTax ? com::VARIANT_TRUE : com::VARIANT_FALSE);
  }
  // Looks up a row of month 202405, the month of the default row. A missing key fails the test but
  // still returns empty amounts, so the end iterator is never dereferenced and the caller's
  // comparison can run.
  static Amounts At(const Totals& totals, int16_t dkbn, int32_t id, int16_t kkbn = 2) {
    const auto found = totals.find({kkbn, dkbn, id, 202405});
    EXPECT_NE(found, totals.end()) << "no row " << dkbn << "/" << id;
    return found == totals.end() ? Amounts{} : found->second;
  }
};

TEST_F(WriteNMonData, RowChecksRefuseWithTheirCodeAndText) {
  struct CheckCase {
    const char* name;
    NRow row;
    // This default and the next serve the entries that stop after the row. An entry that writes {}
    // in these places gets the zero value of the enum instead, because an explicit initialiser
    // replaces the default.
    nuvnmon::NMonUpdateTypeEnum update = KEY_TYPE_UPDATE_ADDITION;
    nuvnmon::NMonExpandTypeEnum expand = KEY_TYPE_EXPAND_NONE;
    const char* refusal = nullptr;  // null: the row is written
  };
  // Applies one change to a fresh default row and returns it, so whatever a case reports can only
  // come from that change.
  auto with = [](auto change) {
    NRow row;
    change(row);
    return row;
  };
  // The limits are tested from both sides: 198903 is refused and 198904 written, 400012 is written
  // and 400013 refused. The months 202413 and 202400 lie between those limits, so they show that
  // the last two digits are checked on their own. A partner row may have billing id 5 or null, but
  // not -1. The last three entries have valid rows and are refused for the flags: the expansion
  // must suit the data kind, and a product expansion does not go with renewal.
  const CheckCase cases[] = {
      {"account kind 3",
       with([](NRow& r) { r.kkbn = Variant(int16_t{3}); }),
       {},
       {},
       "科目区分が不正です。"},
      {"account kind as a long",
       with([](NRow& r) { r.kkbn = Variant(int32_t{2}); }),
       {},
       {},
       "科目区分が不正です。"},
      {"account kind null",
       with([](NRow& r) { r.kkbn = Variant::Null(); }),
       {},
       {},
       "科目区分が不正です。"},
      {"data kind 11",
       with([](NRow& r) { r.dkbn = Variant(int16_t{11}); }),
       {},
       {},
       "データ区分が不正です。"},
      {"negative id",
       with([](NRow& r) { r.oldId = Variant(int32_t{-1}); }),
       {},
       {},
       "各マスター元IDが不正です。"},
      {"billing id on a product row",
       with([](NRow& r) { r.oldId2 = Variant(int32_t{5}); }),
       {},
       {},
       "請求書元IDが不正です。"},
      {"null billing id on a product row",
       with([](NRow& r) { r.oldId2 = Variant::Null(); }),
       {},
       {},
       "請求書元IDが不正です。"},
      {"billing id on a partner row", PartnerRow(kCustomerNagoya, 5)},
      {"null billing id on a partner row",
       with([](NRow& r) { r = PartnerRow(), r.oldId2 = Variant::Null(); })},
      {"negative billing id on a partner row",
       PartnerRow(kCustomerNagoya, -1),
       {},
       {},
       "請求書元IDが不正です。"},
      {"month 198903",
       with([](NRow& r) { r.ym = Variant(int32_t{198903}); }),
       {},
       {},
       "年月が不正です。"},
      {"month 198904", with([](NRow& r) { r.ym = Variant(int32_t{198904}); })},
      {"month 400012", with([](NRow& r) { r.ym = Variant(int32_t{400012}); })},
      {"month 400013",
       with([](NRow& r) { r.ym = Variant(int32_t{400013}); }),
       {},
       {},
       "年月が不正です。"},
      {"month 13 of a year",
       with([](NRow& r) { r.ym = Variant(int32_t{202413}); }),
       {},
       {},
       "年月が不正です。"},
      {"month 0 of a year",
       with([](NRow& r) { r.ym = Variant(int32_t{202400}); }),
       {},
       {},
       "年月が不正です。"},
      {"product expansion of a partner row", PartnerRow(), KEY_TYPE_UPDATE_ADDITION,
       KEY_TYPE_EXPAND_SHOHIN, "展開フラグが不正です。"},
      {"partner expansion of a product row", NRow{}, KEY_TYPE_UPDATE_ADDITION,
       KEY_TYPE_EXPAND_TOKUI_ALL, "展開フラグが不正です。"},
      {"expansion with renewal", NRow{}, KEY_TYPE_UPDATE_RENEWAL, KEY_TYPE_EXPAND_SHOHIN,
       "更新フラグが不正です。"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A row accepted in an earlier case would otherwise still be there and spoil both the count of
    // one and the check for an empty table.
    session().Execute("DELETE FROM NMon");
    // Every case gets a full condition, so that an expansion is refused for its flag and not for a
    // missing condition, which would give E_INVALIDARG.
    const HRESULT hr = Write(c.row, c.update, c.expand, Condition());
    if (c.refusal == nullptr) {
      EXPECT_EQ(hr, com::S_OK) << LastError();
      EXPECT_EQ(ReadTotals().size(), 1u);
      continue;
    }
    // All refused cases share this one code. Only the description compared below tells which check
    // refused the row, so a case that trips over the wrong check still fails.
    EXPECT_EQ(hr, nuvnmon::NMON_E_INVALID_ROW);
    const auto info = com::GetErrorInfo();
    // This has to be an ASSERT, since reading through an empty optional is undefined. It ends the
    // whole test, including the cases still to come.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->description, c.refusal);
    EXPECT_EQ(info->source, nuvnmon::kProgIdNUVONMonRegist);
    EXPECT_EQ(info->guid, nuvnmon::kClsidNUVONMonRegist);
    EXPECT_TRUE(ReadTotals().empty());
  }
}

// These calls go to WriteNMonData directly, because the Write helper always builds a set of
// exactly one row and could not pass a null pointer or a wrong row count.
TEST_F(WriteNMonData, MalformedArgumentsAreRefused) {
  auto regist = Regist();
  const ado::RecordsetPtr two = NRow{}.Recordset(2);
  const ado::RecordsetPtr none = NRow{}.Recordset(0);
  EXPECT_EQ(
      regist->WriteNMonData(nullptr, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_NONE, nullptr, 0),
      com::E_POINTER);
  EXPECT_EQ(
      regist->WriteNMonData(two.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_NONE, nullptr, 0),
      com::E_INVALIDARG);
  EXPECT_EQ(
      regist->WriteNMonData(none.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_NONE, nullptr, 0),
      com::E_INVALIDARG);
  // An expansion needs a condition row, and the partner expansion the slip's employee and
  // department.
  const ado::RecordsetPtr product = NRow{}.Recordset();
  const ado::RecordsetPtr partner = PartnerRow().Recordset();
  // This has the same columns as a usable condition but no row. It must be refused with the same
  // code as a null pointer in the product expansion below.
  const ado::RecordsetPtr noCondition =
      database::SchemaCatalogue::Instance().EmptyRecordset("NMontBmnOldID");
  EXPECT_EQ(regist->WriteNMonData(product.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_SHOHIN,
                                  nullptr, 0),
            com::E_INVALIDARG);
  EXPECT_EQ(regist->WriteNMonData(product.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_SHOHIN,
                                  noCondition.get(), 0),
            com::E_INVALIDARG);
  // The employee is null here and the department is an empty variant in the next call, so both
  // ways of leaving a value out are covered. The temporary condition lives until the end of the
  // full expression, which keeps the raw pointer valid during the call.
  EXPECT_EQ(
      regist->WriteNMonData(partner.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_TOKUI_ALL,
                            Condition(Variant::Null(), Variant(int32_t{2})).get(), 0),
      com::E_INVALIDARG);
  EXPECT_EQ(
      regist->WriteNMonData(partner.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_TOKUI_ALL,
                            Condition(Variant(int32_t{3}), Variant()).get(), 0),
      com::E_INVALIDARG);
  // A failed call votes abort: the base row written before the refusal is gone too.
  EXPECT_TRUE(ReadTotals().empty());
}

TEST_F(WriteNMonData, UpdateTypesInsertAddOrReplace) {
  // A key not stored is inserted whatever the update type.
  ASSERT_EQ(Write(NRow{}, KEY_TYPE_UPDATE_RENEWALCHECK), com::S_OK) << LastError();
  // The leading 0 is the stored billing id; the five amounts follow in the order quantity, amount,
  // gross profit, net amount, inner tax.
  EXPECT_EQ(At(ReadTotals(), 20, 3001),
            (Amounts{0, Cy("2"), Cy("200"), Cy("60"), Cy("180"), Cy("20")}));
  // Addition adds every amount.
  ASSERT_EQ(Write(NRow{}, KEY_TYPE_UPDATE_ADDITION), com::S_OK) << LastError();
  EXPECT_EQ(At(ReadTotals(), 20, 3001),
            (Amounts{0, Cy("4"), Cy("400"), Cy("120"), Cy("360"), Cy("40")}));
  // Renewal replaces them.
  NRow renewed;
  // Only the amount differs from the default row, yet the quantity must also fall from 4 back to
  // 2. Renewal therefore replaces all the amounts and not just the changed one.
  renewed.amount = "7";
  ASSERT_EQ(Write(renewed, KEY_TYPE_UPDATE_RENEWAL), com::S_OK) << LastError();
  EXPECT_EQ(At(ReadTotals(), 20, 3001),
            (Amounts{0, Cy("2"), Cy("7"), Cy("60"), Cy("180"), Cy("20")}));
  // Cleared inner tax: the row's tax is moved out of it.
  ASSERT_EQ(Write(NRow{}, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_NONE, nullptr, true),
            com::S_OK);
  // The renewal left a stored tax of 20 and this call brings another 20. With the flag set the
  // result is 0, where a plain addition would give 40.
  EXPECT_EQ(At(ReadTotals(), 20, 3001).innerTax, Cy("0"));

  // A purchase row keeps the given gross profit and net amount instead of adding them.
  NRow purchase;
  // The account kind is part of the key, so this row starts afresh beside the sales row of the
  // same product. The first call inserts it and the second adds to it.
  purchase.kkbn = Variant(int16_t{0});
  ASSERT_EQ(Write(purchase, KEY_TYPE_UPDATE_ADDITION), com::S_OK);
  ASSERT_EQ(Write(purchase, KEY_TYPE_UPDATE_ADDITION), com::S_OK);
  // After two calls the quantity, amount and tax have doubled to 4, 400 and 40, while the gross
  // profit and net amount are still the 60 and 180 of a single call.
  EXPECT_EQ(At(ReadTotals(), 20, 3001, 0),
            (Amounts{0, Cy("4"), Cy("400"), Cy("60"), Cy("180"), Cy("40")}));
}

TEST_F(WriteNMonData, ProductExpansionWritesTheClassRowsAndAddsToThem) {
  ASSERT_EQ(Write(NRow{}, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_SHOHIN, Condition()), com::S_OK)
      << LastError();
  const Amounts once{0, Cy("2"), Cy("200"), Cy("60"), Cy("180"), Cy("20")};
  const Totals first = ReadTotals();
  // Four rows are the given row of kind 20 and one derived row for each of the kinds 41, 42 and
  // 43. The count catches a surplus row that the lookups below would miss.
  EXPECT_EQ(first.size(), 4u);
  for (const auto& [dkbn, id] : {std::pair{41, 301}, {42, 311}, {43, 321}})
    EXPECT_EQ(At(first, dkbn, id), once) << dkbn;

  // A second identical call doubles the row and its derived rows.
  ASSERT_EQ(Write(NRow{}, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_SHOHIN, Condition()),
            com::S_OK);
  const Amounts twice{0, Cy("4"), Cy("400"), Cy("120"), Cy("360"), Cy("40")};
  for (const auto& [key, amounts] : ReadTotals())
    EXPECT_EQ(amounts, twice) << key;
}

// Unlike a slip's take-back, a written row that adds up to nothing stays, derived rows too.
TEST_F(WriteNMonData, RowsBroughtToNothingStay) {
  ASSERT_EQ(Write(NRow{}, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_SHOHIN, Condition()), com::S_OK)
      << LastError();
  // Each amount is the exact opposite of its default, while the key fields keep their defaults.
  // The call therefore meets the stored row and its three derived rows and brings all of them to
  // zero.
  const NRow negated{.quantity = "-2",
                     .amount = "-200",
                     .grossProfit = "-60",
                     .netAmount = "-180",
                     .innerTax = "-20"};
  ASSERT_EQ(Write(negated, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_SHOHIN, Condition()),
            com::S_OK)
      << LastError();
  const Totals totals = ReadTotals();
  // The count has to be checked apart from the amounts, since the loop below would also pass on an
  // empty table.
  EXPECT_EQ(totals.size(), 4u);
  for (const auto& [key, amounts] : totals)
    EXPECT_EQ(amounts, Amounts{}) << key;
}

TEST_F(WriteNMonData, PartnerExpansionWritesEveryRelatedRow) {
  // Derived rows have 0 as their billing id. Only the base row keeps the billing partner, which is
  // why it gets an entry of its own in the expected totals.
  const Amounts given{0, Cy("0"), Cy("200"), Cy("60"), Cy("180"), Cy("20")};
  struct ExpansionCase {
    const char* name;
    nuvnmon::NMonExpandTypeEnum expand;
    // The two lists differ only in kinds 60 and 80. Those take their ids from the condition,
    // employee 3 and department 2, whereas the other ids come from the masters. Kind 72 expects
    // department 2 because the condition's date 20240515 lies after the move of Osaka's employee
    // on 2024-04-01.
    std::vector<std::pair<int16_t, int32_t>> rows;  // derived kind and id
  } cases[] = {
      {"TOKUI_ALL",
       KEY_TYPE_EXPAND_TOKUI_ALL,
       {{0, 0},
        {31, 202},
        {32, 212},
        {33, 213},
        {34, 201},
        {35, 222},
        {36, 223},
        {51, 1},
        {52, 2},
        {60, 3},
        {71, 1},
        {72, 2},
        {80, 2}}},
      {"TOKUI_NOINPUT",
       KEY_TYPE_EXPAND_TOKUI_NOINPUT,
       {{0, 0},
        {31, 202},
        {32, 212},
        {33, 213},
        {34, 201},
        {35, 222},
        {36, 223},
        {51, 1},
        {52, 2},
        {71, 1},
        {72, 2}}},
  };
  for (const ExpansionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases write largely the same keys, so rows left from the first would be added to in the
    // second and show doubled amounts.
    session().Execute("DELETE FROM NMon");
    // NOINPUT needs no slip employee or department.
    ado::RecordsetPtr condition =
        c.expand == KEY_TYPE_EXPAND_TOKUI_ALL ? Condition() : Condition(Variant(), Variant());
    ASSERT_EQ(Write(PartnerRow(), KEY_TYPE_UPDATE_ADDITION, c.expand, condition), com::S_OK)
        << LastError();
    // The expected table is built whole and compared whole, so an extra derived row fails the test
    // just as a missing one does.
    Totals expected;
    expected[{2, 10, kCustomerNagoya, 202405}] = {kCustomerOsaka,  given.quantity,
                                                  given.amount,    given.grossProfit,
                                                  given.netAmount, given.innerTax};
    for (const auto& [dkbn, id] : c.rows)
      expected[{2, dkbn, id, 202405}] = given;
    EXPECT_EQ(ReadTotals(), expected);
  }
}

TEST_F(WriteNMonData, DerivedPartnerRowsTakeQuantityOnlyWhenAddedTo) {
  NRow row = PartnerRow();
  // The quantity of 0 that PartnerRow sets would hide the difference between inserting a derived
  // row and adding to it.
  row.quantity = "3";
  ASSERT_EQ(Write(row, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_TOKUI_ALL, Condition()),
            com::S_OK);
  // Inserting a derived partner row stores quantity 0 although the given row has 3.
  EXPECT_EQ(At(ReadTotals(), 0, 0).quantity, Cy("0"));
  ASSERT_EQ(Write(row, KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_TOKUI_ALL, Condition()),
            com::S_OK);
  // The second call finds the derived row and adds 3 to its 0, giving 3. The base row counted the
  // quantity both times, 3 + 3 = 6, so a derived row stays one call behind.
  EXPECT_EQ(At(ReadTotals(), 0, 0).quantity, Cy("3"));
  EXPECT_EQ(At(ReadTotals(), 10, kCustomerNagoya).quantity, Cy("6"));
}

TEST_F(WriteNMonData, RelatedKeysFollowThePartnersMasters) {
  // Tokyo bills itself and has no classes 2 and 3; Nagoya loses its employee.
  session().Execute("UPDATE NTmsm SET NTmsmEmployeeOldID = 0 WHERE NTmsmOldID = 1003");
  // The same id appears under several kinds here, for example 201 under 31 and 34. The kind is
  // part of the key, so these are separate rows and do not add up into one.
  ASSERT_EQ(Write(PartnerRow(kCustomerTokyo, kCustomerTokyo), KEY_TYPE_UPDATE_ADDITION,
                  KEY_TYPE_EXPAND_TOKUI_NOINPUT, Condition()),
            com::S_OK)
      << LastError();
  Totals totals = ReadTotals();
  // Its own billing partner: 34-36, 52 and 72 repeat 31-33, 51 and 71; a class of 0 still counts.
  for (const auto& [dkbn, id] : {std::pair{31, 201},
                                 {32, 0},
                                 {33, 0},
                                 {34, 201},
                                 {35, 0},
                                 {36, 0},
                                 {51, 1},
                                 {52, 1},
                                 {71, 1},
                                 {72, 1}})
    EXPECT_TRUE(totals.contains({2, static_cast<int16_t>(dkbn), id, 202405})) << dkbn;

  // The Tokyo call stored rows 51 and 71 with id 1. If they stayed, the check below that no row 51
  // with id 1 exists would fail.
  session().Execute("DELETE FROM NMon");
  ASSERT_EQ(
      Write(PartnerRow(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_TOKUI_NOINPUT, Condition()),
      com::S_OK)
      << LastError();
  // The absent keys include id 0, because a missing employee is treated differently from a missing
  // class: class 0 gets a row of its own, employee 0 gets none.
  totals = ReadTotals();
  // Without an employee: no rows 51 and 71; the billing partner's 52 and 72 stay.
  for (const Key& key : {Key{2, 51, 0, 202405}, Key{2, 71, 0, 202405}, Key{2, 51, 1, 202405}})
    EXPECT_FALSE(totals.contains(key)) << key;
  // Nagoya is billed through Osaka, whose own master still names an employee, so these two rows do
  // not depend on the one taken from Nagoya.
  EXPECT_TRUE(totals.contains({2, 52, 2, 202405}));
  EXPECT_TRUE(totals.contains({2, 72, 2, 202405}));
}

TEST_F(WriteNMonData, MastersAreReadAtTheConditionsDates) {
  // Osaka's employee Suzuki moves from department 1 to 2 on 2024-04-01.
  struct DateCase {
    const char* name;
    // A 0 in either date becomes null in Condition and so counts as not given.
    int32_t ymd1;
    int32_t ymd2;
    // The expected department is 1 for a reference date before the move and 2 from then on. In the
    // last case the dates are given in reverse, 20240501 before 20240310, so the later one has to
    // be picked by value and not by position.
    int32_t department;  // of kind 71
  } cases[] = {
      {"no dates: today", 0, 0, 1},  // the fake clock's today is 2024-03-15
      {"first date only", 20240310, 0, 1},
      {"second date only", 0, 20240501, 2},
      {"a period: its later end", 20240501, 20240310, 2},
  };
  struct FakeToday {
    FakeToday() {
      // Today is fixed at a day before the move. With the real date the case without dates would
      // find department 2 instead of 1.
      win::SetClock(std::make_shared<win::FakeClock>(win::LocalTime{2024, 3, 15, 9, 0, 0, 0}));
    }
    // The destructor takes the fake clock out again even when an ASSERT in the loop leaves the
    // test early, so later tests do not run on it.
    ~FakeToday() { win::SetClock(nullptr); }
  } fakeToday;
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NMon");
    // Osaka is its own billing partner here, so the row of kind 71 comes from its own employee,
    // the one who moves.
    ASSERT_EQ(Write(PartnerRow(kCustomerOsaka, kCustomerOsaka), KEY_TYPE_UPDATE_ADDITION,
                    KEY_TYPE_EXPAND_TOKUI_NOINPUT, Condition(Variant(), Variant(), c.ymd1, c.ymd2)),
              com::S_OK)
        << LastError();
    EXPECT_TRUE(ReadTotals().contains({2, 71, c.department, 202405}));
  }
}

TEST_F(WriteNMonData, CallerWithoutUserContextIsRefusedBeforeWriting) {
  // While this object is in scope, creating the identity lookup runs the function given here,
  // which fails as if the class were not registered. The output pointer is set to null first, as
  // COM expects of a failed creation.
  com::ClassOverride noIdentity(components::kClsidUserIdentityLookup,
                                [](const com::IID&, void** out) {
                                  *out = nullptr;
                                  return com::REGDB_E_CLASSNOTREG;
                                });
  // The row itself is valid, so the refusal can only come from the missing user context.
  EXPECT_EQ(Write(NRow{}, KEY_TYPE_UPDATE_ADDITION), nuvnmon::NMON_E_NO_USER_CONTEXT);
  EXPECT_EQ(LastError(),
            "ユーザーコンテキストを取得できませんでした。ログインユーザーの権限設定を"
            "確認してください。");
  EXPECT_TRUE(ReadTotals().empty());
}

TEST_F(WriteNMonData, ThroughTheReadingClassTheInnerResultComesBackUnchanged) {
  // Designated initialisers leave the fields not named at their defaults, so only the month is
  // wrong, one month below the lower limit.
  const ado::RecordsetPtr bad = NRow{.ym = Variant(int32_t{198903})}.Recordset();
  const ado::RecordsetPtr good = NRow{}.Recordset();
  auto reader = Reader();
  // The reading class must hand on the inner object's own code, not a general failure of its own.
  EXPECT_EQ(
      reader->WriteNMonData(bad.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_NONE, nullptr, 0),
      nuvnmon::NMON_E_INVALID_ROW);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->source, nuvnmon::kProgIdNUVONMonRegist);  // the inner object's own report
  EXPECT_EQ(
      reader->WriteNMonData(good.get(), KEY_TYPE_UPDATE_ADDITION, KEY_TYPE_EXPAND_NONE, nullptr, 0),
      com::S_OK);
  // One row proves that the good call wrote through and that the refused one before it left
  // nothing behind.
  EXPECT_EQ(ReadTotals().size(), 1u);
}

// ---- The older slip road, which writes through WriteNMonData ----

Slip FullSalesSlip() {
  Slip slip;
  // The lines agree with the header: 600 + 300 + 200 gives 1100, and 50 + 25 + 25 gives the inner
  // tax of 100. Product 3001 stands in two lines, so one slip has to add to the same product's
  // totals twice.
  slip.amount = "1100";
  slip.innerTax = "100";
  slip.lines = {{3001, 0, 0, "10", "600", "200", "50"},
                {3001, 0, 0, "5", "300", "100", "25"},
                {3003, 0, 2, "2", "200", "50", "25"}};
  return slip;
}

using OlderSlipRoad = WriteNMonData;

TEST_F(OlderSlipRoad, GivesTheSameTotalsAsTheMainRoad) {
  ASSERT_EQ(Post(FullSalesSlip()), com::S_OK) << LastError();
  const Totals mainRoad = ReadTotals();
  // The main road's totals are kept in a local and the table emptied, so that the older road
  // starts from nothing and does not add to them.
  session().Execute("DELETE FROM NMon");

  const Slip slip = FullSalesSlip();
  const ado::RecordsetPtr header = slip.Header();
  const ado::RecordsetPtr detail = slip.Detail();
  ASSERT_EQ(Slips()->WriteNMonFromDenpyo(50, header.get(), detail.get(), com::VARIANT_TRUE),
            com::S_OK)
      << LastError();
  // The whole tables are compared, so both roads must write the same keys, derived rows and
  // billing ids, not merely the same sums.
  EXPECT_EQ(ReadTotals(), mainRoad);
}

TEST_F(OlderSlipRoad, AnyTrueFlagAddsAndFalseTakesBack) {
  const Slip slip = FullSalesSlip();
  const ado::RecordsetPtr header = slip.Header();
  const ado::RecordsetPtr detail = slip.Detail();
  auto slips = Slips();
  ASSERT_EQ(slips->WriteNMonFromDenpyo(50, header.get(), detail.get(), com::VARIANT_TRUE),
            com::S_OK);
  const Totals once = ReadTotals();
  // A C-style TRUE of 1 adds as well.
  ASSERT_EQ(slips->WriteNMonFromDenpyo(50, header.get(), detail.get(), 1), com::S_OK);
  // Two additions of 1100 make 2200. A comparison with VARIANT_TRUE, which is -1, would take the 1
  // for false and undo the first call instead.
  EXPECT_EQ(At(ReadTotals(), 10, kCustomerNagoya).amount, Cy("2200"));
  ASSERT_EQ(slips->WriteNMonFromDenpyo(50, header.get(), detail.get(), com::VARIANT_FALSE),
            com::S_OK);
  // Taking one of the two slips back must restore the state after the first in full, rows as well
  // as amounts.
  EXPECT_EQ(ReadTotals(), once);
}

TEST_F(OlderSlipRoad, IgnoredSlipsAndMissingPartnersWriteNothing) {
  Slip slip = FullSalesSlip();
  slip.denku = 5;
  ado::RecordsetPtr header = slip.Header();
  ado::RecordsetPtr detail = slip.Detail();
  EXPECT_EQ(Slips()->WriteNMonFromDenpyo(50, header.get(), detail.get(), -1), com::S_OK);
  // The kind is set back so that the slip is no longer ignored. Otherwise the call would return
  // S_OK before the unknown partner could matter.
  slip.denku = 0;
  slip.partner = 9999;
  // Only the header has to be built again after the change of partner; the detail set still holds
  // the same lines.
  header = slip.Header();
  EXPECT_EQ(Slips()->WriteNMonFromDenpyo(50, header.get(), detail.get(), -1), com::E_INVALIDARG);
  // One check at the end covers both calls, the one that succeeds without writing and the one that
  // is refused.
  EXPECT_TRUE(ReadTotals().empty());
}

}  // namespace
}  // namespace monthly_test
