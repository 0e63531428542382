#include "client/sales/SlipText.h"

#include <charconv>
#include <cstdio>

#include "client/sales/J6360Doc.h"

namespace j6360 {

namespace {

// One field after another, each closed by its tab.
class FieldWriter {
 public:
  explicit FieldWriter(std::u16string& text) : text_(text) {}

  void Int(int64_t value) { Ascii(std::to_string(value)); }
  void Money(const Currency& value) { Ascii(value.ToText()); }
  void Text(std::u16string_view value) {
    text_ += value;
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

}  // namespace j6360
