#ifndef NUMWORDS_BENCH_MACHINE_CONTEXT_H
#define NUMWORDS_BENCH_MACHINE_CONTEXT_H

namespace numwords {
namespace bench {

// Adds what the figures depend on to the report's heading: the processor's model, the compiler,
// the build type and ICU's version.
void Add_Machine_Context();

}  // namespace bench
}  // namespace numwords

#endif
