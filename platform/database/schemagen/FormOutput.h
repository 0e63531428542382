// The slip screens' records (`form` lines): per screen namespace one header, slipforms/NS.h,
// with each form's struct and its field walk, for the slip-form kit and that screen alone (the
// kit's FixedText holds the texts, so the header belongs to the client's layers, not to this
// folder's).
//
//   column type    member
//   smallint       int16_t, 0
//   int            int32_t, 0
//   money          com::Currency, 0
//   float          double, 0.0 (datetime: an OLE date)
//   nvarchar(n)    slipkit::FixedText<n + 1>, or <N> with fixed=N
//
// The walk: VisitFields(record, visit) calls visit("Column", record.Column) for each member in
// column order, on a const or a changeable record, so one walk moves a record to or from a
// recordset. Forms compare member by member.
#pragma once

#include <string>
#include <vector>

#include "platform/database/schemagen/SchemaSource.h"

namespace schemagen {

// The namespaces that have forms, in the order first declared.
std::vector<std::string> FormNamespaces(const SchemaSource& source);

// The header of the forms of namespace `ns`.
std::string FormsText(const SchemaSource& source, const std::string& ns);

}  // namespace schemagen
