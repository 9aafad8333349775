// Median wall time of repeated calls, for the side-by-side benchmark programs.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace korvane::bench {

// Median of `runs` timed calls in milliseconds; a failed call ends the program.
inline double median_ms(const char* what, int runs, const std::function<bool()>& call) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!call()) {
      std::fprintf(stderr, "%s failed\n", what);
      std::exit(1);
    }
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace korvane::bench
