// What the checklist document looks up beside the list: the users' names, the project classes'
// short names, the closed-period date and the edit state of a shown slip.
#include <gtest/gtest.h>

#include <string>

#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;

// Opens the J6361 screen on prepared rows and questions its document directly, without keys. One
// test covers lookups by code, including codes without a match, and the date limit. The other
// feeds the document combinations of three slip states and reads back the edit state derived from
// them.
class ChecklistLookupsTest : public ChecklistFixture {};

TEST_F(ChecklistLookupsTest, NamesOfUsersAndProjectClasses) {
  Execute(
      "INSERT INTO PjClass (PjClassCode, PjClassShortName) VALUES ('100', '工事'), "
      "('200', '部門')");
  StoreConditions("J6361", 20240501, 20240531);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CJ6361Doc* doc = view->GetDocument();
  EXPECT_EQ(doc->GetUserName("yamada"), "山田");
  // Trailing blanks don't hinder the match. An unknown user gets a placeholder here, but an empty
  // string from GetStampName.
  EXPECT_EQ(doc->GetUserName("yamada  "), "山田");
  EXPECT_EQ(doc->GetUserName("ghost"), "(不明)");
  EXPECT_EQ(doc->GetUserName(""), "");
  EXPECT_EQ(doc->GetStampName("ghost"), "");
  EXPECT_EQ(doc->GetPjClassShortName("200"), "部門") << "the class asked for, not the first";
  EXPECT_EQ(doc->GetPjClassShortName("100"), "工事");
  EXPECT_EQ(doc->GetPjClassShortName("300"), "");
  EXPECT_TRUE(doc->ReadDateLimit());
  EXPECT_EQ(doc->dateLimit(), 0) << "stock was never carried over";
  TakeBoxes();
}

TEST_F(ChecklistLookupsTest, TheEditStateFollowsTheSlipsStates) {
  StoreConditions("J6361", 20240501, 20240531);
  ASSERT_NE(RegisterSlip(50, 20240515), 0);
  j6361::CJ6361View* view = Open("J6361");
  ASSERT_NE(view, nullptr);
  j6361::CJ6361Doc* doc = view->GetDocument();
  ASSERT_TRUE(doc->IsEntryProgramSlip()) << "entered as the sales slip screen enters slips";
  // With right 3 and status 0, journal 1, 2 and 4 give states 3, 4 and 5. In the last row right 0
  // and status 1 don't keep journal 6 from giving 5.
  const struct {
    int32_t right, status, journal;
    int16_t state;
  } cases[] = {{3, 0, 0, 1}, {1, 0, 0, 6}, {3, 1, 0, 3}, {3, 0, 1, 3},
               {2, 0, 0, 7}, {3, 0, 2, 4}, {3, 0, 4, 5}, {0, 1, 6, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.right) + "/" + std::to_string(c.status) + "/" +
                 std::to_string(c.journal));
    // Setting all three states before the update keeps one case from leaking into the next.
    doc->SetSlipStates(c.right, c.status, c.journal);
    doc->UpdateEditState();
    EXPECT_EQ(doc->editState(), c.state);
  }
}

}  // namespace
