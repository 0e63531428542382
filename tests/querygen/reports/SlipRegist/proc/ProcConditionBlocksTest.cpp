// The shared condition blocks of the processing selections, each on a fresh builder.
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

#include <gtest/gtest.h>

#include <string>

#include "ConditionRow.h"
#include "ProcTexts.h"
#include "platform/com/HResult.h"
#include "querygen/builder/QCraftman.h"

namespace {

using qgen::CQCraftman;
using qproc_test::AllFields;
using qproc_test::ConditionRow;

TEST(RequestStateCondition, WritesTheStatesTheFlagsSwitchOn) {
  struct Row {
    const char* name;
    std::vector<const char*> flags;
    std::string expected;
  };
  const Row rows[] = {
      {"no flag: nothing, not even the WHERE", {}, ""},
      {"only required",
       {"sh_required"},
       "WHERE ( ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhRequestFlg = 1 ) ) "},
      {"not required and not requested",
       {"sh_notrequired", "sh_notrequest"},
       "WHERE ( ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhRequestFlg IN ( 0, 4 ) ) ) "},
      {"only deleted after request: no class restriction",
       {"sh_deleteafterrequest"},
       "WHERE ( NDfhRequestFlg = 3 ) "},
      {"required and deleted after request",
       {"sh_required", "sh_deleteafterrequest"},
       "WHERE ( ( ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhRequestFlg = 1 ) ) OR ( "
       "NDfhRequestFlg = 3 ) ) "},
      {"all five",
       {"sh_notrequired", "sh_required", "sh_updateafterrequest", "sh_notrequest",
        "sh_deleteafterrequest"},
       "WHERE ( ( ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhRequestFlg IN ( 0, 1, 2, 4 ) ) ) "
       "OR ( NDfhRequestFlg = 3 ) ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ConditionRow condition = AllFields();
    for (const char* flag : row.flags)
      condition.Short(flag, 1);
    CQCraftman q;
    qproc::AddRequestStateCondition(q, condition.Reader(), qgen::kConnectorWhere, {}, true, 50);
    EXPECT_EQ(q.GetText(), row.expected);
    EXPECT_EQ(q.GetWhereFlag(), 0);
  }
}

TEST(RequestStateCondition, OnlyTheValueOneSwitchesAFlagOn) {
  for (const com::Variant& value : {com::Variant(int32_t{2}), com::Variant(int16_t{-1}),
                                    com::Variant("1"), com::Variant(1.0)}) {
    CQCraftman q;
    qproc::AddRequestStateCondition(q, AllFields().Set("sh_required", value).Reader(),
                                    qgen::kConnectorWhere, {}, true, 10);
    EXPECT_EQ(q.GetText(), "");
  }
  CQCraftman q;
  qproc::AddRequestStateCondition(q, AllFields().Num("sh_required", 1).Reader(),
                                  qgen::kConnectorAnd, {}, true, 10);
  EXPECT_EQ(q.GetText(), "AND ( ( NDfhConditionClass IN ( 0, 1 ) ) AND ( NDfhRequestFlg = 1 ) ) ");
}

TEST(RequestStateCondition, KindsOutsideTheGateReadNoFlag) {
  // The five request fields are absent: the gate must not read them.
  ConditionRow condition;
  condition.Num("sh_other", 0);
  for (const int16_t kind : {30, 70, 95, 0}) {
    SCOPED_TRACE(kind);
    CQCraftman q;
    qproc::AddRequestStateCondition(q, condition.Reader(), qgen::kConnectorWhere, {}, true, kind);
    EXPECT_EQ(q.GetText(), "WHERE ( NDfhConditionClass IN ( 0, 1 ) ) ");
  }
  CQCraftman q;
  EXPECT_THROW(
      qproc::AddRequestStateCondition(q, condition.Reader(), qgen::kConnectorWhere, {}, true, 20),
      com::ComError);
}

TEST(RequestStateCondition, AnAliasQualifiesBothColumns) {
  CQCraftman q;
  qproc::AddRequestStateCondition(
      q, AllFields().Short("sh_required", 1).Short("sh_deleteafterrequest", 1).Reader(),
      qgen::kConnectorWhereOrAnd, "HEADH", false, 95);
  EXPECT_EQ(q.GetText(),
            "WHERE ( ( ( HEADH.NDfhConditionClass IN ( 0, 1 ) ) AND ( HEADH.NDfhRequestFlg = 1 ) ) "
            "OR ( HEADH.NDfhRequestFlg = 3 ) ) ");
  EXPECT_EQ(q.GetWhereFlag(), 1);
}

TEST(ApprovalStateCondition, ApprovedOrUnapprovedOrBoth) {
  const std::pair<int32_t, std::string> rows[] = {
      {1, "AND ( NDfhCheckDate > 0 ) "},
      {2, "AND ( NDfhCheckDate = 0 ) "},
      {0, ""},
      {3, ""},
      {-1, ""},
  };
  for (const auto& [type, expected] : rows) {
    SCOPED_TRACE(type);
    CQCraftman q;
    qproc::AddApprovalStateCondition(q, AllFields().Num("sh_approvaltype", type).Reader(),
                                     "NDfhCheckDate");
    EXPECT_EQ(q.GetText(), expected);
  }
}

TEST(SlipDateRange, OpenEndsAndReversedBounds) {
  struct Row {
    int32_t start;
    int32_t end;
    std::string expected;
  };
  const Row rows[] = {
      {0, 0, ""},
      {20240401, 0, "AND ( NDfhYmd1 >= 20240401 ) "},
      {0, 20240430, "AND ( NDfhYmd1 <= 20240430 ) "},
      {20240401, 20240401, "AND ( NDfhYmd1 = 20240401 ) "},
      {20240401, 20240430, "AND ( NDfhYmd1 BETWEEN 20240401 AND 20240430 ) "},
      {20240430, 20240401, "AND ( NDfhYmd1 BETWEEN 20240430 AND 20240401 ) "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    CQCraftman q;
    qproc::AddSlipDateRange(
        q, AllFields().Num("sh_proceedsstart", row.start).Num("sh_proceedsend", row.end).Reader(),
        qgen::kConnectorAnd, "NDfhYmd1");
    EXPECT_EQ(q.GetText(), row.expected);
  }
}

TEST(InputConditions, ReadTheirValuesOnlyUnderTheirFlags) {
  // Neither the input dates nor the user exist: flags 0 must not reach them.
  ConditionRow noValues;
  noValues.Num("sh_inputdateflg", 0).Num("sh_inputdispselect", 2);
  CQCraftman q;
  qproc::AddInputDateRange(q, noValues.Reader(), "NDfhInputDate");
  qproc::AddInputUserCondition(q, noValues.Reader(), "NDfhInputUserID");
  EXPECT_EQ(q.GetText(), "");

  CQCraftman withFlags;
  qproc::AddInputDateRange(withFlags,
                           AllFields()
                               .Short("sh_inputdateflg", 1)
                               .Num("sh_startdate", 20240101)
                               .Num("sh_enddate", 20240131)
                               .Reader(),
                           "NDfhInputDate");
  qproc::AddInputUserCondition(
      withFlags, AllFields().Num("sh_inputdispselect", 1).Text("sh_selectuser", "O'Neil").Reader(),
      "NDfhInputUserID");
  EXPECT_EQ(withFlags.GetText(),
            "AND ( NDfhInputDate BETWEEN 20240101 AND 20240131 ) AND ( NDfhInputUserID = "
            "'O''Neil' ) ");
}

TEST(InputConditions, ABlankOrNonTextUserAddsNothing) {
  for (const com::Variant& user :
       {com::Variant(""), com::Variant("   "), com::Variant(int32_t{7}), com::Variant::Null()}) {
    CQCraftman q;
    qproc::AddInputUserCondition(
        q, AllFields().Num("sh_inputdispselect", 1).Set("sh_selectuser", user).Reader(),
        "NDfhInputUserID");
    EXPECT_EQ(q.GetText(), "");
  }
}

TEST(PaymentMethodCondition, KindsTenAndThirtyOnly) {
  struct Row {
    const char* name;
    int16_t kind;
    std::vector<const char*> flags;
    std::string expected;
  };
  const Row rows[] = {
      {"one method", 10, {"sh_hoho1"}, "AND ( NDfhHoho = 1 ) "},
      {"method 2 is ignored for kind 10", 10, {"sh_hoho0", "sh_hoho2"}, "AND ( NDfhHoho = 0 ) "},
      {"methods 1 and 2 for kind 30",
       30,
       {"sh_hoho1", "sh_hoho2"},
       "AND ( NDfhHoho IN ( 1, 2 ) ) "},
      {"all three for kind 30",
       30,
       {"sh_hoho0", "sh_hoho1", "sh_hoho2"},
       "AND ( NDfhHoho IN ( 0, 1, 2 ) ) "},
      {"none", 30, {}, ""},
      {"other kinds", 50, {"sh_hoho0", "sh_hoho1", "sh_hoho2"}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ConditionRow condition = AllFields();
    for (const char* flag : row.flags)
      condition.Short(flag, 1);
    CQCraftman q;
    qproc::AddPaymentMethodCondition(q, condition.Reader(), row.kind);
    EXPECT_EQ(q.GetText(), row.expected);
  }
  // Kind 10 never reads sh_hoho2; other kinds read nothing.
  CQCraftman q;
  qproc::AddPaymentMethodCondition(q, AllFields().Remove("sh_hoho2").Reader(), 10);
  qproc::AddPaymentMethodCondition(q, ConditionRow().Num("x", 0).Reader(), 20);
  EXPECT_EQ(q.GetText(), "");
}

TEST(ArrivalDateCondition, KindFiftyByArrivalDateOrStillWithoutOne) {
  struct Row {
    int32_t mode;
    std::string expected;
  };
  const Row rows[] = {
      {1, "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 BETWEEN 20240501 AND 20240531 ) "},
      {2, "AND ( NDfhKijun IN ( 1, 2 ) ) AND ( NDfhYmd3 = 0 ) AND NDfhDenku NOT IN(5, 6)"},
      {0, ""},
      {3, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    CQCraftman q;
    qproc::AddArrivalDateCondition(q,
                                   AllFields()
                                       .Num("sh_proceedsflg2", row.mode)
                                       .Num("sh_proceedsstart2", 20240501)
                                       .Num("sh_proceedsend2", 20240531)
                                       .Reader(),
                                   50);
    EXPECT_EQ(q.GetText(), row.expected);
  }
  CQCraftman other;
  qproc::AddArrivalDateCondition(other, ConditionRow().Num("x", 0).Reader(), 10);
  EXPECT_EQ(other.GetText(), "");
}

TEST(ArchiveUnion, FillsOnlyTheTableSlots) {
  CQCraftman q;
  q.SetStdDate(20240430);
  q.Append("SELECT X FROM %s NDFH INNER JOIN %s NDF ON  ( NDfhID = NDfNHedID ) ");
  std::string user = "50%s'%d";
  q.AddTextCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NDfhInputUserID", user);
  qproc::WrapArchiveUnion(q);
  EXPECT_EQ(q.GetText(),
            "( SELECT X FROM NDfh NDFH INNER JOIN NDf NDF ON  ( NDfhID = NDfNHedID ) AND ( "
            "NDfhInputUserID = '50%s''%d' ) UNION ALL SELECT X FROM OldNDfh NDFH INNER JOIN OldNDf "
            "NDF ON  ( NDfhID = NDfNHedID ) AND ( NDfhInputUserID = '50%s''%d' ) ) ");
  EXPECT_EQ(q.GetStdDate(), 20240430);
}

TEST(DisplayOrder, ModesZeroToTwoOnly) {
  const std::array<std::string_view, 3> orders{"A ", "B ", "C "};
  const std::pair<int32_t, std::string> rows[] = {{0, "A "}, {1, "B "}, {2, "C "},
                                                  {3, ""},   {-1, ""},  {7, ""}};
  for (const auto& [mode, expected] : rows) {
    SCOPED_TRACE(mode);
    CQCraftman q;
    qproc::AppendDisplayOrder(q, AllFields().Num("sh_dispmode", mode).Reader(), orders);
    EXPECT_EQ(q.GetText(), expected);
  }
}

TEST(ReferenceDate, AnOpenEndMeetsTheMastersAtEachSlipsDate) {
  CQCraftman dated;
  qproc::ApplyReferenceDate(dated, AllFields().Num("sh_enddate", 20240131).Reader(), "sh_enddate",
                            "NDFH.NDfhYmd1");
  dated.AddJoin(qgen::kInnerJoin, "Soshiki", "HEAD_SOSHIKI_BMN", "NDFH", "NDfhBmnOldID");
  EXPECT_EQ(dated.GetText(),
            "INNER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( HEAD_SOSHIKI_BMN.SoshikiOldID = "
            "NDFH.NDfhBmnOldID ) AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= 20240131 AND 20240131 "
            "< HEAD_SOSHIKI_BMN.SoshikiEndDate ) ");

  CQCraftman open;
  qproc::ApplyReferenceDate(open, AllFields().Reader(), "sh_enddate", "NDFH.NDfhYmd1");
  open.AddJoin(qgen::kInnerJoin, "Soshiki", "HEAD_SOSHIKI_BMN", "NDFH", "NDfhBmnOldID");
  EXPECT_EQ(open.GetText(),
            "INNER JOIN Soshiki HEAD_SOSHIKI_BMN ON  ( HEAD_SOSHIKI_BMN.SoshikiOldID = "
            "NDFH.NDfhBmnOldID ) AND ( HEAD_SOSHIKI_BMN.SoshikiStartDate <= NDFH.NDfhYmd1 AND "
            "NDFH.NDfhYmd1 < HEAD_SOSHIKI_BMN.SoshikiEndDate ) ");
  EXPECT_EQ(qproc::ReferenceDateText(0, "NSYKH.NSykhYmd1"), "NSYKH.NSykhYmd1");
  EXPECT_EQ(qproc::ReferenceDateText(-5, "NSYKH.NSykhYmd1"), "-5");
}

}  // namespace
