// The question a slip screen asks before the clerk's typed input goes unregistered (a reset,
// paging to another slip, closing the screen): message 1820, "入力中の内容は失われます。よろしい
// ですか？", as a Yes/No question. Every road that drops input asks it the same way.
#pragma once

#include <cstdint>
#include <functional>

namespace slipkit {

inline constexpr int32_t kDropInputMessage = 1820;

// True when the input may go: nothing was typed (`typed` false), or the clerk answers Yes.
// `ask` shows a message number as a Yes/No question and answers the button pressed (ui::IDYES,
// ui::IDNO).
bool MayDropInput(bool typed, const std::function<int32_t(int32_t message)>& ask);

}  // namespace slipkit
