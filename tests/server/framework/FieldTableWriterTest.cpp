// What the field-table writers refuse before they touch the writer.
#include <gtest/gtest.h>

#include "CountingWriter.h"
#include "platform/com/Variant.h"
#include "platform/database/SchemaCatalogue.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/FieldTables.h"

namespace {

using framework::CBOHanCommon;
using framework_test::CountingWriter;

ado::RecordsetPtr Headers(int rows) {
  ado::RecordsetPtr rs = database::SchemaCatalogue::Instance().EmptyRecordset("NDfh");
  for (int i = 0; i < rows; ++i) {
    rs->AddNew();
    rs->SetValue("NDfhID", com::Variant(int32_t{100 + i}));
    rs->SetValue("NDfhDenno", com::Variant(int32_t{i + 1}));
    rs->Update();
  }
  return rs;
}

com::HRESULT CodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const com::ComError& error) {
    return error.hr();
  }
  return com::S_OK;
}

TEST(WriteRecordsByTable, RefusesBeforeWriting) {
  auto writer = com::MakeObject<CountingWriter>();
  ado::RecordsetPtr source = Headers(2);
  struct Row {
    const char* name;
    ado::RecordsetPtr target;
    int32_t options;
    components::IRecordWriter* writer;
    com::HRESULT code;
  };
  const Row rows[] = {
      {"target holding a row", Headers(1), 1, writer.get(), com::E_FAIL},
      {"ids asked for and refused", Headers(0), 5, writer.get(), com::E_INVALIDARG},
      {"no writer", Headers(0), 1, nullptr, com::E_POINTER},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int32_t rowsBefore = row.target->RecordCount();
    com::Variant ids;
    EXPECT_EQ(CodeOf([&] {
                CBOHanCommon::WriteRecordsByTable("ctx", 2005, framework::GetNDfhFieldTable,
                                                  row.writer, row.target.get(), source.get(),
                                                  row.options, &ids);
              }),
              row.code);
    EXPECT_EQ(row.target->RecordCount(), rowsBefore);
    EXPECT_TRUE(ids.IsEmpty());
  }
  EXPECT_EQ(writer->inserts, 0);
}

TEST(WriteRecordsByTable, WriterFailureRaisesAfterTheRowsWereFilled) {
  auto writer = com::MakeObject<CountingWriter>();  // refuses every call
  ado::RecordsetPtr source = Headers(3);
  source->MoveLast();
  ado::RecordsetPtr target = Headers(0);
  com::Variant ids;
  EXPECT_EQ(CodeOf([&] {
              CBOHanCommon::WriteRecordsByTable("ctx", 2005, framework::GetNDfhFieldTable,
                                                writer.get(), target.get(), source.get(), 9, &ids);
            }),
            com::E_NOTIMPL);
  EXPECT_EQ(writer->inserts, 1);
  EXPECT_EQ(writer->lastMode, 1);  // option 8
  EXPECT_EQ(target->RecordCount(), 3);
  target->MoveFirst();
  EXPECT_EQ(target->GetValue("NDfhID"), com::Variant(int32_t{0}));  // numbered by the component
  EXPECT_EQ(target->GetValue("NDfhDenno"), com::Variant(int32_t{1}));
  EXPECT_EQ(source->AbsolutePosition(), 1);  // the source is back on its first row
  EXPECT_TRUE(ids.IsEmpty());
}

TEST(SetFieldsByTable, RefusesATargetThatIsNotOneRow) {
  auto writer = com::MakeObject<CountingWriter>();
  ado::RecordsetPtr source = Headers(1);
  source->SetValue("NDfhDenno", com::Variant(int32_t{99}));
  for (int rows : {0, 2}) {
    SCOPED_TRACE(rows);
    ado::RecordsetPtr target = Headers(rows);
    EXPECT_EQ(CodeOf([&] {
                CBOHanCommon::SetFieldsByTable("ctx", 2005, framework::GetNDfhFieldTable,
                                               writer.get(), target.get(), source.get());
              }),
              com::E_FAIL);
    for (target->MoveFirst(); !target->IsEOF(); target->MoveNext())
      EXPECT_NE(target->GetValue("NDfhDenno"), com::Variant(int32_t{99}));  // nothing copied
  }
  EXPECT_EQ(writer->updates, 0);
}

TEST(SetFieldsByTable, EqualRowMakesNoWriterCall) {
  auto writer = com::MakeObject<CountingWriter>();
  ado::RecordsetPtr stored = Headers(1);
  ado::RecordsetPtr client = Headers(1);
  client->SetValue("NDfhID", com::Variant(int32_t{555}));        // the id is never copied
  client->SetValue("NDfhConditionClass", com::Variant::Null());  // NULL copies nothing
  CBOHanCommon::SetFieldsByTable("ctx", 2005, framework::GetNDfhFieldTable, writer.get(),
                                 stored.get(), client.get());
  EXPECT_EQ(writer->updates, 0);
  EXPECT_EQ(stored->GetValue("NDfhID"), com::Variant(int32_t{100}));
}

}  // namespace
