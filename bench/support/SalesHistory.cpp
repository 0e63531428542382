/*
 * Fills the slip tables with a made-up history, one header row and ten line rows per slip, all in
 * one transaction through two prepared inserts. Each header goes in before the lines that carry
 * its id. On PostgreSQL the id sequence is then moved past the rows written, unless the ids ran
 * downwards.
 */
#include "SalesHistory.h"

#include "platform/com/Variant.h"
#include "platform/database/Database.h"
#include "platform/database/PostgresUri.h"
#include "platform/database/Statement.h"
#include "platform/database/Transaction.h"
#include "platform/sample/SampleCompany.h"

namespace nuvo_bench {

void WriteSalesSlips(database::Session& session, int32_t firstId, int slips, int32_t step,
                     const SlipHistory& history) {
  namespace sample = components::sample;
  using com::Variant;
  database::Transaction transaction(session);
  auto header = session.Prepare(
      "INSERT INTO NDfh (NDfhID, NDfhOldID, NDfhDkbn, NDfhDenku, NDfhDenno, NDfhLink1OldID, "
      "NDfhYmd1, NDfhConditionClass, NDfhTax) VALUES (?1, ?1, ?4, 0, ?1, ?2, ?3, 0, 1)");
  auto line = session.Prepare(
      "INSERT INTO NDf (NDfNHedID, NDfDkbn, NDfEda, NDfNSmsmOldID, NDfMkbn, NDfTketa, NDfTax, "
      "NDfKomi, NDfConditionClass, NDfMei) VALUES (?1, ?4, ?2, ?3, 0, 0, 1, 0, 0, '前回品名')");
  const int32_t products[] = {sample::kProductJuice,     sample::kProductTea,
                              sample::kProductDetergent, sample::kProductTissue,
                              sample::kProductPen,       sample::kProductNotebook};
  for (int n = 0; n < slips; ++n) {
    const int32_t slip = firstId + n * step;
    const int32_t day = n / 4;
    // A fixed date wins; otherwise months have 28 days, so each date exists in the calendar. Slip
    // 1000 falls on day 250: month offset 250 / 28 = 8, day offset 250 % 28 = 26, giving 20190927.
    const int32_t date = history.date != 0
                             ? history.date
                             : 20190101 + (day / 28 % 12) * 100 + (day / 336) * 10000 + day % 28;
    header.Bind(1, Variant(slip))
        .Bind(2, Variant(history.party != 0 ? history.party : sample::kCustomerOsaka))
        .Bind(3, Variant(date))
        .Bind(4, Variant(history.kind));
    header.Execute();
    header.Rewind();
    for (int16_t eda = 1; eda <= 10; ++eda) {
      line.Bind(1, Variant(slip))
          .Bind(2, Variant(eda))
          .Bind(3, Variant(products[eda % 6]))
          .Bind(4, Variant(history.kind));
      line.Execute();
      line.Rewind();
    }
  }
  // The rows are committed before the sequence is set from MAX(NDfhID). On an empty table MAX is
  // null and GREATEST gives 1.
  transaction.Commit();
  // Ids given by hand do not move PostgreSQL's sequence: the slips registered after take theirs
  // above these.
  if (step > 0 && database::IsPostgresUri(database::Database::Path()))
    session.Execute(
        "SELECT setval(pg_get_serial_sequence('ndfh', 'ndfhid'), GREATEST((SELECT MAX(NDfhID) "
        "FROM NDfh), 1))");
}

}  // namespace nuvo_bench
