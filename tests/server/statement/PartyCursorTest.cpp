// The print's party cursor on the fixture month: the parties printed in order, every party of an
// issued statement registered once with its printed flag (passed-over parties too), a second
// print of the same issue, a writer failing at the second party, and provisional and re-issued
// statements registering nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FixtureMonth.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "platform/components/statement/StatementWriterComponent.h"
#include "server/statement/print/BodyRows.h"
#include "server/statement/print/NSstMakingPrint.h"

namespace statement_test {
namespace {

using com::HRESULT;

// The statement writer, failing its `failAt`-th statement (0: never), after writing it when
// `written`.
class FailingWriter : public com::Object<FailingWriter, components::IStatementWriter> {
 public:
  HRESULT Execute(int16_t kind, int16_t keitai, int16_t printed, int16_t closingDay, int32_t start,
                  int32_t end, const std::string& user, const std::string& computerName,
                  const std::string& program, int16_t vendorType, const std::string& identity,
                  ado::Recordset* statement, ado::Recordset* rates) override {
    const HRESULT hr =
        ++calls == failAt && !written
            ? com::S_OK
            : real_->Execute(kind, keitai, printed, closingDay, start, end, user, computerName,
                             program, vendorType, identity, statement, rates);
    return calls == failAt ? com::E_FAIL : hr;
  }
  HRESULT Delete(int16_t kind, int16_t closingDay, int32_t start, int32_t end,
                 const std::string& computerName, const std::string& program, int16_t vendorType,
                 const std::string& identity) override {
    return real_->Delete(kind, closingDay, start, end, computerName, program, vendorType, identity);
  }

  int calls = 0;
  int failAt = 0;
  bool written = false;

 private:
  com::ComPtr<components::StatementWriterComponent> real_ =
      com::MakeObject<components::StatementWriterComponent>();
};

class PartyCursor : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (HasFatalFailure())
      return;
    InsertFixtureMonth();
  }

  // The parties printed, in order, stepping as the page loop does: after each party the
  // statement records emptied and the next statement fetched unless the maker has ended. One
  // business call, as a print method; a failure is caught inside it, as the method frame does,
  // and its code answered in `failure`.
  static std::vector<int32_t> PrintedParties(int16_t keitai, HRESULT* failure = nullptr) {
    auto print = com::MakeObject<nsst::CNSstMakingPrint>();
    complus::ObjectContext context;
    complus::CallScope call(context, complus::Access::Read);
    std::vector<int32_t> parties;
    try {
      StepParties(*print, keitai, parties);
    } catch (const com::ComError& e) {
      if (failure != nullptr)
        *failure = e.hr();
    }
    EXPECT_EQ(call.Close(), com::S_OK);
    return parties;
  }

  static void StepParties(nsst::CNSstMakingPrint& print, int16_t keitai,
                          std::vector<int32_t>& parties) {
    nsst::PrintState& state = print.state();
    state.outputType = nuvnsstmaking::OUTPUT_TYPE_J7420;
    Condition c;
    c.keitai = keitai;
    state.condition = c.Record();
    state.condition.first();
    state.maker = Making();
    EXPECT_EQ(state.maker->CreateNSstDitlEx(2, 0, state.condition.get()), com::S_OK);
    nsst::FetchNextStatement(state);
    while (print.NextParty() == 1) {
      parties.push_back(state.mirror.get_value("NSstNMstOcdOldID").ToI4());
      state.mirror.init();
      state.detail.init();
      nuvnsstmaking::VariantBool end = com::VARIANT_TRUE;
      EXPECT_EQ(state.maker->get_EndOfDataEx(&end), com::S_OK);
      if (end != com::VARIANT_FALSE)
        break;
      nsst::FetchNextStatement(state);
    }
  }

  // The stored statements: "<party> <printed flag>", by party.
  static std::vector<std::string> Stored() {
    std::vector<std::string> rows;
    auto session = database::Database::ThreadSession();
    database::Statement statements =
        session->Prepare("SELECT NSstMstOldID, NSstHakko FROM NSst ORDER BY NSstMstOldID");
    while (statements.Step())
      rows.push_back(statements.Get(0).ToText() + " " + statements.Get(1).ToText());
    return rows;
  }

  static std::vector<int32_t> Billed() {
    std::vector<int32_t> slips;
    auto session = database::Database::ThreadSession();
    database::Statement marked =
        session->Prepare("SELECT NDfhID FROM NDfh WHERE NDfhRequestFlg = 1 ORDER BY NDfhID");
    while (marked.Step())
      slips.push_back(marked.Get(0).ToI4());
    return slips;
  }
};

TEST_F(PartyCursor, AnIssueRegistersEveryPartyOnceWithItsPrintedFlag) {
  EXPECT_EQ(PrintedParties(0), (std::vector<int32_t>{101, 201}));
  // C401 holds a balance without sales: passed over, registered as not printed.
  const std::vector<std::string> once{"101 -1", "201 -1", "401 0"};
  EXPECT_EQ(Stored(), once);
  EXPECT_EQ(Billed(), (std::vector<int32_t>{1, 2, 3, 6, 9, 12, 13}));
  EXPECT_EQ(Count("NSstRate"), 5);
  // The same issue printed again keeps one statement per party.
  EXPECT_EQ(PrintedParties(0), (std::vector<int32_t>{101, 201}));
  EXPECT_EQ(Stored(), once);
  EXPECT_EQ(Count("NSstRate"), 5);
}

TEST_F(PartyCursor, ProvisionalAndReissuedStatementsRegisterNothing) {
  for (const int16_t keitai : {1, 2}) {
    SCOPED_TRACE(keitai);
    EXPECT_EQ(PrintedParties(keitai), (std::vector<int32_t>{101, 201}));
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(Billed().empty());
  }
}

// The second party fails before or after its statement is written: the first stays registered
// whole, the second not at all (no statement, no rate rows, no marks), in the same call.
TEST_F(PartyCursor, AWriterFailureLeavesThePartiesBeforeItRegistered) {
  for (const bool written : {false, true}) {
    SCOPED_TRACE(written);
    com::ComPtr<FailingWriter> writer = com::MakeObject<FailingWriter>();
    writer->failAt = 2;
    writer->written = written;
    com::ClassOverride override(
        components::kClsidStatementWriter,
        [&](const com::IID& iid, void** out) { return writer->QueryInterface(iid, out); });
    HRESULT failure = com::S_OK;
    EXPECT_EQ(PrintedParties(0, &failure), (std::vector<int32_t>{101}));
    EXPECT_EQ(failure, com::E_FAIL);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"101 -1"}));
    EXPECT_EQ(Count("NSstRate"), 3);
    EXPECT_EQ(Billed(), (std::vector<int32_t>{1, 2, 3, 6, 9}));
  }
}

}  // namespace
}  // namespace statement_test
