/*
 * Follows a failure from the place that raises it to what the caller sees: a result code, the
 * thread's error information, an attempt to log and a transaction vote. The first tests take the
 * pieces alone, such as message texts, publishing and the stored text. ReportError and RunMethod
 * then put them together. The thread's error information is shared between steps, and GetErrorInfo
 * takes it while PeekErrorInfo leaves it, so tests seed, clear or drain it before the call they
 * check. The log writer class is replaced by one that fails, which lets the tests count attempts
 * and show that a broken log does not change the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "FrameworkTestSupport.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/complus/CallScope.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepFailure.h"
#include "server/framework/SystemMessage.h"

namespace {

using complus::CallScope;
using complus::ObjectContext;
using complus::Vote;
using framework::ComFailure;
using framework::ErrorText;
using framework::StepFailure;
using framework_test::FailingClass;
using framework_test::FrameworkTest;
using framework_test::SetServerDword;
using framework_test::TestObject;

// Two distinct ids let a test tell who an error is attributed to: kClsid is the reporting object's
// own identity, kComponentGuid that of a component it called.
constexpr com::CLSID kClsid = com::MakeGuid("{46CA6EB1-FC6C-40BF-BDEA-25D34B8E0B20}");
constexpr com::GUID kComponentGuid = com::MakeGuid("{6945E9CC-282D-4DC2-8187-A53E07C7547F}");
const framework::ComponentIdentity kIdentity{kClsid, "NUVOSVR.NUVONDfRegist.1", "NuvNDfRegist"};

TEST(SystemMessage, TextsOfKnownUnknownAndServerCodes) {
  struct Row {
    uint32_t code;
    const char* text;
  };
  // The number after # is the code less 0x80040200: 0x80040205 gives 5, and 0x8004FFFF gives
  // 0xFFFF - 0x0200 = 65023. The next code, 0x80050000, is outside that range and gets the unknown
  // text.
  const Row rows[] = {
      {0x80004005, "Unspecified error."},       {0x80070057, "The parameter is incorrect."},
      {0x80040205, "IDispatch error #5"},       {0x8004FFFF, "IDispatch error #65023"},
      {0x80040201, "IDispatch error #1"},  // a server's code, not the system's code of that value
      {0x80040200, "Unknown error 0x80040200"},  // the first server code has no offset
      {0x80050000, "Unknown error 0x80050000"}, {0x80070002, "Unknown error 0x80070002"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(framework::SystemMessageText(com::MakeHResult(row.code)), row.text);
  }
}

TEST(PublishErrorInfo, SetsWhatIsGivenAndNothingWhenAllIsEmpty) {
  // Information is put in place first, so that leaving it alone can be told apart from clearing
  // it.
  com::SetErrorInfo(com::ErrorInfo{kComponentGuid, "earlier", "earlier error"});
  framework::CNuvBase::PublishErrorInfo(com::GUID{}, "", "");
  ASSERT_TRUE(com::PeekErrorInfo().has_value());
  EXPECT_EQ(com::PeekErrorInfo()->source, "earlier");  // untouched

  // One non-empty argument is enough to publish, and it replaces the record as a whole: the
  // earlier guid and source do not remain beside the new description.
  framework::CNuvBase::PublishErrorInfo(com::GUID{}, "", "only a description");
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->guid.IsNull());
  EXPECT_EQ(info->source, "");
  EXPECT_EQ(info->description, "only a description");
}

TEST(ErrorText, DebugMessageAppendsTheSourcePosition) {
  nuvo_test::TempHome home;
  ErrorText text;
  EXPECT_EQ(text.Description(), "Unknown Error");
  // Set returns the code it was given even when there is no message to store. This is what lets a
  // step store its text and raise in one expression, as in throw StepFailure(text.Set(...)).
  EXPECT_EQ(text.Set(std::nullopt, com::E_FAIL, "NDfRegist", 10), com::E_FAIL);
  EXPECT_FALSE(text.text().has_value());  // a null message stores nothing

  const com::HRESULT hr = com::MakeHResult(0x80040207);
  EXPECT_EQ(text.Set("存在しないマスターが入力されました。", hr, "NDfRegist", 812), hr);
  EXPECT_EQ(text.Description(), "存在しないマスターが入力されました。");

  // The setting is switched on and off around the same ErrorText, so a change has to take effect
  // without building a new object.
  SetServerDword("DebugMessage", 1);
  text.Set("存在しないマスターが入力されました。", hr, "NDfRegist", 812);
  EXPECT_EQ(text.Description(),
            "存在しないマスターが入力されました。  file = NDfRegist line = 812");

  SetServerDword("DebugMessage", 0);
  text.Set("%s%n", hr, "NDfRegist", 812);  // a message is text, never a format
  EXPECT_EQ(text.Description(), "%s%n");
}

TEST(ErrorText, KeepsAtMost1023Utf16Units) {
  nuvo_test::TempHome home;
  ErrorText text;
  std::string message;
  // Each of these characters is one UTF-16 unit but three bytes in UTF-8. The 1100 characters take
  // 3300 bytes, so a limit counted in bytes would keep far fewer than the 1023 units expected.
  for (int i = 0; i < 1100; ++i)
    message += "あ";
  text.Set(message, com::E_FAIL, "NDfRegist", 1);
  EXPECT_EQ(com::text::Utf16Length(*text.text()), ErrorText::kMaxLength);
}

TEST(CallContext, NamesCallerModuleAndMethod) {
  using framework::CBOCommon;
  EXPECT_EQ(CBOCommon::FormatCallContext("tanaka", "NuvNDfRegist", "InsertNDenpyo2"),
            "呼び出しユーザーID:tanaka, コンポーネント名:NuvNDfRegist, メソッド名:InsertNDenpyo2");
  // An empty method name drops the whole last part, including its label and the comma before it.
  EXPECT_EQ(CBOCommon::FormatCallContext("tanaka", "NuvNDfRegist", ""),
            "呼び出しユーザーID:tanaka, コンポーネント名:NuvNDfRegist");
  EXPECT_EQ(CBOCommon::FormatCallContext("%s", "NuvNDfRegist", "%d"),
            "呼び出しユーザーID:%s, コンポーネント名:NuvNDfRegist, メソッド名:%d");
  // The caller's name alone is 2000 units long, so the finished text has to be cut to the limit.
  const std::string longName(2000, 'x');
  EXPECT_EQ(com::text::Utf16Length(CBOCommon::FormatCallContext(longName, "M", "m")),
            CBOCommon::kMaxContextLength);
}

using ReportError = FrameworkTest;

TEST_F(ReportError, ErrorWithoutInformationIsDescribedByItsSystemMessage) {
  // The log writer cannot be created here. ReportError must still try it once, and must return the
  // original code rather than REGDB_E_CLASSNOTREG.
  FailingClass log(components::kClsidErrorLogWriter, com::REGDB_E_CLASSNOTREG);
  TestObject object;
  const com::HRESULT hr = com::MakeHResult(0x80040205);
  EXPECT_EQ(object.ReportError(ComFailure(hr, std::nullopt), "context"), hr);
  EXPECT_EQ(log.attempts(), 1);
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_TRUE(info->guid.IsNull());
  EXPECT_EQ(info->source, "");
  // With no information to pass on, the description is built from the code: 0x80040205 -
  // 0x80040200 = 5.
  EXPECT_EQ(info->description, "IDispatch error #5");
}

TEST_F(ReportError, ComponentInformationIsPassedOnUnchanged) {
  FailingClass log(components::kClsidErrorLogWriter, com::E_OUTOFMEMORY);  // the log is down
  TestObject object;
  const ComFailure failure(com::E_ACCESSDENIED,
                           com::ErrorInfo{kComponentGuid, "SlipTable", "書き込めません。"});
  EXPECT_EQ(object.ReportError(failure, ""), com::E_ACCESSDENIED);  // the log's failure is not ours
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->guid, kComponentGuid);
  EXPECT_EQ(info->source, "SlipTable");
  EXPECT_EQ(info->description, "書き込めません。");
}

TEST_F(ReportError, RaisedComErrorCarriesTheThreadsErrorInformation) {
  // CheckComResult gets only a code, so the description checked below can reach the exception only
  // through the thread's error information.
  com::SetErrorInfo(com::ErrorInfo{kComponentGuid, "SlipTable", "no such row"});
  try {
    framework::CheckComResult(com::E_FAIL);
    FAIL() << "a failure code passed";
  } catch (const ComFailure& failure) {
    EXPECT_EQ(failure.hr(), com::E_FAIL);
    ASSERT_TRUE(failure.info().has_value());
    EXPECT_EQ(failure.info()->description, "no such row");
  }
  EXPECT_FALSE(com::PeekErrorInfo().has_value());  // taken, as a caller takes it
  // S_FALSE is a success code, so a check for anything other than S_OK would wrongly throw here.
  EXPECT_NO_THROW(framework::CheckComResult(com::S_FALSE));
}

// The method frame: what a body's outcome becomes for the caller, the log and the vote.
class MethodFrame : public FrameworkTest {
 protected:
  // Runs a body the way a component method runs. errorText_ goes to RunMethod and is also the
  // object the bodies write to, so a text stored by a body is there when RunMethod handles the
  // failure. The vote is copied into vote_ because the context ends with this function.
  template <class Body>
  com::HRESULT Run(Body body) {
    ObjectContext context(&object_);
    CallScope scope(context);
    const com::HRESULT hr = object_.RunMethod(kIdentity, "InsertNDenpyo2", errorText_, body);
    vote_ = context.vote();
    return hr;
  }

  TestObject object_;
  ErrorText errorText_;
  Vote vote_ = Vote::None;
};

TEST_F(MethodFrame, OutcomesBecomeResultInformationLogAndVote) {
  const com::HRESULT kMstNotExist = com::MakeHResult(0x80040207);
  const std::string kMessage = "存在しないマスターが入力されました。";
  struct Row {
    const char* name;
    uint32_t debugMessage;
    std::function<com::HRESULT(ErrorText&)> body;
    com::HRESULT result;
    Vote vote;
    std::optional<com::ErrorInfo> info;
    int logAttempts;
  };
  // The kind of failure decides what is published. A returned code leaves no information, a
  // StepFailure is published under kIdentity with the stored text, and a component's COM error
  // keeps the component's own identity. In these rows only the last two kinds, the COM error and
  // the recordset error, reach the log, while every failure votes Abort.
  const Row rows[] = {
      {"success", 0, [](ErrorText&) { return com::S_OK; }, com::S_OK, Vote::Complete, std::nullopt,
       0},
      {"S_FALSE commits", 0, [](ErrorText&) { return com::S_FALSE; }, com::S_FALSE, Vote::Complete,
       std::nullopt, 0},
      {"returned failure", 0, [](ErrorText&) { return com::E_FAIL; }, com::E_FAIL, Vote::Abort,
       std::nullopt, 0},
      {"step failure", 0,
       [&](ErrorText& text) -> com::HRESULT {
         // StepFailure is given just the code. The message travels separately, through the
         // ErrorText that RunMethod also holds.
         throw StepFailure(text.Set(kMessage, kMstNotExist, "NDfRegist", 812));
       },
       kMstNotExist, Vote::Abort, com::ErrorInfo{kClsid, "NUVOSVR.NUVONDfRegist.1", kMessage}, 0},
      {"step failure with DebugMessage", 1,
       [&](ErrorText& text) -> com::HRESULT {
         throw StepFailure(text.Set(kMessage, kMstNotExist, "NDfRegist", 812));
       },
       kMstNotExist, Vote::Abort,
       com::ErrorInfo{kClsid, "NUVOSVR.NUVONDfRegist.1",
                      kMessage + "  file = NDfRegist line = 812"},
       0},
      {"step failure without text", 0,
       [&](ErrorText&) -> com::HRESULT { throw StepFailure(kMstNotExist); }, kMstNotExist,
       Vote::Abort, com::ErrorInfo{kClsid, "NUVOSVR.NUVONDfRegist.1", "Unknown Error"}, 0},
      {"component's COM error", 1,
       [&](ErrorText&) -> com::HRESULT {
         com::SetErrorInfo(com::ErrorInfo{kComponentGuid, "SlipTable", "locked row"});
         // The information must be set before this call, since only the code is passed.
         // DebugMessage is on in this row, yet no position is expected: the description comes from
         // the component, not from ErrorText.
         framework::RaiseComError(com::E_ACCESSDENIED);
       },
       com::E_ACCESSDENIED, Vote::Abort, com::ErrorInfo{kComponentGuid, "SlipTable", "locked row"},
       1},
      {"recordset error", 0,
       [&](ErrorText&) -> com::HRESULT {
         // This error brings its own description but no guid or source, so both are expected to be
         // empty rather than filled from kIdentity.
         throw com::ComError(com::ADO_E_ITEMNOTFOUND, "Item cannot be found.");
       },
       com::ADO_E_ITEMNOTFOUND, Vote::Abort,
       com::ErrorInfo{com::GUID{}, "", "Item cannot be found."}, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetServerDword("DebugMessage", row.debugMessage);
    // A new replacement for each row starts its attempts at 0, so the count belongs to that row
    // alone.
    FailingClass log(components::kClsidErrorLogWriter, com::REGDB_E_CLASSNOTREG);
    // Without this, information left on the thread from before could pass for the row's own, and
    // the rows expecting none could fail.
    com::SetErrorInfo(std::nullopt);
    EXPECT_EQ(Run([&] { return row.body(errorText_); }), row.result);
    EXPECT_EQ(vote_, row.vote);
    const auto info = com::GetErrorInfo();
    // The assertion stops the test on a mismatch, so inside the block below row.info is known to
    // hold a value too.
    ASSERT_EQ(info.has_value(), row.info.has_value());
    if (info) {
      EXPECT_EQ(info->guid, row.info->guid);
      EXPECT_EQ(info->source, row.info->source);
      EXPECT_EQ(info->description, row.info->description);
    }
    EXPECT_EQ(log.attempts(), row.logAttempts);
  }
}

TEST_F(MethodFrame, EachCallStartsWithoutAStoredText) {
  const com::HRESULT hr = com::MakeHResult(0x80040203);
  Run([&]() -> com::HRESULT { throw StepFailure(errorText_.Set("first", hr, "NDfRegist", 1)); });
  // Takes away the first call's information, so what is read after the second call can only come
  // from that call.
  com::GetErrorInfo();
  Run([&]() -> com::HRESULT { throw StepFailure(hr); });  // the same pooled object, no text
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  // If RunMethod did not clear the stored text before running the body, this would read "first".
  EXPECT_EQ(info->description, "Unknown Error");
}

}  // namespace
