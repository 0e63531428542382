// Every party key of every key field of every list method, on a site that holds one slip of each
// side in each slip table (a sale, a receipt, a purchase, a payment, an order received, a purchase
// order and a shipment), with its parties' classes, staff and billing parties all set: a key only
// groups a list's rows, so every text answered with a party key lists the rows the same call
// lists with no key, or the call is refused naming the key field. The other side's party joined
// on the slip's one party column would list none of them here (the sample's customers and
// suppliers have no id in common), and a key that drops rows fails as well.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/SampleSlips.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "server/shipment/NuvNSykRegistInterfaces.h"
#include "support/BooksSite.h"
#include "tests/querygen/reports/BindGrid/NameCheck.h"
#include "tests/querygen/reports/BindGrid/StatementRun.h"
#include "tests/querygen/reports/ShapeGrid/GridRunner.h"
#include "tests/querygen/reports/ShapeGrid/MethodGrid.h"
#include "tests/querygen/reports/ShapeGrid/ProbeCondition.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace qgen_grid {
namespace {

namespace sample = components::sample;
using books_test::Goods;

// The condition fields that take a key kind.
const std::set<std::string, NoCaseLess> kKeyFields = {
    "sh_goto_type",       "sh_betu_type",     "sh_betumeisai_type", "sh_betusyukei_type",
    "sh_betuitiran_type", "sh_koumoku1_type", "sh_koumoku2_type",   "sh_koumoku3_type"};

// The key kinds that hang on the slip's party: its department and staff, its classes, the party
// itself, its billing party and the customer keys.
constexpr int16_t kPartyKeys[] = {3, 4, 5, 6, 7, 8, 9, 10, 17, 18, 28, 36, 53};
constexpr int16_t kNoKey = 21;

// A value that lets every slip of the site through: dates wide open, every slip class ticked.
com::Variant OpenValue(std::string_view field) {
  std::string name(field);
  for (char& c : name)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (kKeyFields.contains(name))
    return com::Variant(kNoKey);
  const bool date = name.find("date") != std::string::npos || name.find("ymd") != std::string::npos;
  if (date && (name.find("end") != std::string::npos || name.find("to") != std::string::npos))
    return com::Variant(int32_t{20241231});
  if (date)
    return com::Variant(int32_t{20000101});
  // The goods movements by code ranges (open), not of one warehouse and product.
  if (name == "sh_selectcreatemode")
    return com::Variant(int16_t{1});
  if (name.starts_with("sh_disp") || name.starts_with("sh_item"))
    return com::Variant(int16_t{1});
  return {};
}

class PartyKeyGrid : public books_test::BooksSite {
 protected:
  PartyKeyGrid() : BooksSite({qgen_test::kModulePath}) {}

  void SetUp() override {
    BooksSite::SetUp();
    if (HasFatalFailure())
      return;
    // Every party with its three classes, so that a class key joins a master for each slip.
    Execute(
        "UPDATE NTmsm SET NTmsmNEmsT2OldID = NTmsmNEmsT1OldID, NTmsmNEmsT3OldID = "
        "NTmsmNEmsT1OldID");
    Execute(
        "UPDATE NRmsm SET NRmsmNEmsR2OldID = NRmsmNEmsR1OldID, NRmsmNEmsR3OldID = "
        "NRmsmNEmsR1OldID");
    // The slips' product kept in stock, so that the goods movements list its lines.
    Execute("UPDATE NSmsm SET NSmsmZkbn = 0 WHERE NSmsmOldID = " +
            std::to_string(sample::kProductPen));
    int32_t id = 0;
    for (const auto& [kind, partner] : {std::pair{int16_t{50}, sample::kCustomerTokyo},
                                        std::pair{int16_t{30}, sample::kCustomerTokyo},
                                        std::pair{int16_t{10}, sample::kSupplierHokkaido}}) {
      books_test::ClientSlip slip = books_test::SalesSideSlip(kind, partner);
      books_test::AddGoods(slip, Goods{.product = sample::kProductPen});
      ASSERT_EQ(fronts().InsertSlip(kind, slip, id), com::S_OK) << LastError();
    }
    for (const auto& [kind, partner] : {std::pair{int16_t{60}, sample::kCustomerTokyo},
                                        std::pair{int16_t{20}, sample::kSupplierHokkaido}}) {
      books_test::ClientSlip slip = books_test::SalesSideSlip(kind, partner);
      books_test::AddSettlement(slip, 100);
      ASSERT_EQ(fronts().InsertSlip(kind, slip, id), com::S_OK) << LastError();
    }
    int32_t order = 0;
    for (const auto& [kind, partner] : {std::pair{int16_t{80}, sample::kCustomerTokyo},
                                        std::pair{int16_t{85}, sample::kSupplierHokkaido}}) {
      ASSERT_EQ(
          fronts().InsertOrder(
              kind, books_test::OrderSlip(kind, partner, {Goods{.product = sample::kProductPen}}),
              id),
          com::S_OK)
          << LastError();
      if (kind == 80)
        order = id;
    }
    // The shipment of the order received, as the shipment screen takes it over.
    com::ComPtr<nuvnsykregist::INUVONSykRegistWrap> shipments =
        Create<nuvnsykregist::INUVONSykRegistWrap>(nuvnsykregist::kProgIdNUVONSykRegistWrap);
    const int32_t number =
        Value("SELECT NJuchDenno FROM NJuch WHERE NJuchID = " + std::to_string(order)).ToI4();
    host::ClientSlip shipment;
    ASSERT_EQ(host::TakeOverShipment(*shipments, order, number, shipment), com::S_OK)
        << LastError();
    host::ShipPart(shipment, 1);
    com::IDispatch* out = nullptr;
    ASSERT_EQ(shipments->InsertNDenpyo(25, shipment.header.get(), shipment.lines.get(), 0, "J9460",
                                       0, "", &out),
              com::S_OK)
        << LastError();
    ado::RecordsetPtr::Attach(static_cast<ado::Recordset*>(out));
  }
};

struct Probe {
  bool answered = false;
  std::string text;     // the text answered
  std::string refusal;  // the refusal's description
  FieldNames read;      // the fields the call read
};

Probe Call(com::IUnknown* object, const ClassGrid& grid, const MethodGrid& method,
           const CallArgs& given, const FieldValues& fields) {
  com::ComPtr<ProbeCondition> probe = com::MakeObject<ProbeCondition>(fields);
  CallArgs args = given;
  for (int r = 0; r < method.rows; ++r)
    args.rows[r] = probe.get();
  Probe p;
  com::SetErrorInfo(std::nullopt);
  if (com::SUCCEEDED(method.call(object, args))) {
    p.answered = grid.text(object, &p.text) == com::S_OK;
  } else if (const std::optional<com::ErrorInfo> info = com::GetErrorInfo()) {
    p.refusal = info->description;
  }
  p.read = probe->Read();
  return p;
}

// The fields the method reads, each at its open value, read again until the call reads no new
// one.
FieldValues OpenFields(com::IUnknown* object, const ClassGrid& grid, const MethodGrid& method,
                       const CallArgs& args) {
  FieldValues fields;
  for (int round = 0; round < 8; ++round) {
    const Probe p = Call(object, grid, method, args, fields);
    bool more = false;
    for (const std::string& name : p.read) {
      if (!fields.contains(name)) {
        fields[name] = OpenValue(name);
        more = true;
      }
    }
    if (!more)
      break;
  }
  return fields;
}

std::vector<CallArgs> Arguments(const MethodGrid& method) {
  std::vector<CallArgs> tuples{CallArgs{}};
  for (const auto& values : method.numbers) {
    std::vector<CallArgs> next;
    for (const CallArgs& t : tuples) {
      for (const int32_t n : values) {
        next.push_back(t);
        next.back().numbers.push_back(n);
      }
    }
    tuples = std::move(next);
  }
  for (CallArgs& t : tuples) {
    for (const auto& values : method.texts)
      t.texts.push_back(values.empty() ? std::string() : values.front());
  }
  return tuples;
}

std::string Describe(const MethodGrid& method, const CallArgs& args, const FieldValues& fields) {
  GridRunner::Row row;
  row.fields[0] = fields;
  return GridRunner::Describe(method, args, row);
}

// The rows the text lists on the site's database, or nullopt when it does not run there.
std::optional<int64_t> RowsOf(const NameVerdict& verdict) {
  if (!verdict.form.empty() || !verdict.faults.empty() || verdict.statements.empty())
    return std::nullopt;
  int64_t rows = 0;
  for (const std::string& sql : verdict.statements) {
    const StatementOutcome o = RunRolledBack(*database::Database::ThreadSession(), sql);
    if (o.result != StatementOutcome::kRan)
      return std::nullopt;
    rows += o.rows;
  }
  return rows;
}

// The goods movements list purchases, sales and shipments in one text: a party key there keys
// the movements of its own side and leaves the others out, as it always has. It must still list
// that side's slips.
bool ListsBothSides(const ClassGrid& grid) {
  return std::string_view(grid.progId) == nuvqgenhan::kProgIdNUVOReceipt;
}

// The list methods the site's slips must be listed by with every party key they answer, so that
// the grid cannot pass by checking nothing.
constexpr std::string_view kCheckedLists[] = {
    "NuvDA.NUVODailyList.1 SetCondition",
    "NUVODA.NUVODetaileList.1 SetSalesCondition",
    "NUVODA.NUVODetaileList.1 SetPurchaseCondition",
    "NUVODA.NUVODetaileList.1 SetDepositCondition",
    "NUVODA.NUVODetaileList.1 SetDebitCondition",
    "NUVODA.NUVODetaileList.1 SetShipmentCondition",
    "NUVODA.NUVODetaileList.1 SetReceiveCondition",
    "NUVODA.NUVODetaileList.1 SetOrderCondition",
    "NUVODA.NUVODetaileList.1 SetHShipmentCondition",
    "NUVODA.NUVORankingList.1 SetSalesCondition",
    "NUVODA.NUVORankingList.1 SetPurchaseCondition",
    "NUVODA.NUVOSummaryList.1 SetSalesCondition",
    "NUVODA.NUVOSummaryList.1 SetPurchaseCondition",
    "NUVODA.NUVOSummaryList.1 SetShipmentCondition",
    "NUVODA.NUVOSummaryList.1 SetReceiveCondition",
    "NUVODA.NUVOSummaryList.1 SetOrderCondition",
    "NUVODA.NUVOSummaryList.1 SetHShipmentCondition",
    "NUVODA.NUVOBalance.1 SetSalesCondition",
    "NUVODA.NUVOReceipt.1 SetCondition",
};

TEST_F(PartyKeyGrid, EveryPartyKeyListsTheRowsOfNoKeyOrIsRefusedNamingItsField) {
  // A call answered with a party key and the call with no key it is held to.
  struct Keyed {
    std::string list;  // the class and method
    std::string call;
    bool bothSides;
    size_t text;  // into texts
    size_t base;
  };
  std::vector<std::string> texts;
  std::map<std::string, size_t> textIndex;
  const auto textOf = [&](const std::string& text) {
    const auto [it, added] = textIndex.emplace(text, texts.size());
    if (added)
      texts.push_back(text);
    return it->second;
  };
  std::vector<Keyed> keyed;
  std::vector<std::string> faults;
  int64_t calls = 0;
  int64_t refused = 0;
  for (const ClassGrid& grid : AllClassGrids()) {
    com::ComPtr<com::IUnknown> object;
    ASSERT_EQ(com::CreateInstance(grid.progId, grid.iid, object.put_void()), com::S_OK);
    for (const MethodGrid& method : grid.methods) {
      if (method.rows == 0)
        continue;
      const std::string list = std::string(grid.progId) + " " + method.name;
      std::set<std::string> bases;
      for (const CallArgs& args : Arguments(method)) {
        const FieldValues open = OpenFields(object.get(), grid, method, args);
        const Probe base = Call(object.get(), grid, method, args, open);
        // An argument that gives the same text as another gives the same keyed texts.
        if (!base.answered || !bases.insert(base.text).second)
          continue;
        const size_t baseText = textOf(base.text);
        for (const auto& [field, value] : open) {
          if (!kKeyFields.contains(field))
            continue;
          for (const int16_t key : kPartyKeys) {
            FieldValues fields = open;
            fields[field] = com::Variant(key);
            const Probe p = Call(object.get(), grid, method, args, fields);
            ++calls;
            const std::string call = list + " " + Describe(method, args, fields);
            if (p.answered) {
              keyed.push_back({list, call, ListsBothSides(grid), textOf(p.text), baseText});
            } else if (++refused; !p.refusal.starts_with(field + ": ")) {
              faults.push_back(call + ": refused without naming its key field: " + p.refusal);
            }
          }
        }
      }
    }
  }
  const std::vector<NameVerdict> verdicts =
      CheckNames(texts, nuvo_test::TestDatabase().empty() ? "sqlite" : "postgres");
  std::map<size_t, std::optional<int64_t>> rows;
  const auto rowsOf = [&](size_t i) {
    auto it = rows.find(i);
    if (it == rows.end())
      it = rows.emplace(i, RowsOf(verdicts[i])).first;
    return it->second;
  };
  std::set<std::string, std::less<>> checked;
  int64_t unchecked = 0;
  for (const Keyed& k : keyed) {
    const std::optional<int64_t> base = rowsOf(k.base);
    const std::optional<int64_t> listed = rowsOf(k.text);
    // A list of a table the site holds no slip of, or a text the translation leaves.
    if (!base || !listed || *base == 0) {
      ++unchecked;
      continue;
    }
    checked.insert(k.list);
    if (k.bothSides ? *listed == 0 : *listed != *base) {
      faults.push_back(k.call + ": lists " + std::to_string(*listed) + " rows where no key lists " +
                       std::to_string(*base));
    }
  }
  std::printf(
      "%lld calls with a party key, %lld refused, %zu texts, %zu lists checked, %lld "
      "answers over no slip\n",
      static_cast<long long>(calls), static_cast<long long>(refused), texts.size(), checked.size(),
      static_cast<long long>(unchecked));
  for (const std::string_view list : kCheckedLists)
    EXPECT_TRUE(checked.contains(list)) << list << " listed none of the site's slips";
  for (size_t i = 0; i < faults.size() && i < 40; ++i)
    ADD_FAILURE() << faults[i];
  EXPECT_EQ(faults.size(), 0u);
}

}  // namespace
}  // namespace qgen_grid
