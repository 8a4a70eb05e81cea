/*
 * Opens a 2018 PIT/MIT copy over its two pages, builds the annex body for the e-declaration and
 * registers both. Stworz walks every copy of the person's annex and writes one P_B group for each
 * asset that srodekWypelniony finds holding data, so empty assets send nothing.
 */
#include "returns/pitmit/2018/open/PitMITOpener.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "returns/common/OtwarcieZeznania.h"
#include "returns/common/PolaNaEkranie.h"
#include "returns/pitmit/2018/PitMITRecord.h"
#include "returns/pitmit/2018/pages/PitMITPage.h"
#include "returns/pitmit/PitMITRecord.h"
#include "returns/pitmit/open/PitMITOpener.h"
#include "returns/pitmit/pages/PitMITPage.h"

namespace pitmit::rok2018 {

using engine::FormularzDane;

namespace {

// The creation parameter PIT-36 attaches its annexes with: only there the subject goes out.
constexpr int kParametrPit36 = 1;

// Whether asset `k` of the copy holds anything the annex sends: a text or amount in 9, 10 or
// 13 to 24, or the change with its value (11 and 12 go out only while the mark is 1; unticked
// again the mark holds "0").
bool srodekWypelniony(const FormularzDane& kopia, int k) {
    const bool zmiana = kopia.WSub(kZmiana, k) == 1;
    for (int n = kPierwszaSrodka; n < kPierwszaSrodka + kPolSrodka; ++n) {
        // While the mark is not 1, a leftover "0" in 11 or a stale amount in 12 does not count as
        // data.
        if ((n == kZmiana || n == kZmienionaWartosc) && !zmiana) continue;
        if (!edeclaration::bezTresci(kopia.Pole(n, k))) return true;
    }
    return false;
}

} // namespace

bool UruchomPitMIT(int osoba, int gdzie, int kopia, bool dodaj) {
    // Page 1 is built with the later form's change hook ZMIANAPITMIT, and page 2 with
    // ZmianaPitMIT_2.
    static constexpr StronaPitMIT kStrony[] = {{ZrobPitMIT, ZMIANAPITMIT}, {ZrobPitMIT_2, ZmianaPitMIT_2}};
    return pitmit::UruchomPitMIT(kStrony, osoba, gdzie, kopia, dodaj);
}

std::unique_ptr<edeclaration::EDeklaracjaNaglowek> EDeklaracjaPitMIT::nowyNaglowek() const {
    return std::make_unique<edeclaration::EDeklaracjaNaglowekZalacznika>("PIT/MIT", "PITMIT (1)", "1");
}

edeclaration::EDeklaracja& EDeklaracjaPitMIT::Stworz() {
    if (!oFD) return EDeklaracja::Stworz();
    StworzNaglowek();
    edeclaration::podmiotZalacznikaPoNIP(*this);
    for (const FormularzDane* kopia : edeclaration::kopieZalacznika(*oFD)) {
        for (int k = 1; k <= kSrodkow; ++k) {
            if (!srodekWypelniony(*kopia, k)) continue;
            DodajZbiornik(QStringLiteral("P_B")).DodajAtrybut(QStringLiteral("typ"), QStringLiteral("G"));
            DodajPozycje(QStringLiteral("P_B9"), kopia->Pole(9, k), true);
            // Position 9 is required: when it is empty, the message names the copy (1 when
            // unnumbered) and the asset; for example, copy 2, asset 3 reads "nr 2 ... B.3".
            WymaganaTresc(
                kopia->Pole(9, k),
                QStringLiteral(
                    "PIT/MIT nr %1: nazwa środka trwałego w polu 9 części B.%2 wymaga uzupełnienia.")
                    .arg(kopia->nZalacznikNr.value_or(1))
                    .arg(k));
            DodajPozycjeKwoteCNieujemna(QStringLiteral("P_B10"), kopia->WSub(10, k));
            // 11 and 12 go out only for a nonzero mark, while 10 and 13 to 24 are written for
            // every asset that passed the filled check.
            if (!kopia->WSub(kZmiana, k).isZero()) {
                DodajPozycje(QStringLiteral("P_B11"), kopia->Pole(kZmiana, k));
                DodajPozycjeKwoteCNieujemna(QStringLiteral("P_B12"), kopia->WSub(kZmienionaWartosc, k));
            }
            for (int n = 13; n <= 24; ++n)
                DodajPozycjeKwoteCNieujemna(QStringLiteral("P_B") + QString::number(n), kopia->WSub(n, k));
            // Each group is closed before the next asset opens its own.
            ZamknijZbiornik();
        }
    }
    return EDeklaracja::Stworz();
}

suite::xml::Element EDeklaracjaPitMIT::StworzXML(suite::xml::Element oRodzic) {
    // The subject flag is true only when the annex was created with PIT-36's parameter.
    return StworzXMLZalacznika(oRodzic, QStringLiteral("Zalacznik_PIT_MIT"), QStringLiteral("nie jest potrzebne"),
                               xParametryTworzenia == kParametrPit36, true);
}

void registerPitMIT_2018(engine::FormRegistry& registry) {
    // The record's declare block is set first. The opener then binds UruchomPitMIT, and the
    // page-field service the computation locks fields through is ensured.
    registerPitMIT(registry);
    registerPitMITOpener(registry, UruchomPitMIT);
    zeznania::zapewnijPolaFormularzaNaEkranie(registry);
    edeclaration::rejestrujEDeklaracje<EDeklaracjaPitMIT>(registry, QStringLiteral("PITMIT"),
                                                          QStringLiteral("EDeklaracjaPitMIT2018"));
}

} // namespace pitmit::rok2018
