// The reading class NUVONMon (GetNMonData, GetMonthlyDeadline) and the module's registration.
#include <gtest/gtest.h>

#include <vector>

#include "MonthlyTestSupport.h"
#include "platform/components/interfaces/SlipInterfaces.h"

namespace monthly_test {
namespace {

using nuvnmon::KEY_TYPE_NMON_ALL;
using nuvnmon::KEY_TYPE_NMONOCD;
using nuvnmon::KEY_TYPE_NMONOLDID;

// Checks the reading side of the monthly totals against a small set of seeded rows, then the
// closing day, then how the module is registered. The fixture writes its rows through the table
// component, and the tests read them back through a reader and compare only their keys, in the
// order answered. The deadline tests instead change the company table with SQL and ask again. The
// registration test goes from ProgID to registry entries to a live object, so a class must be both
// described and creatable to pass.
class GetNMonData : public MonthlyTest {
 protected:
  // The base fixture is set up first because the rows go into the database it prepares. A fatal
  // assertion here makes GoogleTest skip the test body, so no case is compared with a half-filled
  // table.
  void SetUp() override {
    MonthlyTest::SetUp();
    struct Seed {
      // The seeds differ from each other in one or two columns, so that each read case has a near
      // miss to leave out: another month, another partner, another data kind or another account
      // kind.
      int16_t kkbn, dkbn;
      int32_t oldId, oldId2, ym;
    } seeds[] = {
        {2, 10, 1003, 1002, 202404}, {2, 10, 1003, 1002, 202405}, {2, 10, 1002, 1005, 202405},
        {2, 10, 1001, 1001, 202405}, {2, 0, 0, 0, 202405},        {2, 20, 1003, 0, 202405},
        {0, 10, 1003, 2002, 202405}, {2, 10, 1003, 1002, 202407},
    };
    // The empty recordset takes its columns from the schema catalogue. Only the key columns and
    // the billing partner are filled in, since these tests compare no amounts.
    ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset("NMon");
    for (const Seed& s : seeds) {
      rows->AddNew();
      rows->SetValue("NMonKkbn", Variant(s.kkbn));
      rows->SetValue("NMonDkbn", Variant(s.dkbn));
      rows->SetValue("NMonOldID", Variant(s.oldId));
      rows->SetValue("NMonOldID2", Variant(s.oldId2));
      rows->SetValue("NMonYm", Variant(s.ym));
      rows->Update();
    }
    com::ComPtr<components::INMonSlipTotals> totals;
    ASSERT_EQ(com::CreateInstance(components::kClsidNMonTableComponent, totals), com::S_OK);
    ASSERT_EQ(totals->InsertNMonRows("", rows.get()), com::S_OK);
  }

  // The keys of the rows answered, in their order.
  static std::vector<Key> Keys(const ado::RecordsetPtr& rows) {
    std::vector<Key> keys;
    // BOF and EOF both true is how ADO marks a recordset without rows. MoveFirst needs a row to
    // stand on, so the empty answer returns before the loop.
    if (rows->IsBOF() && rows->IsEOF())
      return keys;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
      // The billing partner (NMonOldID2) is not part of Key, so cases that select or sort by it
      // show their effect only through which ids come back and in what order.
      keys.push_back({rows->GetValue("NMonKkbn").i2(), rows->GetValue("NMonDkbn").i2(),
                      rows->GetValue("NMonOldID").i4(), rows->GetValue("NMonYm").i4()});
    }
    return keys;
  }
};

// A -1 for account kind, data kind or id lifts that condition, and a month of 0 is not given. A
// start month alone means just that month: 202405 leaves out the seeded 202407. By billing
// partner, 1002 finds partner 1003, whose NMonOldID2 is 1002, and not partner 1002 itself. Sorted
// by billing partner, the ids 1001, 1003, 1002 follow their second ids 1001, 1002, 1005.
TEST_F(GetNMonData, AnswersTheRowsOfTheKey) {
  struct ReadCase {
    const char* name;
    nuvnmon::NMonKeyTypeEnum keyType;
    int16_t kkbn, dkbn;
    int32_t id, startYm, endYm;
    std::vector<Key> rows;
  } cases[] = {
      {"one partner, one month",
       KEY_TYPE_NMON_ALL,
       2,
       10,
       1003,
       202405,
       0,
       {{2, 10, 1003, 202405}}},
      {"end month only", KEY_TYPE_NMON_ALL, 2, 10, 1003, 0, 202404, {{2, 10, 1003, 202404}}},
      {"a range, given backwards",
       KEY_TYPE_NMON_ALL,
       2,
       10,
       1003,
       202406,
       202404,
       {{2, 10, 1003, 202404}, {2, 10, 1003, 202405}}},
      {"no month condition",
       KEY_TYPE_NMON_ALL,
       2,
       10,
       1003,
       0,
       0,
       {{2, 10, 1003, 202404}, {2, 10, 1003, 202405}, {2, 10, 1003, 202407}}},
      {"every account kind",
       KEY_TYPE_NMON_ALL,
       -1,
       10,
       1003,
       202405,
       202405,
       {{0, 10, 1003, 202405}, {2, 10, 1003, 202405}}},
      {"every data kind",
       KEY_TYPE_NMON_ALL,
       2,
       -1,
       1003,
       202405,
       0,
       {{2, 10, 1003, 202405}, {2, 20, 1003, 202405}}},
      {"every id",
       KEY_TYPE_NMON_ALL,
       2,
       10,
       -1,
       202405,
       0,
       {{2, 10, 1001, 202405}, {2, 10, 1002, 202405}, {2, 10, 1003, 202405}}},
      {"by id, the company kind takes no id",
       KEY_TYPE_NMONOLDID,
       2,
       0,
       1003,
       202405,
       0,
       {{2, 0, 0, 202405}}},
      {"by billing partner", KEY_TYPE_NMONOCD, 2, 10, 1002, 202405, 0, {{2, 10, 1003, 202405}}},
      {"by id: sorted by billing partner",
       KEY_TYPE_NMONOLDID,
       2,
       10,
       -1,
       202405,
       0,
       {{2, 10, 1001, 202405}, {2, 10, 1003, 202405}, {2, 10, 1002, 202405}}},
      {"a key without rows", KEY_TYPE_NMON_ALL, 1, 10, 1003, 202405, 0, {}},
  };
  auto reader = Reader();
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    ado::RecordsetPtr rows;
    ASSERT_EQ(reader->GetNMonData(c.keyType, c.kkbn, c.dkbn, c.id, c.startYm, c.endYm, &rows),
              com::S_OK)
        << LastError();
    // A key that matches nothing still succeeds with a recordset, an empty one, so a caller can
    // tell no rows from a failed read.
    ASSERT_TRUE(rows);
    // Comparing vectors checks order and count as well as content, so a wrong sort or an extra row
    // fails the case.
    EXPECT_EQ(Keys(rows), c.rows);
  }
}

TEST_F(GetNMonData, RefusesANullOutPointerAndACallerWithoutUserContext) {
  auto reader = Reader();
  EXPECT_EQ(reader->GetNMonData(KEY_TYPE_NMON_ALL, 2, 10, 1003, 202405, 0, nullptr),
            com::E_POINTER);
  // The reader already exists when the identity lookup is made to fail, so the refusal comes from
  // the calls below and not from creating the reader. The override lasts to the end of the test.
  com::ClassOverride noIdentity(components::kClsidUserIdentityLookup,
                                [](const com::IID&, void** out) {
                                  *out = nullptr;
                                  return com::REGDB_E_CLASSNOTREG;
                                });
  // The out variable starts with a real recordset, so that finding it empty afterwards proves the
  // failing call cleared it. The 9 in day serves the same purpose.
  ado::RecordsetPtr rows = ado::Recordset::Create();
  EXPECT_EQ(reader->GetNMonData(KEY_TYPE_NMON_ALL, 2, 10, 1003, 202405, 0, &rows),
            nuvnmon::NMON_E_NO_USER_CONTEXT);
  EXPECT_FALSE(rows);
  int16_t day = 9;
  EXPECT_EQ(reader->GetMonthlyDeadline(&day), nuvnmon::NMON_E_NO_USER_CONTEXT);
  EXPECT_EQ(day, 0);
}

using MonthlyDeadline = MonthlyTest;

TEST_F(MonthlyDeadline, IsTheCompanysClosingDay) {
  auto reader = Reader();
  int16_t day = 0;
  ASSERT_EQ(reader->GetMonthlyDeadline(&day), com::S_OK) << LastError();
  EXPECT_EQ(day, 31);
  // The same reader is asked again after the update, which shows that the day is read on each call
  // and not kept in the object.
  session().Execute("UPDATE CompLast SET CompLastShimekiriDate = 20");
  ASSERT_EQ(reader->GetMonthlyDeadline(&day), com::S_OK) << LastError();
  EXPECT_EQ(day, 20);
  EXPECT_EQ(reader->GetMonthlyDeadline(nullptr), com::E_POINTER);
}

TEST_F(MonthlyDeadline, WithoutCompanySettingsFailsWithItsText) {
  session().Execute("DELETE FROM CompLast");
  int16_t day = 9;
  EXPECT_EQ(Reader()->GetMonthlyDeadline(&day), nuvnmon::NMON_E_NO_INFO);
  EXPECT_EQ(day, 0);
  // Fetching COM error information also clears it for the thread, so it is taken once and both
  // fields are checked on the copy.
  const auto info = com::GetErrorInfo();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->description, "情報の取得に失敗しました。");
  EXPECT_EQ(info->source, nuvnmon::kProgIdNUVONMon);
  // A slip cannot then be filed under a month either.
  Slip slip;
  // Filing a slip needs the closing day to find its month, so the missing setting must reach the
  // writer as the same error and leave no row behind.
  slip.amount = "10";
  slip.lines = {{3001, 0, 0, "1", "10", "0", "0"}};
  EXPECT_EQ(Post(slip), nuvnmon::NMON_E_NO_INFO);
  EXPECT_TRUE(ReadTotals().empty());
}

using ModuleRegistration = MonthlyTest;

TEST_F(ModuleRegistration, RegistersEachClassUnderItsProgIdsAndAnswersItsInterfaces) {
  struct ClassCase {
    const char* progId;
    const char* versionIndependent;
    com::CLSID clsid;
    bool programmable;
    std::vector<com::IID> interfaces;
    // The one interface for which the class reports rich errors. IDispatch must answer S_FALSE
    // even for NUVONMon, which does implement it.
    com::IID errorInfo;
  } cases[] = {
      {nuvnmon::kProgIdNUVONMon,
       nuvnmon::kVersionIndependentProgIdNUVONMon,
       nuvnmon::kClsidNUVONMon,
       true,
       {nuvnmon::INUVONMon::kIid, nuvnmon::INUVONMonCollection::kIid, com::IDispatch::kIid},
       nuvnmon::INUVONMon::kIid},
      {nuvnmon::kProgIdNUVONMonRegist,
       nuvnmon::kVersionIndependentProgIdNUVONMonRegist,
       nuvnmon::kClsidNUVONMonRegist,
       false,
       {nuvnmon::INUVONMonRegist::kIid, nuvnmon::INUVONMonRegistCollection::kIid},
       nuvnmon::INUVONMonRegist::kIid},
      {nuvnmon::kProgIdNUVONMonWrap,
       nuvnmon::kVersionIndependentProgIdNUVONMonWrap,
       nuvnmon::kClsidNUVONMonWrap,
       true,
       {nuvnmon::INUVONMonWrap::kIid, nuvnmon::INUVONMonCollectionWrap::kIid},
       nuvnmon::INUVONMonWrap::kIid},
  };
  using win::Registry;
  using win::RegistryRoot;
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.progId);
    com::CLSID clsid{};
    ASSERT_EQ(com::ClsidFromProgId(c.progId, clsid), com::S_OK);
    EXPECT_EQ(clsid, c.clsid);
    const std::string key = "CLSID\\" + c.clsid.ToString();
    EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot, key + "\\TypeLib", ""),
              nuvnmon::kLibIdNUVNMONLib.ToString());
    // Both lets COM create the object directly in the caller's apartment, whether single-threaded
    // or multithreaded, without a proxy.
    EXPECT_EQ(
        Registry::GetString(RegistryRoot::ClassesRoot, key + "\\InprocServer32", "ThreadingModel"),
        "Both");
    EXPECT_EQ(Registry::KeyExists(RegistryRoot::ClassesRoot, key + "\\Programmable"),
              c.programmable);
    EXPECT_EQ(Registry::GetString(RegistryRoot::ClassesRoot,
                                  std::string(c.versionIndependent) + "\\CurVer", ""),
              c.progId);

    com::ComPtr<com::IUnknown> object;
    // Creation goes through the ProgID, so it also exercises the mapping to the CLSID that was
    // compared above.
    ASSERT_EQ(com::CreateInstance(c.progId, object), com::S_OK);
    for (const com::IID& iid : c.interfaces) {
      com::ComPtr<com::IUnknown> answered;
      EXPECT_EQ(object->QueryInterface(iid, answered.put_void()), com::S_OK) << iid;
    }
    auto errors = object.As<com::ISupportErrorInfo>();
    ASSERT_TRUE(errors);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(c.errorInfo), com::S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(com::IDispatch::kIid), com::S_FALSE);
  }
}

}  // namespace
}  // namespace monthly_test
