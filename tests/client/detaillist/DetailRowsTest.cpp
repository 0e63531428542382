// The rows of a detail list on a real site: slips of the three kinds registered through the
// sales slip front, the detail row source asked for a table of conditions (period, item ranges,
// go-to types, separate-detail type 20, slip-kind switches), every total row checked against
// the plain sum of the stored lines it covers, and the document fetching them in batches of
// RefFetchCache rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/detaillist/J6390Doc.h"
#include "client/detaillist/NDfDetailRow.h"
#include "client/detaillist/P9470Doc.h"
#include "platform/components/interfaces/DetailListInterfaces.h"
#include "tests/client/detaillist/ConditionRows.h"
#include "tests/client/detaillist/DetailListSite.h"

namespace {

using com::Currency;
using com::Variant;
using components::IDetailRowSource;
using detaillist_test::SlipToRegister;
namespace sample = components::sample;

using Items = detaillist_test::ConditionItems;

// Each test starts by registering the same seven slips. Most tests then read a list back as flat
// records and compare it with SQL run directly on the stored slips, so result and expectation are
// reached by different ways. List drains the row source batch by batch, and CheckTotals walks the
// records in order, remembering which stored lines each total covers. The document tests poll
// GetRow instead, until the cache holds the whole list. The last tests change or add slips and
// compare with the totals stored on the slips.
ado::RecordsetPtr ConditionOf(const Items& items) {
  return detaillist_test::OneRow(items);
}

// One row as List flattens it, whatever its kind. Types 1 and 2 are headings and 3 is a slip line;
// 4, 5, 6 and 7 are the totals of a slip, the second level, the first level and the whole list.
// Types 8, 10, 12 and 14 split those totals by rate, in the same order, and 9, 11, 13 and 15 carry
// their tax. List fills the record by position, so the field order must match its push_back.
struct ListedRow {
  int32_t type;
  int32_t slip;
  int16_t line;
  std::string code;
  Currency quantity, amount, cost;
  std::string rate, tax;
};

class DetailRowsTest : public detaillist_test::DetailListSite {
 protected:
  // The expected tables are worked out from these figures, so changing a date, partner, product or
  // number of lines affects several cases. The fourth value is 1 on S2 and P2, the slips that the
  // cash switches pick or leave out. S1 and S3 share a partner and both have a tea line, which is
  // why grouping by partner and by product lists them in different orders.
  void SetUp() override {
    DetailListSite::SetUp();
    // A fatal failure in the base set-up returns from that function alone, so it has to be asked
    // for here before slips are registered on a site that is not ready.
    if (HasFatalFailure())
      return;
    using sample::kProductDetergent, sample::kProductPen, sample::kProductTea,
        sample::kProductTissue;
    slips_["S1"] = Register({50,
                             sample::kCustomerTokyo,
                             20240510,
                             0,
                             {{kProductTea, sample::kWarehouseMain, 2, 100},
                              {kProductDetergent, sample::kWarehouseMain, 1, 300}},
                             true});
    slips_["S2"] = Register(
        {50, sample::kCustomerOsaka, 20240515, 1, {{kProductPen, sample::kWarehouseMain, 3, 50}}});
    slips_["S3"] = Register({50,
                             sample::kCustomerTokyo,
                             20240520,
                             0,
                             {{kProductTissue, sample::kWarehouseMain, 5, 20},
                              {kProductTea, sample::kWarehouseMain, 1, 100}}});
    slips_["P1"] = Register({10,
                             sample::kSupplierHokkaido,
                             20240512,
                             0,
                             {{kProductTea, sample::kWarehouseMain, 4, 60}}});
    slips_["P2"] = Register({10,
                             sample::kSupplierKyushu,
                             20240518,
                             1,
                             {{kProductPen, sample::kWarehouseMain, 10, 30},
                              {kProductTissue, sample::kWarehouseMain, 2, 40}}});
    slips_["H1"] = Register({30,
                             sample::kCustomerTokyo,
                             20240511,
                             0,
                             {{kProductTissue, sample::kWarehouseMain, 2, 20}}});
    slips_["H2"] = Register(
        {30, sample::kCustomerOsaka, 20240516, 0, {{kProductPen, sample::kWarehouseMain, 1, 50}}});
  }

  // Reads a whole list through a source of its own. As the function returns a value, the ASSERT
  // macros of GoogleTest cannot be used in it: a failed call is recorded and the reading goes on.
  std::vector<ListedRow> List(int32_t screenKind, const Items& items) {
    com::ComPtr<IDetailRowSource> source =
        Create<IDetailRowSource>(components::kClsidDetailRowSource);
    EXPECT_EQ(source->OpenDetails(ConditionOf(items).get(), screenKind), com::S_OK) << LastError();
    std::vector<ListedRow> rows;
    // The batch is read before the end is asked for, so the rows of the last batch are kept. Four
    // rows are fewer than the five lines of the sales slips alone, so the full sales list has to
    // be joined from several batches.
    for (int16_t end = 0; end == 0;) {
      com::ComPtr<com::IUnknown> unknown;
      EXPECT_EQ(source->GetNextRows(4, unknown), com::S_OK);
      ado::RecordsetPtr batch = unknown.As<ado::Recordset>();
      EXPECT_TRUE(batch);
      EXPECT_LE(batch->RecordCount(), 4);
      // A batch may be empty, and MoveFirst is an error on an empty ADO recordset.
      if (batch->RecordCount() > 0) {
        for (batch->MoveFirst(); !batch->IsEOF(); batch->MoveNext()) {
          auto text = [&](const char* c) {
            const Variant v = batch->GetValue(c);
            return v.IsNull() || v.IsEmpty() ? std::string() : v.ToText();
          };
          auto money = [&](const char* c) {
            const Variant v = batch->GetValue(c);
            return v.IsNull() || v.IsEmpty() ? Currency() : v.ToCy();
          };
          auto number = [&](const char* c) {
            const Variant v = batch->GetValue(c);
            return v.IsNull() || v.IsEmpty() ? 0 : v.ToI4();
          };
          rows.push_back({number("NDfDtRowType"), number("NDfhID"),
                          static_cast<int16_t>(number("NDfEda")), text("NDfDtCode"),
                          money("NDfSuryo"), money("NDfKingaku"), money("NDfGenka"),
                          text("NDfTaxRate"), text("NDfZeigaku")});
        }
      }
      EXPECT_EQ(source->IsEndOfRows(&end), com::S_OK);
    }
    return rows;
  }

  // The stored lines' sums: quantity, amount, cost and the tax they carry.
  struct Sums {
    Currency quantity, amount, cost, tax;
  };
  // Looks up each line by slip id and line number. The keys form a set, so a line that a list
  // shows twice is still summed once here, and a total that counted it twice fails. Parameters are
  // bound from 1 but columns are read from 0; the tax is columns 3 and 4 together, with null as
  // zero.
  static Sums StoredSums(const std::set<std::pair<int32_t, int16_t>>& lines) {
    Sums sums;
    for (const auto& [slip, line] : lines) {
      auto read = session().Prepare(
          "SELECT NDfSuryo, NDfKingaku, NDfGenka, NDfSotozei, NDfUchizei FROM NDf "
          "WHERE NDfNHedID = ? AND NDfEda = ?");
      read.Bind(1, Variant(slip)).Bind(2, Variant(line));
      EXPECT_TRUE(read.Step());
      auto money = [&](int c) {
        const Variant v = read.Get(c);
        return v.IsNull() ? Currency() : v.ToCy();
      };
      sums.quantity = sums.quantity + money(0);
      sums.amount = sums.amount + money(1);
      sums.cost = sums.cost + money(2);
      sums.tax = sums.tax + money(3) + money(4);
    }
    return sums;
  }

  // Every total row against the stored lines it covers; the rate rows of a total add up to it.
  static void CheckTotals(const std::vector<ListedRow>& rows, bool taxRows) {
    // The lines covered by the open slip, second level and first level, and by the whole list.
    // Each line goes into all four sets; they differ only in when they are emptied, and grand
    // never is.
    std::set<std::pair<int32_t, int16_t>> slip, second, first, grand;
    bool closedSlip = false;
    Currency rateSum;
    // Points at one of the four sets rather than a copy, so that set must keep its lines until the
    // tax row after the total has been checked.
    const std::set<std::pair<int32_t, int16_t>>* lastCover = nullptr;
    Currency lastAmount;
    for (size_t k = 0; k < rows.size(); ++k) {
      const ListedRow& row = rows[k];
      SCOPED_TRACE("row " + std::to_string(k) + " of type " + std::to_string(row.type));
      // Checks a total and prepares for the rate rows that follow it: the sum restarts at zero,
      // and the amount and the cover stay behind for the closing tax row.
      auto check = [&](const std::set<std::pair<int32_t, int16_t>>& cover) {
        const Sums sums = StoredSums(cover);
        EXPECT_EQ(row.quantity, sums.quantity);
        EXPECT_EQ(row.amount, sums.amount);
        EXPECT_EQ(row.cost, sums.cost);
        if (taxRows) {
          EXPECT_EQ(Currency::Text(row.tax), sums.tax);
        }
        lastCover = &cover;
        lastAmount = row.amount;
        rateSum = Currency();
      };
      switch (row.type) {
        // A first-level heading starts a new second level as well, while a heading of type 2
        // leaves the first level open.
        case 1:
          first.clear();
          second.clear();
          break;
        case 2:
          second.clear();
          break;
        case 3:
          // The slip's lines are dropped at the next line, not at the slip's total, because the
          // tax row still reads them through lastCover. For S1 followed by S2, row 4 checks both
          // lines of S1, rows 8 and 9 still find them, and the first line of S2 empties the set.
          if (closedSlip)
            slip.clear();
          closedSlip = false;
          for (auto* cover : {&slip, &second, &first, &grand})
            cover->insert({row.slip, row.line});
          break;
        case 4:
          check(slip);
          closedSlip = true;
          break;
        case 5:
          check(second);
          break;
        case 6:
          check(first);
          break;
        case 7:
          check(grand);
          break;
        case 8:
        case 10:
        case 12:
        case 14:
          ASSERT_TRUE(taxRows);
          rateSum = rateSum + row.amount;
          break;
        case 9:
        case 11:
        case 13:
        case 15: {
          ASSERT_TRUE(taxRows);
          ASSERT_NE(lastCover, nullptr);
          // A total of 500 with rate rows of 200 and 300 passes; if the second were missing,
          // rateSum would stay at 200 and fail. The tax row repeats the tax of the whole total, so
          // it is compared with the cover and not with the rate rows.
          EXPECT_EQ(rateSum, lastAmount) << "the rate rows add up to their total";
          EXPECT_EQ(Currency::Text(row.tax), StoredSums(*lastCover).tax);
          break;
        }
        default:
          ADD_FAILURE() << "a row type the lists do not have";
      }
    }
    // The grand total closes a list, followed by its own rate and tax rows where the list has
    // them. An empty list passes here, so the caller must compare the listed lines too.
    if (!rows.empty()) {
      EXPECT_EQ(rows.back().type, taxRows ? 15 : 7);
    }
  }

  std::map<std::string, int32_t> slips_;
};

// One condition and what it should list. A slip appears again in lines whenever another slip came
// between. By product, tea gives S1 and S3, detergent S1, tissue S3 and pen S2: five entries under
// four headings of type 1.
struct ListCase {
  const char* name;
  int32_t screenKind;
  Items items;
  std::vector<std::pair<const char*, int>> lines;  // slip and how many of its lines are listed
  std::vector<int32_t> headings;                   // the row types of headings, in order
};

// A range with one end missing is open on that side, and two ranges apply together: partners up to
// C001 leave S1 and S3, and product P002 then leaves one line of each.
TEST_F(DetailRowsTest, ListsTheLinesOfTheConditionWithTotalsOfTheStoredLines) {
  const std::vector<ListCase> cases = {
      {"every sales slip", 0, {}, {{"S1", 2}, {"S2", 1}, {"S3", 2}}, {}},
      {"the period",
       0,
       {{"sh_startdate", Variant(20240511)}, {"sh_enddate", Variant(20240520)}},
       {{"S2", 1}, {"S3", 2}},
       {}},
      {"a one-day period",
       0,
       {{"sh_startdate", Variant(20240515)}, {"sh_enddate", Variant(20240515)}},
       {{"S2", 1}},
       {}},
      {"a partner range",
       0,
       {{"sh_koumoku1_type", Variant(int16_t{1})},
        {"sh_hani1from_type", Variant("C001")},
        {"sh_hani1to_type", Variant("C001")}},
       {{"S1", 2}, {"S3", 2}},
       {}},
      {"a product range from P002 up",
       0,
       {{"sh_koumoku2_type", Variant(int16_t{2})}, {"sh_hani2from_type", Variant("P003")}},
       {{"S1", 1}, {"S2", 1}, {"S3", 1}},
       {}},
      {"two ranges together",
       0,
       {{"sh_koumoku1_type", Variant(int16_t{1})},
        {"sh_hani1to_type", Variant("C001")},
        {"sh_koumoku3_type", Variant(int16_t{2})},
        {"sh_hani3from_type", Variant("P002")},
        {"sh_hani3to_type", Variant("P002")}},
       {{"S1", 1}, {"S3", 1}},
       {}},
      {"the cash slips left out",
       0,
       {{"sh_dispcashincome", Variant(int16_t{0})}},
       {{"S1", 2}, {"S3", 2}},
       {}},
      {"only the cash slips",
       0,
       {{"sh_dispkakeproceeds", Variant(int16_t{0})}, {"sh_dispcashincome", Variant(int16_t{1})}},
       {{"S2", 1}},
       {}},
      {"by partner",
       0,
       {{"sh_goto_type", Variant(int16_t{1})}},
       {{"S1", 2}, {"S3", 2}, {"S2", 1}},
       {1, 1}},
      {"by product",
       0,
       {{"sh_goto_type", Variant(int16_t{11})}},
       {{"S1", 1}, {"S3", 1}, {"S1", 1}, {"S3", 1}, {"S2", 1}},
       {1, 1, 1, 1}},
      {"by partner, products apart",
       0,
       {{"sh_goto_type", Variant(int16_t{1})}, {"sh_betumeisai_type", Variant(int16_t{20})}},
       {{"S1", 1}, {"S3", 1}, {"S1", 1}, {"S3", 1}, {"S2", 1}},
       {1, 2, 2, 2, 1, 2}},
      {"no groups, products apart",
       0,
       {{"sh_goto_type", Variant(int16_t{21})}, {"sh_betumeisai_type", Variant(int16_t{20})}},
       {{"S1", 1}, {"S3", 1}, {"S1", 1}, {"S3", 1}, {"S2", 1}},
       {2, 2, 2, 2}},
      {"every purchase slip", 1, {}, {{"P1", 1}, {"P2", 2}}, {}},
      {"the purchases on credit only", 1, {{"sh_dispcash", Variant(int16_t{0})}}, {{"P1", 1}}, {}},
      {"purchases by supplier",
       1,
       {{"sh_goto_type", Variant(int16_t{1})}},
       {{"P1", 1}, {"P2", 2}},
       {1, 1}},
      {"every shipment slip", 2, {}, {{"H1", 1}, {"H2", 1}}, {}},
      {"shipments of a period", 2, {{"sh_startdate", Variant(20240512)}}, {{"H2", 1}}, {}},
      {"shipments by product",
       2,
       {{"sh_goto_type", Variant(int16_t{11})}},
       {{"H1", 1}, {"H2", 1}},
       {1, 1}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ListedRow> rows = List(c.screenKind, c.items);
    std::vector<std::pair<int32_t, int>> listed;
    std::vector<int32_t> headings;
    for (const ListedRow& row : rows) {
      if (row.type == 1 || row.type == 2)
        headings.push_back(row.type);
      if (row.type != 3)
        continue;
      // Neighbouring lines of one slip become a single entry with a count. Headings are gathered
      // separately, so their order is checked but not their place among the lines.
      if (listed.empty() || listed.back().first != row.slip)
        listed.push_back({row.slip, 0});
      ++listed.back().second;
    }
    std::vector<std::pair<int32_t, int>> expected;
    for (const auto& [slip, count] : c.lines)
      expected.push_back({slips_.at(slip), count});
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(headings, c.headings);
    // The shipment list has no rate or tax rows; one turning up there fails the check, and the
    // list must end on type 7.
    CheckTotals(rows, c.screenKind != IDetailRowSource::kShipmentList);
  }
}

TEST_F(DetailRowsTest, AConditionWithoutLinesHasNoRowsAndAnUnknownListIsRefused) {
  // The start date is later than every registered slip. Nothing may come back, not even a grand
  // total of zero.
  EXPECT_TRUE(List(0, {{"sh_startdate", Variant(20250101)}}).empty());
  com::ComPtr<IDetailRowSource> source =
      Create<IDetailRowSource>(components::kClsidDetailRowSource);
  // The kinds in use are 0 to 2. A refused open leaves the source unopened, so asking the same
  // object for rows gives the wrong-state error and not an empty batch.
  EXPECT_EQ(source->OpenDetails(ConditionOf({}).get(), 3), com::E_INVALIDARG);
  com::ComPtr<com::IUnknown> rows;
  EXPECT_EQ(source->GetNextRows(10, rows), com::E_UNEXPECTED) << "nothing opened yet";
  // A range text that looks like SQL is a value like any other.
  EXPECT_TRUE(List(0, {{"sh_koumoku1_type", Variant(int16_t{1})},
                       {"sh_hani1from_type", Variant("' OR 1=1 --")},
                       {"sh_hani1to_type", Variant("' OR 1=1 --")}})
                  .empty());
}

TEST_F(DetailRowsTest, TheDocumentFetchesInBatchesOfTheRegistrySize) {
  SetBatchSize(3);
  auto doc = MakeDocument<j6390::CJ6390Doc>("J6390");
  // Held in a local because the document is given a raw pointer and goes on fetching after
  // OpenDetailList has returned.
  const ado::RecordsetPtr condition = ConditionOf({{"sh_goto_type", Variant(int16_t{1})}});
  const size_t all = List(0, {{"sh_goto_type", Variant(int16_t{1})}}).size();
  // More than six rows need at least three batches of three, so the cache is seen growing more
  // than once.
  ASSERT_GT(all, 6u);
  // With the switch off the document leaves out the tax totals, and its count would no longer
  // match the one from List.
  doc->SetTaxRows(true);
  ASSERT_EQ(doc->OpenDetailList(condition.get(), "J6390", ui::HWND{}), 1);
  // Reading on past the cached rows fetches the next batch, until the source has no more.
  std::vector<int32_t> counts{doc->GetRowCount(0)};
  j6390::CNDfDetailRow row;
  // n moves on only when a row was read, so a row that has not arrived is asked for again.
  for (int32_t n = 0; n < 1000;) {
    if (doc->GetRow(n, row, 0, true) == 1) {
      ++n;
      continue;
    }
    counts.push_back(doc->GetRowCount(0));
    // Both conditions are needed: the source can be at its end while cached rows are still unread.
    if (doc->IsEndReached() == 1 && doc->GetRowCount(0) == n)
      break;
  }
  std::vector<int32_t> expected;
  // With 20 rows this gives 3, 6 and so on to 18, then 20. With 21 rows the loop also stops at 18,
  // because k stays below the total, so 21 is added only once.
  for (int32_t k = 3; k < static_cast<int32_t>(all); k += 3)
    expected.push_back(k);
  expected.push_back(static_cast<int32_t>(all));
  // The same count may be noted at several failed reads. Only neighbours are merged, so a count
  // that fell back would still show up.
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(counts, expected);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DetailRowsTest, WithoutTheTaxRowsSwitchTheTaxTotalsNeverReachTheCache) {
  auto doc = MakeDocument<j6390::CJ6390Doc>("J6390");
  const ado::RecordsetPtr condition = ConditionOf({{"sh_goto_type", Variant(int16_t{1})}});
  for (const bool taxRows : {false, true}) {
    SCOPED_TRACE(taxRows ? "tax rows" : "no tax rows");
    doc->SetTaxRows(taxRows);
    // The same document serves both passes, so its cache is emptied to keep the first pass's rows
    // out of the second.
    doc->ClearRows();
    ASSERT_EQ(doc->OpenDetailList(condition.get(), "J6390", ui::HWND{}), 1);
    std::set<int32_t> types;
    j6390::CNDfDetailRow row;
    for (int32_t n = 0; n < 1000;) {
      if (doc->GetRow(n, row, 0, true) == 1) {
        types.insert(row.rowType);
        ++n;
      } else if (doc->IsEndReached() == 1 && doc->GetRowCount(0) == n) {
        break;
      }
    }
    // Type 11 is not asked for, because grouping by partner alone makes no second level. The rate
    // rows of type 8 are expected in both passes: the switch governs only the rows that close a
    // total with its tax.
    for (const int32_t taxTotal : {9, 13, 15})
      EXPECT_EQ(types.count(taxTotal), taxRows ? 1u : 0u) << taxTotal;
    EXPECT_EQ(types.count(8), 1u);
    EXPECT_EQ(types.count(3), 1u);
  }
}

TEST_F(DetailRowsTest, TheDocumentReadsTheProjectItemsInUseAndTheirClasses) {
  for (const auto& [code, name] : {std::pair{"1", "工事"}, {"2", "部署別"}, {"3", "行事"}}) {
    auto insert = session().Prepare(
        "INSERT INTO PjClass (PjClassCode, PjClassShortName, PjClassCodeLen, PjClassFillZero) "
        "VALUES (?, ?, 4, 0)");
    insert.Bind(1, Variant(code)).Bind(2, Variant(name));
    insert.Execute();
  }
  struct Case {
    const char* name;
    int32_t base, pj1, pj2, pj3;
    std::array<bool, 3> inUse;
  };
  // An item is in use when its date is not before the company's: 20240101 against 20240101 counts,
  // 20231231 does not, and neither does 0. Without a valid company date the limit is 18680908, so
  // that day counts and the day before does not.
  const std::vector<Case> cases = {
      {"on, before and long before the introduction",
       20240101,
       20240101,
       20231231,
       0,
       {true, false, false}},
      {"after it", 20240101, 20240102, 20250101, 20240101, {true, true, true}},
      {"no valid introduction date", 0, 18680908, 18680907, 20240101, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto update = session().Prepare(
        "UPDATE CompLast SET CompLastIntroduceDate = ?, CompLastIntroduceDatePj1 = ?, "
        "CompLastIntroduceDatePj2 = ?, CompLastIntroduceDatePj3 = ?");
    update.Bind(1, Variant(c.base)).Bind(2, Variant(c.pj1)).Bind(3, Variant(c.pj2));
    update.Bind(4, Variant(c.pj3));
    update.Execute();
    // Created after the update, so that each case has a document that starts from its own dates.
    auto doc = MakeDocument<j6390::CJ6390Doc>("P6390");
    EXPECT_EQ(doc->projectItemsInUse(), c.inUse);
    EXPECT_EQ(doc->projectClasses()[1].name, "部署別");
    EXPECT_EQ(doc->slipClasses()[0].code, 0);
    EXPECT_EQ(doc->title(), "仕入明細表");
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace

namespace {

class DetailRowsLiveTest : public DetailRowsTest {
 protected:
  // The tax slip `slip`'s stored totals count, outside and included (ten-thousandths stored).
  static Currency StoredTax(int32_t slip) {
    const Variant v = Value(
        "SELECT COALESCE(NDfhKingaku2, 0) + COALESCE(NDfhKingaku3, 0) FROM NDfh WHERE "
        "NDfhID = " +
        std::to_string(slip));
    // The computed sum arrives as a plain integer of ten-thousandths and is taken as a raw value:
    // 210000 is 21.
    return v.IsNull() ? Currency() : Currency::FromRaw(std::stoll(v.ToText()));
  }
  // Checks the conversion as well, so a tax text that is not a number is reported with its
  // content.
  static Currency TaxOf(const ListedRow& row) {
    Currency tax;
    EXPECT_TRUE(com::SUCCEEDED(Currency::FromText(row.tax, tax))) << row.tax;
    return tax;
  }
};

// An updated slip leaves the version it replaced and a deleted slip stays stored: the list
// shows and totals the live slips alone.
TEST_F(DetailRowsLiveTest, OnlyLiveSlipsAreListedAndTotalled) {
  // S3 is read and written back unchanged; the update alone is enough to store a new version under
  // a new id.
  books_test::ClientSlip slip;
  ASSERT_EQ(fronts().ReadSlip(slips_.at("S3"), 50, slip), com::S_OK) << LastError();
  int32_t updated = 0;
  const auto journal = [](int32_t id) {
    return Value("SELECT NDfhDfhID FROM NDfh WHERE NDfhID = " + std::to_string(id)).ToI4();
  };
  ASSERT_EQ(fronts().UpdateSlip(slips_.at("S3"), journal(slips_.at("S3")), 50, slip, updated),
            com::S_OK)
      << LastError();
  ASSERT_NE(updated, 0);
  ASSERT_EQ(fronts().DeleteSlip(slips_.at("S2"), journal(slips_.at("S2")), 50), com::S_OK)
      << LastError();
  // S1, the deleted S2 and both versions of S3 make four. Without this check, the list could look
  // right merely because the old versions had been removed.
  ASSERT_GE(Value("SELECT COUNT(*) FROM NDfh WHERE NDfhDkbn = 50").ToI4(), 4)
      << "the replaced and the deleted versions are stored";
  const std::vector<ListedRow> rows = List(0, {});
  std::vector<int32_t> listed;
  Currency grand;
  for (const ListedRow& row : rows) {
    if (row.type == 3 && (listed.empty() || listed.back() != row.slip))
      listed.push_back(row.slip);
    if (row.type == 7)
      grand = row.amount;
  }
  EXPECT_EQ(listed, (std::vector<int32_t>{slips_.at("S1"), updated}));
  // Taken from the totals on the slips, not from their lines, so the grand total is checked
  // against a second source.
  const Variant live =
      Value("SELECT SUM(NDfhKingaku1) FROM NDfh WHERE NDfhDkbn = 50 AND NDfhConditionClass = 1");
  // Money is stored in ten-thousandths.
  EXPECT_EQ(grand, Currency::FromRaw(std::stoll(live.ToText())));
}

// A slip whose tax is held on its tax lines alone (its goods lines carry none): its total and
// rate rows, and the grand total, carry the tax the slip's stored totals count.
TEST_F(DetailRowsLiveTest, TheTaxOfASlipIsTheTaxItsStoredTotalsCount) {
  books_test::ClientSlip slip = books_test::SalesSideSlip(50, sample::kCustomerTokyo);
  books_test::AddGoods(slip, {sample::kProductTea, sample::kWarehouseMain, 2, 100});
  books_test::AddGoods(slip, {sample::kProductPen, sample::kWarehouseMain, 1, 50});
  // The amounts follow from the goods: 16 is 8 % of 2 × 100 and 5 is 10 % of 1 × 50, together the
  // 21 expected below.
  books_test::AddTaxLine(slip, sample::kProductTea, Currency::Int(16));
  books_test::AddTaxLine(slip, sample::kProductPen, Currency::Int(5));
  // The id of the slip added here, a fourth sales slip; it is not the slip stored under "S3" in
  // slips_.
  int32_t s3 = 0;
  ASSERT_EQ(fronts().InsertSlip(50, slip, s3), com::S_OK) << LastError();
  ASSERT_EQ(StoredTax(s3), Currency::Int(21));
  ASSERT_EQ(Value("SELECT COUNT(*) FROM NDf WHERE NDfMkbn <> 7 AND NDfSotozei <> 0 AND "
                  "NDfNHedID = " +
                  std::to_string(s3))
                .ToI4(),
            0)
      << "the goods lines carry no tax";
  const std::vector<ListedRow> rows = List(0, {});
  Currency grandTax, stored;
  bool seen = false;
  for (size_t k = 0; k < rows.size(); ++k) {
    const ListedRow& row = rows[k];
    if (row.type == 4 && row.slip == s3) {
      seen = true;
      EXPECT_EQ(TaxOf(row), StoredTax(s3));
      // Its rate rows and its tax row.
      Currency rates;
      // The rate rows stand directly after the slip total, and the first row of another type must
      // be the slip's tax row. The bound check comes before that row is read, in case the list
      // ends early.
      size_t m = k + 1;
      for (; m < rows.size() && rows[m].type == 8; ++m)
        rates = rates + TaxOf(rows[m]);
      EXPECT_EQ(rates, StoredTax(s3));
      ASSERT_LT(m, rows.size());
      EXPECT_EQ(rows[m].type, 9);
      EXPECT_EQ(TaxOf(rows[m]), StoredTax(s3));
    }
    // Adds the stored tax of every slip that has a total row, the three from the set-up included,
    // for comparison with the grand total.
    if (row.type == 4)
      stored = stored + StoredTax(row.slip);
    if (row.type == 7)
      grandTax = TaxOf(row);
  }
  // Without this, a list that left the new slip out would skip the checks inside the loop and
  // could still pass.
  EXPECT_TRUE(seen);
  EXPECT_EQ(grandTax, stored);
}

// A reduced rate is marked as the slip notes mark it: the lines of 緑茶 (reduced 8 %) and their
// rate rows read "8%※", the other lines "10%", never summed together; the printed list's rate
// row says so too.
TEST_F(DetailRowsLiveTest, AReducedRateIsListedAndSummedWithItsMark) {
  const std::vector<ListedRow> rows = List(0, {});
  std::set<std::string> goodsRates;
  std::map<std::string, Currency> rateRows;
  for (const ListedRow& row : rows) {
    if (row.type == 3 && row.slip == slips_.at("S1"))
      goodsRates.insert(row.code + " " + row.rate);
    if (row.type == 14)  // the grand total's rate rows
      rateRows[row.rate] = row.amount;
  }
  EXPECT_EQ(goodsRates, (std::set<std::string>{"P002 8%※", "P003 10%"}));
  // The reduced lines are picked by their tax code and not by the printed mark, so the expected
  // sum does not depend on the text being tested. Tea is on both S1 and S3, so the row has to add
  // across slips.
  const Variant reduced = Value(
      "SELECT SUM(NDfKingaku) FROM NDf d JOIN NDfh h ON h.NDfhID = d.NDfNHedID WHERE "
      "h.NDfhDkbn = 50 AND h.NDfhConditionClass IN (0, 1) AND d.NDfMkbn <> 7 AND "
      "d.NDfTaxCode = '18'");
  ASSERT_EQ(rateRows.count("8%※"), 1u);
  EXPECT_EQ(rateRows.at("8%※"), Currency::FromRaw(std::stoll(reduced.ToText())));
  // An unmarked "8%" row would mean that the reduced lines had been split between two rate rows.
  EXPECT_EQ(rateRows.count("8%"), 0u);
}

}  // namespace
