// Flags of stored slips set through the registering class: each call changes exactly the rows it
// names.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NDfRegistFixture.h"

namespace {

using ndfregist_test::I2;
using ndfregist_test::I4;
using namespace nuvndfregist;

// Seeds slips straight into NDfh and NDf, calls the flag methods through regist_, and reads the
// tables back with SQL besides checking the returned code. The lines of the two sales slips have
// the id slip * 10 + line number, so slip 1's second line is row 12 and an expected string "12"
// names it. Ids turns the rows that match a condition into one string, so a write to a
// neighbouring row shows up just as a missing write does. Tests that need a retired slip or
// further headers add them before the call.
class SlipFlags : public ndfregist_test::RegistTest {
 protected:
  void SetUp() override {
    RegistTest::SetUp();
    // Two sales slips of two lines each, and a transfer slip whose own lines are of kind 71.
    for (const int32_t slip : {1, 2}) {
      InsertHeader(slip, 50);
      InsertLine(slip * 10 + 1, slip, 50, 1);
      InsertLine(slip * 10 + 2, slip, 50, 2);
    }
    InsertHeader(3, 70);
    InsertLine(31, 3, 71, 1);
    InsertLine(32, 3, 72, 1);
    regist_ = CreateRegist();
  }

  // The ids of the rows where `condition` holds, in id order ("11,22").
  static std::string Ids(const std::string& table, const std::string& id,
                         const std::string& condition) {
    // SQL promises no row order without ORDER BY; with it the joined string can be compared as it
    // stands.
    auto rows = session().Prepare("SELECT " + id + " FROM " + table + " WHERE " + condition +
                                  " ORDER BY " + id);
    std::string ids;
    while (rows.Step())
      ids += (ids.empty() ? "" : ",") + std::to_string(rows.Get(0).i4());
    return ids;
  }

  com::ComPtr<INUVONDfRegist> regist_;
};

TEST_F(SlipFlags, StickyNoteChangesOnlyTheNamedLine) {
  EXPECT_EQ(regist_->UpdateNFusen(1, 50, 2, 1, "要確認", "J6360", 0, ""), com::S_OK);
  EXPECT_EQ(Ids("NDf", "NDfID", "NDfFusenFlag <> 0"), "12");
  EXPECT_EQ(Value("SELECT NDfFusenString FROM NDf WHERE NDfID = 12").bstr(), "要確認");
  EXPECT_EQ(Value("SELECT NDfProgramClass FROM NDf WHERE NDfID = 12").bstr(), "J6360");
  EXPECT_EQ(Ids("NDf", "NDfID", "NDfFusenString <> ''"), "12");
}

TEST_F(SlipFlags, StickyNoteOfATransferSlipGoesToItsReceivingLine) {
  // The caller passes the header's kind, 70, although no stored line has it. The expected row 31
  // is the line of kind 71; row 32, with the same line number but kind 72, must stay unmarked.
  EXPECT_EQ(regist_->UpdateNFusen(3, 70, 1, 2, "移動", "J6360", 0, ""), com::S_OK);
  EXPECT_EQ(Ids("NDf", "NDfID", "NDfFusenFlag <> 0"), "31");
}

TEST_F(SlipFlags, DoneFlagChangesOnlyTheNamedLineUnlessTheSlipIsRetired) {
  int32_t result = -1;
  EXPECT_EQ(regist_->UpdateNSumi(2, 50, 1, 1, "J6360", 0, "", &result), com::S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Ids("NDf", "NDfID", "NDfSumiFlg <> 0"), "21");

  session().Execute("UPDATE NDfh SET NDfhConditionClass = 9 WHERE NDfhID = 1");
  EXPECT_EQ(regist_->UpdateNSumi(1, 50, 2, 1, "J6360", 0, "", &result), com::S_OK);
  // A retired slip (condition class 9) is no error here: the call returns S_OK and reports the
  // skipped write as 1 in the out parameter. A caller that looks at the HRESULT alone would miss
  // it.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Ids("NDf", "NDfID", "NDfSumiFlg <> 0"), "21");  // nothing written
}

TEST_F(SlipFlags, FlagOfASlipThatIsGoneIsRefusedAsAChangedHeaderWithoutALogEntry) {
  struct Row {
    const char* name;
    std::function<com::HRESULT(int32_t* result)> call;
  };
  INUVONDfRegist& r = *regist_;
  const Row rows[] = {
      {"done flag, no such slip",
       [&](int32_t* result) { return r.UpdateNSumi(9, 50, 1, 1, "J6360", 0, "", result); }},
      {"done flag, a slip of another kind",
       [&](int32_t* result) { return r.UpdateNSumi(1, 60, 1, 1, "J6360", 0, "", result); }},
      {"request flag, no such slip",
       [&](int32_t*) { return r.UpdateRequestFlg(9, 50, 1, "J6360", 0, ""); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int32_t result = -1;
    EXPECT_EQ(row.call(&result), NDFREG_E_HEAD_INFO);
    // The out parameter keeps its starting -1, so on a failed call the method leaves it unwritten.
    EXPECT_EQ(result, -1);
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->source, "NUVOSVR.NUVONDfRegist.1");
    EXPECT_EQ(info->description, "ヘッダー情報の取得に失敗しました。");
  }
  EXPECT_EQ(ErrorLog(), "");
  EXPECT_EQ(Ids("NDf", "NDfID", "NDfSumiFlg <> 0"), "");
}

TEST_F(SlipFlags, RequestFlagOfOneSlipIsCheckedThenSet) {
  EXPECT_EQ(regist_->UpdateRequestFlg(2, 50, 3, "J6360", 1, "tanaka"), com::S_OK);
  EXPECT_EQ(Ids("NDfh", "NDfhID", "NDfhRequestFlg <> 0"), "2");
  // The 1 passed after the program name ends up in the header's NDfhVendorType, written along with
  // the flag.
  EXPECT_EQ(Value("SELECT NDfhVendorType FROM NDfh WHERE NDfhID = 2").i2(), 1);

  struct Row {
    int32_t slip;
    int16_t flag;
    com::HRESULT hr;
    const char* text;
  };
  // Flag 3 was accepted above, while 4 and -1 lie just outside the range. Slip 9 with flag 4 is
  // wrong on both counts and gets the header error, which fixes the order: look up the slip, then
  // check the flag.
  const Row refusals[] = {
      {1, 4, NDFREG_E_REQUESTFLG, "不正な請求状態フラグが入力されました。"},
      {1, -1, NDFREG_E_REQUESTFLG, "不正な請求状態フラグが入力されました。"},
      {9, 3, NDFREG_E_HEAD_INFO, "ヘッダー情報の取得に失敗しました。"},
      {9, 4, NDFREG_E_HEAD_INFO, "ヘッダー情報の取得に失敗しました。"},  // the slip first
  };
  for (const Row& row : refusals) {
    SCOPED_TRACE(std::to_string(row.slip) + " flag " + std::to_string(row.flag));
    EXPECT_EQ(regist_->UpdateRequestFlg(row.slip, 50, row.flag, "J6360", 0, ""), row.hr);
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->description, row.text);
  }
  EXPECT_EQ(Ids("NDfh", "NDfhID", "NDfhRequestFlg <> 0"), "2");
}

TEST_F(SlipFlags, RequestFlagOfAPeriodReachesTheBilledPartiesReflectedSlipsInIt) {
  // Customer 1002 bills itself and 1003; 1004 is billed on its own.
  for (const auto& [id, billing] : {std::pair{1002, 1002}, {1003, 1002}, {1004, 1004}}) {
    Insert("NTmsm", {{"NTmsmID", I4(id)},
                     {"NTmsmOldID", I4(id)},
                     {"NTmsmOcdOldID", I4(billing)},
                     {"NTmsmRealStartDate", I4(20200101)},
                     {"NTmsmRealEndDate", I4(99991231)}});
  }
  // A date in the middle of the period, given to headers 104 to 106 so that their date cannot be
  // what keeps them out.
  const ndfregist_test::Column inPeriod{"NDfhYmd2", I4(20240415)};
  InsertHeader(101, 50, {{"NDfhLink1OldID", I4(1002)}, {"NDfhYmd2", I4(20240401)}});
  // A receipt is billed by its slip date, whatever its billing date holds.
  InsertHeader(102, 60,
               {{"NDfhLink1OldID", I4(1003)}, {"NDfhYmd1", I4(20240430)}, {"NDfhYmd2", I4(0)}});
  // One day past the end of the period. Headers 101 and 102 sit on its first and last day, so both
  // ends count as inside.
  InsertHeader(103, 50, {{"NDfhLink1OldID", I4(1002)}, {"NDfhYmd2", I4(20240501)}});
  InsertHeader(104, 50, {{"NDfhLink1OldID", I4(1004)}, inPeriod});
  // Condition class 0 is the one thing that rules this slip out; 104 fails on the billed party and
  // 106 on its kind, 10.
  InsertHeader(105, 50, {{"NDfhLink1OldID", I4(1002)}, inPeriod, {"NDfhConditionClass", I2(0)}});
  InsertHeader(106, 10, {{"NDfhLink1OldID", I4(1002)}, inPeriod});

  EXPECT_EQ(regist_->UpdateRequestFlgForRequest(2, 20240401, 20240430, 1002, 1, "J6640", 0, ""),
            com::S_OK);
  EXPECT_EQ(Ids("NDfh", "NDfhID", "NDfhRequestFlg = 1"), "101,102");
  // Repeats the query with <> 0, so a slip given some other flag value by mistake would be seen
  // too.
  EXPECT_EQ(Ids("NDfh", "NDfhID", "NDfhRequestFlg <> 0"), "101,102");
}

}  // namespace
