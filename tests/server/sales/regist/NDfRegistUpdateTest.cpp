// Updating sales-side slips through the registering class as a client calls it: a slip saved
// again and again keeps one current version and an intact history, and counts in balances, stock
// and monthly totals exactly as its last version inserted once; a version already replaced or
// deleted is refused, also when two clerks save the same version at once; a failure anywhere
// leaves the database as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SlipSavingFixture.h"
#include "platform/complus/RequestKey.h"
#include "platform/database/Database.h"
#include "platform/database/Names.h"
#include "platform/database/Statement.h"
#include "platform/win/Registry.h"

namespace {

using namespace ndfregist_test;

// Three versions of one slip: the lines, quantities and (for the last) the date change.
struct VersionCase {
  const char* name;
  int16_t kind;
  // Called with 0, 1 and 2 for the successive saves, and with 2 once more for the single insert
  // they are compared with. Each call has to give a new slip, because Carry writes ids into the
  // header it gets.
  std::function<ClientSlip(int version)> make;
  // How many live slips one save leaves behind: 2 for the offsetting payment, whose counter slip
  // is counted too.
  int slipsPerVersion = 1;    // with its counter slip
  // The update test takes any text here to mean that the slip is saved awaiting approval, and
  // expects other condition classes for it. A setting that has nothing to do with approval would
  // need a separate flag.
  const char* settings = "";  // company settings the slip is saved under
};

// Adds to the insert and delete fixture what a client does when it saves a slip again: it sends
// the id, number and links it read together with new contents.
class SlipUpdate : public SlipInsertDelete {
 protected:
  // UpdateNDenpyo2 of the stored version `stored` (a written header) with `slip`, which carries
  // the number and counter slip the client read; the new header (null when none came back).
  static ado::RecordsetPtr Update(const ado::Recordset& stored, int16_t kind, ClientSlip slip,
                                  com::HRESULT* hr = nullptr) {
    Carry(stored, slip);
    com::IDispatch* out = nullptr;
    const com::HRESULT result = Regist()->UpdateNDenpyo2(
        stored.GetValue("NDfhID").ToI4(), stored.GetValue("NDfhDfhID").ToI4(), kind,
        slip.header.get(), slip.lines.get(), "PC1", "J6360", 0, "", &out);
    // A caller that passes `hr` judges the result itself, as the refusal and failure tests do.
    // Without it anything but S_OK fails the test here, with the error text.
    if (hr != nullptr)
      *hr = result;
    else
      EXPECT_EQ(result, com::S_OK) << LastError();
    // Adopt takes over the header the call handed out. A null result means that none came back,
    // which the refusal tests check for.
    return out != nullptr ? Adopt(out) : ado::RecordsetPtr();
  }
  // What a client sends back of the version it read: its id, number and links.
  static void Carry(const ado::Recordset& stored, ClientSlip& slip) {
    // NDfhPrevID is not among the columns sent back: the link to the replaced version is for the
    // update to set, and the history check relies on that.
    for (const char* column : {"NDfhID", "NDfhOldID", "NDfhDenno", "NDfhDfhID", "NDfhDfhID2"})
      slip.header->SetValue(column, stored.GetValue(column));
    // Kind 70, the transfer, does not send its counter slip link back; its header keeps what the
    // builder put there.
    if (slip.header->GetValue("NDfhDkbn").ToI4() != 70)
      slip.header->SetValue("NDfhNMithID", stored.GetValue("NDfhNMithID"));
    slip.header->Update();
  }
  static std::string Id(const ado::Recordset& written) {
    return std::to_string(written.GetValue("NDfhID").ToI4());
  }
  // Everything a slip's effects reach: every table but the slips' own rows.
  static std::string Effects() { return Tables(kOwnTables); }

  // Version v of a goods slip has v + 1 lines of quantity v + 2, so the saves change both the
  // number of lines and the quantities: 1 line of 2, 2 lines of 3, 3 lines of 4. Version 2 also
  // moves the date from 10 to 20 May, so effects tied to the date have to move with it.
  static std::vector<VersionCase> VersionCases() {
    const auto goods = [](int16_t kind, int32_t partner) {
      return [kind, partner](int version) {
        ClientSlip slip =
            Slip(kind, partner, version + 1, {{"NDfhYmd1", L(version == 2 ? 20240520 : 20240510)}},
                 {{"NDfSuryo", M(std::to_string(version + 2))}});
        return slip;
      };
    };
    return {
        {"sales", 50, goods(50, sample::kCustomerOsaka)},
        {"purchase", 10, goods(10, sample::kSupplierHokkaido)},
        {"goods issue", 30, goods(30, sample::kCustomerOsaka)},
        {"payment offsetting a customer's deposit", 20,
         [](int version) {
           // Only the amount of the first line differs between versions: 1000, 1100 and 1200. The
           // transfer case goes further and saves the same contents three times, which must not
           // add up either.
           ClientSlip slip = Offsetting();
           slip.lines->MoveFirst();
           slip.lines->SetValue("NDfKingaku", M(std::to_string(1000 + 100 * version)));
           slip.lines->Update();
           return slip;
         },
         2},
        {"transfer", 70, [](int) { return Transfer(); }},
        // Saved awaiting approval: the stored and the new version count in the stock only as
        // slips without an id, and move no totals.
        {"sales awaiting approval", 50, goods(50, sample::kCustomerOsaka), 1,
         "UPDATE CompLast SET CompLastDenApproveModeUriage = 1"},
        {"purchase awaiting approval", 10, goods(10, sample::kSupplierHokkaido), 1,
         "UPDATE CompLast SET CompLastDenApproveModeShiire = 1"},
    };
  }
};

// The effects are dumped after one insert and two updates, then the slip is deleted, its last
// version is inserted once and the dump is taken again. Any share of a replaced version that was
// not taken back, or was taken back twice, makes the two differ.
TEST_F(SlipUpdate, SlipUpdatedTwiceCountsAsItsLastVersionInsertedOnce) {
  for (const VersionCase& c : VersionCases()) {
    SCOPED_TRACE(c.name);
    if (*c.settings != '\0')
      Execute(c.settings);
    // Counts are compared with this starting value, so slips that were there before the case do
    // not matter.
    const int32_t liveBefore = LiveSlips();
    const ado::RecordsetPtr first = Insert(c.kind, c.make(0));
    ASSERT_TRUE(first);
    // Each update has to start from the header the save before it returned, since an id that has
    // been replaced is refused.
    const ado::RecordsetPtr second = Update(*first, c.kind, c.make(1));
    ASSERT_TRUE(second);
    const ado::RecordsetPtr third = Update(*second, c.kind, c.make(2));
    ASSERT_TRUE(third);

    // One current version; the history links every version to the one it replaced and to the
    // first, and keeps the number.
    EXPECT_EQ(LiveSlips(), liveBefore + c.slipsPerVersion);
    const bool awaiting = *c.settings != '\0';
    // The condition class of a replaced version depends on how it was saved: 9 when it counted, 10
    // when it was awaiting approval. The current version has 1 or 0 in the same two situations.
    const std::string retired = awaiting ? "10" : "9";
    const std::string number = first->GetValue("NDfhDenno").ToText();
    // Gives one line as Rows prints it, every cell followed by a bar. With ids 5, 6 and 7 and
    // number 1 the three lines are 5|0|5|9|1|, 6|5|5|9|1| and 7|6|5|1|1|: the first version has no
    // predecessor and is its own history id.
    const auto version = [&](const ado::Recordset& v, const std::string& prev,
                             const std::string& condition) {
      return Id(v) + "|" + prev + "|" + Id(*first) + "|" + condition + "|" + number + "|\n";
    };
    EXPECT_EQ(Rows("SELECT NDfhID, NDfhPrevID, NDfhOldID, NDfhConditionClass, NDfhDenno FROM NDfh "
                   "WHERE NDfhOldID = " +
                   Id(*first) + " ORDER BY NDfhID"),
              version(*first, "0", retired) + version(*second, Id(*first), retired) +
                  version(*third, Id(*second), awaiting ? "0" : "1"));
    // The lines have to be retired with their headers. A line of a replaced version left in class
    // 0 or 1 would still look current to queries that go by the class of the line.
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM NDf WHERE NDfConditionClass IN (0, 1) AND NDfNHedID IN (" +
              Id(*first) + ", " + Id(*second) + ")")
            .ToI4(),
        0);
    // The reader finds the slip by its history id at its newest version.
    const ReadBack back = ReadByOldId(first->GetValue("NDfhID").ToI4(), c.kind);
    ASSERT_EQ(back.hr, com::S_OK);
    EXPECT_EQ(back.H("NDfhID").ToI4(), third->GetValue("NDfhID").ToI4());
    EXPECT_EQ(back.H("NDfhPrevID").ToI4(), second->GetValue("NDfhID").ToI4());
    // Rows of kind 72 are stored under the same header but are not among the lines the reader
    // returns, so they are left out of the count.
    EXPECT_EQ(
        back.Lines()->RecordCount(),
        Value("SELECT COUNT(*) FROM NDf WHERE NDfDkbn <> 72 AND NDfNHedID = " + Id(*third)).ToI4());
    // Taken before the deletion below, which changes the same tables.
    const std::string updated = Effects();

    // The same slip deleted and its last version inserted once: every balance, stock row and
    // monthly total as after the updates.
    ASSERT_EQ(Delete(*third, c.kind), com::S_OK) << LastError();
    const ado::RecordsetPtr once = Insert(c.kind, c.make(2));
    ASSERT_TRUE(once);
    EXPECT_EQ(Effects(), updated);
    // Removes the slip so that the next case starts from the same number of live slips, which the
    // line after it confirms.
    ASSERT_EQ(Delete(*once, c.kind), com::S_OK) << LastError();
    EXPECT_EQ(LiveSlips(), liveBefore);
    // Both modes go back to 0; otherwise the approval setting of one case would still hold for the
    // next.
    Execute(
        "UPDATE CompLast SET CompLastDenApproveModeUriage = 0, CompLastDenApproveModeShiire = 0");
  }
}

// A write under a registration key stores the key beside the id of the slip it wrote: the new
// slip's for an insert, the new version's for an update.
TEST_F(SlipUpdate, AKeyNamesTheVersionItsWriteStored) {
  const auto make = [](int version) {
    return Slip(50, sample::kCustomerOsaka, 1, {{"NDfhYmd1", L(20240510)}},
                {{"NDfSuryo", M(std::to_string(version + 2))}});
  };
  const std::string inserted = "{0B6E2D7C-4A1F-4E3B-8C95-2F7A1D3E5B60}";
  const std::string updated = "{0B6E2D7C-4A1F-4E3B-8C95-2F7A1D3E5B61}";
  ado::RecordsetPtr first, second;
  {
    // The key lives as long as this object, and the braces limit that to a single write. The
    // update below therefore runs under its own key.
    const complus::RequestKey key(inserted);
    first = Insert(50, make(0));
  }
  ASSERT_TRUE(first);
  {
    const complus::RequestKey key(updated);
    second = Update(*first, 50, make(1));
  }
  ASSERT_TRUE(second);
  // With equal ids the check below could not tell the new version's id from that of the version it
  // replaced.
  ASSERT_NE(Id(*first), Id(*second));
  // The two keys differ in their last digit, 0 and 1, so sorting by key puts the insert's row
  // first.
  EXPECT_EQ(Rows("SELECT RegistKeyValue, RegistKeySlipID FROM RegistKey ORDER BY RegistKeyValue"),
            inserted + "|" + Id(*first) + "|\n" + updated + "|" + Id(*second) + "|\n");
}

TEST_F(SlipUpdate, PriceTimeIsTheClientsUnlessTheSlipDateMoves) {
  // Days since 1899-12-30 with the time as a fraction: .5 is noon. The value lies about a year
  // before the clock's, so the two stamps cannot be confused.
  const double kept = 45000.5;
  const double now = 45383.375;  // the fake clock: 2024-04-01 09:00
  // Every slip here arrives with the client's stamp, so a different stored value shows that the
  // server replaced it.
  const auto line = [&](int16_t kind, int32_t partner, int32_t date) {
    return Slip(kind, partner, 1, {{"NDfhYmd1", L(date)}},
                {{"NDfTankaDT", com::Variant::Date(kept)}});
  };
  // Relies on the slip having one line, so that the query gives a single stamp.
  const auto stamp = [](const ado::Recordset& written) {
    return Value("SELECT NDfTankaDT FROM NDf WHERE NDfNHedID = " + Id(written)).ToR8();
  };
  ado::RecordsetPtr sales = Insert(50, line(50, sample::kCustomerOsaka, 20240510));
  ASSERT_TRUE(sales);
  EXPECT_DOUBLE_EQ(stamp(*sales), now) << "a new slip's price is set now";
  sales = Update(*sales, 50, line(50, sample::kCustomerOsaka, 20240510));
  ASSERT_TRUE(sales);
  EXPECT_DOUBLE_EQ(stamp(*sales), kept) << "same date: the client's stamp";
  // The date is compared with that of the stored version: 20240510 was saved last, 20240520 comes
  // in, and the stamp becomes the current time although the client sent its own.
  sales = Update(*sales, 50, line(50, sample::kCustomerOsaka, 20240520));
  ASSERT_TRUE(sales);
  EXPECT_DOUBLE_EQ(stamp(*sales), now) << "the date moved";
  ado::RecordsetPtr issue = Insert(30, line(30, sample::kCustomerOsaka, 20240510));
  ASSERT_TRUE(issue);
  // The date moves here as well, yet the stamp is stored as 0: for kind 30 neither the client's
  // time nor the clock's is kept.
  issue = Update(*issue, 30, line(30, sample::kCustomerOsaka, 20240520));
  ASSERT_TRUE(issue);
  EXPECT_DOUBLE_EQ(stamp(*issue), 0) << "kinds without prices by time";
}

// Two identical orders are used. One goes through an insert and two updates, the other gets the
// last version inserted once, and afterwards both orders and both movements of stock have to
// agree.
TEST_F(SlipUpdate, SlipMadeFromAnOrderCountsOnTheOrderAsItsLastVersionInsertedOnce) {
  // An order of 10 that the slip takes whole (NDfSiji 1): each save closes the order line at
  // what the slip sold.
  const auto makeOrder = [] {
    const int32_t order = InsertRow("NJuch", {{"NJuchDkbn", S(80)},
                                              {"NJuchDenku", S(0)},
                                              {"NJuchYmd1", L(20240501)},
                                              {"NJuchCheckDate", L(0)},
                                              {"NJuchCloseDate", L(0)},
                                              {"NJuchConditionClass", S(1)},
                                              {"NJuchNMithID", L(0)},
                                              {"NJuchLink1OldID", L(sample::kCustomerOsaka)},
                                              {"NJuchTax", S(0)}});
    // The line starts open, with 10 ordered at 100 for 1000 and nothing sold yet.
    const int32_t line = InsertRow("NJucd", {{"NJucdNHedID", L(order)},
                                             {"NJucdDkbn", S(80)},
                                             {"NJucdEda", S(1)},
                                             {"NJucdMkbn", S(0)},
                                             {"NJucdSketa", S(0)},
                                             {"NJucdNSmsmOldID", L(sample::kProductTea)},
                                             {"NJucdNEmsSoOldID", L(sample::kWarehouseMain)},
                                             {"NJucdSuryo", M("10")},
                                             {"NJucdRuikei", M("0")},
                                             {"NJucdHaraiRuikei", M("0")},
                                             {"NJucdSumiFlg", S(0)},
                                             {"NJucdTanka", M("100")},
                                             {"NJucdKingaku", M("1000")},
                                             {"NJucdKomi", S(0)},
                                             {"NJucdTax", S(0)}});
    return std::pair{order, line};
  };
  const auto [order, orderLine] = makeOrder();
  const auto [twin, twinLine] = makeOrder();
  // The slip names the order twice, by header id on its own header and by line id on its line.
  const auto fromOrder = [](int32_t header, int32_t line, const char* quantity) {
    return Slip(50, sample::kCustomerOsaka, 1, {{"NDfhNJuchID", L(header)}},
                {{"NDfNJucdID", L(line)}, {"NDfSiji", S(1)}, {"NDfSuryo", M(quantity)}});
  };
  // An order with its lines, every column but the ids that tell the two orders apart.
  const auto orderRows = [](int32_t header) {
    std::string dump;
    for (const std::string table : {"NJuch", "NJucd"}) {
      const std::string key = table == "NJuch" ? "NJuchID" : "NJucdNHedID";
      // The header is found by its own id and the lines by the id of their header. The fixed order
      // keeps the dumps of the two orders comparable.
      database::Statement rows = database::Database::ThreadSession()->Prepare(
          "SELECT * FROM " + table + " WHERE " + key + " = " + std::to_string(header) +
          " ORDER BY 1");
      while (rows.Step()) {
        for (int column = 0; column < rows.ColumnCount(); ++column) {
          const std::string& name = rows.ColumnName(column);
          // PostgreSQL names the columns in lower case.
          if (!database::SameName(name, "NJuchID") && !database::SameName(name, "NJucdID") &&
              !database::SameName(name, "NJucdNHedID"))
            dump += name + "=" + Cell(rows.Get(column)) + "|";
        }
        dump += "\n";
      }
    }
    return dump;
  };
  // The stock and backlog quantities of every product and warehouse, by column.
  const auto stock = [] {
    // The key joins the first two columns and the column name, so each quantity of each place is
    // compared on its own.
    std::map<std::string, double> sums;
    database::Statement rows =
        database::Database::ThreadSession()->Prepare("SELECT * FROM NZms ORDER BY 1, 2");
    while (rows.Step()) {
      const std::string place = Cell(rows.Get(0)) + "/" + Cell(rows.Get(1)) + "/";
      for (int column = 2; column < rows.ColumnCount(); ++column) {
        const com::Variant value = rows.Get(column);
        // Only numbers are kept, as the maps are subtracted from each other later; text, dates and
        // NULL are passed over.
        if (value.vt() == com::VT_CY || value.vt() == com::VT_R8 || value.vt() == com::VT_I4)
          sums[place + rows.ColumnName(column)] = value.ToR8();
      }
    }
    return sums;
  };
  const auto moved = [](const std::map<std::string, double>& from,
                        const std::map<std::string, double>& to) {
    // Gives `to` minus `from`. A place that is missing in `from` keeps its full value, and one
    // that is missing in `to` starts at 0 and comes out negative.
    std::map<std::string, double> delta = to;
    for (const auto& [column, value] : from)
      delta[column] -= value;
    return delta;
  };
  const auto orderLineState = [&] {
    return Rows(
        "SELECT NJucdRuikei, NJucdSuryo, NJucdKingaku, NJucdSumiFlg FROM NJucd WHERE "
        "NJucdID = " +
        std::to_string(orderLine));
  };
  // The starting point for measuring what the three saves together move.
  const auto stockBefore = stock();
  const ado::RecordsetPtr first = Insert(50, fromOrder(order, orderLine, "3"));
  ASSERT_TRUE(first);
  // The line was ordered at 10 and is closed at what was sold: sold 3, quantity cut to 3, amount 3
  // x 100 = 300, flag 1.
  EXPECT_EQ(orderLineState(), "3|3|300|1|\n");
  const ado::RecordsetPtr second = Update(*first, 50, fromOrder(order, orderLine, "5"));
  ASSERT_TRUE(second);
  // The 3 of the replaced version is taken back before the 5 is added; without that the line would
  // show 8 sold. The line also has to grow again from the 3 at which it had been closed.
  EXPECT_EQ(orderLineState(), "5|5|500|1|\n");
  const ado::RecordsetPtr third = Update(*second, 50, fromOrder(order, orderLine, "4"));
  ASSERT_TRUE(third);
  EXPECT_EQ(orderLineState(), "4|4|400|1|\n");
  const auto stockUpdated = stock();
  // Two empty maps would compare equal and the check of the movements would prove nothing.
  ASSERT_FALSE(stockUpdated.empty());

  // The twin order, the last version inserted once: the same order line, header and backlog.
  const ado::RecordsetPtr once = Insert(50, fromOrder(twin, twinLine, "4"));
  ASSERT_TRUE(once);
  EXPECT_EQ(orderRows(order), orderRows(twin));
  // The right side is the net movement of all three saves, the left side that of the single
  // insert. They match only if the shares of 3 and 5 were taken back in full.
  EXPECT_EQ(moved(stockUpdated, stock()), moved(stockBefore, stockUpdated))
      << "the updates moved the stock and the backlog as much as the insert";
  ASSERT_EQ(Delete(*once, 50), com::S_OK) << LastError();

  // Saved again awaiting approval with more than the replaced version sold: the replaced
  // version's share is taken back, and the new one counts only once approved.
  Execute("UPDATE CompLast SET CompLastDenApproveModeUriage = 1");
  // The replaced version sold 4. That share goes back and the 6 is not added, so the sold quantity
  // falls to 0 and not to 6 or 2.
  const ado::RecordsetPtr awaiting = Update(*third, 50, fromOrder(order, orderLine, "6"));
  ASSERT_TRUE(awaiting);
  EXPECT_EQ(awaiting->GetValue("NDfhConditionClass").ToI4(), 0);
  EXPECT_EQ(
      Value("SELECT NJucdRuikei FROM NJucd WHERE NJucdID = " + std::to_string(orderLine)).ToText(),
      "0");
  // The waiting slip had added nothing to the order, so deleting it must take nothing off: the
  // quantity stays 0 instead of dropping to -6.
  ASSERT_EQ(Delete(*awaiting, 50), com::S_OK) << LastError();
  EXPECT_EQ(
      Value("SELECT NJucdRuikei FROM NJucd WHERE NJucdID = " + std::to_string(orderLine)).ToText(),
      "0");
}

// Every case makes one call that has to fail with a given code and text, and the dump of all
// tables must be the same before and after it.
TEST_F(SlipUpdate, RefusedUpdateWritesNothingAndHandsNoHeaderBack) {
  // The slip most cases aim at. It is current and can be updated, so each refusal comes from what
  // the case changes, and the last line of the test saves it for real.
  const ado::RecordsetPtr sales = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(sales);
  const ado::RecordsetPtr replaced = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(replaced);
  const ado::RecordsetPtr current = Update(*replaced, 50, Slip(50, sample::kCustomerOsaka, 2));
  ASSERT_TRUE(current);
  const ado::RecordsetPtr deleted = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(deleted);
  ASSERT_EQ(Delete(*deleted, 50), com::S_OK) << LastError();
  const ado::RecordsetPtr approved = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(approved);
  // Approval is written straight into the table, as a check date and a user on the header.
  Execute("UPDATE NDfh SET NDfhCheckDate = 20240511, NDfhCheckUserID = 'admin' WHERE NDfhID = ?",
          {approved->GetValue("NDfhID")});
  const ado::RecordsetPtr payment = Insert(20, Offsetting());
  ASSERT_TRUE(payment);
  // A second payment is needed only for its counter slip, which one case borrows.
  const ado::RecordsetPtr otherPayment = Insert(20, Offsetting());
  ASSERT_TRUE(otherPayment);

  // The date is set after the slip is built, so it wins over any NDfhYmd1 among the other values.
  const auto redated = [](int32_t date, Values more = {}) {
    ClientSlip slip = Slip(50, sample::kCustomerOsaka, 1, more);
    slip.header->SetValue("NDfhYmd1", L(date));
    slip.header->Update();
    return slip;
  };
  struct Case {
    const char* name;
    std::function<com::HRESULT()> call;
    com::HRESULT hr;
    std::string text;
  };
  const auto update = [&](const ado::RecordsetPtr& stored, int16_t kind, ClientSlip slip) {
    // The slip is built when the table of cases is set up but sent when the case runs. `stored` is
    // held by reference, so the recordset pointers above must outlive the cases.
    return [&stored, kind, slip] {
      com::HRESULT hr = com::S_OK;
      EXPECT_FALSE(Update(*stored, kind, slip, &hr));
      return hr;
    };
  };
  // One text answers several situations: replaced, deleted, of another kind, or with a counter or
  // journal slip that is not the version's own.
  const std::string changed = "対象の伝票は既に修正・削除されています。";
  const std::vector<Case> cases = {
      {"a version already replaced", update(replaced, 50, Slip(50, sample::kCustomerOsaka)),
       nuvndfregist::NDFREG_E_HEAD_INFO, changed},
      {"a deleted slip", update(deleted, 50, Slip(50, sample::kCustomerOsaka)),
       nuvndfregist::NDFREG_E_HEAD_INFO, changed},
      {"another kind's id", update(sales, 10, Slip(10, sample::kSupplierHokkaido)),
       nuvndfregist::NDFREG_E_HEAD_INFO, changed},
      {"approved", update(approved, 50, Slip(50, sample::kCustomerOsaka)),
       nuvndfregist::NDFREG_E_HEAD_INFO, "承認済みの伝票のため削除、修正はできません。"},
      {"a header naming another slip's counter slip",
       [&] {
         ClientSlip slip = Offsetting();
         Carry(*payment, slip);
         // Has to follow Carry, which puts the right counter slip in. For the same reason the case
         // calls the class directly: the Update helper would carry the right one over it again.
         slip.header->SetValue("NDfhNMithID", otherPayment->GetValue("NDfhNMithID"));
         slip.header->Update();
         com::IDispatch* out = nullptr;
         const com::HRESULT hr =
             Regist()->UpdateNDenpyo(payment->GetValue("NDfhID").ToI4(), 0, 20, slip.header.get(),
                                     slip.lines.get(), "J6360", 0, "", &out);
         EXPECT_EQ(out, nullptr);
         return hr;
       },
       nuvndfregist::NDFREG_E_HEAD_INFO, changed},
      {"moved onto the closing date",
       [&] {
         // Set inside the call, so it holds for this case alone. The slip is dated on the closing
         // date itself, which shows that this day is already closed.
         Execute("UPDATE CompLast SET CompLastDenCloseDateUri = 20240515");
         return update(sales, 50, redated(20240515))();
       },
       nuvndfregist::NDFREG_E_INVALID_DATE, "伝票日付が伝票締切日以前の日付です。"},
      // Provisional and keyed sales slips are held to the same dates as any other.
      {"a provisional delivery moved before the company's start",
       update(sales, 50, redated(20231231, {{"NDfhDenku", S(5)}})),
       nuvndfregist::NDFREG_E_INVALID_DATE, "伝票日付が過去領域を指しています。"},
      {"a keyed slip moved onto the closing date",
       [&] {
         Execute("UPDATE CompLast SET CompLastDenCloseDateUri = 20240515");
         return update(sales, 50, redated(20240515, {{"NDfhDenku", S(6)}}))();
       },
       nuvndfregist::NDFREG_E_INVALID_DATE, "伝票日付が伝票締切日以前の日付です。"},
      {"arriving before it is sold",
       update(sales, 50, redated(20240510, {{"NDfhYmd3", L(20240509)}})),
       nuvndfregist::NDFREG_E_INVALID_DATE, "売上日より前の着荷日の設定はできません。"},
      {"the stored version in a closed journal period",
       [&] {
         // The new date, 20240520, lies after the closing date, so the refusal can only come from
         // the date of the version being replaced.
         Execute("UPDATE CompLast SET CompLastSiwakeCloseDate = 20240510");
         return update(sales, 50, redated(20240520))();
       },
       nuvndfregist::NDFREG_E_INVALID_SIWAKE_DATE, "伝票日付が仕訳締切日以前を指しています。"},
      {"a customer that does not exist", update(sales, 50, Slip(50, 999999)),
       nuvndfregist::NDFREG_E_MST_NOT_EXIST, "存在しないマスターが入力されました。"},
      {"a journal slip that is not the version's",
       [&] {
         ClientSlip slip = Slip(50, sample::kCustomerOsaka);
         Carry(*sales, slip);
         com::IDispatch* out = nullptr;
         // The journal id is an argument of its own, and the Update helper would pass the stored
         // one, so the wrong id is given here directly.
         return Regist()->UpdateNDenpyo(sales->GetValue("NDfhID").ToI4(), 12345, 50,
                                        slip.header.get(), slip.lines.get(), "J6360", 0, "", &out);
       },
       nuvndfregist::NDFREG_E_HEAD_INFO, changed},
      {"no lines",
       [&] {
         ClientSlip slip = Slip(50, sample::kCustomerOsaka);
         // The header stays valid; the lines become a recordset without rows.
         slip.lines = NewLines();
         return update(sales, 50, slip)();
       },
       nuvndfregist::NDFREG_E_RSCOUNT, "レコードセットにレコードがありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Tables();
    EXPECT_EQ(c.call(), c.hr);
    EXPECT_EQ(LastError(), c.text);
    // Has to come before the comparison: some cases set a closing date after the first dump was
    // taken, and that setting would show up as a difference. It also opens the dates again for the
    // next case.
    Execute("UPDATE CompLast SET CompLastDenCloseDateUri = 0, CompLastSiwakeCloseDate = 0");
    EXPECT_EQ(Tables(), before);
  }

  // No place for the new header.
  ClientSlip slip = Slip(50, sample::kCustomerOsaka);
  Carry(*sales, slip);
  EXPECT_EQ(Regist()->UpdateNDenpyo(sales->GetValue("NDfhID").ToI4(), 0, 50, slip.header.get(),
                                    slip.lines.get(), "J6360", 0, "", nullptr),
            com::E_POINTER);
  // An update of the same version still succeeds, so the refusals left neither a changed version
  // nor anything else that blocks it.
  EXPECT_TRUE(Update(*sales, 50, Slip(50, sample::kCustomerOsaka))) << "nothing was left behind";
}

TEST_F(SlipUpdate, TwoClerksSavingOneVersionAtOnceOneWinsTheOtherIsRefused) {
  // The program lock is held by one save at a time: the other asks again until it gets it.
  win::Registry::SetDword(win::RegistryRoot::LocalMachine, "SOFTWARE\\Nuv\\NUVO\\SERVER",
                          "PlockRetryNum", 100000000);
  const ado::RecordsetPtr stored = Insert(50, Slip(50, sample::kCustomerOsaka));
  ASSERT_TRUE(stored);
  const int32_t id = stored->GetValue("NDfhID").ToI4();
  // The ids are read and the slips filled in before the threads start, so both clerks send the
  // same stored version.
  const int32_t journal = stored->GetValue("NDfhDfhID").ToI4();
  std::vector<ClientSlip> slips;
  for (int clerk = 0; clerk < 2; ++clerk) {
    // Clerk 0 sends one line and clerk 1 two, so the number of stored lines tells whose slip was
    // kept.
    slips.push_back(Slip(50, sample::kCustomerOsaka, clerk + 1));
    Carry(*stored, slips.back());
  }
  // Holds each thread back until both have created their object, so that the two calls start close
  // together.
  std::atomic<int> ready{0};
  // Each thread writes only the element of its own number, and the results are read after both
  // have been joined, so no lock is needed.
  com::HRESULT results[2] = {com::S_OK, com::S_OK};
  std::string texts[2];
  std::vector<std::thread> clerks;
  for (int clerk = 0; clerk < 2; ++clerk) {
    clerks.emplace_back([&, clerk] {
      com::ComPtr<INUVONDfRegist> regist;
      results[clerk] = com::CreateInstance("NUVOSVR.NUVONDfRegist.1", regist);
      // Counted even when the object could not be created; otherwise the other thread would wait
      // without end.
      ++ready;
      while (ready < 2)
        std::this_thread::yield();
      if (results[clerk] == com::S_OK) {
        com::IDispatch* out = nullptr;
        results[clerk] =
            regist->UpdateNDenpyo2(id, journal, 50, slips[clerk].header.get(),
                                   slips[clerk].lines.get(), "PC1", "J6360", 0, "", &out);
        // Read on the thread that made the call, directly after it.
        texts[clerk] = LastError();
        if (out != nullptr)
          Adopt(out);
      }
      // Sessions belong to a thread, so each clerk closes its own before the thread ends.
      database::Database::CloseThreadSession();
    });
  }
  for (std::thread& clerk : clerks)
    clerk.join();

  // If both calls failed this picks clerk 1 and the assertion below reports its error; if both
  // succeeded, the check of the loser fails.
  const int winner = results[0] == com::S_OK ? 0 : 1;
  ASSERT_EQ(results[winner], com::S_OK) << texts[winner];
  EXPECT_EQ(results[1 - winner], nuvndfregist::NDFREG_E_HEAD_INFO) << texts[1 - winner];
  EXPECT_EQ(texts[1 - winner], "対象の伝票は既に修正・削除されています。");
  // One current version, made from the winner's lines, replacing the stored one.
  EXPECT_EQ(Rows("SELECT NDfhPrevID, NDfhConditionClass FROM NDfh WHERE NDfhOldID = " +
                 std::to_string(id) + " AND NDfhID <> " + std::to_string(id)),
            std::to_string(id) + "|1|\n");
  // Counts the live lines of all versions of the slip: 1 if clerk 0 won, 2 if clerk 1 did. Lines
  // of the stored version that had not been retired, or lines from the loser, would raise the
  // number.
  EXPECT_EQ(Value("SELECT COUNT(*) FROM NDf WHERE NDfConditionClass = 1 AND NDfNHedID IN (SELECT "
                  "NDfhID FROM NDfh WHERE NDfhOldID = " +
                  std::to_string(id) + ")")
                .ToI4(),
            winner + 1);
}

// For each kind of slip and each writing component the same update is repeated with the failure
// one step later each time, until it gets through. A component asked three times thus gives three
// failed saves and then a good one.
TEST_F(SlipUpdate, FailureAtAnyStepOfAnUpdateLeavesTheDatabaseAsItWas) {
  struct Road {
    const char* name;
    int16_t kind;
    std::function<ClientSlip()> make;
  };
  const std::vector<Road> roads = {
      {"sales", 50, [] { return Slip(50, sample::kCustomerOsaka, 2); }},
      {"purchase", 10, [] { return Slip(10, sample::kSupplierHokkaido, 2); }},
      {"payment offsetting a customer's deposit", 20, [] { return Offsetting(); }},
  };
  for (const Road& road : roads) {
    ado::RecordsetPtr stored = Insert(road.kind, road.make());
    ASSERT_TRUE(stored);
    for (const WritingComponent& writer : Writers()) {
      SCOPED_TRACE(std::string(road.name) + ", " + writer.name);
      ado::RecordsetPtr written;
      // The usual way out is the break below. The condition also ends the loop if a header comes
      // back although the failure was reached, which the checks inside report.
      for (int failAt = 1; !written; ++failAt) {
        SCOPED_TRACE(failAt);
        const std::string before = Tables();
        com::HRESULT hr = com::S_OK;
        {
          // Lives in this block only, so the component works normally again before the tables are
          // compared.
          FailingFrom failing(writer.module, writer.clsid, failAt);
          written = Update(*stored, road.kind, road.make(), &hr);
          // Fewer requests than `failAt` mean that the failing point was not reached, so this save
          // has to have succeeded and no later step is left to try.
          if (failing.asked() < failAt) {
            ASSERT_EQ(hr, com::S_OK) << LastError();
            break;
          }
        }
        EXPECT_TRUE(com::FAILED(hr));
        EXPECT_FALSE(written);
        EXPECT_EQ(Tables(), before);
        // Stops the loop if the update keeps failing however late the failure is set.
        ASSERT_LT(failAt, 60);
      }
      ASSERT_TRUE(written);
      // The save that got through replaced the stored version, so the next component has to start
      // from the new one; the old id would be refused.
      stored = written;
    }
  }
}

}  // namespace
