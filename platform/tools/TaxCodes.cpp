/*
 * Makes tax codes from a side and a rate class, and classifies stored ones. The makers settle the
 * scheme by date or by rate, pick the side, and let Code join the two characters. Most readers
 * search the master records the caller passes in and fall back on the code's own characters when
 * those give no answer. The range checks on the side rely on the side constants running from '1'
 * to '5' without a gap.
 */
#include "platform/tools/TaxCodes.h"

#include "platform/com/Text.h"
#include "platform/tools/Dates.h"

#include <utility>

namespace nuvtools {
namespace {

constexpr char kSale = '1';
constexpr char kSaleReturn = '2';
constexpr char kPurchase = '3';
constexpr char kPurchaseReturn = '4';
constexpr char kImport = '5';

constexpr int16_t kImportTaxMethod = 5;

// Rates are fractions in four decimals: 3 % is 0.03, raw 300. They are compared exactly, so a rate
// passed as 8 instead of 0.08 matches none of these.
constexpr com::Currency kRate3 = com::Currency::FromRaw(300);
constexpr com::Currency kRate5 = com::Currency::FromRaw(500);
constexpr com::Currency kRate8 = com::Currency::FromRaw(800);
constexpr com::Currency kRate10 = com::Currency::FromRaw(1000);

// In the new scheme a known rate outranks the flag: 10 % marked reduced still gives '4', and the
// flag decides only for other rates. The old scheme ignores the flag and gives '3' to whatever is
// neither 3 nor 5 %.
char RateClass(bool newScheme, com::Currency rate, bool reduced) {
  if (newScheme) {
    if (rate == kRate8)
      return '5';
    if (rate == kRate10)
      return '4';
    return reduced ? '5' : '4';
  }
  if (rate == kRate3)
    return '1';
  if (rate == kRate5)
    return '2';
  return '3';
}

bool NewSchemeOfRate(com::Currency rate, bool reduced) {
  return reduced || rate == kRate10;
}

// For 8 % without the flag the date decides: 20190930 gives the old scheme and class '3', 20191001
// the new one and class '5'. Without a valid date it is old.
bool NewSchemeOf(int32_t referenceDate, com::Currency rate, bool reduced) {
  if (IsValidDate(referenceDate))
    return referenceDate >= kNewTaxSchemeDate;
  return NewSchemeOfRate(rate, reduced);
}

bool IsReturn(int16_t lineClass) {
  return lineClass == 1 || lineClass == 2;
}

bool IsPurchaseSide(int16_t slipKind) {
  return slipKind == 10 || slipKind == 20 || slipKind == 85;
}

// Import is tested before the return, so a returned import line keeps side '5'.
char PurchaseSide(int16_t taxMethod, bool isReturn) {
  if (taxMethod == kImportTaxMethod)
    return kImport;
  return isReturn ? kPurchaseReturn : kPurchase;
}

// The code of a side at a rate; a line without tax has the one code "00".
std::string Code(char side, bool newScheme, com::Currency rate, bool reduced) {
  // Tested first, because RateClass would give a zero rate the class '3', '4' or '5'.
  if (rate == com::Currency())
    return std::string(kNoTaxCode);
  return std::string{side, RateClass(newScheme, rate, reduced)};
}

int16_t KindOfForm(std::string_view code) {
  if (code.size() != 2 || code[0] < kSale || code[0] > kImport)
    return 0;
  if (code[1] >= '1' && code[1] <= '3')
    return 1;
  if (code[1] == '4' || code[1] == '5')
    return 2;
  return 0;
}

// The first record of the master that holds `code` (trimmed), or none.
const TaxCodeRecord* RecordOf(std::span<const TaxCodeRecord> records, std::string_view code) {
  const std::string trimmed = com::text::TrimRightBlanks(code);
  for (const TaxCodeRecord& record : records) {
    if (com::text::TrimRightBlanks(record.TaxRateCode) == trimmed)
      return &record;
  }
  return nullptr;
}

// The rate class of a master record; 0 for a rate no class has.
char RateClassOfRecord(const TaxCodeRecord& record) {
  // The flag goes before the rate because two classes share 8 %: flagged gives '5', unflagged '3'.
  if (record.TaxRateReducedFlg == 1)
    return '5';
  const com::Currency rate = record.TaxRateRate;
  if (rate == kRate10)
    return '4';
  if (rate == kRate8)
    return '3';
  if (rate == kRate5)
    return '2';
  if (rate == kRate3)
    return '1';
  return 0;
}

}  // namespace

std::string SalesTaxCode(int32_t referenceDate, int16_t /*taxMethod*/, com::Currency rate,
                         int16_t /*lineKind*/, int16_t reduced, int16_t lineClass) {
  const bool newScheme = NewSchemeOf(referenceDate, rate, reduced != 0);
  return Code(IsReturn(lineClass) ? kSaleReturn : kSale, newScheme, rate, reduced != 0);
}

std::string PurchaseTaxCode(int32_t referenceDate, int16_t taxMethod, com::Currency rate,
                            int16_t /*accountKind*/, int16_t /*lineKind*/, int16_t reduced,
                            int16_t lineClass) {
  const bool newScheme = NewSchemeOf(referenceDate, rate, reduced != 0);
  return Code(PurchaseSide(taxMethod, IsReturn(lineClass)), newScheme, rate, reduced != 0);
}

std::string TaxLineTaxCode(int16_t slipKind, int16_t taxMethod, com::Currency rate, int16_t reduced,
                           int16_t /*unused*/, int16_t negative) {
  // With no date to go by, unflagged 8 % counts as old: a negative tax on slip kind 10, not an
  // import, gives "43".
  const bool newScheme = NewSchemeOfRate(rate, reduced != 0);
  const char side = IsPurchaseSide(slipKind) ? PurchaseSide(taxMethod, negative != 0)
                                             : (negative != 0 ? kSaleReturn : kSale);
  return Code(side, newScheme, rate, reduced != 0);
}

int16_t TaxCodeKind(std::span<const TaxCodeRecord> records, std::string_view code) {
  // Asked for every line against every code of the table: compared trimmed in place.
  const auto trim = [](std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
  };
  const std::string_view trimmed = trim(code);
  for (const TaxCodeRecord& record : records) {
    // A matching record of another kind is passed over, so a later record of the same code can
    // still answer before the form does.
    if (trim(record.TaxRateCode) == trimmed &&
        (record.TaxRateCodeKbn == 1 || record.TaxRateCodeKbn == 2))
      return record.TaxRateCodeKbn;
  }
  return KindOfForm(trimmed);
}

bool IsNewSchemeTaxCode(std::string_view code) {
  return KindOfForm(com::text::TrimRightBlanks(code)) == 2;
}

std::string TaxRateClass(std::span<const TaxCodeRecord> records, std::string_view code) {
  if (const TaxCodeRecord* record = RecordOf(records, code)) {
    // A record whose rate has no class falls through to the code's last character.
    if (const char rateClass = RateClassOfRecord(*record); rateClass != 0)
      return std::string(1, rateClass);
  }
  return com::text::Right(code, 1);
}

std::vector<TaxCodeRecord> FormTaxCodes() {
  static constexpr std::pair<char, const char*> kSides[] = {{kSale, "課税売上"},
                                                            {kSaleReturn, "売上返還"},
                                                            {kPurchase, "課税仕入"},
                                                            {kPurchaseReturn, "仕入返還"},
                                                            {kImport, "輸入"}};
  struct RateClassOf {
    char rateClass;
    const char* name;
    com::Currency rate;
    int16_t kind;
    int16_t reduced;
    int32_t from, to;  // the day the rate came in, the day after its last
  };
  // Each period ends on the day the next begins, `to` being exclusive: 20140401 belongs to 8 %,
  // not 5 %. The rates still open have 0 there.
  static constexpr RateClassOf kClasses[] = {{'1', "3%", kRate3, 1, 0, 19890401, 19970401},
                                             {'2', "5%", kRate5, 1, 0, 19970401, 20140401},
                                             {'3', "8%", kRate8, 1, 0, 20140401, kNewTaxSchemeDate},
                                             {'4', "10%", kRate10, 2, 0, kNewTaxSchemeDate, 0},
                                             {'5', "8%(軽減)", kRate8, 2, 1, kNewTaxSchemeDate, 0}};
  std::vector<TaxCodeRecord> codes;
  for (const auto& [side, sideName] : kSides) {
    for (const RateClassOf& c : kClasses) {
      // Initialised by position, so these values must keep the order of the generated struct's
      // fields.
      codes.push_back(TaxCodeRecord{std::string{side, c.rateClass}, std::string(sideName) + c.name,
                                    c.rate, c.kind, c.reduced, c.from, c.to});
    }
  }
  return codes;
}

bool IsReducedRateTaxCode(std::span<const TaxCodeRecord> records, std::string_view code) {
  // A held code is settled by its record alone: "15" held without the flag is not reduced,
  // whatever its form says.
  if (const TaxCodeRecord* record = RecordOf(records, code))
    return record->TaxRateReducedFlg == 1;
  const std::string trimmed = com::text::TrimRightBlanks(code);
  return trimmed.size() == 2 && trimmed[0] >= kSale && trimmed[0] <= kImport && trimmed[1] == '5';
}

}  // namespace nuvtools
