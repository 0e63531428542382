// The checklist reader: the approval rows a condition row selects, whatever its texts hold, and
// one slip with its lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ComponentsFixture.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ChecklistInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "tests/support/SiteUser.h"

namespace {

using com::Variant;

class ChecklistReaderTest : public nuvo_test::ComponentsFixture {
 protected:
  void SetUp() override {
    ComponentsFixture::SetUp();
    complus::testing::SetCallerAccountName("clerk");
    nuvo_test::AddSiteUser("clerk");
    reader_ = Create<components::IChecklistReader>(components::kClsidChecklistReader);
  }
  void TearDown() override {
    complus::testing::SetCallerAccountName(std::nullopt);
    ComponentsFixture::TearDown();
  }
  // A stored slip of kind `kind` dated `date`, entered by `user`, with a goods line and a tax
  // line; `noted` puts a sticky note on the goods line. `state` is the condition class of the
  // slip and its lines: 1 for a live slip.
  void AddSlip(int32_t id, int16_t kind, int32_t date, const std::string& user,
               const std::string& approver = {}, bool noted = false, int16_t state = 1) {
    auto header = session().Prepare(
        "INSERT INTO NDfh (NDfhID, NDfhDkbn, NDfhDenno, NDfhYmd1, NDfhInputDate, NDfhInputUserID, "
        "NDfhCheckDate, NDfhCheckUserID, NDfhYmd3, NDfhConditionClass) VALUES (?, ?, ?, ?, ?, ?, "
        "?, ?, ?, ?)");
    header.Bind(1, Variant(id)).Bind(2, Variant(kind)).Bind(3, Variant(id * 10));
    header.Bind(4, Variant(date)).Bind(5, Variant(date)).Bind(6, Variant(user));
    header.Bind(7, Variant(approver.empty() ? 0 : date)).Bind(8, Variant(approver));
    header.Bind(9, Variant(int32_t{20240520})).Bind(10, Variant(state));
    header.Execute();
    for (const auto& [line, kindOfLine] : {std::pair{1, 0}, std::pair{201, 7}}) {
      auto insert = session().Prepare(
          "INSERT INTO NDf (NDfNHedID, NDfDkbn, NDfEda, NDfMkbn, NDfFusenFlag, NDfConditionClass) "
          "VALUES (?, ?, ?, ?, ?, ?)");
      insert.Bind(1, Variant(id)).Bind(2, Variant(kind)).Bind(3, Variant(int16_t(line)));
      insert.Bind(4, Variant(int16_t(kindOfLine)));
      insert.Bind(5, Variant(int16_t(noted && line == 1 ? 1 : 0))).Bind(6, Variant(state));
      insert.Execute();
    }
  }
  static ado::RecordsetPtr Conditions(int32_t from, int32_t to,
                                      std::vector<std::pair<std::string, Variant>> more = {}) {
    std::vector<ado::FieldInfo> fields = {{"sh_proceedsstart", ado::adInteger, 4},
                                          {"sh_proceedsend", ado::adInteger, 4}};
    std::vector<Variant> values = {Variant(from), Variant(to)};
    for (auto& [name, value] : more) {
      fields.push_back({name, value.vt() == com::VT_BSTR ? ado::adWChar : ado::adSmallInt,
                        value.vt() == com::VT_BSTR ? 32 : 2});
      values.push_back(std::move(value));
    }
    ado::RecordsetPtr row = ado::MakeRecordset(fields);
    row->AppendRow(values);
    row->MoveFirst();
    return row;
  }
  std::vector<int32_t> Listed(int16_t kind, ado::Recordset* conditions) {
    ado::RecordsetPtr rows;
    EXPECT_EQ(reader_->GetApprovalList(kind, conditions, rows), com::S_OK) << LastError();
    std::vector<int32_t> ids;
    if (!rows || (rows->IsBOF() && rows->IsEOF()))
      return ids;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
      ids.push_back(rows->GetValue("chkh_id").ToI4());
    return ids;
  }

  // The caller's rights over slip `id` of kind `kind`, or the failure of the read.
  com::HRESULT ReadRight(int16_t kind, int32_t id, int32_t& right) {
    ado::RecordsetPtr condition =
        ado::MakeRecordset({{"sh_id", ado::adInteger, 4}, {"sh_date", ado::adInteger, 4}});
    std::vector<Variant> values = {Variant(id), Variant(int32_t{20240531})};
    condition->AppendRow(values);
    condition->MoveFirst();
    int32_t status = 0, journal = 0;
    ado::RecordsetPtr header, lines;
    right = -1;
    return reader_->GetSlip(kind, condition.get(), right, status, journal, header, lines);
  }
  void Grant(const std::string& account, int32_t program, int32_t rights) {
    auto insert = session().Prepare(
        "INSERT INTO UserAuthority (UserAuthorityUserID, UserAuthorityProgram, "
        "UserAuthorityRights) VALUES (?, ?, ?)");
    insert.Bind(1, Variant(account)).Bind(2, Variant(program)).Bind(3, Variant(rights));
    insert.Execute();
  }

  com::ComPtr<components::IChecklistReader> reader_;
};

// The input users hold a quote, a percent sign and brackets: a condition of each lists its own
// slip and nothing else; texts that would widen a pattern or a statement list none.
TEST_F(ChecklistReaderTest, TextConditionsSelectOnlyTheSlipsTheyName) {
  const std::vector<std::string> users = {"o'neil", "50%", "[a]", "yamada"};
  for (size_t i = 0; i < users.size(); ++i)
    AddSlip(static_cast<int32_t>(i + 1), 50, 20240515, users[i]);
  const auto byUser = [&](const std::string& user) {
    ado::RecordsetPtr row =
        Conditions(20240501, 20240531,
                   {{"sh_inputdispselect", Variant(int16_t{1})}, {"sh_selectuser", Variant(user)}});
    return Listed(50, row.get());
  };
  for (size_t i = 0; i < users.size(); ++i) {
    SCOPED_TRACE(users[i]);
    EXPECT_EQ(byUser(users[i]), std::vector<int32_t>{static_cast<int32_t>(i + 1)});
  }
  for (const char* none : {"%", "_", "o''neil", "[%]", "' OR '1'='1", "yamada%"}) {
    SCOPED_TRACE(none);
    EXPECT_TRUE(byUser(none).empty());
  }
  EXPECT_EQ(Listed(50, Conditions(20240501, 20240531).get()).size(), 4u)
      << "without the user choice every slip of the period";
}

TEST_F(ChecklistReaderTest, PeriodKindAndApprovalNarrowTheList) {
  AddSlip(1, 50, 20240515, "yamada");
  AddSlip(2, 50, 20240610, "yamada", "admin", true);
  AddSlip(3, 10, 20240515, "yamada");
  const struct {
    int16_t kind;
    int32_t from, to;
    int16_t approval;
    std::vector<int32_t> expected;
  } cases[] = {{50, 20240501, 20240531, 0, {1}}, {50, 20240501, 20240630, 0, {1, 2}},
               {50, 20240501, 20240630, 1, {2}}, {50, 20240501, 20240630, 2, {1}},
               {50, 20240701, 20240731, 0, {}},  {10, 20240501, 20240630, 0, {3}},
               {30, 20240501, 20240630, 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.from) + "-" +
                 std::to_string(c.to) + " approval " + std::to_string(c.approval));
    ado::RecordsetPtr row = Conditions(c.from, c.to, {{"sh_approvaltype", Variant(c.approval)}});
    EXPECT_EQ(Listed(c.kind, row.get()), c.expected);
  }
  // The row of slip 2: its note, its approver, its arrival date (sales slips only).
  ado::RecordsetPtr rows;
  ASSERT_EQ(reader_->GetApprovalList(50, Conditions(20240601, 20240630).get(), rows), com::S_OK);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("chkh_fusenflg").ToI4(), 1);
  EXPECT_EQ(rows->GetValue("chkh_approveuserid").ToText(), "admin");
  EXPECT_EQ(rows->GetValue("chkh_tyakuni").ToI4(), 20240520);
  ASSERT_EQ(reader_->GetApprovalList(10, Conditions(20240501, 20240531).get(), rows), com::S_OK);
  rows->MoveFirst();
  EXPECT_EQ(rows->GetValue("chkh_tyakuni").ToI4(), 0);
  // Another kind, or conditions without a row, are refused.
  EXPECT_EQ(reader_->GetApprovalList(80, Conditions(0, 0).get(), rows), com::E_INVALIDARG);
  ado::RecordsetPtr empty = ado::MakeRecordset({{"sh_proceedsstart", ado::adInteger, 4}});
  EXPECT_EQ(reader_->GetApprovalList(50, empty.get(), rows), com::E_INVALIDARG);
}

// Beside the live slips (reflected, 1, and waiting for approval, 0: the slips a clerk checks and
// approves) the table keeps the versions an update replaced and the deleted slips, retired as
// condition class 9 or 10: only the live ones are listed.
TEST_F(ChecklistReaderTest, OnlyLiveSlipsAreListed) {
  AddSlip(1, 50, 20240515, "yamada");
  AddSlip(2, 50, 20240515, "yamada", {}, false, 0);
  AddSlip(3, 50, 20240515, "yamada", {}, false, 10);
  AddSlip(4, 50, 20240515, "yamada", {}, false, 9);
  EXPECT_EQ(Listed(50, Conditions(20240501, 20240531).get()), (std::vector<int32_t>{1, 2}));
}

TEST_F(ChecklistReaderTest, ASlipComesWithItsLinesInLineOrder) {
  AddSlip(7, 30, 20240515, "yamada");
  ado::RecordsetPtr condition =
      ado::MakeRecordset({{"sh_id", ado::adInteger, 4}, {"sh_date", ado::adInteger, 4}});
  std::vector<Variant> values = {Variant(int32_t{7}), Variant(int32_t{20240531})};
  condition->AppendRow(values);
  condition->MoveFirst();
  int32_t right = 0, status = 0, journal = 0;
  ado::RecordsetPtr header, lines;
  ASSERT_EQ(reader_->GetSlip(30, condition.get(), right, status, journal, header, lines), com::S_OK)
      << LastError();
  EXPECT_EQ(header->GetValue("NDfhID").ToI4(), 7);
  EXPECT_EQ(header->GetValue("NDfhPast").ToI4(), 0);
  EXPECT_EQ(lines->RecordCount(), 2);
  lines->MoveFirst();
  EXPECT_EQ(lines->GetValue("NDfEda").ToI4(), 1);
  // The same id under another kind is no slip.
  EXPECT_EQ(reader_->GetSlip(50, condition.get(), right, status, journal, header, lines),
            com::E_FAIL);
}

// The rights answered are the caller's own, by the program of the slip's kind (sales 12,
// purchase 21, shipment 23; a row of program 0 stands for every program): change and delete
// where the caller may change, nothing otherwise, and nothing over a deleted version.
TEST_F(ChecklistReaderTest, TheSlipRightIsTheCallersOwn) {
  AddSlip(1, 50, 20240515, "yamada");
  AddSlip(2, 10, 20240515, "yamada");
  AddSlip(3, 30, 20240515, "yamada");
  AddSlip(4, 50, 20240515, "yamada", {}, false, 9);
  const struct {
    const char* account;
    std::vector<std::pair<int32_t, int32_t>> grants;  // program, rights
    int16_t kind;
    int32_t id;
    int32_t right;
  } cases[] = {
      {"none", {}, 50, 1, 0},
      {"approver", {{12, 2}}, 50, 1, 0},
      {"changer", {{12, 1}}, 50, 1, 3},
      {"changer", {{12, 1}}, 10, 2, 0},
      {"everywhere", {{0, 3}}, 30, 3, 3},
      {"own-row", {{0, 3}, {21, 0}}, 10, 2, 0},
      {"buyer", {{21, 3}}, 10, 2, 3},
      {"shipper", {{23, 1}}, 30, 3, 3},
      {"deleted", {{12, 3}}, 50, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.account) + " kind " + std::to_string(c.kind));
    nuvo_test::AddSiteUser(c.account);
    session()
        .Prepare("DELETE FROM UserAuthority WHERE UserAuthorityUserID = ?")
        .Bind(1, Variant(std::string(c.account)))
        .Execute();
    for (const auto& [program, rights] : c.grants)
      Grant(c.account, program, rights);
    complus::testing::SetCallerAccountName(std::string(c.account));
    int32_t right = -1;
    ASSERT_EQ(ReadRight(c.kind, c.id, right), com::S_OK) << LastError();
    EXPECT_EQ(right, c.right);
  }
}

// An account that is no user of the company reads neither the list nor a slip, as no business
// call admits it.
TEST_F(ChecklistReaderTest, ACallerWhoIsNoUserIsRefused) {
  AddSlip(1, 50, 20240515, "yamada");
  Grant("stranger", 0, 3);
  complus::testing::SetCallerAccountName("stranger");
  ado::RecordsetPtr rows;
  EXPECT_EQ(reader_->GetApprovalList(50, Conditions(20240501, 20240531).get(), rows),
            com::E_ACCESSDENIED);
  EXPECT_FALSE(rows);
  EXPECT_NE(LastError().find("stranger"), std::string::npos) << LastError();
  int32_t right = -1;
  EXPECT_EQ(ReadRight(50, 1, right), com::E_ACCESSDENIED);
  EXPECT_EQ(right, 0);
}

}  // namespace
