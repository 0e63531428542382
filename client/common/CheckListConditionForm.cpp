/*
 * Builds the table of search conditions for a checklist: ranges of dates and slip numbers,
 * switches for input date and input user with their values, the approval state and the form to
 * print. Only the first two captions depend on the caller.
 */
#include "client/common/CheckListConditionForm.h"

#include <utility>
#include <vector>

#include "client/common/MasterKeys.h"

namespace nuvclient {

ConditionForm CheckListConditionForm(const std::string& dateCaption) {
  // The users' reference window, which F8 opens on the input user.
  using masters::kMasterUser;
  using Kind = ConditionFormItem::Kind;
  const std::vector<std::pair<int32_t, std::string>> onOff = {{0, "しない"}, {1, "する"}};
  // The access key goes on the start item alone: a caption X gives "X(&D) 開始" and "X 終了", so X
  // should carry no ampersand itself.
  return {
      {"sh_proceedsstart", dateCaption + "(&D) 開始", Kind::kDate, {}},
      {"sh_proceedsend", dateCaption + " 終了", Kind::kDate, {}},
      {"sh_denpstart", "伝票番号(&N) 開始", Kind::kNumber, {}},
      {"sh_denpend", "伝票番号 終了", Kind::kNumber, {}},
      {"sh_inputdateflg", "入力日で絞り込む(&I)", Kind::kChoice, onOff},
      {"sh_startdate", "入力日 開始", Kind::kDate, {}},
      {"sh_enddate", "入力日 終了", Kind::kDate, {}},
      {"sh_inputdispselect", "入力者で絞り込む(&U)", Kind::kChoice, onOff},
      {"sh_selectuser", "入力者のユーザーID", Kind::kText, {}, {{0, kMasterUser, "SysUserID"}}},
      {"sh_approvaltype",
       "承認の状態(&A)",
       Kind::kChoice,
       {{0, "すべて"}, {1, "承認済みのみ"}, {2, "未承認のみ"}}},
      {"sh_cyohyo", "帳票(&F)", Kind::kChoice, {{0, "伝票チェックリスト"}, {1, "一覧表"}}},
  };
}

}  // namespace nuvclient
