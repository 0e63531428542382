// DeleteNMonData: the months a condition names, and only the rows of its key.
#include <gtest/gtest.h>

#include <set>

#include "MonthlyTestSupport.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/database/Transaction.h"

namespace monthly_test {
namespace {

constexpr int32_t kPartner = components::sample::kCustomerNagoya;

class DeleteNMonData : public MonthlyTest {
 protected:
  void SetUp() override {
    // An overriding SetUp replaces the inherited one, so the base has to be called by hand, and
    // before anything here uses what it prepares.
    MonthlyTest::SetUp();
    // The partner's rows from 2000-10 to 2001-07, and under the same months the company row,
    // a class row and another partner's row.
    ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset("NMon");
    // Ten months with four rows each make 40 rows. Each of the three extra rows differs from the
    // partner's in data kind or id, so a deletion that ignores part of the key shows up in the row
    // count.
    for (const int32_t ym : kMonths) {
      for (const auto& [dkbn, id] : {std::pair{10, kPartner}, {0, 0}, {31, 202}, {10, 1002}}) {
        rows->AddNew();
        rows->SetValue("NMonKkbn", Variant(int16_t{2}));
        rows->SetValue("NMonDkbn", Variant(static_cast<int16_t>(dkbn)));
        rows->SetValue("NMonOldID", Variant(id));
        rows->SetValue("NMonOldID2", Variant(int32_t{0}));
        rows->SetValue("NMonYm", Variant(ym));
        rows->SetValue("NMonXurig", Variant(Cy("100")));
        rows->Update();
      }
    }
    com::ComPtr<components::INMonSlipTotals> totals;
    ASSERT_EQ(com::CreateInstance(components::kClsidNMonTableComponent, totals), com::S_OK);
    ASSERT_EQ(totals->InsertNMonRows("", rows.get()), com::S_OK);
  }

  // The account kind and data kind are fixed to the partner's. The months and the id are variants
  // so that a test can give 0, null or an empty value.
  static ado::RecordsetPtr Condition(Variant ym1, Variant ym2, Variant oldId = Variant(kPartner)) {
    ado::RecordsetPtr condition =
        database::SchemaCatalogue::Instance().EmptyRecordset("NMontBmnOldID");
    condition->AddNew();
    condition->SetValue("NMontKkbn", Variant(int16_t{2}));
    condition->SetValue("NMontDkbn", Variant(int16_t{10}));
    condition->SetValue("NMontOldID", oldId);
    condition->SetValue("NMontYm1", ym1);
    condition->SetValue("NMontYm2", ym2);
    condition->Update();
    return condition;
  }
  // The months of the partner's rows left.
  static std::set<int32_t> PartnerMonths() {
    std::set<int32_t> months;
    for (const auto& [key, amounts] : ReadTotals()) {
      // The account kind need not be compared, since every seeded row has kind 2.
      if (key.dkbn == 10 && key.oldId == kPartner)
        months.insert(key.ym);
    }
    return months;
  }
  static std::set<int32_t> AllMonthsBut(std::set<int32_t> gone) {
    std::set<int32_t> left;
    for (const int32_t ym : kMonths) {
      if (!gone.contains(ym))
        left.insert(ym);
    }
    return left;
  }

  // The months run across a year end, where neighbours are not consecutive numbers: 200012 is
  // followed by 200101.
  static constexpr int32_t kMonths[] = {200010, 200011, 200012, 200101, 200102,
                                        200103, 200104, 200105, 200106, 200107};
};

TEST_F(DeleteNMonData, DeletesTheMonthsTheConditionNames) {
  struct MonthCase {
    const char* name;
    Variant ym1;
    Variant ym2;
    // The range includes both ends and may be given in either order. When one month is missing,
    // whether as 0, null or empty, the other stands for a single month. A month without rows is a
    // success that deletes nothing.
    std::set<int32_t> deleted;
  } cases[] = {
      {"across a year end", Variant(200011), Variant(200102), {200011, 200012, 200101, 200102}},
      {"reversed", Variant(200106), Variant(200103), {200103, 200104, 200105, 200106}},
      {"second month only", Variant(0), Variant(200105), {200105}},
      {"first month only", Variant(200105), Variant::Null(), {200105}},
      {"the same month twice", Variant(200107), Variant(200107), {200107}},
      {"a month without rows", Variant(200205), Variant(), {}},
  };
  const Totals seeded = ReadTotals();
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case deletes from the same seeded rows, so each runs in its own transaction and is
    // rolled back after its checks. Without that, a later case would find months already gone.
    database::Transaction onlyThisCase(session());
    ASSERT_EQ(Regist()->DeleteNMonData(Condition(c.ym1, c.ym2).get()), com::S_OK) << LastError();
    EXPECT_EQ(PartnerMonths(), AllMonthsBut(c.deleted));
    // Rows of other kinds and of other partners stay, derived or not.
    EXPECT_EQ(ReadTotals().size(), seeded.size() - c.deleted.size());
    onlyThisCase.Rollback();
  }
}

TEST_F(DeleteNMonData, IncompleteConditionsAreRefusedBeforeDeleting) {
  const Totals seeded = ReadTotals();
  auto regist = Regist();
  // With neither month given the call is refused, so it cannot be read as a request to delete all
  // months. The next call shows the same for an empty and a null month.
  EXPECT_EQ(regist->DeleteNMonData(Condition(Variant(0), Variant(0)).get()), com::E_INVALIDARG);
  EXPECT_EQ(regist->DeleteNMonData(Condition(Variant(), Variant::Null()).get()), com::E_INVALIDARG);
  // The months are valid here and only the id is null. An incomplete key must not widen the
  // deletion to other partners.
  EXPECT_EQ(
      regist->DeleteNMonData(Condition(Variant(200011), Variant(200102), Variant::Null()).get()),
      com::E_INVALIDARG);
  EXPECT_EQ(regist->DeleteNMonData(nullptr), com::E_POINTER);
  EXPECT_EQ(ReadTotals(), seeded);
}

TEST_F(DeleteNMonData, ThroughTheReadingClass) {
  // The range runs from the first seeded month to the last, so none of the partner's rows may
  // remain.
  ASSERT_EQ(Reader()->DeleteNMonData(Condition(Variant(200010), Variant(200107)).get()), com::S_OK)
      << LastError();
  EXPECT_TRUE(PartnerMonths().empty());
}

}  // namespace
}  // namespace monthly_test
