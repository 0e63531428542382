// The book check: what the stored figures must hold, recomputed from the live slips alone (the
// statements from the archived slips too, and a party's first from the balances carried over),
// and every place where they differ. Nothing is written; a site whose books add up answers no
// difference.
//
//   area               key                          recomputed from the live slips
//   stock              product, warehouse           reflected slips' goods lines: purchases add,
//                                                   sales, goods issues and shipments take,
//                                                   transfer lines count as they stand; tax
//                                                   adjustments and sales lines invoiced from a
//                                                   shipment move none
//   received backlog   product, warehouse           reflected order-received slips not closed:
//                                                   each unfinished goods line's quantity less
//                                                   what was sold and shipped of it
//   ordered backlog    product, warehouse           the same of purchase orders, less what was
//                                                   received
//   in transit         product, warehouse           reflected shipment slips not cancelled in
//                                                   transit: each unfinished goods line's
//                                                   quantity less what was invoiced and what
//                                                   was cancelled of it
//   arranged stock,    product, warehouse           purchase orders made from an estimate,
//   arranged backlog                                approved or not: each line's open quantity
//                                                   (ordered less received) as arranged backlog
//                                                   while the order is open, the rest of what
//                                                   the estimate needs, less what was consumed,
//                                                   as arranged stock; reflected purchase slips
//                                                   of such orders add their lines of their own
//                                                   (not taking over an order line) to it
//   order line         order line                   sold: the reflected sales (purchase) lines
//                                                   that take it over; shipped: the reflected
//                                                   shipment lines less what sales slips invoiced
//   shipment line      shipment line                invoiced: the reflected sales lines made
//                                                   from it
//   monthly totals     account kind, data kind,     the reflected sales and purchase slips the
//                      its master id, month         totals count: the header's amount and tax on
//                                                   the company's, partner's, employee's and
//                                                   department's rows and those of the partner's
//                                                   and billing partner's classes, employees and
//                                                   their departments (the masters at the slip
//                                                   date), each product's own lines on its row
//                                                   and its classes' rows
//   slip totals,       slip, order or shipment      its lines: the amount, the tax lines' tax
//   order totals,                                   and the included tax; a shipment's amount
//   shipment totals                                 in transit, its open lines'
//   journal link       slip or journal slip         a live slip of a journal kind names live
//                                                   journal slips of its kind and amount; every
//                                                   live journal slip is named by one live slip
//   offset link        payment or deposit slip      a live slip names a live counter slip of the
//                                                   other kind in its state; every counter slip is
//                                                   named by one live slip
//   slip link,         slip or shipment slip, or    the order, shipment and their lines a live
//   shipment link      one of their lines           slip or line names are stored, and belong to
//                                                   the slip's own order or shipment
//   slip number        slip, order or shipment      a number of its series, 1 to 99,999,999 (a
//                                                   tax adjustment keeps the one it was given)
//   statements         billing or payment           its balances adding up in themselves, its
//                      statement                    sales and receipts those of the live and
//                                                   archived slips of its period, the balance
//                                                   brought in the statement before it and what
//                                                   lies between (a party's first: the balances
//                                                   carried over and the slips since)
//   whole money        every money column read      whole yen
//   line tax           slip, shipment or order      a goods line's code and rate: its product's
//                      line                         tax kind at the slip date, or a code the
//                                                   clerk chose at its own rate
//   tax lines          a slip's rate and code kind  its lines' tax by the slip's tax method
//   line profit        sales-side line              its amount less included tax and cost
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/BookLedger.h"

namespace database {
class Session;
}

namespace host {

struct BookDifference {
  std::string area;
  std::string key;
  std::string recomputed;  // what the live slips make of it
  std::string stored;
};

// The differences between the ledger's stored figures and what its slips make of them, area by
// area in the table's order, each area by its key.
std::vector<BookDifference> CheckBooks(const BookLedger& ledger);
// The same for the site's database as it stands (ReadBookLedger). Throws DatabaseError.
std::vector<BookDifference> CheckBooks(database::Session& session);

// "<area> <key>: the slips make <recomputed>, stored <stored>".
std::string Describe(const BookDifference& difference);

// `nuvo-host check-books`: checks the books of the site in NUVO_HOME and prints each difference
// and a last line with their count ("books: no difference" when there is none). Answers the
// exit code: 0 without differences, 1 with any.
int RunBookCheck(std::FILE* out);

}  // namespace host
