// Writes a joint PIT-36 set with the taxpayer's PIT/O, both spouses' income filled, to the
// ".pit" file named as the argument: the set the memory and start-up measurement opens.
#include "document/SetFile.h"
#include "document/ZestawFormularzy.h"
#include "editions/2019/Edition2019.h"
#include "editions/2019/forms/Forms2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "tests/edeclaration/EDeclarationForms.h"

#include <QCoreApplication>
#include <cstdio>

// Returns 2 when the number of arguments is wrong and 1 when building or saving the set fails.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: joint_set FILE.pit\n");
        return 2;
    }
    const suite::Edition edition = editions::edition2019();
    engine::FormRegistry registry;
    editions::registerForms2019(registry);
    engine::FormularzZestawienie z(edition, registry);
    z.nSklada = 2;
    edecltest::fillPerson(z.aDaneOsobowe[1], QStringLiteral("Kowalski"), QStringLiteral("Jan"),
                          QStringLiteral("80031512345"));
    edecltest::fillPerson(z.aDaneOsobowe[2], QStringLiteral("Kowalska"), QStringLiteral("Anna"),
                          QStringLiteral("82050812346"));
    // Person 1 files PIT-36 with one PIT/O annex, and that is the only form asked for.
    z.lPit36[1] = true;
    z.nPit36PitO[1] = 1;
    if (!z.StworzFormularze()) return 1;
    engine::FormularzDane* pit36 = z.ZnajdzFormularz(1, QStringLiteral("PIT36"));
    if (!pit36) return 1;
    // Employment and contracts of both spouses (part E's columns).
    for (int n : {63, 64, 67, 68, 69, 72})
        pit36->P(n, 20000 + 100 * n);
    // The spouse's columns get 15000 + 100 * n, so position 120 holds 27000.
    for (int n : {120, 121, 124, 125, 126, 129})
        pit36->P(n, 15000 + 100 * n);
    // Finds the first PIT/O attached to person 1's PIT-36 and writes its position 19 as text.
    if (engine::FormularzDane* pito = z.ZnajdzFormularz(1, QStringLiteral("PITO"), 1, QStringLiteral("PIT36")))
        pito->T(19, QStringLiteral("700.00"));
    // Recalculates the whole set before export, so computed positions are written with the entered
    // amounts.
    z.ObliczWszystko();
    document::ZestawFormularzy naglowek;
    naglowek.Nazwa = QStringLiteral("Kowalscy");
    QString blad;
    // The file name argument is decoded with the local 8-bit encoding, and any error text from the
    // save is printed.
    if (!document::zapiszPlikZestawu(QString::fromLocal8Bit(argv[1]),
                                     document::zakodujPlikZestawu(naglowek, z.Eksportuj()), &blad)) {
        std::fprintf(stderr, "joint_set: %s\n", qPrintable(blad));
        return 1;
    }
    return 0;
}
