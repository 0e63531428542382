/*
 * Maps numeric field codes to members of the slip and converts the incoming variant to each
 * member's type. SetFieldValue tries the header codes first, then the two projects shared by
 * header and line, then the line codes, where amounts, texts and numbers each have their own
 * lookup. The helpers report whether they knew the code, which lets the search move on.
 * ChooseWarehouseCode is independent of all this and works on two code strings.
 */
#include "client/sales/SlipFieldValues.h"

#include <algorithm>
#include <stdexcept>

#include "platform/com/HResult.h"
#include "platform/com/Text.h"

namespace j6360 {
namespace {

template <size_t N>
void SetText(FixedText<N>& field, const com::Variant& value) {
  field.AssignUtf8(value.ToText());
}

// True means the code belongs to the header and was stored; false leaves the header untouched. The
// slip's line number plays no part for these codes.
bool SetHeaderField(SalesSlipHeader& h, int code, const com::Variant& v) {
  switch (code) {
    case 0:
      h.NDfhDenku = v.ToI2();
      return true;
    case 1:
      h.NDfhYmd1 = v.ToI4();
      return true;
    case 2:
      h.NDfhYmd2 = v.ToI4();
      return true;
    case 3:
      h.NDfhDenno = v.ToI4();
      return true;
    case 9:
      SetText(h.NDfhTanmei, v);
      return true;
    case 14:
      SetText(h.NDfhTekmei, v);
      return true;
    case 15:
      SetText(h.NDfhBunrui, v);
      return true;
    case 16:
      SetText(h.NDfhDenkun, v);
      return true;
    case 71:
      h.NDfhYmd3 = v.ToI4();
      return true;
    default:
      return false;
  }
}

bool SetLineText(SalesSlipLine& l, int code, const com::Variant& v) {
  switch (code) {
    case 31:
      SetText(l.NDfNSmsmScd, v);
      return true;
    case 32:
      SetText(l.NDfMei, v);
      return true;
    case 33:
      SetText(l.NDfKikaku, v);
      return true;
    case 34:
      SetText(l.NDfColor, v);
      return true;
    case 35:
      SetText(l.NDfSize, v);
      return true;
    case 37:
      SetText(l.NDfNEmsCode, v);
      return true;
    case 42:
      SetText(l.NDfTani, v);
      return true;
    case 57:
      SetText(l.NDfBiko, v);
      return true;
    default:
      return false;
  }
}

// The first project, code 36, is held per line only; the second and third, codes 12 and 13, are
// handled in SetFieldValue because the header has them too.
bool SetLineNumber(SalesSlipLine& l, int code, const com::Variant& v) {
  switch (code) {
    case 21:
      l.NDfKomi = v.ToI2();
      return true;
    case 29:
      l.NDfMkbn = v.ToI2();
      return true;
    case 36:
      l.NDfPj1ID = v.ToI4();
      return true;
    case 38:
      l.NDfKu = v.ToI2();
      return true;
    case 39:
      l.NDfIri = v.ToI2();
      return true;
    case 40:
      l.NDfHako = v.ToI2();
      return true;
    case 59:
      l.NDfMark = v.ToI2();
      return true;
    case 60:
      l.NDfTax = v.ToI2();
      return true;
    default:
      return false;
  }
}

// Returns a pointer into the line itself, so the caller's assignment changes the slip; nullptr
// means the code is not an amount.
Currency* LineAmount(SalesSlipLine& l, int code) {
  switch (code) {
    case 41:
      return &l.NDfSuryo;
    case 43:
      return &l.NDfTanka;
    case 44:
      return &l.NDfGentan;
    case 45:
      return &l.NDfBaitan;
    case 46:
      return &l.NDfKingaku;
    case 47:
      return &l.NDfGenka;
    case 48:
      return &l.NDfBaika;
    case 49:
      return &l.NDfSItem1;
    case 50:
      return &l.NDfSItem2;
    case 51:
      return &l.NDfSItem3;
    case 52:
      return &l.NDfUItem1;
    case 53:
      return &l.NDfUItem2;
    case 54:
      return &l.NDfUItem3;
    case 55:
      return &l.NDfArari;
    case 58:
      return &l.NDfHyo;
    case 70:
      return &l.NDfHyo2;
    default:
      return nullptr;
  }
}

// Throws rather than ignoring a bad index, since the reference it returns is written through.
SalesSlipLine& LineOf(SalesSlip& slip, int line) {
  if (line < 0 || line >= SalesSlip::kLines)
    throw com::ComError(com::E_INVALIDARG);
  return slip.lines[line];
}

}  // namespace

void SlipFieldValues::SetFieldValue(SalesSlip& slip, int code, int line,
                                    const com::Variant& value) {
  if (SetHeaderField(slip.header, code, value))
    return;
  // The value is converted once before either write, so a failed conversion leaves both header and
  // line as they were.
  if (code == 12 || code == 13) {
    // A project of the slip is the project of each of its lines.
    const int32_t project = value.ToI4();
    (code == 12 ? slip.header.NDfhPj2ID : slip.header.NDfhPj3ID) = project;
    // A line outside the slip, such as -1, is no error here: the project then goes into the header
    // alone. This call changes no line but the one given.
    if (line >= 0 && line < SalesSlip::kLines)
      (code == 12 ? slip.lines[line].NDfPj2ID : slip.lines[line].NDfPj3ID) = project;
    return;
  }
  // The range also holds codes without a field, such as 30 and 56. With a valid line they store
  // nothing, but with a bad line they still throw, because LineOf runs before the code is looked
  // up.
  const bool lineCode = (code >= 21 && code <= 60) || code == 70;
  if (!lineCode)
    return;
  SalesSlipLine& target = LineOf(slip, line);
  if (Currency* amount = LineAmount(target, code)) {
    *amount = value.ToCy();
    return;
  }
  if (!SetLineText(target, code, value))
    SetLineNumber(target, code, value);
}

std::u16string SlipFieldValues::ChooseWarehouseCode(std::u16string_view product,
                                                    std::u16string_view organisation) {
  // Without an organisation code the result is "0000", even if the product has a warehouse of its
  // own.
  if (organisation.empty())
    return u"0000";
  if (product == organisation)
    return std::u16string(product);
  // A product code of zeros gives way to the organisation's: "0000" with "0012" gives "0012",
  // while "0005" with "0012" stays "0005". An empty product code passes this test as well, as
  // all_of is true for an empty range.
  if (std::ranges::all_of(product, [](char16_t c) { return c == u'0'; }))
    return std::u16string(organisation);
  return std::u16string(product);
}

}  // namespace j6360
