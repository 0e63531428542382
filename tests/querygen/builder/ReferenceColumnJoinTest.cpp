// Dated master joins after SetStdDateColumn, and the 2-byte-only condition read.
#include <gtest/gtest.h>

#include <string>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"

namespace {

// The reference date stands in both comparisons, start <= date < end. The end is exclusive, so if
// one version ends on the day the next one starts, only the later one matches that day.
TEST(DatedJoin, AReferenceColumnMeetsEachRowsOwnDate) {
  qgen::CQCraftman q;
  q.SetStdDateColumn("NDFH.NDfhYmd1");
  // The OldID, StartDate and EndDate columns are prefixed with the table name, here NTmsm, and
  // qualified by the alias NTMSM.
  q.AddJoin(0, "NTmsm", "NTMSM", "NDFH", "NDfhLink1OldID");
  EXPECT_EQ(q.GetText(),
            "INNER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = NDFH.NDfhLink1OldID ) AND ( "
            "NTMSM.NTmsmStartDate <= NDFH.NDfhYmd1 AND NDFH.NDfhYmd1 < NTMSM.NTmsmEndDate ) ");

  // A numeric date set afterwards takes its place again, 0 included.
  q.Init();
  // 0 counts as a date like any other, so it has to displace the column expression too.
  q.SetStdDate(0);
  q.AddJoin(0, "NTmsm", "NTMSM", "NDFH", "NDfhLink1OldID");
  EXPECT_EQ(q.GetText(),
            "INNER JOIN NTmsm NTMSM ON  ( NTMSM.NTmsmOldID = NDFH.NDfhLink1OldID ) AND ( "
            "NTMSM.NTmsmStartDate <= 0 AND 0 < NTMSM.NTmsmEndDate ) ");

  // A builder whose date was never set joins at 0.
  qgen::CQCraftman fresh;
  fresh.AddJoin(0, "Soshiki", "S", "H", "C");
  EXPECT_EQ(fresh.GetText(),
            "INNER JOIN Soshiki S ON  ( S.SoshikiOldID = H.C ) AND ( S.SoshikiStartDate <= 0 AND 0 "
            "< S.SoshikiEndDate ) ");
}

TEST(ConditionReader, AShortIsOnlyATwoByteInteger) {
  // The same 1 held as a 4-byte integer, text or double gives 0. A result of 0 may therefore mean
  // a real 0, a NULL or a value of another type.
  const struct {
    com::Variant value;
    int32_t expected;
  } rows[] = {
      {com::Variant(int16_t{1}), 1}, {com::Variant(int16_t{-3}), -3}, {com::Variant(int32_t{1}), 0},
      {com::Variant("1"), 0},        {com::Variant(1.0), 0},          {com::Variant::Null(), 0},
  };
  for (const auto& row : rows) {
    ado::RecordsetPtr rs = ado::MakeRecordset({{"v", ado::adVariant}});
    rs->AddNew();
    rs->SetValue("v", row.value);
    rs->Update();
    rs->MoveFirst();
    EXPECT_EQ(qgen::ConditionReader(rs).ReadConditionShort("v"), row.expected);
  }
}

}  // namespace
