/*
 * Keeps one atomic count, raised by each constructor and lowered by each destructor, so Live needs
 * no lock.
 */
#include "server/monthly/ModuleObjects.h"

#include <atomic>

namespace nmon {
namespace {

std::atomic<int32_t> live{0};

}  // namespace

ModuleObject::ModuleObject() {
  live.fetch_add(1, std::memory_order_relaxed);
}

ModuleObject::~ModuleObject() {
  live.fetch_sub(1, std::memory_order_acq_rel);
}

int32_t ModuleObject::Live() {
  return live.load(std::memory_order_acquire);
}

}  // namespace nmon
