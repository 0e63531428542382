// The framework over the real outside components: rows written through the record writer and
// read back, the caller's user context, the error log's entries, and the project cache.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CountingWriter.h"
#include "FrameworkTestSupport.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/win/Folders.h"
#include "server/framework/ComFailure.h"
#include "server/framework/FieldTables.h"
#include "server/framework/PJManager.h"
#include "server/framework/StepFailure.h"

namespace {

using com::Currency;
using com::Variant;
using complus::CallScope;
using complus::ObjectContext;
using framework::CBOHanCommon;
using framework_test::CountingWriter;
using framework_test::SetServerDword;
using framework_test::TestObject;

// The account named here is the one the identity lookup yields inside a call, and the one the
// log's context line shows as the calling user.
constexpr const char* kUserContext = "Account=tanaka";

class WithComponents : public framework_test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // The component classes can be created by CLSID only once their module is registered. A fatal
    // failure here keeps the test body from running.
    ASSERT_EQ(com::RegisterModule(NUVO_COMPONENTS_MODULE_PATH), com::S_OK);
  }

  static com::ComPtr<components::ITableQueryFactory> Tables(const com::CLSID& clsid) {
    com::ComPtr<components::ITableQueryFactory> tables;
    // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions that
    // return void; the same holds for Read below.
    EXPECT_EQ(com::CreateInstance(clsid, tables), com::S_OK);
    return tables;
  }
  // Wraps the real component's record writer, so rows still reach the database while a test can
  // look at the number of inserts and updates and the last insert mode.
  static com::ComPtr<CountingWriter> WriterOf(const com::CLSID& clsid) {
    return com::MakeObject<CountingWriter>(Tables(clsid).As<components::IRecordWriter>());
  }
  // The stored row of `table` whose `key` is `id`, as a component reads it to be rewritten.
  static ado::RecordsetPtr Read(const com::CLSID& clsid, int32_t table, const std::string& key,
                                int32_t id) {
    auto tables = Tables(clsid);
    // Looks rows up by one column, which need not be unique: the line test passes a header id and
    // gets two rows back. Each call opens a new recordset, so what a test sees comes from the
    // database and not from the recordset it wrote through.
    components::QueryConditionsPtr query;
    EXPECT_EQ(tables->CreateQuery(table, query), com::S_OK);
    EXPECT_EQ(query->AddKey(key, Variant(id)), com::S_OK);
    ado::RecordsetPtr rows;
    EXPECT_EQ(tables->OpenRecordset(query.get(), kUserContext, 3, 3, 3, rows), com::S_OK);
    return rows;
  }
  // A recordset with the columns of the named layout and no rows. Tests use it both for the
  // client's rows and as the target that the insert fills.
  static ado::RecordsetPtr Empty(std::string_view layout) {
    return database::SchemaCatalogue::Instance().EmptyRecordset(layout);
  }

  // Runs `body` as one business call of `object` that commits.
  template <class Body>
  static void InCall(TestObject& object, Body body) {
    // The context must exist before the scope that opens the call on it. The vote comes before
    // Close, which reports the outcome: S_OK here, CONTEXT_E_ABORTED when a method has failed. If
    // the body throws, neither the vote nor Close is reached.
    ObjectContext context(&object);
    CallScope scope(context);
    body();
    object.VoteTransaction(com::S_OK);
    ASSERT_EQ(scope.Close(), com::S_OK);
  }
};

// ---- Field-table writers ----

using FieldTableRoundTrip = WithComponents;

TEST_F(FieldTableRoundTrip, InsertedHeadersReadBackWithTheirIdsInRowOrder) {
  // The whole part counts days and the fraction is the time of day: 0.375 * 24 = 9 hours.
  const double kInputTime = 45383.375;  // 2024/04/01 09:00
  ado::RecordsetPtr client = Empty("NDfh");
  for (int i = 0; i < 3; ++i) {
    client->AddNew();
    client->SetValue("NDfhID", Variant(int32_t{999}));  // never taken: the component numbers
    client->SetValue("NDfhDkbn", Variant(int16_t{50}));
    // The slip number differs per row (101, 102, 103), which lets the read-back tell which id
    // belongs to which client row.
    client->SetValue("NDfhDenno", Variant(int32_t{101 + i}));
    client->SetValue("NDfhTekmei", "摘要" + std::to_string(i));
    client->SetValue("NDfhKingaku1", Currency::Text("1000.5"));
    client->SetValue("NDfhInputDateTime", Variant::Date(kInputTime));
    client->SetValue("NDfhUpdateTime", Variant::Date(1.0));  // never copied
    client->SetValue("NDfhProgramClass", "J6360");
    client->Update();
  }
  // Leaves the client's cursor on the last row. The write has to start from the first row by
  // itself; if it began at the cursor, only slip 103 would be stored.
  client->MoveLast();

  TestObject object;
  auto writer = WriterOf(components::kClsidSlipTableComponent);
  ado::RecordsetPtr target = Empty("NDfh");
  Variant ids;
  InCall(object, [&] {
    // Options 9 include option 1, so the new ids are handed back in `ids`. The insert mode seen by
    // the writer is then 1, whereas the line test, with options 4, gets mode 0 and no ids.
    CBOHanCommon::WriteRecordsByTable(kUserContext, 2005, framework::GetNDfhFieldTable,
                                      writer.get(), target.get(), client.get(), 9, &ids);
  });
  EXPECT_EQ(writer->inserts, 1);  // one writer call for all rows
  EXPECT_EQ(writer->lastMode, 1);
  // Afterwards the client is back on its first row, while the target stands on the last of the
  // three rows added to it.
  EXPECT_EQ(client->AbsolutePosition(), 1);
  EXPECT_EQ(target->AbsolutePosition(), 3);
  // The target's key column shows neither the client's 999 nor the number given by the component;
  // the new ids are found only in the returned array.
  EXPECT_EQ(target->GetValue("NDfhID"), Variant(int32_t{0}));

  // The ids come as a zero-based array of variants, each holding a 32-bit integer. These checks
  // are fatal because the loop below would otherwise read elements that may not exist.
  ASSERT_EQ(ids.vt(), com::VT_ARRAY | com::VT_VARIANT);
  ASSERT_EQ(ids.array().size(), 3u);
  EXPECT_EQ(ids.array().lowerBound(), 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Variant id = ids.array().at(i);
    ASSERT_EQ(id.vt(), com::VT_I4);
    // Each id is looked up separately, so ids returned in the wrong order would show up as a wrong
    // slip number.
    ado::RecordsetPtr stored = Read(components::kClsidSlipTableComponent, 2005, "NDfhID", id.i4());
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->GetValue("NDfhDenno"), Variant(int32_t{101 + i}));  // row order kept
    EXPECT_EQ(stored->GetValue("NDfhTekmei"), Variant("摘要" + std::to_string(i)));
    EXPECT_EQ(stored->GetValue("NDfhKingaku1"), Variant(Currency::Text("1000.5")));
    EXPECT_EQ(stored->GetValue("NDfhInputDateTime"), Variant::Date(kInputTime));
    EXPECT_EQ(stored->GetValue("NDfhProgramClass"), Variant("J6360"));
    EXPECT_NE(stored->GetValue("NDfhUpdateTime"), Variant::Date(1.0));  // the component's stamp
    EXPECT_EQ(stored->GetValue("NDfhOldID"), id);  // a new history, kept by the component
  }
}

TEST_F(FieldTableRoundTrip, InsertedLinesWithoutIdsAsked) {
  ado::RecordsetPtr client = Empty("NDf");
  for (int i = 1; i <= 2; ++i) {
    client->AddNew();
    client->SetValue("NDfDkbn", Variant(int16_t{50}));
    // Both lines carry the same header id, 77, so a single Read on that column finds them
    // together.
    client->SetValue("NDfNHedID", Variant(int32_t{77}));
    client->SetValue("NDfEda", Variant(int16_t(i)));
    client->SetValue("NDfSuryo", Currency::Text("2.5"));
    client->SetValue("NDfTankaDT", Variant::Date(45383.0));
    client->Update();
  }
  TestObject object;
  auto writer = WriterOf(components::kClsidSlipTableComponent);
  ado::RecordsetPtr target = Empty("NDf");
  Variant ids;
  InCall(object, [&] {
    CBOHanCommon::WriteRecordsByTable(kUserContext, 2004, framework::GetNDfFieldTable, writer.get(),
                                      target.get(), client.get(), 4, &ids);
  });
  EXPECT_EQ(writer->lastMode, 0);
  EXPECT_TRUE(ids.IsEmpty());  // option 1 not given

  ado::RecordsetPtr stored = Read(components::kClsidSlipTableComponent, 2004, "NDfNHedID", 77);
  // The count is checked first, since the loop below would pass without comparing anything if no
  // rows came back.
  ASSERT_EQ(stored->RecordCount(), 2);
  for (stored->MoveFirst(); !stored->IsEOF(); stored->MoveNext()) {
    EXPECT_EQ(stored->GetValue("NDfSuryo"), Variant(Currency::Text("2.5")));
    EXPECT_EQ(stored->GetValue("NDfTankaDT"), Variant::Date(45383.0));
  }
}

// An order header written, then updated from a client's row.
class FieldTableUpdate : public WithComponents {
 protected:
  // Stores one order header through the same insert path as the other tests. Option 1 is needed
  // here: the id it returns is the only handle that Stored has on the row.
  void SetUp() override {
    WithComponents::SetUp();
    ado::RecordsetPtr client = Empty("NJuch");
    client->AddNew();
    client->SetValue("NJuchDkbn", Variant(int16_t{80}));
    client->SetValue("NJuchDenno", Variant(int32_t{5}));
    client->SetValue("NJuchTekmei", "初回");
    client->SetValue("NJuchKingaku1", Currency::Text("300"));
    client->Update();
    auto writer = WriterOf(components::kClsidOrderLineComponent);
    ado::RecordsetPtr target = Empty("NJuch");
    Variant ids;
    InCall(object_, [&] {
      CBOHanCommon::WriteRecordsByTable(kUserContext, 2010, framework::GetNJuchFieldTable,
                                        writer.get(), target.get(), client.get(), 1, &ids);
    });
    id_ = ids.array().at(0).i4();
  }

  // Reads the row again on each call, so a test can compare the state before and after an update.
  ado::RecordsetPtr Stored() {
    return Read(components::kClsidOrderLineComponent, 2010, "NJuchID", id_);
  }
  // The client's copy of the stored row.
  ado::RecordsetPtr ClientCopy() {
    // Holds the same values as the stored row, so a test changes just the columns it is about and
    // sends the others back as they were.
    ado::RecordsetPtr client = Empty("NJuch");
    framework::CNuvBase::CopyRecord(*client, *Stored(), true);
    return client;
  }
  // Returns the number of updates the component was asked for: 0 when nothing changed, 1 when the
  // row was written. Writer and stored row are new on each call, so neither the insert from SetUp
  // nor an earlier update is counted.
  int Update(ado::RecordsetPtr client) {
    auto writer = WriterOf(components::kClsidOrderLineComponent);
    ado::RecordsetPtr stored = Stored();
    InCall(object_, [&] {
      CBOHanCommon::SetFieldsByTable(kUserContext, 2010, framework::GetNJuchFieldTable,
                                     writer.get(), stored.get(), client.get());
    });
    return writer->updates;
  }

  TestObject object_;
  int32_t id_ = 0;
};

TEST_F(FieldTableUpdate, ChangedColumnIsStoredAndNullLeavesTheStoredValue) {
  ado::RecordsetPtr client = ClientCopy();
  client->SetValue("NJuchID", Variant(int32_t{id_ + 1000}));  // the key is never copied
  client->SetValue("NJuchTekmei", "変更");
  // Null in a client column means that no value was handed over, so the stored 300 must survive
  // although the row is written for the changed text.
  client->SetValue("NJuchKingaku1", Variant::Null());
  client->Update();
  EXPECT_EQ(Update(client), 1);

  // The lookup by the old id also proves that the key was left alone: had id_ + 1000 been copied,
  // the update would not have gone to this row.
  ado::RecordsetPtr stored = Stored();
  ASSERT_EQ(stored->RecordCount(), 1);
  EXPECT_EQ(stored->GetValue("NJuchTekmei"), Variant("変更"));
  EXPECT_EQ(stored->GetValue("NJuchKingaku1"), Variant(Currency::Text("300")));
  EXPECT_EQ(stored->GetValue("NJuchDenno"), Variant(int32_t{5}));
}

TEST_F(FieldTableUpdate, UnchangedRowIsNotWritten) {
  // The component sets this column itself when it writes, so an unchanged value backs up the
  // update count of 0.
  const Variant stamp = Stored()->GetValue("NJuchUpdateTime");
  EXPECT_EQ(Update(ClientCopy()), 0);
  EXPECT_EQ(Stored()->GetValue("NJuchUpdateTime"), stamp);
}

// The counterpart of the unchanged order header: there an identical copy caused no update, here an
// identical copy with a date in it does.
TEST_F(FieldTableRoundTrip, EqualDateMakesTheUpdateWriteTheRow) {
  ado::RecordsetPtr client = Empty("NDfh");
  client->AddNew();
  client->SetValue("NDfhDkbn", Variant(int16_t{50}));
  client->SetValue("NDfhInputDateTime", Variant::Date(45383.5));
  client->Update();
  TestObject object;
  auto writer = WriterOf(components::kClsidSlipTableComponent);
  Variant ids;
  InCall(object, [&] {
    // The temporary target lives until the end of this whole call expression, so the raw pointer
    // taken from it stays valid while the rows are written.
    CBOHanCommon::WriteRecordsByTable(kUserContext, 2005, framework::GetNDfhFieldTable,
                                      writer.get(), Empty("NDfh").get(), client.get(), 1, &ids);
  });
  const int32_t id = ids.array().at(0).i4();
  ado::RecordsetPtr stored = Read(components::kClsidSlipTableComponent, 2005, "NDfhID", id);
  ado::RecordsetPtr same = Empty("NDfh");
  // The copy is made from the row as read back, so its date equals the stored one and the update
  // cannot come from a real difference.
  framework::CNuvBase::CopyRecord(*same, *stored, true);
  InCall(object, [&] {
    CBOHanCommon::SetFieldsByTable(kUserContext, 2005, framework::GetNDfhFieldTable, writer.get(),
                                   stored.get(), same.get());
  });
  EXPECT_EQ(writer->updates, 1);  // the date column counts as handed over
}

// ---- Caller identity and the error log ----

// The entries of the error log file, each as its lines.
std::vector<std::vector<std::string>> LogEntries() {
  // A blank line closes an entry; lines after the last blank one are not returned. A file that
  // does not exist reads as no entries, which is what the test for unlogged failures may meet.
  std::ifstream file(win::JoinPath(win::JoinPath(win::NuvoHome(), "Logs"), "error.log"));
  std::vector<std::vector<std::string>> entries;
  std::vector<std::string> entry;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty()) {
      entries.push_back(entry);
      entry.clear();
    } else {
      entry.push_back(line);
    }
  }
  return entries;
}

using CallerAndLog = WithComponents;

TEST_F(CallerAndLog, UserContextComesFromTheIdentityLookup) {
  TestObject object;
  EXPECT_EQ(object.Activate(), com::S_OK);  // outside a call: no caller, nothing filled
  EXPECT_FALSE(object.userContext().has_value());
  ObjectContext context(&object);
  CallScope scope(context);
  // The same object now runs inside a call and finds its caller, although the earlier activation
  // had left the user context empty.
  EXPECT_EQ(object.GetUserContext(), "Account=tanaka");
}

TEST_F(CallerAndLog, ComponentFailureIsLoggedWithTheCallContext) {
  TestObject object;
  framework::ErrorText errorText;
  // The last name given here goes into the log's context line. The guid and source published for
  // this failure are the writer component's own, not the ones in this identity.
  const framework::ComponentIdentity identity{
      com::MakeGuid("{46CA6EB1-FC6C-40BF-BDEA-25D34B8E0B20}"), "NUVOSVR.NUVONDfRegist.1",
      "NuvNDfRegist"};
  ObjectContext context(&object);
  com::HRESULT hr = com::S_OK;
  {
    // The scope has its own block so that the call has ended before the error information and the
    // log are examined; hr is declared outside to outlive it.
    CallScope scope(context);
    // The writer's failure leaves the body as an exception; RunMethod turns it into the returned
    // code, logs it and publishes its error information.
    hr = object.RunMethod(identity, "UpdateNDenpyo2", errorText, [&] {
      // A stored row that is no longer there: the writer refuses with its own error.
      ado::RecordsetPtr gone = Empty("NJuch");
      gone->AddNew();
      // This row exists only in memory. Nothing with id 4711 was stored, so the component has no
      // row to update.
      gone->SetValue("NJuchID", Variant(int32_t{4711}));
      gone->Update();
      ado::RecordsetPtr client = Empty("NJuch");
      client->AddNew();
      // One column has to differ from the row above; an unchanged row is not written, and the
      // writer would never get the chance to refuse.
      client->SetValue("NJuchTekmei", "x");
      client->Update();
      auto writer = Tables(components::kClsidOrderLineComponent).As<components::IRecordWriter>();
      CBOHanCommon::SetFieldsByTable(kUserContext, 2010, framework::GetNJuchFieldTable,
                                     writer.get(), gone.get(), client.get());
      return com::S_OK;
    });
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  }
  EXPECT_EQ(hr, com::E_FAIL);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->guid, components::IRecordWriter::kIid);
  EXPECT_EQ(info->source, "NUVOCMP.OrderSlipTableComponent.1");

  const auto entries = LogEntries();
  ASSERT_EQ(entries.size(), 1u);
  const std::vector<std::string>& entry = entries[0];
  ASSERT_EQ(entry.size(), 5u);
  EXPECT_NE(entry[0].find("HRESULT 0x80004005"), std::string::npos);
  EXPECT_EQ(entry[1], "  Source: NUVOCMP.OrderSlipTableComponent.1");
  EXPECT_EQ(entry[2], "  System message: Unspecified error.");
  EXPECT_EQ(entry[3], "  Description: " + info->description);
  // Assembled from three places: the account in the caller's user context, the component name in
  // the identity, and the method name passed to RunMethod.
  EXPECT_EQ(entry[4],
            "  Context: 呼び出しユーザーID:tanaka, コンポーネント名:NuvNDfRegist, "
            "メソッド名:UpdateNDenpyo2");
}

TEST_F(CallerAndLog, ErrorWithoutInformationIsLoggedWithEmptySourceAndDescription) {
  TestObject object;
  const com::HRESULT hr = com::MakeHResult(0x80040205);
  // ReportError is called directly, with no surrounding call and an empty context. The code comes
  // back unchanged, and the entry still has its five lines, with nothing after the labels that
  // have no value.
  EXPECT_EQ(object.ReportError(framework::ComFailure(hr, std::nullopt), ""), hr);
  const auto entries = LogEntries();
  ASSERT_EQ(entries.size(), 1u);
  ASSERT_EQ(entries[0].size(), 5u);
  EXPECT_EQ(entries[0][1], "  Source: ");
  // The number is the distance from 0x80040200: 0x80040205 gives #5.
  EXPECT_EQ(entries[0][2], "  System message: IDispatch error #5");
  EXPECT_EQ(entries[0][3], "  Description: ");
  EXPECT_EQ(entries[0][4], "  Context: ");
}

// A server's own code has no system text (the system's text of an unrelated code of the same
// value would mislead), and an error raised with its code alone reaches the caller with the
// code's system text.
TEST_F(CallerAndLog, CodesWithoutInformationGetTheirSystemTextAndNoOtherCodesText) {
  // The two descriptions are kept apart because they differ for an error that brings no text: the
  // log leaves its description empty, while the caller is given the system message instead. An
  // error with a text of its own, such as "locked", shows that text in both.
  struct Row {
    const char* name;
    std::function<void()> raise;
    com::HRESULT hr;
    const char* systemMessage;
    const char* loggedDescription;
    const char* publishedDescription;
  };
  // Builds a function that throws the given code with no error information attached, which is how
  // a failure looks when only its code is known.
  auto bare = [](uint32_t code) {
    return [code] { throw framework::ComFailure(com::MakeHResult(code), std::nullopt); };
  };
  const com::HRESULT kCreateIf = com::MakeHResult(0x80040201);
  const com::HRESULT kNoUserContext = com::MakeHResult(0x80040206);
  const com::HRESULT kSameJournalUser = com::MakeHResult(0x80040222);
  // The numbering starts one above this code: 0x80040201 is #1 and 0x80040222 is #34 (hex 22),
  // while 0x80040200 itself is reported as an unknown error.
  const com::HRESULT kFirst = com::MakeHResult(0x80040200);
  const com::HRESULT kInvalidRow = com::MakeHResult(0x80040207);
  const Row rows[] = {
      {"interface not obtained", bare(0x80040201), kCreateIf, "IDispatch error #1", "",
       "IDispatch error #1"},
      {"slip number (sales) or no user context (monthly)", bare(0x80040206), kNoUserContext,
       "IDispatch error #6", "", "IDispatch error #6"},
      {"undeclared approval code", bare(0x80040222), kSameJournalUser, "IDispatch error #34", "",
       "IDispatch error #34"},
      {"first server code", bare(0x80040200), kFirst, "Unknown error 0x80040200", "",
       "Unknown error 0x80040200"},
      {"plain ComError of a server code", [&] { throw com::ComError(kInvalidRow); }, kInvalidRow,
       "IDispatch error #7", "", "IDispatch error #7"},
      {"plain ComError of a system code", [] { throw com::ComError(com::E_OUTOFMEMORY); },
       com::E_OUTOFMEMORY, "Not enough memory.", "", "Not enough memory."},
      {"ComError with its own text", [] { throw com::ComError(com::E_FAIL, "locked"); },
       com::E_FAIL, "Unspecified error.", "locked", "locked"},
  };
  TestObject object;
  size_t logged = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears what the previous row published; otherwise a ReportError that published nothing would
    // still be judged by old information.
    com::SetErrorInfo(std::nullopt);
    try {
      row.raise();
    } catch (const com::ComError& error) {
      EXPECT_EQ(object.ReportError(error, ""), row.hr);
    }
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->guid.IsNull());
    EXPECT_EQ(info->source, "");
    EXPECT_EQ(info->description, row.publishedDescription);

    const auto entries = LogEntries();
    // The log keeps growing during the loop, one entry per row, so the count rises with it and
    // back() is the entry just written.
    ASSERT_EQ(entries.size(), ++logged);
    ASSERT_EQ(entries.back().size(), 5u);
    EXPECT_EQ(entries.back()[2], std::string("  System message: ") + row.systemMessage);
    EXPECT_EQ(entries.back()[3], std::string("  Description: ") + row.loggedDescription);
  }
}

TEST_F(CallerAndLog, StepFailureIsNotLogged) {
  SetServerDword("DebugMessage", 1);
  TestObject object;
  framework::ErrorText errorText;
  ObjectContext context(&object);
  CallScope scope(context);
  // The lambda needs its explicit return type: its body only throws, so the type would otherwise
  // be deduced as void.
  const com::HRESULT hr = object.RunMethod(
      framework::ComponentIdentity{com::GUID{}, "NUVOSVR.NUVONDfRegist.1", "NuvNDfRegist"},
      "InsertNDenpyo2", errorText, [&]() -> com::HRESULT {
        throw framework::StepFailure(errorText.Set("伝票番号自動付番に失敗しました。",
                                                   com::MakeHResult(0x80040206), "NDfRegist", 9));
      });
  EXPECT_EQ(hr, com::MakeHResult(0x80040206));
  // The published text is the message passed to Set, followed by the file name and line number
  // given with it.
  EXPECT_EQ(com::GetErrorInfo()->description,
            "伝票番号自動付番に失敗しました。  file = NDfRegist line = 9");
  EXPECT_TRUE(LogEntries().empty());
}

// ---- Project cache ----

class ProjectCache : public WithComponents {
 protected:
  void SetUp() override {
    WithComponents::SetUp();
    // The rows are put straight into the Pj table, without the components. Project 3 has trailing
    // blanks in its code and no class; project 5 ends half a year before the other two.
    auto session = database::Database::ThreadSession();
    // id, code, name, class code, start, end
    AddProject(*session, 3, "P003   ", "三番", "", 20240101, 20241231);
    AddProject(*session, 5, "P005", "五番", "A", 20240101, 20240630);
    AddProject(*session, 7, "P007", "七番", "B", 20240101, 20241231);
  }
  static void AddProject(database::Session& session, int32_t id, const char* code, const char* name,
                         const char* classCode, int32_t start, int32_t end) {
    auto insert = session.Prepare(
        "INSERT INTO Pj (PjID, PjCode, PjName, PjPjClassCode, PjStartDate, PjEndDate) "
        "VALUES (?, ?, ?, ?, ?, ?)");
    // Parameters are numbered from 1, in the order of the question marks above.
    insert.Bind(1, Variant(id));
    insert.Bind(2, Variant(code));
    insert.Bind(3, Variant(name));
    insert.Bind(4, Variant(classCode));
    insert.Bind(5, Variant(start));
    insert.Bind(6, Variant(end));
    insert.Step();
  }

  framework::CPJManager cache_;
};

TEST_F(ProjectCache, LoadsTheNamedProjectsAndAlwaysTheEmptyOne) {
  EXPECT_EQ(cache_.FindProject(0), nullptr);  // nothing loaded yet
  // The list names project 5 twice and also 9, which does not exist; neither keeps the other
  // projects from being loaded.
  cache_.CheckProjectPeriod(kUserContext, {5, 3, 5, 9}, 20240401, 0);
  // This pointer is read only before the next CheckProjectPeriod, which replaces the cached
  // records. Look the project up again after a load and do not keep the pointer.
  const framework::ProjectRecord* three = cache_.FindProject(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->code, "P003");  // trimmed
  EXPECT_EQ(three->name, "三番");
  EXPECT_EQ(three->startDate, 20240101);
  ASSERT_NE(cache_.FindProject(5), nullptr);
  EXPECT_EQ(cache_.FindProject(7), nullptr);  // not asked for
  EXPECT_EQ(cache_.FindProject(9), nullptr);  // no such project
  ASSERT_NE(cache_.FindProject(0), nullptr);
  EXPECT_EQ(cache_.FindProject(0)->code, "");

  // Even with no ids given, the load runs: project 3 disappears and just the empty project with id
  // 0 is found.
  cache_.CheckProjectPeriod(kUserContext, {}, 20240401, 0);  // a load replaces the cache
  EXPECT_EQ(cache_.FindProject(3), nullptr);
  EXPECT_NE(cache_.FindProject(0), nullptr);
}

TEST_F(ProjectCache, EndDateBoundDropsEndedProjects) {
  struct Row {
    int32_t bound;
    bool loaded;
  };
  // Project 5 ends on 20240630. A bound of 0 sets no limit, a bound equal to the end date still
  // keeps the project, and one day later drops it.
  const Row rows[] = {{0, true}, {20240630, true}, {20240701, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.bound);
    cache_.CheckProjectPeriod(kUserContext, {5}, 20240401, row.bound);
    EXPECT_EQ(cache_.FindProject(5) != nullptr, row.loaded);
  }
}

TEST_F(ProjectCache, ClassIsEnabledByTheClientSwitch) {
  // The class code is the last part of the key, so these switches apply to project 5 (class A).
  // Project 7 is of class B, for which the test sets none.
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT\\A", "100",
                          0);
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\CLIENT\\A", "200",
                          1);
  // IsClassEnabled works from the cached projects, so they must be loaded first. Its second
  // argument picks the switch: 0 reads "100", whose value 0 enables the class, and 1 reads "200",
  // whose value 1 disables it. A switch that is not there counts as disabled.
  cache_.CheckProjectPeriod(kUserContext, {3, 5, 7}, 20240401, 0);
  EXPECT_TRUE(cache_.IsClassEnabled(3, 0));   // no class code: always
  EXPECT_TRUE(cache_.IsClassEnabled(5, 0));   // switch 0
  EXPECT_FALSE(cache_.IsClassEnabled(5, 1));  // switch 1
  EXPECT_FALSE(cache_.IsClassEnabled(5, 2));  // no switch
  EXPECT_FALSE(cache_.IsClassEnabled(7, 0));
  EXPECT_FALSE(cache_.IsClassEnabled(42, 0));  // not cached
}

}  // namespace
