// The query object of the data components: conditions on one table (or on a table and its
// parent), a reference date and a sort order, checked here and kept in a database::ConditionQuery,
// which turns them into one SELECT with every value bound as a parameter. Column names are checked
// against the catalogue when a condition is added, so nothing a caller passes becomes SQL text but
// a catalogue name. A count query answers one row with the int column "RecordCount".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Unknown.h"
#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/query/QuerySource.h"
#include "platform/database/ConditionQuery.h"

namespace database {
class Session;
struct Column;
struct ColumnType;
}  // namespace database

namespace components {

class QueryConditions;

// How a component finds its own query object behind an IQueryConditions pointer.
class IQueryAccess : public com::IUnknown {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{BCBAF31A-7A94-455C-902A-844B69A17A28}");
  virtual const QueryConditions& Conditions() const = 0;
};

class QueryConditions : public com::Object<QueryConditions, IQueryConditions, IQueryAccess> {
 public:
  // `owner` (a component's static info) names the component whose opens accept the query.
  QueryConditions(const ComponentInfo& owner, QuerySource source, bool countOnly);

  HRESULT Equal(const std::string& column, const com::Variant& value) override;
  HRESULT LowerBound(const std::string& column, const com::Variant& value, int32_t flag) override;
  HRESULT UpperBound(const std::string& column, const com::Variant& value, int32_t flag) override;
  HRESULT NotEqual(const std::string& column, const com::Variant& value) override;
  HRESULT Between(const std::string& column, const com::Variant& low, const com::Variant& high,
                  int32_t flag) override;
  HRESULT AddOrValue(const std::string& column, const com::Variant& value, int32_t flag) override;
  HRESULT AddColumnPair(const std::string& column, const std::string& otherColumn,
                        int32_t code) override;
  HRESULT SetReferenceDate(int32_t yyyymmdd) override;
  HRESULT SortBy(const std::string& column) override;
  HRESULT SelectColumn(const std::string& column) override;

  const QueryConditions& Conditions() const override { return *this; }

  // The query behind `query` when `owner` made it; throws ComError E_INVALIDARG otherwise (a
  // null pointer: E_POINTER). The reference holds while the caller holds `query`.
  static const QueryConditions& Of(IQueryConditions* query, const ComponentInfo& owner);

  // The matching rows in a new recordset of the table's layout (or the one-row count). With
  // `lockRows` the rows are read to be rewritten (database::ConditionQuery::Prepare).
  ado::RecordsetPtr Open(database::Session& session, bool lockRows = false) const;

  bool countOnly() const { return countOnly_; }
  const QuerySource& source() const { return source_; }

 private:
  using Op = database::ConditionQuery::Op;

  // The column of that name in the table, else the parent; throws E_INVALIDARG.
  const database::Column& ColumnNamed(std::string_view name, bool& onParent) const;
  // `value` as the column's type, for the check at the door; throws DISP_E_TYPEMISMATCH.
  static void CheckValue(const database::Column& column, const com::Variant& value);
  void AddCompare(std::string_view column, Op op, const com::Variant& value);
  // The columns and directions of a sort text ("A, B DESC"); throws E_INVALIDARG.
  std::vector<std::pair<const database::Column*, bool>> SortColumns(
      const std::string& column) const;
  template <class Step>
  HRESULT Guarded(Step&& step);

  const ComponentInfo& owner_;
  QuerySource source_;
  bool countOnly_;
  database::ConditionQuery query_;
};

}  // namespace components
