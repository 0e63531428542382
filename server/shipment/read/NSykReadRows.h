// Row helpers the shipment reader's steps share: the first row of a master's answer, stored
// columns copied as they are, fields found by name once for many rows, and the project columns of
// a header or a line filled from the slip's project cache.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ado/Recordset.h"

namespace com {
class Variant;
}
namespace nuvnsykregist {
class ShipmentProjects;
}

namespace nuvnsykregist::read {

// The answer's first row; null for no recordset or an empty one.
const ado::Recordset* FirstRow(const ado::RecordsetPtr& rows);

// Copies the columns of `in`'s current row into `out`'s current row, unchanged.
void CopyColumns(ado::Recordset& out, const ado::Recordset& in,
                 std::span<const std::string_view> names);

// A field found by name once for all lines; a name the recordset lacks fails as a by-name access
// would.
int32_t IndexOf(const ado::Recordset& rows, std::string_view name);

// The text of a field without its trailing blanks; NULL and EMPTY read as "".
std::string TrimmedAt(const ado::Recordset& rows, int32_t index);

// The customer's texts and numbers of a header: its code, names, contact, the address joined from
// its three columns, its terms, and with `withTax` its tax method; texts "" and numbers 0 without
// a customer (a NULL number reads as 0).
void PutCustomerColumns(ado::Recordset& out, const ado::Recordset* customer, bool withTax);

// The header's projects 2 and 3: the cached project of `in`'s id, or id 0 and empty texts.
void PutHeaderProjects(ado::Recordset& out, const ado::Recordset& in,
                       const ShipmentProjects& projects);

// The projects 1 to 3 of a line: where the ids are read and where id, code and name go, found
// once for all lines.
class LineProjects {
 public:
  LineProjects() = default;
  LineProjects(const ado::Recordset& out, const ado::Recordset& in);

  // Fills the row of `out`'s layout from the current line of `in`.
  void Put(std::vector<com::Variant>& row, const ado::Recordset& in,
           const ShipmentProjects& projects) const;

 private:
  std::array<std::array<int32_t, 3>, 3> out_{};  // id, code, name of projects 1 to 3
  std::array<int32_t, 3> in_{};
};

}  // namespace nuvnsykregist::read
