/*
 * Makes registration keys, joins them to journal text, splits them off again and looks them up in
 * the database. A key travels as the first line of its entry; after a restart it is split off and
 * queried to tell whether the slip was stored.
 */
#include "client/slipkit/RegistrationKeys.h"

#include <random>
#include <utility>

#include "client/slipkit/Components.h"
#include "platform/com/Guid.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"

namespace slipkit {
namespace {

constexpr std::string_view kKeyLine = "registKey\t";

}  // namespace

std::string NewRegistrationKey() {
  std::random_device random;
  // The distribution is over uint32_t because the standard does not allow 8-bit types there; the
  // range 0 to 255 keeps each result within a byte.
  std::uniform_int_distribution<uint32_t> bytes(0, 255);
  com::GUID guid;
  guid.data1 = random();
  guid.data2 = static_cast<uint16_t>(random());
  // Version 4 (random), variant 1.
  guid.data3 = static_cast<uint16_t>((random() & 0x0FFF) | 0x4000);
  for (uint8_t& byte : guid.data4)
    byte = static_cast<uint8_t>(bytes(random));
  // The top two bits become 10, which marks the variant: 0xFF turns into 0xBF.
  guid.data4[0] = static_cast<uint8_t>((guid.data4[0] & 0x3F) | 0x80);
  return guid.ToString();
}

std::optional<int32_t> RegisteredSlipId(const std::string& key) {
  const auto keys =
      CreateComponent<components::ITableQueryFactory>(components::kClsidSlipNumberTableComponent);
  components::QueryConditionsPtr query;
  com::ThrowIfFailed(keys->GetRowQuery(database::kTableRegistKey, query));
  if (!query)
    throw com::ComError(com::E_POINTER);
  com::ThrowIfFailed(query->Equal("RegistKeyValue", com::Variant(key)));
  ado::RecordsetPtr rows;
  com::ThrowIfFailed(keys->Open(query.get(), "", 3, 3, 1, rows));
  if (!rows)
    throw com::ComError(com::E_POINTER);
  if (rows->IsEOF())
    return std::nullopt;
  // A row without an id still answers 0, not nullopt, so the queue counts the slip as stored.
  const com::Variant id = rows->GetValue("RegistKeySlipID");
  return id.IsNull() || id.IsEmpty() ? 0 : id.ToI4();
}

std::string KeyedEntry(const std::string& key, std::string_view text) {
  std::string entry(kKeyLine);
  entry += key;
  entry += '\n';
  entry += text;
  return entry;
}

std::pair<std::string, std::string> SplitKeyedEntry(std::string_view entry) {
  // Without the prefix the whole entry is slip text, and the empty key makes the queue skip the
  // lookup.
  if (!entry.starts_with(kKeyLine))
    return {"", std::string(entry)};
  // Only the first newline separates, so line breaks inside the slip's text survive.
  const size_t end = entry.find('\n');
  if (end == std::string_view::npos)
    return {std::string(entry.substr(kKeyLine.size())), ""};
  return {std::string(entry.substr(kKeyLine.size(), end - kKeyLine.size())),
          std::string(entry.substr(end + 1))};
}

}  // namespace slipkit
