/*
 * Fills a product from a lookup row by way of a local record, choosing groups of columns by the
 * product's kind. Fields whose columns are passed over keep their defaults.
 */
#include "client/slipkit/ProductRecord.h"

#include "client/slipkit/RowReader.h"
#include "platform/ado/Recordset.h"

namespace slipkit {

void ReadProductRecord(const nuvrs::CWrapRs& rows, ProductRecord& product) {
  product = {};
  ProductRecord p;
  const RowReader read(rows);
  read("NSmsmResult", p.NSmsmResult);
  read("NSmsmID", p.NSmsmID);
  read("NSmsmScd", p.NSmsmScd);
  read("NSmsmOldID", p.NSmsmOldID);
  read("ObjectName1", p.ObjectName1);
  read("NSmsmSyskbn", p.NSmsmSyskbn);
  // The kind has to be read before the two tests on it below; until then it holds only its
  // default, and the wrong columns could be read.
  read("NSmsmMkbn", p.NSmsmMkbn);
  if (p.NSmsmMkbn == 0) {
    read("NSmsmIri", p.NSmsmIri);
    read("NSmsmKikaku", p.NSmsmKikaku);
    read("NSmsmColor", p.NSmsmColor);
    read("NSmsmSize", p.NSmsmSize);
    read("NSmsmTani", p.NSmsmTani);
    read("NEmsCode", p.NEmsCode);
    read("NEmsOldID", p.NEmsOldID);
    read("NEmsMei", p.NEmsMei);
    // A lookup that answers no line kind (the order screens' readers) leaves it 0.
    if (rows->FieldIndex("NDfKu") >= 0)
      read("NDfKu", p.NDfKu);
  }
  read("NSmsmTax", p.NSmsmTax);
  read("NSmsmKomi", p.NSmsmKomi);
  read("NSmsmTketa", p.NSmsmTketa);
  read("NSmsmSketa", p.NSmsmSketa);
  // Kinds 1 and 2 get prices but no unit or size; kind 4 gets neither group.
  if (p.NSmsmMkbn >= 0 && p.NSmsmMkbn <= 2) {
    read("NSmsmHyo", p.NSmsmHyo);
    read("NSmsmGen", p.NSmsmGen);
    read("NSmsmBaika", p.NSmsmBaika);
  }
  read("NSmsmZkbn", p.NSmsmZkbn);
  read("NSmsmHExp", p.NSmsmHExp);
  read("NSmsmSExp", p.NSmsmSExp);
  read("NSmsmSItem1", p.NSmsmSItem1);
  read("NSmsmSItem2", p.NSmsmSItem2);
  read("NSmsmSItem3", p.NSmsmSItem3);
  read("NSmsmKomi2", p.NSmsmKomi2);
  read("NSmsmReducedTaxHan", p.NSmsmReducedTaxHan);
  read("NSmsmReducedTaxShi", p.NSmsmReducedTaxShi);
  read("NSmsmTaxRateShi", p.NSmsmTaxRateShi);
  // The only place read values reach the caller's record, passed once no read has thrown.
  product = p;
}

}  // namespace slipkit
