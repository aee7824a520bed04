#pragma once
#include <cstdint>

namespace TorvexMediation {

/// The kind a remote value is read in.
enum class TypeCode : std::int32_t { BooleanValue = 0, DoubleValue = 1, LongValue = 2 };

} // namespace TorvexMediation
