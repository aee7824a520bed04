// libFuzzer entry (built only with clang and LINKMOJI_FUZZ=ON; see the README).
#include "fuzz_targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return fuzz::ContentJson(data, size); }
