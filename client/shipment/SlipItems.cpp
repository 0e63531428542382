/*
 * Puts a value into the slip field that belongs to an item number, and fits text for display.
 * SetSlipItem handles the project items 9 and 10 itself and passes the others through TargetOf,
 * which returns a typed member pointer, to Store, which converts the value and then writes it to
 * the header or to a checked line. Conversion comes before writing, so a value that fails to
 * convert changes nothing. FormatFieldText stands apart and leaves the slip untouched.
 */
#include "client/shipment/SlipItems.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "client/slipkit/ToolsText.h"
#include "platform/com/Text.h"

namespace j9460 {
namespace {

using Header = ShipmentSlipHeader;
using Line = ShipmentSlipLine;

// A field of the header or of a line, by member pointer; a text with its item's room.
template <class Record, class Field>
struct Target {
  // The pair of record and field type picks both the conversion and the place of storage at
  // compile time. Each pair TargetOf returns must be an alternative of ItemTarget, so a field of a
  // new type needs an entry there too.
  Field Record::*field;
  size_t room = 0;
};

using ItemTarget =
    std::variant<std::monostate, Target<Header, int32_t>, Target<Header, int16_t>,
                 Target<Header, slipkit::FixedText<31>>, Target<Header, slipkit::FixedText<37>>,
                 Target<Header, slipkit::FixedText<6>>, Target<Header, slipkit::FixedText<4>>,
                 Target<Line, int32_t>, Target<Line, int16_t>, Target<Line, com::Currency>,
                 Target<Line, slipkit::FixedText<14>>, Target<Line, slipkit::FixedText<41>>,
                 Target<Line, slipkit::FixedText<37>>, Target<Line, slipkit::FixedText<8>>,
                 Target<Line, slipkit::FixedText<6>>, Target<Line, slipkit::FixedText<9>>,
                 Target<Line, slipkit::FixedText<25>>, Target<Line, slipkit::FixedText<3>>>;

// Maps an item number to its field. The second value is the room of a text item, terminator
// included, and it may be smaller than the field: item 35 has room 7 in a FixedText<8>, so 6 units
// are kept. Numbers without a case, such as 55, give monostate and are ignored by SetSlipItem.
ItemTarget TargetOf(int32_t item) {
  switch (item) {
    case 0:
      return Target<Header, int32_t>{&Header::NSykhYmd1};
    case 1:
      return Target<Header, int32_t>{&Header::NSykhDenno};
    case 6:
      return Target<Header, slipkit::FixedText<31>>{&Header::NSykhTanmei, 30};
    case 11:
      return Target<Header, slipkit::FixedText<37>>{&Header::NSykhTekmei, 36};
    case 12:
      return Target<Header, slipkit::FixedText<6>>{&Header::NSykhBunrui, 5};
    case 13:
      return Target<Header, slipkit::FixedText<4>>{&Header::NSykhDenkun, 3};
    case 21:
      return Target<Line, int16_t>{&Line::NSykdKomi};
    case 29:
      return Target<Line, int16_t>{&Line::NSykdMkbn};
    case 31:
      return Target<Line, slipkit::FixedText<14>>{&Line::NSykdNSmsmScd, 14};
    case 32:
      return Target<Line, slipkit::FixedText<41>>{&Line::NSykdMei, 41};
    case 33:
      return Target<Line, slipkit::FixedText<37>>{&Line::NSykdKikaku, 37};
    case 34:
      return Target<Line, slipkit::FixedText<8>>{&Line::NSykdColor, 8};
    case 35:
      return Target<Line, slipkit::FixedText<8>>{&Line::NSykdSize, 7};
    case 36:
      return Target<Line, int32_t>{&Line::NSykdPj1ID};
    case 37:
      return Target<Line, slipkit::FixedText<6>>{&Line::NSykdNEmsCode, 5};
    case 38:
      return Target<Line, int16_t>{&Line::NSykdIri};
    case 39:
      return Target<Line, int16_t>{&Line::NSykdHako};
    case 40:
      return Target<Line, com::Currency>{&Line::NSykdSuryo};
    case 41:
      return Target<Line, slipkit::FixedText<9>>{&Line::NSykdTani, 8};
    case 42:
      return Target<Line, com::Currency>{&Line::NSykdTanka};
    case 43:
      return Target<Line, com::Currency>{&Line::NSykdGentan};
    case 44:
      return Target<Line, com::Currency>{&Line::NSykdBaitan};
    case 45:
      return Target<Line, com::Currency>{&Line::NSykdKingaku};
    case 46:
      return Target<Line, com::Currency>{&Line::NSykdGenka};
    case 47:
      return Target<Line, com::Currency>{&Line::NSykdBaika};
    case 48:
      return Target<Line, com::Currency>{&Line::NSykdSItem1};
    case 49:
      return Target<Line, com::Currency>{&Line::NSykdSItem2};
    case 50:
      return Target<Line, com::Currency>{&Line::NSykdSItem3};
    case 51:
      return Target<Line, com::Currency>{&Line::NSykdUItem1};
    case 52:
      return Target<Line, com::Currency>{&Line::NSykdUItem2};
    case 53:
      return Target<Line, com::Currency>{&Line::NSykdUItem3};
    case 54:
      return Target<Line, com::Currency>{&Line::NSykdArari};
    case 56:
      return Target<Line, slipkit::FixedText<25>>{&Line::NSykdBiko, 24};
    case 57:
      return Target<Line, com::Currency>{&Line::NSykdHyo};
    case 58:
      return Target<Line, int16_t>{&Line::NSykdMark};
    case 59:
      return Target<Line, slipkit::FixedText<3>>{&Line::NSykdTaxCode, 3};
    case 70:
      return Target<Line, com::Currency>{&Line::NSykdHyo2};
    default:
      return std::monostate{};
  }
}

// A text cut to `units` UTF-16 units, never between the halves of a surrogate pair.
std::u16string_view CutText(std::u16string_view text, size_t units) {
  if (text.size() <= units)
    return text;
  // If the last unit kept is a high surrogate, its other half would be cut off, so the cut moves
  // back by one. For a letter followed by a surrogate pair, a limit of 2 keeps the letter alone.
  if (units > 0 && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF)
    --units;
  return text.substr(0, units);
}

// The field type chooses the conversion, and room matters for text only. Text rooms must be at
// least 1, since room - 1 is unsigned and would wrap at 0.
template <class Field>
Field Converted(const com::Variant& value, size_t room) {
  if constexpr (std::is_same_v<Field, int32_t>) {
    return value.ToI4();
  } else if constexpr (std::is_same_v<Field, int16_t>) {
    return value.ToI2();
  } else if constexpr (std::is_same_v<Field, com::Currency>) {
    return value.ToCy();
  } else {
    // The item's room holds its terminator.
    const std::u16string text = com::text::ToUtf16(value.ToText());
    return Field(CutText(text, room - 1));
  }
}

// Turns a bad line number into an exception before the array is indexed; -1 and kLines are both
// refused.
size_t LineIndex(int32_t line) {
  if (line < 0 || line >= ShipmentSlipBlock::kLines)
    throw std::out_of_range("shipment slip line " + std::to_string(line));
  return static_cast<size_t>(line);
}

template <class Record, class Field>
void Store(ShipmentSlipBlock& block, const Target<Record, Field>& target, int32_t line,
           const com::Variant& value) {
  // Converted before anything is touched: a refused value leaves the slip as it was.
  Field converted = Converted<Field>(value, target.room);
  // Header items ignore the line number. For a line item the index is checked before the
  // assignment, so a bad line also leaves the slip unchanged.
  if constexpr (std::is_same_v<Record, Header>)
    block.header.*target.field = std::move(converted);
  else
    block.lines[LineIndex(line)].*target.field = std::move(converted);
}

}  // namespace

void SetSlipItem(ShipmentSlipBlock& block, int32_t item, int32_t line, const com::Variant& value) {
  // The project items of classes 2 and 3 set the header and, with a line, that line too.
  if (item == 9 || item == 10) {
    const int32_t id = value.ToI4();
    if (line != -1) {
      Line& l = block.lines[LineIndex(line)];
      (item == 9 ? l.NSykdPj2ID : l.NSykdPj3ID) = id;
    }
    (item == 9 ? block.header.NSykhPj2ID : block.header.NSykhPj3ID) = id;
    return;
  }
  // The visitor is instantiated for each alternative; the monostate one has an empty body, which
  // makes an unknown item a silent no-op.
  std::visit(
      [&]<class T>(const T& target) {
        if constexpr (!std::is_same_v<T, std::monostate>)
          Store(block, target, line, value);
      },
      TargetOf(item));
}

std::string FormatFieldText(std::string_view text, int length) {
  // A negative length is raised to 0 first, because the cast to size_t would turn it into a huge
  // one.
  const std::string fitted =
      slipkit::ToolsText::FitToCell(text, static_cast<size_t>(std::max(length, 0)));
  // The test is on the fitted text, so a result of exactly "0" shows as blank while "10" stays.
  return fitted == "0" ? std::string() : fitted;
}

}  // namespace j9460
