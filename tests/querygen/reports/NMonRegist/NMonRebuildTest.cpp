// The rebuilding texts against the server they mirror: slips are written to the slip tables
// through the table component and their totals through the monthly totals server; then every
// data kind of both sides is removed by the removal text and computed again by the calculation
// text, on the site's own database. The table must come out exactly as the server wrote it, and
// the sum and header rows texts must read it back as a plain model of the rows says.
//
// The database is SQLite. The texts are T-SQL; the one construct SQLite does not take is
// "DELETE NMon" without FROM, which the test writes as "DELETE FROM NMon". Every other text runs
// as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/database/Statement.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/common/QueryClassTest.h"
#include "tests/server/monthly/MonthlyTestSupport.h"

namespace qnmonregist_test {
namespace {

using components::sample::kCustomerNagoya;
using components::sample::kCustomerOsaka;
using components::sample::kCustomerTokyo;
using components::sample::kSupplierKobe;
using monthly_test::Key;
using monthly_test::Line;
using monthly_test::Slip;
using monthly_test::Totals;
using qgen_test::ConditionRow;

constexpr int16_t kDataKinds[] = {0,  10, 20, 31, 32, 33, 34, 35, 36,
                                  41, 42, 43, 51, 52, 60, 71, 72, 80};

// The T-SQL of a removal text in the dialect of the site's database.
std::string ForSqlite(std::string text) {
  const std::string head = "DELETE NMon ";
  EXPECT_EQ(text.rfind(head, 0), 0u) << text;
  return text.replace(0, head.size(), "DELETE FROM NMon ");
}

// A period of the rebuild: slip dates and the months they fall in at the company's closing day.
struct Period {
  int16_t closingDay;
  int32_t startDate;
  int32_t endDate;
  int32_t startYm;
  int32_t endYm;
};

class NMonRebuild : public monthly_test::MonthlyTest {
 protected:
  void SetUp() override {
    MonthlyTest::SetUp();
    ASSERT_EQ(com::RegisterModule(qgen_test::kModulePath), com::S_OK);
    ASSERT_EQ(com::CreateInstance(nuvqgenhan::kProgIdNUVONMonRegist, texts_), com::S_OK);
  }

  void SetClosingDay(int16_t day) {
    session().Execute("UPDATE CompLast SET CompLastShimekiriDate = " + std::to_string(day));
  }

  // The slip in the slip tables (the archive tables when `archived`), with its lines dated as
  // the slip, and its totals posted through the monthly totals server while it was current.
  void Register(const Slip& slip, bool archived = false) {
    const ado::RecordsetPtr header = slip.Header();
    header->SetValue("NDfhConditionClass", com::Variant(int16_t{1}));
    header->SetValue("NDfhID", com::Variant(archived ? 9000 + archivedCount_++ : 0));
    header->Update();
    const ado::RecordsetPtr detail = slip.Detail();
    ASSERT_EQ(monthly_test::MonthlyTest::Post(slip), com::S_OK) << LastError();

    com::ComPtr<components::IRecordWriter> writer;
    ASSERT_EQ(com::CreateInstance(components::kClsidSalesSlipTableComponent, writer), com::S_OK);
    int32_t headerId = 0;
    ASSERT_EQ(writer->InsertRecords("", archived ? 2031 : 2005, header.get(), 0, 1, &headerId),
              com::S_OK)
        << LastError();
    if (archived)
      headerId = header->GetValue("NDfhID").i4();
    const auto y = static_cast<int16_t>(slip.date / 10000);
    const auto m = static_cast<int16_t>(slip.date / 100 % 100);
    const auto d = static_cast<int16_t>(slip.date % 100);
    for (detail->MoveFirst(); !detail->IsEOF(); detail->MoveNext()) {
      detail->SetValue("NDfNHedID", com::Variant(headerId));
      detail->SetValue("NDfConditionClass", com::Variant(int16_t{1}));
      detail->SetValue("NDfY", com::Variant(y));
      detail->SetValue("NDfM", com::Variant(m));
      detail->SetValue("NDfD", com::Variant(d));
      detail->Update();
    }
    const auto count = static_cast<int32_t>(slip.lines.size());
    std::vector<int32_t> ids(slip.lines.size());
    ASSERT_EQ(writer->InsertRecords("", archived ? 2030 : 2004, detail.get(), 0, count, ids.data()),
              com::S_OK)
        << LastError();
  }

  // Removes and computes again every data kind of one side over the period.
  void Rebuild(int16_t side, const Period& p) {
    for (const int16_t kind : kDataKinds) {
      SCOPED_TRACE("side " + std::to_string(side) + ", data kind " + std::to_string(kind));
      const ado::RecordsetPtr removal = ConditionRow()
                                            .Short("sh_kkbn", side)
                                            .Short("sh_dkbn", kind)
                                            .Long("sh_startym", p.startYm)
                                            .Long("sh_endym", p.endYm)
                                            .Build();
      ASSERT_EQ(texts_->SetRemoveCondition(removal.get()), com::S_OK);
      session().Execute(ForSqlite(Text()));
      for (const auto& [key, amounts] : ReadTotals()) {
        const bool sideRow = side == 2 ? key.kkbn == 2 : key.kkbn < 2;
        const bool inPeriod = key.ym >= p.startYm && key.ym <= p.endYm;
        EXPECT_FALSE(sideRow && key.dkbn == kind && inPeriod) << "left after the removal: " << key;
      }

      const ado::RecordsetPtr calculation = ConditionRow()
                                                .Short("sh_dkbn", kind)
                                                .Short("sh_kkbn", side)
                                                .Short("sh_monthsmb", p.closingDay)
                                                .Long("sh_startdate", p.startDate)
                                                .Long("sh_enddate", p.endDate)
                                                .Null("sh_startdateex")
                                                .Null("sh_enddateex")
                                                .Build();
      ASSERT_EQ(texts_->SetCalculationCondition(calculation.get()), com::S_OK);
      session().Execute(
          "INSERT INTO NMon (NMonKkbn, NMonDkbn, NMonYm, NMonOldID, NMonOldID2, NMonXuris, "
          "NMonXurig, NMonXuria, NMonXurij, NMonXuriz) " +
          Text());
    }
  }

  // Runs a SELECT text; per row the columns by name.
  std::vector<std::map<std::string, com::Variant>> Select(const std::string& sql) {
    database::Statement statement = session().Prepare(sql);
    std::vector<std::map<std::string, com::Variant>> rows;
    while (statement.Step()) {
      std::map<std::string, com::Variant> row;
      for (int i = 0; i < statement.ColumnCount(); ++i)
        row[statement.ColumnName(i)] = statement.Get(i);
      rows.push_back(std::move(row));
    }
    return rows;
  }

  std::string Text() {
    std::string text;
    EXPECT_EQ(texts_->GetQueryString(&text), com::S_OK);
    return text;
  }

  com::ComPtr<nuvqgenhan::INUVONMonRegist> texts_;
  int32_t archivedCount_ = 1;
};

// Slips of May 2024 at the sample's month-end closing: sales for Nagoya (billed through Osaka)
// and Tokyo, one of Osaka's already archived, and purchases from Kobe on both account kinds.
// Lines of a kind the totals skip (4) and quantities that do not count (NDfKu 2) are among them.
// Every header carries the sums of its counted lines, as a registered slip does.
std::vector<std::pair<Slip, bool>> MaySlips() {
  Slip nagoya;
  nagoya.date = 20240515;
  nagoya.amount = "1100";
  nagoya.innerTax = "100";
  nagoya.lines = {{3001, 0, 0, "10", "600", "200", "50"},
                  {3001, 0, 1, "5", "300", "100", "25"},
                  {3003, 0, 2, "2", "200", "50", "25"},
                  {0, 4, 0, "9", "999", "999", "999"}};
  Slip tokyo;
  tokyo.date = 20240531;
  tokyo.partner = kCustomerTokyo;
  tokyo.employee = components::sample::kEmployeeYamada;
  tokyo.department = components::sample::kDepartmentSales;
  tokyo.amount = "770";
  tokyo.innerTax = "70";
  tokyo.lines = {{3002, 1, 0, "3", "330", "30", "30"}, {3005, 3, 0, "4", "440", "40", "40"}};
  Slip osaka;
  osaka.date = 20240510;
  osaka.partner = kCustomerOsaka;
  osaka.amount = "220";
  osaka.innerTax = "20";
  osaka.lines = {{3001, 0, 0, "2", "220", "60", "20"}};
  // The server keeps no gross profit on the purchase side, so the purchase lines carry none.
  Slip kobe0;
  kobe0.kind = 10;
  kobe0.date = 20240520;
  kobe0.partner = kSupplierKobe;
  kobe0.amount = "500";
  kobe0.lines = {{3005, 0, 0, "10", "500", "0", "0"}};
  Slip kobe1 = kobe0;
  kobe1.kamoku = 1;
  kobe1.date = 20240522;
  kobe1.amount = "300";
  kobe1.innerTax = "27";
  kobe1.lines = {{3004, 0, 0, "6", "300", "0", "27"}};
  return {{nagoya, false}, {tokyo, false}, {osaka, true}, {kobe0, false}, {kobe1, false}};
}

// Slips around the year end at a company closing on the 20th: a slip of 2024-12-25 and one of
// 2025-01-20 both fall in January 2025, one of 2024-12-15 in December, one of 2025-01-21 in
// February.
std::vector<std::pair<Slip, bool>> YearEndSlips() {
  auto sales = [](int32_t date, int32_t partner, const char* amount, const char* tax) {
    Slip slip;
    slip.date = date;
    slip.partner = partner;
    slip.amount = amount;
    slip.innerTax = tax;
    slip.lines = {{3001, 0, 0, "1", amount, "10", tax}};
    return slip;
  };
  Slip purchase;
  purchase.kind = 10;
  purchase.date = 20241225;
  purchase.partner = kSupplierKobe;
  purchase.amount = "800";
  purchase.lines = {{3005, 0, 0, "8", "800", "0", "0"}};
  return {{sales(20241215, kCustomerNagoya, "100", "10"), false},
          {sales(20241225, kCustomerNagoya, "200", "20"), false},
          {sales(20250120, kCustomerOsaka, "400", "40"), true},
          {sales(20250121, kCustomerTokyo, "800", "80"), false},
          {purchase, false}};
}

// The rows of `rows` that `other` lacks, one a line.
std::string Without(const std::vector<std::string>& rows, const std::vector<std::string>& other) {
  std::string text;
  for (const std::string& row : rows) {
    if (std::find(other.begin(), other.end(), row) == other.end())
      text += row + "\n";
  }
  return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

// A party-class row (data kinds 31 to 36) under OldID 0.
bool IsUnclassifiedPartyRow(const std::string& row) {
  for (int kind = 31; kind <= 36; ++kind) {
    if (row.find("NMonDkbn=VT_I2 " + std::to_string(kind) + " NMonOldID=VT_I4 0 ") !=
        std::string::npos)
      return true;
  }
  return false;
}

struct RebuildCase {
  const char* name;
  Period period;
  std::vector<std::pair<Slip, bool>> slips;
};

TEST_F(NMonRebuild, RemovingAndComputingEveryDataKindGivesBackTheServersRows) {
  const RebuildCase cases[] = {
      {"month-end closing, May 2024", {31, 20240501, 20240531, 202405, 202405}, MaySlips()},
      {"closing on the 20th, a fiscal period across the year end",
       {20, 20241121, 20250220, 202412, 202502},
       YearEndSlips()},
  };
  for (const RebuildCase& c : cases) {
    SCOPED_TRACE(c.name);
    session().Execute("DELETE FROM NMon");
    SetClosingDay(c.period.closingDay);
    for (const auto& [slip, archived] : c.slips)
      Register(slip, archived);
    const std::vector<std::string> written = StoredRows();
    ASSERT_GT(written.size(), 40u);

    Rebuild(2, c.period);
    Rebuild(0, c.period);
    // Every row the server wrote comes back whole. The text also writes, for a party without a
    // class 2 or 3, the class row under OldID 0, which the server leaves out; nothing else.
    const std::vector<std::string> rebuilt = StoredRows();
    EXPECT_EQ(Without(written, rebuilt), "");
    for (const std::string& extra : SplitLines(Without(rebuilt, written))) {
      EXPECT_TRUE(IsUnclassifiedPartyRow(extra)) << extra;
    }
    session().Execute("DELETE FROM NDf");
    session().Execute("DELETE FROM NDfh");
    session().Execute("DELETE FROM OldNDf");
    session().Execute("DELETE FROM OldNDfh");
  }
}

// The sums of a plain model of the stored rows: per account kind and month, the rows of one side
// and data kind whose month is in one of the two ranges and whose key matches.
struct ModelSums {
  std::map<std::pair<int16_t, int32_t>, com::Currency> amount;
  std::map<std::pair<int16_t, int32_t>, com::Currency> quantity;
};

TEST_F(NMonRebuild, SumAndHeaderTextsReadTheRebuiltRowsAsAModelDoes) {
  const Period period{20, 20241121, 20250220, 202412, 202502};
  SetClosingDay(period.closingDay);
  for (const auto& [slip, archived] : YearEndSlips())
    Register(slip, archived);
  // Totals of a year earlier, which the sum text reads beside the period.
  monthly_test::Row earlier{10, kCustomerNagoya, kCustomerOsaka, "0", "5000", "0", "0", "0"};
  ASSERT_EQ(WriteRow(2, 202401, earlier), com::S_OK) << LastError();
  Rebuild(2, period);
  Rebuild(0, period);
  const Totals totals = ReadTotals();

  struct SumCase {
    const char* name;
    int16_t side;
    int32_t type;
    int32_t master;
  };
  const SumCase sums[] = {
      {"one customer by NMonOldID", 2, 1, kCustomerNagoya},
      {"one billing party by NMonOldID2", 2, 2, kCustomerOsaka},
      {"every customer", 2, 0, 0},
      {"the purchase side, both account kinds", 0, 0, 0},
  };
  for (const SumCase& s : sums) {
    SCOPED_TRACE(s.name);
    const ado::RecordsetPtr condition = ConditionRow()
                                            .Long("sh_startym", 202501)
                                            .Long("sh_endym", 202502)
                                            .Short("sh_kkbn", s.side)
                                            .Short("sh_dkbn", 10)
                                            .Long("sh_type", s.type)
                                            .Long("sh_mstoldid", s.master)
                                            .Build();
    ASSERT_EQ(texts_->SetRegistCondition(condition.get()), com::S_OK);
    ModelSums model;
    for (const auto& [key, a] : totals) {
      const bool sideRow = s.side == 2 ? key.kkbn == 2 : key.kkbn < 2;
      const bool inMonths =
          (key.ym >= 202501 && key.ym <= 202502) || (key.ym >= 202401 && key.ym <= 202402);
      const bool master = s.type == 0 || (s.type == 1 ? key.oldId : a.oldId2) == s.master;
      if (sideRow && key.dkbn == 10 && inMonths && master) {
        model.amount[{key.kkbn, key.ym}] += a.amount;
        model.quantity[{key.kkbn, key.ym}] += a.quantity;
      }
    }
    ModelSums read;
    for (auto& row : Select(Text())) {
      const std::pair<int16_t, int32_t> at{row["NMonKkbn"].i2(), row["NMonYm"].i4()};
      read.amount[at] = row["NMonXurig"].cy();
      read.quantity[at] = row["NMonXuris"].cy();
    }
    EXPECT_FALSE(model.amount.empty());
    EXPECT_EQ(read.amount, model.amount);
    EXPECT_EQ(read.quantity, model.quantity);
  }

  // The header rows of Nagoya's January slip: the total row and the rows of its masters.
  const ado::RecordsetPtr header = ConditionRow()
                                       .Short("sh_kkbn", 2)
                                       .Long("sh_oldid_tms", kCustomerNagoya)
                                       .Long("sh_oldid_tkbn1", 202)
                                       .Long("sh_oldid_tkbn2", 212)
                                       .Long("sh_oldid_tkbn3", 213)
                                       .Long("sh_oldid_okbn1", 201)
                                       .Long("sh_oldid_okbn2", 222)
                                       .Long("sh_oldid_okbn3", 223)
                                       .Long("sh_oldid_ttan", 1)
                                       .Long("sh_oldid_otan", 2)
                                       .Long("sh_oldid_tan", 3)
                                       .Long("sh_oldid_tbmn", 1)
                                       .Long("sh_oldid_obmn", 2)
                                       .Long("sh_oldid_bmn", 2)
                                       .Long("sh_ym", 202501)
                                       .Build();
  ASSERT_EQ(texts_->SetUpdateHeaderCondition(header.get()), com::S_OK);
  const std::map<int16_t, int32_t> masters = {{0, 0},    {10, kCustomerNagoya},
                                              {31, 202}, {32, 212},
                                              {33, 213}, {34, 201},
                                              {35, 222}, {36, 223},
                                              {51, 1},   {52, 2},
                                              {60, 3},   {71, 1},
                                              {72, 2},   {80, 2}};
  std::set<Key> expected;
  for (const auto& [key, a] : totals) {
    const auto master = masters.find(key.dkbn);
    if (key.kkbn == 2 && key.ym == 202501 && master != masters.end() && master->second == key.oldId)
      expected.insert(key);
  }
  std::set<Key> read;
  for (auto& row : Select(Text())) {
    read.insert(
        {row["NMonKkbn"].i2(), row["NMonDkbn"].i2(), row["NMonOldID"].i4(), row["NMonYm"].i4()});
  }
  EXPECT_EQ(expected.size(), masters.size()) << "every master of the header has its row";
  EXPECT_EQ(read, expected);
}

}  // namespace
}  // namespace qnmonregist_test
