// The refusals of the sales slip server's own steps: the messages of its result codes, and the
// one way a step refuses. A step stores its message in the object's error text (with the source
// position when the registry value DebugMessage is on) and throws framework::StepFailure with
// the code; the method frame turns that into the COM error information of its class, without a
// log entry. Failures of outside components travel as COM errors instead (framework/ComFailure.h).
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "server/framework/ComponentCreation.h"
#include "server/framework/ErrorText.h"
#include "server/framework/StepMessages.h"

namespace nuvndfregist {

// The texts that go with the result codes (NDfRegistResults.h).
using framework::kCreateInterfaceMessage;
inline constexpr std::string_view kHeaderInfoMessage = "ヘッダー情報の取得に失敗しました。";
inline constexpr std::string_view kDetailInfoMessage = "明細情報の取得に失敗しました。";
using framework::kCreateSchemaMessage;
inline constexpr std::string_view kNoRecordsMessage = "レコードセットにレコードがありません。";
// The slip a step was given no longer holds what the caller read (NDFREG_E_HEAD_INFO).
inline constexpr std::string_view kSlipChangedMessage = "対象の伝票は既に修正・削除されています。";
// NDFREG_E_MST_NOT_EXIST, NDFREG_E_GET_DENNO and NDFREG_E_PRG_LOCK as every slip server words them.
using framework::kMasterMissingMessage;
using framework::kNumberingMessage;
using framework::kProgramLockMessage;

// The one way a step refuses and the file a message names (framework/ErrorText.h).
using framework::RaiseStep;
using framework::SourceFileName;

}  // namespace nuvndfregist
