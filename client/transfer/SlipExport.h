// What the exports of the slip types share: a stored value as the file holds it, the masters'
// codes by their ids, and the reading of the stored slips of a kind within the export's
// conditions into the lines of the slip type's import record.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/transfer/ExportImageProducer.h"
#include "platform/com/Variant.h"

namespace database {
class Session;
class Statement;
}  // namespace database

namespace transfer::slipexport {

// A stored text as the file holds it: the blank of an unfilled column is no value.
std::string TextOf(const com::Variant& value);
// A number; 0 stays "0".
std::string NumberOf(const com::Variant& value);
// A date or number the file leaves empty when it is 0.
std::string NumberOrEmpty(const com::Variant& value);

// The code of a master row by its id, read once a run.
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

// A line's values (item n at index n - 1) filled from a row's columns in their order, from
// column 1 on.
class LineFill {
 public:
  LineFill(const database::Statement& row, int32_t itemCount, std::string version);
  com::Variant Next();
  void Set(int32_t item, std::string value) {
    values_[static_cast<size_t>(item) - 1] = std::move(value);
  }
  void Numbers(std::initializer_list<int32_t> items);
  void Texts(std::initializer_list<int32_t> items);
  // The code of the next column's id.
  void Code(int32_t item, Codes& codes);
  std::vector<std::string> Take() { return std::move(values_); }

 private:
  const database::Statement& row_;
  int column_ = 0;
  std::vector<std::string> values_;
};

// The query of a slip type's export and where its lines hold what the conditions compare.
struct SlipQuery {
  // Binds 1 to 5: the kind, the first and last date, the first and last number; column 0 the
  // slip's id, `numberColumn` its number, `lineKindColumn` the line's master kind.
  std::string_view sql;
  int16_t kind;
  int numberColumn;
  int lineKindColumn;
  // Item numbers of the line's codes the conditions compare; `product` 0 for a record without
  // products, which a product range then leaves whole.
  int32_t department, employee, partner, product;
  std::function<std::vector<std::string>(const database::Statement& row, MasterCodes& codes)>
      lineOf;
};

// The query of the order slips (NJuch and NJucd) of a kind: every header column the exports
// write, then `lineColumns`, under the binds of SlipQuery, by slip number and line.
std::string OrderSlipQuery(std::string_view lineColumns);

// The slips of the kind within the conditions, by slip number, tax lines left out (the import
// makes them again). A slip is taken whole when its header's codes lie in their ranges and, with
// a product range, one of its lines' products does. Throws database::DatabaseError when the
// database cannot be read.
std::vector<ExportImageProducer::Slip> ReadSlips(const SlipQuery& query,
                                                 const ExportImageProducer::Conditions& c);

}  // namespace transfer::slipexport
