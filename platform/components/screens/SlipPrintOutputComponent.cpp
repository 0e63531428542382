#include "platform/components/screens/SlipPrintOutputComponent.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/classes/ClassRegistry.h"
#include "platform/components/company/CompanyTaxCodes.h"
#include "platform/components/interfaces/ChecklistInterfaces.h"
#include "platform/components/interfaces/CompanyNameInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/screens/OutputImagePages.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/tools/TaxCodes.h"
#include "platform/ui/controls/InputRules.h"

namespace components {
namespace {

constexpr int16_t kSlipConditions = 100;
constexpr int16_t kCheckListConditions = 101;
constexpr int32_t kLastDetailEda = 10000;  // tax lines are numbered after it
constexpr int16_t kTaxLineKind = 7;
// The purchase order on applied paper and its copy (控).
constexpr int32_t kAppliedOrderFormat = 7011;
constexpr int32_t kAppliedOrderCopyFormat = 7012;

// The checklist screens' reports: the slip kind each lists, the label of its period and whether
// its partner is a supplier. Their conditions are the screens' search conditions; the sales slip
// screen's own check list asks in the same form and prints the same report.
struct ChecklistReport {
  OutputTypeEnum type;
  int16_t slipKind;
  const char* periodLabel;
  bool supplier;
};
constexpr ChecklistReport kChecklistReports[] = {{OUTPUT_TYPE_J6361, 50, "売上年月日", false},
                                                 {OUTPUT_TYPE_P6361, 10, "仕入年月日", true},
                                                 {OUTPUT_TYPE_P9461, 30, "出荷年月日", false}};
// The list form of each checklist: one row a slip, no lines.
constexpr int32_t kChecklistListFormats[] = {9821, 9851, 9871};
// Body row kinds of a checklist page.
constexpr const char* kSlipRow = "1";
constexpr const char* kLineRow = "2";
constexpr const char* kTotalRow = "3";
const std::vector<std::string> kChecklistColumns{
    "行種別", "伝票番号", "日付", "取引先コード", "取引先", "入力者", "承認者",
    "承認日", "品名",     "数量", "単位",         "単価",   "金額",   "明細数"};

std::string DateText(int32_t yyyymmdd) {
  if (yyyymmdd <= 0)
    return {};
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100,
                yyyymmdd % 100);
  return text;
}

std::string AmountText(com::Currency value) {
  return PrintedText(com::Variant(value));
}

std::string TextOf(const com::Variant& value) {
  return PrintedText(value);
}

std::string UserText(const com::Variant& value) {
  std::string text = TextOf(value);
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

// The print conditions by name: a number (`fallback` where it is missing, Null or empty) or a
// text.
class ConditionItems {
 public:
  explicit ConditionItems(const std::map<std::string, com::Variant>& items) : items_(items) {}
  int32_t Number(const std::string& key, int32_t fallback) const {
    const auto found = items_.find(key);
    if (found == items_.end() || found->second.IsNull() || found->second.IsEmpty())
      return fallback;
    return found->second.ToI4();
  }
  std::string Text(const std::string& key, const std::string& fallback) const {
    const auto found = items_.find(key);
    return found == items_.end() ? fallback : TextOf(found->second);
  }

 private:
  const std::map<std::string, com::Variant>& items_;
};

}  // namespace

// The tables of the slips a print reads: the sales slips (NDfh, NDf) and the shipment slips
// (NSykh, NSykd) name their columns alike after their tables.
struct SlipPrintOutputComponent::SlipTables {
  std::string head;
  std::string line;
  std::string inputOrder;   // the header's column of the input order
  std::string dateCaption;  // what the slip's date is called on the print
  std::string partner;      // what the slip's partner is called on the print
  int32_t slipKind = 0;     // the slips of this kind only (the head's "Dkbn"), 0 all
  bool supplier = false;    // the partner is a supplier (NRmsm), else a customer (NTmsm)
  // The live versions only: the head keeps a deleted slip and the versions an update replaced
  // (its "ConditionClass" 9 and 10) beside the live ones (0 waiting for approval, 1 reflected).
  bool liveOnly = false;
  // The slip carries its tax (tax lines, a total with tax); a purchase order carries none.
  bool taxed = true;
  bool lineClasses = false;  // the lines have a class ("Ku": 1 a return), as sales lines have
};

namespace {

// The sales slip table holds receipts, purchases and payments too: the prints take sales only.
const SlipPrintOutputComponent::SlipTables kSalesTables{
    "NDfh", "NDf", "NDfhInputDateTime", "売上日", "得意先", 50, false, true, true, true};
const SlipPrintOutputComponent::SlipTables kShipmentTables{"NSykh", "NSykd", "NSykhInputDate",
                                                           "出荷日", "得意先"};
// The order slips of both kinds share their tables; the kind tells them apart.
const SlipPrintOutputComponent::SlipTables kOrderReceivedTables{
    "NJuch", "NJucd", "NJuchInputDate", "受注日", "得意先", 80};
const SlipPrintOutputComponent::SlipTables kPurchaseOrderTables{
    "NJuch", "NJucd", "NJuchInputDate", "発注日", "仕入先", 85, true, false, false};

// Identifiers are this file's constants; every value goes in as a parameter.
class SlipQuery {
 public:
  SlipQuery() : session_(database::Database::ThreadSession()) {}
  std::string Q(std::string_view name) const { return session_->dialect().QuoteIdentifier(name); }
  std::string P(int n) const { return session_->dialect().Parameter(n); }
  database::Statement Prepare(const std::string& sql) const { return session_->Prepare(sql); }

 private:
  std::shared_ptr<database::Session> session_;
};

struct SlipHead {
  int32_t id = 0;
  int32_t number = 0;
  int32_t date = 0;
  int32_t customer = 0;
  std::string remarks;
  std::string contact;  // the customer's person in charge
  int32_t employee = 0;
  int32_t department = 0;
  int32_t destination = 0;  // the direct-delivery destination (a customer), 0 none
};

struct Customer {
  std::string code;
  std::string name;
  std::string title;
  int32_t nameSet = 0;  // the company names the customer's notes carry
};

struct SlipLine {
  std::string name, standard, unit, note;
  com::Currency quantity, price, amount;
  com::Currency rate;
  std::string taxCode;
  bool included = false;  // the amount holds its tax (includedTax)
  com::Currency includedTax;
  int32_t product = 0;    // the product's old id
  int32_t pieces = 0;     // per case ("Iri")
  int32_t cases = 0;      // ("Hako")
  bool returned = false;  // a return (line class 1)
};

// The taxes of a slip's rate: the amount taxed (without its tax) and the tax. A rate of 0 is
// the lines without tax, named by `untaxed` ("非課税", or "免税" for the exempt codes).
struct RateTax {
  com::Currency rate;
  bool reduced = false;
  com::Currency taxable;
  com::Currency tax;
  std::string untaxed;
};

struct SlipContents {
  std::vector<SlipLine> lines;           // the goods lines
  std::vector<RateTax> rates;            // by rate, highest first, the reduced after the standard
  std::vector<std::string> reducedMark;  // "※" of each goods line of a reduced rate, else ""
};

std::string HeadColumns(const SlipQuery& q, const std::string& h) {
  return q.Q(h + "ID") + ", " + q.Q(h + "Denno") + ", " + q.Q(h + "Ymd1") + ", " +
         q.Q(h + "Link1OldID") + ", " + q.Q(h + "Tekmei") + ", " + q.Q(h + "Tanmei") + ", " +
         q.Q(h + "TanOldID") + ", " + q.Q(h + "BmnOldID") + ", " + q.Q(h + "CykOldID");
}

int32_t NumberOf(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? 0 : value.ToI4();
}

SlipHead ReadHead(const database::Statement& s) {
  return SlipHead{s.Get(0).ToI4(), s.Get(1).ToI4(),  s.Get(2).ToI4(),
                  s.Get(3).ToI4(), TextOf(s.Get(4)), TextOf(s.Get(5)),
                  s.Get(6).ToI4(), s.Get(7).ToI4(),  NumberOf(s.Get(8))};
}

// The version of master `table` (its columns named after it) of `oldId` in force at `date`,
// else its latest: the texts of `columns`, empty when there is none.
std::vector<std::string> ReadVersion(const SlipQuery& q, const std::string& table, int32_t oldId,
                                     int32_t date, const std::vector<std::string>& columns) {
  std::string list = q.Q(table + "StartDate") + ", " + q.Q(table + "EndDate");
  for (const std::string& column : columns)
    list += ", " + q.Q(table + column);
  database::Statement s =
      q.Prepare("SELECT " + list + " FROM " + q.Q(table) + " WHERE " + q.Q(table + "OldID") +
                " = " + q.P(1) + " ORDER BY " + q.Q(table + "StartDate") + " DESC");
  s.Bind(1, com::Variant(oldId));
  std::vector<std::string> found(columns.size());
  bool any = false;
  bool inForce = false;
  while (s.Step()) {
    const bool covers = s.Get(0).ToI4() <= date && s.Get(1).ToI4() >= date;
    if (!any || (covers && !inForce)) {
      for (size_t c = 0; c < columns.size(); ++c)
        found[c] = TextOf(s.Get(static_cast<int>(c) + 2));
      any = true;
      inForce = covers;
    }
  }
  return found;
}

Customer ReadCustomer(const SlipQuery& q, int32_t oldId, int32_t date) {
  const auto v = ReadVersion(q, "NTmsm", oldId, date,
                             {"Tcd", "PersonLastName", "Person1stName", "Keisyo", "NJisya"});
  return Customer{v[0], v[1] + v[2], v[3], std::atoi(v[4].c_str())};
}

// A supplier has no company-name set of its own.
Customer ReadSupplier(const SlipQuery& q, int32_t oldId, int32_t date) {
  const auto v =
      ReadVersion(q, "NRmsm", oldId, date, {"Rcd", "PersonLastName", "Person1stName", "Keisyo"});
  return Customer{v[0], v[1] + v[2], v[3], 0};
}

Customer ReadSlipPartner(const SlipQuery& q, const SlipPrintOutputComponent::SlipTables& t,
                         int32_t oldId, int32_t date) {
  return t.supplier ? ReadSupplier(q, oldId, date) : ReadCustomer(q, oldId, date);
}

// The code and name of a checklist slip's partner: a supplier for purchase slips.
std::pair<std::string, std::string> ReadPartner(const SlipQuery& q, bool supplier, int32_t oldId,
                                                int32_t date) {
  const Customer partner = supplier ? ReadSupplier(q, oldId, date) : ReadCustomer(q, oldId, date);
  return {partner.code, partner.name};
}

com::Currency MoneyOf(const com::Variant& value) {
  return value.IsNull() || value.IsEmpty() ? com::Currency() : value.ToCy();
}

SlipLine LineOf(const database::Statement& s) {
  SlipLine line{TextOf(s.Get(2)),  TextOf(s.Get(3)),  TextOf(s.Get(5)), TextOf(s.Get(8)),
                MoneyOf(s.Get(4)), MoneyOf(s.Get(6)), MoneyOf(s.Get(7))};
  line.rate = MoneyOf(s.Get(9));
  line.taxCode = UserText(s.Get(10));
  line.included = !s.Get(11).IsNull() && s.Get(11).ToI4() != 0;
  line.includedTax = MoneyOf(s.Get(12));
  line.product = NumberOf(s.Get(14));
  line.pieces = NumberOf(s.Get(15));
  line.cases = NumberOf(s.Get(16));
  return line;
}

// The exempt codes of the tax code master (免税), which a clerk chooses for a line.
bool IsExemptTaxCode(std::string_view code) {
  return code == "F0" || code == "H0";
}

// The slip's goods lines and, from them and its tax lines, its taxes by rate: a rate's amount
// taxed is its goods lines' amounts less the tax an included-tax line holds, its tax the tax
// lines' and the included tax. The lines without tax are a rate of 0 of their own (the exempt
// codes apart). A rate with neither amount nor tax is left out. `classes`: the lines have a
// class ("Ku").
SlipContents ReadContents(const SlipQuery& q, const std::string& d, int32_t slipId,
                          std::span<const nuvtools::TaxCodeRecord> taxCodes, bool classes) {
  database::Statement s =
      q.Prepare("SELECT " + q.Q(d + "Eda") + ", " + q.Q(d + "Mkbn") + ", " + q.Q(d + "Mei") + ", " +
                q.Q(d + "Kikaku") + ", " + q.Q(d + "Suryo") + ", " + q.Q(d + "Tani") + ", " +
                q.Q(d + "Tanka") + ", " + q.Q(d + "Kingaku") + ", " + q.Q(d + "Biko") + ", " +
                q.Q(d + "TaxRate") + ", " + q.Q(d + "TaxCode") + ", " + q.Q(d + "Komi") + ", " +
                q.Q(d + "Uchizei") + ", " + q.Q(d + "Sotozei") + ", " + q.Q(d + "NSmsmOldID") +
                ", " + q.Q(d + "Iri") + ", " + q.Q(d + "Hako") +
                (classes ? ", " + q.Q(d + "Ku") : std::string()) + " FROM " + q.Q(d) + " WHERE " +
                q.Q(d + "NHedID") + " = " + q.P(1) + " ORDER BY " + q.Q(d + "Eda"));
  s.Bind(1, com::Variant(slipId));
  SlipContents contents;
  const auto rateOf = [&](com::Currency rate, const std::string& code) -> RateTax& {
    const bool reduced = nuvtools::IsReducedRateTaxCode(taxCodes, code);
    const std::string untaxed = rate != com::Currency() ? std::string()
                                : IsExemptTaxCode(code) ? "免税"
                                                        : "非課税";
    for (RateTax& r : contents.rates) {
      if (r.rate == rate && r.reduced == reduced && r.untaxed == untaxed)
        return r;
    }
    return contents.rates.emplace_back(RateTax{rate, reduced, {}, {}, untaxed});
  };
  while (s.Step()) {
    SlipLine line = LineOf(s);
    line.returned = classes && NumberOf(s.Get(17)) == 1;
    const bool taxLine = s.Get(1).ToI4() == kTaxLineKind;
    if (taxLine) {
      if (!line.included && line.rate != com::Currency())
        rateOf(line.rate, line.taxCode).tax += MoneyOf(s.Get(13));
      continue;
    }
    if (s.Get(0).ToI4() > kLastDetailEda)
      continue;
    if (line.rate != com::Currency() || !line.taxCode.empty()) {
      RateTax& r = rateOf(line.rate, line.taxCode);
      r.taxable += line.included ? line.amount - line.includedTax : line.amount;
      if (line.included)
        r.tax += line.includedTax;
      contents.reducedMark.push_back(r.reduced ? "※" : "");
    } else {
      contents.reducedMark.push_back("");
    }
    contents.lines.push_back(std::move(line));
  }
  std::erase_if(contents.rates, [](const RateTax& r) {
    return r.taxable == com::Currency() && r.tax == com::Currency();
  });
  std::stable_sort(contents.rates.begin(), contents.rates.end(),
                   [](const RateTax& a, const RateTax& b) {
                     return a.rate != b.rate ? b.rate < a.rate : !a.reduced && b.reduced;
                   });
  return contents;
}

std::vector<SlipLine> ReadLines(const SlipQuery& q, const std::string& d, int32_t slipId) {
  return ReadContents(q, d, slipId, {}, false).lines;
}

// "10%", "8%※", "非課税".
std::string RateText(const RateTax& r) {
  if (!r.untaxed.empty())
    return r.untaxed;
  return ui::input::FormatNumber(r.rate * com::Currency::Int(100), 4, false, true) + "%" +
         (r.reduced ? "※" : "");
}

// The seller as company-name set `number` gives it: its name lines (the name, its address and
// telephone as the company keeps them), blank lines left out, and its registration number where
// its record keeps one. Nothing when the company has no such set.
struct Seller {
  std::vector<std::string> lines;
  std::string registration;
};

Seller CompanySeller(int32_t number) {
  com::ComPtr<ICompanyNames> source;
  ComponentCall::Check(com::CreateInstance(kClsidCompanyNameSource, source));
  ado::RecordsetPtr rows;
  ComponentCall::Check(source->GetCompanyName(0, 0, 1, number, &rows));
  Seller seller;
  if (!rows || rows->IsBOF() || rows->IsEOF())
    return seller;
  for (int n = 1; n <= 9; ++n) {
    const std::string column = "MyCompName" + std::to_string(n);
    if (rows->FieldIndex(column) < 0)
      break;
    if (std::string line = UserText(rows->GetValue(column)); !line.empty())
      seller.lines.push_back(std::move(line));
  }
  if (rows->FieldIndex("MyCompRegistNo") >= 0)
    seller.registration = UserText(rows->GetValue("MyCompRegistNo"));
  return seller;
}

// The seller's fields of a slip's header: "社名" its first line, "社名2" to "社名9" the others,
// "登録番号" its registration number when it has one and the print asks for it.
void AddSellerFields(const Seller& seller, bool registration,
                     std::vector<std::pair<std::string, std::string>>& header) {
  if (seller.lines.empty())
    return;
  header.emplace_back("社名", seller.lines[0]);
  for (size_t n = 1; n < seller.lines.size(); ++n)
    header.emplace_back("社名" + std::to_string(n + 1), seller.lines[n]);
  if (registration && !seller.registration.empty())
    header.emplace_back("登録番号", seller.registration);
}

com::Currency Total(const std::vector<SlipLine>& lines) {
  com::Currency sum;
  for (const SlipLine& line : lines)
    sum += line.amount;
  return sum;
}

// The totals of a slip's last page: the amount; for a slip that carries its tax the amount taxed
// and the tax of each rate ("税率1", "課税対象額1", "消費税額1", ...), the tax and the total with
// tax, for one that carries none (a purchase order) what its amounts are ("税抜表示": "税抜"
// when no line holds its tax, "税込" when every line does); the note of the reduced-rate mark
// where a line has it.
std::vector<std::pair<std::string, std::string>> TotalFields(const SlipContents& contents,
                                                             bool taxed) {
  std::vector<std::pair<std::string, std::string>> totals;
  const com::Currency amount = Total(contents.lines);
  totals.emplace_back("金額合計", AmountText(amount));
  if (!taxed) {
    const auto included = [](const SlipLine& line) { return line.included; };
    if (std::none_of(contents.lines.begin(), contents.lines.end(), included))
      totals.emplace_back("税抜表示", "税抜");
    else if (std::all_of(contents.lines.begin(), contents.lines.end(), included))
      totals.emplace_back("税抜表示", "税込");
  } else {
    com::Currency tax;
    for (size_t r = 0; r < contents.rates.size(); ++r) {
      const std::string n = std::to_string(r + 1);
      totals.emplace_back("税率" + n, RateText(contents.rates[r]));
      totals.emplace_back("課税対象額" + n, AmountText(contents.rates[r].taxable));
      totals.emplace_back("消費税額" + n, AmountText(contents.rates[r].tax));
      tax += contents.rates[r].tax;
    }
    // Lines whose amounts hold their tax are not added to twice.
    com::Currency included;
    for (const SlipLine& line : contents.lines) {
      if (line.included)
        included += line.includedTax;
    }
    totals.emplace_back("消費税合計", AmountText(tax));
    totals.emplace_back("税込合計", AmountText(amount + tax - included));
  }
  if (std::any_of(contents.reducedMark.begin(), contents.reducedMark.end(),
                  [](const std::string& mark) { return !mark.empty(); }))
    totals.emplace_back("軽減税率", "※は軽減税率対象");
  return totals;
}

ado::RecordsetPtr TextRecord(const std::vector<std::string>& names,
                             const std::vector<std::vector<std::string>>& rows) {
  std::vector<ado::FieldInfo> fields;
  for (const std::string& name : names)
    fields.push_back({name, ado::adVarWChar, 1024});
  ado::RecordsetPtr record = ado::MakeRecordset(fields);
  for (const auto& row : rows) {
    std::vector<com::Variant> values;
    for (const std::string& text : row)
      values.emplace_back(text);
    record->AppendRow(values);
  }
  record->MoveFirst();
  return record;
}

const ChecklistReport* ChecklistReportOf(OutputTypeEnum type) {
  for (const ChecklistReport& report : kChecklistReports) {
    if (report.type == type)
      return &report;
  }
  return nullptr;
}

}  // namespace

HRESULT SlipPrintOutputComponent::SetOutputProgram(int32_t program) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (program != 0 && program != kShipmentSlipProgram && program != kShipmentCheckListProgram)
      ThrowFailure(com::E_INVALIDARG, "No print of this output program");
    outputProgram_ = program;
    return com::S_OK;
  });
}

HRESULT SlipPrintOutputComponent::SetMaxBodyCount(int32_t formatId, int32_t maxBodyCount) {
  const HRESULT hr = PagedOutputImage::SetMaxBodyCount(formatId, maxBodyCount);
  if (com::SUCCEEDED(hr))
    formats_.push_back(formatId);
  return hr;
}

HRESULT SlipPrintOutputComponent::get_CurrentFormatID(int32_t* value) {
  if (value == nullptr)
    return com::E_POINTER;
  const Page* page = Current();
  *value = page != nullptr && page->format != 0 ? page->format : formatId_;
  return com::S_OK;
}

HRESULT SlipPrintOutputComponent::QueryExtraInterface(const com::IID& iid, void** out) {
  if (iid != INUVOOutputImage::kIid)
    return com::E_NOINTERFACE;
  *out = static_cast<INUVOOutputImage*>(this);
  return com::S_OK;
}

HRESULT SlipPrintOutputComponent::SetConditionInfo(int16_t type, ado::Recordset* condition) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (condition == nullptr || condition->IsEOF() || condition->IsBOF())
      ThrowFailure(com::E_FAIL, "The print conditions have no row");
    std::map<std::string, com::Variant> items;
    for (int32_t f = 0; f < condition->FieldCount(); ++f)
      items[condition->Field(f).name] = condition->GetValue(f);
    condition_ = std::move(items);
    conditionType_ = type;
    // A copy of the row with rows of its own: the caller may change or close its set.
    std::vector<ado::FieldInfo> fields;
    for (int32_t f = 0; f < condition->FieldCount(); ++f)
      fields.push_back(condition->Field(f));
    conditionRow_ = ado::MakeRecordset(fields);
    std::vector<com::Variant> values(condition->RowValues().begin(), condition->RowValues().end());
    conditionRow_->AppendRow(values);
    conditionRow_->MoveFirst();
    return com::S_OK;
  });
}

int32_t SlipPrintOutputComponent::Number(const std::string& key, int32_t fallback) const {
  return ConditionItems(condition_).Number(key, fallback);
}

std::string SlipPrintOutputComponent::Text(const std::string& key,
                                           const std::string& fallback) const {
  return ConditionItems(condition_).Text(key, fallback);
}

HRESULT SlipPrintOutputComponent::GenerateOutputImage() {
  return ComponentCall::Run(kInfo, kIid, [&] {
    pages_.clear();
    current_ = 0;
    if (maxBody_ < 1)
      ThrowFailure(com::E_FAIL, "The rows of a page were not set");
    // The output program, where one is set, chooses the shipment slip's prints.
    const bool slip = conditionType_ == kSlipConditions;
    const bool list = conditionType_ == kCheckListConditions;
    if (outputProgram_ == kShipmentSlipProgram && slip) {
      MakeSlipPages(kShipmentTables);
    } else if (outputProgram_ == kShipmentCheckListProgram && list) {
      MakeCheckListPages(kShipmentTables);
    } else if (outputProgram_ == 0 && outputType_ == OUTPUT_TYPE_J6360 && slip) {
      MakeSlipPages(kSalesTables);
    } else if (const ChecklistReport* report = ChecklistReportOf(outputType_);
               outputProgram_ == 0 && report != nullptr && list) {
      MakeChecklistPages(report->slipKind, report->periodLabel, report->supplier);
    } else if (outputProgram_ == 0 && outputType_ == OUTPUT_TYPE_J5241 && list) {
      MakeCheckListPages(kOrderReceivedTables);
    } else if (outputProgram_ == 0 && outputType_ == OUTPUT_TYPE_P5241 && list) {
      MakeCheckListPages(kPurchaseOrderTables);
    } else if (outputProgram_ == 0 && outputType_ == OUTPUT_TYPE_P5240 && slip) {
      MakeSlipPages(kPurchaseOrderTables);
      if (formatId_ == kAppliedOrderFormat &&
          std::find(formats_.begin(), formats_.end(), kAppliedOrderCopyFormat) != formats_.end()) {
        const size_t original = pages_.size();
        for (size_t p = 0; p < original; ++p) {
          pages_.push_back(pages_[p]);
          pages_.back().format = kAppliedOrderCopyFormat;
        }
      }
    } else {
      ThrowFailure(com::E_INVALIDARG, "These conditions do not fit the print");
    }
    return pages_.empty() ? com::S_FALSE : com::S_OK;
  });
}

namespace {

// The header fields of a delivery note (a purchase order): its number and date, the seller, the
// partner (or the direct-delivery destination it is addressed to), the destination, the partner's
// person, the staff, the department, the remarks and the comment, each as the conditions ask;
// "返品" when every line is a return.
std::vector<std::pair<std::string, std::string>> SlipHeaderFields(
    const ConditionItems& c, const SlipPrintOutputComponent::SlipTables& t, const SlipHead& head,
    const SlipContents& contents) {
  const SlipQuery q;
  const Customer customer = ReadSlipPartner(q, t, head.customer, head.date);
  std::vector<std::pair<std::string, std::string>> header;
  if (c.Number("sh_printdenpno", 1) != 0) {
    char number[16];
    std::snprintf(number, sizeof number, c.Number("sh_denpprint", 1) != 0 ? "%d" : "%08d",
                  head.number);
    header.emplace_back("伝票番号", number);
  }
  header.emplace_back(t.dateCaption, DateText(head.date));
  if (!contents.lines.empty() && std::all_of(contents.lines.begin(), contents.lines.end(),
                                             [](const SlipLine& line) { return line.returned; }))
    header.emplace_back("返品", "返品");
  // 0: no company name; 1: the set chosen for the customer; 2 to 11: sets 1 to 10. A print that
  // offers no choice (-1, the purchase order) carries the company's own set unless told not to.
  int32_t nameChoice = c.Number("sh_owncompanyprint", 0);
  if (nameChoice < 0)
    nameChoice = c.Number("sh_printcompanyname", 1) != 0 ? 2 : 0;
  const int32_t nameSet = nameChoice == 1 ? customer.nameSet : nameChoice - 1;
  if (nameChoice >= 1 && nameSet >= 1)
    AddSellerFields(CompanySeller(nameSet), c.Number("sh_printregistrationno", 1) != 0, header);
  const bool title = c.Number("sh_printtitle", 1) != 0;
  const auto named = [&](const Customer& who) {
    return title && !who.title.empty() ? who.name + " " + who.title : who.name;
  };
  // A note addressed to the direct-delivery destination names it as the partner; another names
  // it beside the partner when asked.
  const bool toDestination = head.destination != 0 && !t.supplier && c.Number("sh_direct", 0) > 0;
  const Customer addressee =
      toDestination ? ReadCustomer(q, head.destination, head.date) : customer;
  header.emplace_back(t.partner + "コード", addressee.code);
  header.emplace_back(t.partner, named(addressee));
  if (head.destination != 0 && !toDestination && c.Number("sh_printdirect", 1) != 0)
    header.emplace_back("直送先", named(ReadCustomer(q, head.destination, head.date)));
  if (c.Number("sh_printchargename", 1) != 0)
    header.emplace_back("先方担当者", head.contact);
  if (c.Number("sh_printcharge", 1) != 0) {
    const auto name = ReadVersion(q, "Employee", head.employee, head.date, {"LastName", "1stName"});
    header.emplace_back("担当", name[1].empty() ? name[0] : name[0] + " " + name[1]);
  }
  if (c.Number("sh_printbum", 1) != 0)
    header.emplace_back("部門", ReadVersion(q, "Soshiki", head.department, head.date, {"Name"})[0]);
  if (c.Number("sh_printtekiyo", 1) != 0)
    header.emplace_back("摘要", head.remarks);
  header.emplace_back("備考", c.Text("sh_coment1", ""));
  return header;
}

// The body rows of a note's lines, in the order of MakeSlipPages' columns: name, the reduced
// mark, the included-tax mark, standard, quantity, unit, product code (the company's own code;
// the partners' codes are not kept, so a print of theirs shows none), pieces and cases (where
// the line counts cases), "返品" for a return, then the price and the amount, the remarks; the
// codes and the counts as the conditions ask.
std::vector<std::vector<std::string>> SlipLineRows(const ConditionItems& c, const SlipQuery& q,
                                                   const SlipHead& head,
                                                   const SlipContents& contents, bool amounts) {
  const bool marks = c.Number("sh_printtaxmeisai", 1) != 0;
  const bool ownCodes =
      c.Number("sh_printshohincode", 1) != 0 && c.Number("sh_shohincodeprintmode", 0) != 1;
  const bool counts = c.Number("sh_printinnumber", 1) != 0;
  std::map<int32_t, std::string> codes;
  std::vector<std::vector<std::string>> rows;
  for (size_t i = 0; i < contents.lines.size(); ++i) {
    const SlipLine& line = contents.lines[i];
    std::string code;
    if (ownCodes && line.product != 0) {
      auto found = codes.find(line.product);
      if (found == codes.end())
        found =
            codes
                .emplace(line.product, ReadVersion(q, "NSmsm", line.product, head.date, {"Scd"})[0])
                .first;
      code = found->second;
    }
    const bool counted = counts && line.cases != 0;
    std::vector<std::string> row{line.name,
                                 contents.reducedMark[i],
                                 marks && line.included ? "＊" : "",
                                 line.standard,
                                 AmountText(line.quantity),
                                 line.unit,
                                 code,
                                 counted ? std::to_string(line.pieces) : std::string(),
                                 counted ? std::to_string(line.cases) : std::string(),
                                 line.returned ? "返品" : ""};
    if (amounts)
      row.insert(row.end(), {AmountText(line.price), AmountText(line.amount)});
    row.push_back(line.note);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

// A delivery note (a purchase order): the slip's header fields as its conditions ask, its lines
// on as many pages as they need, and on the last page its totals (TotalFields). A line of a
// reduced rate is marked "※", one whose amount holds its tax "＊" when the conditions ask
// ("sh_printtaxmeisai"). A slip not registered yet (number 0) is no document: nothing is
// printed.
void SlipPrintOutputComponent::MakeSlipPages(const SlipTables& t) {
  const SlipQuery q;
  // A form of one kind never prints a slip of the other.
  const std::string kind =
      t.slipKind != 0 ? " AND " + q.Q(t.head + "Dkbn") + " = " + q.P(2) : std::string();
  database::Statement s = q.Prepare("SELECT " + HeadColumns(q, t.head) + " FROM " + q.Q(t.head) +
                                    " WHERE " + q.Q(t.head + "ID") + " = " + q.P(1) + kind);
  s.Bind(1, com::Variant(Number("sh_ndfhid", 0)));
  if (t.slipKind != 0)
    s.Bind(2, com::Variant(t.slipKind));
  if (!s.Step())
    return;
  const SlipHead head = ReadHead(s);
  if (head.number == 0)
    return;
  const SlipContents contents = ReadContents(q, t.line, head.id, CompanyTaxCodes(), t.lineClasses);
  const ConditionItems items(condition_);
  const std::vector<std::pair<std::string, std::string>> header =
      SlipHeaderFields(items, t, head, contents);
  // A delivery note may leave the prices and amounts out (a note that goes with the goods).
  const bool amounts = Number("sh_outkingaku", 1) != 0;
  std::vector<std::pair<std::string, std::string>> totals =
      amounts ? TotalFields(contents, t.taxed) : std::vector<std::pair<std::string, std::string>>{};
  const std::vector<std::vector<std::string>> rows =
      SlipLineRows(items, q, head, contents, amounts);
  if (std::any_of(rows.begin(), rows.end(), [](const auto& row) { return row[2] == "＊"; }))
    totals.emplace_back("税込明細", "＊は税込金額");
  std::vector<std::string> columns{"品名", "軽減",       "税込", "規格", "数量",
                                   "単位", "商品コード", "入数", "箱数", "返品"};
  if (amounts)
    columns.insert(columns.end(), {"単価", "金額"});
  if (Number("sh_printmeisaibiko", 1) != 0)
    columns.emplace_back("備考");
  Page page{header, columns, {}};
  for (const std::vector<std::string>& row : rows) {
    if (static_cast<int32_t>(page.rows.size()) == maxBody_) {
      page.header.emplace_back("続き", "次頁へ続く");
      pages_.push_back(page);
      page.header = header;
      page.rows.clear();
    }
    std::vector<std::string> cells = row;
    cells.resize(columns.size());
    page.rows.push_back(std::move(cells));
  }
  page.header.insert(page.header.end(), totals.begin(), totals.end());
  pages_.push_back(std::move(page));
}

// The check list: one row a slip within the date and number ranges, in the order asked.
void SlipPrintOutputComponent::MakeCheckListPages(const SlipTables& t) {
  const SlipQuery q;
  std::string where = " WHERE 1 = 1";
  std::vector<int32_t> values;
  const auto bound = [&](const char* key, const char* column, const char* op) {
    if (const int32_t value = Number(key, 0); value > 0) {
      values.push_back(value);
      where += " AND " + q.Q(column) + " " + op + " " + q.P(static_cast<int>(values.size()));
    }
  };
  const std::string date = t.head + "Ymd1";
  const std::string number = t.head + "Denno";
  bound("sh_proceedsstart", date.c_str(), ">=");
  bound("sh_proceedsend", date.c_str(), "<=");
  bound("sh_denpstart", number.c_str(), ">=");
  bound("sh_denpend", number.c_str(), "<=");
  if (t.slipKind != 0) {
    values.push_back(t.slipKind);
    where += " AND " + q.Q(t.head + "Dkbn") + " = " + q.P(static_cast<int>(values.size()));
  }
  if (t.liveOnly)
    where += " AND " + q.Q(t.head + "ConditionClass") + " IN (0, 1)";
  const int32_t order = Number("sh_dispmode", 0);
  const std::string orderBy = order == 1   ? q.Q(number)
                              : order == 2 ? q.Q(t.inputOrder) + ", " + q.Q(t.head + "ID")
                                           : q.Q(date) + ", " + q.Q(number);
  database::Statement s = q.Prepare("SELECT " + HeadColumns(q, t.head) + " FROM " + q.Q(t.head) +
                                    where + " ORDER BY " + orderBy);
  for (size_t i = 0; i < values.size(); ++i)
    s.Bind(static_cast<int>(i) + 1, com::Variant(values[i]));
  std::vector<SlipHead> heads;
  while (s.Step())
    heads.push_back(ReadHead(s));

  const std::string from = DateText(Number("sh_proceedsstart", 0));
  const std::string to = DateText(Number("sh_proceedsend", 0));
  const std::vector<std::pair<std::string, std::string>> header{
      {t.dateCaption, from.empty() && to.empty() ? std::string() : from + " 〜 " + to},
      {"件数", std::to_string(heads.size())}};
  Page page{
      header, {"伝票番号", t.dateCaption, t.partner + "コード", t.partner, "明細数", "金額"}, {}};
  for (const SlipHead& head : heads) {
    if (static_cast<int32_t>(page.rows.size()) == maxBody_) {
      pages_.push_back(page);
      page.rows.clear();
    }
    const Customer customer = ReadSlipPartner(q, t, head.customer, head.date);
    const std::vector<SlipLine> lines = ReadLines(q, t.line, head.id);
    page.rows.push_back({std::to_string(head.number), DateText(head.date), customer.code,
                         customer.name, std::to_string(lines.size()), AmountText(Total(lines))});
  }
  if (!page.rows.empty())
    pages_.push_back(std::move(page));
}

// A checklist screen's report: the slips its search conditions list (through the checklist
// reader, so the print lists what the screen lists), each as a row of its number, date, partner,
// input user and approver, then (the slip checklist, not the list form) its lines and its total.
void SlipPrintOutputComponent::MakeChecklistPages(int16_t slipKind, const std::string& label,
                                                  bool supplier) {
  com::ComPtr<IChecklistReader> reader;
  ComponentCall::Check(com::CreateInstance(kClsidChecklistReader, reader));
  ado::RecordsetPtr slips;
  ComponentCall::Check(reader->GetApprovalList(slipKind, conditionRow_.get(), slips));
  const bool withLines =
      std::find(std::begin(kChecklistListFormats), std::end(kChecklistListFormats), formatId_) ==
      std::end(kChecklistListFormats);
  const SlipQuery q;
  std::vector<std::vector<std::string>> rows;
  int32_t count = 0;
  if (!slips)
    ThrowFailure(com::E_FAIL, "The checklist reader gave no slips");
  for (slips->MoveFirst(); !slips->IsEOF(); slips->MoveNext()) {
    ++count;
    const int32_t id = NumberOf(slips->GetValue("chkh_id"));
    const int32_t date = NumberOf(slips->GetValue("chkh_date"));
    database::Statement s = q.Prepare("SELECT " + q.Q("NDfhLink1OldID") + " FROM " + q.Q("NDfh") +
                                      " WHERE " + q.Q("NDfhID") + " = " + q.P(1));
    s.Bind(1, com::Variant(id));
    const int32_t partnerId = s.Step() ? NumberOf(s.Get(0)) : 0;
    const auto [code, name] = ReadPartner(q, supplier, partnerId, date);
    const std::vector<SlipLine> lines = ReadLines(q, "NDf", id);
    const std::string total = AmountText(Total(lines));
    const int32_t approved = NumberOf(slips->GetValue("chkh_approvedate"));
    std::vector<std::string> row(kChecklistColumns.size());
    row[0] = kSlipRow;
    row[1] = std::to_string(NumberOf(slips->GetValue("chkh_denno")));
    row[2] = DateText(date);
    row[3] = code;
    row[4] = name;
    row[5] = UserText(slips->GetValue("chkh_inputuserid"));
    row[6] = UserText(slips->GetValue("chkh_approveuserid"));
    row[7] = DateText(approved);
    row[13] = std::to_string(lines.size());
    row[12] = total;
    rows.push_back(row);
    if (!withLines)
      continue;
    for (const SlipLine& line : lines) {
      std::vector<std::string> lineRow(kChecklistColumns.size());
      lineRow[0] = kLineRow;
      lineRow[8] = line.name;
      lineRow[9] = AmountText(line.quantity);
      lineRow[10] = line.unit;
      lineRow[11] = AmountText(line.price);
      lineRow[12] = AmountText(line.amount);
      rows.push_back(std::move(lineRow));
    }
    std::vector<std::string> totalRow(kChecklistColumns.size());
    totalRow[0] = kTotalRow;
    totalRow[8] = "伝票合計";
    totalRow[12] = total;
    rows.push_back(std::move(totalRow));
  }
  const std::string from = DateText(Number("sh_proceedsstart", 0));
  const std::string to = DateText(Number("sh_proceedsend", 0));
  const std::vector<std::pair<std::string, std::string>> header{
      {"期間", label + " " + from + " 〜 " + to}, {"件数", std::to_string(count)}};
  Page page{header, kChecklistColumns, {}};
  for (auto& row : rows) {
    if (static_cast<int32_t>(page.rows.size()) == maxBody_) {
      pages_.push_back(page);
      page.rows.clear();
    }
    page.rows.push_back(std::move(row));
  }
  if (!page.rows.empty())
    pages_.push_back(std::move(page));
}

HRESULT SlipPrintOutputComponent::GetPageHeader(ado::RecordsetPtr* header) {
  if (header == nullptr)
    return com::E_POINTER;
  *header = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (const Page* page = Current()) {
      std::vector<std::string> names, values;
      for (const auto& [name, value] : page->header) {
        names.push_back(name);
        values.push_back(value);
      }
      *header = TextRecord(names, {values});
    }
    return com::S_OK;
  });
}

HRESULT SlipPrintOutputComponent::GetPageBody(ado::RecordsetPtr* body) {
  if (body == nullptr)
    return com::E_POINTER;
  *body = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (const Page* page = Current(); page != nullptr && !page->rows.empty())
      *body = TextRecord(page->columns, page->rows);
    return com::S_OK;
  });
}

}  // namespace components
