// What the order and shipment slip readers ask of their slip table: the last slip of a kind, a
// slip's neighbours (through the table's navigation, SlipNavigation), the date of the last slip
// and whether a slip number is taken (through its header query). Each component is created for
// the read that uses it, through the module's call (its refusal when it cannot be created); its
// failures are raised as its COM errors.
//
// An id read answers the first answered row's id column, 0 without a row (E_POINTER when the
// component answers no recordset at all).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "server/framework/SlipNavigation.h"

namespace framework {

// A slip family's table component, its header table and the header columns the reads name.
struct SlipHeaderTable {
  const com::CLSID& component;
  int32_t table;
  std::string_view kindColumn;
  std::string_view idColumn;
  std::string_view dateColumn;
  std::string_view numberColumn;
};

// The id column of the first row of `rows`; 0 without a row.
int32_t FirstSlipId(const ado::RecordsetPtr& rows, std::string_view idColumn);
// The header rows of `kind` whose `column` is `value`, opened with the settings 3, 3, 1.
ado::RecordsetPtr HeadersWith(components::ITableQueryFactory& headers, const SlipHeaderTable& table,
                              const std::string& userContext, int16_t kind, std::string_view column,
                              int32_t value);
// The date column of the one header whose id is `id`, looked up as a slip of `kind`; -1 without
// one.
int32_t SlipDate(components::ITableQueryFactory& headers, const SlipHeaderTable& table,
                 const std::string& userContext, int16_t kind, int32_t id);

// `Call` is a module's call (its user context, Create<T>(clsid)); `Navigation` the table's
// navigation interface.
template <class Navigation, class Call>
class SlipTableReads {
 public:
  SlipTableReads(const Call& call, const SlipHeaderTable& table) : call_(call), table_(table) {}

  int32_t LastId(int16_t kind) const {
    return FirstSlipId(Navigator().Last(kind), table_.idColumn);
  }
  // The nearest slip of `kind` before (after) the condition row's slip that meets its conditions.
  int32_t PreviousId(int16_t kind, ado::Recordset* conditions) const {
    return FirstSlipId(Navigator().Previous(kind, conditions), table_.idColumn);
  }
  int32_t NextId(int16_t kind, ado::Recordset* conditions) const {
    return FirstSlipId(Navigator().Next(kind, conditions), table_.idColumn);
  }
  // The date of the last slip of `kind`, its header looked up as a slip of `headerKind` (a last
  // slip of another kind has none); -1 without one.
  int32_t LastDate(int16_t kind, int16_t headerKind) const {
    const int32_t last = LastId(kind);
    return SlipDate(*Headers(), table_, call_.userContext, headerKind, last);
  }
  // Whether a stored slip of `kind` carries `number` (a slip of another kind does not count).
  bool NumberTaken(int16_t kind, int32_t number) const {
    return HeadersWith(*Headers(), table_, call_.userContext, kind, table_.numberColumn, number)
               ->RecordCount() != 0;
  }

 private:
  SlipNavigation<Navigation> Navigator() const {
    return {call_.template Create<Navigation>(table_.component), call_.userContext};
  }
  com::ComPtr<components::ITableQueryFactory> Headers() const {
    return call_.template Create<components::ITableQueryFactory>(table_.component);
  }

  const Call& call_;
  const SlipHeaderTable& table_;
};

}  // namespace framework
