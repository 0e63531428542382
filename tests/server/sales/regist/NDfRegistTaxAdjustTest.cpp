// Tax adjustment slips through the registering class as a client calls it, on the sample company
// with the monthly totals server registered: the slip built from the client's tax rows, the
// delete of a partner's slips of a statement period (taken back whole), the refusals of both,
// and a failure at any step leaving the database exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../read/NDfReadFixture.h"
#include "FailingFrom.h"
#include "SlipTables.h"
#include "platform/ado/AppendRow.h"
#include "platform/ado/Recordset.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/win/Clock.h"
#include "server/monthly/NuvNMonInterfaces.h"
#include "server/sales/NDfRegistInterface.h"
#include "server/sales/NDfRegistResults.h"
#include "support/TaxAdjustInput.h"

namespace {

using namespace ndfread_test;
using ndfregist_test::FailingFrom;
using ndfregist_test::Rows;
using ndfregist_test::Tables;
using nuvndfregist::INUVONDfRegist;

// One tax row of the client's recordset.
struct TaxRow {
  const char* rate;
  const char* external;
  const char* internal;
  const char* code;  // the client's code: its scheme chooses the reference date
};

// What a slip's insert and delete leave behind of their own: the retired rows of the slip and
// its journal slips, and the numbering series. Everything else must be as before.
const std::vector<std::string> kTaxAdjustOwnTables = {"NDfh", "NDf", "Dfh", "Df", "NDen"};

std::string TaxAdjustSnapshot() {
  return Tables(kTaxAdjustOwnTables) + "[live slips]\n" +
         Rows("SELECT * FROM NDfh WHERE NDfhConditionClass IN (0, 1) ORDER BY NDfhID") +
         Rows("SELECT * FROM NDf WHERE NDfConditionClass IN (0, 1) ORDER BY NDfID") +
         Rows("SELECT * FROM Dfh WHERE DfhConditionClass IN (0, 1) ORDER BY DfhID");
}

// The reflected tax adjustment slips: kind, partner, date.
std::string LiveAdjustments() {
  return Rows(
      "SELECT NDfhDkbn, NDfhLink1OldID, NDfhYmd2 FROM NDfh WHERE NDfhDenku = 7 AND "
      "NDfhConditionClass = 1 ORDER BY NDfhDkbn, NDfhLink1OldID, NDfhYmd2");
}

class TaxAdjust : public NDfReadTest {
 protected:
  void SetUp() override {
    NDfReadTest::SetUp();
    ASSERT_EQ(com::RegisterModule(NUVO_NMON_MODULE_PATH), com::S_OK);
    clock_ = std::make_shared<win::FakeClock>();
    win::SetClock(clock_);
    Execute(
        "UPDATE CompLast SET CompLastSiwakeCloseDate = 0, CompLastDenCloseDateUri = 0, "
        "CompLastDenCloseDateShiire = 0, CompLastStartDate = 20240101, "
        "CompLastDenApproveModeShiire = 1, CompLastDenApproveModeUriage = 1");
  }
  void TearDown() override {
    win::SetClock(nullptr);
    NDfReadTest::TearDown();
  }

  static com::ComPtr<INUVONDfRegist> Regist() {
    com::ComPtr<INUVONDfRegist> regist;
    EXPECT_EQ(com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist), com::S_OK);
    return regist;
  }

  // The client's recordset: one row per tax line of a slip of `kind` for `partner` on `date`.
  static ado::RecordsetPtr Adjustment(int16_t kind, int32_t partner, int32_t date,
                                      const std::vector<TaxRow>& rows, int16_t taxMethod = 1) {
    ado::RecordsetPtr input = nuvo_test::TaxAdjustInput();
    for (const TaxRow& row : rows) {
      ado::AppendRow(*input, {{"NDfhDkbn", S(kind)},
                              {"NDfNSmsmOldID", L(0)},
                              {"NDfTaxRate", M(row.rate)},
                              {"NDfSotozei", M(row.external)},
                              {"NDfUchizei", M(row.internal)},
                              {"NDfBaitan", M("0")},
                              {"NDfTaxCode", T(row.code)},
                              {"NDfKo", S(0)},
                              {"NDfhTax", S(taxMethod)},
                              {"NDfhKamoku", S(0)},
                              {"NDfhYmd1", L(date)},
                              {"NDfhLink1OldID", L(partner)},
                              {"NDfhInputUserID", T("clerk")}});
    }
    return input;
  }

  // The tax adjustment program, whose lines of included tax are kept.
  static com::HRESULT Insert(const ado::RecordsetPtr& input) {
    return Regist()->InsertTaxAdjust2(input.get(), "PC1", "J7420", 0, "");
  }
  static com::HRESULT Delete(int16_t kind, int32_t partner, int32_t from = 20240501,
                             int32_t to = 20240531, int16_t logical = -1) {
    return Regist()->DeleteTaxAdjust2(kind, from, to, partner, "PC1", "J7420", 0, logical, "");
  }
  // One line of 100 external tax at 10 %.
  static ado::RecordsetPtr OneLine(int16_t kind, int32_t partner, int32_t date) {
    return Adjustment(kind, partner, date, {{"0.1", "100", "0", "14"}});
  }

  std::shared_ptr<win::FakeClock> clock_;
};

TEST_F(TaxAdjust, InsertBuildsTaxLinesAndHeaderFromTheClientRows) {
  struct Case {
    const char* name;
    int16_t kind;
    int32_t partner;
    std::vector<TaxRow> rows;
    std::string header;  // NDfhDkbn NDfhDenku NDfhTax NDfhYmd1 NDfhYmd2 Kingaku2 Kingaku3 ...
    std::string lines;   // NDfEda NDfMkbn NDfKu NDfKomi NDfTaxCode NDfSotozei NDfUchizei
  };
  const std::vector<Case> cases = {
      {"sales in both schemes, an included and a negative line",
       50,
       sample::kCustomerOsaka,
       {{"0.1", "100", "0", "14"}, {"0.08", "0", "50", "15"}, {"0.08", "-30", "0", "13"}},
       "50|7|1|20240510|20240510|70|50|1002|clerk|0|1|\n",
       // The codes made by form ("14", "15", the return code "23") are stored as the sample
       // company's master names them: one code per rate and scheme.
       "10001|7|9|0|10|100|0|\n10002|7|9|1|18|0|50|\n10003|7|9|0|08|-30|0|\n"},
      {"purchase in the old scheme and a negative included line",
       10,
       sample::kSupplierHokkaido,
       {{"0.08", "80", "0", "33"}, {"0.1", "0", "-20", "34"}},
       "10|7|1|20240510|20240510|80|-20|2001|clerk|0|1|\n",
       "10001|7|9|0|08|80|0|\n10002|7|9|1|10|0|-20|\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Insert(Adjustment(c.kind, c.partner, 20240510, c.rows)), com::S_OK) << LastError();
    const std::string id = Value("SELECT MAX(NDfhID) FROM NDfh").ToText();
    // A tax adjustment is reflected at once even where slips await approval, and keeps no number.
    EXPECT_EQ(Rows("SELECT NDfhDkbn, NDfhDenku, NDfhTax, NDfhYmd1, NDfhYmd2, NDfhKingaku2, "
                   "NDfhKingaku3, NDfhLink1OldID, NDfhInputUserID, NDfhDenno, "
                   "NDfhConditionClass FROM NDfh WHERE NDfhID = " +
                   id),
              c.header);
    EXPECT_EQ(Rows("SELECT NDfEda, NDfMkbn, NDfKu, NDfKomi, NDfTaxCode, NDfSotozei, NDfUchizei "
                   "FROM NDf WHERE NDfNHedID = " +
                   id + " ORDER BY NDfEda"),
              c.lines);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf WHERE NDfNHedID = " + id +
                    " AND NDfDkbn = " + std::to_string(c.kind))
                  .ToI4(),
              static_cast<int32_t>(c.rows.size()));
  }
}

TEST_F(TaxAdjust, DeleteRetiresThePartnersSlipsOfThePeriodOnly) {
  struct Slip {
    int16_t kind;
    int32_t partner;
    int32_t date;
  };
  // Osaka bills Nagoya too; Kyushu pays for Kobe; Nagoya bills no one.
  const std::vector<Slip> slips = {
      {50, sample::kCustomerOsaka, 20240501},    {50, sample::kCustomerNagoya, 20240531},
      {50, sample::kCustomerOsaka, 20240601},    {50, sample::kCustomerTokyo, 20240515},
      {10, sample::kSupplierKyushu, 20240510},   {10, sample::kSupplierKobe, 20240520},
      {10, sample::kSupplierHokkaido, 20240520},
  };
  struct Case {
    const char* name;
    std::function<com::HRESULT()> call;
    std::string left;  // the reflected tax adjustment slips afterwards
  };
  const std::vector<Case> cases = {
      {"a billing customer's and its billed customer's slips of the period",
       [] { return Delete(50, sample::kCustomerOsaka); },
       "10|2001|20240520|\n10|2002|20240510|\n10|2003|20240520|\n50|1001|20240515|\n"
       "50|1002|20240601|\n"},
      {"a customer that bills no one: its own slips",
       [] { return Delete(50, sample::kCustomerNagoya); },
       "10|2001|20240520|\n10|2002|20240510|\n10|2003|20240520|\n50|1001|20240515|\n"
       "50|1002|20240501|\n50|1002|20240601|\n"},
      {"a paying supplier and the supplier it pays for, asked for a physical delete",
       [] { return Delete(10, sample::kSupplierKyushu, 20240501, 20240531, 0); },
       "10|2001|20240520|\n50|1001|20240515|\n50|1002|20240501|\n50|1002|20240601|\n"
       "50|1003|20240531|\n"},
      {"no slip in the period",
       [] { return Delete(50, sample::kCustomerTokyo, 20240701, 20240731); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Slip& slip : slips)
      ASSERT_EQ(Insert(OneLine(slip.kind, slip.partner, slip.date)), com::S_OK) << LastError();
    const std::string all = LiveAdjustments();
    ASSERT_EQ(c.call(), com::S_OK) << LastError();
    EXPECT_EQ(LiveAdjustments(), c.left.empty() ? all : c.left);
    Execute("UPDATE NDfh SET NDfhConditionClass = 10 WHERE NDfhDenku = 7");
  }
}

TEST_F(TaxAdjust, InsertThenDeleteLeavesEveryTableAsBefore) {
  struct Case {
    const char* name;
    int16_t kind;
    int32_t partner;
  };
  const Case cases[] = {{"sales", 50, sample::kCustomerOsaka},
                        {"purchase", 10, sample::kSupplierHokkaido}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first round makes the monthly rows the slip touches, which stay (at zero) as such rows
    // do; from then on a round leaves every table as it found it.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const std::string before = TaxAdjustSnapshot();
      ASSERT_EQ(Insert(Adjustment(c.kind, c.partner, 20240510,
                                  {{"0.1", "100", "0", "14"}, {"0.08", "0", "40", "15"}})),
                com::S_OK)
          << LastError();
      EXPECT_NE(TaxAdjustSnapshot(), before);
      ASSERT_EQ(Delete(c.kind, c.partner), com::S_OK) << LastError();
      EXPECT_EQ(LiveAdjustments(), "");
      if (round == 1) {
        EXPECT_EQ(TaxAdjustSnapshot(), before);
      }
    }
  }
}

TEST_F(TaxAdjust, RefusalsWriteNothing) {
  // The slips the delete cases find: an approved one among them refuses the whole delete, so the
  // slip deleted before it comes back too.
  ASSERT_EQ(Insert(OneLine(50, sample::kCustomerOsaka, 20240505)), com::S_OK) << LastError();
  ASSERT_EQ(Insert(OneLine(50, sample::kCustomerNagoya, 20240506)), com::S_OK) << LastError();
  ASSERT_EQ(Insert(OneLine(10, sample::kSupplierHokkaido, 20240505)), com::S_OK) << LastError();
  Execute(
      "UPDATE NDfh SET NDfhCheckDate = 20240511, NDfhCheckUserID = 'admin' WHERE NDfhDenku = 7 "
      "AND NDfhLink1OldID = ?",
      {L(sample::kCustomerNagoya)});

  struct Case {
    const char* name;
    std::function<com::HRESULT()> call;
    com::HRESULT hr;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"no recordset", [] { return Regist()->InsertTaxAdjust(nullptr, "J6360", 0, ""); },
       nuvndfregist::NDFREG_E_RSCOUNT, "レコードセットにレコードがありません。"},
      {"no row", [] { return Insert(Adjustment(50, sample::kCustomerOsaka, 20240510, {})); },
       nuvndfregist::NDFREG_E_RSCOUNT, "レコードセットにレコードがありません。"},
      {"rows of two kinds",
       [] {
         ado::RecordsetPtr input = OneLine(50, sample::kCustomerOsaka, 20240510);
         ado::AppendRow(*input, [](ado::Recordset& row) {
           for (int32_t i = 0; i < row.FieldCount(); ++i)
             row.SetValue(row.Field(i).name, L(0));
           row.SetValue("NDfhDkbn", S(10));
           row.SetValue("NDfTaxCode", T("14"));
           row.SetValue("NDfhInputUserID", T("clerk"));
         });
         return Insert(input);
       },
       nuvndfregist::NDFREG_E_DITL_INFO, "税額調整の明細に異なる伝票区分が含まれています。"},
      {"a customer that does not exist", [] { return Insert(OneLine(50, 999999, 20240510)); },
       nuvndfregist::NDFREG_E_MST_NOT_EXIST, "存在しないマスターが入力されました。"},
      {"insert on the journal closing date",
       [&] {
         Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = 20240510");
         return Insert(OneLine(50, sample::kCustomerOsaka, 20240510));
       },
       nuvndfregist::NDFREG_E_INVALID_SIWAKE_DATE, "伝票日付が仕訳締切日以前を指しています。"},
      {"delete with an approved slip among those found",
       [] { return Delete(50, sample::kCustomerOsaka); }, nuvndfregist::NDFREG_E_HEAD_INFO,
       "承認済みの伝票のため削除、修正はできません。"},
      {"delete without the customer master",
       [] {
         Unavailable missing(components::kClsidCustomerMasterQueryComponent);
         return Delete(50, sample::kCustomerOsaka);
       },
       nuvndfregist::NDFREG_E_CREATE_IF, "インターフェースの取得に失敗しました。"},
      {"delete on the journal closing date",
       [&] {
         Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = 20240510");
         return Delete(10, sample::kSupplierHokkaido);
       },
       nuvndfregist::NDFREG_E_INVALID_SIWAKE_DATE, "伝票日付が仕訳締切日以前を指しています。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Tables();
    EXPECT_EQ(c.call(), c.hr);
    EXPECT_EQ(LastError(), c.text);
    Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = 0");
    EXPECT_EQ(Tables(), before);
  }
  // Unreflected slips are left alone.
  Execute("UPDATE NDfh SET NDfhConditionClass = 0 WHERE NDfhDenku = 7");
  const std::string before = Tables();
  EXPECT_EQ(Delete(50, sample::kCustomerOsaka), com::S_OK) << LastError();
  EXPECT_EQ(Tables(), before);
}

// A component whose every write the roads make: where it lives and its class.
struct TaxAdjustWritingComponent {
  const char* name;
  const char* module;
  com::CLSID clsid;
};

TEST_F(TaxAdjust, FailureAtAnyStepOfInsertOrDeleteLeavesTheDatabaseAsItWas) {
  const std::vector<TaxAdjustWritingComponent> writers = {
      {"slip tables", NUVO_COMPONENTS_MODULE_PATH, components::kClsidSalesSlipTableComponent},
      {"customers", NUVO_COMPONENTS_MODULE_PATH, components::kClsidCustomerMasterQueryComponent},
      {"related data", NUVO_COMPONENTS_MODULE_PATH, components::kClsidRelatedDataComponent},
      {"journal link", NUVO_COMPONENTS_MODULE_PATH, components::kClsidJournalLinkComponent},
      {"monthly totals server", NUVO_NMON_MODULE_PATH, nuvnmon::kClsidNUVONMonRegist},
      {"monthly totals table", NUVO_COMPONENTS_MODULE_PATH, components::kClsidNMonTableComponent},
  };
  for (const TaxAdjustWritingComponent& writer : writers) {
    SCOPED_TRACE(writer.name);
    // The insert fails at the component's first creation, then at its second ... until it has
    // no later creation to fail at.
    for (int failAt = 1;; ++failAt) {
      SCOPED_TRACE(failAt);
      const std::string before = Tables();
      FailingFrom failing(writer.module, writer.clsid, failAt);
      const com::HRESULT hr = Insert(OneLine(50, sample::kCustomerOsaka, 20240510));
      if (failing.asked() < failAt) {
        ASSERT_EQ(hr, com::S_OK) << LastError();
        break;
      }
      EXPECT_TRUE(com::FAILED(hr));
      EXPECT_EQ(Tables(), before);
      ASSERT_LT(failAt, 50);
    }
    // A second slip of the period, so the delete can fail between the two.
    ASSERT_EQ(Insert(OneLine(50, sample::kCustomerNagoya, 20240520)), com::S_OK) << LastError();
    for (int failAt = 1;; ++failAt) {
      SCOPED_TRACE(failAt);
      const std::string before = Tables();
      FailingFrom failing(writer.module, writer.clsid, failAt);
      const com::HRESULT hr = Delete(50, sample::kCustomerOsaka);
      if (failing.asked() < failAt) {
        ASSERT_EQ(hr, com::S_OK) << LastError();
        break;
      }
      EXPECT_TRUE(com::FAILED(hr));
      EXPECT_EQ(Tables(), before);
      ASSERT_LT(failAt, 50);
    }
    EXPECT_EQ(LiveAdjustments(), "");
  }
}

}  // namespace
