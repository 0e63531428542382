#include "client/order/OrderSlipText.h"

#include "client/slipkit/SlipTextFields.h"
#include "client/slipkit/SlipTextTable.h"

namespace j5240 {
namespace {

using com::Currency;
using slipkit::SlipTextReader;
using slipkit::SlipTextWriter;
using Runs = slipkit::LineTextRuns<OrderSlipLineColumns>;
using HeaderRuns = slipkit::HeaderTextRuns<OrderSlipHeaderColumns>;

// Columns 38 to 66 of a line: states, the sticky note, stamps, quantities, items, projects,
// the document's remembered values and the tax code again.
void WriteTail(SlipTextWriter& w, const OrderSlipLine& l, const LineMemo& memo, bool o) {
  w.Int(l.NJucdSumiFlg);
  w.Int(l.NJucdFusenFlag);
  w.Text(l.NJucdFusenString);
  w.Date(l.NJucdInputDate);
  w.DateTime(l.NJucdUpdateTime);
  w.Text(l.NJucdProgramClass);
  w.Money(l.NJucdZan);
  Currency done = l.NJucdRuikei;
  if (o && com::FAILED(Currency::Add(l.NJucdRuikei, l.NJucdHaraiRuikei, done)))
    done = l.NJucdRuikei;
  w.Money(done);
  slipkit::WriteFields<OrderSlipLine>(w, l, Runs::kItems);
  w.Money(l.NJucdJHZan);
  if (o)
    w.Int(memo.komi2);
  slipkit::WriteReducedTax<OrderSlipLineColumns>(w, l, memo);
  w.Int(memo.taxKind);
  w.Text(l.NJucdTaxCode);
}

}  // namespace

void OrderSlipText::AppendLineText(std::u16string& out, const OrderSlipLine& l,
                                   const LineMemo& memo, const TextMode& mode) {
  SlipTextWriter w(out);
  const bool o = mode.orderReceived;
  w.Int(l.NJucdDkbn);
  w.Int(l.NJucdNHedID);
  slipkit::WriteFields<OrderSlipLine>(w, l, Runs::kCodedGoods);
  w.Int(l.NJucdIri);
  w.Int(l.NJucdHako);
  w.Money(l.NJucdSuryo);
  w.Text(l.NJucdTani);
  if (o) {
    slipkit::WriteFields<OrderSlipLine>(w, l, Runs::kAmounts, mode.grossProfitRight);
  } else {
    // A purchase order has no costs, selling prices or taxes of its own lines.
    w.Money(l.NJucdTanka);
    w.Money(l.NJucdKingaku);
    w.Text(l.NJucdBiko);
    w.Money(l.NJucdHyo);
    w.Int(l.NJucdLinkID);
  }
  WriteTail(w, l, memo, o);
  w.EndLine();
}

void OrderSlipText::AppendHeaderText(std::u16string& out, const OrderSlipHeader& h,
                                     std::u16string_view programId, bool orderReceived) {
  SlipTextWriter w(out);
  w.Text(programId);
  w.Int(h.NJuchYmd1);
  w.Int(h.NJuchYmd2);
  w.Int(h.NJuchDenno);
  w.Text(h.NJuchNTmsmTcd);
  if (orderReceived)
    w.Text(h.NJuchNTmsm3Tcd);
  slipkit::WriteFields<OrderSlipHeader>(w, h, HeaderRuns::kPeople);
  slipkit::WriteFields<OrderSlipHeader>(w, h, HeaderRuns::kProjects);
  w.EndLine();
}

namespace {

// The fields of one pasted record read in order, each checked against its column: a number
// column must hold a number (in the fixed form copy writes), a text fit its field.
class FieldCursor {
 public:
  explicit FieldCursor(std::vector<std::u16string_view> fields) : r_(std::move(fields)) {}

  template <class Field>
  void Text(Field& field, size_t limit) {
    const std::u16string_view raw = r_.Raw(i_);
    r_.Check(raw.size() <= limit && raw.size() <= Field::kCapacity);
    r_.Text(i_++, field);
  }
  Currency Money() {
    CheckNumber();
    return r_.Money(i_++);
  }
  // Rounded to whole units, halves away from zero.
  Currency Whole() {
    CheckNumber();
    return r_.WholeMoney(i_++);
  }
  int32_t Int() {
    const std::u16string_view raw = r_.Raw(i_);
    const int32_t value = r_.Int(i_++);
    r_.Check(raw.empty() || raw == u"0" || value != 0);
    return value;
  }
  int16_t Short() {
    const int32_t value = Int();
    r_.Check(value >= INT16_MIN && value <= INT16_MAX);
    return static_cast<int16_t>(value);
  }
  int16_t Ranged(int16_t low, int16_t high) {
    const int16_t value = Short();
    r_.Check(value >= low && value <= high);
    return value;
  }
  int32_t Date() {
    const std::u16string_view raw = r_.Raw(i_);
    const int32_t value = r_.Date(i_++);
    r_.Check(raw.empty() || raw == u"0000/00/00" || value != 0);
    return value;
  }
  double DateTime() { return r_.DateTime(i_++); }
  void Check(bool inside) { r_.Check(inside); }
  bool valid() const { return r_.valid(); }

 private:
  void CheckNumber() {
    const std::u16string_view raw = r_.Raw(i_);
    Currency value;
    r_.Check(raw.empty() || com::SUCCEEDED(Currency::FromText(com::text::FromUtf16(raw), value)));
  }

  SlipTextReader r_;
  size_t i_ = 0;
};

// Columns 1 to 23: the slip kind, the product, its tax, names, warehouse, quantity and price.
void ReadGoods(FieldCursor& f, OrderSlipLine& l, const PasteTarget& target) {
  f.Check(f.Short() == target.slipKind);
  f.Int();  // the header id: the pasted line belongs to this slip
  l.NJucdNHedID = target.headerId;
  // The product code field holds 13 characters: a longer code is refused, never cut.
  slipkit::ReadCodedGoods<OrderSlipLineColumns>(f, l, 13);
  l.NJucdIri = f.Short();
  l.NJucdHako = f.Short();
  l.NJucdSuryo = f.Money();
  f.Text(l.NJucdTani, 4);
  l.NJucdTanka = f.Money();
}

// Columns 24 to 37: amounts, costs and profits (order received), or the link (purchase order).
void ReadFigures(FieldCursor& f, OrderSlipLine& l, const TextMode& mode,
                 const PasteTarget& target) {
  const bool o = mode.orderReceived;
  if (o) {
    const Currency cost = f.Money();
    l.NJucdGentan = mode.grossProfitRight || !target.productCost
                        ? cost
                        : target.productCost(l.NJucdNSmsmScd.view(), target.slipDate);
  }
  l.NJucdKingaku = f.Whole();
  if (o)
    l.NJucdGenka = f.Whole();
  f.Text(l.NJucdBiko, 20);
  if (o) {
    l.NJucdBaitan = f.Money();
    l.NJucdBaika = f.Whole();
    l.NJucdMark = f.Ranged(0, 1);
  }
  l.NJucdHyo = f.Money();
  if (o) {
    l.NJucdHyo2 = f.Money();
    l.NJucdArari = f.Whole();
    l.NJucdSotozei = f.Whole();
    l.NJucdUchizei = f.Whole();
    l.NJucdHasu = f.Money();
  } else {
    f.Int();
    l.NJucdLinkID = 0;
  }
}

// Columns 38 to 66: states, the sticky note, stamps, quantities, items, projects, the
// document's remembered values and the tax code again.
void ReadTail(FieldCursor& f, OrderSlipLine& l, LineMemo& m, bool orderReceived) {
  l.NJucdSumiFlg = f.Short();
  f.Short();  // the sticky note flag follows its text
  f.Text(l.NJucdFusenString, 30);
  l.NJucdFusenFlag = l.NJucdFusenString.view().empty() ? 0 : 1;
  l.NJucdInputDate = f.Date();
  l.NJucdUpdateTime = f.DateTime();
  f.Text(l.NJucdProgramClass, 5);
  l.NJucdZan = f.Money();
  l.NJucdRuikei = f.Money();
  slipkit::ReadItems<OrderSlipLineColumns>(f, l);
  l.NJucdJHZan = f.Money();
  if (orderReceived)
    m.komi2 = f.Short();
  slipkit::ReadReducedTax<OrderSlipLineColumns>(f, l, m);
  m.taxKind = f.Short();
  f.Text(l.NJucdTaxCode, 2);
}

}  // namespace

bool OrderSlipText::PasteLine(std::u16string_view record, OrderSlipLine& line, LineMemo& memo,
                              const OrderSlipLine& cleared, const TextMode& mode,
                              const PasteTarget& target) {
  std::vector<std::u16string_view> fields = slipkit::SplitFields(record);
  // A copied record ends with a tab: the text after it is empty.
  const bool shaped = record.size() <= kMaxRecord &&
                      fields.size() == Columns(mode.orderReceived) + 1 && fields.back().empty();
  if (!shaped) {
    line = cleared;
    return false;
  }
  fields.pop_back();
  FieldCursor f(std::move(fields));
  OrderSlipLine l = line;
  LineMemo m = memo;
  ReadGoods(f, l, target);
  ReadFigures(f, l, mode, target);
  ReadTail(f, l, m, mode.orderReceived);
  if (target.taxCodeKind)
    l.NJucdTaxCodeKbn = target.taxCodeKind(l.NJucdTaxCode.view());
  if (!f.valid()) {
    line = cleared;
    return false;
  }
  line = l;
  memo = m;
  return true;
}

}  // namespace j5240
