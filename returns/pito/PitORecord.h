// What both years' PIT/O records share: 60 positions, the donee and child blocks, the values no
// page shows (the internet amount to divide, the last computed child relief, a fixed child
// relief), the compute and open blocks over a year's table and the year's registration. The
// order of the sub-fields is the file format.
//
// A set holds one record per copy: person, main return ("PIT28", "PIT36", "PIT36L", "PIT37")
// and copy number. Copy 1 carries the deductions (parts B and C); later copies continue the
// donee and child lists.
#pragma once

#include <QString>
#include <functional>

namespace engine {
class FormRegistry;
class FormularzDane;
} // namespace engine

namespace pito {

inline constexpr int kPozycji = 60;
inline constexpr int kPierwszyObdarowany = 50; // donees 1 to 5: positions 50 to 54
inline constexpr int kObdarowanych = 5;
inline constexpr int kPierwszeDziecko = 55; // children 1 to 6: positions 55 to 60
inline constexpr int kDzieci = 6;

// Main-return number of the opener: 1 PIT-36, 2 PIT-37, 3 PIT-28, 4 PIT-36L.
int numerZeznania(const QString& kod);
// The code of a main-return number; "" for any other number.
QString kodZeznania(int numer);

// How the record's open block reaches the opener, which lives with the pages: person counted
// from 0, main-return number, copy index counted from 0.
struct OtwieraniePitO {
    std::function<bool(int, int, int)> UruchomPitO;
};

struct PozycjePitO;

// Installs the compute and open blocks of a record over the year's table.
void KorzystajZPitO(engine::FormularzDane& fd, const PozycjePitO& poz);

// Installs the year's declaration, the services PIT/O offers the main returns and the child
// relief over the year's table, and the table itself (after registerFormTables).
void registerPitOOfYear(engine::FormRegistry& registry, const PozycjePitO& poz,
                  void (*deklaracja)(engine::FormularzDane&));

} // namespace pito
