// Approving order slips and withdrawing approvals through the registering class: the stamps and
// condition classes stored, the refusals in both answer modes, the linked-slip guard, and the
// approver always being the caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderMasters.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/complus/TestCaller.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/tools/Dates.h"

namespace {

using njuc_test::Column;
using njuc_test::I2;
using njuc_test::I4;
using namespace nuvnjucregist;

// Two known users stand on either side of the permission check: tanaka holds the rights for
// programs 11 and 20, suzuki does not. A refusal for suzuki is therefore about the right and not
// about an unknown user.
class OrderApproval : public njuc_test::OrderTest {
 protected:
  void SetUp() override {
    OrderTest::SetUp();
    nuvo_test::AddSiteUser("suzuki");
    // The two modes decide what a withdrawal does to the condition class: with 1, set for received
    // orders, the slip goes back to class 0; with 0, set for purchase orders, it stays at 1.
    Insert("CompLast", {{"CompLastID", I4(1)},
                        {"CompLastDenApproveModeJucyu", I2(1)},
                        {"CompLastDenApproveModeCyumon", I2(0)}});
    // tanaka may approve and close order-received slips (11) and purchase orders (20); suzuki
    // may do neither.
    for (const int program : {11, 20}) {
      Insert("UserAuthority", {{"UserAuthorityUserID", com::Variant("tanaka")},
                               {"UserAuthorityProgram", I4(program)},
                               {"UserAuthorityRights", I4(7)}});
    }
    Insert("UserAuthority", {{"UserAuthorityUserID", com::Variant("suzuki")},
                             {"UserAuthorityProgram", I4(0)},
                             {"UserAuthorityRights", I4(1)}});
  }

  static void Slip(int32_t id, int16_t kind, std::vector<Column> more = {}) {
    std::vector<Column> columns = {{"NJuchUpdateTime", com::Variant::Date(45000.5)},
                                   {"NJuchCheckUserID", com::Variant("")}};
    Merge(columns, std::move(more));
    InsertOrder(id, kind, columns);
    InsertOrderLine(id * 10, id, kind, 0);
  }
  // The stored stamp: "checkDate|user|class", and the line's class.
  static std::string Stamp(int32_t id) {
    // A slip that is not approved reads "0||0|0": no date, an empty user, and class 0 on header
    // and line. Reading both classes shows whether the line follows its header.
    const std::string where = " FROM NJuch WHERE NJuchID = " + std::to_string(id);
    return Value("SELECT NJuchCheckDate" + where).ToText() + "|" +
           Value("SELECT NJuchCheckUserID" + where).ToText() + "|" +
           Value("SELECT NJuchConditionClass" + where).ToText() + "|" +
           Value("SELECT NJucdConditionClass FROM NJucd WHERE NJucdNHedID = " + std::to_string(id))
               .ToText();
  }
  // ApproveDenpyo2's answer: "hr|HResult|Message".
  static std::string Approve2(int32_t id, int16_t kind, bool approve, const com::Variant& time,
                              const char* user = "tanaka") {
    com::IDispatch* out = nullptr;
    // The approve flag is passed as -1 for true and 0 for false.
    const com::HRESULT hr = Regist()->ApproveDenpyo2("", kind, approve ? -1 : 0, id, time, user,
                                                     "PC", "J5240", 0, &out);
    std::string text = std::to_string(hr);
    // A recordset comes back only when the outcome is reported as an answer. A raised error leaves
    // the pointer null, and the text is then the code alone.
    if (out != nullptr) {
      const ado::RecordsetPtr result(static_cast<ado::Recordset*>(out));
      result->MoveFirst();
      text +=
          "|" + result->GetValue("HResult").ToText() + "|" + result->GetValue("Message").ToText();
    }
    return text;
  }
};

// As the caller's update time, 0 switches off the comparison with the stored one. The stored time
// must still be valid: slip 4, whose time is NULL, is refused even with this value.
const com::Variant kNoCheck(0.0);

// Approval goes through ApproveDenpyo and withdrawal through ApproveDenpyo2, so both entry points
// are seen to change the same stamps. For kind 85 the withdrawal clears date and user but leaves
// class 1 on header and line.
TEST_F(OrderApproval, ApproveAndWithdrawStampTheCaller) {
  const std::string today = std::to_string(nuvtools::Today());
  struct Case {
    const char* name;
    int16_t kind;
    std::string afterApproval;
    std::string afterWithdrawal;
  };
  const std::vector<Case> cases = {
      {"order received, approval reflects (mode 1)", 80, today + "|tanaka|1|1", "0||0|0"},
      {"purchase order, mode 0 keeps it reflected", 85, today + "|tanaka|1|1", "0||1|1"},
  };
  int32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a slip of its own, so no stamp is left over from the case before.
    Slip(++id, c.kind);
    const std::string before = Stamp(id);
    EXPECT_EQ(Regist()->ApproveDenpyo("", c.kind, -1, id, kNoCheck, "tanaka"), com::S_OK)
        << LastError();
    EXPECT_EQ(Stamp(id), c.afterApproval);
    EXPECT_EQ(Approve2(id, c.kind, false, kNoCheck),
              std::to_string(com::S_OK) + "|0|承認を解除しました。");
    EXPECT_EQ(Stamp(id), c.afterWithdrawal);
    // The full round trip is compared only for kind 80, because a purchase order in mode 0 keeps
    // class 1 after the withdrawal.
    if (c.kind == 80) {
      EXPECT_EQ(Stamp(id), before);
    }  // approval and its withdrawal leave the slip as it was
  }
}

// ApproveDenpyo returns every refusal as its result code. ApproveDenpyo2 returns S_OK and puts
// code and message into a recordset for the ordinary refusals, but still raises those about
// invalid data or an unknown user.
TEST_F(OrderApproval, RefusalsInBothModes) {
  Slip(1, 80);
  Slip(2, 80, {{"NJuchCheckDate", I4(20240511)}, {"NJuchCheckUserID", com::Variant("tanaka")}});
  Slip(3, 80, {{"NJuchConditionClass", I2(5)}});
  Slip(4, 80, {{"NJuchUpdateTime", com::Variant::Null()}});
  struct Case {
    const char* name;
    int32_t id;
    bool approve;
    // A time of 45000.6 is 0.1 day, or 2 hours 24 minutes, after the stored 45000.5 and counts as
    // stale. Adding 0.2 / 86400 is a fifth of a second, which passes as equal, so that case gets
    // as far as the refusal for the missing right.
    com::Variant time;
    const char* user;
    // The account that makes the call, separate from the user name passed as an argument. Naming
    // tanaka while calling as suzuki is refused, so the name of a user with the right is not
    // enough.
    const char* caller;
    com::HRESULT hr;
    const char* text;
    // True where ApproveDenpyo2 also fails with the code itself and gives no recordset.
    bool raisedInBoth;
  };
  const std::vector<Case> cases = {
      {"deleted slip", 9, true, kNoCheck, "tanaka", "tanaka", NJUCREG_E_HEAD_INFO,
       "対象の伝票は既に削除されています。", false},
      {"stale slip", 1, true, com::Variant::Date(45000.6), "tanaka", "tanaka", NJUCREG_E_HEAD_INFO,
       "伝票の状態が最新ではないので承認(承認解除)"
       "できません。\n最新の伝票を取得しなおしてください。",
       false},
      {"update time as text", 1, true, com::Variant("2024/05/10"), "tanaka", "tanaka",
       NJUCREG_E_HEAD_INFO, "更新日付情報が不正です。", true},
      {"stored time missing", 4, true, kNoCheck, "tanaka", "tanaka", NJUCREG_E_HEAD_INFO,
       "更新日付情報が不正です。", true},
      {"invalid condition class", 3, true, kNoCheck, "tanaka", "tanaka", NJUCREG_E_HEAD_INFO,
       "伝票の状態が不正です。", true},
      {"already approved", 2, true, kNoCheck, "tanaka", "tanaka", NJUCREG_E_HEAD_INFO,
       "伝票は既に承認されています。", false},
      {"already withdrawn", 1, false, kNoCheck, "tanaka", "tanaka", NJUCREG_E_HEAD_INFO,
       "伝票は既に承認解除されています。", false},
      {"unknown user", 1, true, kNoCheck, "nobody", "tanaka", NJUCREG_E_MST_NOT_EXIST,
       "ユーザーの取得に失敗しました。", true},
      {"user without the right", 1, true, kNoCheck, "suzuki", "suzuki", NJUCREG_E_PRG_LOCK,
       "伝票を承認(承認解除)する権限がありません。", false},
      {"another user's name", 1, true, kNoCheck, "tanaka", "suzuki", NJUCREG_E_PRG_LOCK,
       "伝票を承認(承認解除)する権限がありません。", false},
      {"same second counts as equal", 1, true, com::Variant::Date(45000.5 + 0.2 / 86400), "tanaka",
       "suzuki", NJUCREG_E_PRG_LOCK, "伝票を承認(承認解除)する権限がありません。", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    complus::testing::SetCallerAccountName(c.caller);
    const std::string before = Stamp(1) + Stamp(2);
    EXPECT_EQ(Regist()->ApproveDenpyo("", 80, c.approve ? -1 : 0, c.id, c.time, c.user), c.hr);
    // Read before the second call, which sets error information of its own when it raises.
    EXPECT_EQ(LastError(), c.text);
    const std::string second = Approve2(c.id, 80, c.approve, c.time, c.user);
    if (c.raisedInBoth) {
      EXPECT_EQ(second, std::to_string(c.hr));
    } else {
      EXPECT_EQ(second, std::to_string(com::S_OK) + "|" + std::to_string(c.hr) + "|" + c.text);
    }
    // Neither call may leave a trace on slip 1 or slip 2, which most of the cases aim at.
    EXPECT_EQ(Stamp(1) + Stamp(2), before);
  }
}

// In mode 1 the withdrawal would take the slip back to class 0, which is refused while sales slips
// or shipments made from it exist. Their own class does not matter: the sales slips here have
// class 1 and the shipment class 0, and both block.
TEST_F(OrderApproval, WithdrawalRefusedWhileSlipsAreMadeFromIt) {
  Slip(1, 80,
       {{"NJuchCheckDate", I4(20240511)},
        {"NJuchCheckUserID", com::Variant("tanaka")},
        {"NJuchConditionClass", I2(1)}});
  // Four linked slips are one more than the message lists: it gives 11, 12 and 13 and ends with an
  // ellipsis.
  for (const int number : {11, 12, 13, 14}) {
    Insert("NDfh", {{"NDfhID", I4(number)},
                    {"NDfhDkbn", I2(50)},
                    {"NDfhNJuchID", I4(1)},
                    {"NDfhDenno", I4(number)},
                    {"NDfhConditionClass", I2(1)}});
  }
  EXPECT_EQ(Regist()->ApproveDenpyo("", 80, 0, 1, kNoCheck, "tanaka"), NJUCREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(),
            "売上伝票が作成されている伝票を未反映伝票へ変更する承認解除はできません。\n"
            "売上伝票番号:11, 12, 13, …");
  // The sales slips have to go first, since the same call would otherwise be refused for them
  // again and the shipment would not show.
  session().Prepare("DELETE FROM NDfh").Execute();
  // Id 5 and number 77 differ, so the message shows that it lists slip numbers and not ids.
  Insert("NSykh", {{"NSykhID", I4(5)},
                   {"NSykhDkbn", I2(25)},
                   {"NSykhNJuchID", I4(1)},
                   {"NSykhDenno", I4(77)},
                   {"NSykhConditionClass", I2(0)}});
  EXPECT_EQ(Regist()->ApproveDenpyo("", 80, 0, 1, kNoCheck, "tanaka"), NJUCREG_E_HEAD_INFO);
  EXPECT_EQ(LastError(),
            "販売出荷伝票が作成されている伝票を未反映伝票へ変更する承認解除はできません。\n"
            "販売出荷伝票番号:77");
  session().Prepare("DELETE FROM NSykh").Execute();
  // With both kinds of linked slips gone, the same withdrawal succeeds, so they alone were the
  // reason for the refusals.
  EXPECT_EQ(Regist()->ApproveDenpyo("", 80, 0, 1, kNoCheck, "tanaka"), com::S_OK) << LastError();
  EXPECT_EQ(Stamp(1), "0||0|0");
}

// Closing: a reflected purchase order of one goods line, 10 ordered, 4 received, at 100 a piece;
// the stock table holds its open 6 on order.
class OrderClose : public OrderApproval {
 protected:
  void SetUp() override {
    OrderApproval::SetUp();
    Slip(1, 85, {{"NJuchConditionClass", I2(1)}, {"NJuchDenku", I2(0)}});
    // Slip has already stored a line with id 10 for slip 1; it is removed so that the line with
    // quantities can take that id.
    session().Prepare("DELETE FROM NJucd").Execute();
    // Of 10 ordered pieces 4 have arrived, so 6 are open, and at 100 each the open amount in
    // NJucdZan is 600. The stock row below carries the same 501 and 101 as this line and holds the
    // same 6 in NZmsHzan.
    Insert("NJucd", {{"NJucdID", I4(10)},
                     {"NJucdNHedID", I4(1)},
                     {"NJucdDkbn", I2(85)},
                     {"NJucdEda", I2(0)},
                     {"NJucdMkbn", I2(0)},
                     {"NJucdNSmsmOldID", I4(501)},
                     {"NJucdNEmsSoOldID", I4(101)},
                     {"NJucdSuryo", Cy(10)},
                     {"NJucdRuikei", Cy(4)},
                     {"NJucdHaraiRuikei", Cy(0)},
                     {"NJucdTanka", Cy(100)},
                     {"NJucdKingaku", Cy(1000)},
                     {"NJucdZan", Cy(600)},
                     {"NJucdSumiFlg", I2(0)},
                     {"NJucdSumiFlgType", I2(0)},
                     {"NJucdConditionClass", I2(1)}});
    Insert("NZms",
           {{"NZmsNSmsmOldID", I4(501)}, {"NZmsNEmsSoOldID", I4(101)}, {"NZmsHzan", Cy(6)}});
  }
  static com::Variant Cy(int64_t units) { return com::Variant(com::Currency::Int(units)); }
  // "closeDate|closer|Zan|SumiFlgType|NZmsHzan"
  static std::string State() {
    // NULL and EMPTY both become an empty part. The text has six parts, with NJuchNMithID between
    // SumiFlgType and NZmsHzan, so "0||600|0||6" means no close date, no closer, 600 open, type 0,
    // an empty NJuchNMithID and 6 on order.
    const auto text = [](const std::string& sql) {
      const com::Variant value = Value(sql);
      return value.IsNull() || value.IsEmpty() ? std::string() : value.ToText();
    };
    return text("SELECT NJuchCloseDate FROM NJuch WHERE NJuchID = 1") + "|" +
           text("SELECT NJuchCloseUserID FROM NJuch WHERE NJuchID = 1") + "|" +
           text("SELECT NJucdZan FROM NJucd WHERE NJucdID = 10") + "|" +
           text("SELECT NJucdSumiFlgType FROM NJucd WHERE NJucdID = 10") + "|" +
           text("SELECT NJuchNMithID FROM NJuch WHERE NJuchID = 1") + "|" +
           text("SELECT NZmsHzan FROM NZms");
  }
  // Works on slip 1 only and gives "hr|HResult|Message", or the code alone when the call raises. A
  // refused close therefore starts with 0, the value of S_OK, and carries the refusal in its
  // second part.
  static std::string Close(bool close, int16_t kind = 85, const char* user = "tanaka") {
    com::IDispatch* out = nullptr;
    const com::HRESULT hr =
        Regist()->CloseDenpyo("", kind, close ? -1 : 0, 1, kNoCheck, user, "PC", "P5240", 0, &out);
    std::string text = std::to_string(hr);
    if (out != nullptr) {
      const ado::RecordsetPtr result(static_cast<ado::Recordset*>(out));
      result->MoveFirst();
      text +=
          "|" + result->GetValue("HResult").ToText() + "|" + result->GetValue("Message").ToText();
    }
    return text;
  }
};

// Closing sets the open amount from 600 to 0, the type from 0 to 1 and the stock on order from 6
// to 0, and stamps date and user. The withdrawal must bring back the exact starting text, so
// nothing needed to restore the amounts may be lost by the close.
TEST_F(OrderClose, CloseRevertsTheOpenQuantityAndItsWithdrawalRestoresIt) {
  const std::string before = State();
  EXPECT_EQ(before, "0||600|0||6");
  EXPECT_EQ(Close(true), "0|0|取消しました。") << LastError();
  EXPECT_EQ(State(), std::to_string(nuvtools::Today()) + "|tanaka|0|1||0");
  // Repeating a close, or its withdrawal further down, is refused instead of applied twice, which
  // would move the stock by another 6.
  EXPECT_EQ(Close(true),
            "0|" + std::to_string(NJUCREG_E_HEAD_INFO) + "|伝票は既に取消されています。");
  // Kind 86 is closed as 85: its withdrawal finds the slip.
  EXPECT_EQ(Close(false, 86), "0|0|取消を解除しました。") << LastError();
  EXPECT_EQ(State(), before);
  EXPECT_EQ(Close(false),
            "0|" + std::to_string(NJUCREG_E_HEAD_INFO) + "|伝票は既に取消解除されています。");
}

// The changes are not undone between cases, so the order counts. The third case puts the class
// back to 1 before marking the slip as fully received, and the fourth clears that mark before
// adding the purchase slip.
TEST_F(OrderClose, RefusedClosesChangeNothing) {
  struct Case {
    const char* name;
    const char* change;
    const char* caller;
    com::HRESULT hr;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"another user's name", "", "suzuki", NJUCREG_E_PRG_LOCK,
       "伝票を取消(取消解除)する権限がありません。"},
      {"unreflected slip", "UPDATE NJuch SET NJuchConditionClass = 0", "tanaka",
       NJUCREG_E_HEAD_INFO, "対象の伝票は反映(承認)されていないため取消できません。"},
      {"fully received", "UPDATE NJuch SET NJuchConditionClass = 1, NJuchDenku = 1", "tanaka",
       NJUCREG_E_HEAD_INFO, "対象の伝票は既に全数入荷されています。"},
      {"an unreflected purchase slip refers to it",
       "UPDATE NJuch SET NJuchDenku = 0; INSERT INTO NDfh (NDfhID, NDfhDkbn, NDfhNJuchID, "
       "NDfhDenno, NDfhConditionClass) VALUES (5, 10, 1, 55, 0)",
       "tanaka", NJUCREG_E_HEAD_INFO,
       "未反映仕入伝票で参照されている発注伝票の取消はできません。\n仕入伝票番号:55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.change != '\0') {
      std::string sql = c.change;
      size_t start = 0;
      // Runs the statements one by one, split at "; ". When no separator is left, find gives npos,
      // substr takes the rest of the text, and start moves to the end to stop the loop. The fourth
      // case yields an UPDATE and an INSERT.
      while (start < sql.size()) {
        const size_t end = sql.find("; ", start);
        session().Prepare(sql.substr(start, end - start)).Execute();
        start = end == std::string::npos ? sql.size() : end + 2;
      }
    }
    complus::testing::SetCallerAccountName(c.caller);
    // Taken after the change has been applied, so the comparison covers only what the close itself
    // does.
    const std::string before = State();
    EXPECT_EQ(Close(true, 85, "tanaka"), "0|" + std::to_string(c.hr) + "|" + std::string(c.text));
    EXPECT_EQ(State(), before);
  }
}

// A stock component that cannot be created makes the whole close fail: the code is raised without
// a recordset, and slip, line and stock must read as before, with no part of the close left
// behind.
TEST_F(OrderClose, CloseWhoseStockUpdateFailsIsAFailedClose) {
  const std::string before = State();
  com::ClassOverride missing(components::kClsidStockBalanceComponent,
                             [](const com::IID&, void** out) {
                               *out = nullptr;
                               return com::REGDB_E_CLASSNOTREG;
                             });
  EXPECT_EQ(Close(true), std::to_string(NJUCREG_E_CREATE_IF));
  EXPECT_EQ(State(), before);
}

}  // namespace
