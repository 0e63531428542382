/*
 * Builds the one-row stock answer from two master reads: the product gives the starting number of
 * decimals, the stock row gives the figures and can raise that number. Both components are created
 * before either is read, and both reads pass through CheckedRows before a row is touched. The
 * kFigures table drives the copying and the zeros alike, so the two branches fill the same
 * columns.
 */
#include "server/sales/read/NDfReadStock.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/com/Currency.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "platform/tools/CurrencyMath.h"
#include "server/framework/ComponentQuery.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/common/SalesRowValues.h"
#include "server/sales/read/NDfReadCall.h"
#include "server/sales/read/NDfReadLookupParts.h"

namespace nuvndfregist {
namespace {

using com::Variant;

// Pairs a column of the answer with the stock column that fills it; setsDecimals tells whether the
// figure's places may raise ZaikoSketa.
struct Figure {
  std::string_view result;
  std::string_view stock;
  bool setsDecimals;
};

constexpr Figure kFigures[] = {
    {"ZaikoZai", "NZmsZai", true},    {"ZaikoHzan", "NZmsHzan", true},
    {"ZaikoKzan", "NZmsKzan", true},  {"ZaikoJzan", "NZmsJzan", true},
    {"ZaikoZai2", "NZmsZai2", false}, {"ZaikoHzan2", "NZmsHzan2", false},
    {"ZaikoSzan", "NZmsShip", true},
};

// A null or empty figure counts as 0 places and is not converted.
int PlacesOf(const Variant& figure) {
  return figure.IsNull() || figure.IsEmpty() ? 0 : nuvtools::CurrencyDecimalPlaces(figure.ToCy());
}

}  // namespace

ado::RecordsetPtr ReadStockFigures(ReadCall& call, int32_t productOldId, int32_t warehouseOldId,
                                   int32_t date) {
  auto products = CreateComponent<components::IProductLookup>(
      components::kClsidProductLookupComponent, call.errorText);
  auto stocks = CreateComponent<components::IStockMasterReader>(
      components::kClsidStockMasterComponent, call.errorText);

  int decimals = 0;
  ado::RecordsetPtr product;
  const com::HRESULT productRead =
      products->ReadProduct(components::IProductLookup::kByOldId, productOldId, "", date, product);
  product = framework::CheckedRows(productRead, product);
  if (!product->IsEOF()) {
    product->MoveFirst();
    decimals = LongValue(*product, "NSmsmSketa");
  }
  // The stock row holds no validity period: the reference date does not take part.
  ado::RecordsetPtr stock;
  const com::HRESULT stockRead = stocks->ReadStock(0, productOldId, warehouseOldId, stock);
  stock = framework::CheckedRows(stockRead, stock);

  ado::RecordsetPtr figures = EmptyLayout(call, "ZaikoSketa");
  figures->AddNew();
  if (!stock->IsEOF()) {
    stock->MoveFirst();
    for (const Figure& figure : kFigures) {
      const Variant value = stock->GetValue(figure.stock);
      figures->SetValue(figure.result, value);
      // The maximum never lowers the product's setting: with 1 from the product and figures
      // carrying 0, 2 and 1 places, ZaikoSketa becomes 2.
      if (figure.setsDecimals)
        decimals = std::max(decimals, PlacesOf(value));
    }
  } else {
    // Currency zeros rather than nulls; the decimals stay as the product gave them.
    for (const Figure& figure : kFigures)
      figures->SetValue(figure.result, Variant(com::Currency()));
  }
  figures->SetValue("ZaikoSketa", Variant(static_cast<int16_t>(decimals)));
  figures->Update();
  figures->MoveFirst();
  return figures;
}

}  // namespace nuvndfregist
