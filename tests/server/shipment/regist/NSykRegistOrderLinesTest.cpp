// The order lines a shipment road changes, changed in their stored rows (the insert's way) or in
// working copies: both ways write the same columns, leave the same stored rows behind and the
// order's lines as the call holds them the same, whatever the road did to a line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RegistFixture.h"
#include "platform/database/Statement.h"
#include "server/shipment/regist/NSykRegistOrderBook.h"
#include "server/shipment/regist/NSykRegistOrderLines.h"

namespace {

using nsyk_test::Cell;
using nsyk_test::Cy;
using nsyk_test::I2;
using nsyk_test::I4;
using nsyk_test::Text;
using nuvnsykregist::ShipmentCall;
using nuvnsykregist::regist::OrderLines;

// Runs the same road over order 900 twice, once with working copies and once in place, and
// compares what the two runs leave behind. Two views are taken for each run: the order's lines as
// the call still holds them, and the rows in the database once the call is over. Nothing is
// compared with fixed values, so a case shows that the two ways agree and not which numbers are
// right. A new road needs only another entry in the case table.
class ShipmentOrderLines : public nsyk_test::RegistTest {
 protected:
  // Order 900 with lines 9001 to 9003, none shipped.
  static void InsertOrder() {
    // Each case inserts the order twice, so the rows left by the run before must go first or their
    // ids would clash.
    Execute("DELETE FROM NJuch");
    Execute("DELETE FROM NJucd");
    Insert("NJuch", {{"NJuchID", I4(900)}, {"NJuchDkbn", I2(80)}, {"NJuchYmd1", I4(20240501)}});
    for (int32_t id = 9001; id <= 9003; ++id) {
      Insert("NJucd", {{"NJucdID", I4(id)},
                       {"NJucdNHedID", I4(900)},
                       {"NJucdDkbn", I2(80)},
                       {"NJucdEda", I2(id - 9001)},
                       {"NJucdMkbn", I2(0)},
                       {"NJucdMei", Text("品")},
                       {"NJucdSuryo", Cy("10")},
                       {"NJucdHaraiRuikei", Cy("0")}});
    }
  }
  // Every value of every row of `rows`, row by row.
  static std::string Rows(ado::Recordset& rows) {
    // Field names are part of the text, so a difference in the columns shows up as well as one in
    // the values. The walk moves the recordset's cursor and leaves it at the end.
    std::string text;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
      for (int32_t i = 0; i < rows.FieldCount(); ++i)
        text += rows.Field(i).name + "=" + Cell(rows.GetValue(i)) + " ";
      text += "\n";
    }
    return text;
  }
  // The working row of line `id` ships `shipped` in all.
  static void Ship(OrderLines& lines, int32_t id, const char* shipped) {
    // The quantity is a total and not an addition, so shipping "1" and then "2" leaves 2. Update
    // ends the edit of the row, and that alone does not write it back.
    ado::Recordset& line = lines.Working(id);
    line.SetValue("NJucdHaraiRuikei", Cy(shipped));
    line.Update();
  }
  static std::string StoredRows() {
    // The fixed order by id keeps the two runs comparable, and the program class is read so that a
    // difference in that column is caught too.
    database::Statement read = session().Prepare(
        "SELECT NJucdID, NJucdMei, NJucdHaraiRuikei, NJucdProgramClass FROM NJucd ORDER BY "
        "NJucdID");
    std::string text;
    while (read.Step()) {
      for (int i = 0; i < 4; ++i)
        text += Cell(read.Get(i)) + " ";
      text += "\n";
    }
    return text;
  }
};

TEST_F(ShipmentOrderLines, InPlaceChangesWriteAndKeepWhatWorkingCopiesDo) {
  struct Case {
    const char* name;
    std::function<void(OrderLines&)> road;
  };
  // The roads include ones that stop halfway, such as a change without WriteBack or without Flush.
  // There the in-place way is most likely to differ, because it has already touched the stored row
  // that a working copy would have left alone.
  const Case cases[] = {
      {"a line shipped and written back",
       [&](OrderLines& lines) {
         Ship(lines, 9001, "3");
         lines.WriteBack(9001, "J9460", 0);
         lines.Flush();
       }},
      {"a line changed but not written back",
       [&](OrderLines& lines) {
         Ship(lines, 9001, "3");
         Ship(lines, 9002, "4");
         lines.WriteBack(9002, "J9460", 0);
         lines.Flush();
       }},
      {"a NULL where a text was, which is not copied",
       [&](OrderLines& lines) {
         Ship(lines, 9001, "3");
         ado::Recordset& line = lines.Working(9001);
         line.SetValue("NJucdMei", com::Variant::Null());
         line.Update();
         lines.WriteBack(9001, "J9460", 0);
         lines.Flush();
       }},
      {"a line shipped twice, flushed each time",
       [&](OrderLines& lines) {
         Ship(lines, 9003, "1");
         lines.WriteBack(9003, "J9460", 0);
         lines.Flush();
         Ship(lines, 9003, "2");
         lines.WriteBack(9003, "J9461", 0);
         lines.Flush();
       }},
      {"changes never flushed", [&](OrderLines& lines) { Ship(lines, 9001, "3"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string held[2];
    std::string stored[2];
    for (const OrderLines::Changes changes :
         {OrderLines::Changes::Copied, OrderLines::Changes::InPlace}) {
      // Slot 0 holds the run with copies and slot 1 the run in place.
      const auto at = static_cast<size_t>(changes == OrderLines::Changes::InPlace);
      InsertOrder();
      ASSERT_EQ(Run([&](const ShipmentCall& call) {
                  {
                    // The inner block destroys `lines` before the held rows are read, so whatever
                    // its end does to unfinished changes is part of the comparison. The read must
                    // still happen inside the same call, since it is that call's view of the order
                    // that is compared.
                    OrderLines lines(call, 900, false, changes);
                    c.road(lines);
                  }
                  held[at] = Rows(*nuvnsykregist::regist::StoredOrderLines(call, 900));
                }),
                com::S_OK);
      // Read after Run has returned, so this is what the finished call left in the database.
      stored[at] = StoredRows();
    }
    EXPECT_EQ(held[1], held[0]);
    EXPECT_EQ(stored[1], stored[0]);
  }
}

}  // namespace
