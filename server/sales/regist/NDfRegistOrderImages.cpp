#include "server/sales/regist/NDfRegistOrderImages.h"

#include <iterator>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentQuery.h"
#include "server/framework/NuvBase.h"
#include "server/sales/common/SalesComponents.h"
#include "server/sales/regist/NDfRegistCall.h"
#include "server/sales/regist/NDfRegistLineAmounts.h"
#include "server/sales/regist/NDfRegistLinkedSlips.h"
#include "server/sales/regist/NDfRegistRowWrites.h"

namespace nuvndfregist::regist {
namespace {

using framework::ComponentQuery;
using nuvtools::LongValue;
using nuvtools::ShortValue;

constexpr int16_t kChanged = 0;
constexpr int16_t kDeleted = 1;
constexpr int16_t kMade = 2;

// Columns an image neither compares nor puts back (named in the schema).
bool FollowsTheSlips(std::string_view column) {
  static const std::set<std::string_view, std::less<>> kColumns(
      std::begin(nuvschema::columns::kNJucdFollowsTheSlips),
      std::end(nuvschema::columns::kNJucdFollowsTheSlips));
  return kColumns.contains(column);
}

using Tables = SlipTables;

Tables OpenTables(const RegistCall& call) {
  return OpenSlipTables(call, components::kClsidOrderSlipTableComponent);
}

ado::RecordsetPtr ImageLayout(const RegistCall& call) {
  return EmptyLayout(call, [](ado::RecordsetPtr& out) {
    return nuvschema::MakeEmptyRecordset("NJucdImage", out);
  });
}

// A one-row copy of the current row of `rows` in the order-line layout.
ado::RecordsetPtr CopyLine(const RegistCall& call, const ado::Recordset& rows) {
  ado::RecordsetPtr copy = EmptyLayout(call, nuvschema::MakeNJucdRecordset);
  copy->AddNew();
  for (int32_t i = 0; i < copy->FieldCount(); ++i) {
    const std::string& name = copy->Field(i).name;
    copy->SetValue(i, rows.GetValue(name));
  }
  copy->Update();
  copy->MoveFirst();
  return copy;
}

bool ChangedShape(const ado::Recordset& before, const ado::Recordset& after) {
  for (int32_t i = 0; i < before.FieldCount(); ++i) {
    const std::string& name = before.Field(i).name;
    if (!FollowsTheSlips(name) && !(before.GetValue(i) == after.GetValue(name)))
      return true;
  }
  return false;
}

std::map<int32_t, ado::RecordsetPtr> ReadLines(const RegistCall& call, const Tables& tables,
                                               int32_t orderId) {
  std::map<int32_t, ado::RecordsetPtr> lines;
  const ado::RecordsetPtr rows = ComponentQuery::Rows(*tables.query, database::kTableNJucd)
                                     .Equal("NJucdNHedID", com::Variant(orderId))
                                     .SortBy("NJucdID")
                                     .Open(call.userContext, 3, 3, 3);
  if (rows->IsBOF() && rows->IsEOF())
    return lines;
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
    lines.emplace(LongValue(*rows, "NJucdID"), CopyLine(call, *rows));
  return lines;
}

void AddImage(ado::Recordset& images, int32_t slipId, int16_t state, const ado::Recordset& line) {
  images.AddNew();
  images.SetValue("NJucdImageNDfhID", com::Variant(slipId));
  images.SetValue("NJucdImageState", com::Variant(state));
  for (int32_t i = 0; i < line.FieldCount(); ++i)
    images.SetValue(line.Field(i).name, line.GetValue(i));
  images.Update();
}

// The image's line put back over the stored line `stored`, keeping what was sold of it since.
void PutBack(const RegistCall& call, const Tables& tables, const ado::Recordset& image,
             ado::Recordset& stored) {
  const ado::RecordsetPtr edited = CopyLine(call, stored);
  for (int32_t i = 0; i < edited->FieldCount(); ++i) {
    const std::string& name = edited->Field(i).name;
    if (!FollowsTheSlips(name) || name == "NJucdSumiFlg" || name == "NJucdSumiFlgType")
      edited->SetValue(i, image.GetValue(name));
  }
  const bool soldSince =
      !(stored.GetValue("NJucdRuikei") == image.GetValue("NJucdRuikei")) ||
      !(stored.GetValue("NJucdHaraiRuikei") == image.GetValue("NJucdHaraiRuikei"));
  edited->SetValue("NJucdZan", soldSince ? com::Variant(CalcOrderLine(call, *edited))
                                         : image.GetValue("NJucdZan"));
  edited->Update();
  // The whole row is written: a column the line held empty (NULL) is put back empty too, which
  // a field-table update never writes.
  edited->MoveFirst();
  framework::CheckComResult(
      tables.writer->UpdateRecords(call.userContext, database::kTableNJucd, edited.get()));
}

void DeleteRow(const RegistCall& call, const Tables& tables, int32_t table, const char* key,
               int32_t id, ado::RecordsetPtr layout) {
  ado::AppendRow(*layout, {{key, com::Variant(id)}});
  layout->MoveFirst();
  framework::CheckComResult(tables.writer->DeleteRecords(call.userContext, table, layout.get()));
}

}  // namespace

OrderImages::OrderImages(const RegistCall& call, int32_t orderId) : call_(call), orderId_(orderId) {
  if (orderId_ != 0)
    before_ = ReadLines(call_, OpenTables(call_), orderId_);
}

void OrderImages::Keep(int32_t slipId) {
  if (orderId_ == 0)
    return;
  const Tables tables = OpenTables(call_);
  const std::map<int32_t, ado::RecordsetPtr> after = ReadLines(call_, tables, orderId_);
  const ado::RecordsetPtr images = ImageLayout(call_);
  for (const auto& [id, line] : before_) {
    const auto now = after.find(id);
    if (now == after.end())
      AddImage(*images, slipId, kDeleted, *line);
    else if (ChangedShape(*line, *now->second))
      AddImage(*images, slipId, kChanged, *line);
  }
  for (const auto& [id, line] : after) {
    if (!before_.contains(id))
      AddImage(*images, slipId, kMade, *line);
  }
  const int32_t count = images->RecordCount();
  if (count == 0)
    return;
  images->MoveFirst();
  framework::CheckComResult(tables.writer->InsertRecords(
      call_.userContext, database::kTableNJucdImage, images.get(), 0, count, nullptr));
}

bool RestoreOrderImages(const RegistCall& call, int32_t slipId) {
  const Tables tables = OpenTables(call);
  const ado::RecordsetPtr images = ComponentQuery::Rows(*tables.query, database::kTableNJucdImage)
                                       .Equal("NJucdImageNDfhID", com::Variant(slipId))
                                       .SortBy("NJucdImageID")
                                       .Open(call.userContext, 3, 3, 3);
  if (images->IsBOF() && images->IsEOF())
    return false;
  // An order deleted since has nothing to put back into.
  images->MoveFirst();
  const bool orderStored = ComponentQuery::Count(*tables.query, database::kTableNJuch)
                               .Equal("NJuchID", images->GetValue("NJucdNHedID"))
                               .OpenCount(call.userContext, 3, 3, 3) > 0;
  for (images->MoveFirst(); !images->IsEOF(); images->MoveNext()) {
    const int32_t lineId = LongValue(*images, "NJucdID");
    if (!orderStored) {
      DeleteRow(call, tables, database::kTableNJucdImage, "NJucdImageID",
                LongValue(*images, "NJucdImageID"), ImageLayout(call));
      continue;
    }
    const int16_t state = ShortValue(*images, "NJucdImageState");
    const ado::RecordsetPtr stored = ComponentQuery::Rows(*tables.query, database::kTableNJucd)
                                         .Equal("NJucdID", com::Variant(lineId))
                                         .Open(call.userContext, 3, 3, 3);
    const bool exists = !(stored->IsBOF() && stored->IsEOF());
    if (state == kMade) {
      if (exists)
        DeleteRow(call, tables, database::kTableNJucd, "NJucdID", lineId,
                  EmptyLayout(call, nuvschema::MakeNJucdRecordset));
    } else if (exists) {
      stored->MoveFirst();
      PutBack(call, tables, *images, *stored);
    } else if (state == kDeleted) {
      const ado::RecordsetPtr line = CopyLine(call, *images);
      framework::CheckComResult(
          tables.writer->InsertRecords(call.userContext, database::kTableNJucd, line.get(),
                                       components::kInsertKeepingIds, 1, nullptr));
    }
    DeleteRow(call, tables, database::kTableNJucdImage, "NJucdImageID",
              LongValue(*images, "NJucdImageID"), ImageLayout(call));
  }
  return orderStored;
}

}  // namespace nuvndfregist::regist
