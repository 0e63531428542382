// Writing a slip's rows and telling the neighbouring stores about it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/StepFailure.h"
#include "server/monthly/NuvNMonInterfaces.h"

namespace {

using com::HRESULT;
using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// Drives the steps that store a slip's header and lines, mirror a transfer slip, report a business
// result and pass the slip on to the monthly totals and related data. The slips are built with ids
// and times that must not survive, and the stored rows are then read back with SQL. The writes run
// inside a CallScope that is closed before the tables are read, and the header goes in before the
// lines, because the detail insert is given no header. Refusals arrive as StepFailure, which a
// helper turns into its HRESULT; other exceptions pass through.
template <class Step>
HRESULT RowWritesRefusal(Step step) {
  try {
    step();
  } catch (const framework::StepFailure& failure) {
    return failure.hr();
  }
  // What the step itself returned is dropped, so S_OK means only that it raised no StepFailure.
  return com::S_OK;
}

class RowWrites : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    services_ = Services();
  }

  // A client's header as a screen sends it, with values the server must not write.
  static ado::RecordsetPtr ClientHeader() {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhID", I4(777));
    header->SetValue("NDfhOldID", I4(555));
    // Dates count days from 1899-12-30. The tests look for this exact number in the stored rows.
    header->SetValue("NDfhUpdateTime", com::Variant::Date(36892.0));  // 2001-01-01
    // Kind 70 is the transfer slip here. Its lines are sent as kind 71, and the issuing lines made
    // from them are kind 72.
    header->SetValue("NDfhDkbn", I2(70));
    header->SetValue("NDfhDenku", I2(0));
    header->SetValue("NDfhDenno", I4(12));
    header->SetValue("NDfhConditionClass", I2(1));
    header->SetValue("NDfhYmd1", I4(20240510));
    header->SetValue("NDfhNMithID", I4(101));  // issuing warehouse
    header->SetValue("NDfhNJuchID", I4(102));  // receiving warehouse
    header->Update();
    return header;
  }
  static ado::RecordsetPtr ClientLines(int count) {
    ado::RecordsetPtr lines;
    EXPECT_EQ(nuvschema::MakeNDfRecordset(lines), com::S_OK);
    // Counts from 1, so that three lines get the ids 881 to 883, which the insert test looks for,
    // and the line numbers 1 to 3.
    for (int i = 1; i <= count; ++i) {
      lines->AddNew();
      lines->SetValue("NDfID", I4(880 + i));
      lines->SetValue("NDfNHedID", I4(999));
      lines->SetValue("NDfDfID", I4(42));
      lines->SetValue("NDfDkbn", I2(71));
      lines->SetValue("NDfEda", I2(i));
      lines->SetValue("NDfNEmsSoOldID", I4(102));
      // The first line has 2 cases, 10 pieces and an amount of 1000; later lines have no cases and
      // a quantity of 3.5, so that a zero and a fraction are mirrored too.
      lines->SetValue("NDfHako", I2(i == 1 ? 2 : 0));
      lines->SetValue("NDfSuryo", Cy(i == 1 ? 10 : 3.5));
      lines->SetValue("NDfKingaku", Cy(i == 1 ? 1000 : 350));
      lines->SetValue("NDfUpdateTime", com::Variant::Date(36892.0));
      lines->Update();
    }
    return lines;
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(RowWrites, NewSlipGetsItsIdsFromTheTableAndItsLinesTheHeaderId) {
  ado::RecordsetPtr header = ClientHeader();
  ado::RecordsetPtr lines = ClientLines(3);
  complus::ObjectContext caller;
  {
    complus::CallScope scope(caller);
    services_->InsertHeaderRecord(header.get(), lines.get());
    services_->InsertDetailRecords(lines.get());
    // ASSERT, since the queries below say nothing about the inserts if the call did not complete.
    ASSERT_EQ(scope.Close(), com::S_OK);
  }
  // The insert puts the new id into the caller's recordset, so it is read from there and compared
  // with the table.
  const int32_t id = header->GetValue("NDfhID").i4();
  EXPECT_NE(id, 777);
  EXPECT_EQ(Value("SELECT NDfhID FROM NDfh").i4(), id);
  EXPECT_EQ(Value("SELECT NDfhOldID FROM NDfh").i4(), id);  // a new history, not the client's
  EXPECT_EQ(Value("SELECT NDfhDenno FROM NDfh").i4(), 12);
  EXPECT_NE(Value("SELECT NDfhUpdateTime FROM NDfh").ToR8(), 36892.0);
  // The caller's lines are changed as well as the stored rows: 999 gives way to the new header id
  // and 42 to 0.
  for (lines->MoveFirst(); !lines->IsEOF(); lines->MoveNext()) {
    EXPECT_EQ(lines->GetValue("NDfNHedID").i4(), id);
    EXPECT_EQ(lines->GetValue("NDfDfID").i4(), 0);
  }
  EXPECT_EQ(Count("NDf", "NDfNHedID = " + std::to_string(id) + " AND NDfDfID = 0"), 3);
  EXPECT_EQ(Count("NDf", "NDfID BETWEEN 881 AND 883"), 0);  // the client's line ids neither
  EXPECT_EQ(Count("NDf", "NDfUpdateTime = 36892.0"), 0);
}

TEST_F(RowWrites, SlipWithoutRowsIsRefusedAndNothingWritten) {
  ado::RecordsetPtr emptyHeader;
  ASSERT_EQ(nuvschema::MakeNDfhRecordset(emptyHeader), com::S_OK);
  ado::RecordsetPtr emptyLines;
  ASSERT_EQ(nuvschema::MakeNDfRecordset(emptyLines), com::S_OK);
  ado::RecordsetPtr lines = ClientLines(1);
  EXPECT_EQ(
      RowWritesRefusal([&] { services_->InsertHeaderRecord(emptyHeader.get(), lines.get()); }),
      NDFREG_E_RSCOUNT);
  // A null header gets the same answer as a header recordset without rows.
  EXPECT_EQ(RowWritesRefusal([&] { services_->InsertHeaderRecord(nullptr, lines.get()); }),
            NDFREG_E_RSCOUNT);
  EXPECT_EQ(RowWritesRefusal([&] { services_->InsertDetailRecords(emptyLines.get()); }),
            NDFREG_E_RSCOUNT);
  EXPECT_EQ(Count("NDfh"), 0);
  EXPECT_EQ(Count("NDf"), 0);
}

TEST_F(RowWrites, TransferSlipIssuingLinesMirrorItsLinesWithoutWriting) {
  ado::RecordsetPtr header = ClientHeader();
  ado::RecordsetPtr lines = ClientLines(2);
  const ado::RecordsetPtr issue = services_->MakeTransferIssueLines(*header, *lines);
  ASSERT_EQ(issue->RecordCount(), 2);
  struct Expected {
    int16_t eda;
    int16_t cases;
    double quantity;
    double amount;
  };
  // Cases, quantity and amount change sign, so 2, 10 and 1000 become -2, -10 and -1000. The line
  // number is kept, which pairs each issuing line with its source.
  const Expected expected[] = {{1, -2, -10, -1000}, {2, 0, -3.5, -350}};
  issue->MoveFirst();
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.eda);
    EXPECT_EQ(issue->GetValue("NDfEda").i2(), e.eda);
    EXPECT_EQ(issue->GetValue("NDfDkbn").i2(), 72);
    // The issuing warehouse from the header, in place of the receiving warehouse 102 that the
    // lines carry.
    EXPECT_EQ(issue->GetValue("NDfNEmsSoOldID").i4(), 101);
    EXPECT_EQ(issue->GetValue("NDfHako").i2(), e.cases);
    EXPECT_EQ(issue->GetValue("NDfSuryo").cy(), com::Currency::Double(e.quantity));
    EXPECT_EQ(issue->GetValue("NDfKingaku").cy(), com::Currency::Double(e.amount));
    issue->MoveNext();
  }
  lines->MoveFirst();
  EXPECT_EQ(lines->GetValue("NDfDkbn").i2(), 71);  // the client's lines stay as sent
  EXPECT_EQ(lines->GetValue("NDfSuryo").cy(), com::Currency::Int(10));
  EXPECT_EQ(Count("NDf"), 0);
}

TEST_F(RowWrites, AmountsLeftNullAreStoredAndTakenOverAsZero) {
  ado::RecordsetPtr header = ClientHeader();
  ado::RecordsetPtr lines = ClientLines(2);
  // The second line leaves its quantity and amount unset, as the header leaves its totals.
  lines->MoveLast();
  lines->SetValue("NDfSuryo", com::Variant::Null());
  lines->SetValue("NDfKingaku", com::Variant::Null());
  lines->SetValue("NDfHako", com::Variant::Null());
  lines->Update();

  // Called before the inserts, so that it meets the NULLs themselves and not values that storing
  // the lines may have filled in.
  const ado::RecordsetPtr issue = services_->MakeTransferIssueLines(*header, *lines);
  issue->MoveLast();
  EXPECT_EQ(issue->GetValue("NDfSuryo"), Cy(0));
  EXPECT_EQ(issue->GetValue("NDfKingaku"), Cy(0));
  EXPECT_EQ(issue->GetValue("NDfHako"), I2(0));

  complus::ObjectContext caller;
  {
    complus::CallScope scope(caller);
    services_->InsertHeaderRecord(header.get(), lines.get());
    services_->InsertDetailRecords(lines.get());
    ASSERT_EQ(scope.Close(), com::S_OK);
  }
  // Every money column of the stored rows: the quantities, amounts, prices and totals.
  const auto nullMoney = [&](const std::string& table) {
    // The column list comes from the schema catalogue, so a money column added to the table later
    // is covered without a change here. The terms are joined with OR, so a row counts as soon as
    // one of its money columns is NULL.
    const auto& definition = database::SchemaCatalogue::Instance().Table(table);
    std::string condition;
    for (const auto& column : definition.columns) {
      if (database::SchemaCatalogue::Field(column.name, column.type).type == ado::adCurrency)
        condition += (condition.empty() ? "" : " OR ") + column.name + " IS NULL";
    }
    // With no money column found, the count would prove nothing.
    EXPECT_FALSE(condition.empty()) << table;
    return Count(table, condition);
  };
  EXPECT_EQ(Count("NDf"), 2);
  EXPECT_EQ(nullMoney("NDf"), 0);
  EXPECT_EQ(nullMoney("NDfh"), 0);
  EXPECT_EQ(Count("NDf", "NDfEda = 2 AND NDfSuryo = 0 AND NDfKingaku = 0"), 1);
}

TEST_F(RowWrites, BusinessResultRaisesOrReports) {
  // The first argument chooses between raising and reporting, but an empty message with S_OK does
  // not raise even when it is true.
  EXPECT_EQ(services_->MakeBusinessResult(true, "", com::S_OK, nullptr), com::S_OK);
  EXPECT_EQ(RowWritesRefusal([&] {
              services_->MakeBusinessResult(true, "伝票は既に承認されています。",
                                            NDFREG_E_HEAD_INFO, nullptr);
            }),
            NDFREG_E_HEAD_INFO);

  ado::RecordsetPtr result;
  // With false the same failure is returned, and its code and message are put in a one-row
  // recordset.
  EXPECT_EQ(services_->MakeBusinessResult(false, "伝票は既に承認されています。", NDFREG_E_HEAD_INFO,
                                          &result),
            NDFREG_E_HEAD_INFO);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->RecordCount(), 1);
  result->MoveFirst();
  EXPECT_EQ(result->GetValue("HResult"), I4(NDFREG_E_HEAD_INFO));
  EXPECT_EQ(result->GetValue("Message").bstr(), "伝票は既に承認されています。");
}

// The monthly totals server's collection interface, counting what it is told.
class CountingTotals : public com::Object<CountingTotals, nuvnmon::INUVONMonRegistCollection> {
 public:
  HRESULT WriteNMonFromDenpyo(int16_t, com::IDispatch*, com::IDispatch*,
                              nuvnmon::VariantBool) override {
    // A failure that is not counted, so a step calling this method in place of the EX one would
    // not pass the test.
    return com::E_NOTIMPL;
  }
  HRESULT WriteNMonFromDenpyoEX(int16_t kind, com::IDispatch* header, com::IDispatch* details,
                                nuvnmon::VariantBool normal) override {
    ++calls;
    lastKind = kind;
    // Plain pointers without a reference. They are only compared with the test's own recordsets,
    // which outlive the call.
    lastHeader = header;
    lastDetails = details;
    lastNormal = normal;
    // A success code other than S_OK, so the test can see that the step returns the server's
    // answer unchanged.
    return com::S_FALSE;
  }
  int calls = 0;
  int16_t lastKind = 0;
  com::IDispatch* lastHeader = nullptr;
  com::IDispatch* lastDetails = nullptr;
  int16_t lastNormal = 0;
};

TEST_F(RowWrites, MonthlyTotalsAndRelatedDataGetTheSlipAndAnswerForIt) {
  ado::RecordsetPtr header = ClientHeader();
  ado::RecordsetPtr lines = ClientLines(1);
  // Without the monthly totals server the slip cannot be totalled.
  EXPECT_EQ(
      RowWritesRefusal([&] { services_->WriteMonthlyTotals(50, header.get(), lines.get(), -1); }),
      NDFREG_E_CREATE_IF);

  auto totals = com::MakeObject<CountingTotals>();
  {
    com::ClassOverride server(nuvnmon::kClsidNUVONMonRegist, [&](const com::IID& iid, void** out) {
      return totals->QueryInterface(iid, out);
    });
    EXPECT_EQ(services_->WriteMonthlyTotals(70, header.get(), lines.get(), 0), com::S_FALSE);
  }
  EXPECT_EQ(totals->calls, 1);
  EXPECT_EQ(totals->lastKind, 70);
  // Compares addresses: the server must be given the caller's own recordsets and not copies.
  EXPECT_EQ(totals->lastHeader, header.get());
  EXPECT_EQ(totals->lastDetails, lines.get());
  EXPECT_EQ(totals->lastNormal, 0);

  // Has to come before the next override, which stays in force until the end of the test.
  EXPECT_EQ(services_->UpdateRelatedData(header.get(), -1), com::S_OK);
  com::ClassOverride missing(components::kClsidRelatedDataComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               // A component that cannot be created is reported with the same code
                               // as the absent totals server.
                               return com::REGDB_E_CLASSNOTREG;
                             });
  EXPECT_EQ(RowWritesRefusal([&] { services_->UpdateRelatedData(header.get(), -1); }),
            NDFREG_E_CREATE_IF);
}

}  // namespace
