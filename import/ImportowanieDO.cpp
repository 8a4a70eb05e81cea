/*
 * Copies personal data from a saved set file into the set that is open now, through a small
 * wizard. If no set is open, the constructor goes straight to the failure page; otherwise it shows
 * the file page. Next on that page reads and parses the file, then the choice page offers only the
 * mappings allowed by the file's row count and the set's nSklada. importuj copies the chosen rows,
 * refreshes the shown form and ends on the completion page. cPrzyczyna_ and cPrzyczyna2_ carry the
 * reason for any failed step to bladImportowania.
 */
#include "import/ImportowanieDO.h"

#include "document/SetFile.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/FormWindow.h"
#include "suite/Dialogs.h"
#include "suite/gui/PolaKreatora.h"

namespace importowanie {
namespace {

// Each option's text is also its identity: importuj compares the chosen value against these
// strings, so changing one changes both the list entry and the mapping it selects.
const QString kPP = QStringLiteral("Zaimportuj podatnika jako podatnika");
const QString kPM = QStringLiteral("Zaimportuj podatnika jako małżonka");
const QString kMP = QStringLiteral("Zaimportuj małżonka jako podatnika");
const QString kMM = QStringLiteral("Zaimportuj małżonka jako małżonka");
const QString kObaWprost = QStringLiteral("Zaimportuj podatnika jako podatnika, a małżonka jako małżonka");
const QString kObaZamiana = QStringLiteral("Zaimportuj podatnika jako małżonka, a małżonka jako podatnika");

} // namespace

ImportowanieDO::ImportowanieDO(std::function<void()> pokazAktualny)
    : suite::Kreator(QStringLiteral("Importowanie danych osobowych"),
                     QStringLiteral("Importowania danych osobowych")),
      pokazAktualny_(std::move(pokazAktualny)) {
    ustawRozmiar({545, 450});
    // An empty callback is replaced so that importuj can always refresh the current form after
    // copying.
    if (!pokazAktualny_) pokazAktualny_ = [] { engine::UruchomFormularzAktualny(); };
    // Without an open set there is nothing to copy into, so the wizard opens on the failure page
    // instead of the file page.
    if (!engine::session().oAktywneZestawienie.get()) {
        cPrzyczyna_ = QStringLiteral("Brak otwartego zestawienia.");
        bladImportowania();
        return;
    }
    wskazPlik();
}

void ImportowanieDO::wykonaj() { uruchom(); }

void ImportowanieDO::wskazPlik() {
    auto* pole = new suite::POLEWYBORUPLIKU;
    pole->filtr = QStringLiteral("Zestaw deklaracji podatkowych (*.pit);;Wszystkie pliki (*.*)");
    nowyKrok()
        .ustawID(QStringLiteral("WskazPlik"))
        .ustawObecny([this] { wskazPlik(); })
        .dodajLinie(QStringLiteral("Witamy w kreatorze importowania danych osobowych z zapisanych zestawień."))
        .dodajLinie(QStringLiteral("Proszę wskazać plik zestawu deklaracji podatkowych."))
        .dodajElement(pole)
        .dodajPole(pole)
        .utworz()
        .ustawDalej([this](std::optional<bool>) { sprawdzCoSieZnajduje(); });
    pole->setFocus();
}

void ImportowanieDO::sprawdzCoSieZnajduje() {
    // The path given on the file page; a missing answer becomes an empty path and ends on the
    // failure page.
    const std::optional<suite::OdpowiedzPola> w = dozor(QStringLiteral("WskazPlik"), {});
    cPlik_ = w ? w->wartosc.toString() : QString();
    // Line breaks are removed and the ends trimmed, so a path pasted with a trailing newline still
    // opens.
    cPlik_.remove(u'\r').remove(u'\n');
    cPlik_ = cPlik_.trimmed();
    aDaneOsobowe_.clear();
    // The generic reason is set first so every early return below reports it; it is cleared only
    // after rows were read.
    cPrzyczyna_ = QStringLiteral("Błąd podczas czytania zestawu deklaracji podatkowych");
    cPrzyczyna2_.clear();
    if (cPlik_.isEmpty()) return bladImportowania();
    const document::OdczytPliku odczyt = document::czytajPlikZestawu(cPlik_);
    if (!odczyt.ok()) {
        // The reader says why: newer, damaged, unreadable.
        cPrzyczyna2_ = odczyt.opis;
        return bladImportowania();
    }
    try {
        aDaneOsobowe_ = engine::FormularzZestawienie::ImportujDaneOsobowe(suite::Value(odczyt.zawartosc.rekordy));
    } catch (const engine::StreamError& e) {
        cPrzyczyna2_ = e.message();
        return bladImportowania();
    } catch (const std::exception&) {
        return bladImportowania();
    }
    // A file that parses but holds no personal rows still fails, with the generic reason.
    if (aDaneOsobowe_.isEmpty()) return bladImportowania();
    cPrzyczyna_.clear();
    wybierzSposob();
}

void ImportowanieDO::wybierzSposob() {
    const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    // With no set open, nSklada counts as 1, which leaves only the options for one person.
    const int sklada = z ? z->nSklada : 1;
    const int R = int(aDaneOsobowe_.size());
    suite::KrokKreatora& k = nowyKrok()
                                 .ustawID(QStringLiteral("WybierzSposob"))
                                 .ustawObecny([this] { wybierzSposob(); })
                                 .dodajLinie(QStringLiteral("Proszę podać sposób zaimportowania danych."));
    // Row 0 is labelled the taxpayer and every later row the spouse; the name joins fields 4 and
    // 3, and the address joins fields 18 to 21, shown only when not blank.
    for (int i = 0; i < R; ++i) {
        const engine::DaneOsobowe& d = aDaneOsobowe_[i];
        const QString nazwa = (d[4].trimmed() + u' ' + d[3].trimmed()).trimmed();
        k.dodajLinie((i == 0 ? QStringLiteral("Podatnik: ") : QStringLiteral("Małżonek: ")) + nazwa);
        const QString adres =
            (d[18].trimmed() + u' ' + d[19].trimmed() + u' ' + d[20].trimmed() + u' ' + d[21].trimmed()).trimmed();
        if (!adres.isEmpty()) k.dodajLinie(adres);
    }
    auto* lista = new suite::POLEZWIJANE;
    // The options depend on R and nSklada: R=2 with nSklada=2 gives all six, with both-person
    // mappings first; R=2 with nSklada=1 gives kPP and kMP; R=1 with nSklada=2 gives kPP and kPM.
    if (R == 2 && sklada > 1) lista->addItem(kObaWprost), lista->addItem(kObaZamiana);
    lista->addItem(kPP);
    if (sklada > 1) lista->addItem(kPM);
    if (R == 2) {
        lista->addItem(kMP);
        if (sklada > 1) lista->addItem(kMM);
    }
    lista->ustawDana(1);
    k.dodajElement(lista).dodajPole(lista).utworz().ustawDalej([this](std::optional<bool>) { importuj(); });
    lista->setFocus();
}

void ImportowanieDO::importuj() {
    const std::optional<suite::OdpowiedzPola> w = dozor(QStringLiteral("WybierzSposob"), {});
    const QString sposob = w ? w->wartosc.toString() : QString();
    engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    // File row -> set row, in the order of copying.
    std::vector<std::pair<int, int>> pary;
    // Pairs are 1-based on both sides: the file row becomes a list index through zPliku - 1, while
    // the set row indexes aDaneOsobowe as given.
    if (sposob == kPP) pary = {{1, 1}};
    else if (sposob == kPM) pary = {{1, 2}};
    else if (sposob == kMP) pary = {{2, 1}};
    else if (sposob == kMM) pary = {{2, 2}};
    else if (sposob == kObaWprost) pary = {{1, 1}, {2, 2}};
    else if (sposob == kObaZamiana) pary = {{2, 1}, {1, 2}};
    else suite::dialogs().failure(QStringLiteral("Nieobsługiwany sposób"));
    if (z) {
        // Both rows read before either is written: the swap must not copy a copied row.
        const QList<engine::DaneOsobowe> plik = aDaneOsobowe_;
        for (const auto& [zPliku, doZestawu] : pary)
            if (zPliku <= plik.size()) z->aDaneOsobowe[doZestawu] = plik[zPliku - 1];
    }
    // Refreshes the shown form so the copied data are visible before the completion page appears.
    if (pokazAktualny_) pokazAktualny_();
    importowanieZakonczone();
}

void ImportowanieDO::importowanieZakonczone() {
    nowyKrok()
        .ustawID(QStringLiteral("ImportowanieZakonczone"))
        .ustawObecny([this] { importowanieZakonczone(); })
        .dodajLinie(QStringLiteral("Importowanie danych osobowych zostało zakończone!"))
        .ustawKoniec()
        .utworz()
        // The data are in the set: Back and Next again would only copy them once more.
        .zablokujWstecz()
        .ustawDalej([](std::optional<bool>) {});
}

void ImportowanieDO::bladImportowania() {
    suite::KrokKreatora& k = nowyKrok()
                                 .ustawID(QStringLiteral("BladImportowania"))
                                 .ustawObecny([this] { bladImportowania(); })
                                 .dodajLinie(QStringLiteral("Importowanie danych osobowych zakończyło się niepowodzeniem."));
    // Blank reasons are skipped, so the page shows between zero and two reason lines under its
    // heading.
    if (!cPrzyczyna_.trimmed().isEmpty()) k.dodajLinie(cPrzyczyna_);
    if (!cPrzyczyna2_.trimmed().isEmpty()) k.dodajLinie(cPrzyczyna2_);
    k.ustawKoniec().utworz().ustawDalej([](std::optional<bool>) {});
}

} // namespace importowanie
