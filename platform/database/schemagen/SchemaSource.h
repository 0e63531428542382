// The schema data as the generator reads it: the files under platform/database/schema, one per
// group of tables (slips, totals, company, masters, layouts). Every column of the database is
// declared there once; the generator writes from them the catalogue's data, the table numbers,
// the record structs with their member tables and the servers' field tables.
//
// A file is a list of lines; words are separated by blanks, `#` starts a comment to the end of
// the line, indentation is for the reader only.
//
//   line                                      meaning
//   table NAME [attr=value ...]               a stored table; attributes:
//                                               number=N     its table number (kTableNAME = N)
//                                               keys=A,B     the columns that name one row
//                                               identity=A   the key column the database numbers
//                                               like=TWIN    the columns of TWIN (an archive)
//                                               fields=GET   a field table, reached by GET()
//   layout NAME [base=TABLE]                  a named recordset layout that is not a table
//   index NAME COLUMN [COLUMN ...]            an index of the table above
//   unique NAME COLUMN [COLUMN ...] [when TERM ...]
//                                             a unique index of the table above; with `when`
//                                             a partial one, holding only the rows that meet
//                                             every TERM: COLUMN>N, COLUMN!=N or COLUMN=N[,N...]
//                                             (N whole numbers)
//   columns NAME COLUMN [COLUMN ...]          a named list of columns of the table or layout
//                                             above, in the order given, for the code that
//                                             treats those columns alike (kNAME in
//                                             nuvschema::columns); a further line of the same
//                                             name goes on with the list; the comment lines
//                                             right above its first line describe it
//   record NAME [namespace=NS]                a record struct of the table above (namespace
//                                             nuvschema unless given); the comment lines right
//                                             above it and its own comment describe the struct
//   form NAME namespace=NS [except=A,B]       a slip screen's record of the table or layout
//                                             above: every column but those excepted, texts in
//                                             fixed blocks (slipkit::FixedText), with its field
//                                             walk; written to slipforms/NS.h for the screen of
//                                             that namespace (FormOutput.h)
//   COLUMN TYPE [attr=value ...]              a column of the table or field of the layout above;
//                                             TYPE is smallint, int, money, float, datetime or
//                                             nvarchar(N); in a layout also `stored`: the type of
//                                             the base table's column of that name, and the ADO
//                                             forms nchar(N) (a fixed text), timestamp
//                                             (adDBTimeStamp) and sql_variant (any value as
//                                             given; not in a record). Attributes:
//                                               insert=copy|leave|fixed  field-table treatment on
//                                               update=copy|leave|fixed  insert and update (copy)
//                                               class=program|vendor     field-table column class
//                                               in=REC[,REC]  a member of these records only
//                                               fixed=N  the text's block in a form, when it is
//                                                        not nvarchar(n)'s n + 1 (N - 1 units
//                                                        held)
//                                             The column's comment describes the record member.
//
// A record without members marked `in=` holds every column of its table, in column order; a
// record named by `in=` holds the marked columns, in column order. A `like` table declares no
// columns of its own. Names compare without regard to letter case, as the database compares
// them; a mistake in the data is refused with its file and line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/ColumnType.h"

namespace schemagen {

class SchemaSourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Treatment { kCopy, kLeave, kFixed };
enum class ColumnRole { kOther, kProgramClass, kVendorType };

struct SourceColumn {
  std::string name;
  database::ColumnType type;  // for a `stored` layout field, the base column's type
  bool asStored = false;      // declared `stored`
  Treatment insert = Treatment::kCopy;
  Treatment update = Treatment::kCopy;
  ColumnRole role = ColumnRole::kOther;
  std::vector<std::string> records;  // the records it is marked `in=`
  int32_t fixedBlock = 0;            // `fixed=N`, else 0: nvarchar(n) takes n + 1
  std::string comment;
};

struct SourceCondition {
  std::string column;
  std::string op;      // ">", "!=" or "="
  std::string values;  // digits, comma separated ("=": one or more; else one)
};

struct SourceIndex {
  std::string name;
  std::vector<std::string> columns;
  bool unique = false;
  std::vector<SourceCondition> conditions;
};

struct SourceColumnList {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::string> comment;  // lines, without the `#`
};

struct SourceRecord {
  std::string name;
  std::string ns = "nuvschema";
  std::vector<std::string> comment;  // lines, without the `#`
};

struct SourceForm {
  std::string name;
  std::string ns;
  std::vector<std::string> except;
  std::vector<std::string> comment;  // lines, without the `#`
};

struct SourceTable {
  std::string name;
  std::string group;  // the stem of the file that declares it
  std::string comment;
  bool stored = true;  // a table; false for a layout
  int32_t number = 0;
  std::string base;  // layouts: the table `stored` fields refer to
  std::string like;  // tables: the twin whose columns it has
  std::vector<std::string> keys;
  std::string identity;
  std::string fieldTable;             // the getter's name, or ""
  std::vector<SourceColumn> columns;  // a `like` table's are its twin's
  std::vector<SourceIndex> indexes;
  std::vector<SourceRecord> records;
  std::vector<SourceForm> forms;
  std::vector<SourceColumnList> lists;

  // The columns a record of this table holds, in column order.
  std::vector<const SourceColumn*> Members(const SourceRecord& record) const;
  // The columns a form of this table holds, in column order.
  std::vector<const SourceColumn*> Members(const SourceForm& form) const;
};

struct SchemaSource {
  std::vector<std::string> groups;  // file stems, in the order read
  std::vector<SourceTable> tables;  // tables and layouts, in the order declared

  const SourceTable* Find(std::string_view name) const;
};

// Reads and checks the files in order. Throws SchemaSourceError naming the file and line of the
// first mistake (an unknown word or type, a name declared twice, a key, index column, base
// column or twin that does not exist, a record or field-table attribute out of place, a listed
// column the table lacks or lists twice, a list name declared for another table).
SchemaSource ReadSchemaSource(const std::vector<std::filesystem::path>& files);

}  // namespace schemagen
