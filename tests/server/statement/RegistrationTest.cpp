// Registering and deleting the statements of the fixture month (CalcNSstProc, DeleteNSstProc) on
// a real database, through the statement writer and the sales slip server: the stored statements
// with their rate rows, the billed marks, one transaction when the writer fails at any party, a
// second run, deletion, and the registering user.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FixtureMonth.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"
#include "platform/components/statement/StatementWriterComponent.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/rs/CWrapRs.h"
#include "server/sales/regist/SlipTables.h"

namespace statement_test {
namespace {

using com::HRESULT;

// The statement writer with a count of its registrations, failing the `failAt`-th (0: never).
class CountingWriter : public com::Object<CountingWriter, components::IStatementWriter> {
 public:
  HRESULT Execute(int16_t kind, int16_t keitai, int16_t printed, int16_t closingDay, int32_t start,
                  int32_t end, const std::string& user, const std::string& computerName,
                  const std::string& program, int16_t vendorType, const std::string& identity,
                  ado::Recordset* statement, ado::Recordset* rates) override {
    if (++calls == failAt) {
      com::SetErrorInfo(
          com::ErrorInfo{components::IStatementWriter::kIid, "test", "the disk is full"});
      return com::E_FAIL;
    }
    return real_->Execute(kind, keitai, printed, closingDay, start, end, user, computerName,
                          program, vendorType, identity, statement, rates);
  }
  HRESULT Delete(int16_t kind, int16_t closingDay, int32_t start, int32_t end,
                 const std::string& computerName, const std::string& program, int16_t vendorType,
                 const std::string& identity) override {
    return real_->Delete(kind, closingDay, start, end, computerName, program, vendorType, identity);
  }

  int calls = 0;
  int failAt = 0;

 private:
  com::ComPtr<components::StatementWriterComponent> real_ =
      com::MakeObject<components::StatementWriterComponent>();
};

class Registration : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (HasFatalFailure())
      return;
    InsertFixtureMonth();
  }

  static HRESULT Register(int16_t kind, const Condition& condition, int32_t* ret = nullptr) {
    int32_t registered = 7;
    const ado::RecordsetPtr record = condition.Record();
    const HRESULT hr = Making()->CalcNSstProc(kind, record.get(), &registered);
    if (ret != nullptr)
      *ret = registered;
    return hr;
  }

  // The stored statements: "<kind> <party> <from>-<to> <balance> <user> <rate rows>", by party.
  static std::vector<std::string> Stored() {
    std::vector<std::string> rows;
    auto session = database::Database::ThreadSession();
    database::Statement statements = session->Prepare(
        "SELECT NSstID, NSstDkbn, NSstMstOldID, NSstFrom, NSstTo, NSstZan, NSstInputUserID FROM "
        "NSst ORDER BY NSstDkbn, NSstMstOldID, NSstTo");
    while (statements.Step()) {
      const int32_t id = statements.Get(0).ToI4();
      rows.push_back(statements.Get(1).ToText() + " " + statements.Get(2).ToText() + " " +
                     statements.Get(3).ToText() + "-" + statements.Get(4).ToText() + " " +
                     statements.Get(5).ToText() + " " + statements.Get(6).ToText() + " " +
                     std::to_string(Count("NSstRate", "NSstRateNSstID = " + std::to_string(id))));
    }
    return rows;
  }

  // The sales slips of the fixture marked billed, current (NDfh) or archived (OldNDfh).
  static std::vector<int32_t> Billed(const std::string& table = "NDfh") {
    std::vector<int32_t> slips;
    auto session = database::Database::ThreadSession();
    database::Statement marked = session->Prepare("SELECT NDfhID FROM " + table +
                                                  " WHERE NDfhRequestFlg = 1 ORDER BY NDfhID");
    while (marked.Step())
      slips.push_back(marked.Get(0).ToI4());
    return slips;
  }
};

TEST_F(Registration, RegistersOneStatementPerPartyWithItsRateRowsAndMarksTheSlips) {
  int32_t ret = 0;
  ASSERT_EQ(Register(2, Condition(), &ret), com::S_OK) << LastError();
  EXPECT_EQ(ret, 1);
  // C101: rate group 0 without tax, 8 % and 10 %; C201: 10 %; C401: group 0 alone.
  EXPECT_EQ(Stored(), (std::vector<std::string>{"2 101 20240401-20240430 25902 tanaka 3",
                                                "2 201 20240401-20240430 4600 tanaka 1",
                                                "2 401 20240401-20240430 700 tanaka 1"}));
  // The sales slip server marks the current slips of each billed party and its members reflected
  // (condition class 1) by the date the statement counts them by: the sales of class 0 billed
  // (NDfhYmd2) in the period, the receipts 9 and 13 dated (NDfhYmd1) in it, whatever their
  // billing date; not the class-7 slip 5, which no statement counts.
  EXPECT_EQ(Billed(), (std::vector<int32_t>{1, 2, 3, 6, 9, 12, 13}));
  // The stored row keeps the summary, the closing day, the printed mark and the collection day.
  EXPECT_EQ(Value("SELECT NSstSmb FROM NSst WHERE NSstMstOldID = 101"), Variant(int16_t{31}));
  EXPECT_EQ(Value("SELECT NSstHakko FROM NSst WHERE NSstMstOldID = 101"), Variant(int16_t{0}));
  EXPECT_EQ(Value("SELECT NSstKai FROM NSst WHERE NSstMstOldID = 101"), Variant(int16_t{1}));
  EXPECT_EQ(Value("SELECT NSstKaibi FROM NSst WHERE NSstMstOldID = 101"),
            Variant(int32_t{20240430}));
  EXPECT_EQ(Value("SELECT NSstRateTaxRate FROM NSstRate, NSst WHERE NSstRateNSstID = NSstID AND "
                  "NSstMstOldID = 101 AND NSstRateNo = 2")
                .ToText(),
            "0.1");

  ASSERT_EQ(Register(0, Condition(), &ret), com::S_OK) << LastError();
  EXPECT_EQ(ret, 1);
  EXPECT_EQ(Stored().front(), "0 501 20240401-20240430 11291 tanaka 2");
  EXPECT_EQ(Value("SELECT NDfhRequestFlg FROM NDfh WHERE NDfhID = 20"), Variant(int16_t{1}));
}

// A slip moved to the archive is summed on its period's statement, so it is billed as the
// current ones are; archived slips of another period or not reflected are not.
TEST_F(Registration, ArchivedSlipsOnTheStatementAreMarkedBilled) {
  Slip may{41, 50, 101, 20240505, 20240505, "700", "70", "0", {Goods("0.10", "14", "700")}};
  may.archived = true;
  InsertSlip(may);
  Slip replaced{42, 50, 101, 20240409, 20240409, "300", "30", "0", {Goods("0.10", "14", "300")}};
  replaced.archived = true;
  replaced.conditionClass = 0;
  InsertSlip(replaced);
  ASSERT_EQ(Register(2, Condition()), com::S_OK) << LastError();
  EXPECT_EQ(Billed("OldNDfh"), (std::vector<int32_t>{4}));
  ASSERT_EQ(Register(0, Condition()), com::S_OK) << LastError();
  EXPECT_EQ(Billed("OldNDfh"), (std::vector<int32_t>{4, 21}));
  EXPECT_EQ(Billed(), (std::vector<int32_t>{1, 2, 3, 6, 9, 12, 13, 20, 22}));
}

// Each kind is marked by the run of the period its statement counts it in: a sale or purchase of
// class 0 by its billing date, a receipt or payment by its slip date, whichever period the other
// date lies in; a sale or purchase of another class by no run.
TEST_F(Registration, EachRunMarksTheSlipsItsStatementsCountByTheirOwnDates) {
  struct Case {
    Slip slip;
    int32_t billedBy;  // the end of the period whose run marks it, 0 for none
  };
  const std::vector<Case> cases = {
      {{61, 50, 101, 20240428, 20240502, "100", "10"}, 20240531},
      {{62, 50, 101, 20240410, 20240410, "100", "10", "0", {}, 1}, 0},
      {{63, 50, 101, 20240410, 20240410, "100", "10", "0", {}, 5}, 0},
      {{64, 60, 101, 20240429, 20240503, "100"}, 20240430},
      {{65, 60, 101, 20240503, 20240420, "100"}, 20240531},
      {{66, 10, 501, 20240428, 20240502, "100", "10"}, 20240531},
      {{67, 10, 501, 20240410, 20240410, "100", "10", "0", {}, 5}, 0},
      {{68, 20, 501, 20240429, 20240503, "100"}, 20240430},
  };
  for (const Case& c : cases)
    InsertSlip(c.slip);
  Condition may;
  may.start = 20240501;
  may.end = 20240531;
  const auto marked = [](int32_t id) {
    return Value("SELECT NDfhRequestFlg FROM NDfh WHERE NDfhID = " + std::to_string(id)) ==
           Variant(int16_t{1});
  };
  for (const int32_t end : {20240430, 20240531}) {
    for (const int16_t kind : {int16_t{2}, int16_t{0}})
      ASSERT_EQ(Register(kind, end == 20240430 ? Condition() : may), com::S_OK) << LastError();
    for (const Case& c : cases) {
      SCOPED_TRACE("slip " + std::to_string(c.slip.id) + " after the run to " +
                   std::to_string(end));
      EXPECT_EQ(marked(c.slip.id), c.billedBy != 0 && c.billedBy <= end);
    }
  }
}

TEST_F(Registration, AFailureAtAnyPartyLeavesNoStatementAndNoMark) {
  for (const int failAt : {1, 2, 3}) {
    SCOPED_TRACE(failAt);
    com::ComPtr<CountingWriter> writer = com::MakeObject<CountingWriter>();
    writer->failAt = failAt;
    com::ClassOverride override(
        components::kClsidStatementWriter,
        [&](const com::IID& iid, void** out) { return writer->QueryInterface(iid, out); });
    int32_t ret = 7;
    EXPECT_EQ(Register(2, Condition(), &ret), com::E_FAIL);
    EXPECT_EQ(ret, 0);
    EXPECT_EQ(LastError(), "the disk is full");
    EXPECT_EQ(writer->calls, failAt);
    EXPECT_EQ(Count("NSst"), 0);
    EXPECT_EQ(Count("NSstRate"), 0);
    EXPECT_TRUE(Billed().empty());
    EXPECT_TRUE(Billed("OldNDfh").empty());
  }
}

TEST_F(Registration, ASecondRunReplacesTheStatements) {
  ASSERT_EQ(Register(2, Condition()), com::S_OK) << LastError();
  // A late sale of C201 in the period, then the period made again.
  InsertSlip({40, 50, 201, 20240428, 20240428, "1000", "0", "0", {TaxFree("1000")}});
  ASSERT_EQ(Register(2, Condition()), com::S_OK) << LastError();
  EXPECT_EQ(Stored(), (std::vector<std::string>{"2 101 20240401-20240430 25902 tanaka 3",
                                                "2 201 20240401-20240430 5600 tanaka 2",
                                                "2 401 20240401-20240430 700 tanaka 1"}));
  EXPECT_EQ(Count("NSstRate"), 6);
}

TEST_F(Registration, DeletionRemovesThePeriodsStatementsAndKeepsTheMarks) {
  Condition may;
  may.start = 20240501;
  may.end = 20240531;
  ASSERT_EQ(Register(2, Condition()), com::S_OK) << LastError();
  ASSERT_EQ(Register(2, may), com::S_OK) << LastError();
  ASSERT_EQ(Register(0, Condition()), com::S_OK) << LastError();
  const ado::RecordsetPtr april = Condition().Record();
  ASSERT_EQ(Making()->DeleteNSstProc(2, april.get()), com::S_OK) << LastError();
  // The payment statements and May's billing statements stay, with their rate rows.
  EXPECT_EQ(Count("NSst", "NSstDkbn = 2 AND NSstTo = 20240430"), 0);
  EXPECT_EQ(Count("NSst", "NSstDkbn = 2 AND NSstTo = 20240531"), 3);
  EXPECT_EQ(Count("NSst", "NSstDkbn = 0"), 1);
  EXPECT_EQ(Count("NSstRate", "NSstRateNSstID NOT IN (SELECT NSstID FROM NSst)"), 0);
  // The marks stay: the period is made again from its slips.
  EXPECT_EQ(Billed(), (std::vector<int32_t>{1, 2, 3, 6, 7, 9, 10, 12, 13, 20, 22}));
  ASSERT_EQ(Register(2, Condition()), com::S_OK) << LastError();
  EXPECT_EQ(Count("NSst", "NSstDkbn = 2 AND NSstTo = 20240430"), 3);
}

// A period that is no period is refused before anything is computed, by CalcNSstProc and by an
// issue printed in the normal form (which registers while it prints): the statements of April
// stay as they were, and no slip is marked.
TEST_F(Registration, APeriodThatIsNoPeriodIsRefusedAndReplacesNothing) {
  ASSERT_EQ(Register(2, Condition()), com::S_OK) << LastError();
  const std::string before = ndfregist_test::Tables();
  const std::string badDate = "不正な日付が使用されています";
  const std::string badCondition = nvoresource::MessageText(859);
  struct Case {
    const char* name;
    int32_t start;
    int32_t end;
    const std::string& error;
  };
  const Case cases[] = {
      {"a month 13", 20241301, 20240430, badDate},
      {"a start of 0", 0, 20240430, badDate},
      {"a start of -1", -1, 20240430, badDate},
      {"a start of 99999999", 99999999, 20240430, badDate},
      {"an end of April 31", 20240401, 20240431, badDate},
      {"a start after the end", 20240501, 20240430, badCondition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Condition period;
    period.start = c.start;
    period.end = c.end;
    int32_t ret = 7;
    EXPECT_EQ(Register(2, period, &ret), nuvnsstmaking::NSST_E_BAD_CONDITION);
    EXPECT_EQ(ret, 0);
    EXPECT_EQ(LastError(), c.error);
    EXPECT_EQ(ndfregist_test::Tables(), before);

    auto print = Create<nuvnsstmaking::INUVOOutputImage>(nuvnsstmaking::kProgIdNUVONSstMakingPrint);
    ASSERT_EQ(print->SetOutputType(nuvnsstmaking::OUTPUT_TYPE_J7420), com::S_OK);
    ASSERT_EQ(print->SetMaxBodyCount(0, 20), com::S_OK);
    ASSERT_EQ(print->SetConditionInfo(0, period.Record().get()), com::S_OK);
    EXPECT_EQ(print->GenerateOutputImage(), nuvnsstmaking::NSST_E_BAD_CONDITION);
    EXPECT_EQ(LastError(), c.error);
    EXPECT_EQ(ndfregist_test::Tables(), before);
  }
}

TEST_F(Registration, OnlyTheCallersNameIsKeptWithTheStatements) {
  Condition another;
  another.extra = {{"SH_User", Variant("suzuki")}};
  int32_t ret = 7;
  EXPECT_EQ(Register(2, another, &ret), nuvnsstmaking::NSST_E_BAD_CONDITION);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(Count("NSst"), 0);
  EXPECT_TRUE(Billed().empty());

  Condition own;
  own.extra = {{"SH_User", Variant("tanaka")}};
  EXPECT_EQ(Register(2, own, &ret), com::S_OK) << LastError();
  EXPECT_EQ(Count("NSst", "NSstInputUserID = 'tanaka'"), 3);

  // The writer itself keeps no other name.
  auto writer = Create<components::IStatementWriter>(components::kClsidStatementWriter);
  nuvrs::CWrapRs row(database::SchemaCatalogue::Instance().EmptyRecordset("NSstNMstID"));
  row.addnew();
  row.set_value("NSstNMstOldID", Variant(int32_t{101}));
  row.update();
  EXPECT_EQ(writer->Execute(2, 0, 0, 31, 20240401, 20240430, "suzuki", "", "", 0, "", row.get(),
                            row.get()),
            com::E_ACCESSDENIED);
  EXPECT_EQ(writer->Execute(5, 0, 0, 31, 20240401, 20240430, "tanaka", "", "", 0, "", row.get(),
                            row.get()),
            com::E_INVALIDARG);
}

TEST_F(Registration, ARunWithoutPartiesRegistersNothing) {
  com::ComPtr<CountingWriter> writer = com::MakeObject<CountingWriter>();
  com::ClassOverride override(
      components::kClsidStatementWriter,
      [&](const com::IID& iid, void** out) { return writer->QueryInterface(iid, out); });
  Condition nobody;
  nobody.codeFrom = "X";
  int32_t ret = 7;
  EXPECT_EQ(Register(2, nobody, &ret), com::S_OK) << LastError();
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(writer->calls, 0);
  EXPECT_TRUE(Billed().empty());
}

}  // namespace
}  // namespace statement_test
