// The slip records the schema makes for the screens: each walk visits every field of its record
// once, in declaration order, under a column name of the layout the record is read from and
// written to.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "client/slipkit/ForgetFields.h"
#include "platform/database/SchemaCatalogue.h"
#include "schemagen/columns/layouts.h"
#include "slipforms/j5240.h"
#include "slipforms/j6360.h"
#include "slipforms/j9460.h"
#include "slipforms/slipkit.h"
#include "tests/support/TempHome.h"

namespace {

// Fields are checked by address: `end` holds the offset just past the last visited field, and each
// next field must start at or beyond it. `excepted` is how many of the layout's columns the record
// has no field for.
template <class Record>
void ExpectWalkCoversRecord(const char* layout, size_t excepted) {
  SCOPED_TRACE(layout);
  Record record;
  const auto* base = reinterpret_cast<const char*>(&record);
  std::set<std::string> names;
  size_t end = 0;
  VisitFields(record, [&](std::string_view name, const auto& field) {
    SCOPED_TRACE(std::string(name));
    const auto* at = reinterpret_cast<const char*>(&field);
    // Greater-or-equal leaves room for alignment padding between fields. A field visited twice or
    // out of order starts below `end` and fails; one skipped in the middle passes here and is left
    // to the column count below.
    EXPECT_GE(static_cast<size_t>(at - base), end);
    end = static_cast<size_t>(at - base) + sizeof field;
    EXPECT_TRUE(names.insert(std::string(name)).second);
  });
  // After the last visited field only tail padding may remain, so a walk that stops early fails
  // once the rest exceeds the record's alignment.
  EXPECT_LE(sizeof(Record) - end, alignof(Record));
  nuvo_test::TempHome home;
  const ado::RecordsetPtr rows = database::SchemaCatalogue::Instance().EmptyRecordset(layout);
  ASSERT_TRUE(rows);
  // Names are unique by now, so this count and the lookup of each name together prove that exactly
  // `excepted` columns go without a field.
  EXPECT_EQ(names.size() + excepted, static_cast<size_t>(rows->FieldCount()));
  for (const std::string& name : names)
    EXPECT_GE(rows->FieldIndex(name), 0) << name;
}

TEST(SlipForms, EachWalkVisitsItsWholeRecordUnderTheLayoutsNames) {
  ExpectWalkCoversRecord<j5240::OrderSlipHeader>("NJuchResult", 1);
  ExpectWalkCoversRecord<j5240::OrderSlipLine>("NJucdID", 0);
  ExpectWalkCoversRecord<j9460::ShipmentSlipHeader>("NSykhResult", 1);
  ExpectWalkCoversRecord<j9460::ShipmentSlipLine>("NSykdID", 0);
  ExpectWalkCoversRecord<slipkit::ProductRecord>("NSmsmResult", 1);
}

// Every field of `record` set, then the list forgotten: exactly the listed fields hold their
// empty value again, and every name of the list is a field of the record.
template <class Record>
void ExpectForgetsExactlyTheList(std::span<const std::string_view> list) {
  Record record;
  // Every field must start out different from its empty value, or a field wrongly forgotten, or
  // never forgotten, would look the same afterwards.
  VisitFields(record, [](std::string_view, auto& field) {
    using Field = std::remove_reference_t<decltype(field)>;
    if constexpr (std::is_arithmetic_v<Field>)
      field = 1;
    else if constexpr (std::is_same_v<Field, com::Currency>)
      field = com::Currency::Int(1);
    else
      field.Assign(u"x");
  });
  slipkit::ForgetFields(record, list);
  size_t forgotten = 0;
  VisitFields(record, [&](std::string_view name, const auto& field) {
    SCOPED_TRACE(std::string(name));
    const bool listed = std::ranges::find(list, name) != list.end();
    forgotten += listed ? 1 : 0;
    // This checks both directions: a listed field must be empty, and an unlisted one must still
    // hold its value.
    EXPECT_EQ(field == std::remove_cvref_t<decltype(field)>{}, listed);
  });
  // A listed name that matches no field is never counted: with five names and one misspelled,
  // `forgotten` is 4 and the test fails. A name listed twice fails likewise.
  EXPECT_EQ(forgotten, list.size());
}

TEST(SlipForms, ACopiedSlipForgetsExactlyItsListedFields) {
  namespace columns = nuvschema::columns;
  ExpectForgetsExactlyTheList<j5240::OrderSlipHeader>(columns::kNJuchCopyForgets);
  ExpectForgetsExactlyTheList<j5240::OrderSlipHeader>(columns::kNJuchPurchaseCopyForgets);
  ExpectForgetsExactlyTheList<j5240::OrderSlipLine>(columns::kNJucdCopyForgets);
  ExpectForgetsExactlyTheList<j5240::OrderSlipLine>(columns::kNJucdLineCopyForgets);
  ExpectForgetsExactlyTheList<j9460::ShipmentSlipHeader>(columns::kNSykhCopyForgets);
  ExpectForgetsExactlyTheList<j9460::ShipmentSlipLine>(columns::kNSykdCopyForgets);
  ExpectForgetsExactlyTheList<j6360::SalesSlipHeader>(columns::kNDfhCopyForgets);
  ExpectForgetsExactlyTheList<j6360::SalesSlipLine>(columns::kNDfCopyForgets);
  ExpectForgetsExactlyTheList<j6360::SalesSlipLine>(columns::kNDfLineCopyForgets);
}

TEST(SlipForms, ATextFieldHoldsItsColumnsWidth) {
  j5240::OrderSlipLine line;
  // Sixty characters go in and the first test of room is the assignment itself, which cuts the
  // text to 40 instead of overrunning the field.
  line.NJucdMei.AssignUtf8(std::string(60, 'x'));
  EXPECT_EQ(line.NJucdMei.size(), 40u);  // NJucdMei nvarchar(40)
}

}  // namespace
