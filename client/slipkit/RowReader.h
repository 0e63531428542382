// A lookup's current row read column by column into a record's fields: a text trimmed and cut at
// its field's room, a number of the field's type (ReadColumnValue).
#pragma once

#include <string_view>

#include "client/slipkit/RecordValues.h"
#include "platform/rs/CWrapRs.h"

namespace slipkit {

class RowReader {
 public:
  explicit RowReader(const nuvrs::CWrapRs& rows) : rows_(rows) {}

  template <class Field>
  void operator()(std::string_view name, Field& field) const {
    if constexpr (IsFixedText<Field>::value)
      field.AssignUtf8(rows_.get_trimmedstr(name));
    else
      ReadColumnValue(rows_.get_value(name), field);
  }

 private:
  const nuvrs::CWrapRs& rows_;
};

}  // namespace slipkit
