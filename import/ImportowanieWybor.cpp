/*
 * Chooses which import runs. The choice step offers the accounting import beside the personal-data
 * import only when the active set has a return it can fill; otherwise the personal-data wizard is
 * stored at once. The chosen wizard is only stored, and wykonaj runs it after this wizard's window
 * is done, so the two windows are never open together.
 */
#include "import/ImportowanieWybor.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "import/Importowanie.h"
#include "import/ImportowanieDO.h"
#include "suite/gui/Guarded.h"

namespace importowanie {

ImportowanieWybor::ImportowanieWybor(Dalej dalej)
    : suite::Kreator(QStringLiteral("Importowanie"), QStringLiteral("Importowania")),
      dalej_(std::move(dalej)) {
    ustawRozmiar({545, 450});
    wybierzImportowanie();
}

bool ImportowanieWybor::oferujImportKsiegowy(const engine::FormularzZestawienie* z) {
    if (!z) return false;
    // Person p has a fillable return when any of its PIT-36, PIT-36L or PIT-28 flags is set at p;
    // with nSklada 3 either person's return is enough.
    const auto plik = [z](int p) { return z->lPit36[p] || z->lPit36L[p] || z->lPit28[p]; };
    switch (z->nSklada) {
    case 1: return plik(1);
    case 3: return plik(1) || plik(2);
    default: return z->lPit36[1] || z->lPit28[1]; // jointly: no PIT-36L, the taxpayer's returns
    }
}

void ImportowanieWybor::wybierzImportowanie() {
    if (!oferujImportKsiegowy(engine::session().oAktywneZestawienie.get())) {
        // No choice to offer: the personal-data wizard is stored and this wizard closes straight
        // from its constructor.
        wybrany_ = dalej_.importowanieDO;
        zamknij();
        return;
    }
    nowyKrok()
        .ustawID(QStringLiteral("WybierzImportowanie"))
        .ustawObecny([this] { wybierzImportowanie(); })
        .dodajLinie(QStringLiteral("Wybierz, co chcesz zaimportować:"))
        .dodajTakNie(QStringLiteral("Dane z programu \"&Tervalo\"."),
                     QStringLiteral("Dane &osobowe z zeznania z lat ubiegłych"), 'T', 'O')
        .utworz()
        .ustawDalej([this](std::optional<bool> pierwszy) {
            // No answer leaves wybrany_ empty, so wykonaj runs nothing.
            if (!pierwszy) return;
            wybrany_ = *pierwszy ? dalej_.importowanie : dalej_.importowanieDO;
            zamknij();
        });
}

void ImportowanieWybor::wykonaj() {
    if (otwarty()) uruchom();
    // std::exchange empties wybrany_ before the call, so a second wykonaj runs nothing.
    if (const std::function<void()> w = std::exchange(wybrany_, {})) w();
}

void ImportujDane() {
    suite::chronione([] {
        ImportowanieWybor({[] { ImportujZProgramuKsiegowego(); }, [] { ImportowanieDO().wykonaj(); }}).wykonaj();
    });
}

} // namespace importowanie
