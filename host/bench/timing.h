// Median wall time of repeated calls, for the benchmark programs.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace korvane::bench {

// Median of `runs` timed calls of `work`, in milliseconds.
inline double median_ms(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The same for a call that tells whether it worked; a failed call ends the program.
inline double median_ms(const char* what, int runs, const std::function<bool()>& call) {
  return median_ms(runs, [&] {
    if (!call()) {
      std::fprintf(stderr, "%s failed\n", what);
      std::exit(1);
    }
  });
}

}  // namespace korvane::bench
