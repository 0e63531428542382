// A failure at any write step of a road, the order slip server's at the k-th purchase order
// among them, leaves every table as it was: the HanTehai row, the numbering row and the purchase
// orders are written in one call, which the failure rolls back whole.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ArrangementFixture.h"
#include "FailingComponents.h"
#include "platform/database/Dialect.h"

namespace {

using namespace hantehai_test;
using namespace nuvhantehai;
using com::HRESULT;

class ArrangementFailure : public ArrangementTest {
 protected:
  void SetUp() override {
    ArrangementTest::SetUp();
    SetServerDword("TranRetryNum", 1);
  }

  // Every creation of the order slip server's registering class, and of the arrangement and
  // numbering tables, makes a failing one over the real one while the object lives.
  struct Injected {
    explicit Injected(Injection& injection)
        : orders(nuvnjucregist::kClsidNUVONJucRegist,
                 [&injection](const com::IID& iid, void** out) {
                   return com::MakeObject<FailingOrders>(
                              MakeReal<nuvnjucregist::INUVONJucRegist>(
                                  NUVO_NJUCREGIST_MODULE_PATH, nuvnjucregist::kClsidNUVONJucRegist),
                              injection)
                       ->QueryInterface(iid, out);
                 }),
          slips(components::kClsidArrangementTableComponent,
                Table(injection, components::kClsidArrangementTableComponent)),
          numbers(components::kClsidSlipNumberTableComponent,
                  Table(injection, components::kClsidSlipNumberTableComponent)) {}

    static com::CreateFunction Table(Injection& injection, const com::CLSID& clsid) {
      return [&injection, clsid](const com::IID& iid, void** out) {
        return com::MakeObject<FailingTable>(
                   MakeReal<components::ITableQueryFactory>(NUVO_COMPONENTS_MODULE_PATH, clsid),
                   injection)
            ->QueryInterface(iid, out);
      };
    }

    com::ClassOverride orders;
    com::ClassOverride slips;
    com::ClassOverride numbers;
  };

  struct Step {
    std::string method;
    int failAt;
    HRESULT hr;
    const char* text;
  };

  // Runs `road` once per step with that step failing, and checks the result and that every table
  // is as it was.
  void FailEachStep(const std::vector<Step>& steps, const std::function<HRESULT()>& road) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.method + " #" + std::to_string(step.failAt));
      const auto before = Snapshot();
      Injection injection{step.method, step.failAt, {}};
      HRESULT hr = com::S_OK;
      {
        Injected injected(injection);
        hr = road();
      }
      EXPECT_EQ(hr, step.hr);
      EXPECT_EQ(LastError(), step.text);
      EXPECT_EQ(Snapshot(), before);
    }
  }
};

TEST_F(ArrangementFailure, InsertWritesAllOrNothing) {
  // The standard slip writes the number, the header, then two purchase orders, then their stock
  // moves together: a failure after the first order's drops what it kept for the stock too.
  const ClientSlip slip = StandardSlip();
  FailEachStep({{"UpdateRecords", 1, com::E_FAIL, "injected failure"},
                {"InsertRecords", 1, com::E_FAIL, "injected failure"},
                {"InsertNDenpyo", 1, com::E_FAIL, "injected failure"},
                {"InsertNDenpyo", 2, com::E_FAIL, "injected failure"},
                {"InsertNDenpyo answers nothing", 2, HANTEHAI_E_DITL_INFO,
                 "注文伝票の登録・更新に失敗しました。"},
                {"ApplyGatheredStock", 1, com::E_FAIL, "injected failure"}},
               [&] {
                 com::ComPtr<com::IDispatch> written;
                 return Wrap()->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), 0,
                                             kProgram, 0, "", written.put());
               });
}

// The purchase orders' rows go into their tables together at the commit: a row the database
// refuses there (here a trigger standing for any constraint) fails the call, which leaves every
// table as it was, and the next save goes through.
TEST_F(ArrangementFailure, AnOrderRowRefusedAtTheCommitLeavesNothing) {
  const bool postgres = session().dialect().InsertsRowsTogether();
  if (postgres) {
    Execute(
        "CREATE FUNCTION refuse_order_line() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
        "'refused'; END $$ LANGUAGE plpgsql");
    Execute(
        "CREATE TRIGGER refuse_order_line BEFORE INSERT ON NJucd FOR EACH ROW WHEN "
        "(NEW.NJucdSuryo2 = 50000) EXECUTE FUNCTION refuse_order_line()");
  } else {
    Execute(
        "CREATE TRIGGER refuse_order_line BEFORE INSERT ON NJucd WHEN NEW.NJucdSuryo2 = 50000 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  // The standard slip's second order line, from stock, requires 5.
  const auto before = Snapshot();
  com::ComPtr<com::IDispatch> written;
  const ClientSlip slip = StandardSlip();
  EXPECT_TRUE(com::FAILED(Wrap()->InsertDenpyo(kKind, slip.header.get(), slip.lines.get(), 0,
                                               kProgram, 0, "", written.put())));
  EXPECT_EQ(Snapshot(), before);
  Execute(postgres ? "DROP TRIGGER refuse_order_line ON NJucd" : "DROP TRIGGER refuse_order_line");
  // (a PostgreSQL sequence keeps the id the failed call drew; the slip's number is not spent)
  EXPECT_GT(InsertThroughFront(StandardSlip()), 0);
  EXPECT_EQ(SeriesNumber(), 1);
}

TEST_F(ArrangementFailure, UpdateWritesAllOrNothing) {
  ASSERT_EQ(InsertThroughFront(StandardSlip()), 1);
  ASSERT_EQ(InsertThroughFront(Slip(HeaderColumns(), {Line("20", "15", 7001), Line("6", "6", 7002),
                                                      Line("3", "0", 0)})),
            2);
  // The update rewrites the header, deletes the order of the removed first line, then rewrites
  // the other two orders.
  const ReadSlip read = ReadBack(2);
  ClientSlip slip = ForUpdate(read);
  slip.lines->MoveFirst();
  slip.lines->Delete();
  for (slip.lines->MoveFirst(); !slip.lines->IsEOF(); slip.lines->MoveNext()) {
    slip.lines->SetValue("HanTehaidHyo", Cy("130"));
    slip.lines->Update();
  }
  slip.header->MoveFirst();
  slip.header->SetValue("HanTehaiChar1", Text("変更"));
  slip.header->Update();
  FailEachStep({{"UpdateRecords", 1, com::E_FAIL, "injected failure"},
                {"DeleteNDenpyo2", 1, com::E_FAIL, "injected failure"},
                {"UpdateNDenpyo", 1, HANTEHAI_E_DITL_INFO, "注文伝票の登録・更新に失敗しました。"},
                {"UpdateNDenpyo", 2, HANTEHAI_E_DITL_INFO, "注文伝票の登録・更新に失敗しました。"}},
               [&] {
                 slip.header->MoveFirst();
                 slip.lines->MoveFirst();
                 return Wrap()->UpdateDenpyo(2, kKind, slip.header.get(), slip.lines.get(),
                                             kProgram, 0, "");
               });
}

TEST_F(ArrangementFailure, DeleteAndApprovalWriteAllOrNothing) {
  ASSERT_EQ(InsertThroughFront(StandardSlip()), 1);
  FailEachStep({{"DeleteNDenpyo2", 1, HANTEHAI_E_DITL_INFO, "資材注文伝票の削除に失敗しました。"},
                {"DeleteNDenpyo2", 2, HANTEHAI_E_DITL_INFO, "資材注文伝票の削除に失敗しました。"},
                {"DeleteRecords", 1, com::E_FAIL, "injected failure"}},
               [] { return Wrap()->DeleteDenpyo(1, kKind, kProgram, 0, "", 0); });

  ado::RecordsetPtr orders = Layout("NJuch");
  for (const int32_t id : {1, 2})
    Append(*orders,
           {{"NJuchDkbn", I2(85)}, {"NJuchID", I4(id)}, {"NJuchUpdateTime", com::Variant(0.0)}});
  FailEachStep({{"ApproveDenpyo2", 1, com::E_FAIL, "injected failure"},
                {"ApproveDenpyo2", 2, com::E_FAIL, "injected failure"},
                {"SetApproval", 1, com::E_FAIL, "injected failure"}},
               [&] {
                 orders->MoveFirst();
                 com::ComPtr<com::IDispatch> result;
                 return Wrap()->ApproveDenpyo("", kKind, -1, 1, com::Variant(0.0), orders.get(),
                                              "tanaka", "PC1", kProgram, 0, result.put());
               });
}

}  // namespace
