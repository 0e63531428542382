#include "platform/components/tables/SlipLineHistory.h"

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/com/Variant.h"
#include "platform/components/ComponentCall.h"
#include "platform/database/Database.h"
#include "platform/database/Dialect.h"
#include "platform/database/RecordsetLoader.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Statement.h"

namespace components {

namespace {

// The answer's fields: the lines' own, then the header's date and tax. Checked and indexed once.
const ado::SharedFields& AnswerFields() {
  static const ado::SharedFields fields = [] {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    const database::TableDefinition& headerTable = catalogue.Table("NDfh");
    std::vector<ado::FieldInfo> made = database::SchemaCatalogue::Fields(catalogue.Table("NDf"));
    for (const char* column : {"NDfhYmd1", "NDfhTax"})
      made.push_back(catalogue.Field(column, headerTable.FindColumn(column)->type));
    return ado::MakeFields(made);
  }();
  return fields;
}

std::string QueryOn(const database::Dialect& d) {
  const database::TableDefinition& lineTable = database::SchemaCatalogue::Instance().Table("NDf");
  const auto q = [&d](std::string_view name) { return d.QuoteIdentifier(name); };
  // The lines' and the headers' column names differ (each carries its table's prefix), so the
  // join needs no aliases.
  return "SELECT " + d.ColumnList(lineTable) + ", " + q("NDfhYmd1") + ", " + q("NDfhTax") +
         " FROM " + q("NDfh") + " JOIN " + q("NDf") + " ON " + q("NDfNHedID") + " = " +
         q("NDfhID") + " WHERE " + q("NDfhLink1OldID") + " = " + d.Parameter(1) + " AND " +
         q("NDfhDkbn") + " = " + d.Parameter(2) + " AND " + q("NDfhConditionClass") +
         " BETWEEN 0 AND 1 AND " + q("NDfDkbn") + " = " + d.Parameter(3) + " AND " +
         q("NDfNSmsmOldID") + " = " + d.Parameter(4) + " AND " + q("NDfKu") + " IN (0, 1, 9) AND " +
         q("NDfMkbn") + " IN (0, 1, 2, 3, 4) ORDER BY " + q("NDfhYmd1") + " DESC, " + q("NDfhID") +
         " DESC, " + q("NDfEda") + " LIMIT " + d.Parameter(5);
}

// The query's text on the thread's backend, spelt once per backend: a line's price is looked up
// line after line.
const std::string& Query(const database::Dialect& dialect) {
  thread_local std::map<const std::type_info*, std::string> made;
  auto [at, fresh] = made.try_emplace(&typeid(dialect));
  if (fresh)
    at->second = QueryOn(dialect);
  return at->second;
}

}  // namespace

// One query, newest first, stopped after `count` lines: the party's headers are walked in date
// order through the index NDfh_PartyDate and each one's lines of the product looked up by
// NDf_HeaderLine in line order, so that the cost follows the lines asked for, not the party's
// history. Only priced lines count (the fixed kinds and classes): a tax line carries the product
// of a line it sums, an offset line another party's amount.
ado::RecordsetPtr SlipLineHistory::Read(int16_t side, int32_t partyOldId, int32_t productOldId,
                                        int32_t count) {
  if (count < 0)
    ThrowFailure(com::E_INVALIDARG, "A negative count of lines");
  ado::RecordsetPtr answer = ado::MakeRecordset(AnswerFields());
  if (count == 0)
    return answer;
  auto& session = *database::Database::ThreadSession();
  database::Statement statement = session.Prepare(Query(session.dialect()));
  statement.Bind(1, com::Variant(partyOldId));
  statement.Bind(2, com::Variant(side));
  statement.Bind(3, com::Variant(side));
  statement.Bind(4, com::Variant(productOldId));
  statement.Bind(5, com::Variant(count));
  database::RecordsetLoader::Append(statement, *answer);
  return answer;
}

}  // namespace components
