// What the order screen looks up on the sample company: the company's term and the master access,
// the project classes, the expansion item names, the clerk's rights, an approver's short name,
// the last prices after slips registered through the order server and the prices of the rate
// calculation. Each lookup whose component fails, or cannot be made, shows the error with the
// screen's caption and leaves its neutral answer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "client/common/Utility.h"
#include "client/order/J5240Doc.h"
#include "client/order/OrderLookups.h"
#include "host/BookCheck.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/SalesScreenInterfaces.h"
#include "platform/components/interfaces/ScreenInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/sample/SampleCompany.h"
#include "platform/ui/UserProfile.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "tests/client/order/OrderFormFixture.h"
#include "tests/support/BooksSite.h"

namespace {

using com::Currency;
using com::Variant;
namespace sample = components::sample;

// The text every box should carry when a component cannot be made. It comes from the same code,
// E_FAIL, that Unmakeable answers with, so those boxes can be compared exactly; boxes after a
// dropped table are only checked for having some text.
const std::string kCannotMake = com::ComError::DescribeHResult(com::E_FAIL);

// Makes the class `clsid` fail to be created, whichever interface is asked for. Callers keep the
// returned object in a block of its own, so the refusal covers just the call inside it and the box
// is looked at afterwards.
com::ClassOverride Unmakeable(const com::CLSID& clsid) {
  return com::ClassOverride(clsid, [](const com::IID&, void**) { return com::E_FAIL; });
}

// Runs with both modes of the screen open: `order_` for orders received and `purchase_` for
// purchase orders. Each has lookups of its own, so a test can show that what is loaded or refused
// in one does not answer for the other.
class OrderLookupsTest : public order_test::OrderFormFixture {
 protected:
  void SetUp() override {
    OrderFormFixture::SetUp();
    // An ASSERT that fails in the base SetUp leaves only that function, so the failure has to be
    // asked for here before screens are opened on a half-built fixture.
    if (!HasFatalFailure())
      OpenBoth();
  }
  // The one box shown since the last look: its text, with the screen's caption checked.
  std::string OneBox(const j5240::CJ5240Doc& doc) {
    // These are EXPECTs because an ASSERT cannot be used in a function that returns a value; the
    // empty test below therefore guards the access to `boxes[0]`.
    EXPECT_EQ(answers.boxes.size(), 1u);
    if (answers.boxes.empty())
      return {};
    // Caption and icon are read before TakeBoxes, which empties the list, so that the next OneBox
    // again counts from zero.
    EXPECT_EQ(answers.boxes[0].caption, doc.caption());
    EXPECT_EQ(answers.boxes[0].type & ui::MB_ICONMASK, ui::MB_ICONEXCLAMATION);
    return TakeBoxes().front();
  }
};

TEST_F(OrderLookupsTest, TheMastersAreLoadedUpToTheLatestTerm) {
  j5240::MasterAccess& masters = order_->masters();
  // Dates are whole numbers in the form yyyymmdd, so the latest term is simply the one with the
  // largest end date.
  EXPECT_EQ(masters.latestTermEnd(), 20260331);
  // Masters and readers are numbered from 1, not 0, and there is one reader fewer than there are
  // masters.
  for (int k = 1; k <= 5; ++k)
    EXPECT_NE(masters.master(k), nullptr) << k;
  for (int k = 1; k <= 4; ++k)
    EXPECT_NE(masters.reader(k), nullptr) << k;
  EXPECT_EQ(order_->companyDates().startDate, 20190401);

  // A later term of the same end date as another is read, and the refresh makes all again.
  Insert("CompTerm", {{"CompTermID", Variant(int32_t{9})},
                      {"CompTermStartDate", Variant(int32_t{20260401})},
                      {"CompTermEndDate", Variant(int32_t{20270331})},
                      {"CompTermTaxPayMode", Variant(int16_t{0})}});
  // Ends on the same day as term 9 but starts a month later, so the largest end date, 20270331, is
  // shared by two rows and the refresh has to cope with the tie.
  Insert("CompTerm", {{"CompTermID", Variant(int32_t{10})},
                      {"CompTermStartDate", Variant(int32_t{20260501})},
                      {"CompTermEndDate", Variant(int32_t{20270331})},
                      {"CompTermTaxPayMode", Variant(int16_t{0})}});
  const nuvclient::CNUVOMaster2* before = masters.master(4);
  int32_t message = 0;
  // Answers 1 when the masters were made; the new end date is seen only after this call, since the
  // rows above were inserted behind the back of the loaded masters.
  EXPECT_EQ(masters.CreateMasterAccess(message), 1);
  EXPECT_EQ(masters.latestTermEnd(), 20270331);
  EXPECT_NE(masters.master(4), nullptr);
  (void)before;
  EXPECT_TRUE(answers.boxes.empty());

  // Without a term nothing is loaded and the fourth and fifth objects are not made again.
  session().Execute("DELETE FROM CompTerm");
  // Set back to 0 so that the message checked below can only come from this call.
  message = 0;
  EXPECT_EQ(masters.CreateMasterAccess(message), 0);
  EXPECT_EQ(message, j5240::MasterAccess::kNoTermMessage);
  // The end date falls back to 0 and does not stay at 20270331 from the refresh before.
  EXPECT_EQ(masters.latestTermEnd(), 0);
  // A company without a term cannot open the screen at all: no document comes back and the user
  // gets one of the stored message texts.
  EXPECT_EQ(mainFrame_->OpenScreen("J5240"), nullptr);
  EXPECT_EQ(TakeBoxes().front(), nuvclient::CUtility::LoadMessageText(469));
}

TEST_F(OrderLookupsTest, TheCompanysTermThatFailsIsShownAndStopsTheMasters) {
  {
    auto failing = Unmakeable(components::kClsidCompanyDataComponent);
    // 2 stands for a lookup that failed, as distinct from the 0 that CreateMasterAccess gives when
    // the company merely has no term.
    EXPECT_EQ(order_->masters().ReadCompanyTerm(), 2);
  }
  EXPECT_EQ(OneBox(*order_), kCannotMake);
  // The component can be made again, but its query now fails. The answer is the same 2, with the
  // error's own text in the box.
  session().Execute("DROP TABLE CompTerm");
  EXPECT_EQ(order_->masters().ReadCompanyTerm(), 2);
  EXPECT_FALSE(OneBox(*order_).empty());
}

TEST_F(OrderLookupsTest, ProjectClassesAreReadInCodeOrderFromTheirStartDates) {
  // Class 2 is inserted before class 1, so the order of the results below cannot come from the
  // order of the rows.
  Insert("PjClass", {{"PjClassCode", Variant("2")},
                     {"PjClassShortName", Variant("工事番号")},
                     {"PjClassCodeLen", Variant(int16_t{6})},
                     {"PjClassFillZero", Variant(int32_t{1})}});
  // The short name has eight characters and the check below expects the first six.
  Insert("PjClass", {{"PjClassCode", Variant("1")},
                     {"PjClassShortName", Variant("案件分類名称長め")},
                     {"PjClassCodeLen", Variant(int16_t{4})},
                     {"PjClassFillZero", Variant(int32_t{0})}});
  // Class 2 starts one day before the company's data, class 3 on its first day.
  session().Execute("UPDATE CompLast SET CompLastIntroduceDatePj2 = 20190331");
  // A new document is opened because the fixture's own were opened before these rows existed; the
  // classes are read as the document opens, with no call to LoadProjectClasses here.
  j5240::CJ5240Doc* doc = OpenDocument("J5240");
  ASSERT_NE(doc, nullptr);
  // A reference, not a copy: the checks after the failed load below look at the same array through
  // it. Class code n sits at index n - 1.
  const auto& classes = doc->lookups().projectClasses();
  EXPECT_EQ(classes[0].inUse, 1);
  EXPECT_EQ(classes[0].codeLength, 4);
  EXPECT_EQ(classes[0].fillZero, 0);
  // A short name longer than its room is cut to it.
  EXPECT_EQ(classes[0].shortName.Utf8(), "案件分類名称");
  // 20190331 lies before the company's start date 20190401, so the class is not in use, yet its
  // length and name are still filled in.
  EXPECT_EQ(classes[1].inUse, 0);
  EXPECT_EQ(classes[1].startDate, 20190331);
  EXPECT_EQ(classes[1].codeLength, 6);
  EXPECT_EQ(classes[1].shortName.Utf8(), "工事番号");
  // Class 3 has no row in PjClass. It still counts as in use, because that follows from its start
  // date and not from the row; only its code length stays 0.
  EXPECT_EQ(classes[2].inUse, 1);
  EXPECT_EQ(classes[2].codeLength, 0);
  EXPECT_TRUE(answers.boxes.empty());

  {
    auto failing = Unmakeable(components::kClsidProjectClassList);
    doc->lookups().LoadProjectClasses();
  }
  EXPECT_EQ(OneBox(*doc), kCannotMake);
  // A failed load does not keep the earlier classes: the length of class 1 goes from 4 back to 0.
  EXPECT_EQ(classes[0].codeLength, 0);
  session().Execute("DROP TABLE PjClass");
  doc->lookups().LoadProjectClasses();
  EXPECT_FALSE(OneBox(*doc).empty());
}

TEST_F(OrderLookupsTest, ExpansionItemNamesAreTheModesKinds) {
  // Kinds 11 and 13 are shared by both modes, 21 belongs to orders received and 31 to purchase
  // orders. Kind 40 belongs to neither and must turn up in no list.
  for (const auto& [kind, name] : std::vector<std::pair<int16_t, const char*>>{
           {11, "商品項目1"}, {13, "商品項目3"}, {21, "売上項目1"}, {31, "仕入項目1"}, {40, "他"}})
    Insert("HanExpItem", {{"HanExpItemSkbn", Variant(kind)}, {"HanExpItemName", Variant(name)}});
  order_->lookups().LoadSalesExpansionItems();
  purchase_->lookups().LoadSalesExpansionItems();
  // The slot follows from the kind, not from the order of rows: 11 goes to slot 0, 13 to slot 2
  // and 21 to slot 3. Slots without a row stay empty, so the names do not close up.
  const std::array<std::u16string, 6> orderNames = {u"商品項目1", u"", u"商品項目3",
                                                    u"売上項目1", u"", u""};
  const std::array<std::u16string, 6> purchaseNames = {u"商品項目1", u"", u"商品項目3",
                                                       u"仕入項目1", u"", u""};
  EXPECT_EQ(order_->lookups().itemNames(), orderNames);
  EXPECT_EQ(purchase_->lookups().itemNames(), purchaseNames);
  {
    auto failing = Unmakeable(components::kClsidExpansionItems);
    order_->lookups().LoadSalesExpansionItems();
  }
  EXPECT_EQ(OneBox(*order_), kCannotMake);
  // Unlike the project classes, the names already loaded survive a failed load.
  EXPECT_EQ(order_->lookups().itemNames(), orderNames);
  session().Execute("DROP TABLE HanExpItem");
  purchase_->lookups().LoadSalesExpansionItems();
  EXPECT_FALSE(OneBox(*purchase_).empty());
  EXPECT_EQ(purchase_->lookups().itemNames(), purchaseNames);
}

TEST_F(OrderLookupsTest, TheClerksRightsAreTheOnesTheServerChecks) {
  j5240::OrderLookups& lookups = order_->lookups();
  // The user is the one logged in according to UserProfile, whereas QueryApprovalRight is told
  // whom to ask about.
  lookups.LoadUserAuthority();
  EXPECT_EQ(lookups.grossProfitRight(), 1);
  // yamada may change order slips but not approve them, until given the right for program 11.
  EXPECT_FALSE(lookups.QueryApprovalRight("yamada", ""));
  EXPECT_FALSE(purchase_->lookups().QueryApprovalRight("yamada", ""));
  // Gives yamada the right in one program only, which is why the order screen says yes below and
  // the purchase screen still says no.
  Insert("UserAuthority", {{"UserAuthorityUserID", Variant("yamada")},
                           {"UserAuthorityProgram", Variant(int32_t{11})},
                           {"UserAuthorityRights", Variant(int32_t{3})},
                           {"UserAuthorityArari", Variant(int16_t{1})}});
  EXPECT_TRUE(lookups.QueryApprovalRight("yamada", ""));
  EXPECT_FALSE(purchase_->lookups().QueryApprovalRight("yamada", ""));
  // Shows that the purchase screen can say yes, so its refusals for yamada are real answers.
  EXPECT_TRUE(purchase_->lookups().QueryApprovalRight("admin", ""));
  // suzuki sees no costs.
  ui::UserProfile::SetLoginUserId("suzuki");
  // The right is kept from the last load; a change of login shows only after loading again.
  lookups.LoadUserAuthority();
  EXPECT_EQ(lookups.grossProfitRight(), 0);
  ui::UserProfile::SetLoginUserId("yamada");
  EXPECT_TRUE(answers.boxes.empty());

  // Failing lookups: no right, and the error shown.
  lookups.LoadUserAuthority();
  // Has to be 1 here, or the 0 after the failure would not prove that the right was taken away.
  ASSERT_EQ(lookups.grossProfitRight(), 1);
  {
    auto failing = Unmakeable(components::kClsidUserMaster);
    lookups.LoadUserAuthority();
  }
  EXPECT_EQ(OneBox(*order_), kCannotMake);
  EXPECT_EQ(lookups.grossProfitRight(), 0);
  {
    // The approval question goes through a different component from the one LoadUserAuthority
    // uses, so each is made to fail separately. yamada holds the right by now, so the refusal
    // comes from the failure.
    auto failing = Unmakeable(components::kClsidUserIdentityLookup);
    EXPECT_FALSE(lookups.QueryApprovalRight("yamada", ""));
  }
  EXPECT_EQ(OneBox(*order_), kCannotMake);
  // Loaded once more while the table is still there, so that the 0 further down is again the
  // result of a failure.
  lookups.LoadUserAuthority();
  session().Execute("DROP TABLE UserAuthority");
  lookups.LoadUserAuthority();
  EXPECT_FALSE(OneBox(*order_).empty());
  EXPECT_EQ(lookups.grossProfitRight(), 0);
  EXPECT_FALSE(lookups.QueryApprovalRight("yamada", ""));
  EXPECT_FALSE(OneBox(*order_).empty());
}

TEST_F(OrderLookupsTest, AnApproversShortNameIsFoundWhateverTheCase) {
  j5240::OrderLookups& lookups = order_->lookups();
  EXPECT_EQ(lookups.GetApproverName("yamada"), "山田");
  EXPECT_EQ(lookups.GetApproverName("YAMADA"), "山田");
  // An unknown user gives an empty name and no box; the failures below give the same empty name,
  // and only the box tells the two apart.
  EXPECT_EQ(lookups.GetApproverName("nobody"), "");
  EXPECT_TRUE(answers.boxes.empty());
  {
    auto failing = Unmakeable(components::kClsidUserMaster);
    EXPECT_EQ(lookups.GetApproverName("yamada"), "");
  }
  EXPECT_EQ(OneBox(*order_), kCannotMake);
  session().Execute("DROP TABLE SysUser");
  EXPECT_EQ(lookups.GetApproverName("yamada"), "");
  EXPECT_FALSE(OneBox(*order_).empty());
}

TEST_F(OrderLookupsTest, TheLastFivePricesAreThoseOfThePartysLatestSlips) {
  books_test::Fronts fronts;
  // Orders registered through the order server, then six sales of the product: the prices are
  // those the party was charged on its latest sales.
  for (int64_t price : {901, 902}) {
    // These two orders are priced 901 and 902, far from the sales below, so an order wrongly
    // counted among the last prices would be noticed at once.
    int32_t id = 0;
    ASSERT_EQ(fronts.InsertOrder(
                  80,
                  books_test::OrderSlip(80, sample::kCustomerTokyo,
                                        {{.product = sample::kProductNotebook, .price = price}}),
                  id),
              com::S_OK)
        << LastError();
  }
  // Six sales for five places: the oldest, at 101, must drop out.
  for (int64_t price : {101, 102, 103, 104, 105, 106}) {
    books_test::ClientSlip slip = books_test::SalesSideSlip(50, sample::kCustomerTokyo);
    books_test::AddGoods(slip, {.product = sample::kProductNotebook, .price = price});
    int32_t id = 0;
    ASSERT_EQ(fronts.InsertSlip(50, slip, id), com::S_OK) << LastError();
  }
  // The slips were written through the servers, so the books are checked before their prices are
  // relied on.
  for (const host::BookDifference& d : host::CheckBooks(session()))
    ADD_FAILURE() << host::Describe(d);

  j5240::OrderSlipBlock& block = order_->working();
  // LoadLastPrices takes the party from the header and the product from the line whose number it
  // is given, so both must be in the working block before the call.
  block.header.NJuchLink1OldID = sample::kCustomerTokyo;
  block.lines[3].NJucdNSmsmOldID = sample::kProductNotebook;
  std::array<j5240::LastPriceEntry, j5240::OrderLookups::kLastPrices> entries{};
  EXPECT_EQ(order_->lookups().LoadLastPrices(3, entries), 5);
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].date, books_test::kSlipDate);
    // Newest first: entry 0 is 106 and entry 4 is 102. All six slips carry the same date, so the
    // date alone cannot settle this order.
    EXPECT_EQ(entries[i].price, Currency::Int(106 - static_cast<int64_t>(i)));
    EXPECT_EQ(entries[i].Mark(), u"抜");
    EXPECT_EQ(entries[i].Name(), u"品名");
  }
  EXPECT_TRUE(answers.boxes.empty());
  // None for a product never ordered by the party.
  block.lines[3].NJucdNSmsmOldID = sample::kProductPen;
  EXPECT_EQ(order_->lookups().LoadLastPrices(3, entries), 0);
  {
    auto failing = Unmakeable(nuvnjucregist::kClsidNUVONJucRegistWrap);
    // Back to the product that does have sales, so that the 0 below comes from the failure and not
    // from a lack of slips.
    block.lines[3].NJucdNSmsmOldID = sample::kProductNotebook;
    EXPECT_EQ(order_->lookups().LoadLastPrices(3, entries), 0);
  }
  EXPECT_EQ(OneBox(*order_), kCannotMake);
}

TEST_F(OrderLookupsTest, RateCalculationPricesFollowTheLinesTaxInclusionAndDecimals) {
  j5240::OrderSlipBlock& block = order_->working();
  block.header.NJuchYmd1 = 20240515;
  block.header.NJuchNTmsmKake = 7;
  j5240::OrderSlipLine& line = block.lines[0];
  line.NJucdNSmsmScd.AssignUtf8("P006");
  line.NJucdTaxRate = Currency::Text("0.08");
  line.NJucdTaxRateShi = Currency::Text("0.08");
  // The product's own prices are 150 and 80. With tax included they become 150 × 1.08 = 162 and 80
  // × 1.08 = 86.4; a line with no decimals brings the cost to 86, while two or three decimals keep
  // 86.4.
  const struct {
    int16_t included;
    int16_t decimals;
    const char* standard;
    const char* cost;
  } cases[] = {
      {0, 0, "150", "80"}, {1, 0, "162", "86"}, {1, 3, "162", "86.4"}, {1, 2, "162", "86.4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.included) + "/" + std::to_string(c.decimals));
    line.NJucdKomi = c.included;
    line.NJucdTketa = c.decimals;
    j5240::RateCalcPrices prices;
    ASSERT_EQ(order_->lookups().LoadRateCalcData(0, prices), 1);
    // The class is the 7 put into the header above, not something read from the product.
    EXPECT_EQ(prices.customerRateClass, 7);
    EXPECT_EQ(prices.standardPrice, Currency::Text(c.standard));
    EXPECT_EQ(prices.cost, Currency::Text(c.cost));
    EXPECT_EQ(prices.priceDecimals, c.decimals);
  }
  EXPECT_TRUE(answers.boxes.empty());
  line.NJucdNSmsmScd.AssignUtf8("NONE");
  j5240::RateCalcPrices prices;
  // A value left over on purpose: the 0 expected after the call shows that an unknown product
  // clears the prices it was handed.
  prices.customerRateClass = 3;
  EXPECT_EQ(order_->lookups().LoadRateCalcData(0, prices), 0);
  EXPECT_EQ(prices.customerRateClass, 0);
  {
    auto failing = Unmakeable(components::kClsidMasterCodeQueryComponent);
    line.NJucdNSmsmScd.AssignUtf8("P006");
    EXPECT_EQ(order_->lookups().LoadRateCalcData(0, prices), 0);
  }
  // OneBox insists on exactly one box, so this also shows that the unknown code before it raised
  // none.
  EXPECT_EQ(OneBox(*order_), kCannotMake);
  EXPECT_EQ(prices.standardPrice, Currency());
}

}  // namespace
