// The frame of the statement making object: its registration, the refusals of a condition and of
// a missing summary with their codes, texts and error information (not logged), the COM errors
// logged with the call context, the detail and registration methods' refusals, no vote, and a
// run that never passes from one caller to another.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "StatementFixture.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/complus/TestCaller.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/rs/CWrapRs.h"
#include "server/statement/making/NSstMaking.h"
#include "support/SiteUser.h"

namespace statement_test {
namespace {

using nuvnsstmaking::NSST_E_BAD_CONDITION;
using nuvnsstmaking::NSST_E_NO_DATA;

class NSstMakingFrame : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    if (HasFatalFailure())
      return;
    InsertParty({true, 1, 101, "C101", 101, 31, 1, 0, "東京商店"});
    InsertSlip({1,
                50,
                101,
                20240405,
                20240405,
                "1000",
                "100",
                "0",
                {Goods("0.10", "14", "1000"), TaxLine("0.10", "14", "100", "0")}});
  }

  std::string Log() const {
    std::ifstream file(home_.file("Logs/error.log"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // The error information a refusal leaves: the class's CLSID, its ProgID and the message text.
  static void ExpectRefusal(int32_t message) {
    const std::optional<com::ErrorInfo> info = com::GetErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->guid, nuvnsstmaking::kClsidNUVONSstMaking);
    EXPECT_EQ(info->source, "NUVOSVR.NUVONSstMaking.1");
    EXPECT_EQ(info->description, nvoresource::MessageText(message));
    EXPECT_FALSE(info->description.empty());
  }

  static ado::RecordsetPtr EmptyCondition() {
    ado::RecordsetPtr record = Condition().Record();
    record->MoveFirst();
    record->Delete();
    record->MoveFirst();
    return record;
  }
};

TEST_F(NSstMakingFrame, IsCreatedByEitherProgIdAndReportsErrorInformation) {
  for (const char* progId : {"NUVOSVR.NUVONSstMaking", "NUVOSVR.NUVONSstMaking.1"}) {
    auto making = Create<nuvnsstmaking::INUVONSstMaking>(progId);
    ASSERT_TRUE(making) << progId;
    com::ComPtr<com::ISupportErrorInfo> support;
    ASSERT_EQ(making->QueryInterface(com::ISupportErrorInfo::kIid, support.put_void()), com::S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(nuvnsstmaking::INUVONSstMaking::kIid), com::S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(com::IDispatch::kIid), com::S_FALSE);
  }
  EXPECT_TRUE(Create<nuvnsstmaking::INUVONSstMaking>(nuvnsstmaking::kClsidNUVONSstMaking));
}

TEST_F(NSstMakingFrame, ConditionRefusalsCarryMessage859AndAreNotLogged) {
  auto making = Making();
  const ado::RecordsetPtr empty = EmptyCondition();
  const ado::RecordsetPtr valid = Condition().Record();
  struct Case {
    const char* name;
    ado::Recordset* condition;
    int16_t kind;
  };
  for (const Case& c : {Case{"no row", empty.get(), 2}, Case{"kind 1", valid.get(), 1},
                        Case{"kind -2", valid.get(), -2}}) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr rows = Condition().Record();  // something to see replaced by null
    EXPECT_EQ(making->GetNSstMirror(c.kind, c.condition, &rows), NSST_E_BAD_CONDITION);
    EXPECT_FALSE(rows);
    ExpectRefusal(859);
  }
  EXPECT_EQ(Log(), "");
}

TEST_F(NSstMakingFrame, AConditionThatIsNoRecordsetIsALoggedPointerError) {
  auto making = Making();
  ado::RecordsetPtr rows;
  EXPECT_EQ(making->GetNSstMirror(2, nullptr, &rows), com::E_POINTER);
  // Another automation object in place of the recordset.
  EXPECT_EQ(making->GetNSstMirror(2, making.get(), &rows), com::E_POINTER);
  EXPECT_FALSE(rows);
  const std::string log = Log();
  const std::string context =
      "呼び出しユーザーID:tanaka, コンポーネント名:NUVONSstMaking, メソッド名:GetNSstMirror";
  size_t found = 0;
  for (size_t at = log.find(context); at != std::string::npos; at = log.find(context, at + 1))
    ++found;
  EXPECT_EQ(found, 2u) << log;
}

TEST_F(NSstMakingFrame, ANullOutputFailsOnlyAfterTheConditionChecks) {
  auto making = Making();
  const ado::RecordsetPtr empty = EmptyCondition();
  EXPECT_EQ(making->GetNSstMirror(2, empty.get(), nullptr), NSST_E_BAD_CONDITION);
  EXPECT_EQ(Log(), "");
  const ado::RecordsetPtr valid = Condition().Record();
  EXPECT_EQ(making->GetNSstMirror(2, valid.get(), nullptr), com::E_POINTER);
  EXPECT_NE(Log().find("メソッド名:GetNSstMirror"), std::string::npos);
}

TEST_F(NSstMakingFrame, RatesBeforeASummaryAreRefusedWithMessage841) {
  auto making = Making();
  EXPECT_EQ(making->GetNSstZeiritsu(nullptr), com::E_POINTER);
  ado::RecordsetPtr rows = Condition().Record();
  EXPECT_EQ(making->GetNSstZeiritsu(&rows), NSST_E_NO_DATA);
  EXPECT_FALSE(rows);
  ExpectRefusal(841);
  EXPECT_EQ(Log(), "");
}

// The detail, Ex, registration and deletion methods on a fresh object: what each refuses, with
// its code and text (not logged), and what each answers before its run exists.
TEST_F(NSstMakingFrame, DetailAndRegistrationMethodsRefuseWhatTheyCannotWorkOn) {
  auto making = Making();
  const ado::RecordsetPtr condition = Condition().Record();
  const ado::RecordsetPtr empty = EmptyCondition();
  int32_t ret = 7;
  ado::RecordsetPtr rows;
  Variant mirror, detail;
  struct Case {
    const char* method;
    HRESULT hr;
    HRESULT expected;
    int32_t message;  // 0: none
  };
  const Case cases[] = {
      {"CreateNSstDitl without a summary", making->CreateNSstDitl(2, 0, condition.get(), &ret),
       NSST_E_NO_DATA, 841},
      {"CreateNSstDitl, no condition row", making->CreateNSstDitl(2, 0, empty.get(), &ret),
       NSST_E_BAD_CONDITION, 859},
      {"GetNextNSstDitl before a run", making->GetNextNSstDitl(10, &rows), NSST_E_NO_DATA, 841},
      {"CalcNSstProc of kind 1", making->CalcNSstProc(1, condition.get(), &ret),
       NSST_E_BAD_CONDITION, 859},
      {"CalcNSstProc, no condition row", making->CalcNSstProc(2, empty.get(), &ret),
       NSST_E_BAD_CONDITION, 859},
      {"DeleteNSstProc of kind 3", making->DeleteNSstProc(3, condition.get()), NSST_E_BAD_CONDITION,
       859},
      {"DeleteNSstProc, no condition row", making->DeleteNSstProc(2, empty.get()),
       NSST_E_BAD_CONDITION, 859},
      {"CreateNSstDitlEx of kind 5", making->CreateNSstDitlEx(5, 0, condition.get()),
       NSST_E_BAD_CONDITION, 859},
      {"GetNextNSstDitlEx before a run", making->GetNextNSstDitlEx(1, &mirror, &detail), com::S_OK,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(c.hr, c.expected);
  }
  EXPECT_EQ(ret, 0);
  EXPECT_FALSE(rows);
  EXPECT_EQ(making->CreateNSstDitlEx(5, 0, condition.get()), NSST_E_BAD_CONDITION);
  ExpectRefusal(859);
  EXPECT_EQ(Log(), "");
  // Before a run both outputs are empty recordsets and both cursors at their end.
  EXPECT_EQ(nuvrs::CWrapRs(mirror).cnt(), 0);
  EXPECT_EQ(nuvrs::CWrapRs(detail).cnt(), 0);
  nuvnsstmaking::VariantBool end = 7;
  EXPECT_EQ(making->get_EndOfData(&end), com::S_OK);
  EXPECT_EQ(end, com::VARIANT_TRUE);
  end = 7;
  EXPECT_EQ(making->get_EndOfDataEx(&end), com::S_OK);
  EXPECT_EQ(end, com::VARIANT_TRUE);
  // Null outputs.
  EXPECT_EQ(making->get_EndOfData(nullptr), com::E_POINTER);
  EXPECT_EQ(making->get_EndOfDataEx(nullptr), com::E_POINTER);
  EXPECT_EQ(making->GetNextNSstDitl(1, nullptr), com::E_POINTER);
  EXPECT_EQ(making->GetNextNSstDitlEx(1, nullptr, &detail), com::E_POINTER);
  EXPECT_EQ(making->CreateNSstDitl(2, 0, condition.get(), nullptr), com::E_POINTER);
  EXPECT_EQ(making->CalcNSstProc(2, condition.get(), nullptr), com::E_POINTER);
}

// A refusal inside the caller's business call casts no vote: the caller's call still commits.
TEST_F(NSstMakingFrame, AFailureDoesNotDoomTheCallersTransaction) {
  auto making = Making();
  complus::ObjectContext caller;
  complus::CallScope scope(caller, complus::Access::Read);
  const ado::RecordsetPtr valid = Condition().Record();
  ado::RecordsetPtr rows;
  EXPECT_EQ(making->GetNSstMirror(5, valid.get(), &rows), NSST_E_BAD_CONDITION);
  EXPECT_EQ(making->GetNSstZeiritsu(&rows), NSST_E_NO_DATA);
  EXPECT_FALSE(complus::CallScope::IsDoomed());
  EXPECT_EQ(scope.Close(), com::S_OK);
}

// ---- One run, one caller ------------------------------------------------------------------------

// Two clerks served in turn by one object, as a pool hands it out: the second finds no summary,
// and the first's summary does not come back to it either.
TEST_F(NSstMakingFrame, ACallerNeverSeesAnotherCallersSummary) {
  nuvo_test::AddSiteUser("suzuki");
  auto making = Making();
  const ado::RecordsetPtr condition = Condition().Record();
  ado::RecordsetPtr rows;
  ASSERT_EQ(making->GetNSstMirror(2, condition.get(), &rows), com::S_OK) << LastError();
  ASSERT_EQ(making->GetNSstZeiritsu(&rows), com::S_OK);
  EXPECT_EQ(rows->RecordCount(), 1);

  complus::testing::SetCallerAccountName("suzuki");
  EXPECT_EQ(making->GetNSstZeiritsu(&rows), NSST_E_NO_DATA);
  EXPECT_FALSE(rows);
  complus::testing::SetCallerAccountName("tanaka");
  EXPECT_EQ(making->GetNSstZeiritsu(&rows), NSST_E_NO_DATA);

  // Each caller's own run stays its own.
  ASSERT_EQ(making->GetNSstMirror(2, condition.get(), &rows), com::S_OK);
  EXPECT_EQ(making->GetNSstZeiritsu(&rows), com::S_OK);
}

TEST_F(NSstMakingFrame, DeactivationDropsTheRun) {
  auto making = com::MakeObject<nsst::CNSstMaking>();
  const ado::RecordsetPtr condition = Condition().Record();
  ado::RecordsetPtr rows;
  ASSERT_EQ(making->GetNSstMirror(2, condition.get(), &rows), com::S_OK) << LastError();
  ASSERT_EQ(making->GetNSstZeiritsu(&rows), com::S_OK);

  // What the pool does between two clients.
  making->Deactivate();
  EXPECT_EQ(making->Activate(), com::S_OK);
  EXPECT_EQ(making->GetNSstZeiritsu(&rows), NSST_E_NO_DATA);
}

}  // namespace
}  // namespace statement_test
