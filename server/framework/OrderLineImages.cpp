#include "server/framework/OrderLineImages.h"

#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/ado/AppendRow.h"
#include "platform/ado/DataType.h"
#include "platform/ado/RowStore.h"
#include "platform/com/SameValue.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/TableNumbers.h"
#include "platform/schema/EmptyLayouts.h"
#include "platform/tools/NumericValues.h"
#include "schemagen/columns/slips.h"
#include "server/framework/ComFailure.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ComponentQuery.h"

namespace framework {
namespace {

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

struct Tables {
  com::ComPtr<components::ITableQueryFactory> query;
  com::ComPtr<components::IRecordWriter> writer;
};

Tables OpenTables(const ImageCaller& caller) {
  return {CreateComponent<components::ITableQueryFactory>(components::kClsidOrderSlipTableComponent,
                                                          caller.errorText, caller.refusal),
          CreateComponent<components::IRecordWriter>(components::kClsidOrderSlipTableComponent,
                                                     caller.errorText, caller.refusal)};
}

// An empty recordset of the schema layout `name`; its failure as a COM error.
ado::RecordsetPtr Layout(std::string_view name) {
  ado::RecordsetPtr rows;
  CheckComResult(nuvschema::MakeEmptyRecordset(std::string(name), rows));
  if (!rows)
    throw ComFailure(com::E_POINTER, std::nullopt);
  return rows;
}

// A one-row copy of the current row of `rows` in the order-line layout.
ado::RecordsetPtr CopyLine(const ado::Recordset& rows) {
  ado::RecordsetPtr copy = Layout("NJucd");
  copy->AddNew();
  for (int32_t i = 0; i < copy->FieldCount(); ++i)
    copy->SetValue(i, rows.GetValue(copy->Field(i).name));
  copy->Update();
  copy->MoveFirst();
  return copy;
}

ado::RecordsetPtr OwnImages(const ImageCaller& caller, const Tables& tables,
                            std::string_view ownerColumn, int32_t ownerId) {
  return ComponentQuery::Rows(*tables.query, database::kTableNJucdImage)
      .Equal(ownerColumn, com::Variant(ownerId))
      .SortBy("NJucdImageID")
      .Open(caller.userContext, 3, 3, 3);
}

// The places in `columns` of the columns that are the line's own (not those that follow the
// slips).
std::vector<size_t> OwnColumns(const std::vector<std::string>& columns) {
  std::vector<size_t> own;
  own.reserve(columns.size());
  for (size_t i = 0; i < columns.size(); ++i) {
    if (!FollowsTheSlips(columns[i]))
      own.push_back(i);
  }
  return own;
}

// Whether a line's values differ in a column that is the line's own (`own`, OwnColumns). Rows
// still shared with the read (the line untouched) are the same values.
bool ChangedShape(const std::vector<size_t>& own, std::span<const com::Variant> before,
                  std::span<const com::Variant> after) {
  if (before.data() == after.data())
    return false;
  for (const size_t i : own) {
    if (!com::SameValue(before[i], after[i]))
      return true;
  }
  return false;
}

// Images of lines in the image layout, each column found once.
class ImageRows {
 public:
  ImageRows(std::string_view ownerColumn, int32_t ownerId, const std::vector<std::string>& columns)
      : rows_(Layout("NJucdImage")), ownerColumn_(ownerColumn), ownerId_(ownerId) {
    for (const std::string& column : columns)
      at_.push_back(rows_->FieldIndex(column));
  }
  void Add(int16_t state, std::span<const com::Variant> line) {
    ado::AppendRow(*rows_, [&](ado::Recordset& row) {
      // A slip of one kind names no slip of the other.
      row.SetValue(kSalesImageColumn, com::Variant(int32_t{0}));
      row.SetValue(kShipmentImageColumn, com::Variant(int32_t{0}));
      row.SetValue(ownerColumn_, com::Variant(ownerId_));
      row.SetValue("NJucdImageState", com::Variant(state));
      for (size_t i = 0; i < at_.size(); ++i) {
        if (at_[i] >= 0)
          row.SetValue(at_[i], line[i]);
      }
    });
  }
  ado::Recordset& rows() { return *rows_; }

 private:
  ado::RecordsetPtr rows_;
  std::string_view ownerColumn_;
  int32_t ownerId_;
  std::vector<int32_t> at_;  // each line column's place among the image's, -1 for none
};

// The image's line put back over the stored line `stored`, keeping what was sold and shipped of
// it since.
void PutBack(const ImageCaller& caller, const Tables& tables, const ado::Recordset& image,
             ado::Recordset& stored, const OrderLineRemainder& remainder) {
  const ado::RecordsetPtr edited = CopyLine(stored);
  for (int32_t i = 0; i < edited->FieldCount(); ++i) {
    const std::string& name = edited->Field(i).name;
    if (!FollowsTheSlips(name) || name == "NJucdSumiFlg" || name == "NJucdSumiFlgType")
      edited->SetValue(i, image.GetValue(name));
  }
  const bool movedSince =
      !(stored.GetValue("NJucdRuikei") == image.GetValue("NJucdRuikei")) ||
      !(stored.GetValue("NJucdHaraiRuikei") == image.GetValue("NJucdHaraiRuikei"));
  edited->SetValue("NJucdZan",
                   movedSince ? com::Variant(remainder(*edited)) : image.GetValue("NJucdZan"));
  edited->Update();
  // The whole row is written: a column the line held empty (NULL) is put back empty too, which
  // a field-table update never writes.
  edited->MoveFirst();
  CheckComResult(
      tables.writer->UpdateRecords(caller.userContext, database::kTableNJucd, edited.get()));
}

void DeleteRow(const ImageCaller& caller, const Tables& tables, int32_t table, const char* key,
               int32_t id, std::string_view layout) {
  const ado::RecordsetPtr row = Layout(layout);
  ado::AppendRow(*row, {{key, com::Variant(id)}});
  row->MoveFirst();
  CheckComResult(tables.writer->DeleteRecords(caller.userContext, table, row.get()));
}

void SetImageState(const ImageCaller& caller, const Tables& tables, int32_t imageId,
                   int16_t state) {
  // Only the key and the state: the writer rewrites every column the row has.
  const ado::RecordsetPtr row =
      ado::MakeRecordset({{"NJucdImageID", ado::adInteger}, {"NJucdImageState", ado::adSmallInt}});
  ado::AppendRow(
      *row, {{"NJucdImageID", com::Variant(imageId)}, {"NJucdImageState", com::Variant(state)}});
  row->MoveFirst();
  CheckComResult(
      tables.writer->UpdateRecords(caller.userContext, database::kTableNJucdImage, row.get()));
}

}  // namespace

OrderLineImages::OrderLineImages(const ImageCaller& caller, int32_t orderId)
    : caller_(caller), orderId_(orderId) {
  if (orderId_ != 0)
    before_ = Read();
}

OrderLineImages::OrderLineImages(const ImageCaller& caller, int32_t orderId, ado::Recordset& lines)
    : caller_(caller), orderId_(orderId) {
  if (orderId_ != 0)
    before_ = LinesOf(lines);
}

OrderLineImages::Lines OrderLineImages::Read() const {
  const Tables tables = OpenTables(caller_);
  const ado::RecordsetPtr rows = ComponentQuery::Rows(*tables.query, database::kTableNJucd)
                                     .Equal("NJucdNHedID", com::Variant(orderId_))
                                     .Open(caller_.userContext, 3, 3, 3);
  return LinesOf(*rows);
}

OrderLineImages::Lines OrderLineImages::LinesOf(ado::Recordset& rows) {
  Lines lines;
  for (int32_t i = 0; i < rows.FieldCount(); ++i)
    lines.columns.push_back(rows.Field(i).name);
  if (rows.IsBOF() && rows.IsEOF())
    return lines;
  const int32_t id = rows.FieldIndex("NJucdID");
  // Shared, each row's values are where the recordset holds them; otherwise (a change pending, a
  // row deleted) they are copied.
  lines.held = ado::ShareRows(rows);
  std::shared_ptr<std::vector<ado::Row>> copy;
  if (!lines.held) {
    copy = std::make_shared<std::vector<ado::Row>>();
    lines.held = copy;
  }
  std::vector<int32_t> copied;  // the copied rows' ids, placed once the copy stops growing
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
    const std::span<const com::Variant> values = rows.RowValues();
    const int32_t line = LongValue(rows.ValueRef(id));
    if (copy) {
      copy->push_back(ado::Row{{values.begin(), values.end()}});
      copied.push_back(line);
    } else {
      lines.rows.Add(line, values);
    }
  }
  for (size_t i = 0; i < copied.size(); ++i)
    lines.rows.Add(copied[i], (*copy)[i].values);
  lines.rows.Seal();
  return lines;
}

void OrderLineImages::Keep(std::string_view ownerColumn, int32_t ownerId) {
  if (orderId_ != 0)
    KeepAfter(ownerColumn, ownerId, Read());
}

void OrderLineImages::Keep(std::string_view ownerColumn, int32_t ownerId, ado::Recordset& lines,
                           bool ownerIsNew) {
  if (orderId_ != 0)
    KeepAfter(ownerColumn, ownerId, LinesOf(lines), ownerIsNew);
}

void OrderLineImages::KeepAfter(std::string_view ownerColumn, int32_t ownerId, Lines after,
                                bool ownerIsNew) {
  const Tables tables = OpenTables(caller_);
  // What the slip kept of this order's lines before: line id -> image id and state.
  struct Kept {
    int32_t image;
    int16_t state;
  };
  std::map<int32_t, Kept> kept;
  const ado::RecordsetPtr own =
      ownerIsNew ? ado::RecordsetPtr() : OwnImages(caller_, tables, ownerColumn, ownerId);
  if (own && !(own->IsBOF() && own->IsEOF())) {
    for (own->MoveFirst(); !own->IsEOF(); own->MoveNext()) {
      if (LongValue(*own, "NJucdNHedID") == orderId_)
        kept.emplace(LongValue(*own, "NJucdID"),
                     Kept{LongValue(*own, "NJucdImageID"), ShortValue(*own, "NJucdImageState")});
    }
  }
  ImageRows images(ownerColumn, ownerId, before_.columns);
  const std::vector<size_t> shape = OwnColumns(before_.columns);
  for (const auto& [id, line] : before_.rows) {
    const std::span<const com::Variant>* now = after.rows.Find(id);
    const auto image = kept.find(id);
    if (now == nullptr) {
      if (image == kept.end()) {
        images.Add(kDeleted, line);
      } else if (image->second.state == kMade) {
        // Made and deleted by the same slip: nothing of it to put back.
        DeleteRow(caller_, tables, database::kTableNJucdImage, "NJucdImageID", image->second.image,
                  "NJucdImage");
      } else if (image->second.state == kChanged) {
        SetImageState(caller_, tables, image->second.image, kDeleted);
      }
    } else if (image == kept.end() && ChangedShape(shape, line, *now)) {
      images.Add(kChanged, line);
    }
  }
  for (const auto& [id, line] : after.rows) {
    if (before_.rows.Find(id) == nullptr)
      images.Add(kMade, line);
  }
  before_ = std::move(after);
  const int32_t count = images.rows().RecordCount();
  if (count == 0)
    return;
  images.rows().MoveFirst();
  CheckComResult(tables.writer->InsertRecords(caller_.userContext, database::kTableNJucdImage,
                                              &images.rows(), 0, count, nullptr));
}

bool RestoreOrderLineImages(const ImageCaller& caller, std::string_view ownerColumn,
                            int32_t ownerId, const OrderLineRemainder& remainder) {
  const Tables tables = OpenTables(caller);
  const ado::RecordsetPtr images = OwnImages(caller, tables, ownerColumn, ownerId);
  if (images->IsBOF() && images->IsEOF())
    return false;
  // An order deleted since has nothing to put back into.
  images->MoveFirst();
  const bool orderStored = ComponentQuery::Count(*tables.query, database::kTableNJuch)
                               .Equal("NJuchID", images->GetValue("NJucdNHedID"))
                               .OpenCount(caller.userContext, 3, 3, 3) > 0;
  for (images->MoveFirst(); !images->IsEOF(); images->MoveNext()) {
    const int32_t lineId = LongValue(*images, "NJucdID");
    if (!orderStored) {
      DeleteRow(caller, tables, database::kTableNJucdImage, "NJucdImageID",
                LongValue(*images, "NJucdImageID"), "NJucdImage");
      continue;
    }
    const int16_t state = ShortValue(*images, "NJucdImageState");
    const ado::RecordsetPtr stored = ComponentQuery::Rows(*tables.query, database::kTableNJucd)
                                         .Equal("NJucdID", com::Variant(lineId))
                                         .Open(caller.userContext, 3, 3, 3);
    const bool exists = !(stored->IsBOF() && stored->IsEOF());
    if (state == kMade) {
      if (exists)
        DeleteRow(caller, tables, database::kTableNJucd, "NJucdID", lineId, "NJucd");
    } else if (exists) {
      stored->MoveFirst();
      PutBack(caller, tables, *images, *stored, remainder);
    } else if (state == kDeleted) {
      const ado::RecordsetPtr line = CopyLine(*images);
      CheckComResult(tables.writer->InsertRecords(caller.userContext, database::kTableNJucd,
                                                  line.get(), components::kInsertKeepingIds, 1,
                                                  nullptr));
    }
    DeleteRow(caller, tables, database::kTableNJucdImage, "NJucdImageID",
              LongValue(*images, "NJucdImageID"), "NJucdImage");
  }
  return orderStored;
}

}  // namespace framework
