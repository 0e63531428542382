/*
 * Finds addresses in the PostalAddress table through one shared query that takes a LIKE pattern.
 * Each public method clears the caller's recordset, turns its input into a pattern inside
 * ComponentCall::Run and hands that to FindAddresses. They differ in the column text compared and
 * in how the input is kept from acting as wildcards.
 */
#include "platform/components/registration/PostalCodeLookupComponent.h"

#include <string_view>

#include "platform/database/Database.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace components {
namespace {

// Caps the rows of one lookup; a broader search gets only the first 200 in code and city order.
constexpr int32_t kMostRows = 200;

// A LIKE pattern that matches `text` literally, with `\` as the escape character.
std::string Literal(std::string_view text) {
  std::string pattern;
  for (const char c : text) {
    // The backslash has to be escaped too, since it is the escape character itself: "5%" becomes
    // "5\%".
    if (c == '%' || c == '_' || c == '\\')
      pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// `where` is joined into the SQL text, so it must be fixed text holding one placeholder; what the
// user typed comes in only through `pattern`, which is bound.
ado::RecordsetPtr FindAddresses(std::string_view where, const std::string& pattern) {
  std::string sql =
      "SELECT PostalAddressCode, PostalAddressKen, PostalAddressKenKana, PostalAddressCity, "
      "PostalAddressCityKana FROM PostalAddress WHERE ";
  sql += where;
  sql += " ORDER BY PostalAddressCode, PostalAddressCity LIMIT " + std::to_string(kMostRows);
  auto session = database::Database::ThreadSession();
  database::Statement rows = session->Prepare(sql);
  rows.Bind(1, com::Variant(pattern));
  return database::RecordsetLoader::Load(rows, "PostalAddress");
}

}  // namespace

HRESULT PostalCodeLookupComponent::FindByCode(const std::string& code, ado::RecordsetPtr* rows) {
  *rows = nullptr;
  return ComponentCall::Run(kInfo, IPostalCodeLookup::kIid, [&] {
    std::string digits;
    bool valid = true;
    for (const char c : code) {
      // Hyphens and blanks are dropped, so "150-0001" searches for "1500001%". Any other character
      // makes the whole input invalid rather than being skipped.
      if (c >= '0' && c <= '9') {
        digits += c;
      } else if (c != '-' && c != ' ') {
        valid = false;
      }
    }
    // Nothing but digits reaches the pattern, and no digits find nothing.
    *rows =
        FindAddresses("PostalAddressCode LIKE ?", valid && !digits.empty() ? digits + "%" : "-");
    return com::S_OK;
  });
}

HRESULT PostalCodeLookupComponent::FindByAddress(const std::string& text, ado::RecordsetPtr* rows) {
  *rows = nullptr;
  // Prefecture and city are compared as one joined string, so a text running across both still
  // matches. The ESCAPE clause belongs to the backslashes Literal puts in.
  return ComponentCall::Run(kInfo, IPostalCodeLookup::kIid, [&] {
    *rows = FindAddresses("(PostalAddressKen || PostalAddressCity) LIKE ? ESCAPE '\\'",
                          "%" + Literal(text) + "%");
    return com::S_OK;
  });
}

}  // namespace components
