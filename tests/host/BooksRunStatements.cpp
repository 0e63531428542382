// The statement road of the random run (BooksRun.h): the billing statements of the customers and
// the payment statements of the suppliers for May 2024 made (a second run replaces the first)
// and deleted. A statement marks the slips it bills, which changes none of the books; after a step
// of another road the stored statements are made again or withdrawn (a statement is a document
// of the moment it was made).
#include <string>

#include "platform/database/Statement.h"

#include "BooksRun.h"

namespace books_test {

void BooksRun::MakeStatements() {
  const int16_t kind = Chance(0.6) ? int16_t{2} : int16_t{0};
  Record("make statements", others_.MakeStatements(kind), "kind " + std::to_string(kind));
}

void BooksRun::BillAgain() {
  for (const int16_t kind : {int16_t{2}, int16_t{0}}) {
    database::Statement stored =
        Db().Prepare("SELECT COUNT(*) FROM NSst WHERE NSstDkbn = " + std::to_string(kind));
    if (!stored.Step() || Long(stored, 0) == 0)
      continue;
    // Made again now and then (each making is checked against the slips); else withdrawn, which
    // costs the run far less.
    if (Chance(0.1))
      Record("make statements again", others_.MakeStatements(kind), "kind " + std::to_string(kind));
    else
      Record("delete statements", others_.DeleteStatements(kind), "kind " + std::to_string(kind));
  }
}

void BooksRun::DeleteStatements() {
  const int16_t kind = Chance(0.6) ? int16_t{2} : int16_t{0};
  Record("delete statements", others_.DeleteStatements(kind), "kind " + std::to_string(kind));
}

}  // namespace books_test
