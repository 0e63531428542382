// The database layer's classes, declared for the headers that only name them (a reference or a
// pointer in a declaration) and so need not pull in the layer's headers.
#pragma once

namespace database {
class ConditionQuery;
class DatabaseError;
class Dialect;
class Session;
class TableQuery;
struct Column;
struct ColumnType;
struct TableDefinition;
}  // namespace database
