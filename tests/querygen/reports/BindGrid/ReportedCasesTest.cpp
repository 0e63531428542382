// The cases of keys and codes whose texts named what no join of theirs provides, or a column its
// table lacks, each a row: a key a list cannot carry is refused, with error information that
// names the condition field first; a key whose joins the list can add (the product's classes,
// the stock row's supplier) gives a text that binds on the schema and runs, on the empty schema
// and with the sample company. Every other field of a row is empty (NULL: 0 or '').
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/sample/SampleCompany.h"
#include "tests/querygen/reports/BindGrid/NameCheck.h"
#include "tests/querygen/reports/BindGrid/StatementRun.h"
#include "tests/querygen/reports/ShapeGrid/MethodGrid.h"
#include "tests/querygen/reports/ShapeGrid/ProbeCondition.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_grid {
namespace {

// One call and its expected outcome. The test finds the class and method by their texts, passes
// the numbers as the call's number arguments, and gives the same fields to each condition row the
// method takes. The pointers are to string literals, so a Case can be copied freely.
struct Case {
  // Goes only into the failure trace; no lookup or check depends on it.
  const char* what;
  const char* className;  // as ClassName gives it
  // Must equal a MethodGrid name of that class exactly. The same method name, such as
  // SetCondition, occurs in several classes, so it means nothing without className.
  const char* method;
  // Taken by position: {40} makes argument 0 equal to 40.
  std::vector<int32_t> numbers;
  FieldValues fields;
  // It need not be a field the row sets: the Budget row for key 1 sets sh_betu_type and
  // sh_betusyukei_type, yet expects sh_goto_type, left empty, to be named.
  const char* refusedField;  // the field the refusal names first; nullptr: the text binds
};

// The parameter's type fixes the width of the integer the Variant is built from; a bare literal
// such as 17 would reach it as an int.
com::Variant Short(int16_t v) {
  return com::Variant(v);
}
// For the 32-bit fields: a value such as 20241231 in sh_enddate is far above 32767, the most Short
// can carry.
com::Variant Long(int32_t v) {
  return com::Variant(v);
}

// A sales-side row of the daily list: credit slips ticked.
FieldValues Daily(int16_t key) {
  // Daily(11) gives sh_goto_type = 11 and sh_dispkakeproceeds = 1, so the rows built with it
  // differ in their key alone.
  return {{"sh_goto_type", Short(key)}, {"sh_dispkakeproceeds", Short(1)}};
}

// The rows run in the order they stand here. A failed ASSERT in one ends the test and leaves the
// later ones unrun, while a failed EXPECT lets the loop go on.
std::vector<Case> Cases() {
  // Names the null pointer so that the last item of a row reads as its outcome.
  const char* kBinds = nullptr;
  // Several rows come in pairs that pin down where a key stops being allowed, so change one only
  // with its partner in view. Key 36 is refused by SetPurchaseCondition and binds in
  // SetSalesCondition; key 54 in sh_goto_syukei_type_goods binds when the method's number is 1 and
  // is refused when it is 2; key 53 binds in the sales summary and is refused by Receipt.
  return {
      // Keys of a kind the slip does not hold.
      {"the custody list's empty row: the department",
       "DetaileList",
       "SetCustodyArticleCondition",
       {40},
       {},
       "sh_goto_type"},
      {"the custody summary's empty row: the department",
       "SummaryList",
       "SetCustodyArticleCondition",
       {40},
       {},
       "sh_goto_type"},
      {"orders: the receiving warehouse of a move",
       "DetaileList",
       "SetOrderCondition",
       {},
       {{"sh_goto_type", Short(35)}},
       "sh_goto_type"},
      {"estimates: the shipping warehouse of a move",
       "DetaileList",
       "SetEstimateCondition",
       {},
       {{"sh_goto_type", Short(34)}},
       "sh_goto_type"},
      {"the estimate summary reads headers: a project group range",
       "SummaryList",
       "SetEstimateCondition",
       {},
       {{"sh_koumoku1_type", Short(47)}, {"sh_hani1from_type", com::Variant("G1")}},
       "sh_koumoku1_type"},
      {"the estimate summary reads headers: the product",
       "SummaryList",
       "SetEstimateCondition",
       {},
       {{"sh_betu_type", Short(20)}},
       "sh_betu_type"},
      // Keys of the other side.
      {"purchases: a customer class",
       "DetaileList",
       "SetPurchaseCondition",
       {},
       {{"sh_goto_type", Short(5)}},
       "sh_goto_type"},
      {"shipments: a supplier class",
       "DetaileList",
       "SetShipmentCondition",
       {},
       {{"sh_goto_type", Short(8)}},
       "sh_goto_type"},
      {"moves: the party's staff member",
       "DetaileList",
       "SetCrossCondition",
       {},
       {{"sh_betu_type", Short(4)}},
       "sh_betu_type"},
      {"suppliers' statements: a customer class",
       "Actual",
       "SetCondition",
       {0},
       {{"sh_betu_type", Short(5)}},
       "sh_betu_type"},
      {"customers' statements: a supplier class",
       "ClaimList",
       "SetCondition",
       {2},
       {{"sh_goto_type", Short(8)}},
       "sh_goto_type"},
      {"suppliers' schedule: a customer class",
       "Schedule",
       "SetCondition",
       {0},
       {{"sh_koumoku1_type", Short(5)}},
       "sh_koumoku1_type"},
      {"sales: the supplier",
       "DetaileList",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(18)}, {"sh_enddate", Long(20241231)}},
       "sh_goto_type"},
      {"purchases: the customer",
       "DetaileList",
       "SetPurchaseCondition",
       {},
       {{"sh_goto_type", Short(17)}},
       "sh_goto_type"},
      {"the daily list of purchases: the customer",
       "DailyList",
       "SetCondition",
       {0},
       {{"sh_goto_type", Short(17)}, {"sh_dispkakekai", Short(1)}},
       "sh_goto_type"},
      {"the purchase ranking: the customer as the second key",
       "RankingList",
       "SetPurchaseCondition",
       {},
       {{"sh_betu_type", Short(17)}, {"sh_dispkakekai", Short(1)}},
       "sh_betu_type"},
      {"the purchase orders' summary: a customer range",
       "SummaryList",
       "SetOrderCondition",
       {},
       {{"sh_koumoku1_type", Short(17)}, {"sh_hani1from_type", com::Variant("C001")}},
       "sh_koumoku1_type"},
      {"moves: the customer",
       "DetaileList",
       "SetCrossCondition",
       {},
       {{"sh_betu_type", Short(17)}},
       "sh_betu_type"},
      {"purchases: the customer (key 36)",
       "DetaileList",
       "SetPurchaseCondition",
       {},
       {{"sh_goto_type", Short(36)}},
       "sh_goto_type"},
      {"sales by the customer (key 36)",
       "DetaileList",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(36)}},
       kBinds},
      // The lists with key tables of their own.
      {"arrangements: a customer class",
       "DetaileList",
       "SetTehaiCondition",
       {},
       {{"sh_goto_type", Short(7)}},
       "sh_goto_type"},
      {"completions: the customer",
       "DetaileList",
       "SetKanseiCondition",
       {},
       {{"sh_goto_type", Short(17)}, {"sh_betumeisai_type", Short(50)}},
       "sh_goto_type"},
      // Keys not reached from the rows' key.
      {"budget by staff member: a department",
       "Budget",
       "SetBudgetCompCondition",
       {2},
       {{"sh_betu_type", Short(1)}, {"sh_betusyukei_type", Short(1)}},
       "sh_goto_type"},
      {"monthly totals by staff member: a department",
       "Monthly",
       "SetCondition",
       {2},
       {{"sh_betu_type", Short(1)}, {"sh_betusyukei_type", Short(1)}},
       "sh_goto_type"},
      {"comparison by product class: a customer",
       "Comparison",
       "SetCondition",
       {2},
       {{"sh_goto_type", Short(11)},
        {"sh_betu_type", Short(17)},
        {"sh_betusyukei_type", Short(11)},
        {"sh_startym_a", Long(202404)},
        {"sh_endym_a", Long(202503)}},
       "sh_betu_type"},
      {"budget by customer: the party's department and staff member",
       "Budget",
       "SetBudgetCompCondition",
       {2},
       {{"sh_goto_type", Short(3)}, {"sh_betu_type", Short(4)}, {"sh_betusyukei_type", Short(17)}},
       kBinds},
      // The balance lists group on the billing party's keys.
      {"receivables' empty row: the slip's department",
       "Balance",
       "SetSalesCondition",
       {},
       {},
       "sh_goto_type"},
      {"receivables: a slip date key",
       "Balance",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(17)}, {"sh_betu_type", Short(19)}},
       "sh_betu_type"},
      {"receivables by billing party",
       "Balance",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(17)}, {"sh_betu_type", Short(21)}},
       kBinds},
      {"payables by billing party and its class",
       "Balance",
       "SetPurchaseCondition",
       {0},
       {{"sh_goto_type", Short(18)}, {"sh_betu_type", Short(8)}},
       kBinds},
      // The billing party (53) is the customer's OCD master; the product group (54) has a master
      // only where the IFRS list's stock joins bring it (lines, type 1).
      {"the sales summary by billing party",
       "SummaryList",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(53)}},
       kBinds},
      {"the sales summary by product group",
       "SummaryList",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(54)}},
       "sh_goto_type"},
      {"receipts by billing party, their purchase branch a supplier's",
       "Receipt",
       "SetCondition",
       {20240331},
       {{"sh_goto_type", Short(53)}},
       "sh_goto_type"},
      {"bills received by billing party",
       "DetaileList",
       "SetAcceptanceReceivableCondition",
       {},
       {{"sh_goto_type", Short(53)}},
       kBinds},
      {"the IFRS summary's lines by product group",
       "SummaryList",
       "SetHanIFRSListCondition",
       {1},
       {{"sh_goto_syukei_type_goods", Short(54)}},
       kBinds},
      {"the IFRS summary's lines of type 2 by product group",
       "SummaryList",
       "SetHanIFRSListCondition",
       {2},
       {{"sh_goto_syukei_type_goods", Short(54)}},
       "sh_goto_syukei_type_goods"},
      // The budget detail's code ranges name the masters of their own data kinds.
      {"budget by customer: a product code range",
       "NYsnRegist",
       "SetDetailCondition",
       {0},
       {{"NYsnDkbn", Short(10)}, {"NYsnKmk1", Short(20)}, {"NYsnHaniFrom1", com::Variant("A01")}},
       "NYsnKmk1"},
      {"budget of all masters: a customer code range",
       "NYsnRegist",
       "SetDetailCondition",
       {0},
       {{"NYsnKmk1", Short(10)}, {"NYsnHaniFrom1", com::Variant("A01")}},
       "NYsnKmk1"},
      {"budget by customer: a staff code range",
       "NYsnRegist",
       "SetDetailCondition",
       {0},
       {{"NYsnDkbn", Short(10)}, {"NYsnKmk1", Short(51)}, {"NYsnHaniFrom1", com::Variant("A01")}},
       kBinds},
      // Joins a key brings with it.
      {"sales by the stock row's supplier",
       "DetaileList",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(16)}},
       kBinds},
      {"purchases by the stock row's supplier",
       "DetaileList",
       "SetPurchaseCondition",
       {},
       {{"sh_goto_type", Short(16)}},
       kBinds},
      {"shipments by the stock row's supplier",
       "DetaileList",
       "SetShipmentCondition",
       {},
       {{"sh_betu_type", Short(16)}},
       kBinds},
      {"custody by the stock row's supplier",
       "DetaileList",
       "SetCustodyArticleCondition",
       {40},
       {{"sh_goto_type", Short(16)}, {"sh_betu_type", Short(21)}},
       kBinds},
      {"sales summary by the stock row's supplier",
       "SummaryList",
       "SetSalesCondition",
       {},
       {{"sh_betu_type", Short(16)}},
       kBinds},
      {"daily list by product class 1", "DailyList", "SetCondition", {2}, Daily(11), kBinds},
      {"daily list by product class 2", "DailyList", "SetCondition", {2}, Daily(12), kBinds},
      {"daily list by product class 3", "DailyList", "SetCondition", {2}, Daily(13), kBinds},
      {"daily list by the stock row's supplier",
       "DailyList",
       "SetCondition",
       {2},
       Daily(16),
       kBinds},
      {"sales by the customer's class, its customer joined first",
       "DetaileList",
       "SetSalesCondition",
       {},
       {{"sh_goto_type", Short(5)}},
       kBinds},
      // The ledgers' partner ids are the sub-select's alone.
      {"rate ledger of customers",
       "KakeLedger",
       "SetCondition",
       {},
       {{"sh_kkbn", Long(2)}},
       kBinds},
      {"rate ledger of suppliers",
       "KakeLedger",
       "SetCondition",
       {},
       {{"sh_kkbn", Long(0)}},
       kBinds},
      {"price ledger of customers",
       "NPmsLedger",
       "SetCondition",
       {},
       {{"sh_kkbn", Long(2)}},
       kBinds},
      {"price ledger of suppliers",
       "NPmsLedger",
       "SetCondition",
       {},
       {{"sh_kkbn", Long(0)}},
       kBinds},
      // Sums need their grouping.
      {"monthly sums of grouping 3",
       "NMonRegist",
       "SetRegistCondition",
       {},
       {{"sh_type", Long(3)}},
       "sh_type"},
      {"budget sums of grouping 3",
       "NYsnRegist",
       "SetRegistCondition",
       {},
       {{"sh_type", Long(3)}},
       "sh_type"},
      {"monthly sums by month",
       "NMonRegist",
       "SetRegistCondition",
       {},
       {{"sh_type", Long(0)}},
       kBinds},
  };
}

// Returns a pointer into the caller's vector, good only while that vector lives and is not
// resized. The first entry of that name wins.
const ClassGrid* FindClass(const std::vector<ClassGrid>& grids, const std::string& name) {
  for (const ClassGrid& g : grids) {
    // Compares with the name ClassName works out from the entry, so the rows must spell it the
    // same way, case included.
    if (ClassName(g) == name)
      return &g;
  }
  // Null for an unknown name; the caller has to test it before use.
  return nullptr;
}

// Searches one class only, and returns a pointer into grid.methods under the same lifetime rule as
// FindClass.
const MethodGrid* FindMethod(const ClassGrid& grid, const std::string& name) {
  for (const MethodGrid& m : grid.methods) {
    if (m.name == name)
      return &m;
  }
  return nullptr;
}

// Gives the test its site, and with it the session() on which the bound statements run.
class ReportedCases : public nuvo_test::SiteFixture {
 protected:
  // The site is set up with the sample company, so statements run against tables that hold rows,
  // and with the module at kModulePath.
  ReportedCases()
      : SiteFixture(nuvo_test::Site{.sampleCompany = true, .modules = {qgen_test::kModulePath}}) {}
};

// Each row takes one of two paths after its call. A refusal is judged by its code and description
// and ends there; a success goes on to the text, the check of its names and a run of its
// statements.
TEST_F(ReportedCases, AKeyIsRefusedNamingItsFieldOrItsTextBindsAndRuns) {
  // Kept in a local for the whole loop, since grid and method below point into it.
  const std::vector<ClassGrid> grids = AllClassGrids();
  // An empty TestDatabase() means SQLite and any other value PostgreSQL. CheckNames is told which,
  // so the text is checked for the database in use.
  const std::string backend = nuvo_test::TestDatabase().empty() ? "sqlite" : "postgres";
  for (const Case& c : Cases()) {
    // Every row shares this one test, so a failure would not show which row it came from. With the
    // trace it reads, for example, "DetaileList::SetOrderCondition: orders: the receiving
    // warehouse of a move".
    SCOPED_TRACE(std::string(c.className) + "::" + c.method + ": " + c.what);
    const ClassGrid* grid = FindClass(grids, c.className);
    // ASSERT, not EXPECT, because the pointer is dereferenced next. A misspelt class name in a row
    // stops the test here.
    ASSERT_NE(grid, nullptr);
    const MethodGrid* method = FindMethod(*grid, c.method);
    ASSERT_NE(method, nullptr);
    // A new object for each row, released at the end of the pass, so no condition set by one row
    // can reach the next.
    com::ComPtr<com::IUnknown> object;
    ASSERT_EQ(com::CreateInstance(grid->progId, grid->iid, object.put_void()), com::S_OK);

    CallArgs args;
    args.numbers = c.numbers;
    // These hold the references, while args.rows gets plain pointers. They must therefore outlive
    // the call below. The array has room for two, the most that method->rows may ask for.
    com::ComPtr<ProbeCondition> rows[2];
    for (int r = 0; r < method->rows; ++r) {
      // Each condition row is an object of its own, though all are filled from the same fields.
      rows[r] = com::MakeObject<ProbeCondition>(c.fields);
      args.rows[r] = rows[r].get();
    }
    // Clears what an earlier row's refusal may have left, so that a description read after the
    // call belongs to this call.
    com::SetErrorInfo(std::nullopt);
    const com::HRESULT hr = method->call(object.get(), args);
    // Read straight after the call, before any other call can replace it.
    const std::optional<com::ErrorInfo> error = com::GetErrorInfo();
    // With no error information the description is empty, which also fails the prefix check of a
    // refused row.
    const std::string description = error ? error->description : "";
    if (c.refusedField != nullptr) {
      // EXPECT, so that a wrong code does not hide what the description said.
      EXPECT_EQ(hr, com::E_INVALIDARG);
      // rfind with position 0 matches only at the start of the description. The space or colon
      // closes the name: with NYsnKmk1 expected, "NYsnKmk1: ..." passes, while "NYsnKmk10 ..." or
      // a text that mentions the field later fails.
      EXPECT_EQ(description.rfind(std::string(c.refusedField) + " ", 0) == 0 ||
                    description.rfind(std::string(c.refusedField) + ":", 0) == 0,
                true)
          << description;
      // A refused row has no text to check.
      continue;
    }
    // Without success there is no text worth asking for, so the test stops and shows the refusal's
    // description.
    ASSERT_EQ(hr, com::S_OK) << description;
    std::string text;
    ASSERT_EQ(grid->text(object.get(), &text), com::S_OK);
    // One text goes in, so one verdict must come back; the size is asserted before verdicts[0] is
    // read.
    const std::vector<NameVerdict> verdicts = CheckNames({text}, backend);
    ASSERT_EQ(verdicts.size(), 1u);
    // Each fault is a failure of its own and does not stop the loop, so one run shows all the
    // names of a text that do not bind.
    for (const std::string& fault : verdicts[0].faults)
      ADD_FAILURE() << fault << "\n  text: " << text;
    EXPECT_EQ(verdicts[0].form, "");
    for (const std::string& sql : verdicts[0].statements) {
      // Each statement is rolled back before the next starts, so none sees another's changes, and
      // a DatabaseError comes back as an outcome instead of ending the test.
      const StatementOutcome outcome = RunRolledBack(session(), sql);
      // Only kRan passes: a statement refused for a type or a function fails here too, even though
      // its names bind.
      EXPECT_EQ(outcome.result, StatementOutcome::kRan) << outcome.message << "\n  sql: " << sql;
    }
  }
}

}  // namespace
}  // namespace qgen_grid
