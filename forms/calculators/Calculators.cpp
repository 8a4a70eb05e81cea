#include "forms/calculators/Calculators.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Sumator.h"
#include "forms/engine/window/FormWindow.h"

#include <map>

namespace calculators {

namespace {

std::map<int, ModulSumatorow>& moduly() {
    static std::map<int, ModulSumatorow> m;
    return m;
}

const ModulSumatorow* modulOkna() {
    const std::optional<int> typ = engine::oknoFormularza().TypFormularza;
    if (!typ) return nullptr;
    const auto it = moduly().find(*typ);
    return it == moduly().end() ? nullptr : &it->second;
}

} // namespace

NazwySumatora& nazwySumatora() {
    static NazwySumatora n;
    return n;
}

void rejestrujSumatory(int typ, ModulSumatorow modul) {
    if (modul.zrob)
        moduly()[typ] = std::move(modul);
    else
        moduly().erase(typ);
}

std::unique_ptr<engine::Sumator> ZROBSUMATOR(int n, int strona, int pole) {
    NazwySumatora& nazwy = nazwySumatora();
    nazwy.sumatornazwy = QStringList(8);
    nazwy.sumatornazwywierszy = QStringList(14);
    nazwy.sumatortypy = QList<int>(8, 0);
    // The side calculators (96 to 99) are not part of this program yet.
    if (n >= 96 && n <= 99) return nullptr;
    const ModulSumatorow* m = modulOkna();
    return m ? m->zrob(n, strona, pole) : nullptr;
}

void RysujSumator(engine::Sumator& w) {
    const long szary = engine::oknoFormularza().FormSzary;
    w.ProstR({0, 0}, {w.wXX * w.pX / w.wX, w.wYY * w.pY / w.wY}, szary);
    if (engine::oknoFormularza().TypFormularza == 2) RYSUJSUMATOROGOLNYMALY(w);
}

void ZMIANASUMATOR(engine::Sumator& w, int pole) {
    if (const ModulSumatorow* m = modulOkna(); m && m->zmiana) m->zmiana(w, pole);
}

int ZAKONCZSUMATOR(engine::Sumator& w, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz) {
    const ModulSumatorow* m = modulOkna();
    return m && m->zakoncz ? m->zakoncz(w, z, zz) : 0;
}

void ZAKONCZSUMATORJAKJEST(engine::Formularz& p, engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz) {
    if (p.AktSum && p.FormSum) ZAKONCZSUMATOR(static_cast<engine::Sumator&>(*p.FormSum), z, zz);
}

void RYSUJSUMATOROGOLNYMALY(engine::Sumator& w) {
    const NazwySumatora& nazwy = nazwySumatora();
    const double m = w.ilM;
    const double prawa = 400 + 250.0 * (w.ilSum + 1);
    w.ProstR({0, 0}, {w.wXX * w.pX / w.wX, w.wYY * w.pY / w.wY}, engine::oknoFormularza().FormSzary);
    w.ProstR({400, 0}, {400 + 250.0 * w.ilSum, 60 * m}, 0);
    for (int c = 1; c <= w.ilSum; ++c) {
        const double x = 400 + 250.0 * (c - 1);
        w.Linia({x, 0}, {x, 60 * (m + 1)});
        w.Tekst({x, 60 * m + 5}, 250, 36, nazwy.sumatornazwy.value(c - 1), false, true);
    }
    for (int j = 1; j <= w.ilM; ++j) {
        w.Linia({0, 60.0 * (j - 1)}, {prawa, 60.0 * (j - 1)});
        w.Tekst({10, 60.0 * (j - 1) + 5}, 230, 36, nazwy.sumatornazwywierszy.value(w.ilM - j), true);
    }
    w.Prost({0, 0}, {400, 60 * m});
    w.Prost({400, 60 * m}, {prawa, 60 * (m + 1)});
}

} // namespace calculators
