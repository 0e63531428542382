// The record structs and their member tables: per group a header of the structs its tables
// declare (records/<group>.h), and one header of member tables (RecordMembers.h: per record,
// each column's name with the member that holds it) for the schema library's row conversions.
//
//   column type    member
//   smallint       int16_t, 0
//   int            int32_t, 0
//   money          com::Currency, 0
//   float          double, 0.0
//   datetime       double, 0.0 (an OLE date)
//   nvarchar(n)    std::string, empty (UTF-8, held whole)
#pragma once

#include <string>

#include "platform/database/schemagen/SchemaSource.h"

namespace schemagen {

// The declaration of the member that holds `column` ("int16_t NDfhDkbn = 0;"), a text as
// `textType`.
std::string MemberDeclaration(const SourceColumn& column, const std::string& textType);

// The record structs of one group; a group without records gives a header without structs.
std::string RecordsText(const SchemaSource& source, const std::string& group);

std::string RecordMembersText(const SchemaSource& source);

}  // namespace schemagen
