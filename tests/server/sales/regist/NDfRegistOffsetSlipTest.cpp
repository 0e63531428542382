// The offset counter slip of a payment or deposit slip saved as a new version: the next version
// of the counter slip the source slip named (its number and history kept), or a new counter slip
// of its own history, and the source header linked to it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NDfRegistFixture.h"
#include "OffsetSlipRows.h"
#include "platform/complus/CallScope.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/win/Clock.h"
#include "server/framework/StepFailure.h"

namespace {

using ndfregist_test::Cy;
using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;
using ndfregist_test::InsertOffsetPartners;
using ndfregist_test::OffsetLines;

constexpr int32_t kSourceHistory = 900;   // the source slip's NDfhOldID
constexpr int32_t kReplacedSource = 901;  // the version the source slip replaces

class OffsetSlipOnUpdate : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    win::SetClock(std::make_shared<win::FakeClock>());
    services_ = Services();
    InsertOffsetPartners(Insert);
    // The series of payments and deposits stand at 40 and 60.
    for (const auto& [kind, number] : {std::pair{20, 40}, std::pair{60, 60}}) {
      Insert("NDen", {{"NDenDkbn", I2(kind)},
                      {"NDenYearMonth", I4(0)},
                      {"NDenNumber", I4(number)},
                      {"NDenReserve", I4(0)}});
    }
  }
  void TearDown() override {
    win::SetClock(nullptr);
    RegistTest::TearDown();
  }

  // The new version's header of a slip of `kind` for `partner`, naming `counter`, as the update
  // road hands it over.
  static ado::RecordsetPtr NewVersion(int16_t kind, int32_t partner, int32_t counter) {
    ado::RecordsetPtr header;
    EXPECT_EQ(nuvschema::MakeNDfhRecordset(header), com::S_OK);
    header->AddNew();
    header->SetValue("NDfhID", I4(0));
    header->SetValue("NDfhDkbn", I2(kind));
    header->SetValue("NDfhDenku", I2(0));
    header->SetValue("NDfhDenno", I4(7));
    header->SetValue("NDfhYmd1", I4(20240510));
    header->SetValue("NDfhLink1OldID", I4(partner));
    header->SetValue("NDfhKamoku", I4(11));
    header->SetValue("NDfhNMithID", I4(counter));
    header->SetValue("NDfhOldID", I4(kSourceHistory));
    header->SetValue("NDfhPrevID", I4(kReplacedSource));
    header->SetValue("NDfhConditionClass", I2(1));
    header->Update();
    return header;
  }
  // A stored counter slip: number 33, history 400.
  static void StoreCounter(int32_t id, int16_t kind) {
    InsertHeader(id, kind, {{"NDfhDenno", I4(33)}, {"NDfhOldID", I4(400)}});
    InsertLine(id * 10, id, kind, 0);
  }
  com::HRESULT Update(int16_t kind, ado::Recordset& header, ado::Recordset& lines) {
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    const com::HRESULT hr = services_->UpdateOffsetSlip(kind, header, lines);
    EXPECT_EQ(scope.Close(), com::S_OK);
    return hr;
  }
  // "column=value|..." of the newest header row.
  static std::string Newest(const std::string& columns) {
    return Value("SELECT " + columns + " FROM NDfh ORDER BY NDfhID DESC LIMIT 1").ToText();
  }
  static int32_t SeriesNumber(int16_t kind) {
    return Value("SELECT NDenNumber FROM NDen WHERE NDenDkbn = " + std::to_string(kind)).ToI4();
  }

  std::unique_ptr<ndfregist_test::RegistSteps> services_;
};

TEST_F(OffsetSlipOnUpdate, ANamedCounterSlipGetsItsNextVersion) {
  StoreCounter(500, 20);
  ado::RecordsetPtr header = NewVersion(60, 1001, 500);
  // Of two offset lines the first makes the counter slip.
  ado::RecordsetPtr lines = OffsetLines(60, {{1, 0, 500}, {4, 2001, 300}, {4, 2001, 200}});
  EXPECT_EQ(Update(60, *header, *lines), com::S_OK);

  ASSERT_EQ(Count("NDfh"), 2);
  const int32_t counterId = Value("SELECT NDfhID FROM NDfh WHERE NDfhPrevID = 500").ToI4();
  ASSERT_NE(counterId, 0);
  EXPECT_EQ(header->GetValue("NDfhNMithID").ToI4(), counterId);
  const std::string where = " FROM NDfh WHERE NDfhID = " + std::to_string(counterId);
  EXPECT_EQ(Value("SELECT NDfhDkbn" + where).ToI4(), 20);
  EXPECT_EQ(Value("SELECT NDfhDenno" + where).ToI4(), 33) << "the counter slip keeps its number";
  EXPECT_EQ(Value("SELECT NDfhOldID" + where).ToI4(), 400) << "and its history";
  EXPECT_EQ(Value("SELECT NDfhNMithID" + where).ToI4(), 0);
  EXPECT_EQ(Value("SELECT NDfhLink1OldID" + where).ToI4(), 2001);
  EXPECT_EQ(Value("SELECT NDfhKamoku" + where).ToI4(), 12);  // the offset line's NDfKo
  EXPECT_EQ(Value("SELECT NDfhKingaku1" + where).ToCy(), com::Currency::Int(300));
  EXPECT_EQ(Value("SELECT NDfhTax" + where).ToI4(), 3);  // the supplier's tax method
  EXPECT_EQ(SeriesNumber(20), 40) << "no number drawn";
  ASSERT_EQ(Count("NDf", "NDfNHedID = " + std::to_string(counterId)), 1);
  const std::string line = " FROM NDf WHERE NDfNHedID = " + std::to_string(counterId);
  EXPECT_EQ(Value("SELECT NDfDkbn" + line).ToI4(), 20);
  EXPECT_EQ(Value("SELECT NDfEda" + line).ToI4(), 0);
  EXPECT_EQ(Value("SELECT NDfKo" + line).ToI4(), 0);
  EXPECT_EQ(Value("SELECT NDfLink1OldID" + line).ToI4(), 1001);
  EXPECT_EQ(Value("SELECT NDfKingaku" + line).ToCy(), com::Currency::Int(300));
  // The previous counter slip is left for the delete of the replaced version.
  EXPECT_EQ(Value("SELECT NDfhConditionClass FROM NDfh WHERE NDfhID = 500").ToI4(), 1);
}

TEST_F(OffsetSlipOnUpdate, WithoutANamedCounterSlipANewOneStartsItsOwnHistory) {
  ado::RecordsetPtr header = NewVersion(20, 2001, 0);
  ado::RecordsetPtr lines = OffsetLines(20, {{4, 1001, 800}});
  EXPECT_EQ(Update(20, *header, *lines), com::S_OK);

  ASSERT_EQ(Count("NDfh"), 1);
  const int32_t counterId = Value("SELECT NDfhID FROM NDfh").ToI4();
  EXPECT_EQ(header->GetValue("NDfhNMithID").ToI4(), counterId);
  EXPECT_EQ(Value("SELECT NDfhDkbn FROM NDfh").ToI4(), 60);
  EXPECT_EQ(Value("SELECT NDfhDenno FROM NDfh").ToI4(), 61);  // the deposit series' next
  EXPECT_EQ(SeriesNumber(60), 61);
  // Neither the source slip's history nor the version it replaces is the counter slip's.
  EXPECT_EQ(Value("SELECT NDfhOldID FROM NDfh").ToI4(), counterId);
  EXPECT_EQ(Value("SELECT NDfhPrevID FROM NDfh").ToI4(), 0);
  EXPECT_EQ(Value("SELECT NDfhKamoku FROM NDfh").ToI4(), 11);  // a deposit keeps the header's
  EXPECT_EQ(Value("SELECT NDfhTax FROM NDfh").ToI4(), 2);      // the customer's tax method
  EXPECT_EQ(Value("SELECT NDfKo FROM NDf").ToI4(), 12);
  EXPECT_EQ(Value("SELECT NDfLink1OldID FROM NDf").ToI4(), 2001);
  EXPECT_EQ(Value("SELECT NDfNHedID FROM NDf").ToI4(), counterId);
  // The source header keeps its own links.
  EXPECT_EQ(header->GetValue("NDfhOldID").ToI4(), kSourceHistory);
  EXPECT_EQ(header->GetValue("NDfhPrevID").ToI4(), kReplacedSource);
}

TEST_F(OffsetSlipOnUpdate, NothingIsMadeWithoutAnOffsetLineOrForOtherKinds) {
  StoreCounter(500, 20);
  // A settlement slip without an offset line names no counter slip any more (the one it named
  // is retired with its replaced version); another kind's header is left as it is.
  struct Case {
    const char* name;
    int16_t kind;
    int lineClass;
    int32_t counter;
  } cases[] = {{"deposit without offset lines", 60, 1, 0},
               {"sales slip with a class 4 line", 50, 4, 500},
               {"deposit without lines", 60, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr header = NewVersion(c.kind, 1001, 500);
    ado::RecordsetPtr lines =
        c.lineClass < 0 ? OffsetLines(c.kind, {}) : OffsetLines(c.kind, {{c.lineClass, 2001, 100}});
    EXPECT_EQ(Update(c.kind, *header, *lines), com::S_OK);
    EXPECT_EQ(header->GetValue("NDfhNMithID").ToI4(), c.counter);
    EXPECT_EQ(Count("NDfh"), 1);
    EXPECT_EQ(SeriesNumber(20), 40);
  }
}

TEST_F(OffsetSlipOnUpdate, ACounterLinkToNoStoredCounterSlipIsRefused) {
  // 600 is a stored slip, but of the source's own kind: no counter slip of it.
  StoreCounter(600, 60);
  for (const int32_t named : {999, 600}) {
    SCOPED_TRACE(named);
    ado::RecordsetPtr header = NewVersion(60, 1001, named);
    ado::RecordsetPtr lines = OffsetLines(60, {{4, 2001, 300}});
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    try {
      services_->UpdateOffsetSlip(60, *header, *lines);
      ADD_FAILURE() << "no refusal";
    } catch (const framework::StepFailure& failure) {
      EXPECT_EQ(failure.hr(), NDFREG_E_HEAD_INFO);
    }
    caller.SetAbort();
    scope.Close();
    EXPECT_EQ(Count("NDfh"), 1);
    EXPECT_EQ(header->GetValue("NDfhNMithID").ToI4(), named);
  }
}

TEST_F(OffsetSlipOnUpdate, AnUnknownCounterPartnerIsRefusedOnBothRoads) {
  StoreCounter(500, 20);
  for (const int32_t named : {500, 0}) {
    SCOPED_TRACE(named);
    ado::RecordsetPtr header = NewVersion(60, 1001, named);
    ado::RecordsetPtr lines = OffsetLines(60, {{4, 2999, 300}});
    complus::ObjectContext caller;
    complus::CallScope scope(caller);
    try {
      services_->UpdateOffsetSlip(60, *header, *lines);
      ADD_FAILURE() << "no refusal";
    } catch (const framework::StepFailure& failure) {
      EXPECT_EQ(failure.hr(), NDFREG_E_MST_NOT_EXIST);
    }
    caller.SetAbort();
    scope.Close();
    EXPECT_EQ(Count("NDfh"), 1);
  }
}

}  // namespace
