// A record's text line (copy, paste, failure log) as tables of fields: each row writes one column
// of the record in its place. The runs of columns every slip screen writes in the same order are
// tables here over the schema's column bindings (L: a line record's, H: a header's), so the
// screens write only what is theirs between them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "client/slipkit/KeptCodes.h"
#include "client/slipkit/SlipTextFields.h"

namespace slipkit {

// One field: how it is written, and whether only a clerk with the gross-profit right sees it
// (else it is written empty).
template <class Record>
struct TextField {
  void (*write)(SlipTextWriter&, const Record&);
  bool costly = false;
};

template <class Member>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Record = C;
};

template <auto Member>
void WriteColumn(SlipTextWriter& w, const typename MemberOf<decltype(Member)>::Record& r) {
  w.Put(r.*Member);
}

// The row of column `Member`.
template <auto Member>
constexpr TextField<typename MemberOf<decltype(Member)>::Record> Column(bool costly = false) {
  return {&WriteColumn<Member>, costly};
}

// The fields of `fields` one after another; the costly ones empty unless `costsShown`.
template <class Record>
void WriteFields(SlipTextWriter& w, const Record& r, std::span<const TextField<Record>> fields,
                 bool costsShown = true) {
  for (const TextField<Record>& field : fields) {
    if (field.costly && !costsShown)
      w.Empty();
    else
      field.write(w, r);
  }
}

// The tables `parts` one after another.
template <class T, size_t... N>
constexpr std::array<T, (N + ...)> Joined(const T (&... parts)[N]) {
  std::array<T, (N + ...)> joined{};
  size_t at = 0;
  ((std::copy(std::begin(parts), std::end(parts), joined.begin() + at), at += N), ...);
  return joined;
}

// The runs of a detail line's columns every slip screen's text holds.
template <class L>
struct LineTextRuns {
  using Line = typename L::Record;
  // The product and its kind and tax class.
  static constexpr TextField<Line> kProduct[] = {Column<L::NSmsmOldID>(), Column<L::NSmsmScd>(),
                                                 Column<L::Mkbn>(), Column<L::NSmsmZkbn>(),
                                                 Column<L::Tax>()};
  // The tax inclusion, the decimals, the names and the warehouse.
  static constexpr TextField<Line> kNames[] = {
      Column<L::Komi>(), Column<L::Tketa>(),       Column<L::Sketa>(),
      Column<L::Mei>(),  Column<L::Kikaku>(),      Column<L::Color>(),
      Column<L::Size>(), Column<L::NEmsSoOldID>(), Column<L::NEmsCode>()};
  // The prices and amounts from the unit price on; the costs and the profit only with the right.
  static constexpr TextField<Line> kAmounts[] = {
      Column<L::Tanka>(),   Column<L::Gentan>(true), Column<L::Kingaku>(),   Column<L::Genka>(true),
      Column<L::Biko>(),    Column<L::Baitan>(),     Column<L::Baika>(),     Column<L::Mark>(),
      Column<L::Hyo>(),     Column<L::Hyo2>(),       Column<L::Arari>(true), Column<L::Sotozei>(),
      Column<L::Uchizei>(), Column<L::Hasu>()};
  // The line's projects.
  static constexpr TextField<Line> kProjects[] = {Column<L::Pj1ID>(), Column<L::Pj1Code>(),
                                                  Column<L::Pj2ID>(), Column<L::Pj2Code>(),
                                                  Column<L::Pj3ID>(), Column<L::Pj3Code>()};
  static constexpr TextField<Line> kFreeItems[] = {Column<L::SItem1>(), Column<L::SItem2>(),
                                                   Column<L::SItem3>(), Column<L::UItem1>(),
                                                   Column<L::UItem2>(), Column<L::UItem3>()};
  // The free items and the projects.
  static constexpr auto kItems = Joined(kFreeItems, kProjects);
  // The line's tax code and rate.
  static constexpr TextField<Line> kTaxCodeAndRate[] = {Column<L::TaxCode>(), Column<L::TaxRate>()};
  static constexpr TextField<Line> kTaxRate[] = {Column<L::TaxRate>()};
  // The product and its names, with the line's tax code and rate between (the goods of an order
  // or shipment line), with the rate alone (a sales line) or with neither.
  static constexpr auto kCodedGoods = Joined(kProduct, kTaxCodeAndRate, kNames);
  static constexpr auto kRatedGoods = Joined(kProduct, kTaxRate, kNames);
  static constexpr auto kGoods = Joined(kProduct, kNames);
  // The purchase side's tax rate and the product's reduced-rate flags.
  static constexpr TextField<Line> kReducedTax[] = {
      Column<L::TaxRateShi>(), Column<L::NSmsmReducedTaxHan>(), Column<L::NSmsmReducedTaxShi>()};
};

// The runs of a header's columns every slip screen's failure log holds.
template <class H>
struct HeaderTextRuns {
  using Header = typename H::Record;
  // The person in charge, the department and the description.
  static constexpr TextField<Header> kPeople[] = {Column<H::Tanmei>(), Column<H::EmployeeCode>(),
                                                  Column<H::SoshikiCode>(), Column<H::Tekmei>()};
  // The header's projects and the user who typed the slip.
  static constexpr TextField<Header> kProjects[] = {
      Column<H::Pj2ID>(),   Column<H::Pj2Code>(), Column<H::Pj2Name>(),    Column<H::Pj3ID>(),
      Column<H::Pj3Code>(), Column<H::Pj3Name>(), Column<H::InputUserID>()};
};

// What the sales-side slips (sales, shipment) write of their header after its dates and number:
// the customer and destination, the people, the slip's class and description and the projects.
template <class H>
struct SalesSideHeaderRuns {
  using Header = typename H::Record;
  static constexpr TextField<Header> kPartners[] = {Column<H::NTmsmTcd>(), Column<H::NTmsm3Tcd>()};
  static constexpr TextField<Header> kClass[] = {Column<H::Bunrui>(), Column<H::Denkun>()};
  static constexpr auto kParties =
      Joined(kPartners, HeaderTextRuns<H>::kPeople, kClass, HeaderTextRuns<H>::kProjects);
};

// kReducedTax, then the reduced-rate flags the line keeps of its product.
template <class L>
void WriteReducedTax(SlipTextWriter& w, const typename L::Record& l, const KeptCodes& kept) {
  WriteFields<typename L::Record>(w, l, LineTextRuns<L>::kReducedTax);
  w.Int(kept.reducedTaxHan);
  w.Int(kept.reducedTaxShi);
}

// A reader's fields read one after another from field `at` on.
class SlipTextCursor {
 public:
  SlipTextCursor(SlipTextReader& reader, size_t at) : r_(reader), i_(at) {}

  int32_t Int() { return r_.Int(i_++); }
  int16_t Short() { return r_.Short(i_++); }
  int16_t Ranged(int16_t low, int16_t high) { return r_.Ranged(i_++, low, high); }
  com::Currency Money() { return r_.Money(i_++); }
  com::Currency WholeMoney() { return r_.WholeMoney(i_++); }
  template <size_t N>
  void Text(FixedText<N>& out, size_t width) {
    r_.Text(i_++, out, width);
  }

 private:
  SlipTextReader& r_;
  size_t i_;
};

// The pasted runs every slip screen reads back in the order the tables above write them, each
// value checked against its column's range or width. A cursor gives Int, Short, Ranged, Money
// and Text as SlipTextCursor does.

// kProduct; the product code at most `codeWidth` wide.
template <class L, class Cursor>
void ReadProduct(Cursor& c, typename L::Record& l, size_t codeWidth) {
  l.*L::NSmsmOldID = c.Int();
  c.Text(l.*L::NSmsmScd, codeWidth);
  l.*L::Mkbn = c.Ranged(0, 4);
  l.*L::NSmsmZkbn = c.Ranged(0, 1);
  l.*L::Tax = c.Ranged(0, 9);
}

// kNames.
template <class L, class Cursor>
void ReadNames(Cursor& c, typename L::Record& l) {
  l.*L::Komi = c.Ranged(0, 1);
  l.*L::Tketa = c.Ranged(0, 2);
  l.*L::Sketa = c.Ranged(0, 3);
  c.Text(l.*L::Mei, 40);
  c.Text(l.*L::Kikaku, 36);
  c.Text(l.*L::Color, 7);
  c.Text(l.*L::Size, 5);
  l.*L::NEmsSoOldID = c.Int();
  c.Text(l.*L::NEmsCode, 4);
}

// kCodedGoods; the product code at most `codeWidth` wide.
template <class L, class Cursor>
void ReadCodedGoods(Cursor& c, typename L::Record& l, size_t codeWidth) {
  ReadProduct<L>(c, l, codeWidth);
  c.Text(l.*L::TaxCode, 2);
  l.*L::TaxRate = c.Money();
  ReadNames<L>(c, l);
}

// kRatedGoods; the product code at most `codeWidth` wide.
template <class L, class Cursor>
void ReadRatedGoods(Cursor& c, typename L::Record& l, size_t codeWidth) {
  ReadProduct<L>(c, l, codeWidth);
  l.*L::TaxRate = c.Money();
  ReadNames<L>(c, l);
}

// kAmounts from the note to the second list price: the note, the selling price and amount, the
// mark and the list prices.
template <class L, class Cursor>
void ReadNoteAndListPrices(Cursor& c, typename L::Record& l) {
  c.Text(l.*L::Biko, 20);
  l.*L::Baitan = c.Money();
  l.*L::Baika = c.WholeMoney();
  l.*L::Mark = c.Ranged(0, 1);
  l.*L::Hyo = c.Money();
  l.*L::Hyo2 = c.Money();
}

// The end of kAmounts: the line's outer and inner tax and the remainder.
template <class L, class Cursor>
void ReadLineTax(Cursor& c, typename L::Record& l) {
  l.*L::Sotozei = c.WholeMoney();
  l.*L::Uchizei = c.WholeMoney();
  l.*L::Hasu = c.Money();
}

// What WriteReducedTax writes.
template <class L, class Cursor>
void ReadReducedTax(Cursor& c, typename L::Record& l, KeptCodes& kept) {
  l.*L::TaxRateShi = c.Money();
  l.*L::NSmsmReducedTaxHan = c.Short();
  l.*L::NSmsmReducedTaxShi = c.Short();
  kept.reducedTaxHan = c.Short();
  kept.reducedTaxShi = c.Short();
}

// kItems.
template <class L, class Cursor>
void ReadItems(Cursor& c, typename L::Record& l) {
  using Line = typename L::Record;
  for (com::Currency Line::*item :
       {L::SItem1, L::SItem2, L::SItem3, L::UItem1, L::UItem2, L::UItem3})
    l.*item = c.Money();
  l.*L::Pj1ID = c.Int();
  c.Text(l.*L::Pj1Code, 16);
  l.*L::Pj2ID = c.Int();
  c.Text(l.*L::Pj2Code, 16);
  l.*L::Pj3ID = c.Int();
  c.Text(l.*L::Pj3Code, 16);
}

}  // namespace slipkit
