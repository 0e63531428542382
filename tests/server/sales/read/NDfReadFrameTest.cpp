// The reader's COM face: its registration, and how a failing read reaches the caller (result
// code, error information, error log, transaction vote).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>

#include "NDfReadFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/database/Database.h"
#include "server/sales/read/NDfRead.h"
#include "support/ChildProcess.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using ReaderModule = NDfReadTest;
using ReaderFrame = NDfReadTest;

// The id answered also serves as the NDfhOldID, since the default header leaves that column 0.
// Callers can therefore pass it straight to ReadByOldId.
int32_t WriteSalesSlip(Values values = {}) {
  auto header = NDfReadTest::NewHeader(50, 20240215, sample::kCustomerOsaka, values);
  auto lines = NDfReadTest::NewLines();
  NDfReadTest::AddLine(*lines, 50, sample::kProductTea, {{"NDfAccountOldID", L(3)}});
  return NDfReadTest::WriteSlip(*header, *lines);
}

TEST_F(ReaderModule, RegistersTheReaderAndAnswersByBothProgIds) {
  bool found = false;
  // The loop does not stop at the first match, so a second registration of the same class would be
  // held to the same values.
  for (const com::RegisteredClass& c : com::ListRegisteredClasses()) {
    if (c.clsid != kClsidNUVONDfRead)
      continue;
    found = true;
    EXPECT_EQ(c.progId, "NUVOSVR.NUVONDfRead.1");
    EXPECT_EQ(c.description, "NUVO NDfRead Class");
    EXPECT_EQ(c.modulePath, NUVO_NDFREGIST_MODULE_PATH);
  }
  EXPECT_TRUE(found);

  com::ComPtr<INUVONDfRead> reader;
  // This is the ProgID without the version suffix; CreateReader covers the other one.
  ASSERT_EQ(com::CreateInstance("NUVOSVR.NUVONDfRead", reader), com::S_OK);
  auto errorInfo = reader.As<com::ISupportErrorInfo>();
  ASSERT_TRUE(errorInfo);
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(INUVONDfRead::kIid), com::S_OK);
  // S_FALSE is a success code that means no, so the exact value is compared; a SUCCEEDED test
  // would accept both answers.
  EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(com::IDispatch::kIid), com::S_FALSE);
}

// No slip is stored, so old id 1 is not found. With DebugMessage set to 1, the usual message gains
// the source file and line. The line number is matched as digits only, so edits to that source do
// not break the test.
TEST_F(ReaderFrame, DebugMessageNamesTheRaisingLine) {
  SetServerDword("DebugMessage", 1);
  const ReadBack back = ReadByOldId(1, 50);
  EXPECT_EQ(back.hr, NDFREG_E_RSCOUNT);
  ASSERT_TRUE(back.error.has_value());
  EXPECT_TRUE(
      std::regex_match(back.error->description,
                       std::regex("伝票が見つかりません。\\(伝票区分:50, OldID:1\\)"
                                  "  file = server/sales/read/NDfReadSlip\\.cpp line = [0-9]+")))
      << back.error->description;
}

TEST_F(ReaderFrame, ComponentFailureIsLoggedWithTheCallContext) {
  // A slip whose journal slip does not exist: the journal component refuses the status.
  const int32_t id = WriteSalesSlip({{"NDfhDfhID", L(4711)}});
  // Taken after the slip is written, so that the difference counts only what the read logs.
  const int64_t logged = ErrorLogCount();
  const ReadBack back = ReadByOldId(id, 50);
  EXPECT_EQ(back.hr, com::E_FAIL);
  ASSERT_TRUE(back.error.has_value());
  // The source stays that of the component that failed and is not replaced by the reader's ProgID.
  EXPECT_EQ(back.error->source, "NUVOCMP.JournalStatusComponent.1");
  // Read starts these values as "stale" and -1, so Empty shows that the reader replaced them
  // although it failed.
  EXPECT_TRUE(back.header.IsEmpty());
  EXPECT_TRUE(back.rights.IsEmpty());
  EXPECT_EQ(ErrorLogCount(), logged + 1);
  EXPECT_EQ(LastLogContext(),
            "呼び出しユーザーID:admin, コンポーネント名:NuvNDfRead, メソッド名:GetNDenpyo");
}

TEST_F(ReaderFrame, ComponentThatCannotBeCreatedRefusesTheRead) {
  // The slip has to be written before any class is made unavailable, because WriteSlip itself
  // creates the sales slip table component that one of the rows takes away.
  const int32_t id = WriteSalesSlip({{"NDfhNMithID", L(5)}});
  struct Row {
    const char* name;
    com::CLSID clsid;
    com::HRESULT hr;
    bool logged;
  };
  // The result code and the log go together: a refusal with the reader's own NDFREG_E_CREATE_IF
  // leaves no log entry, while a COM error is logged.
  const Row rows[] = {
      {"identity", components::kClsidUserIdentityLookup, NDFREG_E_CREATE_IF, false},
      {"slip tables", components::kClsidSalesSlipTableComponent, NDFREG_E_CREATE_IF, false},
      {"journal status", components::kClsidJournalStatusComponent, NDFREG_E_CREATE_IF, false},
      {"company settings", components::kClsidCompanySettingsComponent, NDFREG_E_CREATE_IF, false},
      {"customers", components::kClsidCustomerLookupComponent, NDFREG_E_CREATE_IF, false},
      {"statements", components::kClsidBillingStatementComponent, NDFREG_E_CREATE_IF, false},
      {"products", components::kClsidProductMasterComponent, NDFREG_E_CREATE_IF, false},
      {"warehouses", components::kClsidClassificationCodeComponent, NDFREG_E_CREATE_IF, false},
      {"accounts", components::kClsidAccountMasterComponent, NDFREG_E_CREATE_IF, false},
      // These two the read does not test: their failure is a COM error of the step.
      {"tax codes", components::kClsidTaxCodeMasterComponent, com::REGDB_E_CLASSNOTREG, true},
      {"estimates", components::kClsidEstimateSlipTableComponent, com::E_POINTER, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int64_t logged = ErrorLogCount();
    ReadBack back;
    {
      // The inner block ends the override right after the read, so the checks and the next row run
      // with the class creatable again. This is why `back` is declared outside it.
      Unavailable unavailable(row.clsid);
      back = ReadByOldId(id, 50);
    }
    EXPECT_EQ(back.hr, row.hr);
    ASSERT_TRUE(back.error.has_value());
    // The fixed message and source belong to the reader's own refusal only; for the logged rows
    // just the presence of error information is checked.
    if (!row.logged) {
      EXPECT_EQ(back.error->description, "インターフェースの取得に失敗しました。");
      EXPECT_EQ(back.error->source, kProgIdNUVONDfRead);
    }
    EXPECT_TRUE(back.header.IsEmpty());
    EXPECT_EQ(ErrorLogCount(), logged + (row.logged ? 1 : 0));
  }
  // The same slip reads well once nothing is overridden, so the failures above came from the
  // missing components and not from the slip.
  EXPECT_EQ(ReadByOldId(id, 50).hr, com::S_OK);
}

TEST_F(ReaderFrame, FailedReadDoomsTheCallersTransaction) {
  const int32_t id = WriteSalesSlip();
  struct Row {
    int32_t oldId;
    com::HRESULT read;
    com::HRESULT call;
  };
  // The second id belongs to no slip. The read still reports its own code, and the abort shows
  // only when the caller's scope is closed.
  const Row rows[] = {{id, com::S_OK, com::S_OK},
                      {id + 1000, NDFREG_E_RSCOUNT, complus::CONTEXT_E_ABORTED}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.oldId);
    // Each row gets a fresh context, made before the reader is created, so that the reader's vote
    // falls on this caller and a doomed transaction does not carry over to another row.
    complus::ObjectContext caller;
    complus::CallScope call(caller);
    EXPECT_EQ(ReadByOldId(row.oldId, 50).hr, row.read);
    EXPECT_EQ(call.Close(), row.call);
  }
}

TEST_F(ReaderFrame, AReadCompletesWhileAnotherProcessHoldsAWriteCall) {
  auto header = NewHeader(50, 20240215, sample::kCustomerOsaka);
  auto lines = NewLines();
  const int32_t oldId = WriteSlip(*header, *lines);
  database::Database::CloseThreadSession();
  nuvo_test::ChildProcess writer(NUVO_TEST_CHILD_PATH, {"hold-write"});
  // Waits until the child reports that its write call is open; a read started earlier might not
  // overlap it and would prove nothing.
  ASSERT_EQ(writer.ReadLine(), "holding");
  // Had the read to wait for the writer, it would fail at once.
  database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  const ReadBack back = ReadByOldId(oldId, 50);
  // Put back before the first check, so that the zero timeout does not reach other tests.
  database::Database::SetBusyTimeout(std::chrono::seconds(30));
  EXPECT_EQ(back.hr, com::S_OK);
  // The child is released only after the read has finished, which keeps the write call open for
  // the whole of it.
  writer.WriteLine("go");
  EXPECT_EQ(writer.ReadLine(), "released");
  EXPECT_EQ(writer.Finish(), 0);
}

TEST_F(ReaderFrame, LookupsRefuseWhenAComponentCannotBeCreated) {
  auto reader = CreateReader();
  INUVONDfRead& r = *reader;
  ado::RecordsetPtr condition = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhOldID");
  condition->AddNew();
  condition->SetValue("NDfhOldID", L(1));
  condition->Update();
  ado::RecordsetPtr header = database::SchemaCatalogue::Instance().EmptyRecordset("NDfhResult");
  header->AddNew();
  header->SetValue("NDfhNTmsmTcd", T("C002"));
  header->Update();
  // A product line's instruction: juice for Osaka, and the set 1 (none is stored).
  const auto instruction = [](int16_t set) {
    ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset("NSmsmOldID");
    row->AddNew();
    // The first pair spells out its type because the list's element type is deduced from it; the
    // bare braces after it could not supply one.
    for (const auto& [column, value] : {std::pair<const char*, Variant>{"NSmsmOldID", L(3001)},
                                        {"NTmsmOldID", L(1002)},
                                        {"Name", S(1)},
                                        {"Tanka", S(1)},
                                        {"Genka", S(1)},
                                        {"NDfhYmd1", L(20240215)},
                                        {"NSetCode", S(set)},
                                        {"NSetSuryo", M("1")},
                                        {"NDfhTax", S(1)}})
      row->SetValue(column, value);
    row->Update();
    return row;
  };
  // Code 0 asks for the product alone, code 1 takes the path through the set master. The rows
  // below need both to reach all the components.
  ado::RecordsetPtr product = instruction(0);
  ado::RecordsetPtr set = instruction(1);
  // The lambdas in the table capture these by reference, so all rows share them and the loop has
  // to reset them before each call.
  com::IDispatch* object = nullptr;
  int32_t number = 0;
  int16_t flag = 0;
  Variant answer;
  struct Row {
    const char* name;
    com::CLSID clsid;
    // Held as a function so that the lookup runs inside the loop, while the row's class is
    // unavailable, and not when the table is built.
    std::function<com::HRESULT()> call;
    std::function<bool()> cleared;
  };
  const auto noObject = [&] { return object == nullptr; };
  const auto zero = [&] { return number == 0; };
  // A lookup that needs several components has a row for each, since a check of one says nothing
  // about the others. The tax code master is refused here with NDFREG_E_CREATE_IF, whereas
  // GetNDenpyo passes on the COM error for the same class.
  const Row rows[] = {
      {"last slip", components::kClsidSalesSlipTableComponent,
       [&] { return r.GetNDfhLastOldID(50, &number); }, zero},
      {"previous slip", components::kClsidSalesSlipTableComponent,
       [&] { return r.GetNDfhPrevOldID(50, condition.get(), &number); }, zero},
      {"last date", components::kClsidSalesSlipTableComponent,
       [&] { return r.GetNDfhLastYmd(50, &number); }, zero},
      {"tax rates", components::kClsidTaxRatePeriodComponent,
       [&] { return r.GetNDfNTaxRate(&object); }, noObject},
      {"previous prices", components::kClsidSalesSlipTableComponent,
       [&] { return r.GetNDfDispPrice(50, 1002, 3001, &object); }, noObject},
      {"stock: product", components::kClsidProductLookupComponent,
       [&] { return r.GetNDfDispZaiko(3001, 101, 20240215, &object); }, noObject},
      {"stock: stock rows", components::kClsidStockMasterComponent,
       [&] { return r.GetNDfDispZaiko(3001, 101, 20240215, &object); }, noObject},
      {"number check", components::kClsidSalesSlipTableComponent,
       [&] { return r.CheckDenno(50, 0, 1, &answer); }, [&] { return answer.IsEmpty(); }},
      {"number check: customers", components::kClsidCustomerLookupComponent,
       [&] { return r.CheckHanyoDenno(50, header.get(), 1, &answer); },
       [&] { return answer.IsEmpty(); }},
      {"entry account: settings", components::kClsidAccountEntryComponent,
       [&] { return r.GetNDfHKKEKmk(3, 1, 20240215, &object); }, noObject},
      {"entry account: account items", components::kClsidTaxCodeMasterComponent,
       [&] { return r.GetNDfHKKEKmk(3, 1, 20240215, &object); }, noObject},
      {"source slip", components::kClsidShipmentSlipTableComponent,
       [&] { return r.IsExistMotoDenp(25, 1, &flag); }, [&] { return flag == 0; }},
      {"product: product master", components::kClsidProductMasterComponent,
       [&] { return r.GetNDfNSmsm(50, product.get(), 20240215, &object); }, noObject},
      {"product: price master", components::kClsidPriceMasterComponent,
       [&] { return r.GetNDfNSmsm(50, product.get(), 20240215, &object); }, noObject},
      {"product: rate master", components::kClsidRateMasterComponent,
       [&] { return r.GetNDfNSmsm(50, product.get(), 20240215, &object); }, noObject},
      {"set: set master", components::kClsidSetMasterComponent,
       [&] { return r.GetNDfNSmsm(50, set.get(), 20240215, &object); }, noObject},
      {"set: product master", components::kClsidProductMasterComponent,
       [&] { return r.GetNDfNSmsm(50, set.get(), 20240215, &object); }, noObject},
  };
  const int64_t logged = ErrorLogCount();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every output starts with a value that is not its cleared state, so `cleared` holds only if
    // the reader reset it. The object pointer is a mere marker with no reference of its own;
    // `condition` keeps the ownership.
    object = condition.get();
    number = 7;
    flag = 7;
    answer = L(7);
    // Lives to the end of the loop body, so the class is back before the next row starts.
    Unavailable unavailable(row.clsid);
    EXPECT_EQ(row.call(), NDFREG_E_CREATE_IF);
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->description, "インターフェースの取得に失敗しました。");
    EXPECT_EQ(info->source, kProgIdNUVONDfRead);
    EXPECT_TRUE(row.cleared());
  }
  // Compared once after the loop, so a log entry from any one of the refusals makes it fail.
  EXPECT_EQ(ErrorLogCount(), logged);
}

TEST_F(ReaderFrame, ALookupsRecordsetFailureIsLoggedUnderItsMethod) {
  // A condition row without the column the navigation starts from.
  ado::RecordsetPtr condition = ado::MakeRecordset({{"Other", ado::adInteger}});
  condition->AddNew();
  condition->Update();
  const int64_t logged = ErrorLogCount();
  int32_t number = 7;
  // Only failure is required, not a certain code, because the error arises in the recordset. What
  // matters here is that it comes back as a result, with the number cleared and one entry logged.
  EXPECT_TRUE(com::FAILED(CreateReader()->GetNDfhPrevOldID(50, condition.get(), &number)));
  EXPECT_EQ(number, 0);
  EXPECT_EQ(ErrorLogCount(), logged + 1);
  EXPECT_EQ(LastLogContext(),
            "呼び出しユーザーID:admin, コンポーネント名:NuvNDfRead, メソッド名:GetNDfhPrevOldID");
}

// Only the last pointer is null. No slip is stored, so a reader that looked for slip 1 first would
// answer NDFREG_E_RSCOUNT; E_POINTER shows that the pointers are checked before that.
TEST_F(ReaderFrame, MissingOutPointerIsRefusedBeforeAnything) {
  auto reader = CreateReader();
  Variant rights, state, journal, header;
  EXPECT_EQ(reader->GetNDenpyo(1, 0, 50, &rights, &state, &journal, &header, nullptr),
            com::E_POINTER);
}

}  // namespace

namespace {

// An automation object whose QueryInterface fails with a code of its own for recordsets.
class Refusing : public com::Object<Refusing, com::IDispatch> {
 public:
  // The code is deliberately not E_NOINTERFACE, the ordinary answer for an unsupported interface,
  // so the test can tell a real failure from an object that is simply no recordset.
  com::HRESULT QueryExtraInterface(const com::IID&, void**) { return com::E_OUTOFMEMORY; }
};
class Plain : public com::Object<Plain, com::IDispatch> {};

// Covers the three outcomes: null or an ordinary object gives null, a recordset gives the same
// object back, and any other QueryInterface failure is thrown. It needs no site or database, hence
// a plain TEST without the fixture.
TEST(ReaderArguments, RecordsetArgumentIsNullUnlessARecordset) {
  using nuvndfregist::CNDfRead;
  EXPECT_FALSE(CNDfRead::RecordsetArgument(nullptr));
  auto plain = com::MakeObject<Plain>();
  EXPECT_FALSE(CNDfRead::RecordsetArgument(plain.get()));
  ado::RecordsetPtr recordset = ado::MakeRecordset({{"A", ado::adInteger}});
  EXPECT_EQ(CNDfRead::RecordsetArgument(recordset.get()), recordset);
  auto refusing = com::MakeObject<Refusing>();
  try {
    CNDfRead::RecordsetArgument(refusing.get());
    // Reached only if nothing was thrown. FAIL records the failure and returns, so the handler
    // below does not hide it.
    FAIL() << "the refusal was swallowed";
  } catch (const com::ComError& error) {
    // The object's own code has to survive in the exception, not be turned into a general one.
    EXPECT_EQ(error.hr(), com::E_OUTOFMEMORY);
  }
}

}  // namespace
