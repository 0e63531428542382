/*
 * Copies the current master row into the customer or product snapshot.
 */
#include "client/shipment/Snapshots.h"

#include "client/slipkit/RowReader.h"

namespace j9460 {

using slipkit::RowReader;

void ReadCustomerRecord(const nuvrs::CWrapRs& rows, CustomerRecord& customer) {
  customer = {};
  // A field that throws midway spoils only this local record.
  CustomerRecord c;
  slipkit::VisitFields(c, RowReader(rows));
  customer = c;
}

void ReadProductRecord(const nuvrs::CWrapRs& rows, ProductRecord& product) {
  slipkit::ReadProductRecord(rows, product);
}

}  // namespace j9460
