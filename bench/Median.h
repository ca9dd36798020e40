#pragma once
// The middle value of a benchmark's samples (the upper middle of an even count); a value of
// T{} for none.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace salvo_bench {

template <class T>
T Median(std::vector<T> values) {
  if (values.empty()) return T{};
  auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace salvo_bench
