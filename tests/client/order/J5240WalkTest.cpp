// The order form's header walked by keys alone, as a clerk walks it: Enter and Tab on, Shift+Tab
// back, over the tab stops the clerk chose; after every key the focused control and the item
// being entered are checked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/common/NuvDateTimeCtrl.h"
#include "client/common/NuvTbl2.h"
#include "client/common/Utility.h"
#include "client/order/HeaderWalk.h"
#include "client/order/J5240Doc.h"
#include "client/order/J5240View.h"
#include "platform/ui/Frame.h"
#include "tests/client/order/OrderViewFixture.h"

namespace {

// The clerk's tab stops of the header items, as the input-item settings give them.
struct Stops {
  bool slipDate = true, slipNumber = true, estimate = true, direct = true, contact = true,
       staff = true, department = true, memo = true, project2 = true, project3 = true;
};

void ApplyStops(j5240::HeaderWalk& walk, const Stops& s) {
  const std::pair<int32_t, bool> settings[] = {
      {j5240::kItemSlipDate, s.slipDate},     {j5240::kItemSlipNumber, s.slipNumber},
      {j5240::kItemEstimate, s.estimate},     {j5240::kItemDirect, s.direct},
      {j5240::kItemContact, s.contact},       {j5240::kItemStaff, s.staff},
      {j5240::kItemDepartment, s.department}, {j5240::kItemMemo, s.memo},
      {j5240::kItemProject2, s.project2},     {j5240::kItemProject3, s.project3}};
  for (const auto& [item, on] : settings)
    walk.SetSetting(item, on);
}

using nuvo_test::ProcessEvents;

class J5240WalkTest : public order_test::OrderViewFixture {
 protected:
  void SetUp() override {
    OrderViewFixture::SetUp();
    view_ = OpenForm("J5240");
    ASSERT_NE(view_, nullptr);
    ASSERT_EQ(FocusedId(*view_), 19001);
    // A sample customer in the partner field: the walk passes the partner only with one.
    view_->SetDlgItemText(19056, "C001");
  }
  // The control a clerk types item `item` into.
  static int32_t ControlOf(int32_t item) {
    if (item == 0)
      return 19001;
    if (item >= 31)
      return 19028;
    return item == 1 || item == 3 ? 19054 : 19053;
  }
  // Presses `key` once for each item of `items`, which the input must reach in turn.
  void Walk(const char* how, Qt::Key key, Qt::KeyboardModifiers mods,
            const std::vector<int32_t>& items) {
    for (const int32_t item : items) {
      Key(key, mods);
      ASSERT_EQ(view_->state().inputItem, item) << how << ", towards " << item;
      ASSERT_EQ(FocusedId(*view_), ControlOf(item)) << how << ", item " << item;
    }
  }
  void SetStops(const Stops& stops, bool manualNumbers) {
    ApplyStops(view_->walk(), stops);
    view_->state().autoNumber = !manualNumbers;
  }

  j5240::CJ5240View* view_ = nullptr;
};

TEST_F(J5240WalkTest, EnterTabAndShiftTabFollowTheClerksTabStops) {
  const bool p2 = view_->GetDocument()->lookups().projectClasses()[1].inUse != 0;
  const bool p3 = view_->GetDocument()->lookups().projectClasses()[2].inUse != 0;
  ASSERT_TRUE(p2 && p3) << "the sample company uses header projects 2 and 3";
  const Stops none{.slipDate = true,
                   .slipNumber = false,
                   .estimate = false,
                   .direct = false,
                   .contact = false,
                   .staff = false,
                   .department = false,
                   .memo = false,
                   .project2 = false,
                   .project3 = false};
  struct Case {
    const char* name;
    Stops stops;
    bool manual;
    std::vector<int32_t> forward;   // from the slip date on, to the grid
    std::vector<int32_t> backward;  // from the last header item back to the slip date
  } cases[] = {
      {"every stop, numbers typed",
       Stops{},
       true,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31},
       {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      // The server numbers the slip: its number is never entered, either way.
      {"every stop, numbers given",
       Stops{},
       false,
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 31},
       {9, 8, 7, 6, 5, 4, 3, 2, 0}},
      {"every optional item off", none, false, {2, 31}, {0}},
      {"every optional item off, numbers typed", none, true, {2, 31}, {0}},
      // Staff, project 2 and memo: from 6 past 7, from 8 back past 7 to 6.
      {"staff, project and memo",
       Stops{.slipNumber = false,
             .estimate = false,
             .direct = false,
             .contact = false,
             .department = false,
             .project3 = false},
       false,
       {2, 6, 8, 10, 31},
       {8, 6, 2, 0}},
      // Contact and department: from 7 back past 6 to 5.
      {"contact and department",
       Stops{.slipNumber = false,
             .estimate = false,
             .direct = false,
             .staff = false,
             .memo = false,
             .project2 = false,
             .project3 = false},
       false,
       {2, 5, 7, 31},
       {5, 2, 0}},
      {"without the slip date",
       Stops{.slipDate = false},
       false,
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 31},
       {9, 8, 7, 6, 5, 4, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_->walk().CommitHeaderItem();
    SetStops(c.stops, c.manual);
    view_->state().inputItem = 0;
    view_->walk().FocusSlipDate();
    ProcessEvents();
    ASSERT_EQ(FocusedId(*view_), 19001);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
      view_->walk().CommitHeaderItem();
      view_->state().inputItem = 0;
      view_->walk().FocusSlipDate();
      ProcessEvents();
      Walk(key == Qt::Key_Return ? "Enter" : "Tab", key, Qt::NoModifier, c.forward);
      if (c.forward.back() == 31) {
        EXPECT_EQ(CurrentCell(*view_->detailGrid()), "SCODE@0");
      }
    }
    // Back from the last header item the walk stopped at before the grid.
    const int32_t last = c.forward.size() >= 2 ? c.forward[c.forward.size() - 2] : 0;
    view_->walk().CommitHeaderItem();
    view_->state().inputItem = last;
    view_->walk().BeginHeaderItemEdit();
    ProcessEvents();
    ASSERT_EQ(FocusedId(*view_), ControlOf(last));
    Walk("Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, c.backward);
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

// A refused item stops the walk with the input left in it: the slip date before the company's
// first day (its earliest date put back), and a field whose check refuses.
TEST_F(J5240WalkTest, ARefusedItemKeepsTheInput) {
  j5240::CJ5240Doc& doc = *view_->GetDocument();
  auto* date = dynamic_cast<nuvclient::CNuvDateTimeCtrl*>(view_->GetDlgItem(19001));
  const int32_t earliest = doc.companyDates().startDate;
  ASSERT_GT(earliest, 19000102);
  // A date the control itself takes, but before the company's first day.
  date->SetRange(19000101, 40001231);
  date->put_Date(19000102);
  ASSERT_TRUE(TakeBoxes().empty());
  Key(Qt::Key_Return);
  ASSERT_EQ(TakeBoxes(), std::vector<std::string>{nuvclient::CUtility::LoadMessageText(1822)});
  EXPECT_EQ(FocusedId(*view_), 19001);
  EXPECT_EQ(view_->state().inputItem, 0);
  EXPECT_EQ(date->get_Date(), earliest);

  std::vector<int32_t> asked;
  view_->walk().checks.headerField = [&](int32_t item) {
    asked.push_back(item);
    return item != 6;
  };
  ApplyStops(view_->walk(), Stops{.estimate = false, .direct = false});
  Key(Qt::Key_Return);  // to the partner (the slip number is the server's)
  ASSERT_EQ(view_->state().inputItem, 2);
  Key(Qt::Key_Return);  // passes 3 and 4 to the contact
  ASSERT_EQ(view_->state().inputItem, 5);
  EXPECT_EQ(asked, (std::vector<int32_t>{3, 4}));
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, 6);
  EXPECT_EQ(FocusedId(*view_), 19053);
  // The staff refused: the input stays in the staff, Enter after Enter.
  for (int i = 0; i < 2; ++i) {
    Key(Qt::Key_Return);
    EXPECT_EQ(view_->state().inputItem, 6);
    EXPECT_EQ(FocusedId(*view_), 19053);
  }
  // Back is refused as well: the item left is checked either way.
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(view_->state().inputItem, 6);
  EXPECT_EQ(FocusedId(*view_), 19053);
}

// What the clerk types into a header item lands in its field when the item is left.
TEST_F(J5240WalkTest, TheTypedTextIsCommittedToTheFieldLeft) {
  ApplyStops(view_->walk(), Stops{.estimate = false, .direct = false});
  view_->SetDlgItemText(19056, "");
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, 2);
  QTest::keyClicks(QApplication::focusWidget(), "C001");
  Key(Qt::Key_Return);
  ASSERT_EQ(view_->state().inputItem, 5);
  QTest::keyClicks(QApplication::focusWidget(), "tanaka");
  Key(Qt::Key_Return);
  EXPECT_EQ(view_->GetDlgItemText(19056), "C001");
  EXPECT_EQ(view_->GetDlgItemText(19058), "tanaka");
  EXPECT_EQ(view_->GetDocument()->working().header.NJuchTanmei.Utf8(), "tanaka");
  EXPECT_TRUE(view_->GetDlgItem(19056)->IsWindowVisible());
  SavePicture(*frames_.back()->widget(), "J5240-staff-entered.png");
}

// A click on a header field enters it, except where the item may not be entered now.
TEST_F(J5240WalkTest, AClickOnAFieldEntersItWhereTheItemMayBeEntered) {
  const auto click = [&](int32_t id) {
    QTest::mouseClick(view_->GetDlgItem(id)->widget(), Qt::LeftButton);
    ProcessEvents();
  };
  click(19058);
  EXPECT_EQ(view_->state().inputItem, 5);
  EXPECT_EQ(FocusedId(*view_), 19053);
  // The server numbers the slip: its number takes no click.
  click(19055);
  EXPECT_EQ(view_->state().inputItem, 5);
  click(19056);
  EXPECT_EQ(view_->state().inputItem, 2);
  // A locked form takes none.
  view_->walk().CommitHeaderItem();
  view_->state().inputLocked = true;
  click(19062);
  EXPECT_EQ(view_->state().inputItem, 2);
}

}  // namespace
