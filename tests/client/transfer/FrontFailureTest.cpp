// A slip front that cannot be created in the middle of a transfer pass: the quotation,
// shipment and purchase-order types throw, and the pass rejects the line with "F" (its slip's
// further lines unmarked, as every rejected slip's) and goes on with the next slips.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ImportSite.h"
#include "client/transfer/HachuItems.h"
#include "client/transfer/HanyoHachu.h"
#include "client/transfer/HanyoMit.h"
#include "client/transfer/HanyoNSyk.h"
#include "client/transfer/MitItems.h"
#include "client/transfer/NSykItems.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/interfaces/EstimateInterfaces.h"
#include "server/order/NJucRegistWrapInterface.h"
#include "server/shipment/NSykRegistWrapInterface.h"

namespace {

using transfer_test::ItemValues;

// Imports four lines making three slips while an override makes one creation of the slip front
// fail, then compares the log and the stored numbers. The table gives for each slip type the front
// to override, the importer, a line builder and a query, so one loop serves all three. The real
// front is created before the override takes its place, and the override hands it out again for
// the other requests. Slips 1 and 3 have to be stored, and both lines of slip 2 end up in the log.
struct Case {
  std::string what;
  com::CLSID front;
  std::function<std::unique_ptr<transfer::CHanyoBase>()> make;
  std::function<std::string(int32_t)> line;
  std::string count;  // the slips of the type stored, by number
};

// Gives the braced lists of the table a parameter type to convert to, and pairs them with the item
// layout of their slip type.
std::string Line(const transfer_test::BuildItems& build, ItemValues items) {
  return transfer_test::CommaLine(build, items);
}

class FrontFailureTest : public transfer_test::ImportSite {};

TEST_F(FrontFailureTest, TheLineAndItsSlipAreRejectedAndThePassGoesOn) {
  // The three types store into different tables, so they can use the same slip numbers 1 to 3
  // without clashing.
  const std::vector<Case> cases = {
      {"quotation", components::kClsidEstimateReader,
       [] { return std::make_unique<transfer::CHanyoMit>(); },
       [](int32_t n) {
         // The keys are positions in the quotation's layout, with the slip number in item 5. The
         // figures in items 44, 46 and 48 agree: 2 * 400 = 800.
         return Line(transfer::BuildMitItems, {{1, "4"},
                                               {2, "0"},
                                               {3, "20240515"},
                                               {5, std::to_string(n)},
                                               {6, "C002"},
                                               {15, "20240510"},
                                               {17, "0002"},
                                               {19, "201"},
                                               {32, "P004"},
                                               {33, "0"},
                                               {41, "0000"},
                                               {44, "2"},
                                               {46, "400"},
                                               {48, "800"},
                                               {51, "0"},
                                               {58, "10"}});
       },
       "SELECT NMithDenno FROM NMith ORDER BY NMithDenno"},
      {"shipment", nuvnsykregist::kClsidNUVONSykRegistWrap,
       [] { return std::make_unique<transfer::CHanyoNSyk>(); },
       [](int32_t n) {
         // In this layout the slip number is item 4, and the same figures stand in items 43, 45
         // and 47.
         return Line(transfer::BuildNSykItems, {{1, "2"},
                                                {2, "20240515"},
                                                {4, std::to_string(n)},
                                                {5, "C002"},
                                                {16, "0002"},
                                                {18, "201"},
                                                {31, "P004"},
                                                {32, "0"},
                                                {40, "0000"},
                                                {43, "2"},
                                                {45, "400"},
                                                {47, "800"},
                                                {57, "10"}});
       },
       "SELECT NSykhDenno FROM NSykh WHERE NSykhDkbn = 25 ORDER BY NSykhDenno"},
      {"purchase order", nuvnjucregist::kClsidNUVONJucRegistWrap,
       [] { return std::make_unique<transfer::CHanyoHachu>(); },
       [](int32_t n) {
         // Here the slip number is item 6, the partner is a supplier, and items 39, 41 and 42 hold
         // 2 * 300 = 600.
         return Line(transfer::BuildHachuItems, {{1, "2"},
                                                 {4, "20240515"},
                                                 {6, std::to_string(n)},
                                                 {7, "S001"},
                                                 {16, "0003"},
                                                 {18, "201"},
                                                 {27, "P004"},
                                                 {28, "0"},
                                                 {36, "0000"},
                                                 {39, "2"},
                                                 {41, "300"},
                                                 {42, "600"}});
       },
       "SELECT NJuchDenno FROM NJuch WHERE NJuchDkbn = 85 ORDER BY NJuchDenno"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Created before the override exists; afterwards this request would reach the override, be
    // counted and shift the failure.
    com::ComPtr<com::IUnknown> real;
    ASSERT_TRUE(com::SUCCEEDED(
        com::CreateInstance(c.front, com::IUnknown::kIid, reinterpret_cast<void**>(&real))));
    // The first line makes the front three times (number, product check, detail row); the
    // fourth, the second slip's number check, fails.
    int created = 0;
    // Lives until the end of this iteration, so the next case starts without it. It refers to
    // created and real, which are declared earlier and therefore outlive it.
    com::ClassOverride failing(c.front, [&](const com::IID& iid, void** out) {
      // Requests 1 to 3 serve the first line, the fourth fails, and from the fifth on the real
      // front is handed out again, which lets slip 3 through. A change in how many fronts the
      // importer creates for a line moves the failure to another step.
      return ++created == 4 ? com::E_FAIL : real->QueryInterface(iid, out);
    });
    const auto slipType = c.make();
    // Slip 2 has two lines, so the log also shows what happens to the line after the failed one.
    const auto outcome = ImportLines(*slipType, {c.line(1), c.line(2), c.line(2), c.line(3)});
    // The first line of slip 2 carries "F" and the second a blank, in file order. Slips 1 and 3
    // must not appear, since the whole log is compared.
    EXPECT_EQ(outcome.log, transfer::WithCheckLetter(c.line(2), 0, 'F') + "\r\n" +
                               transfer::WithCheckLetter(c.line(2), 0, ' ') + "\r\n");
    std::vector<int32_t> stored;
    auto query = session().Prepare(c.count);
    while (query.Step())
      stored.push_back(query.Get(0).ToI4());
    // Number 3 proves that the pass went on after the failure, and the missing 2 that no part of
    // the rejected slip was stored as a header.
    EXPECT_EQ(stored, (std::vector<int32_t>{1, 3}));
  }
}

}  // namespace
