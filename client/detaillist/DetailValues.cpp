/*
 * Reads values from the row cache and from recordsets with a typed default in place of empty ones,
 * and words COM errors for message boxes. Text from either source goes through NormalizedText, so
 * both deliver it in the same form. ComErrorText composes the wording and ShowComError puts it on
 * the screen.
 */
#include "client/detaillist/DetailValues.h"

#include <cstdio>

#include "client/common/MessageBoxes.h"
#include "client/detaillist/RowCache.h"
#include "platform/com/Text.h"
#include "platform/tools/TextNormalizer.h"
#include "platform/ui/Interaction.h"

namespace j6390 {
namespace {

constexpr size_t kNormalizedCapacity = 509;
constexpr size_t kDescriptionCapacity = 255;

// Types not listed here yield an empty Variant, so callers asking for one must be ready for that.
com::Variant DefaultOf(com::VarType type) {
  switch (type) {
    case com::VT_I2:
      return com::Variant(int16_t{0});
    case com::VT_I4:
      return com::Variant(int32_t{0});
    case com::VT_CY:
      return com::Variant(com::Currency());
    case com::VT_BSTR:
      return com::Variant(std::string());
    default:
      return {};
  }
}

}  // namespace

com::Variant CachedValue(const CCashRs& cache, com::VarType type, std::string_view column) {
  const com::Variant value = cache.GetValue(column);
  // A value of another type is replaced, not converted: a cached VT_I4 of 5 requested as VT_I2
  // comes back as 0.
  if (value.IsEmpty() || value.IsNull() || value.vt() != type)
    return DefaultOf(type);
  if (type == com::VT_BSTR)
    return com::Variant(NormalizedText(value.ToText()));
  return value;
}

// Unlike CachedValue, this does not compare types: a VT_I4 requested as VT_I2 is returned as
// VT_I4. The type picks the default and the text treatment.
com::Variant FieldValue(ado::Recordset& rows, com::VarType type, std::string_view column) {
  const com::Variant value = rows.GetValue(column);
  if (value.IsEmpty() || value.IsNull())
    return DefaultOf(type);
  if (type == com::VT_BSTR)
    return com::Variant(NormalizedText(value.ToText()));
  return value;
}

std::string TrimmedText(const com::Variant& value) {
  if (value.vt() != com::VT_BSTR)
    return {};
  std::string text = value.ToText();
  // Strips trailing ASCII blanks only; leading blanks and full-width ones stay.
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

std::string NormalizedText(std::string_view text) {
  std::string copy = com::text::Left(text, kNormalizedCapacity);
  nuvtools::NormalizeInPlace(copy, nuvtools::kNormalizeTrim);
  return copy;
}

std::string ComErrorText(com::HRESULT hr, std::string_view description) {
  const std::string system = com::ComError::DescribeHResult(hr);
  const std::string described = com::text::Left(description, kDescriptionCapacity);
  // The comparison is signed. E_POINTER, 0x80004003, lies below the limit and gets the full form
  // with code and system text, whereas 0x80040203 lies above it and shows its description alone.
  if (static_cast<int32_t>(hr) < static_cast<int32_t>(0x80040200)) {
    char head[64];
    std::snprintf(head, sizeof head, "%ld(0x%x)", static_cast<long>(static_cast<int32_t>(hr)),
                  static_cast<unsigned>(hr));
    return "エラーコード\t: " + std::string(head) + "\nエラー情報\t: " + system +
           "\nエラー詳細\t: " + described;
  }
  return described.empty() ? system : described;
}

std::string ErrorDescription(const com::ComError& error) {
  return error.what();
}

com::HRESULT ShowComError(ui::HWND owner, std::string_view caption, const com::ComError& error,
                          bool warning) {
  // Without a description an empty string is passed, which lets ComErrorText fall back to the
  // system text for codes from the limit upwards.
  const std::string description = error.HasDescription() ? error.what() : std::string();
  nuvclient::ShowTextBox(owner, caption, ComErrorText(error.hr(), description),
                         ui::MB_OK | (warning ? ui::MB_ICONWARNING : ui::MB_ICONINFORMATION));
  return error.hr();
}

// False in exactly the cases where GetFormatId adds one to its format: (0, 0) is true, (20, 0) and
// (0, 20) are false.
bool IsSlipWise(int16_t gotoType, int16_t betumeisaiType) {
  switch (gotoType) {
    case 11:
    case 12:
    case 13:
    case 14:
    case 20:
    case 44:
    case 45:
    case 46:
      return false;
    default:
      return betumeisaiType != 20;
  }
}

}  // namespace j6390
