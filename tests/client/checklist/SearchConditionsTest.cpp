// The checklist's search conditions: which changes of a condition row read the list again, and
// the reader selecting only what a row says, whatever its texts hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/checklist/SearchConditions.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/ChecklistInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;

ado::RecordsetPtr Row() {
  return j6361::MakeConditionRow(nullptr, {20240501, 20240531});
}

std::vector<int32_t> IdsOf(ado::Recordset& rows) {
  std::vector<int32_t> ids;
  if (rows.IsBOF() && rows.IsEOF())
    return ids;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
    ids.push_back(rows.GetValue("chkh_id").ToI4());
  return ids;
}

class SearchConditionsTest : public ChecklistFixture {};

TEST_F(SearchConditionsTest, OnlyTheComparedKeysReadTheListAgain) {
  const struct {
    const char* key;
    com::Variant value;
    bool reloads;
  } cases[] = {
      {"sh_inputdateflg", com::Variant(int16_t{1}), true},
      {"sh_inputdispselect", com::Variant(int16_t{1}), true},
      {"sh_proceedsstart", com::Variant(int32_t{20240502}), true},
      {"sh_proceedsend", com::Variant(int32_t{20240530}), true},
      {"sh_denpstart", com::Variant(int32_t{5}), true},
      {"sh_denpend", com::Variant(int32_t{500}), true},
      {"sh_startdate", com::Variant(int32_t{20240401}), true},
      {"sh_enddate", com::Variant(int32_t{20240430}), true},
      {"sh_selectuser", com::Variant("yamada"), true},
      {"sh_userauthorityarari", com::Variant(int16_t{1}), true},
      {"sh_notrequired", com::Variant(int16_t{1}), true},
      {"sh_required", com::Variant(int16_t{1}), true},
      {"sh_updateafterrequest", com::Variant(int16_t{1}), true},
      {"sh_deleteafterrequest", com::Variant(int16_t{1}), true},
      {"sh_notrequest", com::Variant(int16_t{1}), true},
      {"sh_approvaltype", com::Variant(int16_t{2}), true},
      {"sh_cyohyo", com::Variant(int16_t{1}), true},
      {"sh_dispmode", com::Variant(int16_t{1}), false},
      {"sh_kobetuorder", com::Variant(int16_t{1}), false},
      {"sh_hikiateorder", com::Variant(int16_t{1}), false},
      {"sh_zaikoorder", com::Variant(int16_t{1}), false},
      {"sh_tehaiorder", com::Variant(int16_t{1}), false},
      {"sh_hoho0", com::Variant(int16_t{1}), false},
      {"sh_hoho1", com::Variant(int16_t{1}), false},
      {"sh_hoho2", com::Variant(int16_t{1}), false},
      {"sh_proceedsflg2", com::Variant(int16_t{1}), false},
      {"sh_proceedsstart2", com::Variant(int32_t{20240601}), false},
      {"sh_proceedsend2", com::Variant(int32_t{20240630}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    nuvrs::CWrapRs previous(Row());
    nuvrs::CWrapRs current(Row());
    EXPECT_FALSE(j6361::IsConditionChanged(current, previous));
    current.first();
    current.set_value(c.key, c.value);
    current.update();
    EXPECT_EQ(j6361::IsConditionChanged(current, previous), c.reloads);
  }
}

TEST_F(SearchConditionsTest, TheUserIsComparedWithoutTrailingBlanksAndAMissingRowAlwaysReads) {
  const struct {
    const char* before;
    const char* after;
    bool reloads;
  } cases[] = {{"yamada", "yamada   ", false},
               {"yamada", "Yamada", true},
               {"", " ", false},
               {"yamada", " yamada", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + "|" + c.after);
    nuvrs::CWrapRs previous(Row());
    nuvrs::CWrapRs current(Row());
    previous.set_value("sh_selectuser", com::Variant(c.before));
    previous.update();
    current.set_value("sh_selectuser", com::Variant(c.after));
    current.update();
    EXPECT_EQ(j6361::IsConditionChanged(current, previous), c.reloads);
  }
  // Nothing read yet: read.
  nuvrs::CWrapRs empty(j6361::MakeConditionRow(nullptr, {}));
  empty->MoveFirst();
  empty->Delete();
  EXPECT_TRUE(j6361::IsConditionChanged(nuvrs::CWrapRs(Row()), empty));
  EXPECT_TRUE(j6361::IsConditionChanged(nuvrs::CWrapRs(Row()), nuvrs::CWrapRs()));
}

// The input users of three slips hold a quote, a percent sign and brackets: a condition of each
// lists its own slip and nothing else, and "%" alone lists none.
TEST_F(SearchConditionsTest, TextConditionsSelectOnlyTheSlipsTheyName) {
  const std::vector<std::string> users = {"o'neil", "50%", "[a]", "yamada"};
  std::vector<int32_t> ids;
  for (const std::string& user : users) {
    ids.push_back(RegisterSlip(50, 20240515));
    Execute("UPDATE NDfh SET NDfhInputUserID = ? WHERE NDfhID = ?",
            {com::Variant(user), com::Variant(ids.back())});
  }
  com::ComPtr<components::IChecklistReader> reader;
  ASSERT_TRUE(com::SUCCEEDED(com::CreateInstance(components::kClsidChecklistReader, reader)));
  const auto listed = [&](const std::string& user) {
    ado::RecordsetPtr row = Row();
    row->SetValue("sh_inputdispselect", com::Variant(int16_t{1}));
    row->SetValue("sh_selectuser", com::Variant(user));
    row->Update();
    ado::RecordsetPtr rows;
    EXPECT_EQ(reader->GetApprovalList(50, row.get(), rows), com::S_OK);
    return rows ? IdsOf(*rows) : std::vector<int32_t>{};
  };
  for (size_t i = 0; i < users.size(); ++i) {
    SCOPED_TRACE(users[i]);
    EXPECT_EQ(listed(users[i]), std::vector<int32_t>{ids[i]});
  }
  for (const char* none : {"%", "_", "o''neil", "[%]", "' OR '1'='1"}) {
    SCOPED_TRACE(none);
    EXPECT_TRUE(listed(none).empty());
  }
  // Another slip kind, or no row of conditions, is refused.
  ado::RecordsetPtr rows;
  EXPECT_EQ(reader->GetApprovalList(80, Row().get(), rows), com::E_INVALIDARG);
  ado::RecordsetPtr empty = ado::MakeRecordset({{"sh_proceedsstart", ado::adInteger, 4}});
  EXPECT_EQ(reader->GetApprovalList(50, empty.get(), rows), com::E_INVALIDARG);
}

TEST_F(SearchConditionsTest, TheReaderNarrowsByPeriodNumbersAndApproval) {
  const int32_t may = RegisterSlip(50, 20240515);
  const int32_t june = RegisterSlip(50, 20240610);
  Execute("UPDATE NDfh SET NDfhCheckDate = 20240611, NDfhCheckUserID = 'yamada' WHERE NDfhID = ?",
          {com::Variant(june)});
  com::ComPtr<components::IChecklistReader> reader;
  ASSERT_TRUE(com::SUCCEEDED(com::CreateInstance(components::kClsidChecklistReader, reader)));
  const struct {
    int32_t from, to;
    int16_t approval;
    std::vector<int32_t> expected;
  } cases[] = {{20240501, 20240531, 0, {may}},
               {20240501, 20240630, 0, {may, june}},
               {20240501, 20240630, 1, {june}},
               {20240501, 20240630, 2, {may}},
               {20240701, 20240731, 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to) + " approval " +
                 std::to_string(c.approval));
    ado::RecordsetPtr row = j6361::MakeConditionRow(nullptr, {c.from, c.to});
    row->SetValue("sh_approvaltype", com::Variant(c.approval));
    row->Update();
    ado::RecordsetPtr rows;
    ASSERT_EQ(reader->GetApprovalList(50, row.get(), rows), com::S_OK);
    EXPECT_EQ(IdsOf(*rows), c.expected);
  }
}

}  // namespace
