/*
 * Lays out and fills the static texts above the grid. Create makes the controls, ResetHeader
 * places them for the screen and blanks the values, and ShowHeader writes one slip into them; they
 * have to run in that order. ResetHeader leaves behind the line heights and code positions that
 * ShowHeader reuses when it fits the counterpart and project boxes to their texts. Positions are
 * multiples of charWidth and charHeight, one charWidth being two display columns.
 */
#include "client/checklist/SlipHeaderDisplay.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "client/checklist/SlipFigures.h"
#include "client/slipkit/ToolsText.h"
#include "platform/tools/DateText.h"
#include "platform/tools/Dates.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/Static.h"
#include "platform/ui/Wnd.h"

namespace j6361 {
namespace {

using slipkit::ToolsText;

// The static texts of the header and their template texts.
struct ItemText {
  int32_t id;
  const char* text;
};
// Create walks this table, so an id used anywhere below needs an entry here. Entries with a text
// are mostly fixed captions and brackets; empty ones are filled later. ResetHeader replaces the
// texts of 1016 and 1044, which depend on the screen.
constexpr ItemText kItems[] = {
    {1014, "表示伝票[ "}, {1038, ""},          {1039, ", "},        {1040, ""},
    {1041, "番 ]"},       {1052, ""},          {1044, ""},          {1042, ""},
    {1043, ""},           {1058, " ]"},        {1015, ""},          {1037, "[ "},
    {1045, ""},           {1046, ""},          {1047, " ]"},        {1018, ""},
    {1048, "[ "},         {1049, ""},          {1050, ""},          {1051, " ]"},
    {1016, "金額合計["},  {1019, ""},          {1020, "]"},         {1021, "消費税等["},
    {1022, ""},           {1023, "]"},         {1024, "税込合計["}, {1026, ""},
    {1027, "]"},          {1028, "原価合計["}, {1029, ""},          {1030, "]"},
    {1031, "粗利益　["},  {1032, ""},          {1033, "]"},         {1034, "利益率％["},
    {1035, ""},           {1036, "]"},
};

// AmountText replaces an amount beyond this bound, in either direction, with ten nines.
const com::Currency kShownLimit = com::Currency::Int(10'000'000'000);

// Takes its argument by value, so the in-place call changes a copy and not the caller's text.
std::string Normalised(std::string text) {
  nuvtools::NormalizeInPlace(text, nuvtools::kNormalizeTrim);
  return text;
}

// The blanks count: ResetHeader sizes control 1052 from the display width of this text, and
// ShowHeader later writes KindText into it without resizing. Shortening the text narrows the room
// for the real one.
std::string Placeholder(Screen screen) {
  switch (screen) {
    case Screen::kSales:
      return "　伝区[ 　　　　 ] [ 着荷日     　  　  　 ] ";
    case Screen::kPurchase:
      return "　仕入科目[ 　　　　 ]　　　　　　伝区[ 　　　　 ]";
    default:
      return "　　　　　　　　　　            ";
  }
}

}  // namespace

struct SlipHeaderDisplay::Items {
  std::map<int32_t, ui::CStatic> statics;
};

SlipHeaderDisplay::SlipHeaderDisplay(Context context)
    : context_(std::move(context)), items_(std::make_unique<Items>()) {}

// Defaulted here, where Items is complete, because unique_ptr needs the full type to destroy it.
SlipHeaderDisplay::~SlipHeaderDisplay() = default;

void SlipHeaderDisplay::Create() {
  for (const ItemText& item : kItems)
    items_->statics[item.id].Create(item.text, ui::SS_LEFT, {}, context_.parent, item.id);
}

// Throws std::out_of_range for an id that Create has not made, which includes any call before
// Create.
ui::CStatic& SlipHeaderDisplay::Item(int32_t id) const {
  return items_->statics.at(id);
}

// A negative width is held to 0, and the height is one character line.
void SlipHeaderDisplay::Place(int32_t id, int32_t x, int32_t y, int32_t width) {
  Item(id).MoveWindow(x, y, std::max(width, 0), context_.charHeight);
}

void SlipHeaderDisplay::Show(int32_t id, bool shown) {
  Item(id).ShowWindow(shown ? ui::SW_SHOW : ui::SW_HIDE);
}

void SlipHeaderDisplay::Set(int32_t id, const std::string& text) {
  Item(id).SetWindowText(text);
}

std::string SlipHeaderDisplay::Text(int32_t id) const {
  return Item(id).GetWindowText();
}

bool SlipHeaderDisplay::Visible(int32_t id) const {
  return Item(id).IsWindowVisible();
}

// Multiplies before halving so that odd values lose less: 3 columns at a charWidth of 15 give 45 /
// 2 = 22, not 3 * 7 = 21.
int32_t SlipHeaderDisplay::HalfWidths(const std::string& text) const {
  return static_cast<int32_t>(ToolsText::DisplayWidth(text)) * context_.charWidth / 2;
}

// Places the lines from top to bottom and returns the lower edge of the last one. It empties the
// value texts at the end, so ShowHeader has to follow to fill them again.
int32_t SlipHeaderDisplay::ResetHeader() {
  const int32_t w = context_.charWidth;
  const int32_t h = context_.charHeight;
  const int32_t x0 = w / 2;
  const Screen screen = context_.screen;
  const bool sales = screen == Screen::kSales;
  // Lines are one and a half character heights apart.
  const auto next = [h](int32_t y) { return y + h + h / 2; };

  // Line 1: the slip's date and number, then its kind texts.
  int32_t y = sales ? 6 * h : 13 * h / 2;
  int32_t x = x0;
  // Holds x and y by reference: each call moves x on, and the class lines below reuse it at
  // whatever y has become by then.
  const auto run = [&](int32_t id, int32_t width) {
    Place(id, x, y, width);
    x += width;
  };
  run(1014, 5 * w);
  run(1038, context_.eraDates ? 17 * w / 2 : 15 * w / 2);
  run(1039, w);
  run(1040, 4 * w);
  run(1041, w / 2 + 2 * w);
  const std::string placeholder = Placeholder(screen);
  run(1052, HalfWidths(placeholder));
  Set(1052, placeholder);
  int32_t bottom = y + h;

  // Line 2: the counterpart.
  y = line2Y_ = next(y);
  Set(1044, sales ? "得意先[ " : screen == Screen::kPurchase ? "仕入先[ " : "出荷先[ ");
  Set(1016, screen == Screen::kShipment ? "合計金額[" : "金額合計[");
  Place(1044, x0, y, 4 * w);
  // Kept for ShowHeader, which places the code here and moves the name and closing bracket after
  // it.
  counterpartCodeX_ = x0 + 4 * w;
  Place(1042, counterpartCodeX_, y, 13 * w / 2);
  Place(1043, counterpartCodeX_ + 13 * w / 2 + w, y, 41 * w / 2);
  Place(1058, counterpartCodeX_ + 13 * w / 2 + w + 41 * w / 2, y, w / 2 + w);
  bottom = y + h;

  // The project classes 2 and 3, on one line.
  const bool class2 = context_.projectInUse[0];
  const bool class3 = context_.projectInUse[1];
  // With neither class in use, no line is taken and the totals move up.
  if (class2 || class3)
    y = classLineY_ = next(y);
  // Shows or hides the five controls of one class, then lays them out from `left`. The edge of the
  // code box is reported only when the class is in use; ShowHeader reads class3CodeX_ under the
  // same condition.
  const auto classLine = [&](const std::array<int32_t, 5>& ids, int32_t left,
                             const std::string& name, bool inUse, int32_t* codeEdge) {
    for (const int32_t id : ids)
      Show(id, inUse);
    if (!inUse)
      return;
    x = left;
    run(ids[0], HalfWidths(name));
    run(ids[1], w);
    if (codeEdge != nullptr)
      *codeEdge = x;
    run(ids[2], 8 * w);
    x += w;
    run(ids[3], 7 * w);
    run(ids[4], w / 2 + w);
    Set(ids[0], name);
    Set(ids[2], "");
    Set(ids[3], "");
  };
  classLine({1015, 1037, 1045, 1046, 1047}, x0, context_.projectNames[0], class2, nullptr);
  // Class 3 starts after class 2 when both are in use. Beyond the name, the class 2 boxes take
  // 18.5 widths (1 + 8 + 1 + 7 + 1.5), so 19 leaves about half a width between them. With a name
  // of 10 columns, w = 16 and x0 = 8, class 2 ends at 384 and class 3 starts at 392.
  const int32_t class3Left =
      class2 ? x0 + (static_cast<int32_t>(ToolsText::DisplayWidth(context_.projectNames[0])) / 2 +
                     19) *
                        w
             : x0;
  classLine({1018, 1048, 1049, 1050, 1051}, class3Left, context_.projectNames[1], class3,
            &class3CodeX_);
  if (class2 || class3)
    bottom = y + h;

  // The totals follow the last line used, whether that is the counterpart or the class line.
  bottom = LayoutTotals(next(y));
  for (const int32_t id : {1038, 1040, 1042, 1043, 1019, 1022, 1026, 1029, 1032, 1035})
    Set(id, "");
  return bottom;
}

int32_t SlipHeaderDisplay::LayoutTotals(int32_t y) {
  const int32_t w = context_.charWidth;
  const int32_t h = context_.charHeight;
  const Screen screen = context_.screen;
  const bool sales = screen == Screen::kSales;
  // Three figures a line, each a caption, its value and a bracket, one W apart.
  const auto line = [&](const std::array<int32_t, 9>& ids) {
    int32_t x = w / 2;
    for (size_t i = 0; i < ids.size(); i += 3) {
      Place(ids[i], x, y, 5 * w);
      Place(ids[i + 1], x + 5 * w, y, 7 * w);
      Place(ids[i + 2], x + 12 * w, y, w / 2);
      x += 12 * w + w / 2 + w;
    }
  };
  line({1016, 1019, 1020, 1021, 1022, 1023, 1024, 1026, 1027});
  // A shipment shows only its total; the other two figures keep their places but are hidden.
  for (const int32_t id : {1021, 1022, 1023, 1024, 1026, 1027})
    Show(id, screen != Screen::kShipment);
  // Cost and gross profit, on the sales checklist only.
  for (const int32_t id : {1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036})
    Show(id, sales);
  // Moves y down one line, so the height returned covers the cost line only when it is shown.
  if (sales) {
    y += h + h / 2;
    line({1028, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036});
  }
  return y + h;
}

// Builds the text that replaces the placeholder in 1052. Without a slipClassName callback the
// class stays empty between its brackets.
std::string SlipHeaderDisplay::KindText(const ChecklistSlipHeader& header) const {
  const std::string className =
      context_.slipClassName ? context_.slipClassName(header.NDfhDenku) : std::string();
  switch (context_.screen) {
    case Screen::kSales: {
      // The arrival part appears only for NDfhKijun 1 or 2, and not for slip classes 5 and 6. An
      // arrival value that is no valid date shows as 未着 rather than being formatted.
      std::string text = "　伝区[ " + className + " ]";
      if ((header.NDfhKijun == 1 || header.NDfhKijun == 2) && header.NDfhDenku != 5 &&
          header.NDfhDenku != 6) {
        const int32_t arrival = header.NDfhYmd3;
        const std::string date =
            nuvtools::IsValidDate(arrival)
                ? nuvtools::FormatDate(
                      context_.eraDates ? "着荷日 %N%2n年%2M月%2D日" : "着荷日 %Y年%2M月%2D日",
                      arrival)
                : std::string("未着");
        text += "  [ " + date + " ]";
      }
      return text;
    }
    case Screen::kPurchase: {
      std::string text = "　仕入科目[ ";
      if (header.NDfhKamoku == 0)
        text += "仕入";
      else if (header.NDfhKamoku == 1)
        text += "仕入以外";
      text += " ]　伝区[ " + className + " ]";
      if (header.NDfhHoho == 1)
        text += "　【完成】";
      return text;
    }
    case Screen::kShipment:
      if (header.NDfhHoho == 1) {
        std::string number = std::to_string(header.NDfhNMithDenno);
        // Pads the number with blanks on the left to 8 characters: 123 gets five. A longer number
        // is kept whole, and the size test keeps the unsigned subtraction from wrapping.
        number.insert(0, number.size() < 8 ? 8 - number.size() : 0, ' ');
        return "　【払出】完成伝票[ " + number + "番 ]";
      }
      return header.NDfhHoho == 2 ? "　【除却】" : "";
    default:
      return {};
  }
}

// `limited` is set for the amount, cost and profit totals; the tax figure, the taxed total and the
// rate pass false.
std::string SlipHeaderDisplay::AmountText(com::Currency value, bool limited) {
  if (limited && value > kShownLimit)
    return "9,999,999,999";
  if (limited && value < -kShownLimit)
    return "-9,999,999,999";
  return ToolsText::AmountDisplayText(value.ToText());
}

std::string SlipHeaderDisplay::RateText(com::Currency rate) {
  if (rate > com::Currency::Int(1000))
    return "999.9";
  if (rate < com::Currency::Int(-1000))
    return "-999.9";
  std::string text = AmountText(rate, false);
  // Gives whole rates a decimal, so 12 reads 12.0, while a zero rate is left without one. The
  // point is looked for in the rate's own text, not in the display form.
  if (rate != com::Currency() && rate.ToText().find('.') == std::string::npos)
    text += ".0";
  return text;
}

std::string SlipHeaderDisplay::CounterpartName(const std::string& lastName,
                                               const std::string& firstName) {
  const std::string last = Normalised(lastName);
  const std::string first = Normalised(firstName);
  // With no first name, the last name is returned uncut and without a trailing blank. Otherwise
  // the two are cut to 31 and 11 columns, each only if it reaches that width.
  if (ToolsText::DisplayWidth(first) < 1)
    return last;
  const auto cut = [](const std::string& text, size_t columns) {
    return ToolsText::DisplayWidth(text) >= columns ? ToolsText::CutToDisplayWidth(text, columns)
                                                    : text;
  };
  return cut(last, 31) + " " + cut(first, 11);
}

void SlipHeaderDisplay::ShowHeader(const ChecklistSlip& slip) {
  const ChecklistSlipHeader& header = slip.header;
  const int32_t w = context_.charWidth;
  const Screen screen = context_.screen;
  Set(1052, KindText(header));

  // Line 2 follows the widths of the values.
  const std::string code = header.NDfhNTmsmTcd.Utf8();
  const std::string name =
      CounterpartName(header.NDfhMatchPersonLastName.Utf8(), header.NDfhMatchPerson1stName.Utf8());
  // One column is added to leave room after the text: a code of 7 columns at w = 16 gets 8 * 16 /
  // 2 = 64.
  const int32_t codeWidth = (static_cast<int32_t>(ToolsText::DisplayWidth(code)) + 1) * w / 2;
  const int32_t nameX = counterpartCodeX_ + codeWidth + w;
  const int32_t nameWidth = (static_cast<int32_t>(ToolsText::DisplayWidth(name)) + 1) * w / 2;
  Place(1042, counterpartCodeX_, line2Y_, codeWidth);
  Place(1043, nameX, line2Y_, nameWidth);
  Place(1058, nameX + nameWidth, line2Y_, 3 * w / 2);

  Set(1038, nuvtools::FormatDate(context_.eraDates ? "%N%2n年%2M月%2D日" : "%Y年%2M月%2D日",
                                 header.NDfhYmd1));
  Set(1040, std::to_string(header.NDfhDenno));
  Set(1042, code);
  Set(1043, name);

  const auto projectLine = [&](const std::array<int32_t, 5>& ids, int32_t codeX,
                               const std::string& projectCode, const std::string& shortName) {
    // A slip without this project code hides the whole line, captions and brackets included; the
    // next slip that has one shows it again.
    const bool shown = !projectCode.empty();
    for (const int32_t id : ids)
      Show(id, shown);
    if (!shown)
      return;
    const int32_t width = (static_cast<int32_t>(ToolsText::DisplayWidth(projectCode)) + 1) * w / 2;
    Place(ids[2], codeX, classLineY_, width);
    Place(ids[3], codeX + width + w, classLineY_, HalfWidths(shortName));
    Place(ids[4], codeX + width + w + HalfWidths(shortName), classLineY_, 3 * w / 2);
    Set(ids[2], projectCode);
    Set(ids[3], shortName);
  };
  const int32_t x0 = w / 2;
  if (context_.projectInUse[0]) {
    const int32_t codeX =
        x0 + (static_cast<int32_t>(ToolsText::DisplayWidth(context_.projectNames[0])) + 3) * w / 2;
    projectLine({1015, 1037, 1045, 1046, 1047}, codeX, header.NDfhPj2Code.Utf8(),
                slip.NDfhPj2SName.Utf8());
  }
  if (context_.projectInUse[1])
    projectLine({1018, 1048, 1049, 1050, 1051}, class3CodeX_, header.NDfhPj3Code.Utf8(),
                slip.NDfhPj3SName.Utf8());

  Set(1019, AmountText(header.NDfhKingaku1, true));
  if (screen == Screen::kSales || screen == Screen::kPurchase) {
    com::Currency taxed;
    // When the sum leaves the currency range, the total falls back to NDfhKingaku1 alone.
    if (com::FAILED(com::Currency::Add(header.NDfhKingaku1, header.NDfhKingaku2, taxed)))
      taxed = header.NDfhKingaku1;
    Set(1022, AmountText(header.NDfhKingaku2, false));
    Set(1026, AmountText(taxed, false));
  }
  if (screen != Screen::kSales)
    return;
  // The captions stay visible; only the three values are emptied, which also removes those of an
  // earlier slip.
  if (!context_.grossProfitRight) {
    for (const int32_t id : {1029, 1032, 1035})
      Set(id, "");
    return;
  }
  // Both sums throw when they leave the currency range, and they run before any of the three
  // figures is written.
  const com::Currency cost = SumGenka(slip);
  const com::Currency profit = SumArari(slip);
  com::Currency net;
  for (int32_t i = 0; i < ChecklistSlip::kLines; ++i) {
    const ChecklistSlipLine& line = slip.lines[i];
    // The base of the rate covers shown lines only and leaves out kind 2 lines.
    if (slip.lineFlags[i] != 1 || line.NDfMkbn == 2)
      continue;
    com::Currency lineNet;
    // Stops at the first line whose net amount, or the running total with it, leaves the currency
    // range.
    if (com::FAILED(com::Currency::Subtract(line.NDfKingaku, line.NDfUchizei, lineNet)) ||
        com::FAILED(com::Currency::Add(net, lineNet, net)))
      break;
  }
  Set(1029, AmountText(cost, true));
  Set(1032, AmountText(profit, true));
  Set(1035, RateText(CalcRate(profit, net)));
}

}  // namespace j6361
