/*
 * Asks the sales slip server for the earlier prices of a customer and product and turns the
 * recordset it answers into rows for the dialog. An empty or null column becomes zero or an empty
 * text, so a gap in one column does not cost the row.
 */
#include "client/sales/DispPriceRows.h"

#include "client/sales/SlipLookups.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "server/sales/NDfRegistWrapInterface.h"

namespace j6360 {
namespace {

bool Missing(const com::Variant& value) {
  return value.IsEmpty() || value.IsNull();
}

com::Currency Money(const ado::Recordset& rows, const char* name) {
  const com::Variant value = rows.GetValue(name);
  return Missing(value) ? com::Currency() : value.ToCy();
}

std::string Text(const ado::Recordset& rows, const char* name) {
  const com::Variant value = rows.GetValue(name);
  return Missing(value) ? std::string() : value.ToText();
}

}  // namespace

std::vector<nuvclient::DispPriceRow> ReadDispPrices(int32_t customerOldId, int32_t productOldId) {
  com::ComPtr<nuvndfregist::INUVONDfRegistWrap> front;
  if (com::FAILED(com::CreateInstance(nuvndfregist::kClsidNUVONDfRegistWrap, front)) || !front)
    throw com::ComError(com::E_FAIL);
  com::IDispatch* answer = nullptr;
  SlipLookups::Check(front->GetNDfDispPrice(50, customerOldId, productOldId, &answer));
  // Attach takes over the reference the call handed out, so the variant releases it at the end of
  // the method.
  const com::Variant value{com::ComPtr<com::IDispatch>::Attach(answer)};
  const ado::RecordsetPtr rows = ado::Recordset::FromVariant(value);
  std::vector<nuvclient::DispPriceRow> prices;
  if (!rows)
    return prices;
  // ADO fails a MoveFirst on an empty recordset, so an answer without rows goes straight to the
  // loop, which ends at once.
  if (rows->RecordCount() != 0)
    rows->MoveFirst();
  for (; !rows->IsEOF() && prices.size() < nuvclient::CDispPrice::kMaxRows; rows->MoveNext()) {
    nuvclient::DispPriceRow row;
    const com::Variant date = rows->GetValue("PriceUribi");
    row.date = Missing(date) ? 0 : date.ToI4();
    row.price = Money(*rows, "PriceBaika");
    row.SetMark(Text(*rows, "PriceZei"));
    row.cost = Money(*rows, "PriceGenka");
    row.listPrice = Money(*rows, "PriceHyo");
    row.SetName(Text(*rows, "PriceMei"));
    prices.push_back(row);
  }
  return prices;
}

}  // namespace j6360
