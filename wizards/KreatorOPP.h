// The public-benefit organisation wizard: the return to fill (or all of them), then the
// organisation from the dictionary table "OPP\OPP" with an optional specific purpose. It writes
// the KRS number and the purpose and leaves the amount to each return's own 1% rule. The table
// is published data the program does not carry: without it the KRS number is typed, and the
// first time in a run a box says where the table goes.
#pragma once

#include "returns/common/KreatoryZeznan.h"
#include "suite/gui/Kreator.h"

#include <optional>
#include <vector>

namespace engine {
class FormularzDane;
class FormularzZestawienie;
} // namespace engine

namespace wizards {

class KreatorOPP : public suite::Kreator {
  public:
    // A return offered: its label, person (1 the taxpayer, 2 the spouse) and form code.
    struct Wpis {
        QString etykieta;
        int osoba;
        QString kod;
        friend bool operator==(const Wpis&, const Wpis&) = default;
    };

    // Over the open set, which must exist; `doAktywnegoFormularza`: into the shown form alone,
    // when it has the 1% positions.
    explicit KreatorOPP(bool doAktywnegoFormularza = false);
    // Builds the first step.
    void init();

    // The returns of the set that carry the request, in the fixed order; with more than one,
    // "Do wszystkich formularzy" comes first.
    static std::vector<Wpis> UzupelnijTabliceFormularzy(const engine::FormularzZestawienie& z);
    const std::vector<Wpis>& formularze() const { return aFormularze_; }

    void Start();
    void WyborFormularza();
    void WyborOPP();
    // The organisation's KRS number typed, when there is no table to choose from.
    void WpisanieKRS();
    void Koniec(qint64 krs, const QString& cel);
    void BrakFormularzy();
    // Where the year's wizard needs the organisations' table and there is none.
    void BrakOPP();

    // Writes into every listed return; true when there was one and every write succeeded.
    bool wpiszDoWszystkich(qint64 krs, const QString& cel);
    // The specific purpose "Slowniki\OPP" gives the organisation; "" when it names none.
    static QString OkreslCelSzczegolowyDla(qint64 krs);

  private:
    struct Cel {
        engine::FormularzDane* fd;
        zeznania::PozycjeJednegoProcentu poz;
    };
    // The return of entry `indeks` (1-based) and its positions; none without them.
    std::optional<Cel> celWpisu(int indeks) const;
    std::optional<Cel> celFormularza(engine::FormularzDane* fd) const;
    // The return the choice step names (entry 1 when it was skipped).
    int wybranyWpis() const;
    bool WpiszDaneDoFormularza(const std::optional<Cel>& c, qint64 krs, const QString& cel);
    void koncowa(const QString& id, const QStringList& linie);

    engine::FormularzZestawienie* z_;
    bool doAktywnego_;
    std::vector<Wpis> aFormularze_;
};

// The wizard as the program starts it; nothing without an open set. With `krs` it runs without
// a window: that organisation, with its purpose from "Slowniki\OPP", goes into every return, and
// unless `bezKomunikatu` a box says how it went.
void KREATOROPP(bool doAktywnegoFormularza = false, std::optional<qint64> krs = {}, bool bezKomunikatu = false);

} // namespace wizards
