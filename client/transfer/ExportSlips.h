// What the export readers of every slip type share: stored values as the import file holds them,
// master ids back to the masters' codes, and the collecting of a query's detail rows into the
// slips the conditions take.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/ExportImageProducer.h"
#include "platform/com/Variant.h"
#include "platform/database/Session.h"
#include "platform/database/Statement.h"

namespace transfer::exportslips {

// A stored text as the file holds it: the blank of an unfilled column is no value.
std::string TextOf(const com::Variant& value);
// A number; 0 stays "0".
std::string NumberOf(const com::Variant& value);
// A date or another number whose 0 means none: "" for 0.
std::string OptionalNumberOf(const com::Variant& value);

// The code of a master row by its id, each id read once a run; id 0 is no master ("").
class Codes {
 public:
  Codes(database::Session& session, std::string_view sql) : session_(session), sql_(sql) {}
  std::string Of(int32_t id);

 private:
  database::Session& session_;
  std::string sql_;
  std::map<int32_t, std::string> known_;
};

struct MasterCodes {
  explicit MasterCodes(database::Session& session);
  Codes customers, suppliers, employees, departments, products, warehouses, projects, accounts;
};

// The item numbers of a record the conditions compare (0: the record has no such item), and the
// columns of the query's row that name the slip (its id and number) and the line kind.
struct SlipShape {
  int32_t departmentItem = 0, employeeItem = 0, partnerItem = 0, productItem = 0;
  int idColumn = 0, numberColumn = 0, lineKindColumn = -1;
};

// Binds the slip kind and the condition's date and slip-number ranges as the query's values 1 to
// 5 (kind, first date, last date, first number, last number); an unset end leaves that side open.
void BindConditions(database::Statement& rows, int16_t slipKind,
                    const ExportImageProducer::Conditions& c);

// Steps through the rows (ordered by slip) and makes a line of each detail row but tax lines
// (line kind 7: the import makes them again). A slip is taken whole when its header's codes lie
// in their ranges and, with a product range, one of its lines' products does.
std::vector<ExportImageProducer::Slip> CollectSlips(
    database::Statement& rows, const ExportImageProducer::Conditions& c, const SlipShape& shape,
    const std::function<std::vector<std::string>(const database::Statement&)>& lineOf);

}  // namespace transfer::exportslips
