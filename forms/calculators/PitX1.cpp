// PIT/X1: the two flat-rate taxes the payer did not collect, kept as sub-fields 2 and 3 of the
// return's position P, which receives the first rounded to the grosz plus the second rounded
// to the whole złoty.
#include "forms/calculators/Kalkulatory.h"

#include "forms/calculators/KalkulatorWspolne.h"
#include "forms/calculators/Zaokraglenia.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Sumator.h"

#include <optional>

namespace calculators {

namespace {

using namespace wspolne;

// Position P of the shown form; the spouse's on PIT-36 when opened from the spouse's field.
std::optional<int> pozycjaX1(int pole) {
    const suite::CalculatorRefs::Form* f = odnosniki();
    if (!f || f->x1Position <= 0) return std::nullopt;
    return f->x1SpouseField > 0 && pole == f->x1SpouseField ? f->x1SpousePosition : f->x1Position;
}

// The form text closing both rows' captions.
QString tekstFormularzaX1() {
    if (const suite::CalculatorRefs::Form* f = odnosniki(); f && !f->x1Reference.isEmpty()) return f->x1Reference;
    const suite::Edition* e = edycja();
    return e ? e->crossRefs.calculators.x1DefaultReference : QString();
}

} // namespace

void PITX1ZAPAMIETAJIPRZELICZDOGLOWNEGO(engine::Sumator& w, int P) {
    engine::FormularzDane* fd = daneFormularza();
    if (!fd) return;
    zapiszKomorki(*fd, w, P);
    const suite::Decimal a = PITX2ZAOKRAGLIJ(w.W(1));
    const suite::Decimal b = PITX2ZAOKRAGLIJ(w.W(2));
    wpiszPodpole(*fd, P, 1, PITX2ZAOKRAGLIJ(a) + PITX2ZAOKRAGLIJDOZLOTOWKI(b));
}

std::unique_ptr<engine::Sumator> ZROBSUMATORPITX1(int, int strona, int pole) {
    engine::FormularzDane* fd = daneFormularza();
    const std::optional<int> P = pozycjaX1(pole);
    // Where the return keeps no entries (PIT-36's spouse outside a joint settlement) the window
    // would write a sum of nothing over the typed amount.
    if (!fd || !P || fd->LiczbaSubPolWUzyciu(*P) < 3) return nullptr;
    auto w = okno(2, 570, strona, pole, 1360, 250);
    poleKwoty(*w, 1, 1120, 85, 220, fd->Pole(*P, 2));
    poleKwoty(*w, 2, 1120, 5, 220, fd->Pole(*P, 3));
    PITX1ZAPAMIETAJIPRZELICZDOGLOWNEGO(*w, *P);
    w->aktPole = 1;
    return w;
}

void ZMIANASUMATORPITX1(engine::Sumator& w, int pole) {
    if (const std::optional<int> P = pozycjaX1(w.wejsciowe))
        poZmianie(w, pole, [&] { PITX1ZAPAMIETAJIPRZELICZDOGLOWNEGO(w, *P); });
}

void ZAKONCZSUMATORPITX1(engine::Sumator& w) {
    if (const std::optional<int> P = pozycjaX1(w.wejsciowe)) {
        PITX1ZAPAMIETAJIPRZELICZDOGLOWNEGO(w, *P);
        przeliczZeznanie(w, stronaHakaZeznania());
    }
}

void SUMATORPITX1RYSUJ(engine::Sumator& w) {
    const QString T = tekstFormularzaX1();
    w.Tekst({10, 220}, 1080, 36,
            QStringLiteral("Uwaga! Zgodnie z art.63 par. 1a ustawy z dnia 29 sierpnia 1997 r. Ordynacja podatkowa (Dz.U."));
    w.Tekst({10, 192}, 1080, 36,
            QStringLiteral("z 2012 r., poz. 749 z późn. zm.) w przypadku zryczałtowanego podatku dochodowego, o którym"));
    const suite::Edition* e = edycja();
    w.Tekst({10, 165}, 1080, 36, e ? e->crossRefs.calculators.x1NoteThirdLine : QString());
    w.Prost({1100, 160}, {1360, 250});
    w.Tekst({1110, 220}, 240, 36, QStringLiteral("Zryczałtowany"), false, true);
    w.Tekst({1110, 192}, 240, 36, QStringLiteral("podatek"), false, true);
    w.Tekst({1110, 165}, 240, 36, QStringLiteral("dochodowy"), false, true);
    w.Prost({0, 80}, {1100, 160});
    w.Prost({0, 0}, {1100, 80});
    w.Tekst({10, 130}, 1080, 36,
            QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy,"));
    w.Tekst({10, 105}, 1080, 36,
            QStringLiteral("jeżeli podatek ten nie został pobrany przez płatnika, z wyjątkiem podatku"));
    w.Tekst({10, 80}, 1080, 36, T);
    w.Tekst({10, 50}, 1080, 36,
            QStringLiteral("Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy,"));
    w.Tekst({10, 25}, 1080, 36,
            QStringLiteral("(z wyjątkiem art. 30 ust. 1 pkt 1-3 ustawy), jeżeli podatek ten nie został pobrany"));
    w.Tekst({10, 0}, 1080, 36, QStringLiteral("przez płatnika, z wyjątkiem podatku ") + T);
    w.ProstR({1100, 80}, {1360, 160}, 0);
    w.ProstR({1100, 0}, {1360, 80}, 0);
}

} // namespace calculators
