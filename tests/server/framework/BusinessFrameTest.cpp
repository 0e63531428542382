// Every server class through the one business-call frame, once each: a refusal of its own and a
// COM error from a component; and every retrying front once: a busy write tried again on the
// fake clock until it goes through or the attempts run out. The classes are created by ProgID
// from the built modules; only the failures are injected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/complus/CallScope.h"
#include "platform/complus/ObjectContext.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/services/ServiceStore.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "platform/win/Clock.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/order/NuvNJucRegistInterfaces.h"
#include "server/sales/NDfRegistWrapInterface.h"
#include "server/sales/NuvNDfRegistInterfaces.h"
#include "support/SiteFixture.h"

namespace {

using com::HRESULT;
using com::Variant;
using complus::CallScope;

constexpr char kCaller[] = "tanaka";

// The user-context lookup every frame asks for the caller's context: it fails `failures` times
// with `failure` (and error information of its own), then answers as the real one does. The
// real lookup cannot be made to fail for an existing account.
class FlakyLookup : public com::Object<FlakyLookup, components::IUserIdentityLookup> {
 public:
  // `failures` is shared by every lookup object made while the fault lives.
  FlakyLookup(com::ComPtr<components::IUserIdentityLookup> real, int& failures, HRESULT failure)
      : real_(std::move(real)), failures_(failures), failure_(failure) {}
  HRESULT GetRights(const std::string& account, int32_t program, const std::string& text,
                    int32_t& flags) override {
    return real_->GetRights(account, program, text, flags);
  }
  HRESULT GetUserContext(const std::string& account, std::string& userContext) override {
    if (failures_-- > 0) {
      com::SetErrorInfo(com::ErrorInfo{components::kClsidUserIdentityLookup,
                                       "NUVOCMP.UserIdentityLookup.1", "The user store is busy."});
      return failure_;
    }
    return real_->GetUserContext(account, userContext);
  }

 private:
  com::ComPtr<components::IUserIdentityLookup> real_;
  int& failures_;
  HRESULT failure_;
};

// The real lookup, counting the user contexts asked of it.
class CountingLookup : public com::Object<CountingLookup, components::IUserIdentityLookup> {
 public:
  CountingLookup(com::ComPtr<components::IUserIdentityLookup> real, int& asked)
      : real_(std::move(real)), asked_(asked) {}
  HRESULT GetRights(const std::string& account, int32_t program, const std::string& text,
                    int32_t& flags) override {
    return real_->GetRights(account, program, text, flags);
  }
  HRESULT GetUserContext(const std::string& account, std::string& userContext) override {
    ++asked_;
    return real_->GetUserContext(account, userContext);
  }

 private:
  com::ComPtr<components::IUserIdentityLookup> real_;
  int& asked_;
};

// A table component whose reads fail `failures` times with `failure`, then reach the real one:
// a busy database at will.
class FlakyTables : public com::Object<FlakyTables, components::ITableQueryFactory> {
 public:
  // `failures` is shared by every table object made while the fault lives.
  FlakyTables(com::ComPtr<components::ITableQueryFactory> real, int& failures, HRESULT failure)
      : real_(std::move(real)), failures_(failures), failure_(failure) {}
  HRESULT GetRowQuery(int32_t table, components::QueryConditionsPtr& query) override {
    return real_->GetRowQuery(table, query);
  }
  HRESULT GetCountQuery(int32_t table, components::QueryConditionsPtr& query) override {
    return real_->GetCountQuery(table, query);
  }
  HRESULT Open(components::IQueryConditions* query, const std::string& userContext, int32_t cursor,
               int32_t lock, int32_t options, ado::RecordsetPtr& rows) override {
    if (failures_-- > 0) {
      com::SetErrorInfo(com::ErrorInfo{components::kClsidSlipNumberTableComponent,
                                       "NUVOCMP.Injected.1", "The store is busy."});
      return failure_;
    }
    return real_->Open(query, userContext, cursor, lock, options, rows);
  }

 private:
  com::ComPtr<components::ITableQueryFactory> real_;
  int& failures_;
  HRESULT failure_;
};

// How a component fails: its creation, or its calls (the user-context lookup's, a table's reads).
struct Fault {
  com::CLSID clsid;
  bool onCall = false;
  int failures = 1000;
  HRESULT failure = com::E_FAIL;
};

// Installs `fault` while it lives; the successes after the failures reach the real component.
class Injected {
 public:
  explicit Injected(const Fault& fault) : fault_(fault), real_(Real(fault.clsid)) {
    override_.emplace(fault.clsid, [this](const com::IID& iid, void** out) -> HRESULT {
      *out = nullptr;
      if (fault_.onCall && fault_.clsid == components::kClsidUserIdentityLookup) {
        return com::MakeObject<FlakyLookup>(real_.As<components::IUserIdentityLookup>(),
                                            fault_.failures, fault_.failure)
            ->QueryInterface(iid, out);
      }
      if (fault_.onCall) {
        return com::MakeObject<FlakyTables>(real_.As<components::ITableQueryFactory>(),
                                            fault_.failures, fault_.failure)
            ->QueryInterface(iid, out);
      }
      if (fault_.failures-- > 0) {
        com::SetErrorInfo(com::ErrorInfo{fault_.clsid, "NUVOCMP.Injected.1", "The store is busy."});
        return fault_.failure;
      }
      return real_->QueryInterface(iid, out);
    });
  }

 private:
  static com::ComPtr<com::IUnknown> Real(const com::CLSID& clsid) {
    com::ComPtr<com::IUnknown> real;
    EXPECT_EQ(com::CreateInstance(clsid, real), com::S_OK);
    return real;
  }

  Fault fault_;
  com::ComPtr<com::IUnknown> real_;
  std::optional<com::ClassOverride> override_;
};

class BusinessFrame : public nuvo_test::SiteFixture {
 protected:
  BusinessFrame()
      : SiteFixture(
            nuvo_test::Site{.sampleCompany = true,
                            .modules = {NUVO_COMPONENTS_MODULE_PATH, NUVO_NDFREGIST_MODULE_PATH,
                                        NUVO_NMON_MODULE_PATH, NUVO_NJUCREGIST_MODULE_PATH},
                            .caller = kCaller}) {}

  void SetUp() override {
    SiteFixture::SetUp();
    win::SetClock(clock_);
  }
  void TearDown() override {
    win::SetClock(nullptr);
    SiteFixture::TearDown();
  }

  static int64_t ErrorLogCount() {
    auto store = components::ServiceStore::Open();
    database::Statement count = store->Prepare("SELECT COUNT(*) FROM ErrorLog");
    count.Step();
    const Variant n = count.Get(0);
    return n.vt() == com::VT_I4 ? n.i4() : n.integer();
  }
  static std::string LastLogContext() {
    auto store = components::ServiceStore::Open();
    database::Statement last =
        store->Prepare("SELECT ErrorLogContext FROM ErrorLog ORDER BY ErrorLogID DESC");
    return last.Step() ? last.Get(0).ToText() : std::string();
  }

  std::shared_ptr<win::FakeClock> clock_ = std::make_shared<win::FakeClock>();
};

// A delete condition of the monthly totals naming a partner's months (none stored).
ado::RecordsetPtr MonthsOfAPartner() {
  ado::RecordsetPtr condition =
      database::SchemaCatalogue::Instance().EmptyRecordset("NMontBmnOldID");
  condition->AddNew();
  condition->SetValue("NMontKkbn", Variant(int16_t{2}));
  condition->SetValue("NMontDkbn", Variant(int16_t{10}));
  condition->SetValue("NMontOldID", Variant(int32_t{1003}));
  condition->SetValue("NMontYm1", Variant(int32_t{202404}));
  condition->SetValue("NMontYm2", Variant(int32_t{202405}));
  condition->Update();
  return condition;
}

// One method of one class, called on a class object made by ProgID.
using Call = std::function<HRESULT()>;

template <class T>
com::ComPtr<T> Make(const char* progId) {
  return nuvo_test::SiteFixture::Create<T>(std::string_view(progId));
}

Call NDfReadSlip(int32_t oldId) {
  return [oldId] {
    Variant rights, state, journal, header, lines;
    return Make<nuvndfregist::INUVONDfRead>(nuvndfregist::kProgIdNUVONDfRead)
        ->GetNDenpyo(oldId, 0, 50, &rights, &state, &journal, &header, &lines);
  };
}
Call NDfRegistRequestFlag() {
  return [] {
    return Make<nuvndfregist::INUVONDfRegist>(nuvndfregist::kProgIdNUVONDfRegist)
        ->UpdateRequestFlg(999, 50, 2, "J6360", 0, "");
  };
}
Call NMonDeadline() {
  return [] {
    int16_t day = 0;
    return Make<nuvnmon::INUVONMon>(nuvnmon::kProgIdNUVONMon)->GetMonthlyDeadline(&day);
  };
}
Call NMonTotals() {
  return [] {
    ado::RecordsetPtr rows;
    return Make<nuvnmon::INUVONMon>(nuvnmon::kProgIdNUVONMon)
        ->GetNMonData(nuvnmon::KEY_TYPE_NMON_ALL, 2, 10, 1003, 202405, 0, &rows);
  };
}
Call NMonRegistWrite() {
  return [] {
    ado::RecordsetPtr row = ado::Recordset::Create();
    return Make<nuvnmon::INUVONMonRegist>(nuvnmon::kProgIdNUVONMonRegist)
        ->WriteNMonData(row.get(), nuvnmon::KEY_TYPE_UPDATE_ADDITION, nuvnmon::KEY_TYPE_EXPAND_NONE,
                        nullptr, 0);
  };
}
Call NMonRegistDelete() {
  return [] {
    ado::RecordsetPtr condition = MonthsOfAPartner();
    return Make<nuvnmon::INUVONMonRegist>(nuvnmon::kProgIdNUVONMonRegist)
        ->DeleteNMonData(condition.get());
  };
}
Call NJucReadNumberCheck() {
  return [] {
    Variant taken;
    return Make<nuvnjucregist::INUVONJucRead>(nuvnjucregist::kProgIdNUVONJucRead)
        ->CheckHanyoDenno(80, 101, &taken);
  };
}
Call NJucRegistApprove() {
  return [] {
    return Make<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kProgIdNUVONJucRegist)
        ->ApproveDenpyo("", 80, -1, 999, Variant(0.0), kCaller);
  };
}

const Fault kNoLookup{components::kClsidUserIdentityLookup, false, 1000, com::REGDB_E_CLASSNOTREG};

struct RefusalRow {
  const char* progId;
  com::CLSID clsid;
  Call call;
  HRESULT code;
  std::optional<Fault> fault = std::nullopt;  // what makes the call refuse, beyond its arguments
};

TEST_F(BusinessFrame, ARefusalAnswersItsCodeUnderTheClassLogsNothingAndDoomsTheCall) {
  const RefusalRow rows[] = {
      {nuvndfregist::kProgIdNUVONDfRead, nuvndfregist::kClsidNUVONDfRead, NDfReadSlip(999),
       nuvndfregist::NDFREG_E_RSCOUNT},
      {nuvndfregist::kProgIdNUVONDfRegist, nuvndfregist::kClsidNUVONDfRegist,
       NDfRegistRequestFlag(), nuvndfregist::NDFREG_E_HEAD_INFO},
      // Without a user-context lookup the monthly classes have no caller to read or write for.
      {nuvnmon::kProgIdNUVONMon, nuvnmon::kClsidNUVONMon, NMonDeadline(),
       nuvnmon::NMON_E_NO_USER_CONTEXT, kNoLookup},
      {nuvnmon::kProgIdNUVONMonRegist, nuvnmon::kClsidNUVONMonRegist, NMonRegistWrite(),
       nuvnmon::NMON_E_NO_USER_CONTEXT, kNoLookup},
      // The order reader's only refusal of its own: a component it cannot do without.
      {nuvnjucregist::kProgIdNUVONJucRead, nuvnjucregist::kClsidNUVONJucRead, NJucReadNumberCheck(),
       nuvnjucregist::NJUCREG_E_CREATE_IF,
       Fault{components::kClsidOrderSlipTableComponent, false, 1000, com::REGDB_E_CLASSNOTREG}},
      {nuvnjucregist::kProgIdNUVONJucRegist, nuvnjucregist::kClsidNUVONJucRegist,
       NJucRegistApprove(), nuvnjucregist::NJUCREG_E_HEAD_INFO},
  };
  for (const RefusalRow& row : rows) {
    SCOPED_TRACE(row.progId);
    std::optional<com::ClassOverride> missing;
    if (row.fault) {
      missing.emplace(row.fault->clsid, [hr = row.fault->failure](const com::IID&, void** out) {
        *out = nullptr;
        return hr;
      });
    }
    const int64_t logged = ErrorLogCount();
    complus::ObjectContext caller;
    CallScope scope(caller);
    EXPECT_EQ(row.call(), row.code);
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->guid, row.clsid);
    EXPECT_EQ(info->source, row.progId);
    EXPECT_FALSE(info->description.empty());
    EXPECT_EQ(ErrorLogCount(), logged);
    EXPECT_TRUE(CallScope::IsDoomed());
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  }
}

struct ComErrorRow {
  const char* progId;
  Call call;
  Fault fault;
  const char* context;  // the call context the log entry carries
};

TEST_F(BusinessFrame, AComponentsComErrorIsLoggedWithTheCallContextAndVotesAbort) {
  const Fault lookup{components::kClsidUserIdentityLookup, true};
  const Fault totals{components::kClsidNMonTableComponent};
  const ComErrorRow rows[] = {
      {nuvndfregist::kProgIdNUVONDfRead, NDfReadSlip(999), lookup,
       "呼び出しユーザーID:tanaka, コンポーネント名:NuvNDfRead, メソッド名:GetNDenpyo"},
      {nuvndfregist::kProgIdNUVONDfRegist, NDfRegistRequestFlag(), lookup,
       "呼び出しユーザーID:tanaka, コンポーネント名:NuvNDfRegist, メソッド名:UpdateRequestFlg"},
      {nuvnmon::kProgIdNUVONMon, NMonTotals(), totals,
       "呼び出しユーザーID:tanaka, コンポーネント名:NUVONMon, メソッド名:GetNMonData"},
      {nuvnmon::kProgIdNUVONMonRegist, NMonRegistDelete(), totals,
       "呼び出しユーザーID:tanaka, コンポーネント名:NUVONMonRegist, メソッド名:DeleteNMonData"},
      {nuvnjucregist::kProgIdNUVONJucRead, NJucReadNumberCheck(), lookup,
       "呼び出しユーザーID:tanaka, コンポーネント名:NuvNJucRead, メソッド名:CheckDenno"},
      {nuvnjucregist::kProgIdNUVONJucRegist, NJucRegistApprove(), lookup,
       "呼び出しユーザーID:tanaka, コンポーネント名:NuvNJucRegist, メソッド名:ApproveDenpyo"},
  };
  for (const ComErrorRow& row : rows) {
    SCOPED_TRACE(row.progId);
    Injected failing(row.fault);
    const int64_t logged = ErrorLogCount();
    complus::ObjectContext caller;
    CallScope scope(caller);
    EXPECT_EQ(row.call(), row.fault.failure);
    // What the component said reaches the caller as it said it.
    const auto info = com::GetErrorInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->guid, row.fault.clsid);
    EXPECT_EQ(ErrorLogCount(), logged + 1);
    EXPECT_EQ(LastLogContext(), row.context);
    EXPECT_TRUE(CallScope::IsDoomed());
    EXPECT_EQ(scope.Close(), complus::CONTEXT_E_ABORTED);
  }
}

struct FrontRow {
  const char* name;
  Call write;
  Fault fault;  // busy `failures` times
  HRESULT result;
  std::vector<uint32_t> sleeps;
};

TEST_F(BusinessFrame, EachFrontTriesABusyWriteAgainUntilItGoesThroughOrTheTriesRunOut) {
  SetServerDword("TranRetryNum", 3);
  SetServerDword("TranRetryInterval", 20);
  const Call monthly = [] {
    ado::RecordsetPtr condition = MonthsOfAPartner();
    return Make<nuvnmon::INUVONMonWrap>(nuvnmon::kProgIdNUVONMonWrap)
        ->DeleteNMonData(condition.get());
  };
  const Call order = [] {
    int32_t number = 0;
    return Make<nuvnjucregist::INUVONJucRegistWrap>(nuvnjucregist::kProgIdNUVONJucRegistWrap)
        ->GetNDenno(80, 0, &number);
  };
  const Call sales = [] {
    int32_t number = 0;
    return Make<nuvndfregist::INUVONDfRegistWrap>(nuvndfregist::kProgIdNUVONDfRegistWrap)
        ->GetNDenno(50, 0, 0, &number);
  };
  const com::CLSID totals = components::kClsidNMonTableComponent;
  const com::CLSID numbers = components::kClsidSlipNumberTableComponent;
  const HRESULT busy = database::DB_E_BUSY;
  const FrontRow rows[] = {
      {"NUVONMonWrap, busy twice", monthly, {totals, false, 2, busy}, com::S_OK, {20, 20}},
      {"NUVONMonWrap, always busy", monthly, {totals, false, 1000, busy}, busy, {20, 20}},
      {"NUVONJucRegistWrap, busy twice", order, {numbers, true, 2, busy}, com::S_OK, {20, 20}},
      {"NUVONJucRegistWrap, always busy", order, {numbers, true, 1000, busy}, busy, {20, 20}},
      {"NUVONDfRegistWrap, busy twice", sales, {numbers, true, 2, busy}, com::S_OK, {20, 20}},
      {"NUVONDfRegistWrap, always busy", sales, {numbers, true, 1000, busy}, busy, {20, 20}},
  };
  for (const FrontRow& row : rows) {
    SCOPED_TRACE(row.name);
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    Injected flaky(row.fault);
    EXPECT_EQ(row.write(), row.result) << LastError();
    EXPECT_EQ(clock_->Sleeps(), row.sleeps);
  }
}

// The real lookup, which lets `holder` commit (and so give up the write lock) once it has been
// asked `askedBeforeRelease` times.
class ReleasingLookup : public com::Object<ReleasingLookup, components::IUserIdentityLookup> {
 public:
  ReleasingLookup(com::ComPtr<components::IUserIdentityLookup> real, int& asked,
                  int askedBeforeRelease, database::Transaction& holder)
      : real_(std::move(real)),
        asked_(asked),
        askedBeforeRelease_(askedBeforeRelease),
        holder_(holder) {}
  HRESULT GetRights(const std::string& account, int32_t program, const std::string& text,
                    int32_t& flags) override {
    return real_->GetRights(account, program, text, flags);
  }
  HRESULT GetUserContext(const std::string& account, std::string& userContext) override {
    const HRESULT hr = real_->GetUserContext(account, userContext);
    if (++asked_ == askedBeforeRelease_)
      holder_.Commit();
    return hr;
  }

 private:
  com::ComPtr<components::IUserIdentityLookup> real_;
  int& asked_;
  int askedBeforeRelease_;
  database::Transaction& holder_;
};

// A writing call takes the write lock when it first writes (database::TransactionMode::
// LateWrite): held by another session then, the call answers the retryable busy code and has
// written nothing; given up by the other session while the call only looked its caller up, the
// call never waited and writes.
TEST_F(BusinessFrame, AWriteCallWaitsForTheDatabaseOnceAndAnswersTheRetryableBusyCode) {
  if (!nuvo_test::TestDatabase().empty())
    GTEST_SKIP() << "on PostgreSQL writers lock the rows they change, not the database";
  const Call salesNumber = [] {
    int32_t number = 0;
    return Make<nuvndfregist::INUVONDfRegist>(nuvndfregist::kProgIdNUVONDfRegist)
        ->GetNDenno(50, 0, -1, &number);
  };
  const Call orderNumber = [] {
    int32_t number = 0;
    return Make<nuvnjucregist::INUVONJucRegist>(nuvnjucregist::kProgIdNUVONJucRegist)
        ->GetNDenno(80, -1, &number);
  };
  struct Row {
    const char* name;
    Call write;
    int askedBeforeRelease;  // 0: the lock stays held throughout
    com::HRESULT result;
    int numbersTaken;
  };
  const Row rows[] = {
      {"NUVONMonRegist, held throughout", NMonRegistDelete(), 0, database::DB_E_BUSY, 0},
      {"NUVONDfRegist, held throughout", salesNumber, 0, database::DB_E_BUSY, 0},
      {"NUVONJucRegist, held throughout", orderNumber, 0, database::DB_E_BUSY, 0},
      {"NUVONMonRegist, free after activation", NMonRegistDelete(), 1, com::S_OK, 0},
      {"NUVONDfRegist, free after activation", salesNumber, 1, com::S_OK, 1},
      {"NUVONJucRegist, free after activation", orderNumber, 1, com::S_OK, 1},
  };
  com::ComPtr<components::IUserIdentityLookup> real;
  ASSERT_EQ(com::CreateInstance(components::kClsidUserIdentityLookup, real), com::S_OK);
  // A lost race shows at once: whether the call waits shows in what it answers, never in time.
  database::Database::SetBusyTimeout(std::chrono::milliseconds(0));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int numbers = Value("SELECT COALESCE(SUM(NDenNumber), 0) FROM NDen").ToI4();
    auto other = database::Database::Open();
    database::Transaction holder(*other);
    other->Execute("UPDATE NDen SET NDenReserve = NDenReserve WHERE NDenDkbn = -1");
    int asked = 0;
    com::ClassOverride releasing(
        components::kClsidUserIdentityLookup, [&](const com::IID& iid, void** out) -> HRESULT {
          return com::MakeObject<ReleasingLookup>(real, asked, row.askedBeforeRelease, holder)
              ->QueryInterface(iid, out);
        });
    EXPECT_EQ(row.write(), row.result) << LastError();
    if (row.result == database::DB_E_BUSY) {
      const auto info = com::GetErrorInfo();
      ASSERT_TRUE(info.has_value());
      EXPECT_EQ(info->description,
                "データベースが他の処理で使用中です。しばらく待ってから処理を実行してください。");
    }
    if (holder.IsOpen())
      holder.Rollback();
    EXPECT_EQ(Value("SELECT COALESCE(SUM(NDenNumber), 0) FROM NDen").ToI4(),
              numbers + row.numbersTaken);
  }
  database::Database::SetBusyTimeout(std::chrono::seconds(30));
}

TEST_F(BusinessFrame, ACallLooksItsCallerUpOnceForItsActivationAndItsMethod) {
  com::ComPtr<components::IUserIdentityLookup> real;
  ASSERT_EQ(com::CreateInstance(components::kClsidUserIdentityLookup, real), com::S_OK);
  int asked = 0;
  com::ClassOverride counting(
      components::kClsidUserIdentityLookup, [&](const com::IID& iid, void** out) -> HRESULT {
        return com::MakeObject<CountingLookup>(real, asked)->QueryInterface(iid, out);
      });
  // Each call activates its object and runs the method: one lookup serves both; the next
  // call, on another object or the same, asks again.
  EXPECT_TRUE(com::FAILED(NDfReadSlip(999)()));  // no such slip
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(com::FAILED(NDfReadSlip(999)()));  // no such slip
  EXPECT_EQ(asked, 2);
}

}  // namespace
