// The call-context report: COM errors of a method go to the error log with the caller, the
// component and the method; the server's own refusals and forwarded failures are not logged again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MonthlyTestSupport.h"

namespace monthly_test {
namespace {

class CallReport : public MonthlyTest {
 protected:
  std::string Log() const {
    std::ifstream file(home_.file("Logs/error.log"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
      ++n;
    return n;
  }
};

TEST_F(CallReport, ComErrorsAreLoggedWithTheCallContextAndRefusalsAreNot) {
  // A partner missing from its master: a COM error of WriteNMonFromDenpyoEX.
  Slip slip;
  slip.partner = 9999;
  slip.amount = "10";
  slip.lines = {{3001, 0, 0, "1", "10", "0", "0"}};
  ASSERT_EQ(Post(slip), com::E_INVALIDARG);
  const std::string context =
      "呼び出しユーザーID:tanaka, コンポーネント名:NUVONMonRegist, "
      "メソッド名:WriteNMonFromDenpyoEX";
  EXPECT_EQ(Count(Log(), context), 1u) << Log();

  // The same failure forwarded through NUVONMon is logged once, by the inner object.
  const ado::RecordsetPtr header = slip.Header();
  const ado::RecordsetPtr detail = slip.Detail();
  ASSERT_EQ(Reader().As<nuvnmon::INUVONMonCollection>()->WriteNMonFromDenpyoEX(50, header.get(),
                                                                               detail.get(), -1),
            com::E_INVALIDARG);
  EXPECT_EQ(Count(Log(), context), 2u);
  EXPECT_EQ(Count(Log(), "コンポーネント名:NUVONMon,"), 0u);

  // A refused row is no COM error: nothing more is logged.
  const std::string before = Log();
  ado::RecordsetPtr row = database::SchemaCatalogue::Instance().EmptyRecordset("NMon");
  row->AddNew();
  row->SetValue("NMonKkbn", Variant(int16_t{5}));
  row->Update();
  EXPECT_EQ(Regist()->WriteNMonData(row.get(), nuvnmon::KEY_TYPE_UPDATE_ADDITION,
                                    nuvnmon::KEY_TYPE_EXPAND_NONE, nullptr, 0),
            nuvnmon::NMON_E_INVALID_ROW);
  EXPECT_EQ(Log(), before);
}

}  // namespace
}  // namespace monthly_test
