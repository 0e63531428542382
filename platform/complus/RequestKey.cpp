#include "platform/complus/RequestKey.h"

#include <utility>

namespace complus {
namespace {

thread_local std::string currentKey;

}  // namespace

RequestKey::RequestKey(std::string key) : key_(std::move(key)), outer_(currentKey) {
  currentKey = key_;
}

RequestKey::~RequestKey() {
  currentKey = std::move(outer_);
}

std::string RequestKey::Current() {
  return currentKey;
}

}  // namespace complus
