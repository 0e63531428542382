/*
 * Loads the tax code master in one query and turns its rows into plain records through
 * ReadTaxCodeRecords. A record count of 0 or less returns an empty vector before the cursor is
 * moved.
 */
#include "platform/components/company/CompanyTaxCodes.h"

#include "platform/database/Database.h"
#include "platform/database/SchemaCatalogue.h"
#include "platform/database/Session.h"
#include "platform/database/TableQuery.h"
#include "platform/schema/RecordRows.h"

namespace components {

std::vector<nuvtools::TaxCodeRecord> CompanyTaxCodes() {
  database::TableQuery query(database::SchemaCatalogue::Instance().Table("TaxRate"));
  query.OrderBy("TaxRateID");
  const ado::RecordsetPtr rows = query.Open(*database::Database::ThreadSession());
  if (rows->RecordCount() <= 0)
    return {};
  rows->MoveFirst();
  return nuvschema::ReadTaxCodeRecords(*rows);
}

}  // namespace components
