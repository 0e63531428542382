#include "client/sales/SlipText.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "client/sales/J6360Doc.h"
#include "client/sales/ToolsText.h"
#include "platform/com/Text.h"
#include "platform/tools/Rounding.h"
#include "platform/tools/TaxCodes.h"

namespace j6360 {

namespace {

// One field after another, each closed by its tab.
class FieldWriter {
 public:
  explicit FieldWriter(std::u16string& text) : text_(text) {}

  void Int(int64_t value) { Ascii(std::to_string(value)); }
  void Money(const Currency& value) { Ascii(value.ToText()); }
  // A tab or a line end inside a text would split the field or the line: each is written as a
  // blank, so a copied or logged line always has its fields in their places.
  void Text(std::u16string_view value) {
    for (const char16_t c : value)
      text_ += c == u'\t' || c == u'\r' || c == u'\n' ? u' ' : c;
    text_ += u'\t';
  }
  template <size_t N>
  void Text(const FixedText<N>& value) {
    Text(value.view());
  }
  // A date-time as the decimal number of its automation date, shortest exact form.
  void DateTime(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    Ascii(std::string(buffer, end));
  }
  // A yyyymmdd date as "yyyy/mm/dd".
  void Date(int32_t yyyymmdd) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", yyyymmdd / 10000, yyyymmdd / 100 % 100,
                  yyyymmdd % 100);
    Ascii(buffer);
  }
  void Empty() { text_ += u'\t'; }
  void EndLine() { text_ += u"\r\n"; }

 private:
  void Ascii(const std::string& value) {
    text_.append(value.begin(), value.end());
    text_ += u'\t';
  }

  std::u16string& text_;
};

void WriteProductFields(FieldWriter& out, const SalesSlipLine& line) {
  out.Int(line.NDfID);
  out.Int(line.NDfDkbn);
  out.Int(line.NDfNHedID);
  out.Int(line.NDfY);
  out.Int(line.NDfM);
  out.Int(line.NDfD);
  out.Int(line.NDfNSmsmOldID);
  out.Text(line.NDfNSmsmScd);
  out.Int(line.NDfMkbn);
  out.Int(line.NDfNSmsmZkbn);
  out.Int(line.NDfTax);
  out.Money(line.NDfTaxRate);
  out.Int(line.NDfKomi);
  out.Int(line.NDfTketa);
  out.Int(line.NDfSketa);
  out.Text(line.NDfMei);
  out.Text(line.NDfKikaku);
  out.Text(line.NDfColor);
  out.Text(line.NDfSize);
  out.Int(line.NDfNEmsSoOldID);
  out.Text(line.NDfNEmsCode);
  out.Int(line.NDfKu);
  out.Int(line.NDfIri);
  out.Int(line.NDfHako);
}

void WriteAmountFields(FieldWriter& out, const SalesSlipLine& line, bool showCosts) {
  const auto cost = [&](const Currency& value) {
    if (showCosts)
      out.Money(value);
    else
      out.Empty();
  };
  out.Money(line.NDfSuryo);
  out.Text(line.NDfTani);
  out.Money(line.NDfTanka);
  cost(line.NDfGentan);
  out.Money(line.NDfKingaku);
  cost(line.NDfGenka);
  out.Text(line.NDfBiko);
  out.Money(line.NDfBaitan);
  out.Money(line.NDfBaika);
  out.Int(line.NDfMark);
  out.Money(line.NDfHyo);
  out.Money(line.NDfHyo2);
  cost(line.NDfArari);
  out.Money(line.NDfSotozei);
  out.Money(line.NDfUchizei);
  out.Money(line.NDfHasu);
}

void WriteLinkAndItemFields(FieldWriter& out, const SalesSlipLine& line) {
  out.Int(line.NDfNJucdID);
  out.Int(line.NDfSumiFlg);
  out.Int(line.NDfDfID);
  out.Text(line.NDfTaxCode);
  out.Int(line.NDfFusenFlag);
  out.Text(line.NDfFusenString);
  for (const Currency* item : {&line.NDfSItem1, &line.NDfSItem2, &line.NDfSItem3, &line.NDfUItem1,
                               &line.NDfUItem2, &line.NDfUItem3})
    out.Money(*item);
  out.Int(line.NDfPj1ID);
  out.Text(line.NDfPj1Code);
  out.Int(line.NDfPj2ID);
  out.Text(line.NDfPj2Code);
  out.Int(line.NDfPj3ID);
  out.Text(line.NDfPj3Code);
}

void WriteStateFields(FieldWriter& out, const SalesSlipLine& line, const RowCodes& codes) {
  out.Date(line.NDfInputDate);
  out.DateTime(line.NDfTankaDT);
  out.Int(line.NDfConditionClass);
  out.DateTime(line.NDfUpdateTime);
  out.Int(line.NDfNSykdID);
  out.Int(codes.taxKind);
  out.Int(codes.komi2);
  out.Int(line.NDfNSmsmKomi);
  out.Money(line.NDfTaxRateShi);
  out.Int(line.NDfNSmsmReducedTaxHan);
  out.Int(line.NDfNSmsmReducedTaxShi);
  out.Int(codes.reducedTaxHan);
  out.Int(codes.reducedTaxShi);
}

}  // namespace

void AppendDetailLineText(std::u16string& text, const SalesSlipLine& line, const RowCodes& codes,
                          bool showCosts) {
  FieldWriter out(text);
  WriteProductFields(out, line);
  WriteAmountFields(out, line, showCosts);
  WriteLinkAndItemFields(out, line);
  WriteStateFields(out, line, codes);
  out.EndLine();
}

void AppendHeaderText(std::u16string& text, const SalesSlipHeader* header) {
  if (header == nullptr)
    return;
  const SalesSlipHeader& h = *header;
  FieldWriter out(text);
  out.Text(kProgramIdWide);
  out.Int(h.NDfhDenku);
  out.Int(h.NDfhYmd1);
  out.Int(h.NDfhYmd2);
  out.Int(h.NDfhDenno);
  out.Text(h.NDfhNTmsmTcd);
  out.Text(h.NDfhNTmsm3Tcd);
  out.Text(h.NDfhTanmei);
  out.Text(h.NDfhEmployeeCode);
  out.Text(h.NDfhSoshikiCode);
  out.Text(h.NDfhTekmei);
  out.Text(h.NDfhBunrui);
  out.Text(h.NDfhDenkun);
  out.Int(h.NDfhPj2ID);
  out.Text(h.NDfhPj2Code);
  out.Text(h.NDfhPj2Name);
  out.Int(h.NDfhPj3ID);
  out.Text(h.NDfhPj3Code);
  out.Text(h.NDfhPj3Name);
  out.Text(h.NDfhInputUserID);
  out.EndLine();
}

namespace {

// The fields of one text line and whether their values lie inside the limits.
class FieldReader {
 public:
  explicit FieldReader(std::vector<std::u16string_view> fields) : fields_(std::move(fields)) {}

  std::u16string_view Raw(size_t i) const { return i < fields_.size() ? fields_[i] : u""; }
  int32_t Int(size_t i) const {
    const std::string ascii = Ascii(Raw(i));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return error == std::errc() && end == ascii.data() + ascii.size() ? value : 0;
  }
  int16_t Short(size_t i) const {
    const int32_t value = Int(i);
    return value >= INT16_MIN && value <= INT16_MAX ? static_cast<int16_t>(value) : 0;
  }
  // A 16-bit value that must lie in [low, high].
  int16_t Ranged(size_t i, int16_t low, int16_t high) {
    const int16_t value = Short(i);
    Check(value >= low && value <= high);
    return value;
  }
  Currency Money(size_t i) const {
    Currency value;
    return com::SUCCEEDED(Currency::FromText(Ascii(Raw(i)), value)) ? value : Currency();
  }
  Currency WholeMoney(size_t i) const {
    Currency rounded;
    return com::SUCCEEDED(nuvtools::TryRoundCurrency(Money(i), 0, nuvtools::kRoundHalfUp, rounded))
               ? rounded
               : Currency();
  }
  double DateTime(size_t i) const {
    const std::string ascii = Ascii(Raw(i));
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    return error == std::errc() && end == ascii.data() + ascii.size() ? value : 0;
  }
  // "yyyy/mm/dd" as yyyymmdd; anything else is 0.
  int32_t Date(size_t i) const {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    const std::string ascii = Ascii(Raw(i));
    if (ascii.size() != 10 ||
        std::sscanf(ascii.c_str(), "%4d/%2d/%2d%c", &year, &month, &day, &rest) != 3)
      return 0;
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? year * 10000 + month * 100 + day
                                                              : 0;
  }
  // A text that must measure at most `width`.
  template <size_t N>
  void Text(size_t i, FixedText<N>& out, size_t width) {
    out = Raw(i);
    Check(Raw(i).size() <= FixedText<N>::kCapacity &&
          ToolsText::DisplayWidth(com::text::FromUtf16(Raw(i))) <= width);
  }
  template <size_t N>
  void Text(size_t i, FixedText<N>& out) {
    out = Raw(i);
  }
  void Check(bool inside) { valid_ = valid_ && inside; }
  bool valid() const { return valid_; }

 private:
  // Digits, signs and points only: anything else makes the number fail to convert.
  static std::string Ascii(std::u16string_view text) {
    std::string ascii;
    for (const char16_t unit : text)
      ascii += unit < 0x80 ? static_cast<char>(unit) : '\x7F';
    return ascii;
  }

  std::vector<std::u16string_view> fields_;
  bool valid_ = true;
};

std::u16string_view TextLine(std::u16string_view text, int k) {
  for (int line = 0; line < k; ++line) {
    const size_t end = text.find(u'\n');
    if (end == std::u16string_view::npos)
      return {};
    text.remove_prefix(end + 1);
  }
  text = text.substr(0, text.find(u'\n'));
  if (!text.empty() && text.back() == u'\r')
    text.remove_suffix(1);
  return text;
}

std::vector<std::u16string_view> SplitFields(std::u16string_view line) {
  std::vector<std::u16string_view> fields;
  for (size_t tab = line.find(u'\t');; tab = line.find(u'\t')) {
    fields.push_back(line.substr(0, tab));
    if (tab == std::u16string_view::npos)
      break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

void ReadProductFields(FieldReader& in, SalesSlipLine& line) {
  line.NDfID = 0;
  line.NDfDkbn = in.Short(1);
  in.Check(line.NDfDkbn == 50);
  line.NDfNHedID = in.Int(2);
  line.NDfY = in.Short(3);
  line.NDfM = in.Short(4);
  line.NDfD = in.Short(5);
  line.NDfNSmsmOldID = in.Int(6);
  in.Text(7, line.NDfNSmsmScd, 13);
  line.NDfMkbn = in.Ranged(8, 0, 4);
  line.NDfNSmsmZkbn = in.Ranged(9, 0, 1);
  line.NDfTax = in.Ranged(10, 0, 9);
  line.NDfTaxRate = in.Money(11);
  line.NDfKomi = in.Ranged(12, 0, 1);
  line.NDfTketa = in.Ranged(13, 0, 2);
  line.NDfSketa = in.Ranged(14, 0, 3);
  in.Text(15, line.NDfMei, 40);
  in.Text(16, line.NDfKikaku, 36);
  in.Text(17, line.NDfColor, 7);
  in.Text(18, line.NDfSize, 5);
  line.NDfNEmsSoOldID = in.Int(19);
  in.Text(20, line.NDfNEmsCode, 4);
  line.NDfKu = in.Short(21);
  in.Check(line.NDfKu == 0 || line.NDfKu == 1 || line.NDfKu == 2 || line.NDfKu == 9);
  line.NDfIri = in.Short(22);
  line.NDfHako = in.Short(23);
}

void ReadAmountFields(FieldReader& in, const LineTextContext& context, SalesSlipLine& line) {
  line.NDfSuryo = in.Money(24);
  in.Text(25, line.NDfTani, 4);
  line.NDfTanka = in.Money(26);
  line.NDfGentan = context.showCosts ? in.Money(27) : context.costOf(line.NDfNSmsmScd.view());
  line.NDfKingaku = in.WholeMoney(28);
  line.NDfGenka = in.WholeMoney(29);
  in.Text(30, line.NDfBiko, 20);
  line.NDfBaitan = in.Money(31);
  line.NDfBaika = in.WholeMoney(32);
  line.NDfMark = in.Ranged(33, 0, 1);
  line.NDfHyo = in.Money(34);
  line.NDfHyo2 = in.Money(35);
  line.NDfArari = in.WholeMoney(36);
  line.NDfSotozei = in.WholeMoney(37);
  line.NDfUchizei = in.WholeMoney(38);
  line.NDfHasu = in.Money(39);
}

void ReadLinkAndItemFields(FieldReader& in, const LineTextContext& context, SalesSlipLine& line) {
  // A pasted line is new and linked to nothing, whatever the text says.
  line.NDfNJucdID = 0;
  line.NDfSumiFlg = 0;
  line.NDfDfID = 0;
  in.Text(43, line.NDfTaxCode, 2);
  line.NDfTaxCodeKbn = nuvtools::TaxCodeKind(context.taxCodes, line.NDfTaxCode.Utf8());
  in.Text(45, line.NDfFusenString, 30);
  line.NDfFusenFlag = line.NDfFusenString.empty() ? 0 : 1;
  Currency* items[] = {&line.NDfSItem1, &line.NDfSItem2, &line.NDfSItem3,
                       &line.NDfUItem1, &line.NDfUItem2, &line.NDfUItem3};
  for (size_t i = 0; i < std::size(items); ++i)
    *items[i] = in.Money(46 + i);
  line.NDfPj1ID = in.Int(52);
  in.Text(53, line.NDfPj1Code, 16);
  line.NDfPj2ID = in.Int(54);
  in.Text(55, line.NDfPj2Code, 16);
  line.NDfPj3ID = in.Int(56);
  in.Text(57, line.NDfPj3Code, 16);
}

void ReadStateFields(FieldReader& in, SalesSlipLine& line, RowCodes& codes) {
  line.NDfInputDate = in.Date(58);
  line.NDfTankaDT = in.DateTime(59);
  line.NDfConditionClass = 0;
  line.NDfUpdateTime = in.DateTime(61);
  line.NDfNSykdID = 0;
  codes.taxKind = in.Short(63);
  codes.komi2 = in.Short(64);
  line.NDfNSmsmKomi = in.Short(65);
  line.NDfTaxRateShi = in.Money(66);
  line.NDfNSmsmReducedTaxHan = in.Short(67);
  line.NDfNSmsmReducedTaxShi = in.Short(68);
  codes.reducedTaxHan = in.Short(69);
  codes.reducedTaxShi = in.Short(70);
  in.Check(!in.Raw(70).empty() && in.Raw(72).empty());
}

}  // namespace

LineTextResult ReadDetailLineText(std::u16string_view text, int k, const LineTextContext& context,
                                  SalesSlipLine& line, RowCodes& codes) {
  const std::u16string_view textLine = TextLine(text, k);
  if (textLine.size() > kMaxLineTextLength)
    return LineTextResult::kTooLong;
  std::vector<std::u16string_view> fields = SplitFields(textLine);
  for (const std::u16string_view field : fields)
    if (field.size() > kMaxFieldTextLength)
      return LineTextResult::kTooLong;
  FieldReader in(std::move(fields));
  ReadProductFields(in, line);
  ReadAmountFields(in, context, line);
  ReadLinkAndItemFields(in, context, line);
  ReadStateFields(in, line, codes);
  return in.valid() ? LineTextResult::kTaken : LineTextResult::kInvalid;
}

}  // namespace j6360
