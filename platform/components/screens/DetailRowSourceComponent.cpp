#include "platform/components/screens/DetailRowSourceComponent.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/Currency.h"
#include "platform/components/company/CompanyTaxCodes.h"
#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"
#include "platform/tools/TaxCodes.h"

namespace components {
namespace {

using com::Currency;
using com::Variant;

// What a condition item reads as when the condition lacks it or leaves it empty.
Variant Item(ado::Recordset* condition, std::string_view key) {
  if (condition == nullptr || condition->IsBOF() || condition->IsEOF() ||
      condition->FieldIndex(key) < 0)
    return {};
  return condition->GetValue(key);
}

int32_t ItemNumber(ado::Recordset* condition, std::string_view key) {
  const Variant v = Item(condition, key);
  return v.IsEmpty() || v.IsNull() ? 0 : v.ToI4();
}

std::optional<int32_t> ItemSwitch(ado::Recordset* condition, std::string_view key) {
  const Variant v = Item(condition, key);
  if (v.IsEmpty() || v.IsNull())
    return std::nullopt;
  return v.ToI4();
}

std::string ItemText(ado::Recordset* condition, std::string_view key) {
  const Variant v = Item(condition, key);
  if (v.IsEmpty() || v.IsNull())
    return {};
  std::string text = v.ToText();
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

struct ListKind {
  int16_t slipKind;
  const char* partnerTable;  // the partner master of the slips
  const char* partnerCode;
  bool taxRows;
  std::array<std::pair<const char*, int16_t>, 9> switches;
};

constexpr ListKind kSales{50,
                          "NTmsm",
                          "NTmsmTcd",
                          true,
                          {{{"sh_dispkakeproceeds", 0},
                            {"sh_dispcashincome", 1},
                            {"sh_dispcard", 2},
                            {"sh_dispothers", 3},
                            {"sh_dispothers4", 4},
                            {"sh_dispdummydelivery", 5},
                            {"sh_dispcontract", 6},
                            {"sh_dispothers2", 8},
                            {"sh_dispothers3", 9}}}};
constexpr ListKind kPurchase{10,
                             "NRmsm",
                             "NRmsmRcd",
                             true,
                             {{{"sh_dispkakekai", 0},
                               {"sh_dispcash", 1},
                               {"sh_dispcard", 2},
                               {"sh_dispothers", 3},
                               {"sh_dispothers4", 4},
                               {"sh_dispinsideproject", 5},
                               {"sh_dispcontract", 6},
                               {"sh_dispothers2", 8},
                               {"sh_dispothers3", 9}}}};
constexpr ListKind kShipment{30, "NTmsm", "NTmsmTcd", false, {}};

// The latest version of a master row the slip names (masters keep their versions under one old
// id), as one column or "".
std::string MasterColumn(std::string_view table, std::string_view column, std::string_view ref) {
  const std::string t(table);
  return "COALESCE((SELECT m." + std::string(column) + " FROM " + t + " m WHERE m." + t +
         "OldID = " + std::string(ref) + " ORDER BY m." + t + "ID DESC LIMIT 1), '')";
}

std::string ProjectCode(std::string_view ref) {
  return "COALESCE((SELECT p.PjCode FROM Pj p WHERE p.PjID = " + std::string(ref) +
         " LIMIT 1), '')";
}

// The columns read of a line, in this order (kCol... name their places).
enum Col : int {
  kColSlip,
  kColDate,
  kColNumber,
  kColDenku,
  kColDate2,
  kColBunrui,
  kColDenkun,
  kColHoho,
  kColDate3,
  kColKind,
  kColEda,
  kColKu,
  kColIri,
  kColHako,
  kColSketa,
  kColSuryo,
  kColTani,
  kColTketa,
  kColTanka,
  kColKingaku,
  kColHyo,
  kColGenka,
  kColArari,
  kColBaitan,
  kColBaika,
  kColSItem1,
  kColSItem2,
  kColSItem3,
  kColUItem1,
  kColUItem2,
  kColUItem3,
  kColBiko,
  kColKikaku,
  kColColor,
  kColSize,
  kColKomi,
  kColTaxRate,
  kColTaxRateShi,
  kColSotozei,
  kColUchizei,
  kColName,
  kColPartnerCode,
  kColPartnerName,
  kColProductCode,
  kColDepartmentCode,
  kColDepartmentName,
  kColStaffCode,
  kColStaffName,
  kColWarehouseCode,
  kColPj1,
  kColPj2,
  kColPj3,
  kColTaxCode,
  kColCount
};

std::vector<std::string> LineColumns(const ListKind& kind) {
  const std::string partnerName =
      std::string(kind.partnerTable) == "NTmsm" ? "NTmsmShortName" : "NRmsmShortName";
  return {"h.NDfhID",
          "h.NDfhYmd1",
          "h.NDfhDenno",
          "h.NDfhDenku",
          "h.NDfhYmd2",
          "h.NDfhBunrui",
          "h.NDfhDenkun",
          "h.NDfhHoho",
          "h.NDfhYmd3",
          "d.NDfMkbn",
          "d.NDfEda",
          "d.NDfKu",
          "d.NDfIri",
          "d.NDfHako",
          "d.NDfSketa",
          "d.NDfSuryo",
          "d.NDfTani",
          "d.NDfTketa",
          "d.NDfTanka",
          "d.NDfKingaku",
          "d.NDfHyo",
          "d.NDfGenka",
          "d.NDfArari",
          "d.NDfBaitan",
          "d.NDfBaika",
          "d.NDfSItem1",
          "d.NDfSItem2",
          "d.NDfSItem3",
          "d.NDfUItem1",
          "d.NDfUItem2",
          "d.NDfUItem3",
          "d.NDfBiko",
          "d.NDfKikaku",
          "d.NDfColor",
          "d.NDfSize",
          "d.NDfKomi",
          "d.NDfTaxRate",
          "d.NDfTaxRateShi",
          "d.NDfSotozei",
          "d.NDfUchizei",
          "d.NDfMei",
          MasterColumn(kind.partnerTable, kind.partnerCode, "h.NDfhLink1OldID"),
          MasterColumn(kind.partnerTable, partnerName, "h.NDfhLink1OldID"),
          MasterColumn("NSmsm", "NSmsmScd", "d.NDfNSmsmOldID"),
          MasterColumn("Soshiki", "SoshikiCode", "h.NDfhBmnOldID"),
          MasterColumn("Soshiki", "SoshikiName", "h.NDfhBmnOldID"),
          MasterColumn("Employee", "EmployeeCode", "h.NDfhTanOldID"),
          MasterColumn("Employee", "EmployeeLastName", "h.NDfhTanOldID"),
          MasterColumn("NEms", "NEmsCode", "d.NDfNEmsSoOldID"),
          ProjectCode("d.NDfPj1ID"),
          ProjectCode("d.NDfPj2ID"),
          ProjectCode("d.NDfPj3ID"),
          "d.NDfTaxCode"};
}

// The column an item range compares, by item type; "" for a type without a range.
std::string RangeColumn(const std::vector<std::string>& columns, int32_t type) {
  switch (type) {
    case 1:
      return columns[kColPartnerCode];
    case 2:
      return columns[kColProductCode];
    case 3:
      return columns[kColDepartmentCode];
    case 4:
      return columns[kColStaffCode];
    case 5:
      return columns[kColWarehouseCode];
    default:
      return {};
  }
}

constexpr std::string_view kGrandTotalName = "総合計";

enum class GroupKey { kNone, kPartner, kProduct, kDepartment, kStaff, kDate };

bool IsProductGrouping(int32_t gotoType) {
  return (gotoType >= 11 && gotoType <= 14) || gotoType == 20 || (gotoType >= 44 && gotoType <= 46);
}

GroupKey FirstKey(int32_t gotoType) {
  if (gotoType == 0 || gotoType == 21)
    return GroupKey::kNone;
  if (IsProductGrouping(gotoType))
    return GroupKey::kProduct;
  switch (gotoType) {
    case 2:
      return GroupKey::kDepartment;
    case 3:
      return GroupKey::kStaff;
    case 15:
      return GroupKey::kDate;
    default:
      return GroupKey::kPartner;
  }
}

GroupKey SecondKey(GroupKey first, int32_t betumeisaiType) {
  if (betumeisaiType != 20)
    return GroupKey::kNone;
  return first == GroupKey::kProduct ? GroupKey::kPartner : GroupKey::kProduct;
}

Currency Money(const Variant& v) {
  return v.IsEmpty() || v.IsNull() ? Currency() : v.ToCy();
}
int32_t ValueNumber(const Variant& v) {
  return v.IsEmpty() || v.IsNull() ? 0 : v.ToI4();
}
std::string ValueText(const Variant& v) {
  return v.IsEmpty() || v.IsNull() ? std::string() : v.ToText();
}

struct Line {
  std::vector<Variant> values;
  std::string rate;  // the line's rate as the lists show it (LineRateText)
  std::string Code(GroupKey key) const {
    switch (key) {
      case GroupKey::kPartner:
        return ValueText(values[kColPartnerCode]);
      case GroupKey::kProduct:
        return ValueText(values[kColProductCode]);
      case GroupKey::kDepartment:
        return ValueText(values[kColDepartmentCode]);
      case GroupKey::kStaff:
        return ValueText(values[kColStaffCode]);
      case GroupKey::kDate:
        return std::to_string(ValueNumber(values[kColDate]));
      case GroupKey::kNone:
        break;
    }
    return {};
  }
  std::string Name(GroupKey key) const {
    switch (key) {
      case GroupKey::kPartner:
        return ValueText(values[kColPartnerName]);
      case GroupKey::kProduct:
        return ValueText(values[kColName]);
      case GroupKey::kDepartment:
        return ValueText(values[kColDepartmentName]);
      case GroupKey::kStaff:
        return ValueText(values[kColStaffName]);
      case GroupKey::kDate:
      case GroupKey::kNone:
        break;
    }
    return {};
  }
  Currency Tax() const { return Money(values[kColSotozei]) + Money(values[kColUchizei]); }
};

// A rate as the lists show it: "10%", "8%", "8.5%"; "" for none.
std::string RateText(const Variant& rate) {
  if (rate.IsEmpty() || rate.IsNull())
    return {};
  // A fraction with four decimals: 0.1000 is 1000, so a hundredth of it is one percent.
  const int64_t raw = rate.ToCy().raw();
  std::string text = std::to_string(raw / 100);
  if (const int64_t rest = std::abs(raw % 100); rest != 0) {
    text += rest % 10 == 0 ? "." + std::to_string(rest / 10)
                           : (rest < 10 ? ".0" : ".") + std::to_string(rest);
  }
  return text + "%";
}

// A line's rate as the lists show it, by its rate and tax code: "10%", "8%※" for a reduced rate
// (as the company's tax codes tell it), so that a reduced rate is never summed with another of
// the same percent.
std::string LineRateText(const Variant& rate, const Variant& code,
                         std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  const std::string text = RateText(rate);
  return !text.empty() && nuvtools::IsReducedRateTaxCode(taxCodes, ValueText(code)) ? text + "※"
                                                                                    : text;
}

// A slip's consumption tax lines (line kind 7): each rate's outside tax, and its included tax
// when the line is one of included tax.
constexpr int16_t kConsumptionTaxLine = 7;
constexpr int32_t kUntaxedTotalsMethod = 4;  // NDfhTax of a slip whose totals count no tax
struct TaxLine {
  std::string rate;
  Currency outside, included;
  bool includedLine;
};
struct SlipTax {
  bool untaxed = false;
  std::vector<TaxLine> lines;
};
using SlipTaxLines = std::map<int32_t, SlipTax>;

// The tax of a slip by rate as its stored totals count it: the tax lines' outside tax (none for
// an untaxed slip), and the included tax of its included-tax lines, or without such lines its
// goods lines' own. `goods` holds the goods lines' figures by rate (amount, included tax).
std::map<std::string, Currency> StoredTaxByRate(
    const SlipTax& slip, const std::map<std::string, std::pair<Currency, Currency>>& goods) {
  std::map<std::string, Currency> byRate;
  bool includedLines = false;
  for (const TaxLine& line : slip.lines) {
    Currency& tax = byRate[line.rate];
    if (!slip.untaxed)
      tax = tax + line.outside;
    if (line.includedLine) {
      includedLines = true;
      tax = tax + line.included;
    }
  }
  if (!includedLines) {
    for (const auto& [rate, figures] : goods)
      byRate[rate] = byRate[rate] + figures.second;
  }
  return byRate;
}

// The figures a total row adds up.
struct Totals {
  Currency suryo, kingaku, genka, arari, baika;
  std::array<Currency, 6> items{};
  Currency tax;
  std::map<std::string, std::pair<Currency, Currency>> byRate;    // amount and tax of a rate
  std::map<std::string, std::pair<Currency, Currency>> included;  // amount and included tax

  void Add(const Line& line) {
    const auto& v = line.values;
    suryo = suryo + Money(v[kColSuryo]);
    kingaku = kingaku + Money(v[kColKingaku]);
    genka = genka + Money(v[kColGenka]);
    arari = arari + Money(v[kColArari]);
    baika = baika + Money(v[kColBaika]);
    for (int k = 0; k < 6; ++k)
      items[k] = items[k] + Money(v[kColSItem1 + k]);
    const Currency lineTax = line.Tax();
    tax = tax + lineTax;
    auto& rate = byRate[line.rate];
    rate.first = rate.first + Money(v[kColKingaku]);
    rate.second = rate.second + lineTax;
    auto& own = included[line.rate];
    own.first = own.first + Money(v[kColKingaku]);
    own.second = own.second + Money(v[kColUchizei]);
  }

  // The slip's tax as its stored totals count it, in place of its lines' own.
  void TakeStoredTax(const SlipTax& slip) {
    tax = Currency();
    for (auto& [rate, figures] : byRate)
      figures.second = Currency();
    for (const auto& [rate, stored] : StoredTaxByRate(slip, included)) {
      byRate[rate].second = byRate[rate].second + stored;
      tax = tax + stored;
    }
  }
};

Currency ProfitRate(Currency arari, Currency kingaku) {
  if (kingaku.raw() == 0)
    return {};
  const long double percent =
      static_cast<long double>(arari.raw()) * 100.0L / static_cast<long double>(kingaku.raw());
  return Currency::FromRaw(static_cast<int64_t>(std::llround(percent * 10000.0L)));
}

class ListBuilder {
 public:
  ListBuilder(ado::RecordsetPtr rows, const ListKind& kind, GroupKey key1, GroupKey key2,
              SlipTaxLines taxLines)
      : rows_(std::move(rows)),
        kind_(kind),
        key1_(key1),
        key2_(key2),
        taxLines_(std::move(taxLines)) {}

  void Build(const std::vector<Line>& lines) {
    Totals grand;
    size_t i = 0;
    while (i < lines.size()) {
      const size_t end1 = GroupEnd(lines, i, lines.size(), key1_);
      Totals first;
      if (key1_ != GroupKey::kNone)
        Heading(1, lines[i], key1_);
      size_t j = i;
      while (j < end1) {
        const size_t end2 = GroupEnd(lines, j, end1, key2_);
        Totals second;
        if (key2_ != GroupKey::kNone)
          Heading(2, lines[j], key2_);
        Slips(lines, j, end2, second);
        if (key2_ != GroupKey::kNone)
          Total(5, 10, 11, second, &lines[j], key2_);
        Merge(first, second);
        j = end2;
      }
      if (key1_ != GroupKey::kNone)
        Total(6, 12, 13, first, &lines[i], key1_);
      Merge(grand, first);
      i = end1;
    }
    if (!lines.empty())
      Total(7, 14, 15, grand, nullptr, GroupKey::kNone);
  }

 private:
  static size_t GroupEnd(const std::vector<Line>& lines, size_t from, size_t to, GroupKey key) {
    if (key == GroupKey::kNone)
      return to;
    const std::string code = lines[from].Code(key);
    size_t k = from + 1;
    while (k < to && lines[k].Code(key) == code)
      ++k;
    return k;
  }

  static void Merge(Totals& into, const Totals& part) {
    into.suryo = into.suryo + part.suryo;
    into.kingaku = into.kingaku + part.kingaku;
    into.genka = into.genka + part.genka;
    into.arari = into.arari + part.arari;
    into.baika = into.baika + part.baika;
    for (int k = 0; k < 6; ++k)
      into.items[k] = into.items[k] + part.items[k];
    into.tax = into.tax + part.tax;
    for (const auto& [rate, figures] : part.byRate) {
      auto& r = into.byRate[rate];
      r.first = r.first + figures.first;
      r.second = r.second + figures.second;
    }
  }

  // The lines of [from, to) slip by slip, each slip closed by its total (and tax rows).
  void Slips(const std::vector<Line>& lines, size_t from, size_t to, Totals& group) {
    size_t k = from;
    while (k < to) {
      const int32_t slip = ValueNumber(lines[k].values[kColSlip]);
      Totals slipTotals;
      size_t m = k;
      for (; m < to && ValueNumber(lines[m].values[kColSlip]) == slip; ++m) {
        Detail(lines[m]);
        slipTotals.Add(lines[m]);
      }
      if (const auto stored = taxLines_.find(slip); stored != taxLines_.end())
        slipTotals.TakeStoredTax(stored->second);
      Total(4, 8, 9, slipTotals, &lines[k], GroupKey::kNone);
      Merge(group, slipTotals);
      k = m;
    }
  }

  void Begin(int32_t rowType) {
    rows_->AddNew();
    Set("NDfDtLockFlg", Variant(int16_t{0}));
    Set("NDfDtRowType", Variant(rowType));
  }
  void Set(std::string_view column, const Variant& value) { rows_->SetValue(column, value); }
  void SlipColumns(const Line& line) {
    const auto& v = line.values;
    Set("NDfhID", Variant(ValueNumber(v[kColSlip])));
    Set("NDfhYmd1", Variant(ValueNumber(v[kColDate])));
    Set("NDfhDenno", Variant(ValueNumber(v[kColNumber])));
    Set("NDfhDenku", Variant(static_cast<int16_t>(ValueNumber(v[kColDenku]))));
    Set("NDfhYmd2", Variant(ValueNumber(v[kColDate2])));
    Set("NDfhBunrui", Variant(ValueText(v[kColBunrui])));
    Set("NDfhDenkun", Variant(ValueText(v[kColDenkun])));
    Set("NDfhHoho", Variant(static_cast<int16_t>(ValueNumber(v[kColHoho]))));
    Set("NDfhYmd3", Variant(ValueNumber(v[kColDate3])));
    Set("NDfDtSoshikiCode", Variant(ValueText(v[kColDepartmentCode])));
    Set("NDfDtEmpCode", Variant(ValueText(v[kColStaffCode])));
  }

  void Heading(int32_t rowType, const Line& line, GroupKey key) {
    Begin(rowType);
    Set("NDfDtCode", Variant(line.Code(key)));
    Set("NDfDtName", Variant(line.Name(key)));
    Set("NDfDtLongName1", Variant(line.Name(key)));
    rows_->Update();
  }

  void Detail(const Line& line) {
    const auto& v = line.values;
    Begin(3);
    SlipColumns(line);
    Set("NDfMkbn", Variant(static_cast<int16_t>(ValueNumber(v[kColKind]))));
    Set("NDfEda", Variant(static_cast<int16_t>(ValueNumber(v[kColEda]))));
    Set("NDfKu", Variant(static_cast<int16_t>(ValueNumber(v[kColKu]))));
    // A line names its product: the name column's code-and-name text pairs the product code
    // with the product's name, never the slip's partner.
    Set("NDfDtCode", Variant(ValueText(v[kColProductCode])));
    Set("NDfDtName", Variant(ValueText(v[kColName])));
    Set("NDfDtLongName1", Variant(ValueText(v[kColName])));
    Set("NDfDtSokoCode", Variant(ValueText(v[kColWarehouseCode])));
    Set("NDfIri", Variant(ValueNumber(v[kColIri])));
    Set("NDfHako", Variant(ValueNumber(v[kColHako])));
    Set("NDfSketa", Variant(static_cast<int16_t>(ValueNumber(v[kColSketa]))));
    Set("NDfTketa", Variant(static_cast<int16_t>(ValueNumber(v[kColTketa]))));
    Set("NDfTani", Variant(ValueText(v[kColTani])));
    static constexpr std::pair<const char*, int> kMoney[] = {
        {"NDfSuryo", kColSuryo},   {"NDfTanka", kColTanka},   {"NDfKingaku", kColKingaku},
        {"NDfHyo", kColHyo},       {"NDfGenka", kColGenka},   {"NDfArari", kColArari},
        {"NDfBaitan", kColBaitan}, {"NDfBaika", kColBaika},   {"NDfSItem1", kColSItem1},
        {"NDfSItem2", kColSItem2}, {"NDfSItem3", kColSItem3}, {"NDfUItem1", kColUItem1},
        {"NDfUItem2", kColUItem2}, {"NDfUItem3", kColUItem3}};
    for (const auto& [column, col] : kMoney)
      Set(column, Variant(Money(v[col])));
    Set("NDfDtRiekiritu", Variant(ProfitRate(Money(v[kColArari]), Money(v[kColKingaku]))));
    static constexpr std::pair<const char*, int> kTexts[] = {
        {"NDfBiko", kColBiko},  {"NDfKikaku", kColKikaku}, {"NDfColor", kColColor},
        {"NDfSize", kColSize},  {"NDfPj1Code", kColPj1},   {"NDfPj2Code", kColPj2},
        {"NDfPj3Code", kColPj3}};
    for (const auto& [column, col] : kTexts)
      Set(column, Variant(ValueText(v[col])));
    Set("NDfKomi", Variant(static_cast<int16_t>(ValueNumber(v[kColKomi]))));
    if (kind_.taxRows) {
      Set("NDfTaxRate", Variant(line.rate));
      Set("NDfTaxRateShi", Variant(RateText(v[kColTaxRateShi])));
      Set("NDfZeigaku", Variant(line.Tax().ToText()));
    }
    rows_->Update();
  }

  void Figures(const Totals& totals) {
    Set("NDfSuryo", Variant(totals.suryo));
    Set("NDfKingaku", Variant(totals.kingaku));
    Set("NDfGenka", Variant(totals.genka));
    Set("NDfArari", Variant(totals.arari));
    Set("NDfBaika", Variant(totals.baika));
    Set("NDfDtRiekiritu", Variant(ProfitRate(totals.arari, totals.kingaku)));
    static constexpr const char* kItems[] = {"NDfSItem1", "NDfSItem2", "NDfSItem3",
                                             "NDfUItem1", "NDfUItem2", "NDfUItem3"};
    for (int k = 0; k < 6; ++k)
      Set(kItems[k], Variant(totals.items[k]));
    if (kind_.taxRows)
      Set("NDfZeigaku", Variant(totals.tax.ToText()));
  }

  // A total row, then (sales and purchase) its tax-rate breakdown and its tax total. `line` is
  // the first line it covers (null for the grand total); `key` the group it closes.
  void Total(int32_t rowType, int32_t rateRow, int32_t taxRow, const Totals& totals,
             const Line* line, GroupKey key) {
    // `named`: the total row itself. A slip total and the grand total name only that row;
    // their rate and tax rows below it stay unnamed, so no name shows twice.
    auto identify = [&](bool named) {
      if (line == nullptr) {
        // The grand total covers every key; it carries the caption a clerk reads it by.
        if (named) {
          Set("NDfDtName", Variant(std::string(kGrandTotalName)));
          Set("NDfDtLongName1", Variant(std::string(kGrandTotalName)));
        }
        return;
      }
      if (rowType == 4) {
        // A slip total is named by the slip's partner (shown when the list asks for it).
        SlipColumns(*line);
        if (named) {
          Set("NDfDtName", Variant(ValueText(line->values[kColPartnerName])));
          Set("NDfDtLongName1", Variant(ValueText(line->values[kColPartnerName])));
        }
      } else {
        Set("NDfDtCode", Variant(line->Code(key)));
        Set("NDfDtName", Variant(line->Name(key)));
        Set("NDfDtLongName1", Variant(line->Name(key)));
      }
    };
    Begin(rowType);
    identify(true);
    Figures(totals);
    rows_->Update();
    if (!kind_.taxRows)
      return;
    for (const auto& [rate, figures] : totals.byRate) {
      Begin(rateRow);
      identify(false);
      Set("NDfTaxRate", Variant(rate));
      Set("NDfKingaku", Variant(figures.first));
      Set("NDfZeigaku", Variant(figures.second.ToText()));
      rows_->Update();
    }
    Begin(taxRow);
    identify(false);
    Set("NDfZeigaku", Variant(totals.tax.ToText()));
    rows_->Update();
  }

  ado::RecordsetPtr rows_;
  const ListKind& kind_;
  GroupKey key1_, key2_;
  SlipTaxLines taxLines_;  // of the slips listed whole; empty otherwise
};

const ListKind& KindOf(int32_t screenKind) {
  switch (screenKind) {
    case IDetailRowSource::kSalesList:
      return kSales;
    case IDetailRowSource::kPurchaseList:
      return kPurchase;
    case IDetailRowSource::kShipmentList:
      return kShipment;
    default:
      ThrowFailure(com::E_INVALIDARG, "明細表の種類が正しくありません。");
  }
}

}  // namespace

namespace {

// The text of a parameter-bound condition, and its values in order.
struct BoundQuery {
  std::string sql;
  std::vector<Variant> parameters;

  void AtLeast(const std::string& column, const Variant& value) {
    sql += " AND " + column + " >= ?";
    parameters.push_back(value);
  }
  void AtMost(const std::string& column, const Variant& value) {
    sql += " AND " + column + " <= ?";
    parameters.push_back(value);
  }
  // A window of numbers; 0 leaves its end open.
  void Window(const std::string& column, int32_t from, int32_t to) {
    if (from != 0)
      AtLeast(column, Variant(from));
    if (to != 0)
      AtMost(column, Variant(to));
  }
};

// The slips of the condition: live ones of the list's kind, its period, its slip numbers (the
// shipment list) and its slip classes. Appended to a query over NDfh h and NDf d.
void SlipConditions(BoundQuery& query, ado::Recordset* condition, const ListKind& kind,
                    int32_t screenKind) {
  // A deleted slip and the versions an update replaced are kept beside the live ones.
  query.sql += " WHERE h.NDfhConditionClass = 1 AND d.NDfConditionClass = 1 AND h.NDfhDkbn = ?";
  query.parameters.emplace_back(kind.slipKind);
  query.Window("h.NDfhYmd1", ItemNumber(condition, "sh_startdate"),
               ItemNumber(condition, "sh_enddate"));
  if (screenKind == IDetailRowSource::kShipmentList)
    query.Window("h.NDfhDenno", ItemNumber(condition, "sh_denpstart"),
                 ItemNumber(condition, "sh_denpend"));
  std::string excluded;
  for (const auto& [key, denku] : kind.switches) {
    if (key == nullptr)
      continue;
    const std::optional<int32_t> on = ItemSwitch(condition, key);
    if (on.has_value() && *on == 0) {
      excluded += excluded.empty() ? "?" : ", ?";
      query.parameters.emplace_back(denku);
    }
  }
  if (!excluded.empty())
    query.sql += " AND h.NDfhDenku NOT IN (" + excluded + ")";
}

// The item ranges of the condition, as the column each compares (type 0 when unused).
struct ItemRange {
  int32_t type = 0;
  std::string from, to;
};
std::array<ItemRange, 3> ItemRanges(ado::Recordset* condition) {
  std::array<ItemRange, 3> ranges;
  for (int n = 1; n <= 3; ++n) {
    const std::string range = std::to_string(n);
    ranges[n - 1] = {ItemNumber(condition, "sh_koumoku" + range + "_type"),
                     ItemText(condition, "sh_hani" + range + "from_type"),
                     ItemText(condition, "sh_hani" + range + "to_type")};
  }
  return ranges;
}

// The lines of the condition's slips, in slip date and number order. Only values bound as
// parameters come from the condition; the text is made of the list's own column names.
BoundQuery LineQuery(ado::Recordset* condition, const ListKind& kind, int32_t screenKind) {
  const int32_t gotoType = ItemNumber(condition, "sh_goto_type");
  const int32_t betumeisaiType = ItemNumber(condition, "sh_betumeisai_type");
  const std::vector<std::string> columns = LineColumns(kind);
  BoundQuery query;
  query.sql = "SELECT ";
  for (size_t k = 0; k < columns.size(); ++k)
    query.sql += (k == 0 ? "" : ", ") + columns[k];
  query.sql += " FROM NDfh h INNER JOIN NDf d ON d.NDfNHedID = h.NDfhID";
  SlipConditions(query, condition, kind, screenKind);
  // The line kinds of the list: goods, discounts and the like, and remark lines unless the
  // list is by product or shows the lines apart.
  query.sql += " AND d.NDfMkbn IN (0, 1, 2, 3";
  if (betumeisaiType != 20 && !IsProductGrouping(gotoType))
    query.sql += ", 4";
  query.sql += ")";
  for (const ItemRange& range : ItemRanges(condition)) {
    const std::string column = RangeColumn(columns, range.type);
    if (column.empty())
      continue;
    if (!range.from.empty())
      query.AtLeast(column, Variant(range.from));
    if (!range.to.empty())
      query.AtMost(column, Variant(range.to));
  }
  query.sql += " ORDER BY h.NDfhYmd1, h.NDfhDenno, h.NDfhID, d.NDfEda, d.NDfID";
  return query;
}

// Whether every listed slip is listed whole, one run of its lines: no grouping or range by a
// line's product or warehouse splits it. Only then do its total rows carry the slip's stored tax.
bool ListsWholeSlips(ado::Recordset* condition) {
  if (IsProductGrouping(ItemNumber(condition, "sh_goto_type")) ||
      ItemNumber(condition, "sh_betumeisai_type") == 20)
    return false;
  for (const ItemRange& range : ItemRanges(condition)) {
    if ((range.type == 2 || range.type == 5) && (!range.from.empty() || !range.to.empty()))
      return false;
  }
  return true;
}

// The consumption tax lines of the condition's slips, by slip: the tax the slip's stored totals
// count (the sales slip server's header totals).
SlipTaxLines ReadTaxLines(ado::Recordset* condition, const ListKind& kind, int32_t screenKind,
                          std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  BoundQuery query;
  query.sql =
      "SELECT h.NDfhID, h.NDfhTax, d.NDfTaxRate, d.NDfSotozei, d.NDfUchizei, d.NDfKomi, "
      "d.NDfTaxCode FROM NDfh h INNER JOIN NDf d ON d.NDfNHedID = h.NDfhID";
  SlipConditions(query, condition, kind, screenKind);
  query.sql += " AND d.NDfMkbn = ?";
  query.parameters.emplace_back(int16_t{kConsumptionTaxLine});
  auto session = database::Database::ThreadSession();
  auto statement = session->Prepare(query.sql);
  for (size_t k = 0; k < query.parameters.size(); ++k)
    statement.Bind(static_cast<int>(k + 1), query.parameters[k]);
  SlipTaxLines lines;
  while (statement.Step()) {
    SlipTax& slip = lines[ValueNumber(statement.Get(0))];
    slip.untaxed = ValueNumber(statement.Get(1)) == kUntaxedTotalsMethod;
    slip.lines.push_back({LineRateText(statement.Get(2), statement.Get(6), taxCodes),
                          Money(statement.Get(3)), Money(statement.Get(4)),
                          ValueNumber(statement.Get(5)) == 1});
  }
  return lines;
}

std::vector<Line> ReadLines(const BoundQuery& query,
                            std::span<const nuvtools::TaxCodeRecord> taxCodes) {
  auto session = database::Database::ThreadSession();
  auto statement = session->Prepare(query.sql);
  for (size_t k = 0; k < query.parameters.size(); ++k)
    statement.Bind(static_cast<int>(k + 1), query.parameters[k]);
  std::vector<Line> lines;
  while (statement.Step()) {
    Line line;
    line.values.reserve(kColCount);
    for (int c = 0; c < kColCount; ++c)
      line.values.push_back(statement.Get(c));
    line.rate = LineRateText(line.values[kColTaxRate], line.values[kColTaxCode], taxCodes);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

HRESULT DetailRowSourceComponent::OpenDetails(ado::Recordset* condition, int32_t screenKind) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (condition == nullptr)
      ThrowFailure(com::E_POINTER, "条件がありません。");
    const ListKind& kind = KindOf(screenKind);
    const GroupKey key1 = FirstKey(ItemNumber(condition, "sh_goto_type"));
    const GroupKey key2 = SecondKey(key1, ItemNumber(condition, "sh_betumeisai_type"));
    const std::vector<nuvtools::TaxCodeRecord> taxCodes = CompanyTaxCodes();
    std::vector<Line> lines = ReadLines(LineQuery(condition, kind, screenKind), taxCodes);
    // Groups by their codes; inside a group the slips keep their date and number order.
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
      const std::string a1 = a.Code(key1), b1 = b.Code(key1);
      if (a1 != b1)
        return a1 < b1;
      return a.Code(key2) < b.Code(key2);
    });
    ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset("NDfDtLockFlg");
    SlipTaxLines taxLines;
    if (kind.taxRows && ListsWholeSlips(condition))
      taxLines = ReadTaxLines(condition, kind, screenKind, taxCodes);
    ListBuilder(rows, kind, key1, key2, std::move(taxLines)).Build(lines);
    if (rows->RecordCount() > 0)
      rows->MoveFirst();
    std::lock_guard lock(mutex_);
    rows_ = std::move(rows);
    handedOut_ = 0;
    return com::S_OK;
  });
}

HRESULT DetailRowSourceComponent::GetNextRows(int32_t count, com::ComPtr<com::IUnknown>& out) {
  out = nullptr;
  return ComponentCall::Run(kInfo, kIid, [&] {
    std::lock_guard lock(mutex_);
    if (!rows_)
      ThrowFailure(com::E_UNEXPECTED, "明細表が開かれていません。");
    if (count <= 0)
      ThrowFailure(com::E_INVALIDARG, "取得する行数が正しくありません。");
    ado::RecordsetPtr batch = database::SchemaCatalogue::Instance().EmptyRecordset("NDfDtLockFlg");
    const int32_t total = rows_->RecordCount();
    const int32_t fields = rows_->FieldCount();
    for (int32_t k = handedOut_; k < total && k < handedOut_ + count; ++k) {
      rows_->SetAbsolutePosition(k + 1);
      std::vector<Variant> values(fields);
      for (int32_t f = 0; f < fields; ++f)
        values[f] = rows_->GetValue(f);
      batch->AppendRow(values);
    }
    handedOut_ = std::min(total, handedOut_ + count);
    if (batch->RecordCount() > 0)
      batch->MoveFirst();
    out = com::ComPtr<com::IUnknown>(batch);
    return com::S_OK;
  });
}

HRESULT DetailRowSourceComponent::IsEndOfRows(int16_t* end) {
  return ComponentCall::Run(kInfo, kIid, [&] {
    if (end == nullptr)
      ThrowFailure(com::E_POINTER, "No answer");
    std::lock_guard lock(mutex_);
    *end = rows_ && handedOut_ >= rows_->RecordCount() ? int16_t{-1} : int16_t{0};
    return com::S_OK;
  });
}

}  // namespace components
