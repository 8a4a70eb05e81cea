#include "returns/pit36l/open/Pit36LWorksheet.h"

#include "forms/calculators/Calculators.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormExchange.h"
#include "forms/engine/window/TotalsWindows.h"
#include "returns/common/ArkuszSumatora.h"
#include "returns/pit36l/Pit36LCompute.h"
#include "returns/pit36l/open/Pit36LOpener.h"
#include "returns/pit36l/pages/Pit36LPages.h"

#include <algorithm>

namespace pit36l {

namespace {

constexpr int kWierszeLimitu = 5;
constexpr int kTypKwoty = 7;

// Cell r into position 50's sub-field r + 1; the last row is the credit itself too.
void doRekordu(engine::Sumator& w, engine::FormularzDane& fd) {
    zeznania::wierszeDoPozycji(w, fd, kPodatekZagranica, kWierszeLimitu);
    const engine::CPole* ostatnia = w.pole(kWierszeLimitu);
    fd.TSub(kPodatekZagranica, 1, ostatnia ? ostatnia->TrescWidoczna() : QString());
}

} // namespace

std::unique_ptr<engine::Sumator> ZROBSUMATORPIT36L(int numer, int strona, int pole) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd || numer != 1) return nullptr;
    auto w = zeznania::arkuszPodPolem(numer, strona, pole, 1, kWierszeLimitu, 480, -30, 1450);
    engine::NazwySumatora& nazwy = engine::nazwySumatora();
    nazwy.sumatornazwy[0] = QStringLiteral("Podatnik");
    nazwy.sumatortypy[0] = kTypKwoty;
    const QStringList wiersze{QStringLiteral("Dochód osiągnięty za granicą"),
                              QStringLiteral("Łączny dochód (kwota z poz. 22)"),
                              QStringLiteral("Podatek zapłacony za granicą"),
                              QStringLiteral("Obliczony limit odliczenia"),
                              QStringLiteral("Przysługujące odliczenie (do wysokości limitu)")};
    for (int r = 1; r <= kWierszeLimitu; ++r) {
        nazwy.sumatornazwywierszy[r - 1] = wiersze[r - 1];
        const double ry = 60.0 * (kWierszeLimitu - r) + 5;
        w->ustawPole(r, std::make_unique<engine::CPole>(QPointF(970, ry), QSizeF(460, 50), QPointF(960, ry),
                                                        QSizeF(480, 50), QString(), kTypKwoty, -1, false, false, 0,
                                                        r == 4));
    }
    ZMIANASUMATORPIT36L(*w, 1);
    w->nrglowny = strona;
    w->Zmiana = [raw = w.get()](int, int k, engine::TXGrupaZakladek*, engine::ZakladkaStrony*) {
        ZMIANASUMATORPIT36L(*raw, k);
    };
    w->nr = -1;
    const engine::FormularzDanePole* pierwsze = fd->Sub(kPodatekZagranica, 1);
    w->aktPole = std::clamp(pole + 1 - (pierwsze ? pierwsze->nPole : 0), 1, kWierszeLimitu);
    return w;
}

// Every refresh recomputes the worksheet, so nothing typed in a cell survives it.
void ZMIANASUMATORPIT36L(engine::Sumator& w, int k) {
    if (k <= 0) return;
    w.przerysuj = false;
    if (engine::CPole* f = w.pole(k)) f->poptresc = f->TrescWidoczna();
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (w.TypSum == 1 && fd) {
        doRekordu(w, *fd);
        OBLICZPOLASUMATORAPIT36LPODATEKZAGRANICAPROG(*fd);
        for (int r = 1; r <= kWierszeLimitu; ++r) {
            const engine::FormularzDanePole* sub = fd->Sub(kPodatekZagranica, r + 1);
            if (engine::CPole* f = w.pole(r)) f->tresc = sub ? sub->ZawartoscWidoczna() : QString();
        }
    }
    w.PrzerysujPola(true, k);
}

void ZAKONCZSUMATORPIT36L(engine::Sumator& w) {
    engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    if (!fd) return;
    if (w.TypSum == 1) doRekordu(w, *fd);
    engine::DoFormularza(*fd);
    if (w.TypSum == 1 || w.TypSum == 2) ZmianaPit36L(w.nrglowny, 1, true);
}

void registerPit36LWorksheet() {
    engine::rejestrujSumatory(kTypPit36L, {ZROBSUMATORPIT36L, ZAKONCZSUMATORPIT36L});
}

} // namespace pit36l
