// Fixed arrays addressed from 1, as the set addresses its per-person members (1 the
// taxpayer, 2 the spouse) and the 30 items of a person's data. An index outside the range is
// a programming error: it throws std::out_of_range rather than touching another element.
#pragma once

#include <QString>
#include <array>
#include <cstddef>

namespace engine {

template <class T, std::size_t N> class OneBased {
  public:
    constexpr OneBased() = default;
    template <class... U>
    requires(sizeof...(U) == N) constexpr OneBased(U... v) : v_{T(v)...} {}

    T& operator[](int i) { return v_.at(std::size_t(i - 1)); }
    const T& operator[](int i) const { return v_.at(std::size_t(i - 1)); }
    static constexpr int size() { return int(N); }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    friend bool operator==(const OneBased&, const OneBased&) = default;

  private:
    std::array<T, N> v_{};
};

// One element per person: [1] the taxpayer, [2] the spouse.
template <class T> using Osoby = OneBased<T, 2>;

// A person's data: 30 texts, items addressed by their number (1 NIP ... 30).
using DaneOsobowe = OneBased<QString, 30>;

} // namespace engine
