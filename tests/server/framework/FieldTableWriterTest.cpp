// What the field-table writers refuse before they touch the writer, and what the writer is handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountingWriter.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/database/SchemaCatalogue.h"
#include "server/framework/BOHanCommon.h"
#include "server/framework/FieldTables.h"

namespace {

using framework::CBOHanCommon;
using framework_test::CountingWriter;

// Row i gets id 100 + i and number i + 1, so three rows have ids 100 to 102 and numbers 1 to 3.
// The ids differ from the 0 the field table puts in, which shows whether an id was copied or
// replaced. Zero rows give the bare layout.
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

// Turns a raised ComError into its code and a normal return into S_OK. Another type of exception
// is not caught and fails the test.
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
  // Each row is wrong in one respect: the target, the options or the writer. This writer wraps
  // none, so a call that reached it would come back as E_NOTIMPL instead of the code expected.
  const Row rows[] = {
      {"target holding a row", Headers(1), 1, writer.get(), com::E_FAIL},
      {"ids asked for and refused", Headers(0), 5, writer.get(), com::E_INVALIDARG},
      {"no writer", Headers(0), 1, nullptr, com::E_POINTER},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The first target already holds a row, so the check is that the count stays the same, not
    // that it is 0.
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
  // One writer serves the rows above, so this total covers them together.
  EXPECT_EQ(writer->inserts, 0);
}

TEST(WriteRecordsByTable, WriterFailureRaisesAfterTheRowsWereFilled) {
  auto writer = com::MakeObject<CountingWriter>();  // refuses every call
  ado::RecordsetPtr source = Headers(3);
  // Starting on the last row makes two mistakes visible: copying from the current row onwards
  // would give one row instead of three, and leaving the cursor alone would end at position 3, not
  // 1.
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
  // The rows are filled in before the writer is called, and its refusal does not take them out
  // again.
  EXPECT_EQ(target->RecordCount(), 3);
  target->MoveFirst();
  EXPECT_EQ(target->GetValue("NDfhID"), com::Variant(int32_t{0}));  // numbered by the component
  EXPECT_EQ(target->GetValue("NDfhDenno"), com::Variant(int32_t{1}));
  EXPECT_EQ(source->AbsolutePosition(), 1);  // the source is back on its first row
  EXPECT_TRUE(ids.IsEmpty());
}

// A writer that keeps what it is handed, as the recordset shows it and the recordset itself (as
// a writer keeping rows to write later), and answers `answer`.
class KeepingWriter : public com::Object<KeepingWriter, components::IRecordWriter> {
 public:
  explicit KeepingWriter(com::HRESULT answer) : answer_(answer) {}

  com::HRESULT InsertRecords(const std::string&, int32_t, ado::Recordset* rows, int32_t mode,
                             int32_t count, int32_t* newIds) override {
    // The dump fixes the cells as they are during the call. When the caller's own rows are handed
    // over and restored afterwards, it is the record of what the writer saw; the pointer in kept
    // shows later changes as well.
    handed.push_back(rows->Dump());
    kept.push_back(ado::RecordsetPtr(rows));
    modes.push_back(mode);
    // newIds is null when no ids are wanted. Otherwise three rows get 500, 501 and 502, and they
    // are filled in even when the answer is a failure, so a test can see that the ids of a failed
    // write are dropped.
    for (int32_t i = 0; newIds != nullptr && i < count; ++i)
      newIds[i] = 500 + i;
    return answer_;
  }
  com::HRESULT UpdateRecords(const std::string&, int32_t, ado::Recordset*) override {
    return com::E_NOTIMPL;
  }
  com::HRESULT DeleteRecords(const std::string&, int32_t, ado::Recordset*) override {
    return com::E_NOTIMPL;
  }

  std::vector<std::string> handed;
  std::vector<ado::RecordsetPtr> kept;
  std::vector<int32_t> modes;

 private:
  com::HRESULT answer_;
};

// Headers with the cells the field table does not copy filled in (the id it fixes at 0, the
// update time and history id it leaves to the table), one amount set and the others NULL.
ado::RecordsetPtr OwnHeaders() {
  ado::RecordsetPtr rs = Headers(3);
  for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
    rs->SetValue("NDfhUpdateTime", com::Variant::Date(45000.5));
    rs->SetValue("NDfhOldID", com::Variant(int32_t{7}));
    rs->SetValue("NDfhKingaku1", com::Variant(com::Currency::Int(1200)));
    rs->Update();
  }
  // Leaves the cursor on row 3, so a later position of 1 shows that the write moved it back to the
  // first row.
  rs->MoveLast();
  return rs;
}

TEST(WriteOwnRecordsByTable, HandsTheWriterTheRowsACopyWouldMakeAndGivesTheRowsTheirOwnBack) {
  // The rows must get their own cells back on both paths, so the comparison is made once with a
  // writer that succeeds and once with one that fails.
  for (const com::HRESULT answer : {com::S_OK, com::E_NOTIMPL}) {
    SCOPED_TRACE(answer);
    auto copying = com::MakeObject<KeepingWriter>(answer);
    // Both calls start from equal rows built separately, which makes the copying write the
    // reference for the one that works in place.
    ado::RecordsetPtr copied = OwnHeaders();
    com::Variant copiedIds;
    const com::HRESULT copiedCode = CodeOf([&] {
      CBOHanCommon::WriteRecordsByTable("ctx", 2005, framework::GetNDfhFieldTable, copying.get(),
                                        Headers(0).get(), copied.get(), 9, &copiedIds);
    });

    auto inPlace = com::MakeObject<KeepingWriter>(answer);
    ado::RecordsetPtr own = OwnHeaders();
    // Taken before the call, this includes the cells the field table would change or leave out:
    // the ids from 100, the update time and the history id 7.
    const std::string before = own->Dump();
    com::Variant ownIds;
    const com::HRESULT ownCode = CodeOf([&] {
      CBOHanCommon::WriteOwnRecordsByTable("ctx", 2005, framework::GetNDfhFieldTable, inPlace.get(),
                                           Headers(0).get(), own.get(), 9, &ownIds);
    });

    EXPECT_EQ(ownCode, copiedCode);
    ASSERT_EQ(inPlace->handed.size(), 1u);
    EXPECT_EQ(inPlace->handed, copying->handed);
    EXPECT_EQ(inPlace->modes, copying->modes);
    EXPECT_EQ(own->Dump(), before);  // every cell its own again
    EXPECT_EQ(own->AbsolutePosition(), 1);
    // Ids reach the caller only when the writer succeeded, although KeepingWriter filled them in
    // both times.
    EXPECT_EQ(ownIds.IsEmpty(), answer != com::S_OK);
    if (answer == com::S_OK) {
      ASSERT_EQ(ownIds.array().size(), 3u);
      EXPECT_EQ(ownIds.array().at(2), com::Variant(int32_t{502}));
    }
  }
}

TEST(WriteOwnRecordsByTable, RowsKeptForLaterAreTheCopysAndTheCallersLaterChangesStayItsOwn) {
  constexpr int32_t kKeptWithIds =
      CBOHanCommon::kWriteWhenTableUsed | CBOHanCommon::kWriteReturnIds;
  auto copying = com::MakeObject<KeepingWriter>(com::S_OK);
  // The layout and the source rows are temporaries that end with this statement, so the recordset
  // compared later lives on through the writer's kept pointer. Ids are asked for in the options,
  // but a null receiver is accepted.
  CBOHanCommon::WriteRecordsByTable("ctx", 2005, framework::GetNDfhFieldTable, copying.get(),
                                    Headers(0).get(), OwnHeaders().get(), kKeptWithIds, nullptr);

  auto keeping = com::MakeObject<KeepingWriter>(com::S_OK);
  ado::RecordsetPtr own = OwnHeaders();
  const std::string before = own->Dump();
  com::Variant ids;
  CBOHanCommon::WriteOwnRecordsByTable("ctx", 2005, framework::GetNDfhFieldTable, keeping.get(),
                                       Headers(0).get(), own.get(), kKeptWithIds, &ids);
  ASSERT_EQ(keeping->kept.size(), 1u);
  EXPECT_EQ(keeping->modes, copying->modes);
  EXPECT_EQ(keeping->modes.front(), components::kInsertWhenTableUsed);
  // The kept rows must still show the copy's cells after the call, while own shows its original
  // ones again. The two can therefore not share cells: a restore would otherwise change the rows
  // the writer is going to write.
  EXPECT_EQ(keeping->kept.front()->Dump(), copying->kept.front()->Dump());
  EXPECT_EQ(own->Dump(), before);  // every cell its own
  EXPECT_EQ(own->AbsolutePosition(), 1);
  ASSERT_EQ(ids.array().size(), 3u);
  EXPECT_EQ(ids.array().at(0), com::Variant(int32_t{500}));

  // What the caller changes before the rows are written is its own, and the writer's the same.
  own->SetValue("NDfhDenno", com::Variant(int32_t{99}));
  // The cursor is on row 1 after the write, so this changes number 1 to 99 in the caller's first
  // row. The writer's first row must still say 1.
  own->Update();
  keeping->kept.front()->MoveFirst();
  EXPECT_EQ(keeping->kept.front()->GetValue("NDfhDenno"), com::Variant(int32_t{1}));
  EXPECT_EQ(keeping->kept.front()->Dump(), copying->kept.front()->Dump());
}

TEST(WriteOwnRecordsByTable, RowsOfAnotherLayoutAreCopiedIntoTheLayout) {
  auto writer = com::MakeObject<KeepingWriter>(com::S_OK);
  ado::RecordsetPtr layout = Headers(0);
  // The table's fields and one more.
  std::vector<ado::FieldInfo> fields;
  // The fields start out equal to the table's, and the one added at the end is enough to make this
  // another layout, so the rows cannot be handed over as they are.
  for (int32_t i = 0; i < layout->FieldCount(); ++i)
    fields.push_back(layout->Field(i));
  fields.push_back({"Extra", ado::adInteger, 4});
  ado::RecordsetPtr rows = ado::MakeRecordset(fields);
  rows->AddNew();
  rows->SetValue("NDfhDenno", com::Variant(int32_t{12}));
  rows->Update();
  CBOHanCommon::WriteOwnRecordsByTable("ctx", 2005, framework::GetNDfhFieldTable, writer.get(),
                                       layout.get(), rows.get(), 1, nullptr);
  EXPECT_EQ(layout->RecordCount(), 1);  // the copy went into the layout
  EXPECT_EQ(layout->GetValue("NDfhDenno"), com::Variant(int32_t{12}));
  ASSERT_EQ(writer->handed.size(), 1u);
  // What the writer saw is the filled layout, so the Extra field did not reach it.
  EXPECT_EQ(writer->handed.front(), layout->Dump());
}

TEST(SetFieldsByTable, RefusesATargetThatIsNotOneRow) {
  auto writer = com::MakeObject<CountingWriter>();
  ado::RecordsetPtr source = Headers(1);
  // Headers numbers its rows from 1, so 99 cannot occur in a target of up to two rows unless it
  // was copied from here.
  source->SetValue("NDfhDenno", com::Variant(int32_t{99}));
  // The counts on either side of the one row that is allowed.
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
  // Together with the id above, this makes the client row differ from the stored one only in cells
  // that are not copied. The rows therefore count as equal, and no update may be sent.
  client->SetValue("NDfhConditionClass", com::Variant::Null());  // NULL copies nothing
  CBOHanCommon::SetFieldsByTable("ctx", 2005, framework::GetNDfhFieldTable, writer.get(),
                                 stored.get(), client.get());
  EXPECT_EQ(writer->updates, 0);
  // The stored row keeps the id from Headers, 100 + 0, and not the client's 555.
  EXPECT_EQ(stored->GetValue("NDfhID"), com::Variant(int32_t{100}));
}

}  // namespace
