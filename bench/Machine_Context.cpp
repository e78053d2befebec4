/*
 * Adds machine and build details to the benchmark report's context: the processor is looked up at
 * run time, the other three values are fixed at compile time.
 */
#include "bench/Machine_Context.h"

#include <benchmark/benchmark.h>
#include <unicode/uvernum.h>

#include <fstream>
#include <string>

namespace numwords {
namespace bench {
namespace {

std::string Processor_Model() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  const std::string key = "model name";
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.compare(0, key.size(), key) != 0) continue;
    const std::string::size_type value = line.find_first_not_of(" \t:", key.size());
    if (value != std::string::npos) return line.substr(value);
  }
  // Reached when the file can't be opened or names no model.
  return "unknown";
}

}  // namespace

void Add_Machine_Context() {
  benchmark::AddCustomContext("cpu_model", Processor_Model());
  benchmark::AddCustomContext("compiler", __VERSION__);
  benchmark::AddCustomContext("numwords_build_type", NUMWORDS_BUILD_TYPE);
  // This is the version of the ICU headers compiled against.
  benchmark::AddCustomContext("icu_version", U_ICU_VERSION);
}

}  // namespace bench
}  // namespace numwords
