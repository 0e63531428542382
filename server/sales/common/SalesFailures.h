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

namespace framework {
class ErrorText;
}

namespace nuvndfregist {

// The texts that go with the result codes (NDfRegistResults.h).
inline constexpr std::string_view kCreateInterfaceMessage =
    "インターフェースの取得に失敗しました。";
inline constexpr std::string_view kHeaderInfoMessage = "ヘッダー情報の取得に失敗しました。";
inline constexpr std::string_view kDetailInfoMessage = "明細情報の取得に失敗しました。";
inline constexpr std::string_view kCreateSchemaMessage = "空スキーマの作成に失敗しました。";
inline constexpr std::string_view kNoRecordsMessage = "レコードセットにレコードがありません。";
// The slip a step was given no longer holds what the caller read (NDFREG_E_HEAD_INFO).
inline constexpr std::string_view kSlipChangedMessage = "対象の伝票は既に修正・削除されています。";

// Stores `message` in `errorText` and throws framework::StepFailure(hr). The position named
// under DebugMessage is the raising line's file, relative to the source tree
// ("server/sales/read/NDfReadLines.cpp").
[[noreturn]] void RaiseStep(framework::ErrorText& errorText, com::HRESULT hr,
                            std::string_view message,
                            std::source_location where = std::source_location::current());

// The file of a source position as the messages name it: from its "server/" folder on, or its
// plain name when the path has no such folder.
std::string SourceFileName(const std::source_location& where);

}  // namespace nuvndfregist
