// The order slip reader through its COM class: the frame, the navigation between slips, the
// slip-number and line-deletion checks, the lookups forwarded to the sales slip reader, and the
// roads not built yet.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "../OrderFixture.h"
#include "platform/ado/AppendRow.h"
#include "platform/com/SafeArray.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/sales/NDfReadInterface.h"
#include "server/sales/NDfRegistResults.h"
#include "support/QueryPlans.h"

namespace {

using com::HRESULT;
using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

// The ids and dates of the kind 80 slips run in different orders: slip 9 is the last by id, but
// slip 5 has the latest date, so a result taken by date instead of by id shows up. Number 100 is
// used once in kind 80 and once in kind 85, so a lookup that ignores the kind shows up as well.
class OrderRead : public njuc_test::OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    // Kind 80: slips 3, 5 and 9 (9 the last); kind 85: slip 7.
    InsertOrder(3, 80, {{"NJuchYmd1", I4(20240401)}, {"NJuchDenno", I4(100)}});
    InsertOrder(5, 80, {{"NJuchYmd1", I4(20240420)}, {"NJuchDenno", I4(101)}});
    InsertOrder(9, 80, {{"NJuchYmd1", I4(20240415)}, {"NJuchDenno", I4(102)}});
    InsertOrder(7, 85, {{"NJuchYmd1", I4(20240501)}, {"NJuchDenno", I4(100)}});
  }

  // A condition row of the navigation (layout "NJuchID"): the slip to start from and the
  // conditions given; the other fields EMPTY.
  static ado::RecordsetPtr Conditions(std::initializer_list<ado::ColumnValue> values) {
    ado::RecordsetPtr row;
    // Checked with EXPECT because gtest's ASSERT macros leave the function with a bare return,
    // which does not compile where a value must be returned.
    EXPECT_EQ(nuvschema::MakeEmptyRecordset("NJuchID", row), com::S_OK);
    ado::AppendRow(*row, values);
    return row;
  }
};

// The last slip is the one with the highest id, and the date is that slip's own: kind 80 gives 9
// and 20240415, although slip 5 is dated 20240420. A kind without slips, here 86, still succeeds
// and answers id 0 and date -1.
TEST_F(OrderRead, LastSlipAndItsDatePerKind) {
  struct Case {
    int16_t kind;
    int32_t id;
    int32_t date;
  } cases[] = {{80, 9, 20240415}, {85, 7, 20240501}, {86, 0, -1}};
  auto reader = Reader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // -7 is not an expected answer, so a call that returns S_OK without writing its output fails
    // the comparison.
    int32_t id = -7;
    int32_t date = -7;
    EXPECT_EQ(reader->GetNJuchLastID(c.kind, &id), com::S_OK);
    EXPECT_EQ(reader->GetNJuchLastYmd(c.kind, &date), com::S_OK);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(date, c.date);
  }
}

// Both directions start from the id in the condition row and answer 0 when no matching slip is
// left. From 5 with the dates 20240415 to 20240430, slip 3 (20240401) falls outside, so the
// previous id is 0, while slip 9 lies exactly on the lower bound and is the next. From 9 with the
// number held to 100, slip 5 (101) is passed over and slip 3 is found.
TEST_F(OrderRead, PreviousAndNextSlipFollowTheIdsAndTheConditions) {
  struct Case {
    const char* name;
    std::vector<ado::ColumnValue> conditions;
    int32_t previous;
    int32_t next;
  } cases[] = {
      {"from the middle", {{"NJuchID", I4(5)}}, 3, 9},
      {"from the first and the last", {{"NJuchID", I4(3)}}, 0, 5},
      {"from the last", {{"NJuchID", I4(9)}}, 5, 0},
      {"no slip id: from the ends", {}, 9, 3},
      {"slip id 0: from the ends", {{"NJuchID", I4(0)}}, 9, 3},
      {"date range (inclusive)",
       {{"NJuchID", I4(5)}, {"NJuchYmd1F", I4(20240415)}, {"NJuchYmd1T", I4(20240430)}},
       0,
       9},
      {"number range",
       {{"NJuchID", I4(9)}, {"NJuchDennoF", I4(100)}, {"NJuchDennoT", I4(100)}},
       3,
       0},
      {"condition class", {{"NJuchID", I4(5)}, {"NJuchConditionClass", I2(1)}}, 0, 0},
  };
  auto reader = Reader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr row;
    ASSERT_EQ(nuvschema::MakeEmptyRecordset("NJuchID", row), com::S_OK);
    // The row is filled through a callback because the conditions sit in a vector, which cannot be
    // passed to Conditions as an initializer_list. An empty vector still appends a row, which is
    // the case without a slip id.
    ado::AppendRow(*row, [&](ado::Recordset& r) {
      for (const auto& value : c.conditions)
        r.SetValue(value.first, value.second);
    });
    int32_t previous = -7;
    int32_t next = -7;
    EXPECT_EQ(reader->GetNJuchPrevID(80, row.get(), &previous), com::S_OK);
    // The same row serves both directions, so the call for the previous slip must leave the
    // conditions usable for this one.
    EXPECT_EQ(reader->GetNJuchNextID(80, row.get(), &next), com::S_OK);
    EXPECT_EQ(previous, c.previous);
    EXPECT_EQ(next, c.next);
  }
}

// A condition the navigation does not serve is refused instead of ignored; ignoring it would
// answer with a slip that the caller's filter should have excluded.
TEST_F(OrderRead, NavigationConditionsThatAreNotServedFailAsTheTablesErrorLogged) {
  auto reader = Reader();
  const ado::RecordsetPtr row =
      Conditions({{"NJuchID", I4(5)}, {"NTmsmTcd", com::Variant("C001")}});
  int32_t id = -7;
  EXPECT_EQ(reader->GetNJuchPrevID(80, row.get(), &id), com::E_INVALIDARG);
  EXPECT_EQ(id, -7);  // not written on failure
  // The error text names the refused field, so the caller can tell which condition was at fault.
  EXPECT_NE(LastError().find("NTmsmTcd"), std::string::npos);
  // No condition row at all.
  EXPECT_EQ(reader->GetNJuchNextID(80, nullptr, &id), com::E_POINTER);
  // Both failures are looked for in one log text, each under the reader's own component name and
  // the method that was called.
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("コンポーネント名:NuvNJucRead, メソッド名:GetNJuchPrevID"), std::string::npos)
      << log;
  EXPECT_NE(log.find("コンポーネント名:NuvNJucRead, メソッド名:GetNJuchNextID"), std::string::npos)
      << log;
}

// The answer is 1 when a slip of the same kind carries the number and 0 otherwise. Number 101
// belongs to slip 5 of kind 80, so it is taken there and free in kind 85; number 100 is taken in
// both kinds but free in 86, which has no slips.
TEST_F(OrderRead, SlipNumberCheckIsPerKind) {
  struct Case {
    int16_t kind;
    int32_t number;
    int32_t taken;
  } cases[] = {{80, 101, 1}, {85, 101, 0}, {85, 100, 1}, {80, 999, 0}, {86, 100, 0}};
  auto reader = Reader();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.number));
    // The result starts as a string, so the check must replace the type as well as the value.
    com::Variant result(std::string("old"));
    EXPECT_EQ(reader->CheckHanyoDenno(c.kind, c.number, &result), com::S_OK);
    // The type is asserted first because i4() is meaningful only on a VT_I4 value.
    ASSERT_EQ(result.vt(), com::VT_I4);
    EXPECT_EQ(result.i4(), c.taken);
  }
}

// A number is found through an index that leads with the kind and the number, never by walking
// every slip of the kind.
TEST_F(OrderRead, SlipNumberCheckLooksTheNumberUpByItsIndex) {
  // The plan text compared below is in SQLite's own wording, so the test is skipped when a test
  // database is configured.
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "SQLite's plans; the number check bench measures both backends";
  nuvo_test::QueryRecorder recorder;
  auto reader = Reader();
  for (const int16_t kind : {80, 85}) {
    SCOPED_TRACE(kind);
    // Statements recorded for the previous kind are dropped, otherwise the second pass would count
    // two lookups.
    recorder.Clear();
    com::Variant result;
    EXPECT_EQ(reader->CheckHanyoDenno(kind, 101, &result), com::S_OK);
    // The recorded statements that search by NJuchDenno are planned again on the same session,
    // which gives the plan of the SQL the reader really ran.
    const auto lookups =
        nuvo_test::PlansOfLookupsBy(session(), recorder.Statements(), "NJuchDenno");
    // Exactly one lookup is required; with an empty list the loop below would pass without having
    // checked a plan.
    EXPECT_EQ(lookups.size(), 1u);
    for (const nuvo_test::PlannedQuery& lookup : lookups)
      EXPECT_NE(lookup.plan.find("NJuchDenno=?"), std::string::npos) << lookup.sql << "\n"
                                                                     << lookup.plan;
  }
}

TEST_F(OrderRead, LinesMayBeDeletedOnlyWhileNoUnreflectedSlipRefersToThem) {
  // Sales lines: 501 of an unreflected sales slip (50) refers to order line 11, 502 of a
  // reflected one to line 12, 503 of an unreflected purchase slip (10) to line 13, 504 of slip
  // kind 0 to line 14. Shipment lines: 601 of an unreflected shipment (25) refers to line 15,
  // 602 of a reflected one to line 16.
  const struct {
    int32_t id;
    int16_t kind;
    int16_t conditionClass;
    int32_t orderLine;
  } salesLines[] = {{501, 50, 0, 11}, {502, 50, 1, 12}, {503, 10, 0, 13}, {504, 0, 0, 14}};
  for (const auto& line : salesLines) {
    Insert("NDf", {{"NDfID", I4(line.id)},
                   {"NDfNHedID", I4(1)},
                   {"NDfDkbn", I2(line.kind)},
                   {"NDfConditionClass", I2(line.conditionClass)},
                   {"NDfNJucdID", I4(line.orderLine)}});
  }
  // The two shipment lines differ only in id, condition class and the order line they name, so a
  // different answer for 15 and 16 comes from the class alone.
  Insert("NSykd", {{"NSykdID", I4(601)},
                   {"NSykdNHedID", I4(1)},
                   {"NSykdDkbn", I2(25)},
                   {"NSykdConditionClass", I2(0)},
                   {"NSykdNJucdID", I4(15)}});
  Insert("NSykd", {{"NSykdID", I4(602)},
                   {"NSykdNHedID", I4(1)},
                   {"NSykdDkbn", I2(25)},
                   {"NSykdConditionClass", I2(1)},
                   {"NSykdNJucdID", I4(16)}});

  // The ids may be padded with zeros: {0, 11, 0} is still blocked by 11, and 200 zeros block
  // nothing. In {12, 16, 11} the first two are free, so the search has to go on to the last id to
  // answer 0.
  struct Case {
    const char* name;
    int16_t kind;
    std::optional<std::vector<int32_t>> ids;  // nullopt: no array
    int16_t answer;
  } cases[] = {
      {"no array", 80, std::nullopt, -1},
      {"only zeros", 80, std::vector<int32_t>(200, 0), -1},
      {"referred to by an unreflected sales line", 80, std::vector<int32_t>{0, 11, 0}, 0},
      {"referred to by a reflected sales line only", 80, std::vector<int32_t>{12}, -1},
      {"referred to by an unreflected shipment line", 80, std::vector<int32_t>{15}, 0},
      {"referred to by a reflected shipment line only", 80, std::vector<int32_t>{16}, -1},
      {"one of several referred to", 80, std::vector<int32_t>{12, 16, 11}, 0},
      {"purchase order: purchase lines count", 85, std::vector<int32_t>{13}, 0},
      {"purchase order: sales lines do not", 85, std::vector<int32_t>{11}, -1},
      {"purchase order: shipments are never asked", 85, std::vector<int32_t>{15}, -1},
      {"kind 86: lines of slip kind 0", 86, std::vector<int32_t>{14}, 0},
      {"kind 86: purchase lines do not count", 86, std::vector<int32_t>{13}, -1},
  };
  auto reader = Reader();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Left empty for the case without an array, so that the call below gets a null pointer, which
    // is a different input from an array of zeros.
    std::optional<com::SafeArray> array;
    if (c.ids) {
      array.emplace(com::VT_I4, static_cast<uint32_t>(c.ids->size()));
      for (size_t i = 0; i < c.ids->size(); ++i)
        array->set(static_cast<int32_t>(i), I4((*c.ids)[i]));
    }
    // 7 is neither of the two answers, so an output left unwritten is noticed.
    int16_t answer = 7;
    EXPECT_EQ(reader->IsDeleteMeisai(c.kind, array ? &*array : nullptr, &answer), com::S_OK);
    EXPECT_EQ(answer, c.answer);
  }
}

// When the table component cannot be created, the reader answers with its own NJUCREG_E_CREATE_IF
// and not with the REGDB_E_CLASSNOTREG it received.
TEST_F(OrderRead, ChecksWithoutTheirTableAreRefusedWithCreateIf) {
  com::ClassOverride missing(components::kClsidOrderSlipTableComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  auto reader = Reader();
  com::Variant result(int32_t{5});
  EXPECT_EQ(reader->CheckHanyoDenno(80, 101, &result), NJUCREG_E_CREATE_IF);
  EXPECT_EQ(result.vt(), com::VT_EMPTY);  // emptied, and not written on failure
  // The error information names the order slip reader as its source, by class id and by program
  // id. The refusal reaches the caller this way only, since the error log stays empty.
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->guid, kClsidNUVONJucRead);
  EXPECT_EQ(info->source, kProgIdNUVONJucRead);
  EXPECT_EQ(info->description, "インターフェースの取得に失敗しました。");
  EXPECT_EQ(ErrorLog(), "");
}

// A failure inside the query is logged, unlike a component that cannot be created, and the entry
// carries the method name CheckDenno although CheckHanyoDenno was called.
TEST_F(OrderRead, CheckHanyoDennoReportsItsErrorsAsCheckDenno) {
  // The header table gone: the query fails as the database's error.
  auto reader = Reader();
  com::Variant result;
  session().Execute("DROP TABLE NJuch");
  // Only failure is required, because the exact code comes from the database.
  EXPECT_TRUE(com::FAILED(reader->CheckHanyoDenno(80, 101, &result)));
  EXPECT_EQ(result.vt(), com::VT_EMPTY);
  const std::string log = ErrorLog();
  // The line break belongs to the searched text, so a longer method name that merely begins with
  // CheckDenno does not match.
  EXPECT_NE(log.find("コンポーネント名:NuvNJucRead, メソッド名:CheckDenno\n"), std::string::npos)
      << log;
}

// A sales slip reader that answers its five lookups with a recordset of its own and counts the
// calls, in place of the real one whose lookups are not built yet.
class CountingSalesReader : public com::Object<CountingSalesReader, nuvndfregist::INUVONDfRead> {
 public:
  // One text per call, made of a short name and the arguments in the order received, so a swapped
  // or altered argument changes the text.
  std::vector<std::string> calls;
  // Must be set before the first lookup, because Hand dereferences it without a check.
  ado::RecordsetPtr answer;

  // Records the call and hands out the shared answer with a reference added for the caller.
  // Without the AddRef, the caller's release would take away the reference that this object still
  // holds.
  HRESULT Hand(std::string call, com::IDispatch** out) {
    calls.push_back(std::move(call));
    answer->AddRef();
    *out = answer.get();
    return com::S_OK;
  }
  HRESULT GetNDfhNTmsm(int16_t k, int32_t p, int16_t t, int16_t b, int32_t d,
                       com::IDispatch** out) override {
    return Hand("NTmsm " + std::to_string(k) + " " + std::to_string(p) + " " + std::to_string(t) +
                    " " + std::to_string(b) + " " + std::to_string(d),
                out);
  }
  // Only the presence of the recordset is noted, as "rows" or "none", which is enough to tell a
  // forwarded pointer from a null one.
  HRESULT GetNDfNSmsm(int16_t k, com::IDispatch* siji, int32_t d, com::IDispatch** out) override {
    return Hand("NSmsm " + std::to_string(k) + (siji ? " rows " : " none ") + std::to_string(d),
                out);
  }
  HRESULT GetNDfNTaxRate(com::IDispatch** out) override { return Hand("NTaxRate", out); }
  HRESULT GetNDfDispPrice(int16_t k, int32_t p, int32_t s, com::IDispatch** out) override {
    return Hand("Price " + std::to_string(k) + " " + std::to_string(p) + " " + std::to_string(s),
                out);
  }
  HRESULT GetNDfDispZaiko(int32_t s, int32_t w, int32_t d, com::IDispatch** out) override {
    return Hand("Zaiko " + std::to_string(s) + " " + std::to_string(w) + " " + std::to_string(d),
                out);
  }
  // Not asked by the order slip reader.
  HRESULT GetNDenpyo(int32_t, int32_t, int16_t, com::Variant*, com::Variant*, com::Variant*,
                     com::Variant*, com::Variant*) override {
    return Unexpected();
  }
  HRESULT GetNDfhLastOldID(int16_t, int32_t*) override { return Unexpected(); }
  HRESULT GetNDfhPrevOldID(int16_t, com::IDispatch*, int32_t*) override { return Unexpected(); }
  HRESULT GetNDfhNextOldID(int16_t, com::IDispatch*, int32_t*) override { return Unexpected(); }
  HRESULT GetNDfhLastYmd(int16_t, int32_t*) override { return Unexpected(); }
  HRESULT CheckLimitAmount(com::IDispatch*, com::IDispatch**) override { return Unexpected(); }
  HRESULT GetLatestNDfMst(com::IDispatch*, com::IDispatch*, com::Variant*, com::Variant*) override {
    return Unexpected();
  }
  HRESULT CheckDenno(int16_t, int16_t, int32_t, com::Variant*) override { return Unexpected(); }
  HRESULT GetNDfNMitNJuc(int16_t, int32_t, com::IDispatch*, com::Variant*, com::Variant*) override {
    return Unexpected();
  }
  HRESULT GetNDfHKKEKmk(int32_t, int32_t, int32_t, com::IDispatch**) override {
    return Unexpected();
  }
  HRESULT GetNDfHKKEKmkEx(com::IDispatch*, int32_t, com::IDispatch**) override {
    return Unexpected();
  }
  HRESULT CheckHanyoDenno(int16_t, com::IDispatch*, int32_t, com::Variant*) override {
    return Unexpected();
  }
  HRESULT CheckLimitAmount2(int16_t, com::IDispatch*, com::IDispatch*, com::IDispatch**) override {
    return Unexpected();
  }
  HRESULT IsDeleteMeisai(int16_t, int32_t, int32_t, int16_t*) override { return Unexpected(); }
  HRESULT IsExistMotoDenp(int16_t, int32_t, int16_t*) override { return Unexpected(); }

 private:
  // The call is recorded as well as refused, so the comparison of the calls fails even if the
  // order reader swallowed the error code.
  HRESULT Unexpected() {
    calls.push_back("unexpected");
    return com::E_UNEXPECTED;
  }
};

// Each lookup must reach the sales slip reader once, with its arguments unchanged and in order,
// and return that reader's own recordset object.
TEST_F(OrderRead, LookupsAreForwardedToTheSalesSlipReaderAndItsRecordsetHandedOut) {
  auto sales = com::MakeObject<CountingSalesReader>();
  // The layout does not matter here; the recordset is only compared by its address.
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("NJuchID", sales->answer), com::S_OK);
  // Every creation of the sales slip reader now yields this one object. QueryInterface adds the
  // reference that the creator will release.
  com::ClassOverride counting(
      nuvndfregist::kClsidNUVONDfRead,
      [&](const com::IID& iid, void** out) { return sales->QueryInterface(iid, out); });
  const ado::RecordsetPtr conditions = Conditions({{"NJuchID", I4(5)}});
  auto reader = Reader();
  struct Case {
    const char* name;
    // The lookups take different parameters, so each case wraps its call in a function that needs
    // only the output pointer.
    std::function<HRESULT(com::IDispatch**)> call;
    const char* forwarded;
  } cases[] = {
      {"GetNJuchNTmsm",
       [&](com::IDispatch** out) { return reader->GetNJuchNTmsm(85, 1001, 1, 0, 20240510, out); },
       "NTmsm 85 1001 1 0 20240510"},
      {"GetNJucdNSmsm",
       [&](com::IDispatch** out) {
         return reader->GetNJucdNSmsm(80, conditions.get(), 20240510, out);
       },
       "NSmsm 80 rows 20240510"},
      {"GetNJucdNSmsm without a recordset",
       [&](com::IDispatch** out) { return reader->GetNJucdNSmsm(80, nullptr, 20240510, out); },
       "NSmsm 80 none 20240510"},
      {"GetNJucNTaxRate", [&](com::IDispatch** out) { return reader->GetNJucNTaxRate(out); },
       "NTaxRate"},
      {"GetNJucDispPrice",
       [&](com::IDispatch** out) { return reader->GetNJucDispPrice(80, 1001, 2002, out); },
       "Price 80 1001 2002"},
      {"GetNJucDispZaiko",
       [&](com::IDispatch** out) { return reader->GetNJucDispZaiko(2002, 3003, 20240510, out); },
       "Zaiko 2002 3003 20240510"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The object is shared by all cases, so the record is emptied for the comparison with a single
    // call to hold.
    sales->calls.clear();
    com::IDispatch* out = nullptr;
    EXPECT_EQ(c.call(&out), com::S_OK);
    EXPECT_EQ(out, static_cast<com::IDispatch*>(sales->answer.get()));
    // Attach takes over the reference without adding one, and the temporary releases it at the end
    // of the statement.
    com::ComPtr<com::IDispatch>::Attach(out);  // the caller's reference
    EXPECT_EQ(sales->calls, std::vector<std::string>{c.forwarded});
  }
}

// There are two levels of failure. If the sales slip reader exists but fails, its code and error
// information pass through; if it cannot be created at all, the order reader answers with its own
// code.
TEST_F(OrderRead, AFailingForwardedLookupIsTheSalesReadersErrorLoggedUnderTheOrderReader) {
  // The sales slip reader cannot make its tax-rate component: its refusal and its information
  // come back unchanged.
  auto reader = Reader();
  com::IDispatch* out = nullptr;
  {
    // This replaces a component below the sales slip reader, so the real reader runs and produces
    // the refusal itself.
    com::ClassOverride noRates(components::kClsidTaxRatePeriodComponent,
                               [](const com::IID&, void** made) {
                                 *made = nullptr;
                                 return com::REGDB_E_CLASSNOTREG;
                               });
    EXPECT_EQ(reader->GetNJucNTaxRate(&out), nuvndfregist::NDFREG_E_CREATE_IF);
  }
  EXPECT_EQ(out, nullptr);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  // The source stays the sales slip reader, while the log entry checked below is written under the
  // order reader's name and method.
  EXPECT_EQ(info->guid, nuvndfregist::kClsidNUVONDfRead);
  const std::string log = ErrorLog();
  EXPECT_NE(log.find("コンポーネント名:NuvNJucRead, メソッド名:GetNJucNTaxRate"), std::string::npos)
      << log;

  // Now the sales slip reader itself is missing, so the expected code changes from
  // NDFREG_E_CREATE_IF to NJUCREG_E_CREATE_IF.
  com::ClassOverride missing(nuvndfregist::kClsidNUVONDfRead, [](const com::IID&, void** out) {
    *out = nullptr;
    return com::REGDB_E_CLASSNOTREG;
  });
  EXPECT_EQ(reader->GetNJucNTaxRate(&out), NJUCREG_E_CREATE_IF);
}

// A missing output pointer is refused without a log entry, whereas the missing condition row in
// the navigation test gives the same E_POINTER and is logged.
TEST_F(OrderRead, ReadingWithoutAnOutputAnswersPointerErrorAndLogsNothing) {
  auto reader = Reader();
  com::Variant b(int32_t{2}), c(int32_t{3}), d(int32_t{4});
  EXPECT_EQ(reader->GetNDenpyo(3, 80, nullptr, &b, &c, &d), com::E_POINTER);
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(OrderRead, AReadingCallVotesWithItsResult) {
  auto reader = Reader();
  complus::ObjectContext caller;
  // The test opens a call of its own around the reader's calls, so their votes can be seen from
  // the caller's side.
  complus::CallScope scope(caller, complus::Access::Read);
  int32_t id = 0;
  EXPECT_EQ(reader->GetNJuchLastID(80, &id), com::S_OK);
  EXPECT_FALSE(complus::CallScope::IsDoomed());
  // One variant serves as all four outputs, since only the returned code and the vote matter here.
  com::Variant v;
  // A kind the reader does not read is refused, and the call is doomed.
  EXPECT_EQ(reader->GetNDenpyo(3, 86, &v, &v, &v, &v), NJUCREG_E_HEAD_INFO);
  EXPECT_TRUE(complus::CallScope::IsDoomed());
  // A doomed call cannot be completed, so closing the scope reports the abort even though the
  // first read succeeded.
  EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
}

}  // namespace
