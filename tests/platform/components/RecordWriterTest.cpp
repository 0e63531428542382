#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Dialect.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Statement.h"
#include "platform/database/TableNumbers.h"
#include "platform/database/Transaction.h"
#include "platform/win/Clock.h"

namespace {

using namespace components;
using com::Variant;

class RecordWriterTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    win::SetClock(clock_);
    slips_ = Create<IRecordWriter>(kClsidSalesSlipTableComponent);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    ComponentsFixture::TearDown();
  }

  // Header rows as a client sends them: number and history id per row, the client's own NDfhID
  // set to a value the writer must not keep, and a text field without a width of its own.
  static ado::RecordsetPtr Headers(const std::vector<std::pair<int32_t, int32_t>>& rows,
                                   const std::string& text = "memo") {
    ado::RecordsetPtr headers = ado::MakeRecordset({{"NDfhID", ado::adInteger, 4},
                                                    {"NDfhDkbn", ado::adSmallInt, 2},
                                                    {"NDfhDenno", ado::adInteger, 4},
                                                    {"NDfhOldID", ado::adInteger, 4},
                                                    {"NDfhTekmei", ado::adVarWChar, 0},
                                                    {"NDfhConditionClass", ado::adSmallInt, 2},
                                                    {"NotAColumn", ado::adInteger, 4}});
    for (const auto& [number, history] : rows) {
      headers->AddNew();
      headers->SetValue("NDfhID", Variant(777));
      headers->SetValue("NDfhDkbn", Variant(int16_t{50}));
      headers->SetValue("NDfhDenno", Variant(number));
      headers->SetValue("NDfhOldID", Variant(history));
      headers->SetValue("NDfhTekmei", Variant(text));
      headers->SetValue("NDfhConditionClass", Variant(int16_t{1}));
      headers->Update();
    }
    return headers;
  }

  std::shared_ptr<win::FakeClock> clock_ =
      std::make_shared<win::FakeClock>(win::LocalTime{2024, 5, 7, 10, 30, 0, 0});
  com::ComPtr<IRecordWriter> slips_;
};

TEST_F(RecordWriterTest, InsertGivesNewIdsInRowOrderAndStartsHistoriesThatHaveNone) {
  // A new slip (history 0), a new version of slip history 5, and another new slip.
  ado::RecordsetPtr rows = Headers({{11, 0}, {12, 5}, {13, 0}});
  int32_t ids[3] = {};
  ASSERT_EQ(slips_->InsertRecords("Account=test", 2005, rows.get(), 1, 3, ids), com::S_OK)
      << LastError();
  EXPECT_LT(ids[0], ids[1]);
  EXPECT_LT(ids[1], ids[2]);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::string id = std::to_string(ids[i]);
    EXPECT_EQ(Scalar("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + id).i4(), 11 + i);
    EXPECT_EQ(Scalar("SELECT NDfhOldID FROM NDfh WHERE NDfhID = " + id).i4(), i == 1 ? 5 : ids[i]);
    // Stamped with the clock's time, 2024-05-07 10:30.
    EXPECT_DOUBLE_EQ(Scalar("SELECT NDfhUpdateTime FROM NDfh WHERE NDfhID = " + id).date(),
                     45419.4375);
  }
  EXPECT_EQ(Count("NDfh", "NDfhID = 777"), 0);
  EXPECT_EQ(rows->AbsolutePosition(), 1);  // the caller's rows are left on the first row

  // Lines and numbering series: tables without a history or without an id column.
  auto numbering = Create<IRecordWriter>(kClsidSlipNumberTableComponent);
  ado::RecordsetPtr series = database::SchemaCatalogue::Instance().EmptyRecordset("NDen");
  series->AddNew();
  series->SetValue("NDenDkbn", Variant(int16_t{50}));
  series->SetValue("NDenYearMonth", Variant(0));
  series->SetValue("NDenNumber", Variant(41));
  series->Update();
  int32_t none = -1;
  ASSERT_EQ(numbering->InsertRecords("", 2003, series.get(), 0, 1, &none), com::S_OK);
  EXPECT_EQ(none, 0);
}

TEST_F(RecordWriterTest, AFailingInsertWritesNoneOfItsRows) {
  ado::RecordsetPtr rows = Headers({{1, 0}, {2, 0}});
  rows->MoveLast();
  // The second row's text is longer than NDfhTekmei (nvarchar(38)) can hold.
  rows->SetValue("NDfhTekmei", Variant(std::string(39, 'x')));
  rows->Update();
  int32_t ids[2] = {};
  EXPECT_NE(slips_->InsertRecords("", 2005, rows.get(), 0, 2, ids), com::S_OK);
  EXPECT_EQ(Count("NDfh"), 0);

  EXPECT_EQ(slips_->InsertRecords("", 2005, Headers({{1, 0}}).get(), 0, 2, ids),
            com::E_INVALIDARG);  // the count is not the row count
  EXPECT_EQ(slips_->InsertRecords("", 2009, Headers({{1, 0}}).get(), 0, 1, ids),
            com::E_INVALIDARG);  // order lines are not this component's
  EXPECT_EQ(Count("NDfh"), 0);
}

TEST_F(RecordWriterTest, ALongSlipGoesInWholeOrNotAtAll) {
  // More rows than the writer copies at a time.
  std::vector<std::pair<int32_t, int32_t>> numbers;
  for (int32_t n = 1; n <= 700; ++n)
    numbers.emplace_back(n, n % 3 == 0 ? 5 : 0);  // every third row a version of history 5

  // A row near the end that does not fit: none of the rows before it stays written.
  ado::RecordsetPtr failing = Headers(numbers);
  failing->SetAbsolutePosition(690);
  failing->SetValue("NDfhTekmei", Variant(std::string(39, 'x')));
  failing->Update();
  std::vector<int32_t> ids(numbers.size());
  EXPECT_NE(slips_->InsertRecords("", 2005, failing.get(), 0, 700, ids.data()), com::S_OK);
  EXPECT_EQ(Count("NDfh"), 0);

  ASSERT_EQ(slips_->InsertRecords("", 2005, Headers(numbers).get(), 0, 700, ids.data()), com::S_OK)
      << LastError();
  EXPECT_EQ(Count("NDfh"), 700);
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  for (const size_t i : {size_t{0}, size_t{255}, size_t{256}, size_t{511}, size_t{698}}) {
    SCOPED_TRACE(i);
    const std::string id = std::to_string(ids[i]);
    EXPECT_EQ(Scalar("SELECT NDfhDenno FROM NDfh WHERE NDfhID = " + id).i4(), numbers[i].first);
    EXPECT_EQ(Scalar("SELECT NDfhOldID FROM NDfh WHERE NDfhID = " + id).i4(),
              numbers[i].second == 5 ? 5 : ids[i]);
  }
}

TEST_F(RecordWriterTest, UpdateAndDeleteFindTheRowByItsKey) {
  int32_t ids[2] = {};
  ASSERT_EQ(slips_->InsertRecords("", 2005, Headers({{1, 0}, {2, 0}}).get(), 0, 2, ids), com::S_OK);

  // A one-row recordset with the key and the changed column only.
  ado::RecordsetPtr change =
      ado::MakeRecordset({{"NDfhID", ado::adInteger, 4}, {"NDfhTekmei", ado::adVarWChar, 38}});
  change->AddNew();
  change->SetValue("NDfhID", Variant(ids[1]));
  change->SetValue("NDfhTekmei", Variant("changed"));
  change->Update();
  ASSERT_EQ(slips_->UpdateRecords("", 2005, change.get()), com::S_OK) << LastError();
  EXPECT_EQ(Scalar("SELECT NDfhTekmei FROM NDfh WHERE NDfhID = " + std::to_string(ids[1])).bstr(),
            "changed");
  EXPECT_EQ(Scalar("SELECT NDfhTekmei FROM NDfh WHERE NDfhID = " + std::to_string(ids[0])).bstr(),
            "memo");

  change->SetValue("NDfhID", Variant(ids[1] + 100));
  change->Update();
  EXPECT_EQ(slips_->UpdateRecords("", 2005, change.get()), com::E_FAIL);
  EXPECT_FALSE(LastError().empty());

  ado::RecordsetPtr key = ado::MakeRecordset({{"NDfhID", ado::adInteger, 4}});
  key->AddNew();
  key->SetValue("NDfhID", Variant(ids[0]));
  key->Update();
  ASSERT_EQ(slips_->DeleteRecords("", 2005, key.get()), com::S_OK);
  EXPECT_EQ(Count("NDfh"), 1);
  EXPECT_EQ(slips_->DeleteRecords("", 2005, key.get()), com::S_OK);  // gone either way

  ado::RecordsetPtr noKey = ado::MakeRecordset({{"NDfhTekmei", ado::adVarWChar, 38}});
  noKey->AddNew();
  noKey->SetValue("NDfhTekmei", Variant("x"));
  noKey->Update();
  EXPECT_EQ(slips_->DeleteRecords("", 2005, noKey.get()), com::E_INVALIDARG);
  EXPECT_EQ(slips_->UpdateRecords("", 2005, Headers({{1, 0}, {2, 0}}).get()), com::E_INVALIDARG);
  EXPECT_EQ(Count("NDfh"), 1);
}

TEST_F(RecordWriterTest, WritesJoinTheCallersTransaction) {
  complus::ObjectContext context;
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "completed call" : "aborted call");
    {
      complus::CallScope call(context);
      int32_t id = 0;
      ASSERT_EQ(slips_->InsertRecords("", 2005, Headers({{1, 0}}).get(), 0, 1, &id), com::S_OK);
      // The same call sees its row; another session does not until the call commits.
      EXPECT_EQ(Count("NDfh", "NDfhID = " + std::to_string(id)), 1);
      EXPECT_EQ(CommittedCount("NDfh"), 0);
      // A later failing write leaves the first one to the call's vote.
      int32_t ignored = 0;
      EXPECT_EQ(slips_->InsertRecords("", 2005, Headers({{2, 0}}, std::string(40, 'y')).get(), 0, 1,
                                      &ignored),
                com::ADO_E_DATACONVERSION);
      if (commit)
        context.SetComplete();
      else
        context.SetAbort();
    }
    EXPECT_EQ(CommittedCount("NDfh"), commit ? 1 : 0);
  }
}

// Inside a call on SQLite, where a failed statement undoes itself, a write of several statements
// keeps no savepoint of its own: one that fails after some of them ran takes the whole call with
// it, whatever the votes; one that fails before any ran leaves the call to them. On PostgreSQL
// the write keeps its savepoint, and the call its votes; so does it inside a savepoint of its
// caller's, which the caller may roll back and go on.
TEST_F(RecordWriterTest, AWriteFailingPartWayInACallTakesTheCallWithIt) {
  std::vector<std::pair<int32_t, int32_t>> numbers;
  for (int32_t n = 1; n <= 700; ++n)
    numbers.emplace_back(n, 0);
  const bool savepoints = !session().dialect().UndoesAFailedStatement();
  struct Case {
    const char* name;
    size_t badRow;     // 0-based; past the first chunk the writer copies, or in it
    bool inSavepoint;  // the caller's own, rolled back when the write fails
    bool commits;
  };
  for (const Case& c : {Case{"after rows were written", 690, false, savepoints},
                        Case{"before any row was written", 10, false, true},
                        Case{"inside the caller's savepoint", 690, true, true}}) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr failing = Headers(numbers);
    failing->SetAbsolutePosition(static_cast<int32_t>(c.badRow) + 1);
    failing->SetValue("NDfhTekmei", Variant(std::string(39, 'x')));
    failing->Update();
    complus::ObjectContext context;
    com::HRESULT outcome = com::S_OK;
    {
      complus::CallScope call(context);
      int32_t first = 0;
      ASSERT_EQ(slips_->InsertRecords("", 2005, Headers({{1, 0}}).get(), 0, 1, &first), com::S_OK);
      std::vector<int32_t> ids(numbers.size());
      std::optional<database::Transaction> part;
      if (c.inSavepoint)
        part.emplace(session());
      EXPECT_NE(slips_->InsertRecords("", 2005, failing.get(), 0, 700, ids.data()), com::S_OK);
      if (part)
        part->Rollback();
      context.SetComplete();
      outcome = call.Close();
    }
    EXPECT_EQ(outcome, c.commits ? com::S_OK : complus::CONTEXT_E_ABORTED);
    EXPECT_EQ(CommittedCount("NDfh"), c.commits ? 1 : 0);
    session().Execute("DELETE FROM NDfh");
  }
}

TEST_F(RecordWriterTest, MonthlyTotalRowsAreWrittenAndReadByTheirKeys) {
  auto totals = Create<INMonSlipTotals>(kClsidNMonTableComponent);
  auto rows = database::SchemaCatalogue::Instance().EmptyRecordset("NMon");
  const auto add = [&](int16_t dataKind, int32_t id, const char* amount) {
    rows->AddNew();
    rows->SetValue("NMonKkbn", Variant(int16_t{2}));
    rows->SetValue("NMonDkbn", Variant(dataKind));
    rows->SetValue("NMonOldID", Variant(id));
    rows->SetValue("NMonOldID2", Variant(0));
    rows->SetValue("NMonYm", Variant(202404));
    rows->SetValue("NMonXurig", Variant(com::Currency::Text(amount)));
    rows->Update();
  };
  add(10, 1001, "1000");  // the partner
  add(60, 1, "1000");     // the slip's employee
  add(80, 1, "1000");     // the slip's department
  add(20, 3001, "400");   // a product: not one of the key parameters
  ASSERT_EQ(totals->InsertNMonRows("", rows.get()), com::S_OK) << LastError();
  EXPECT_EQ(totals->InsertNMonRows("", rows.get()),
            database::DB_E_DUPLICATE);  // keys taken: nothing added
  EXPECT_EQ(Count("NMon"), 4);

  rows->MoveFirst();
  rows->SetValue("NMonXurig", Variant(com::Currency::Text("1500")));
  rows->Update();
  ASSERT_EQ(totals->UpdateNMonRows("", rows.get()), com::S_OK);
  EXPECT_EQ(Scalar("SELECT NMonXurig FROM NMon WHERE NMonDkbn = 10").cy(),
            com::Currency::Int(1500));

  ado::RecordsetPtr parameters = ado::MakeRecordset({{"sh_kkbn", ado::adSmallInt, 2},
                                                     {"sh_ym", ado::adInteger, 4},
                                                     {"sh_oldid_tms", ado::adInteger, 4},
                                                     {"sh_oldid_tan", ado::adInteger, 4},
                                                     {"sh_oldid_bmn", ado::adInteger, 4},
                                                     {"sh_oldid_tbmn", ado::adInteger, 4}});
  parameters->AddNew();
  parameters->SetValue("sh_kkbn", Variant(int16_t{2}));
  parameters->SetValue("sh_ym", Variant(202404));
  parameters->SetValue("sh_oldid_tms", Variant(1001));
  parameters->SetValue("sh_oldid_tan", Variant(1));
  parameters->SetValue("sh_oldid_bmn", Variant(2));  // no row of department 2
  parameters->Update();
  auto reader = Create<INMonKeyReader>(kClsidNMonTableComponent);
  ado::RecordsetPtr found;
  ASSERT_EQ(reader->ReadNMonByKeys("", parameters.get(), 3, 3, 3, found), com::S_OK);
  std::vector<int> kinds;
  for (found->MoveFirst(); !found->IsEOF(); found->MoveNext())
    kinds.push_back(found->GetValue("NMonDkbn").i2());
  EXPECT_EQ(kinds, (std::vector<int>{10, 60}));

  // Deleting by the four key columns.
  auto writer = Create<IRecordWriter>(kClsidNMonTableComponent);
  rows->MoveFirst();
  ASSERT_EQ(writer->DeleteRecords("", 2014, rows->Clone().get()), com::E_INVALIDARG);  // 4 rows
  ASSERT_EQ(totals->DeleteNMonRows("", rows.get()), com::S_OK);
  EXPECT_EQ(Count("NMon"), 0);
}

// Many stored rows rewritten together (IRecordsUpdate), each with its own values, several to a
// statement; a row naming no stored row fails the call with nothing of it written. The rows of
// one header deleted together.
TEST_F(RecordWriterTest, ManyRowsAreRewrittenOrDeletedTogetherAllOrNone) {
  constexpr int kLines = 70;  // more than one statement takes
  const auto orders = Create<IRecordWriter>(kClsidOrderSlipTableComponent);
  ado::RecordsetPtr lines = ado::MakeRecordset({{"NJucdID", ado::adInteger, 4},
                                                {"NJucdNHedID", ado::adInteger, 4},
                                                {"NJucdEda", ado::adSmallInt, 2},
                                                {"NJucdSuryo", ado::adCurrency, 8},
                                                {"NJucdMei", ado::adVarWChar, 40}});
  for (int i = 0; i < kLines; ++i) {
    lines->AddNew();
    lines->SetValue("NJucdID", Variant(0));
    lines->SetValue("NJucdNHedID", Variant(900));
    lines->SetValue("NJucdEda", Variant(static_cast<int16_t>(i)));
    lines->SetValue("NJucdSuryo", Variant(com::Currency::Int(i)));
    lines->SetValue("NJucdMei", Variant("line"));
    lines->Update();
  }
  std::vector<int32_t> ids(kLines);
  ASSERT_EQ(orders->InsertRecords("", 2009, lines.get(), 0, kLines, ids.data()), com::S_OK)
      << LastError();

  const auto update = Create<IRecordsUpdate>(kClsidOrderSlipTableComponent);
  const auto changes = [&](int32_t lastId) {
    ado::RecordsetPtr rows = ado::MakeRecordset({{"NJucdID", ado::adInteger, 4},
                                                 {"NJucdSuryo", ado::adCurrency, 8},
                                                 {"NJucdMei", ado::adVarWChar, 40}});
    for (int i = 0; i < kLines; ++i) {
      rows->AddNew();
      rows->SetValue("NJucdID", Variant(i + 1 == kLines ? lastId : ids[static_cast<size_t>(i)]));
      rows->SetValue("NJucdSuryo", Variant(com::Currency::Int(100 + i)));
      rows->SetValue("NJucdMei", Variant("changed " + std::to_string(i)));
      rows->Update();
    }
    return rows;
  };
  const std::string sums = "SELECT SUM(NJucdSuryo) FROM NJucd";
  EXPECT_EQ(update->UpdateEachRecord("", 2009, changes(ids.back() + 1000).get()), com::E_FAIL);
  EXPECT_FALSE(LastError().empty());
  EXPECT_EQ(Scalar(sums).ToText(), "24150000");  // 0 + 1 + ... + 69 in ten-thousandths
  ASSERT_EQ(update->UpdateEachRecord("", 2009, changes(ids.back()).get()), com::S_OK)
      << LastError();
  EXPECT_EQ(Scalar(sums).ToText(), "94150000");
  for (const int i : {0, 63, 64, 69}) {
    SCOPED_TRACE(i);
    const std::string where =
        " FROM NJucd WHERE NJucdID = " + std::to_string(ids[static_cast<size_t>(i)]);
    EXPECT_EQ(Scalar("SELECT NJucdSuryo" + where).ToText(), std::to_string(100 + i));
    EXPECT_EQ(Scalar("SELECT NJucdMei" + where).bstr(), "changed " + std::to_string(i));
    EXPECT_EQ(Scalar("SELECT NJucdEda" + where).ToText(), std::to_string(i));
  }
  ado::RecordsetPtr noKey = ado::MakeRecordset({{"NJucdMei", ado::adVarWChar, 40}});
  noKey->AddNew();
  noKey->SetValue("NJucdMei", Variant("x"));
  noKey->Update();
  EXPECT_EQ(update->UpdateEachRecord("", 2009, noKey.get()), com::E_INVALIDARG);
  // A key left unset is refused on any row, the first or a later one, before anything is
  // written.
  for (const int unset : {0, 40}) {
    SCOPED_TRACE(unset);
    ado::RecordsetPtr rows = changes(ids.back());
    rows->MoveFirst();
    for (int i = 0; i < unset; ++i)
      rows->MoveNext();
    rows->SetValue("NJucdID", Variant::Null());
    rows->Update();
    EXPECT_EQ(update->UpdateEachRecord("", 2009, rows.get()), com::E_INVALIDARG);
    EXPECT_NE(LastError().find("is not set"), std::string::npos) << LastError();
    EXPECT_EQ(Scalar(sums).ToText(), "94150000");
  }

  // The lines of one order go together by their header's id; another order's stay.
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    lines->SetValue("NJucdNHedID", Variant(901));
    lines->Update();
  }
  lines->MoveFirst();
  ASSERT_EQ(orders->InsertRecords("", 2009, lines.get(), 0, kLines, nullptr), com::S_OK);
  EXPECT_EQ(update->DeleteRecordsWhere("", 2009, "NotAColumn", Variant(900)), com::E_INVALIDARG);
  ASSERT_EQ(update->DeleteRecordsWhere("", 2009, "NJucdNHedID", Variant(900)), com::S_OK)
      << LastError();
  EXPECT_EQ(Count("NJucd"), kLines);
  EXPECT_EQ(Scalar("SELECT MIN(NJucdNHedID) FROM NJucd").ToI4(), 901);
  EXPECT_EQ(update->DeleteRecordsWhere("", 2009, "NJucdNHedID", Variant(900)), com::S_OK);
}

// Rows rewritten together take the call's time whatever they hold of it, and hold their values
// after, whether they are written where they are (fields of the columns' own types) or copied
// into those types first.
TEST_F(RecordWriterTest, RowsRewrittenTogetherTakeTheCallsTimeInEveryLayout) {
  const auto orders = Create<IRecordWriter>(kClsidOrderSlipTableComponent);
  const ado::RecordsetPtr table = database::SchemaCatalogue::Instance().EmptyRecordset("NJucd");
  const auto field = [&](const char* name) { return table->Field(table->FieldIndex(name)); };
  ado::RecordsetPtr lines =
      ado::MakeRecordset({field("NJucdID"), field("NJucdNHedID"), field("NJucdSuryo")});
  for (int i = 0; i < 3; ++i) {
    lines->AddNew();
    lines->SetValue("NJucdID", Variant(0));
    lines->SetValue("NJucdNHedID", Variant(900));
    lines->SetValue("NJucdSuryo", Variant(com::Currency::Int(i)));
    lines->Update();
  }
  std::vector<int32_t> ids(3);
  ASSERT_EQ(orders->InsertRecords("", 2009, lines.get(), 0, 3, ids.data()), com::S_OK)
      << LastError();
  ado::FieldInfo loose = field("NJucdSuryo");
  loose.type = ado::adVariant;
  struct Case {
    const char* name;
    std::vector<ado::FieldInfo> fields;
  };
  const Case cases[] = {
      {"typed, with a time of its own",
       {field("NJucdID"), field("NJucdSuryo"), field("NJucdUpdateTime")}},
      {"typed, without a time", {field("NJucdID"), field("NJucdSuryo")}},
      {"copied first", {field("NJucdID"), loose, field("NJucdUpdateTime")}},
  };
  const auto update = Create<IRecordsUpdate>(kClsidOrderSlipTableComponent);
  int quantity = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session().Prepare("UPDATE NJucd SET NJucdUpdateTime = 1").Execute();
    ado::RecordsetPtr rows = ado::MakeRecordset(c.fields);
    for (const int32_t id : ids) {
      rows->AddNew();
      rows->SetValue("NJucdID", Variant(id));
      rows->SetValue("NJucdSuryo", Variant(com::Currency::Int(quantity)));
      if (rows->FieldIndex("NJucdUpdateTime") >= 0)
        rows->SetValue("NJucdUpdateTime", Variant::Date(2.0));
      rows->Update();
    }
    ASSERT_EQ(update->UpdateEachRecord("", 2009, rows.get()), com::S_OK) << LastError();
    EXPECT_EQ(Count("NJucd", "NJucdSuryo = " + std::to_string(quantity * 10000)), 3);
    // Stamped with the clock's time, 2024-05-07 10:30.
    EXPECT_EQ(Count("NJucd", "NJucdUpdateTime = 45419.4375"), 3);
    ++quantity;
  }
}

// Rows kept for the table's next use answer the ids they will have: where the writer can hand
// them out (SQLite, holding the write lock) they are kept and numbered by the database at the
// commit as handed; elsewhere written at once. A row slipped in past the writer, which would
// give a kept row another id, fails the commit and leaves nothing of the call.
TEST_F(RecordWriterTest, RowsKeptForLaterTakeTheIdsTheyWereAnsweredOrTheCallFails) {
  const auto orders = Create<IRecordWriter>(kClsidOrderSlipTableComponent);
  const auto headers = [](std::initializer_list<int32_t> numbers) {
    ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset("NJuch");
    for (const int32_t number : numbers) {
      rows->AddNew();
      rows->SetValue("NJuchDkbn", Variant(int16_t{85}));
      rows->SetValue("NJuchDenno", Variant(number));
      rows->Update();
    }
    return rows;
  };
  const auto numberOf = [this](int32_t id) {
    database::Statement read =
        session().Prepare("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(id));
    return read.Step() ? read.Get(0).ToI4() : -1;
  };
  const bool kept = session().dialect().InsertsRowsTogether() == false;
  std::vector<int32_t> ids(3);
  {
    complus::ObjectContext context;
    complus::CallScope call(context);
    ASSERT_EQ(orders->InsertRecords("", database::kTableNJuch, headers({1}).get(), 0, 1, &ids[0]),
              com::S_OK);
    ASSERT_EQ(orders->InsertRecords("", database::kTableNJuch, headers({2, 3}).get(),
                                    kInsertWhenTableUsed, 2, &ids[1]),
              com::S_OK);
    context.SetComplete();
    ASSERT_EQ(call.Close(), com::S_OK);
  }
  EXPECT_EQ(CommittedCount("NJuch"), 3);
  for (int32_t n = 1; n <= 3; ++n)
    EXPECT_EQ(numberOf(ids[static_cast<size_t>(n - 1)]), n);
  if (!kept)
    return;

  com::HRESULT outcome = com::S_OK;
  {
    complus::ObjectContext context;
    complus::CallScope call(context);
    int32_t id = 0;
    ASSERT_EQ(orders->InsertRecords("", database::kTableNJuch, headers({4}).get(), 0, 1, &id),
              com::S_OK);  // the write lock is held from here
    ASSERT_EQ(orders->InsertRecords("", database::kTableNJuch, headers({5}).get(),
                                    kInsertWhenTableUsed, 1, &id),
              com::S_OK);
    session().Execute("INSERT INTO NJuch (NJuchDkbn, NJuchDenno) VALUES (85, 99)");
    context.SetComplete();
    outcome = call.Close();
  }
  EXPECT_TRUE(com::FAILED(outcome));
  EXPECT_EQ(CommittedCount("NJuch"), 3);
}

}  // namespace
