// The shipment screen's calls to the real servers: each passes the screen's constants (kind 25,
// "J9460", vendor type 999, no identity), observed by a front in front of the shipment front's
// class that records each call and passes it on to the real one; the search condition rows the
// navigation sends; and one line priced by the screen as the shipment server prices it, under
// each company fraction setting, built from an order through the front and registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/shipment/J9460Doc.h"
#include "client/shipment/SearchCondition.h"
#include "client/shipment/ServerCalls.h"
#include "client/slipkit/RecordLocks.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ModuleLoader.h"
#include "platform/rs/CWrapRs.h"
#include "platform/schema/EmptyLayouts.h"
#include "server/framework/PartnerRoundingCoding.h"
#include "server/shipment/NSykRegistWrapInterface.h"
#include "tests/client/shipment/ShipmentFormFixture.h"

namespace {

using com::Currency;
using com::HRESULT;
using com::IDispatch;
using com::Variant;
using nuvnsykregist::INUVONSykRegistWrap;

// Quotes a string argument so that an empty one still shows in the record: no identity reads ''
// instead of vanishing between two spaces.
std::string Text(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Records each call with the values the screen fixes, then passes it on to the real front.
class RecordingFront : public com::Object<RecordingFront, INUVONSykRegistWrap> {
 public:
  // The front shares ownership of the real one but only borrows the list of calls, so the list
  // must outlive each front made on it.
  RecordingFront(com::ComPtr<INUVONSykRegistWrap> real, std::vector<std::string>& calls)
      : real_(std::move(real)), calls_(calls) {}

  // The two slip objects are passed on but not noted: the record holds the fixed values only, so
  // that it can be compared as plain text.
  HRESULT InsertNDenpyo(int16_t kind, IDispatch* h, IDispatch* d, int16_t journal,
                        std::string_view program, int16_t vendor, std::string_view identity,
                        IDispatch** out) override {
    Note("InsertNDenpyo " + std::to_string(kind) + " journal " + std::to_string(journal) + " " +
         Text(program) + " " + std::to_string(vendor) + " " + Text(identity));
    return real_->InsertNDenpyo(kind, h, d, journal, program, vendor, identity, out);
  }
  // The slip id is left out of the record, while approval and close end it. Deleting slip 99 with
  // both 0 gives "DeleteNDenpyo 25 'J9460' 999 '' 0 0".
  HRESULT DeleteNDenpyo(int32_t id, int16_t kind, std::string_view program, int16_t vendor,
                        std::string_view identity, int16_t approval, int16_t close) override {
    Note("DeleteNDenpyo " + std::to_string(kind) + " " + Text(program) + " " +
         std::to_string(vendor) + " " + Text(identity) + " " + std::to_string(approval) + " " +
         std::to_string(close));
    return real_->DeleteNDenpyo(id, kind, program, vendor, identity, approval, close);
  }
  // Id, eda, flag and text stay out of the record, so a repeated attempt leaves exactly the same
  // line as the first.
  HRESULT UpdateNFusen(int32_t id, int16_t kind, int16_t eda, int16_t flag, std::string_view text,
                       std::string_view program, int16_t vendor,
                       std::string_view identity) override {
    Note("UpdateNFusen " + std::to_string(kind) + " " + Text(program) + " " +
         std::to_string(vendor) + " " + Text(identity));
    return real_->UpdateNFusen(id, kind, eda, flag, text, program, vendor, identity);
  }
  HRESULT UpdateNDenpyo(int32_t id, int16_t kind, IDispatch* h, IDispatch* d,
                        std::string_view program, int16_t vendor,
                        std::string_view identity) override {
    Note("UpdateNDenpyo " + std::to_string(kind) + " " + Text(program) + " " +
         std::to_string(vendor) + " " + Text(identity));
    return real_->UpdateNDenpyo(id, kind, h, d, program, vendor, identity);
  }
  HRESULT GetNDenno(int16_t kind, int16_t update, int32_t* number) override {
    // The update argument is noted as well, since the screen fixes it too: taking a slip number
    // reads "GetNDenno 25 -1".
    Note("GetNDenno " + std::to_string(kind) + " " + std::to_string(update));
    return real_->GetNDenno(kind, update, number);
  }
  HRESULT UpdateNDenno(int16_t kind, int32_t number) override {
    Note("UpdateNDenno");
    return real_->UpdateNDenno(kind, number);
  }
  HRESULT ApproveDenpyo(std::string_view a, int16_t b, int16_t c, int32_t d, const Variant& e,
                        std::string_view f, std::string_view g, std::string_view h, int16_t i,
                        IDispatch** j) override {
    Note("ApproveDenpyo");
    return real_->ApproveDenpyo(a, b, c, d, e, f, g, h, i, j);
  }
  HRESULT CloseDenpyo(std::string_view a, int16_t b, int16_t c, int32_t d, int32_t e, int16_t f,
                      int32_t g, int32_t h, int32_t i, const Variant& j, std::string_view k,
                      std::string_view l, std::string_view m, int16_t n, Variant* o,
                      IDispatch** p) override {
    Note("CloseDenpyo");
    return real_->CloseDenpyo(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
  }
  HRESULT GetNDenpyo(int32_t id, int16_t kind, Variant* a, Variant* b, Variant* c, Variant* d,
                     Variant* e) override {
    Note("GetNDenpyo " + std::to_string(kind));
    return real_->GetNDenpyo(id, kind, a, b, c, d, e);
  }
  HRESULT GetNSykhNTmsm(int16_t kind, int32_t id, int16_t tan, int16_t bumon, int32_t date,
                        IDispatch** out) override {
    Note("GetNSykhNTmsm " + std::to_string(kind));
    return real_->GetNSykhNTmsm(kind, id, tan, bumon, date, out);
  }
  HRESULT GetNSykdNSmsm(int16_t kind, IDispatch* siji, int32_t date, IDispatch** out) override {
    Note("GetNSykdNSmsm " + std::to_string(kind));
    return real_->GetNSykdNSmsm(kind, siji, date, out);
  }
  HRESULT GetNSykhLastID(int16_t kind, int32_t* id) override {
    Note("GetNSykhLastID " + std::to_string(kind));
    return real_->GetNSykhLastID(kind, id);
  }
  // The condition object goes on untouched and is not noted; what its row holds is checked apart,
  // through SentColumns.
  HRESULT GetNSykhPrevID(int16_t kind, IDispatch* siji, int32_t* id) override {
    Note("GetNSykhPrevID " + std::to_string(kind));
    return real_->GetNSykhPrevID(kind, siji, id);
  }
  HRESULT GetNSykhNextID(int16_t kind, IDispatch* siji, int32_t* id) override {
    Note("GetNSykhNextID " + std::to_string(kind));
    return real_->GetNSykhNextID(kind, siji, id);
  }
  HRESULT GetNSykNTaxRate(IDispatch** out) override {
    Note("GetNSykNTaxRate");
    return real_->GetNSykNTaxRate(out);
  }
  HRESULT GetNSykDispPrice(int16_t kind, int32_t customer, int32_t product,
                           IDispatch** out) override {
    Note("GetNSykDispPrice " + std::to_string(kind));
    return real_->GetNSykDispPrice(kind, customer, product, out);
  }
  HRESULT GetNSykhLastYmd(int16_t kind, int32_t* date) override {
    Note("GetNSykhLastYmd " + std::to_string(kind));
    return real_->GetNSykhLastYmd(kind, date);
  }
  HRESULT GetNSykDispZaiko(int32_t a, int32_t b, int32_t c, IDispatch** out) override {
    Note("GetNSykDispZaiko");
    return real_->GetNSykDispZaiko(a, b, c, out);
  }
  HRESULT GetLatestNSykMst(IDispatch* h, IDispatch* d, Variant* a, Variant* b) override {
    Note("GetLatestNSykMst");
    return real_->GetLatestNSykMst(h, d, a, b);
  }
  HRESULT GetNSykNJucNMit(int16_t kind, IDispatch* h, Variant* a, Variant* b) override {
    Note("GetNSykNJucNMit " + std::to_string(kind));
    return real_->GetNSykNJucNMit(kind, h, a, b);
  }
  HRESULT CheckHanyoDenno(int16_t kind, int32_t number, Variant* out) override {
    Note("CheckHanyoDenno");
    return real_->CheckHanyoDenno(kind, number, out);
  }
  HRESULT IsDeleteMeisai(int16_t kind, int32_t order, const com::SafeArray* ids,
                         int16_t* out) override {
    // The array is read here before the real front sees it, so ids must point to an array. Its
    // size is noted, not its contents, because the size is what the screen fixes.
    Note("IsDeleteMeisai " + std::to_string(kind) + " of " + std::to_string(ids->size()));
    return real_->IsDeleteMeisai(kind, order, ids, out);
  }
  HRESULT CheckLimitAmount(IDispatch* h, IDispatch* d, IDispatch** out) override {
    Note("CheckLimitAmount");
    return real_->CheckLimitAmount(h, d, out);
  }

 private:
  // Called before the call is passed on, so a call that the real front fails is recorded too, and
  // the list keeps the order in which calls were begun.
  void Note(std::string call) { calls_.push_back(std::move(call)); }

  com::ComPtr<INUVONSykRegistWrap> real_;
  // One list for all the fronts a test makes: each request for the class builds a new front, and
  // their calls still end up in a single sequence.
  std::vector<std::string>& calls_;
};

// The real front as its own module makes it, for the recording front to pass calls on to.
com::ComPtr<INUVONSykRegistWrap> RealFront() {
  // The module's own entry point is asked, not the class registry. The fixture overrides this
  // class there with a maker that calls this function, so going through the registry would lead
  // back here without end.
  const auto get = com::ModuleLoader::Load(NUVO_NSYKREGIST_MODULE_PATH)
                       .Function<com::DllGetClassObjectFn>("DllGetClassObject");
  void* raw = nullptr;
  // EXPECT is used because gtest's ASSERT macros need a function returning void, and this one
  // returns the front.
  EXPECT_EQ(get(nuvnsykregist::kClsidNUVONSykRegistWrap, com::IClassFactory::kIid, &raw),
            com::S_OK);
  // The class object comes with a reference already counted for the caller. Attach takes that one
  // over without adding another, so it is released once, when factory goes out of scope.
  const auto factory =
      com::ComPtr<com::IClassFactory>::Attach(static_cast<com::IClassFactory*>(raw));
  com::ComPtr<INUVONSykRegistWrap> front;
  EXPECT_EQ(factory->CreateInstance(nullptr, INUVONSykRegistWrap::kIid, front.put_void()),
            com::S_OK);
  return front;
}

// Makes a recordset with the named layout, for the navigation to fill with a condition.
ado::RecordsetPtr Empty(const char* layout) {
  ado::RecordsetPtr rows;
  EXPECT_EQ(nuvschema::MakeEmptyRecordset(layout, rows), com::S_OK);
  return rows;
}

// Puts a RecordingFront in place of the shipment front's class for the length of each test, so the
// screen's calls reach the real server through it and leave their trace in calls.
class ShipmentServerCalls : public shipment_test::ShipmentFormFixture {
 protected:
  // Must stay declared before recording: members are destroyed in reverse order, so the override
  // that refers to this list goes first.
  std::vector<std::string> calls;
  com::ClassOverride recording{
      nuvnsykregist::kClsidNUVONSykRegistWrap, [this](const com::IID& iid, void** out) {
        // QueryInterface gives the caller its own reference, which keeps the new front alive once
        // the pointer made here is gone.
        return com::MakeObject<RecordingFront>(RealFront(), calls)->QueryInterface(iid, out);
      }};
};

TEST_F(ShipmentServerCalls, EveryCallCarriesTheScreensConstants) {
  namespace fronts = j9460::fronts;
  const int32_t number = fronts::TakeSlipNumber();
  EXPECT_GT(number, 0);
  fronts::LastSlipId();
  fronts::LastSlipDate();
  // One condition row serves both the step back and the step forward. With slip id 0 and no stored
  // slip, both answer 0.
  ado::RecordsetPtr condition = Empty("NSykhID");
  j9460::SlipNavigation navigation;
  navigation.BuildStepCondition(*condition, 0, false, u"yamada");
  EXPECT_EQ(fronts::PrevSlipId(*condition), 0);
  EXPECT_EQ(fronts::NextSlipId(*condition), 0);
  fronts::LastPrices(1001, 1);
  // No line ids are given, yet the server gets an array of 200 elements, as the expected
  // "IsDeleteMeisai 25 of 200" shows.
  EXPECT_TRUE(fronts::MayDeleteLines(0, {}));
  // There is no slip 99, so this call and the two writes after it fail. The screen's functions
  // turn the failure into a ComError, and the calls are recorded all the same.
  EXPECT_THROW(fronts::LoadSlip(99), com::ComError);
  EXPECT_THROW(fronts::DeleteSlip(99), com::ComError);
  EXPECT_THROW(fronts::UpdateStickyNote(99, 1, 1, "至急"), com::ComError);
  const std::vector<std::string> expected = {
      "GetNDenno 25 -1",          "GetNSykhLastID 25", "GetNSykhLastYmd 25",
      "GetNSykhPrevID 25",        "GetNSykhNextID 25", "GetNSykDispPrice 25",
      "IsDeleteMeisai 25 of 200", "GetNDenpyo 25",     "DeleteNDenpyo 25 'J9460' 999 '' 0 0",
  };
  // Stops the test if calls were lost; otherwise the range copied next would run past the end of
  // the list.
  ASSERT_GE(calls.size(), expected.size());
  // Only the first nine entries have a fixed place, the ninth being the first delete attempt. If
  // each write were tried three times, there would be 14: these nine, two more deletes and three
  // sticky note updates.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + expected.size()), expected);
  // A write is tried again by the front: each attempt is recorded once, each the same.
  for (size_t n = expected.size(); n < calls.size(); ++n)
    EXPECT_TRUE(calls[n] == expected.back() || calls[n] == "UpdateNFusen 25 'J9460' 999 ''")
        << calls[n];
  // The loop would also accept a tail of deletes alone, or none; this makes sure that the sticky
  // note update was sent.
  EXPECT_EQ(calls.back(), "UpdateNFusen 25 'J9460' 999 ''");
}

TEST_F(ShipmentServerCalls, AFrontThatCannotBeMadeIsAFailedCall) {
  // Lies over the fixture's override of the same class until the test ends, so making the front
  // fails before any recording front exists.
  com::ClassOverride failing(nuvnsykregist::kClsidNUVONSykRegistWrap,
                             [](const com::IID&, void**) { return com::E_FAIL; });
  try {
    j9460::fronts::TakeSlipNumber();
    ADD_FAILURE() << "no failure";
  } catch (const com::ComError& error) {
    // The class maker's own error code must come through unchanged, not replaced by a general one.
    EXPECT_EQ(error.hr(), com::E_FAIL);
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(ShipmentServerCalls, TheSlipsLocksAreReleasedTogether) {
  // Two holders with the same program name but different computer names, so that one can be
  // refused what the other has locked.
  const slipkit::RecordLocks screen("J9460", slipkit::RecordLocks::ScreenComputerName());
  const slipkit::RecordLocks other("J9460", "PC2");
  const slipkit::LockAnswer slip = screen.Lock("NSykh", 41);
  const slipkit::LockAnswer order = screen.Lock("NJuch", 7);
  ASSERT_TRUE(slip.locked);
  ASSERT_TRUE(order.locked);
  EXPECT_FALSE(other.Lock("NSykh", 41).locked);
  // Takes the numbers that the locks were answered with, not the table names or record ids.
  j9460::fronts::UnlockSlipRecords(slip.number, order.number);
  for (const auto& [table, id] : {std::pair{"NSykh", 41}, std::pair{"NJuch", 7}}) {
    SCOPED_TRACE(table);
    // Only a released record can be locked from the other computer, so this proves the release for
    // the slip and for the order separately.
    const slipkit::LockAnswer again = other.Lock(table, id);
    EXPECT_TRUE(again.locked);
    other.Unlock(again.number);
  }
  // None held: nothing to release.
  EXPECT_NO_THROW(j9460::fronts::UnlockSlipRecords(0, 0));
}

// The condition row's sent columns, "name=value" joined by " ".
std::string SentColumns(ado::Recordset& rows) {
  // The order here is the order in the joined text, so the expected strings must follow it.
  static const char* const kColumns[] = {"NSykhID",
                                         "NSykhYmd1F",
                                         "NSykhYmd1T",
                                         "NSykhDennoF",
                                         "NSykhDennoT",
                                         "NTmsmTcd",
                                         "NSykhTmei",
                                         "NSmsmScd",
                                         "NSykdMei",
                                         "NSykhInputDateF",
                                         "NSykhInputDateT",
                                         "NSykhInputUserID",
                                         "NSykhConditionClass",
                                         "NSykhApprovalType"};
  std::string out;
  for (const char* column : kColumns) {
    const Variant value = rows.GetValue(column);
    // A column left null or empty counts as not sent. A blank string is neither and is shown.
    if (value.IsNull() || value.IsEmpty())
      continue;
    out += (out.empty() ? "" : " ") + std::string(column) + "=" + value.ToText();
  }
  return out;
}

TEST_F(ShipmentServerCalls, NavigationSendsTheConditionRowsWithAndWithoutOwnSlipsOnly) {
  const struct {
    const char* name;
    bool ownSlipsOnly;
    const char* newSlip;
    const char* stored;
  } cases[] = {
      {"every clerk's slips", false, "NSykhID=2147483647", "NSykhID=41"},
      {"own slips only", true, "NSykhID=2147483647 NSykhInputUserID=yamada",
       "NSykhID=41 NSykhInputUserID=yamada"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh navigation for each case, so no condition is carried over from the one before.
    j9460::SlipNavigation navigation;
    ado::RecordsetPtr first = Empty("NSykhID");
    navigation.BuildStepCondition(*first, 0, c.ownSlipsOnly, u"yamada");
    EXPECT_EQ(SentColumns(*first), c.newSlip);
    EXPECT_TRUE(navigation.plainNavigation());
    ado::RecordsetPtr next = Empty("NSykhID");
    navigation.BuildStepCondition(*next, 41, c.ownSlipsOnly, u"yamada");
    EXPECT_EQ(SentColumns(*next), c.stored);
  }

  // A search's condition: what is not 0 or empty is sent; its input user stays on the steps
  // after it whatever the clerk's setting.
  j9460::ShipmentSearchCondition search;
  search.slipId = 2147483647;
  search.dateTo = 20240531;
  search.partnerCode.AssignUtf8("000123");
  // A single space is not empty, so it is sent. In the expected text it gives two spaces after
  // "NSykhInputUserID=": the value, then the separator.
  search.inputUser.AssignUtf8(" ");
  // Negative but not 0, so it is sent; the start date, left unset, is missing from the row.
  search.conditionClass = -1;
  j9460::SlipNavigation navigation;
  ado::RecordsetPtr searched = Empty("NSykhID");
  navigation.BuildSearchCondition(*searched, search);
  EXPECT_EQ(SentColumns(*searched),
            "NSykhID=2147483647 NSykhYmd1T=20240531 NTmsmTcd=000123 NSykhInputUserID=  "
            "NSykhConditionClass=-1");
  EXPECT_EQ(navigation.lastCondition(), search);
  navigation.MarkSearched();
  ado::RecordsetPtr step = Empty("NSykhID");
  // Own slips only is on and the clerk is yamada, yet the search's blank user must remain. Only
  // the slip id changes, from 2147483647 to 52.
  navigation.BuildStepCondition(*step, 52, true, u"yamada");
  EXPECT_EQ(SentColumns(*step),
            "NSykhID=52 NSykhYmd1T=20240531 NTmsmTcd=000123 NSykhInputUserID=  "
            "NSykhConditionClass=-1");
}

}  // namespace
