// The query builder and the condition reader, declared for the headers that only name them.
#pragma once

namespace qgen {
class CQCraftman;
class ConditionReader;
}  // namespace qgen
