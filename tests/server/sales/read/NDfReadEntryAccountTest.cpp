// The master data the screens take while entering or importing slips: the consumption-tax rate
// table, and the account item an entry setting names with its attribute and tax code.
#include <gtest/gtest.h>

#include <vector>

#include "NDfReadFixture.h"

namespace {

using namespace ndfread_test;
using namespace nuvndfregist;

using TaxRateTable = NDfReadTest;

// The test inserts no rows of kind 1, so the three periods expected of it come from the sample
// company. A database left without a defined order would tend to answer in stored order, which is
// why the keys are compared as a whole sequence.
TEST_F(TaxRateTable, EveryKindComesByKindThenStartDate) {
  // A second kind, stored before the first kind's periods would sort it.
  InsertRow("NTaxRate", {{"NTaxRateKbn", S(2)},
                         {"NTaxRateRate", M("0")},
                         {"NTaxRateMei", T("非課税")},
                         {"NTaxRateStartDate", L(19890401)},
                         {"NTaxRateEndDate", L(99991231)}});
  com::IDispatch* out = nullptr;
  ASSERT_EQ(CreateReader()->GetNDfNTaxRate(&out), com::S_OK);
  ado::RecordsetPtr rates = Adopt(out);
  ASSERT_TRUE(rates);
  rates->MoveFirst();
  // Checks the type as well: the rate must arrive as currency, not as a floating-point number or
  // text.
  EXPECT_EQ(rates->GetValue("NTaxRateRate").vt(), com::VT_CY);
  std::vector<std::pair<int16_t, int32_t>> keys;
  for (rates->MoveFirst(); !rates->IsEOF(); rates->MoveNext()) {
    keys.emplace_back(rates->GetValue("NTaxRateKbn").ToI2(),
                      rates->GetValue("NTaxRateStartDate").ToI4());
  }
  // By date alone, 19890401 of kind 2 would come first. It comes last because the kind is compared
  // before the date.
  const std::vector<std::pair<int16_t, int32_t>> expected = {
      {1, 19970401}, {1, 20140401}, {1, 20191001}, {2, 19890401}};
  EXPECT_EQ(keys, expected);
}

class EntryAccount : public NDfReadTest {
 protected:
  // The id InsertRow answers is dropped, because entry settings refer to an account item by its
  // KmkOldID.
  static void Account(int32_t oldId, int32_t attribute, std::string_view taxCode, int32_t from,
                      int32_t to) {
    InsertRow("Kmk", {{"KmkOldID", L(oldId)},
                      {"KmkKAttribID", L(attribute)},
                      {"KmkDrTaxCode", T(taxCode)},
                      {"KmkRealStartDate", L(from)},
                      {"KmkRealEndDate", L(to)}});
  }
  // Kind 3 and pattern 1 are fixed here and are also the defaults of Condition and General, so a
  // lookup finds these rows unless it asks for another kind. Target -1 with id 0 is the general
  // setting; Entry(2, 1002, 12) gives id 1002 of target 2 the account item 12.
  static void Entry(int16_t target, int32_t targetId, int32_t account, int32_t from = 20000101,
                    int32_t to = 99991231) {
    InsertRow("HKKmkEntry", {{"HKKmkEntryKind", S(3)},
                             {"HKKmkEntryPattern", S(1)},
                             {"HKKmkEntryTarget", S(target)},
                             {"HKKmkEntryTargetID", L(targetId)},
                             {"HKKmkEntryKmkOldID", L(account)},
                             {"HKKmkEntryRealStartDate", L(from)},
                             {"HKKmkEntryRealEndDate", L(to)}});
  }
  static ado::RecordsetPtr Condition(int32_t target, int32_t targetId, int32_t kind = 3,
                                     int32_t pattern = 1) {
    auto row = ado::MakeRecordset({{"HKKmkEntryTarget", ado::adInteger},
                                   {"HKKmkEntryTargetID", ado::adInteger},
                                   {"HKKmkEntryKind", ado::adInteger},
                                   {"HKKmkEntryPattern", ado::adInteger}});
    row->AddNew();
    row->SetValue("HKKmkEntryTarget", L(target));
    row->SetValue("HKKmkEntryTargetID", L(targetId));
    row->SetValue("HKKmkEntryKind", L(kind));
    row->SetValue("HKKmkEntryPattern", L(pattern));
    row->Update();
    return row;
  }
  struct Answer {
    int32_t attribute;
    std::string taxCode;
    bool operator==(const Answer&) const = default;
  };
  // A lookup that finds nothing still hands out one row, holding 0 and an empty text, so the count
  // must be 1 in every case. The -1 answer for a null pointer matches no expected answer, so the
  // comparison fails instead of the test crashing.
  static Answer Read(com::HRESULT hr, com::IDispatch* out) {
    EXPECT_EQ(hr, com::S_OK);
    if (out == nullptr)
      return {-1, "no recordset"};
    ado::RecordsetPtr row = Adopt(out);
    EXPECT_EQ(row->RecordCount(), 1);
    row->MoveFirst();
    return {row->GetValue("HKKEKmkKAttribID").ToI4(), row->GetValue("HKKEKmkTaxCode").ToText()};
  }
  static Answer General(int32_t date, int32_t kind = 3) {
    com::IDispatch* out = nullptr;
    // The call needs a statement of its own. Written as an argument of Read beside `out`, it could
    // be evaluated after `out` had already been copied as null.
    const com::HRESULT hr = CreateReader()->GetNDfHKKEKmk(kind, 1, date, &out);
    return Read(hr, out);
  }
  static Answer ForTarget(ado::Recordset& condition, int32_t date) {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr = CreateReader()->GetNDfHKKEKmkEx(&condition, date, &out);
    return Read(hr, out);
  }
};

TEST_F(EntryAccount, TheTargetsOwnSettingWinsOverTheGeneralOne) {
  Account(11, 501, "A1", 20000101, 99991231);
  Account(12, 502, "B2", 20000101, 99991231);
  Account(13, 503, "C3", 20000101, 20240101);  // gone from 2024
  Entry(-1, 0, 11);
  Entry(2, 1002, 12);
  Entry(2, 1003, 13);
  // Here the setting itself ends before the date read, while account item 12 stays valid.
  Entry(4, 7, 12, 20000101, 20240101);
  struct Row {
    const char* name;
    int32_t target, targetId, kind;
    Answer answer;
  };
  // The two kinds of expiry differ. For 1003 the setting is valid but item 13 ended on 20240101,
  // and the answer is empty with no fallback. For target 4, id 7, the setting ended, so the
  // general one answers with 501.
  const Row rows[] = {
      {"own setting", 2, 1002, 3, {502, "B2"}},
      {"no own setting: the general one", 2, 1001, 3, {501, "A1"}},
      {"the general setting asked for itself", -1, 0, 3, {501, "A1"}},
      {"own setting whose account item is gone", 2, 1003, 3, {0, ""}},
      {"own setting no longer valid", 4, 7, 3, {501, "A1"}},
      {"no setting of the kind at all", 2, 1002, 9, {0, ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto condition = Condition(row.target, row.targetId, row.kind);
    EXPECT_EQ(ForTarget(*condition, 20240215), row.answer);
  }
}

TEST_F(EntryAccount, OwnSettingAloneAppliesAndGeneralLookupSeesOnlyTheGeneral) {
  Account(12, 502, "B2", 20000101, 99991231);
  Entry(2, 1002, 12);
  auto condition = Condition(2, 1002);
  EXPECT_EQ(ForTarget(*condition, 20240215), (Answer{502, "B2"}));
  // Only target 2 has a setting at this point, and the general lookup must not pick it up.
  EXPECT_EQ(General(20240215), (Answer{0, ""}));
  Account(11, 501, "A1", 20240301, 99991231);  // valid from March only
  Entry(-1, 0, 11);
  EXPECT_EQ(General(20240215), (Answer{0, ""}));
  // The start date counts as valid: 20240215 finds nothing, 20240301 finds item 11.
  EXPECT_EQ(General(20240301), (Answer{501, "A1"}));
}

TEST_F(EntryAccount, MissingConditionFailsWithoutAnAnswer) {
  // Any non-null value will do, as it is never dereferenced. Had the reader left it untouched, the
  // null check below would fail.
  com::IDispatch* out = reinterpret_cast<com::IDispatch*>(this);
  EXPECT_EQ(CreateReader()->GetNDfHKKEKmkEx(nullptr, 20240215, &out), com::E_POINTER);
  EXPECT_EQ(out, nullptr);
}

}  // namespace
