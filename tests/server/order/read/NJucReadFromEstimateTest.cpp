// An order slip built from an estimate through the reader's COM class (GetNJucNMit): which
// estimate is read, the header the screen gets back, the refusals of the take-over, and the
// method's failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EstimateFixture.h"
#include "platform/com/ErrorInfo.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace {

using estimate_test::Text;
using njuc_test::Cy;
using njuc_test::I2;
using njuc_test::I4;
using njuc_test::kSlipDate;
using njuc_test::Txt;
using namespace nuvnjucregist;

// The fixture adds nothing of its own; it only gives these tests a suite name.
class EstimateToOrder : public estimate_test::EstimateTest {};

TEST_F(EstimateToOrder, HeaderTakesTheEstimatesFieldsOverTheScreens) {
  Estimate(10, 700, {{"NMithPj2ID", I4(1)}, {"NMithPj3ID", I4(3)}});
  EstimateLine(101, 10, 1, 501);
  // The screen's header is held in a variable so that it can be compared after the build; the
  // slip's header is a different recordset.
  const ado::RecordsetPtr screen = Screen();
  const Built built = Build(700, screen.get());
  ASSERT_EQ(built.hr, com::S_OK) << LastError();
  ASSERT_EQ(built.header->RecordCount(), 1);
  // The values are grouped by where they come from. The totals at the end are worked out from the
  // built line, so they replace whatever amounts the screen sent.
  const struct {
    const char* column;
    const char* value;
  } expected[] = {
      // From the estimate and its masters at the slip date.
      {"NJuchResult", "0"},
      {"NJuchNMithID", "10"},
      {"NJuchTanmei", "見積担当"},
      {"NJuchTanOldID", "1"},
      {"NJuchEmployeeCode", "E001"},
      {"NJuchMatch2PersonName", "山田 太郎"},
      {"NJuchBmnOldID", "101"},
      {"NJuchSoshikiCode", "S01"},
      {"NJuchSoshikiName", "営業部"},
      {"NJuchPj2ID", "1"},
      {"NJuchPj2Code", "PJ1"},
      {"NJuchPj2Name", "案件一"},
      {"NJuchPj3ID", "3"},
      {"NJuchVendorType", "2"},
      {"NJuchInt1", "11"},
      {"NJuchMoney1", "5"},
      {"NJuchChar1", "見積メモ"},
      {"NJuchMotoDenpYmd", "0"},
      // Fixed: current, not approved, not closed, no direct delivery.
      {"NJuchConditionClass", "1"},
      {"NJuchCheckDate", "0"},
      {"NJuchCheckUserID", ""},
      {"NJuchCloseDate", "0"},
      {"NJuchCloseUserID", ""},
      {"NJuchCykOldID", "0"},
      {"NJuchTekmei", ""},
      {"NJuchNTmsm3Tcd", ""},
      {"NJuchMatch3PersonLastName", ""},
      {"NJuchMatch3Person1stName", ""},
      // The screen's own.
      {"NJuchDkbn", "80"},
      {"NJuchYmd1", "20240510"},
      {"NJuchDenno", "55"},
      {"NJuchLink1OldID", "1001"},
      {"NJuchTax", "1"},
      {"NJuchProgramClass", "J5240"},
      // The totals of the one line: 2,000 and 10 % tax.
      {"NJuchKingaku1", "2000"},
      {"NJuchKingaku2", "200"},
      {"NJuchKingaku3", "0"},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.column);
    EXPECT_EQ(Text(*built.header, e.column), e.value);
  }
  // A successful take-over reports its result in the new header only.
  EXPECT_EQ(Text(*screen, "NJuchResult"), "0");  // the screen's header is left alone
  EXPECT_EQ(ErrorLog(), "");
}

TEST_F(EstimateToOrder, TheEstimateIsChosenByNumberOrByTheScreensEstimateId) {
  Estimate(123, 700, {{"NMithTanmei", Txt("百二十三")}});
  Estimate(124, 701, {{"NMithTanmei", Txt("百二十四")}});
  Estimate(125, 123, {{"NMithTanmei", Txt("番号123")}});
  // This number equals the id of the first estimate, so a search that confused number and id would
  // bring back a different staff name.
  Estimate(126, 702, {{"NMithDkbn", I2(91)}, {"NMithTanmei", Txt("別種")}});
  for (int32_t id : {123, 124, 125})
    EstimateLine(id * 10, id, 1, 501);
  // The line needs kind 91 just like its header; the other lines keep the fixture's kind.
  EstimateLine(1260, 126, 1, 501, {{"NMitdDkbn", I2(91)}});
  // The screen's id counts only when the number is 0. In the second and third cases it points to
  // another estimate, which must be ignored.
  const struct {
    const char* name;
    int32_t number;
    int32_t screenEstimateId;
    int16_t kind;
    const char* staffName;
  } cases[] = {
      {"number 0 reads the id of the screen", 0, 123, 90, "百二十三"},
      {"a number reads that number", 701, 123, 90, "百二十四"},
      {"a number is never an id", 123, 124, 90, "番号123"},
      {"kind 91 of its own", 702, 0, 91, "別種"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Built built =
        Build(c.number, Screen({{"NJuchNMithID", I4(c.screenEstimateId)}}).get(), c.kind);
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(Text(*built.header, "NJuchTanmei"), c.staffName);
    EXPECT_EQ(built.lines->RecordCount(), 2);  // the line and its tax line
  }
}

TEST_F(EstimateToOrder, AnEstimateThatDoesNotExistIsTheRecordsetsErrorLogged) {
  // Number 700 exists, but only under kind 91, while the builds below ask for kind 90. Number and
  // kind must both match.
  Estimate(10, 700, {{"NMithDkbn", I2(91)}});
  for (int32_t number : {999, 700}) {  // no such number; that number is of another kind
    SCOPED_TRACE(number);
    const Built built = Build(number, Screen().get());
    EXPECT_EQ(built.hr, com::ADO_E_NOCURRENTRECORD);
  }
  // Number 0 and a screen header that names no estimate.
  const Built none = Build(0, Screen({{"NJuchNMithID", com::Variant::Null()}}).get());
  EXPECT_TRUE(com::FAILED(none.hr));
  // The log is read once after all the failed builds, so this shows that a failure was logged
  // under this component and method, not how many were.
  EXPECT_NE(ErrorLog().find("コンポーネント名:NuvNJucRead, メソッド名:GetNJucNMit"),
            std::string::npos)
      << ErrorLog();
}

TEST_F(EstimateToOrder, AnUnreflectedEstimateIsRefusedAndTheScreensHeaderLeftAlone) {
  // Its project would refuse the take-over too: the condition class is judged first.
  Estimate(10, 700, {{"NMithConditionClass", I2(0)}, {"NMithPj2ID", I4(2)}});
  EstimateLine(101, 10, 1, 501);
  const ado::RecordsetPtr screen = Screen();
  // This refusal comes back as an error code with a message, unlike the refusal over a project,
  // which returns S_OK and NJuchResult 1.
  const Built built = Build(700, screen.get());
  EXPECT_EQ(built.hr, NJUCREG_E_HEAD_INFO);
  const auto info = com::GetErrorInfo();
  // The error info is optional and is dereferenced next, so its absence must end the test here.
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->description, "未反映見積伝票からは入力できません。");
  // The error info names the reader itself as its source, by class id and by program id.
  EXPECT_EQ(info->guid, kClsidNUVONJucRead);
  EXPECT_EQ(info->source, "NUVOSVR.NUVONJucRead.1");
  EXPECT_EQ(Text(*screen, "NJuchResult"), "0");
  EXPECT_EQ(ErrorLog(), "");  // a refusal is not logged
}

TEST_F(EstimateToOrder, HeaderProjectsNotValidAtTheSlipDateRefuseTheTakeOver) {
  // A start on the slip date is valid, a start one day later is not. Both 0 and NULL mean that
  // there is no project, so nothing is checked. Project 2 and project 3 can each refuse on their
  // own.
  const struct {
    const char* name;
    com::Variant project2;
    com::Variant project3;
    int32_t result;
  } cases[] = {
      {"starts the day after the slip date", I4(2), I4(0), 1},
      {"starts on the slip date", I4(3), I4(0), 0},
      {"not in the master", I4(0), I4(99), 1},
      {"none (NULL)", com::Variant::Null(), com::Variant::Null(), 0},
  };
  int32_t id = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ++id;
    Estimate(id, id, {{"NMithPj2ID", c.project2}, {"NMithPj3ID", c.project3}});
    EstimateLine(id * 10, id, 1, 501);
    const ado::RecordsetPtr screen = Screen();
    const Built built = Build(id, screen.get());
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(Text(*built.header, "NJuchResult"), std::to_string(c.result));
    // Here the result is also written into the recordset the screen passed in, in contrast to the
    // other refusals, which leave it at 0.
    EXPECT_EQ(Text(*screen, "NJuchResult"), std::to_string(c.result));
    if (c.result == 1) {
      // Nothing of the estimate is taken: the header is the screen's, without lines or totals.
      EXPECT_EQ(built.lines->RecordCount(), 0);
      EXPECT_EQ(Text(*built.header, "NJuchTanmei"), "画面担当");
      EXPECT_EQ(Text(*built.header, "NJuchNMithID"), "0");
      EXPECT_EQ(Text(*built.header, "NJuchConditionClass"), "0");
      EXPECT_EQ(Text(*built.header, "NJuchKingaku1"), "999");
    } else {
      // An accepted estimate gives its goods line and the tax line made from it.
      EXPECT_EQ(built.lines->RecordCount(), 2);
    }
  }
}

// Unlike an invalid project, an invalid staff member or department does not refuse the take-over.
// Id, code and name of each stay together from the screen, so no record is mixed from two sources.
TEST_F(EstimateToOrder, StaffAndDepartmentNotValidAtTheSlipDateKeepTheScreens) {
  Estimate(10, 700, {{"NMithTanOldID", I4(2)}, {"NMithBmnOldID", I4(102)}});
  EstimateLine(101, 10, 1, 501);
  const Built built = Build(700, Screen().get());
  ASSERT_EQ(built.hr, com::S_OK) << LastError();
  EXPECT_EQ(Text(*built.header, "NJuchTanmei"), "見積担当");  // the estimate's name either way
  EXPECT_EQ(Text(*built.header, "NJuchTanOldID"), "9");
  EXPECT_EQ(Text(*built.header, "NJuchEmployeeCode"), "E009");
  EXPECT_EQ(Text(*built.header, "NJuchMatch2PersonName"), "画面 担当");
  EXPECT_EQ(Text(*built.header, "NJuchBmnOldID"), "109");
  EXPECT_EQ(Text(*built.header, "NJuchSoshikiCode"), "S09");
  EXPECT_EQ(Text(*built.header, "NJuchSoshikiName"), "画面部");
}

TEST_F(EstimateToOrder, AnEstimateWithoutALineToTakeOverIsRefusedWithoutTotals) {
  Estimate(10, 700);
  // A tax line does not count as a line to take over, so this estimate is treated like the next
  // one, which has no lines at all.
  EstimateLine(101, 10, 1, 0, {{"NMitdMkbn", I2(7)}, {"NMitdSotozei", Cy("160")}});
  Estimate(11, 701);
  for (int32_t number : {700, 701}) {
    SCOPED_TRACE(number);
    const ado::RecordsetPtr screen = Screen();
    const Built built = Build(number, screen.get());
    ASSERT_EQ(built.hr, com::S_OK) << LastError();
    EXPECT_EQ(Text(*built.header, "NJuchResult"), "1");
    EXPECT_EQ(Text(*built.header, "NJuchTanmei"), "見積担当");  // the header was built
    EXPECT_EQ(Text(*built.header, "NJuchKingaku1"), "999");     // no totals were made
    // The lines are still handed back, as a recordset without rows, so the caller can open them as
    // usual.
    EXPECT_EQ(built.lines->RecordCount(), 0);
    EXPECT_EQ(Text(*screen, "NJuchResult"), "0");
  }
}

TEST_F(EstimateToOrder, MissingArgumentsAndComponentsAreRefused) {
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501);
  auto reader = Reader();
  // The two outputs start with numbers so that the checks for empty below prove that the call
  // cleared them even though it failed.
  com::Variant header(int32_t{1});
  com::Variant lines(int32_t{2});
  // Both outputs are required, and each is left out once while the other is given.
  EXPECT_EQ(reader->GetNJucNMit(90, 700, Screen().get(), nullptr, &lines), com::E_POINTER);
  EXPECT_EQ(reader->GetNJucNMit(90, 700, Screen().get(), &header, nullptr), com::E_POINTER);

  // No screen header, or one without a row.
  ado::RecordsetPtr empty;
  ASSERT_EQ(nuvschema::MakeEmptyRecordset("NJuchResult", empty), com::S_OK);
  // The cast gives both list entries the same type; a bare nullptr beside a pointer would not let
  // the loop deduce one.
  for (ado::Recordset* screen : {static_cast<ado::Recordset*>(nullptr), empty.get()}) {
    EXPECT_EQ(reader->GetNJucNMit(90, 700, screen, &header, &lines), NJUCREG_E_RSCOUNT);
    EXPECT_EQ(LastError(), "レコードセットにレコードがありません。");
    EXPECT_TRUE(header.IsEmpty());
    EXPECT_TRUE(lines.IsEmpty());
  }

  // Components the build cannot create, one after the other.
  for (const com::CLSID& clsid :
       {components::kClsidEstimateSlipTableComponent, components::kClsidEmployeeReaderComponent,
        components::kClsidProductMasterComponent, components::kClsidTaxRatePeriodComponent}) {
    // The override lasts for one round of the loop, so only one component is missing at a time and
    // each failure belongs to that component.
    com::ClassOverride missing(clsid, [](const com::IID&, void** out) {
      *out = nullptr;
      return com::REGDB_E_CLASSNOTREG;
    });
    EXPECT_EQ(Build(700, Screen().get()).hr, NJUCREG_E_CREATE_IF);
    EXPECT_EQ(LastError(), "インターフェースの取得に失敗しました。");
  }
  // The tax code master's own creation failure is a COM error of the call.
  {
    com::ClassOverride missing(components::kClsidTaxCodeMasterComponent,
                               [](const com::IID&, void** out) {
                                 *out = nullptr;
                                 return com::REGDB_E_CLASSNOTREG;
                               });
    // The registration error passes through unchanged here, whereas the components above are
    // reported with the common code for a failed creation.
    EXPECT_EQ(Build(700, Screen().get()).hr, com::REGDB_E_CLASSNOTREG);
  }
  // With the overrides gone the same build succeeds, so the failures above came from the missing
  // components and not from the data.
  EXPECT_EQ(Build(700, Screen().get()).hr, com::S_OK);
}

TEST_F(EstimateToOrder, TheCallVotesWithItsResultAndWritesNothing) {
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501);
  {
    // The caller's scope is opened first, so the build runs inside it and its vote can be seen
    // from outside.
    complus::ObjectContext caller;
    complus::CallScope scope(caller, complus::Access::Read);
    EXPECT_EQ(Build(700, Screen().get()).hr, com::S_OK);
    EXPECT_FALSE(complus::CallScope::IsDoomed());
    EXPECT_EQ(scope.Close(), com::S_OK);
  }
  {
    complus::ObjectContext caller;
    complus::CallScope scope(caller, complus::Access::Read);
    EXPECT_EQ(Build(999, Screen().get()).hr, com::ADO_E_NOCURRENTRECORD);
    // One failed build dooms the surrounding scope, and closing it then reports the abort although
    // the caller itself did nothing wrong.
    EXPECT_TRUE(complus::CallScope::IsDoomed());
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  }
  // Checked after a successful and a failed build: the slip exists only in the returned
  // recordsets, and storing it is not part of this call.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJuch").ToI4(), 0);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NJucd").ToI4(), 0);
}

TEST_F(EstimateToOrder, TheFrontForwardsTheBuild) {
  Estimate(10, 700);
  EstimateLine(101, 10, 1, 501);
  com::Variant header;
  com::Variant lines;
  // The call goes through the front with the same arguments as the reader takes, and both outputs
  // come back as variants.
  EXPECT_EQ(Wrap()->GetNJucNMit(90, 700, Screen().get(), &header, &lines), com::S_OK);
  const ado::RecordsetPtr built = ado::Recordset::FromVariant(lines);
  ASSERT_TRUE(built);
  // The second row is the tax line, which has no product code, so the empty text shows that the
  // complete set of lines came through.
  EXPECT_EQ(Texts(*built, "NJucdNSmsmScd"), (std::vector<std::string>{"P501", ""}));
}

}  // namespace
