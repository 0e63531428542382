// The statement writer: stores and removes the statements the statement server registers
// (interfaces/StatementInterfaces.h, IStatementWriter), inside the caller's transaction.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/StatementInterfaces.h"

namespace components {

// Both methods name a group of statements by the same values: kind, closing day, start, end,
// computer name, program, vendor type and identity.
class StatementWriterComponent : public com::Object<StatementWriterComponent, IStatementWriter> {
 public:
  static constexpr ComponentInfo kInfo{kClsidStatementWriter, "StatementWriterComponent"};

  // Four int16_t arguments stand in a row, then two int32_t, so swapped values still compile:
  // check the order at each call.
  HRESULT Execute(int16_t kind, int16_t keitai, int16_t printed, int16_t closingDay, int32_t start,
                  int32_t end, const std::string& user, const std::string& computerName,
                  const std::string& program, int16_t vendorType, const std::string& identity,
                  ado::Recordset* statement, ado::Recordset* rates) override;
  // Takes no user, print state or recordsets: the selecting values alone decide what is removed.
  HRESULT Delete(int16_t kind, int16_t closingDay, int32_t start, int32_t end,
                 const std::string& computerName, const std::string& program, int16_t vendorType,
                 const std::string& identity) override;
};

}  // namespace components
