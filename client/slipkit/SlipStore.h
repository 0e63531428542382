// The slip a slip screen holds, for any slip screen's block (a header and `kLines` detail lines
// in `lines`): the working block the form edits and its copy as last loaded or registered, the
// lines that count as used, and the product's codes each line keeps beside it. Lines are numbered
// 0 to kLines - 1; a number outside them is refused (std::out_of_range), never read past the
// block. The screen binds it with its own rule of a used line and of an empty one.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "client/slipkit/KeptCodes.h"

namespace slipkit {

template <class Block>
class SlipStore {
 public:
  static constexpr int kLines = Block::kLines;
  using Line = std::remove_extent_t<decltype(Block::lines)>;

  SlipStore() : working_(std::make_unique<Block>()), saved_(std::make_unique<Block>()) {}
  SlipStore(const SlipStore&) = delete;
  SlipStore& operator=(const SlipStore&) = delete;

  Block& working() { return *working_; }
  const Block& working() const { return *working_; }
  Block& saved() { return *saved_; }
  const Block& saved() const { return *saved_; }
  // The working block becomes the saved copy (after a load or a registration).
  void SaveSlip() { *saved_ = *working_; }
  // The working block differs from the saved copy in any field; the used flags and the kept
  // codes are not part of it.
  bool Modified() const { return !(*working_ == *saved_); }

  Line& row(int n) { return working_->lines[Index(n)]; }
  const Line& row(int n) const { return working_->lines[Index(n)]; }
  static size_t Index(int n) {
    if (n < 0 || n >= kLines)
      throw std::out_of_range("slip line " + std::to_string(n));
    return static_cast<size_t>(n);
  }

  // The used lines: a flag per line and their count, which follows the flags.
  int usedCount() const { return usedCount_; }
  const std::array<int32_t, kLines>& usedFlags() const { return used_; }
  bool IsUsed(int n) const { return used_[Index(n)] == 1; }
  // Line n counts as used or not; the count follows. Returns the count.
  int MarkUsed(int n, bool counts) {
    int32_t& flag = used_[Index(n)];
    if (counts && flag != 1) {
      flag = 1;
      ++usedCount_;
    } else if (!counts && flag == 1) {
      flag = 0;
      --usedCount_;
    }
    return usedCount_;
  }
  int CountUsed() {
    usedCount_ = static_cast<int>(std::count(used_.begin(), used_.end(), 1));
    return usedCount_;
  }
  void ClearUsed() {
    used_.fill(0);
    usedCount_ = 0;
  }
  // The flags and count a slip was read with.
  void SetUsed(const std::array<int32_t, kLines>& flags, int count) {
    used_ = flags;
    usedCount_ = count;
  }

  KeptCodes& kept(int n) { return kept_[Index(n)]; }
  const KeptCodes& kept(int n) const { return kept_[Index(n)]; }
  void ForgetKept() { kept_.fill(KeptCodes{}); }

  // Makes `empty` line n of `block`, the lines from n on moving down with their flags and kept
  // codes; the last line is lost (the screen refuses first when it holds data).
  void InsertAt(Block& block, int n, const Line& empty) {
    const size_t i = Index(n);
    std::move_backward(&block.lines[i], &block.lines[kLines - 1], &block.lines[kLines]);
    block.lines[i] = empty;
    if (&block == working_.get()) {
      std::move_backward(&used_[i], &used_[kLines - 1], used_.end());
      std::move_backward(&kept_[i], &kept_[kLines - 1], kept_.end());
      used_[i] = 0;
      kept_[i] = KeptCodes{};
    }
    CountUsed();
  }
  // Removes line n of `block`, the lines after it moving up; the last line becomes `empty`.
  void RemoveAt(Block& block, int n, const Line& empty) {
    const size_t i = Index(n);
    std::move(&block.lines[i + 1], &block.lines[kLines], &block.lines[i]);
    block.lines[kLines - 1] = empty;
    if (&block == working_.get()) {
      std::move(&used_[i + 1], used_.end(), &used_[i]);
      std::move(&kept_[i + 1], kept_.end(), &kept_[i]);
      used_[kLines - 1] = 0;
      kept_[kLines - 1] = KeptCodes{};
    }
    CountUsed();
  }

 private:
  std::unique_ptr<Block> working_;
  std::unique_ptr<Block> saved_;
  std::array<int32_t, kLines> used_{};
  int usedCount_ = 0;
  std::array<KeptCodes, kLines> kept_{};
};

}  // namespace slipkit
