// Where the information forms' (PIT-11, PIT-40A/11A) sums go in each main return of an edition.
// Each return builds its own over its year table and the program's list of form modules puts
// them in the registry; the PIT-11 wizard names no return's positions.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <vector>

namespace zeznania {

struct PozycjePit11Zeznania {
    // By row of the sums (the PIT-11's income sources, then the PIT-40A/11A's pensions and
    // benefits) and column (revenue, costs, income, exempt, advance, second-line revenue,
    // second-line costs); 0, or a row past the end: not written.
    std::vector<std::array<int, 7>> zrodla;
    // Social and health contributions: {amount, of which abroad}; written to sub-field 3.
    std::array<std::array<int, 2>, 2> skladki{};
    // Exempt revenue: employment, contracts of mandate.
    std::array<int, 2> zwolnione{};
    // Added to the positions above for the spouse's columns of a joint return.
    int przesuniecieZrodel = 0;
    int przesuniecieSkladek = 1;
};

// A row of sums at a return's positions: revenue, costs, advance, and the second line's
// revenue and costs (0: none); income and exempt revenue are not written.
inline std::array<int, 7> wierszPit11(int przychod, int koszty, int zaliczka, int przychod2 = 0, int koszty2 = 0) {
    return {przychod, koszty, 0, 0, zaliczka, przychod2, koszty2};
}

struct PozycjePit11 {
    std::map<QString, PozycjePit11Zeznania> formularze;
    const PozycjePit11Zeznania* dla(const QString& kod) const {
        const auto it = formularze.find(kod);
        return it == formularze.end() ? nullptr : &it->second;
    }
};

} // namespace zeznania
