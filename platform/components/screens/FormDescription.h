// A print form: how the print engine draws the pages of one format of one program, read from a
// form file of the site (FormFiles.h). The file is JSON, one object:
//
//   key        value
//   program    the program id that prints the form ("J7420")
//   format     the format id the program prints it as (CurrentFormatID of its pages)
//   name       what the form is, for a person ("請求書（商品明細）")
//   extends    optional: the file name, without ".json", of the form this one changes. Its keys
//              replace the other form's, but "body", whose keys replace one by one, and "set"
//   set        optional, with extends: {"<id>": {keys}}: the keys replace those of the element
//              with that id, wherever it stands
//   add        optional, with extends: {"header": [...], "page": [...]}: elements drawn after the
//              other form's; "body": null leaves the other form's table out
//   paper      [width, height] in millimetres; the form is drawn to scale onto the page, smaller
//              when the page is smaller
//   font       the font family (the screens' font when left out); points: the text size (9);
//              minPoints: the floor a value is drawn smaller to (5)
//   panels     optional: [y, ...] the offsets (mm) at which the header elements are drawn once
//              for each header row of the page (a page of three statements); [0] when left out
//   document   optional: ["<field>", ...] header fields (of the first header row) that name the
//              document a page belongs to: a page where one of them changes starts the next
//              document. Left out: the run is one document
//   pageNumber optional, with document: the header field that numbers a page in its document
//              ("PrNPage2"); "@pages" is then its highest value in the document (a copy printed
//              after each page is no page more), else the count of the document's pages
//   page       elements drawn once a page, with the first header row
//   header     elements drawn for each header row (in its panel)
//   body       optional: the table of the body rows (below)
//
// Elements, each an object; "box" is [x, y, width, height] in mm from the panel's top left:
//   {"text": "請　求　書", "box": ...}              a fixed text
//   {"field": "PrNKingaku1", "as": "money", ...}   a value (value keys below)
//   {"parts": [part, ...], "box": ...}              texts and values side by side in one box
//   {"rect": [x, y, w, h], "width": 0.3, "fill": "#e8e8e8"}   a box (width 0: no frame)
//   {"line": [x1, y1, x2, y2], "width": 0.2, "dash": true}    a rule
//   {"grid": [x, y, w, h], "captionHeight": 5, "cells": [cell, ...], "collapse": true}
//        a row of boxes, each a caption over a value ({"caption": "御入金額", "captionField":
//        "PrNColTitle3", "width": 1, value keys}); with collapse the cells whose "when" fails are
//        left out and the others share the row
// Every element may have "id", "when", "points", "bold", "font", "align" ("left", "center",
// "right"; numbers and dates right, texts left when left out). A text element may have "lines":
// a text too wide for its box is broken onto up to that many lines (each a share of the box's
// height) before it is drawn smaller; a value with a number stays on one line.
//
// Value keys (an element's or a part's):
//   field      the field of the row: of the panel's header row in the header, of the body row in
//              the body; "body.<name>" the panel's body row in the header, "header.<name>" the
//              first header row in the body; "@page" the page's number in its document (below:
//              the run's page number for a run of one document), "@pages" the pages of
//              the page's document ("n / m" is a page field, " / " and "@pages"), "@title" the
//              run's title
//   as         text (the default), money (thousands separators, decimals only where the value
//              has them), number (as it is; "digits": zeros in front up to that width), count
//              (separators), date ("format": the pattern of nuvtools::FormatDate, "%Y/%m/%d"
//              when left out; a value that is no calendar day is shown as its digits), quantity
//              (separators and "decimals": the field holding the decimal places, or a number;
//              more where the value has more), percent (0.08 as "8%")
//   names      {"<value>": "<text>"}: a code shown by name (an unknown code as it is)
//   prefix, suffix   texts drawn around the value, only when there is one
//   text       (a part only) a fixed text
//   when       a test, or a list of tests that must all hold: {"field": f, "present": true|false}
//              (a value that is not Null and not empty), {"field": f, "in": [v, ...]} or
//              {"field": f, "notIn": [...]} (the value as plain text: 1, -1, "()")
//
// Body: {"box": [x, y, w, h], "rows": n, "captionHeight": 6, "rules": true, "points": 8,
//        "columns": [{"caption": "日付", "width": 17}, ...],
//        "kinds": [{"when": test, "cells": [{"col": 0, "span": 1, value keys}, ...]}, ...]}
// A column may have "when", tested on each body row of the page: a column whose test holds on no
// row is left out of the page, its cells not drawn and its width given to the column "giveTo"
// names (its index), else to the column before it (to the one after it when it is the first).
// Each body row takes the first kind whose test holds (a row of no kind is left blank) and one
// line of the table; n lines fit (what the engine answers a program that asks how many rows a
// page holds), and a page with more rows draws them closer. Widths of columns and cells are
// millimetres (columns) and shares of the row (cells).
//
// A value that does not fit its box is drawn smaller; only a text may end in "…" (TextFitting.h).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace components {

// A form file that cannot be read or says what no form can: the file and the fault.
class FormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FormRect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};

// Where a value comes from.
struct FieldRef {
  enum class Record { kOwn, kHeader, kBody, kPage, kPages, kTitle };
  Record record = Record::kOwn;
  std::string name;
};

struct FormTest {
  enum class Kind { kPresent, kAbsent, kIn, kNotIn };
  FieldRef field;
  Kind kind = Kind::kPresent;
  std::vector<std::string> values;
};
using FormTests = std::vector<FormTest>;  // all must hold

enum class ValueKind { kText, kMoney, kNumber, kCount, kDate, kQuantity, kPercent };

struct TextPart {
  std::string text;  // a fixed text (when field is empty)
  std::optional<FieldRef> field;
  ValueKind kind = ValueKind::kText;
  std::string format;                     // dates
  int32_t digits = 0;                     // numbers
  std::optional<FieldRef> decimalsField;  // quantities
  int32_t decimals = 0;
  std::map<std::string, std::string> names;
  std::string prefix;
  std::string suffix;
  FormTests when;
};

enum class Align { kDefault, kLeft, kCenter, kRight };

struct TextStyle {
  double points = 0;  // 0: the form's
  bool bold = false;
  std::string font;  // "": the form's
  Align align = Align::kDefault;
};

struct GridCell {
  std::string caption;
  std::optional<FieldRef> captionField;  // the image's own caption, when it gives one
  double width = 1;
  std::vector<TextPart> parts;
  FormTests when;
};

struct FormElement {
  enum class Type { kText, kRect, kLine, kGrid };
  Type type = Type::kText;
  std::string id;
  FormRect box;                 // a line: from (x, y) to (w, h)
  std::vector<TextPart> parts;  // kText
  int32_t lines = 1;            // kText: the lines a text may be broken onto
  TextStyle style;
  double lineWidth = 0.2;  // mm
  bool dash = false;
  std::optional<uint32_t> fill;  // 0xRRGGBB
  // kGrid
  double captionHeight = 5;
  double captionPoints = 0;
  bool collapse = false;
  std::vector<GridCell> cells;
  FormTests when;
};

struct BodyColumn {
  std::string caption;
  double width = 0;     // mm
  FormTests when;       // on the body rows: the column is left out when it holds on none
  int32_t giveTo = -1;  // the column that takes its width then; -1 its neighbour
};

struct BodyCell {
  int32_t column = 0;
  int32_t span = 1;
  std::vector<TextPart> parts;
  TextStyle style;
};

struct BodyKind {
  FormTests when;
  std::vector<BodyCell> cells;
};

struct FormBody {
  FormRect box;
  int32_t rows = 1;
  double captionHeight = 6;
  double points = 0;
  bool rules = true;
  std::vector<BodyColumn> columns;
  std::vector<BodyKind> kinds;
};

struct FormDescription {
  std::string program;
  int32_t format = 0;
  std::string name;
  double paperWidth = 210;
  double paperHeight = 297;
  std::string font;
  double points = 9;
  double minPoints = 5;
  std::vector<double> panels{0};
  std::vector<std::string> document;
  std::string pageNumber;
  std::vector<FormElement> page;
  std::vector<FormElement> header;
  std::optional<FormBody> body;

  // The body rows a page holds: the table's lines, or one a panel without a table.
  int32_t BodyRows() const;

  // The form of the JSON text of form file `file`; `readForm` answers the text of the form a
  // file extends, by its name (or throws FormError). Throws FormError naming the file and what
  // is wrong, also for forms that extend each other in a circle.
  using FormReader = std::function<std::string(const std::string& name)>;
  static FormDescription Parse(const std::string& json, const std::string& file,
                               const FormReader& readForm);
};

}  // namespace components
