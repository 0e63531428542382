/*
 * Checks a new destination before it is registered and stops at the first fault with an exception
 * that carries the message and the control. Validate looks at the required fields first, so a
 * missing code or name is reported without calling the basic-information component. Only then does
 * it fetch the permitted code length and pass it to CheckLengths, which also runs through the
 * table of byte limits. The record itself is not changed.
 */
#include "client/common/ChokInfo.h"

#include "client/common/ComCheck.h"
#include "client/common/InvalidException.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Text.h"
#include "platform/components/interfaces/RegistrationInterfaces.h"

namespace nuvclient {
namespace {

// The code class and group of customer codes.
constexpr int16_t kPartnerCodes = 1;
// BuildMasterRows stores the customer under this same group, so the length asked for here is that
// of the group the code ends up in; the two must stay equal.
constexpr char kCustomerGroup[] = "100";

// One limit as data: the pointer to member lets a single loop check all the texts, and `bytes` is
// the greatest length still accepted. A limit of 40 takes 20 full-width characters. A text without
// a row in the table is not checked for length.
struct LengthCheck {
  const std::string CChokInfo::*field;
  size_t bytes;
  const char* message;
  int32_t control;
};

// In the order they are checked.
const LengthCheck kLengthChecks[] = {
    {&CChokInfo::companyName, 40, "会社名の桁数が不正です。", chokid::kNames},
    {&CChokInfo::companyKana, 100, "会社名ふりがなの桁数が不正です。", chokid::kNames},
    {&CChokInfo::branchName, 20, "支店名の桁数が不正です。", chokid::kNames},
    {&CChokInfo::branchKana, 50, "支店名ふりがなの桁数が不正です。", chokid::kNames},
    {&CChokInfo::shortName, 14, "略称の桁数が不正です。", chokid::kNames},
    {&CChokInfo::shortKana, 36, "略称ふりがなの桁数が不正です。", chokid::kNames},
    {&CChokInfo::zipCode, 8, "郵便番号の桁数が不正です。", chokid::kZipCode},
    {&CChokInfo::prefecture, 10, "都道府県の桁数が不正です。", chokid::kAddress},
    {&CChokInfo::prefectureKana, 26, "都道府県ふりがなの桁数が不正です。", chokid::kAddress},
    {&CChokInfo::city, 30, "市区町村の桁数が不正です。", chokid::kAddress},
    {&CChokInfo::cityKana, 76, "市区町村ふりがなの桁数が不正です。", chokid::kAddress},
    {&CChokInfo::street, 30, "番地の桁数が不正です。", chokid::kAddress},
    {&CChokInfo::building, 40, "ビル名の桁数が不正です。", chokid::kAddress},
    {&CChokInfo::buildingKana, 100, "ビル名ふりがなの桁数が不正です。", chokid::kAddress},
    {&CChokInfo::tel, 51, "電話番号の桁数が不正です。", chokid::kTel},
    {&CChokInfo::fax, 51, "FAXの桁数が不正です。", chokid::kFax},
    {&CChokInfo::web, 128, "WEBの桁数が不正です。", chokid::kWeb},
    {&CChokInfo::mobile, 51, "携帯番号の桁数が不正です。", chokid::kMobile},
    {&CChokInfo::email, 50, "E-MAILの桁数が不正です。", chokid::kEmail},
    {&CChokInfo::personLastName, 40, "担当者・姓の桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::personLastKana, 100, "担当者・姓ふりがなの桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::personFirstName, 20, "担当者・名の桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::personFirstKana, 50, "担当者・名ふりがなの桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::department, 100, "所属部署の桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::departmentKana, 200, "所属部署ふりがなの桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::post, 40, "役職の桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::postKana, 100, "役職ふりがなの桁数が不正です。", chokid::kPersonGrid},
    {&CChokInfo::personTel, 51, "担当者電話番号の桁数が不正です。", chokid::kCode},
    {&CChokInfo::personFax, 51, "担当者FAXの桁数が不正です。", chokid::kPersonFax},
    {&CChokInfo::personMobile, 51, "担当者携帯番号の桁数が不正です。", chokid::kPersonMobile},
    {&CChokInfo::personEmail, 50, "担当者E-MAILの桁数が不正です。", chokid::kPersonEmail},
    {&CChokInfo::honorific, 6, "敬称の桁数が不正です。", chokid::kCode},
};

// The permitted length of a customer code at `date`, as the basic-information component says.
int32_t CodeLength(int32_t date) {
  com::ComPtr<components::IBasicInfo> info;
  com::HRESULT hr = com::CreateInstance(components::kClsidBasicInfo, info);
  int16_t length = 0;
  // When the component cannot be created the query is skipped and its error kept, so the one Check
  // below throws for either failure and a length is returned only on success.
  if (com::SUCCEEDED(hr))
    hr = info->GetCodeLength(kPartnerCodes, kCustomerGroup, date, &length);
  Check(hr);
  return length;
}

// Half-width katakana take one byte of the code page, as ASCII does.
bool IsHalfWidthKana(char16_t c) {
  return c >= 0xFF61 && c <= 0xFF9F;
}

}  // namespace

size_t AnsiByteLength(const std::string& text) {
  try {
    return com::text::Cp932Length(text);
  } catch (const com::text::TextError&) {
    // Counted character by character: what the code page lacks counts as full-width.
    if (!com::text::IsValidUtf8(text))
      return text.size();
    // Malformed text has already been answered with its raw byte count, so the conversion gets
    // valid UTF-8.
    const std::u16string units = com::text::ToUtf16(text);
    size_t bytes = 0;
    for (size_t i = 0; i < units.size(); ++i) {
      const char16_t c = units[i];
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size())
        ++i;  // one character of two units
      // "aé" gives 1 + 2 = 3, as the code page has no é. A surrogate pair adds 2 once, because the
      // index has already moved past its second unit.
      bytes += c < 0x80 || IsHalfWidthKana(c) ? 1 : 2;
    }
    return bytes;
  }
}

void CChokInfo::CheckRequired() const {
  if (code.empty())
    throw CInvalidException("コードが未入力です。", chokid::kCode);
  if (companyName.empty())
    throw CInvalidException("会社名(姓)が未入力です。", chokid::kNames);
  if (shortName.empty())
    throw CInvalidException("略称が未入力です。", chokid::kNames);
}

void CChokInfo::CheckLengths(int32_t codeLength) const {
  // The code is measured in UTF-16 units, not in code page bytes like the other texts: "１２" counts
  // 2 here, not 4. The cast keeps the comparison with codeLength signed.
  const auto codeChars = static_cast<int32_t>(com::text::Utf16Length(code));
  if (codeChars < 1 || codeChars > codeLength)
    throw CInvalidException("コードの桁数が不正です。", chokid::kCode);
  for (const LengthCheck& check : kLengthChecks) {
    if (AnsiByteLength(this->*check.field) > check.bytes)
      throw CInvalidException(check.message, check.control);
  }
  if (deliveryDays < -1 || deliveryDays > 99)
    throw CInvalidException("着荷日数が不正です。", chokid::kDeliveryDays);
}

bool CChokInfo::Validate(int32_t referenceDate) const {
  CheckRequired();
  CheckLengths(CodeLength(referenceDate));
  return true;
}

}  // namespace nuvclient
