// The entry of one fuzzer program; FUZZ_TARGET names its target. A Fault thrown ends the program, which the
// fuzzer takes for a crash and keeps the input of.
#include <cstddef>
#include <cstdint>

#include "targets/fuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fivefold::fuzz::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
