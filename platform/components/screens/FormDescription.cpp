/*
 * Turns the JSON text of a form into a FormDescription and checks it on the way, so that a form
 * that breaks a rule ends in a FormError instead of a half-filled description.
 * FormDescription::Parse gets the merged object from WholeForm, reads the form's own keys in order
 * and leaves the nested lists to a Reader. Reader works from the outside in: elements and the body
 * table read their cells, cells read their parts, and parts read their fields and tests. Its
 * methods share only the file name and otherwise pass along a place text, which grows with each
 * level and ends up in the message.
 */
#include "platform/components/screens/FormDescription.h"

#include "platform/components/screens/FormInheritance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace components {
namespace {

QString Q(const char* key) {
  return QString::fromUtf8(key);
}

// toStdString yields UTF-8, so the texts kept in the description are UTF-8 whatever characters the
// form uses.
std::string S(const QString& text) {
  return text.toStdString();
}

// Reads one form file's keys, naming the place of a fault in its messages.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // Never returns, which lets callers use a checked value right after the test and lets Kind end
  // without a return. The message reads like "file: body.columns[2]: every column has ...".
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw FormError(file_ + ": " + where + ": " + what);
  }

  // Calls `read` with each object of the list `o`[`key`] and its place ("header[3]"); nothing for
  // a list left out, a fault for anything but a list of objects.
  template <class Read>
  void EachObject(const QJsonObject& o, const char* key, const std::string& where,
                  const Read& read) const {
    const QJsonValue list = o.value(Q(key));
    if (list.isUndefined())
      return;
    // The place grows with the nesting: "kinds" under "body" gives "body.kinds[0]", and its cells
    // give "body.kinds[0].cells[2]". An empty `where` keeps a leading dot off the top-level lists.
    const std::string at = where.empty() ? key : where + "." + key;
    if (!list.isArray())
      Fail(at, "must be a list");
    int n = 0;
    for (const QJsonValue& item : list.toArray()) {
      const std::string place = at + "[" + std::to_string(n++) + "]";
      if (!item.isObject())
        Fail(place, "must be an object");
      read(item.toObject(), place);
    }
  }

  // Gives `fallback` only for a key that is left out. A key written as null or as the text "5" is
  // a fault, so a mistyped value can't quietly turn into the default.
  double Number(const QJsonObject& o, const char* key, double fallback,
                const std::string& where) const {
    const QJsonValue v = o.value(Q(key));
    if (v.isUndefined())
      return fallback;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
      Fail(where, std::string("\"") + key + "\" must be a number");
    return v.toDouble();
  }

  // A key left out and an empty text both come back as "", so callers that need the text must test
  // for empty themselves.
  std::string Text(const QJsonObject& o, const char* key, const std::string& where) const {
    const QJsonValue v = o.value(Q(key));
    if (v.isUndefined())
      return {};
    if (!v.isString())
      Fail(where, std::string("\"") + key + "\" must be a text");
    return S(v.toString());
  }

  bool Bool(const QJsonObject& o, const char* key, bool fallback, const std::string& where) const {
    const QJsonValue v = o.value(Q(key));
    if (v.isUndefined())
      return fallback;
    if (!v.isBool())
      Fail(where, std::string("\"") + key + "\" must be true or false");
    return v.toBool();
  }

  // Reads a list of exactly `count` numbers, or of any length, even none, when `count` is 0. A key
  // left out arrives as an undefined value, which is no list, so it fails too.
  std::vector<double> Numbers(const QJsonValue& v, size_t count, const std::string& where,
                              const char* key) const {
    std::vector<double> numbers;
    if (v.isArray()) {
      for (const QJsonValue& item : v.toArray()) {
        // Stopping at the first bad item leaves `numbers` shorter than the list, which the size
        // test below reports: [1, "a", 3] gives one number against three items.
        if (!item.isDouble() || !std::isfinite(item.toDouble()))
          break;
        numbers.push_back(item.toDouble());
      }
    }
    if (!v.isArray() || numbers.size() != static_cast<size_t>(v.toArray().size()) ||
        (count != 0 && numbers.size() != count)) {
      Fail(where, std::string("\"") + key + "\" must be " +
                      (count != 0 ? std::to_string(count) + " numbers" : "a list of numbers"));
    }
    return numbers;
  }

  // The key is required. Numbers returns only with exactly four values, so the indexing needs no
  // test of its own.
  FormRect Rect(const QJsonObject& o, const char* key, const std::string& where) const {
    const std::vector<double> n = Numbers(o.value(Q(key)), 4, where, key);
    return FormRect{n[0], n[1], n[2], n[3]};
  }

  // Splits a field name into the record it is read from and the name within it: "body.qty" becomes
  // kBody with "qty", and "@page" becomes kPage with no name. A name without one of these prefixes
  // is kept whole, with the record FieldRef starts with.
  FieldRef Field(const std::string& name, const std::string& where) const {
    FieldRef ref;
    if (name == "@page") {
      ref.record = FieldRef::Record::kPage;
    } else if (name == "@pages") {
      ref.record = FieldRef::Record::kPages;
    } else if (name == "@title") {
      ref.record = FieldRef::Record::kTitle;
    } else if (name.starts_with("body.")) {
      ref.record = FieldRef::Record::kBody;
      ref.name = name.substr(5);
    } else if (name.starts_with("header.")) {
      ref.record = FieldRef::Record::kHeader;
      ref.name = name.substr(7);
    } else {
      ref.name = name;
    }
    // The page, pages and title records need no name; the others do. This catches "body." and
    // "header." with nothing behind them, and an empty name, so callers with an optional field
    // test for "" before they call Field.
    if ((ref.record == FieldRef::Record::kOwn || ref.record == FieldRef::Record::kBody ||
         ref.record == FieldRef::Record::kHeader) &&
        ref.name.empty()) {
      Fail(where, "\"" + name + "\" names no field");
    }
    return ref;
  }

  // Gives an empty list for a "when" left out; Body takes such a column as always shown. Each test
  // needs a "field", since Field refuses the empty name.
  FormTests Tests(const QJsonValue& v, const std::string& where) const {
    FormTests tests;
    if (v.isUndefined())
      return tests;
    // A single test may stand without its list, so one object is wrapped to go through the same
    // loop.
    const QJsonArray list = v.isArray() ? v.toArray() : QJsonArray{v};
    for (const QJsonValue& item : list) {
      if (!item.isObject())
        Fail(where, "\"when\" must be a test or a list of tests");
      const QJsonObject o = item.toObject();
      FormTest test;
      test.field = Field(Text(o, "field", where), where);
      // One test has one kind: "present" is looked at before "in", and "in" before "notIn", and
      // the later ones aren't read. "present": false gives kAbsent.
      if (o.contains(Q("present"))) {
        test.kind =
            Bool(o, "present", true, where) ? FormTest::Kind::kPresent : FormTest::Kind::kAbsent;
      } else if (o.contains(Q("in")) || o.contains(Q("notIn"))) {
        const bool in = o.contains(Q("in"));
        test.kind = in ? FormTest::Kind::kIn : FormTest::Kind::kNotIn;
        const QJsonValue values = o.value(Q(in ? "in" : "notIn"));
        if (!values.isArray())
          Fail(where, "\"in\" and \"notIn\" take a list");
        for (const QJsonValue& value : values.toArray()) {
          if (value.isString()) {
            test.values.push_back(S(value.toString()));
          } else if (value.isDouble()) {
            // Values are kept as texts, so a number goes in as its whole-number text: 20 and "20"
            // both become "20".
            test.values.push_back(std::to_string(static_cast<long long>(value.toDouble())));
          } else {
            Fail(where, "\"in\" and \"notIn\" list numbers and texts");
          }
        }
      } else {
        Fail(where, "a test says \"present\", \"in\" or \"notIn\"");
      }
      tests.push_back(std::move(test));
    }
    return tests;
  }

  // An empty name means plain text, so "as" can be left out.
  ValueKind Kind(const std::string& as, const std::string& where) const {
    static const std::pair<const char*, ValueKind> kKinds[] = {
        {"text", ValueKind::kText},      {"money", ValueKind::kMoney},
        {"number", ValueKind::kNumber},  {"count", ValueKind::kCount},
        {"date", ValueKind::kDate},      {"quantity", ValueKind::kQuantity},
        {"percent", ValueKind::kPercent}};
    if (as.empty())
      return ValueKind::kText;
    for (const auto& [name, kind] : kKinds) {
      if (as == name)
        return kind;
    }
    Fail(where, "\"as\" is no kind of value: \"" + as + "\"");
  }

  // The value keys of an element, a cell or a part.
  TextPart Part(const QJsonObject& o, const std::string& where) const {
    TextPart part;
    part.text = Text(o, "text", where);
    if (const std::string field = Text(o, "field", where); !field.empty())
      part.field = Field(field, where);
    part.kind = Kind(Text(o, "as", where), where);
    part.format = Text(o, "format", where);
    // A date needs a format to be shown, so one without gets year, month and day; the other kinds
    // keep an empty format.
    if (part.kind == ValueKind::kDate && part.format.empty())
      part.format = "%Y/%m/%d";
    part.digits = static_cast<int32_t>(Number(o, "digits", 0, where));
    // "decimals" is either a number or, as a text, the name of the field that holds the number.
    // With a field, `part.decimals` keeps its initial value, and the range test below says nothing
    // about what the field will hold.
    if (const QJsonValue d = o.value(Q("decimals")); d.isString()) {
      part.decimalsField = Field(S(d.toString()), where);
    } else {
      part.decimals = static_cast<int32_t>(Number(o, "decimals", 0, where));
    }
    if (part.digits < 0 || part.digits > 18 || part.decimals < 0 || part.decimals > 4)
      Fail(where, "\"digits\" lie from 0 to 18, \"decimals\" from 0 to 4");
    // The keys of a JSON object are texts, so a code such as 1 is written "1" here; only the
    // values need a type test.
    if (const QJsonValue names = o.value(Q("names")); !names.isUndefined()) {
      if (!names.isObject())
        Fail(where, "\"names\" maps values to texts");
      const QJsonObject map = names.toObject();
      for (auto it = map.begin(); it != map.end(); ++it) {
        if (!it.value().isString())
          Fail(where, "\"names\" maps values to texts");
        part.names[S(it.key())] = S(it.value().toString());
      }
    }
    part.prefix = Text(o, "prefix", where);
    part.suffix = Text(o, "suffix", where);
    part.when = Tests(o.value(Q("when")), where);
    return part;
  }

  TextStyle Style(const QJsonObject& o, const std::string& where) const {
    TextStyle style;
    style.points = Number(o, "points", 0, where);
    style.bold = Bool(o, "bold", false, where);
    style.font = Text(o, "font", where);
    // With "align" left out, the style keeps the alignment TextStyle starts with; any other word
    // is a fault.
    const std::string align = Text(o, "align", where);
    if (align == "left") {
      style.align = Align::kLeft;
    } else if (align == "center") {
      style.align = Align::kCenter;
    } else if (align == "right") {
      style.align = Align::kRight;
    } else if (!align.empty()) {
      Fail(where, "\"align\" is left, center or right");
    }
    if (style.points < 0 || style.points > 72)
      Fail(where, "\"points\" lie from 0 (the form's) to 72");
    return style;
  }

  // The parts of an element or a cell: its own value keys, or its "parts".
  std::vector<TextPart> Parts(const QJsonObject& o, const std::string& where) const {
    std::vector<TextPart> parts;
    // "parts" takes the place of the element's own value keys: with it present, a "text" or
    // "field" beside it isn't read here.
    if (o.contains(Q("parts"))) {
      EachObject(o, "parts", where, [&](const QJsonObject& part, const std::string& at) {
        parts.push_back(Part(part, at));
      });
      return parts;
    }
    TextPart own = Part(o, where);
    own.when.clear();  // the element's test is the element's own
    parts.push_back(std::move(own));
    return parts;
  }

  // Gives nullopt for no fill, which keeps "no fill" apart from black: "#000000" is the value 0.
  std::optional<uint32_t> Colour(const QJsonObject& o, const std::string& where) const {
    const std::string fill = Text(o, "fill", where);
    if (fill.empty())
      return std::nullopt;
    // The length is tested first, so `fill[0]` exists, and the digits are tested before
    // std::stoul, which would otherwise throw its own exception without the file and place.
    if (fill.size() != 7 || fill[0] != '#' ||
        fill.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
      Fail(where, "\"fill\" is a colour \"#rrggbb\"");
    }
    // Packs red, green and blue into the low 24 bits, red highest: "#ff8000" gives 0xff8000.
    return static_cast<uint32_t>(std::stoul(fill.substr(1), nullptr, 16));
  }

  // Reads the keys that elements of every type share, then picks the type by which key is present.
  FormElement Element(const QJsonObject& o, const std::string& where) const {
    FormElement e;
    e.id = Text(o, "id", where);
    e.style = Style(o, where);
    e.when = Tests(o.value(Q("when")), where);
    e.lineWidth = Number(o, "width", 0.2, where);
    e.dash = Bool(o, "dash", false, where);
    e.fill = Colour(o, where);
    e.lines = static_cast<int32_t>(Number(o, "lines", 1, where));
    if (e.lines < 1 || e.lines > 9)
      Fail(where, "\"lines\" lies from 1 to 9");
    // The order of these tests decides when an element has several of the keys: one with "rect"
    // and "text" becomes a rect, and its text isn't read.
    if (o.contains(Q("rect"))) {
      e.type = FormElement::Type::kRect;
      e.box = Rect(o, "rect", where);
    } else if (o.contains(Q("line"))) {
      e.type = FormElement::Type::kLine;
      e.box = Rect(o, "line", where);
    } else if (o.contains(Q("grid"))) {
      e.type = FormElement::Type::kGrid;
      e.box = Rect(o, "grid", where);
      e.captionHeight = Number(o, "captionHeight", 5, where);
      e.captionPoints = Number(o, "captionPoints", 0, where);
      e.collapse = Bool(o, "collapse", false, where);
      EachObject(o, "cells", where, [&](const QJsonObject& c, const std::string& at) {
        GridCell cell;
        cell.caption = Text(c, "caption", at);
        if (const std::string f = Text(c, "captionField", at); !f.empty())
          cell.captionField = Field(f, at);
        cell.width = Number(c, "width", 1, at);
        if (cell.width <= 0)
          Fail(at, "\"width\" must be above 0");
        cell.parts = Parts(c, at);
        cell.when = Tests(c.value(Q("when")), at);
        e.cells.push_back(std::move(cell));
      });
      if (e.cells.empty())
        Fail(where, "a grid has a list of \"cells\"");
    } else if (o.contains(Q("text")) || o.contains(Q("field")) || o.contains(Q("parts"))) {
      // A text needs its place in a separate "box", while the other types carry theirs in the key
      // that names the type.
      e.type = FormElement::Type::kText;
      e.box = Rect(o, "box", where);
      e.parts = Parts(o, where);
    } else {
      Fail(where, "an element is a text, a field, parts, a rect, a line or a grid");
    }
    // Lines are left out of this test because a level or upright line has no height or no width.
    if (e.type != FormElement::Type::kLine && (e.box.w <= 0 || e.box.h <= 0))
      Fail(where, "a box has a width and a height above 0");
    return e;
  }

  std::vector<FormElement> Elements(const QJsonObject& o, const char* key) const {
    std::vector<FormElement> elements;
    EachObject(o, key, "", [&](const QJsonObject& element, const std::string& at) {
      elements.push_back(Element(element, at));
    });
    return elements;
  }

  // Reads the table in a fixed order: the columns must be complete before "giveTo" and the cells
  // of the kinds can be checked against their number.
  FormBody Body(const QJsonObject& o) const {
    const std::string where = "body";
    FormBody body;
    body.box = Rect(o, "box", where);
    body.rows = static_cast<int32_t>(Number(o, "rows", 1, where));
    body.captionHeight = Number(o, "captionHeight", 6, where);
    body.points = Number(o, "points", 0, where);
    body.rules = Bool(o, "rules", true, where);
    if (body.rows < 1 || body.rows > 200)
      Fail(where, "\"rows\" lie from 1 to 200");
    if (body.box.w <= 0 || body.box.h <= body.captionHeight)
      Fail(where, "the table's box is wider than 0 and higher than its captions");
    double width = 0;
    EachObject(o, "columns", where, [&](const QJsonObject& c, const std::string& at) {
      BodyColumn column{Text(c, "caption", at), Number(c, "width", 0, at),
                        Tests(c.value(Q("when")), at),
                        static_cast<int32_t>(Number(c, "giveTo", -1, at))};
      if (column.width <= 0)
        Fail(at, "every column has a \"width\" above 0");
      width += column.width;
      body.columns.push_back(std::move(column));
    });
    if (body.columns.empty())
      Fail(where, "a table has a list of \"columns\"");
    // Checked after the list is read, because a column may name one that comes later. -1 names
    // none. The target must have no "when", so it can't be hidden itself.
    for (const BodyColumn& column : body.columns) {
      if (column.giveTo < -1 || column.giveTo >= static_cast<int32_t>(body.columns.size()) ||
          (column.giveTo >= 0 && !body.columns[static_cast<size_t>(column.giveTo)].when.empty()))
        Fail(where, "\"giveTo\" names a column of the table that is always shown");
    }
    // The 0.01 takes up the rounding of summed decimal widths: in a table 190 wide, columns adding
    // up to 190.005 pass and 190.02 fails.
    if (width > body.box.w + 0.01)
      Fail(where, "the columns are wider than the table");
    // EachObject takes a missing list as empty, so the required list is tested for here; an empty
    // list passes.
    if (!o.value(Q("kinds")).isArray())
      Fail(where, "a table has a list of row \"kinds\"");
    EachObject(o, "kinds", where, [&](const QJsonObject& k, const std::string& at) {
      BodyKind kind;
      kind.when = Tests(k.value(Q("when")), at);
      EachObject(k, "cells", at, [&](const QJsonObject& c, const std::string& cellAt) {
        BodyCell cell;
        cell.column = static_cast<int32_t>(Number(c, "col", -1, cellAt));
        cell.span = static_cast<int32_t>(Number(c, "span", 1, cellAt));
        // The -1 for a missing "col" fails here, which makes the key required. With 8 columns,
        // "col" 6 with "span" 2 ends at 8 and passes; "span" 3 ends at 9 and fails.
        if (cell.column < 0 || cell.span < 1 ||
            cell.column + cell.span > static_cast<int32_t>(body.columns.size())) {
          Fail(cellAt, "\"col\" and \"span\" name columns of the table");
        }
        cell.parts = Parts(c, cellAt);
        cell.style = Style(c, cellAt);
        kind.cells.push_back(std::move(cell));
      });
      body.kinds.push_back(std::move(kind));
    });
    return body;
  }

 private:
  std::string file_;
};

}  // namespace

// The table's rows when the form has a body, else one for each panel; a form with neither gives 0.
int32_t FormDescription::BodyRows() const {
  return body ? body->rows : static_cast<int32_t>(panels.size());
}

// Throws FormError at the first fault, so a caller gets either a whole description or none.
FormDescription FormDescription::Parse(const std::string& json, const std::string& file,
                                       const FormReader& readForm) {
  // Comes first since every key below is read from the object it returns, not from `json` itself.
  const QJsonObject o = WholeForm(json, file, readForm);
  const Reader r(file);
  FormDescription form;
  form.program = r.Text(o, "program", "program");
  // The fallback -1 marks a missing "format", which the test below refuses; 0 is a valid format.
  form.format = static_cast<int32_t>(r.Number(o, "format", -1, "format"));
  form.name = r.Text(o, "name", "name");
  if (form.program.empty() || form.format < 0)
    r.Fail("program", "a form names its \"program\" and its \"format\"");
  const std::vector<double> paper = r.Numbers(o.value(Q("paper")), 2, "paper", "paper");
  form.paperWidth = paper[0];
  form.paperHeight = paper[1];
  if (form.paperWidth < 50 || form.paperHeight < 50 || form.paperWidth > 1000 ||
      form.paperHeight > 1000) {
    r.Fail("paper", "a paper lies from 50 to 1000 mm a side");
  }
  form.font = r.Text(o, "font", "font");
  form.points = r.Number(o, "points", 9, "points");
  form.minPoints = r.Number(o, "minPoints", 5, "minPoints");
  // The defaults take part in this test: a form with "points" 4 and no "minPoints" fails, because
  // the floor of 5 lies above 4.
  if (form.points <= 0 || form.minPoints <= 0 || form.minPoints > form.points)
    r.Fail("points", "\"points\" and \"minPoints\" are above 0, the floor not above the size");
  // "panels" may be left out, but once written it needs an entry; the count 0 lets Numbers take
  // any length, so the empty list is refused here.
  if (o.contains(Q("panels"))) {
    form.panels = r.Numbers(o.value(Q("panels")), 0, "panels", "panels");
    if (form.panels.empty())
      r.Fail("panels", "a form has one panel at least");
  }
  if (o.contains(Q("document"))) {
    const QJsonValue document = o.value(Q("document"));
    if (!document.isArray())
      r.Fail("document", "\"document\" must be a list of field names");
    // A single empty or non-text name fails the whole list, so every entry of `form.document` is a
    // usable name.
    for (const QJsonValue& field : document.toArray()) {
      if (!field.isString() || field.toString().isEmpty())
        r.Fail("document", "\"document\" must be a list of field names");
      form.document.push_back(field.toString().toStdString());
    }
  }
  form.pageNumber = r.Text(o, "pageNumber", "pageNumber");
  form.page = r.Elements(o, "page");
  form.header = r.Elements(o, "header");
  if (const QJsonValue body = o.value(Q("body")); body.isObject())
    form.body = r.Body(body.toObject());
  return form;
}

}  // namespace components
