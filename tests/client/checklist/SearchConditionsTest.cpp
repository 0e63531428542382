// The checklist's search conditions: which changes of a condition row read the list again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/checklist/SearchConditions.h"
#include "tests/client/checklist/ChecklistFixture.h"

namespace {

using checklist_test::ChecklistFixture;

// The tests build two condition rows with the same contents, change fields on them and ask
// IsConditionChanged whether the pair differs. Row() supplies the common starting row, so a
// difference comes from what the case has set. The first test walks the field names and separates
// those that count from those that are ignored. The second looks at how one text field is compared
// and at a previous side that holds no row.
ado::RecordsetPtr Row() {
  return j6361::MakeConditionRow(nullptr, {20240501, 20240531});
}

class SearchConditionsTest : public ChecklistFixture {};

TEST_F(SearchConditionsTest, OnlyTheComparedKeysReadTheListAgain) {
  // A case marked false states that the key may change without a new read. When a key joins or
  // leaves the comparison in IsConditionChanged, its flag here has to change with it.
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
    // Both rows are built anew for each key, so a value set by one case doesn't carry over into
    // the next.
    nuvrs::CWrapRs previous(Row());
    nuvrs::CWrapRs current(Row());
    // The untouched pair must compare equal first; otherwise a true below could come from the rows
    // themselves and not from the key under test.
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
    // Both sides are written, since the cases differ in the earlier text too. Blanks at the end
    // don't count, so "" and " " are equal, while a leading blank or another letter case is a
    // change.
    previous.set_value("sh_selectuser", com::Variant(c.before));
    previous.update();
    current.set_value("sh_selectuser", com::Variant(c.after));
    current.update();
    EXPECT_EQ(j6361::IsConditionChanged(current, previous), c.reloads);
  }
  // Nothing read yet: read.
  nuvrs::CWrapRs empty(j6361::MakeConditionRow(nullptr, {}));
  // MoveFirst makes the row current, because Delete acts on the current record. This leaves a
  // recordset without a row, while the default-constructed wrapper in the last check was never
  // given a recordset; both must count as changed.
  empty->MoveFirst();
  empty->Delete();
  EXPECT_TRUE(j6361::IsConditionChanged(nuvrs::CWrapRs(Row()), empty));
  EXPECT_TRUE(j6361::IsConditionChanged(nuvrs::CWrapRs(Row()), nuvrs::CWrapRs()));
}

}  // namespace
