#pragma once
// Rows and tables of rows of one kind joined into one table, in order: a table that is
// another's rows and more names both, so that neither picks rows by position.
//   constexpr Reply QUIET[] = {...};
//   constexpr Reply WAKING[] = {{"Hammer", handle<&Room::wake>()}};
//   constexpr auto NOISY = joined<Reply>(WAKING, QUIET);

#include <array>
#include <cstddef>
#include <type_traits>

namespace scripts::kit {

namespace detail {
// How many rows of kind T a part holds: one row, or a table of them.
template <class T, class Part>
struct RowsIn : std::integral_constant<size_t, 1> {};
template <class T, size_t N>
struct RowsIn<T, std::array<T, N>> : std::integral_constant<size_t, N> {};
template <class T, size_t N>
struct RowsIn<T, T[N]> : std::integral_constant<size_t, N> {};
}  // namespace detail

template <class T, class... Parts>
constexpr auto joined(const Parts&... parts) {
  std::array<T, (detail::RowsIn<T, std::remove_cvref_t<Parts>>::value + ... + 0)> out{};
  size_t next = 0;
  auto add = [&](const auto& part) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(part)>, T>) {
      out[next++] = part;
    } else {
      for (const T& row : part) out[next++] = row;
    }
  };
  (add(parts), ...);
  return out;
}

}  // namespace scripts::kit
