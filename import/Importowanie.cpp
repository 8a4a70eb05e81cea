/*
 * Runs the wizard that brings one partner's year from the accounting program's data folder into
 * the open set. Each page's Next handler adds the next page. The chosen program file gives the
 * install folder, and that gives the firm folders. The chosen firm's year folder and Firma table
 * decide whose return receives the data, and then come the choice of partner and the ways of
 * entering contributions, advances and rental. Every answer is stored in k_, a KontekstImportu
 * that is reset when a firm is taken, and the last step hands k_ to the lump-sum or ledger import.
 * Its outcome, or any failure met earlier, ends on a final page, and the written form is opened
 * once the wizard has closed.
 */
#include "import/Importowanie.h"

#include "document/FormsTree.h"
#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/window/TabStrip.h"
#include "frame/FrameContext.h"
#include "import/Sciezki.h"
#include "import/Tervalo.h"
#include "suite/CodePage.h"
#include "suite/Edition.h"
#include "suite/Settings.h"
#include "suite/Trace.h"
#include "suite/dbf/Table.h"
#include "suite/gui/Guarded.h"
#include "suite/gui/PolaKreatora.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace importowanie {
namespace {

// The label of the firm found under the install folder's Dane; sortujFirmy keys on this exact text
// to keep that firm first in the list.
const QString kFirmaPodstawowa = QStringLiteral("Firma podstawowa");

// Function-local statics hold the imports registered at start-up; Otoczenie's own importujRyczalt
// or importujKPIR, when set, is preferred over them.
ImportWlasciwy& zarejestrowanyImportRyczaltu() {
    static ImportWlasciwy i;
    return i;
}
ImportWlasciwy& zarejestrowanyImportKPIR() {
    static ImportWlasciwy i;
    return i;
}

// An empty folder gives nullopt without any search, so jestPlikiem and jestKatalogiem are false
// for it; otherwise the name is resolved under the folder by suite::dbf::findNoCase.
std::optional<QString> znajdz(const QString& katalog, const QString& wzgledna) {
    if (katalog.isEmpty()) return std::nullopt;
    return suite::dbf::findNoCase(katalog, wzgledna);
}

// Both checks need the lookup to resolve and the path to be of the right kind: a file bearing the
// name of the folder sought fails jestKatalogiem.
bool jestPlikiem(const QString& katalog, const QString& wzgledna) {
    const std::optional<QString> p = znajdz(katalog, wzgledna);
    return p && QFileInfo(*p).isFile();
}

bool jestKatalogiem(const QString& katalog, const QString& wzgledna) {
    const std::optional<QString> p = znajdz(katalog, wzgledna);
    return p && QFileInfo(*p).isDir();
}

engine::FormularzZestawienie* aktywneZestawienie() { return engine::session().oAktywneZestawienie.get(); }

// The 36 monthly shares of a partner: any one not 0 makes the record count.
bool maUdzial(const suite::dbf::Table& t) {
    for (int m = 1; m <= 12; ++m) {
        // Month 3 gives "03", so the fields read are UDZIAL03, NAUDZ03 and NAUDZ03E; the first
        // non-zero one ends the scan.
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
        for (const QString& pole : {QStringLiteral("UDZIAL") + mm, QStringLiteral("NAUDZ") + mm,
                                    QStringLiteral("NAUDZ") + mm + u'E'})
            if (!t.number(pole).isZero()) return true;
    }
    return false;
}

} // namespace

// A later registration replaces the earlier one; the stored ImportWlasciwy is what importujRyczalt
// or importujKPIR runs when Otoczenie supplies none.
void rejestrujImportRyczaltu(ImportWlasciwy import) { zarejestrowanyImportRyczaltu() = std::move(import); }
void rejestrujImportKPIR(ImportWlasciwy import) { zarejestrowanyImportKPIR() = std::move(import); }

// The first page is added as soon as the wizard is built; every later page is added by the Next
// handler of the page before it.
Importowanie::Importowanie(Otoczenie otoczenie)
    : suite::Kreator(QStringLiteral("Importowanie danych"), QStringLiteral("Importowanie danych")),
      o_(std::move(otoczenie)) {
    wskazKatalog();
}

// wyswietl_ is set only by Next on the completion page, so leaving the wizard from any other page
// opens no form.
void Importowanie::wykonaj() {
    uruchom();
    // The form opens once the wizard's window is gone.
    if (wyswietl_) wyswietlPoImportowaniu();
}

// The file field starts at Tv.exe in the program's own folder, else in the installed program's
// folder, else at the edition's default file.
void Importowanie::wskazKatalog() {
    QString start;
    if (const std::optional<QString> tv = znajdz(o_.KatalogProgramu, QStringLiteral("Tv.exe")); tv && QFileInfo(*tv).isFile())
        start = *tv;
    else if (Tervalo::jestZainstalowana())
        start = QString(Tervalo::katalogProgramu() + QStringLiteral("\\Tv.exe")).replace(QStringLiteral("\\\\Tv.exe"), QStringLiteral("\\Tv.exe"));
    else
        start = o_.kreator.defaultProgramFile;
    auto* pole = new suite::POLEWYBORUPLIKU;
    pole->filtr = QStringLiteral("Plik główny programu \"Tervalo\" (Tv.exe);;Wszystkie pliki (*.*)");
    pole->ustawDana(start);
    nowyKrok()
        .ustawID(QStringLiteral("WskazKatalog"))
        .ustawObecny([this] { wskazKatalog(); })
        .dodajLinie(QStringLiteral("Witamy w kreatorze importowania danych z programu \"Tervalo\"."))
        .dodajLinie(QStringLiteral("Proszę wskazać katalog w którym zainstalowany jest program."))
        .dodajElement(pole)
        .dodajPole(pole)
        .utworz()
        .ustawDalej([this](std::optional<bool>) { wyluskajFirmy(); });
    pole->setFocus();
}

// Line breaks anywhere in the text are dropped, then the blanks at its ends. The folder is
// everything up to and including the last slash or backslash, so "C:\Tv\Tv.exe" gives "C:\Tv\",
// and text with no separator gives an empty folder.
QString Importowanie::katalogZPliku(const QString& plik) {
    QString p = plik;
    p.remove(u'\r').remove(u'\n');
    p = p.trimmed();
    const qsizetype ostatni = std::max(p.lastIndexOf(u'/'), p.lastIndexOf(u'\\'));
    return ostatni < 0 ? QString() : p.left(ostatni + 1);
}

// A folder holds the program's data when any one of the edition's rate-table places exists in it
// as a file.
bool Importowanie::maTabeleStawek(const QString& katalog) const {
    return std::any_of(o_.kreator.rateTablePlaces.begin(), o_.kreator.rateTablePlaces.end(),
                       [&katalog](const QString& m) { return jestPlikiem(katalog, m); });
}

bool Importowanie::sprawdzKatalogFirmy(const QString& katalog) const {
    return QFileInfo(katalog).isDir() && maTabeleStawek(katalog);
}

// The firm list is rebuilt from the first page's answer on each pass: the base firm under Dane,
// then every entry of the data folder that passes sprawdzKatalogFirmy.
void Importowanie::wyluskajFirmy() {
    const std::optional<suite::OdpowiedzPola> plik = dozor(QStringLiteral("WskazKatalog"), {});
    const QString katalog = lokalnaSciezka(katalogZPliku(plik ? plik->wartosc.toString() : QString()));
    aFirma_.clear();
    // With no office settings file, the firms are looked for in Biuro inside the install folder.
    QString dane = katalog.isEmpty() ? QString() : katalog + QStringLiteral("Biuro");
    bool lokalnaKopia = false;
    suite::trace(QStringLiteral("wyluskaj firmy"));
    suite::trace(katalog);
    if (const std::optional<QString> ini = znajdz(katalog, QStringLiteral("Rdzen/Biuro/Ustawienia/Ustawienia.ini"));
        ini && QFileInfo(*ini).isFile()) {
        suite::trace(QStringLiteral("jest plik ustawien biura"));
        const suite::Settings u = suite::Settings::iniWskazany(*ini);
        const QString zdalny = u.get(u"Inne", u"UzywajZdalnegoKatalogu");
        if (!zdalny.isEmpty()) {
            suite::trace(QStringLiteral("UzywajZdalnegoKatalogu:") + zdalny);
            const QString zdalnyKatalog = u.get(u"Inne", u"ZdalnyKatalogDanych");
            // Only the value "tak", together with a non-empty remote folder, replaces Biuro; any
            // other value keeps it.
            if (zdalny == u"tak") {
                suite::trace(QStringLiteral("ZdalnyKatalogDanych:") + zdalnyKatalog);
                if (!zdalnyKatalog.isEmpty()) dane = lokalnaSciezka(zdalnyKatalog);
            }
        }
        const QString kopia = u.get(u"Inne", u"PracujNaLokalnejKopiiDanych");
        if (!kopia.isEmpty()) lokalnaKopia = kopia == u"tak";
    }
    if (const std::optional<QString> podstawowa = znajdz(katalog, QStringLiteral("Dane"));
        podstawowa && sprawdzKatalogFirmy(*podstawowa)) {
        if (o_.kreator.baseFirmTrace) suite::trace(QStringLiteral("jest plik firmy podstawowej"));
        aFirma_.push_back({kFirmaPodstawowa, *podstawowa});
    }
    // Working on a local copy skips the data folder altogether, so only the base firm can then be
    // offered.
    if (!lokalnaKopia) {
        if (const std::optional<QString> d = znajdz(dane, QString())) {
            for (const WpisyKatalogu::Wpis& w : wpisy_.wczytaj(*d))
                if (sprawdzKatalogFirmy(w.sciezka)) aFirma_.push_back({w.nazwa, w.sciezka});
        }
    }
    // Two or more firms ask for a choice, one goes straight on, and none ends on the no-data page.
    if (aFirma_.size() > 1) wybierzFirme();
    else if (aFirma_.size() == 1) importujWybierzPM(aFirma_.front());
    else brakDanych();
}

// The base firm comes first. The rest are ordered by their names' bytes in code page 852, not by
// Unicode order, and stable_sort keeps equal names in their listing order.
void Importowanie::sortujFirmy(std::vector<Firma>& firmy) {
    std::stable_sort(firmy.begin(), firmy.end(), [](const Firma& a, const Firma& b) {
        if (a.nazwa == kFirmaPodstawowa) return b.nazwa != kFirmaPodstawowa;
        if (b.nazwa == kFirmaPodstawowa) return false;
        return suite::encode(a.nazwa, suite::CodePage::Cp852) < suite::encode(b.nazwa, suite::CodePage::Cp852);
    });
}

// A drop-down page whose Next reads the answer stored under id and passes it to dalej, or an empty
// answer when there is none. wybrana is one-based, like the indeks the callers check.
void Importowanie::lista(const QString& id, std::function<void()> ponownie, const QStringList& linie,
                         const QStringList& pozycje, int wybrana,
                         std::function<void(const suite::OdpowiedzPola&)> dalej) {
    auto* pole = new suite::POLEZWIJANE;
    for (const QString& p : pozycje) pole->addItem(p);
    pole->ustawDana(wybrana);
    suite::KrokKreatora& k = nowyKrok().ustawID(id).ustawObecny(std::move(ponownie));
    for (const QString& l : linie) k.dodajLinie(l);
    k.dodajElement(pole).dodajPole(pole).utworz().ustawDalej([this, id, dalej](std::optional<bool>) {
        dalej(dozor(id, {}).value_or(suite::OdpowiedzPola{}));
    });
    pole->setFocus();
}

void Importowanie::wybierzFirme() {
    sortujFirmy(aFirma_);
    QStringList nazwy;
    int wybrana = 1;
    const QString zadany = ZNORMALIZOWANYKATALOG(lokalnaSciezka(o_.cKatalogZDanymiFirmy));
    for (std::size_t i = 0; i < aFirma_.size(); ++i) {
        nazwy << aFirma_[i].nazwa;
        // The preselected row is the first whose normalised folder equals the set's firm folder;
        // with no firm folder known, row 1 stays chosen.
        if (!o_.cKatalogZDanymiFirmy.isEmpty() && wybrana == 1 &&
            ZNORMALIZOWANYKATALOG(aFirma_[i].katalog) == zadany)
            wybrana = int(i) + 1;
    }
    lista(QStringLiteral("wybierzFirme"), [this] { wybierzFirme(); },
          {o_.kreator.firmPrompt}, nazwy, wybrana,
          [this](const suite::OdpowiedzPola& w) {
              // The row chosen, not the last firm of the same name.
              if (w.indeks >= 1 && w.indeks <= int(aFirma_.size())) importujWybierzPM(aFirma_[std::size_t(w.indeks - 1)]);
              else brakDanych();
          });
}

// The checks run in order: rate table, year folder, Firma table, open set. The first two end on
// the no-data page, the later two on the failure page.
void Importowanie::importujWybierzPM(const Firma& firma) {
    k_ = KontekstImportu{};
    k_.cKatalog = firma.katalog;
    k_.rok = o_.rok;
    k_.stworzMenu = o_.stworzMenu;
    k_.miejscaStawek = o_.kreator.rateTablePlaces;
    const QString rok = QString::number(o_.rok);
    if (!maTabeleStawek(k_.cKatalog)) {
        cPrzyczyna_ = QStringLiteral("Wskazany katalog nie zawiera danych programu \"Tervalo\".");
        return brakDanych();
    }
    if (!jestKatalogiem(k_.cKatalog, rok)) {
        cPrzyczyna_ = QStringLiteral("Brak danych roku %1 w wskazanym katalogu.").arg(rok);
        return brakDanych();
    }
    // jestKatalogiem has just resolved this name, so the lookup yields a value here.
    k_.katalogRoku = *znajdz(k_.cKatalog, rok);
    std::optional<suite::dbf::Table> t = suite::dbf::Table::open(QDir(k_.katalogRoku).filePath(QStringLiteral("Firma")));
    if (!t) {
        cPrzyczyna_ = QStringLiteral("Błąd otwierania pliku z danymi firmy.");
        return bladImportowania();
    }
    const engine::FormularzZestawienie* z = aktywneZestawienie();
    if (!z) {
        cPrzyczyna_ = QStringLiteral("Brak otwartego zestawienia.");
        return bladImportowania();
    }
    // Only Firma's first record is read; its RYCZALT chooses between the lump-sum road and the
    // ledger road and selects the forms ma checks.
    t->goTop();
    k_.lRyczalt = t->logical(u"RYCZALT");

    // Example: for a lump-sum firm in a set with nSklada 3, where only person 2 has PIT-28, d
    // becomes Malzonek and nKto 1 without a question.
    enum Dalej { Pytaj, Podatnik, Malzonek, Nie };
    Dalej d = Nie;
    const auto ma = [z, this](int p) {
        return k_.lRyczalt ? z->lPit28[p] : (z->lPit36[p] || z->lPit36L[p]);
    };
    if (z->nSklada == 1) d = ma(1) ? Podatnik : Nie;
    // Where only the taxpayer files PIT-28 in a joint set, either person's firm goes there.
    else if (z->nSklada != 3 && k_.lRyczalt && o_.kreator.jointLumpSumToTaxpayer) d = ma(1) ? Pytaj : Nie;
    // Each person files a PIT-28 of their own, in a joint set too: only a person with one
    // can receive a lump-sum firm.
    else if (z->nSklada == 3 || k_.lRyczalt) d = ma(1) && ma(2) ? Pytaj : ma(1) ? Podatnik : ma(2) ? Malzonek : Nie;
    else d = z->lPit36[1] ? Pytaj : Nie;
    switch (d) {
    case Pytaj: return wybierzPM();
    case Podatnik:
    case Malzonek: k_.nKto = d == Malzonek ? 1 : 0; return importujWybierzWspolnika();
    case Nie:
        cPrzyczyna_ = QStringLiteral("Dla aktualnego zestawienia rozliczenia rocznego nie jest możliwe zaimportowanie danych");
        cPrzyczyna2_ = QStringLiteral("ze wskazanego katalogu.");
        return bladImportowania();
    }
}

// A yes/no page: ponownie rebuilds it when it is shown again, and okresl reads the answer at Next.
// The first label is the answer every okresl handler reads as true.
void Importowanie::wybor(const QString& id, void (Importowanie::*ponownie)(), const QString& linia,
                         const QString& pierwszy, const QString& drugi, void (Importowanie::*okresl)()) {
    nowyKrok()
        .ustawID(id)
        .ustawObecny([this, ponownie] { (this->*ponownie)(); })
        .dodajLinie(linia)
        .dodajTakNie(pierwszy, drugi)
        .utworz()
        .ustawDalej([this, okresl](std::optional<bool>) { (this->*okresl)(); });
}

// With no answer stored under id, the failure page is shown with brak and nullopt is returned;
// callers must stop then, and they do so by returning.
std::optional<bool> Importowanie::odpowiedz(const QString& id, const QString& brak) {
    const std::optional<bool> w = dozor(id);
    if (!w) {
        cPrzyczyna_ = brak;
        bladImportowania();
    }
    return w;
}

void Importowanie::wybierzPM() {
    wybor(QStringLiteral("wybierzPM"), &Importowanie::wybierzPM, QStringLiteral("Dla kogo zaimportować dane?"),
          QStringLiteral("dla podatnika"), QStringLiteral("dla małżonka "), &Importowanie::wybierzPMokresl);
}

void Importowanie::wybierzPMokresl() {
    const std::optional<bool> kto =
        odpowiedz(QStringLiteral("wybierzPM"), QStringLiteral("Proszę określić dla kogo mają być importowane dane."));
    if (!kto) return;
    k_.nKto = *kto ? 0 : 1;
    importujWybierzWspolnika();
}

void Importowanie::importujWybierzWspolnika() {
    std::optional<suite::dbf::Table> t = suite::dbf::Table::open(QDir(k_.katalogRoku).filePath(QStringLiteral("Wspolnik")));
    if (!t) {
        cPrzyczyna_ = QStringLiteral("Błąd otwierania pliku z danymi wspólników.");
        return bladImportowania();
    }
    // Each row keeps its record: two partners of one name stay two choices.
    wspolnicy_.clear();
    // Only records with a non-zero share in some month are offered, each kept by its record
    // number, so two partners of one name stay apart.
    for (bool jest = t->goTop(); jest; jest = t->skip())
        if (maUdzial(*t))
            wspolnicy_.push_back({t->text(u"NAZWISKO").trimmed() + u' ' + t->text(u"IMIE").trimmed(), t->recNo()});
    // 0 means no partner; wybierzWspolnika also stores it when the answer is out of range.
    k_.nWspolnik = 0;
    if (wspolnicy_.empty()) {
        cPrzyczyna_ = QStringLiteral("Brak wprowadzonych wspólników.");
        return bladImportowania();
    }
    // A single partner is taken without a page.
    if (wspolnicy_.size() == 1) {
        k_.nWspolnik = wspolnicy_.front().rekord;
        return wybierzSposobWprowadzaniaZUSUbZdr();
    }
    wybierzWspolnika();
}

void Importowanie::wybierzWspolnika() {
    QStringList nazwy;
    for (const Wspolnik& w : wspolnicy_) nazwy << w.nazwa;
    lista(QStringLiteral("wybierzWspolnika"), [this] { wybierzWspolnika(); },
          {QStringLiteral("Proszę wybrać wspólnika, którego dane mają być zaimportowane")}, nazwy, 1,
          [this](const suite::OdpowiedzPola& w) {
              const int i = w.indeks;
              k_.nWspolnik = i >= 1 && i <= int(wspolnicy_.size()) ? wspolnicy_[std::size_t(i - 1)].rekord : 0;
              wybierzSposobWprowadzaniaZUSUbZdr();
          });
}

// The chosen entry's text goes through the member pointer cel into k_, and dalej continues. The
// preselected row is the edition's presetMode, and showing the page again rebuilds it with the
// same arguments.
void Importowanie::wybierzSposob(const QString& id, const QString& linia, QString KontekstImportu::*cel,
                                 std::function<void()> dalej) {
    lista(id, [this, id, linia, cel, dalej] { wybierzSposob(id, linia, cel, dalej); }, {linia},
          {kDodaj, kNadpisz, kPomin}, o_.kreator.presetMode, [this, cel, dalej](const suite::OdpowiedzPola& w) {
              k_.*cel = w.wartosc.toString();
              dalej();
          });
}

void Importowanie::wybierzSposobWprowadzaniaZUSUbZdr() {
    wybierzSposob(QStringLiteral("wybierzSposobWprowadzaniaZUSUbZdr"),
                  QStringLiteral("Proszę wybrać sposób zaimportowania składek na ZUS i ubezpieczenie zdrowotne"),
                  &KontekstImportu::nSposobWprowadzaniaZUSUbZdr, [this] { wybierzSposobWprowadzaniaZaliczek(); });
}

void Importowanie::wybierzSposobWprowadzaniaZaliczek() {
    wybierzSposob(QStringLiteral("wybierzSposobWprowadzaniaZaliczek"),
                  QStringLiteral("Proszę wybrać sposób zaimportowania zaliczek"),
                  &KontekstImportu::nSposobWprowadzaniaZaliczek, [this] { wybierzSposobWprowadzaniaRyczaltu85(); });
}

void Importowanie::wybierzSposobWprowadzaniaRyczaltu85() {
    // A ledger firm has no rental question and goes on as if the answer were No; otherwise No is
    // preselected as row 2, and only the text "Tak" counts as yes.
    if (!k_.lRyczalt) return wybierzSposobWprowadzaniaRyczaltu85Okresl(false);
    lista(QStringLiteral("wybierzSposobWprowadzaniaRyczaltu85"), [this] { wybierzSposobWprowadzaniaRyczaltu85(); },
          {o_.kreator.rental85Prompt, QStringLiteral("(tylko jeśli nie jest to spółka)")},
          {QStringLiteral("Tak"), QStringLiteral("Nie")}, 2, [this](const suite::OdpowiedzPola& w) {
              wybierzSposobWprowadzaniaRyczaltu85Okresl(w.wartosc.toString() == u"Tak");
          });
}

void Importowanie::wybierzSposobWprowadzaniaRyczaltu85Okresl(bool najem) {
    k_.lImportujRyczalt85Najem = najem;
    importuj();
}

void Importowanie::importuj() {
    engine::FormSession& s = engine::session();
    engine::OknoFormularza& okno = engine::oknoFormularza();
    // Before the import writes into the set, any open form is ended and its window emptied. The
    // form window's keyboard, save and read hooks become no-ops, and its check passes every time.
    if (s.JestFormularz) {
        engine::ZakonczenieFormularza();
        if (okno.grupa) okno.grupa->usunWszystkie();
    }
    s.ObslugaKlawiatury = [](int) {};
    okno.ZakonczIZapiszForm = [] {};
    okno.PrzeczytajForm = [] {};
    okno.SprawdzFormularz = [] { return true; };
    if (k_.lRyczalt) importujRyczalt();
    else wybierzPitKPIR();
}

void Importowanie::importujRyczalt() {
    const ImportWlasciwy& i = o_.importujRyczalt ? o_.importujRyczalt : zarejestrowanyImportRyczaltu();
    zakoncz(i, QStringLiteral("Import ewidencji przychodów nie jest dostępny."));
}

void Importowanie::wybierzPitKPIR() {
    const engine::FormularzZestawienie* z = aktywneZestawienie();
    if (!z) return;
    // In a set with nSklada 2, only the taxpayer's PIT-36 is written, with nPit 0. Otherwise the
    // person's own forms decide, and a question is asked only when both PIT-36 and PIT-36L are
    // present; with neither, no further page is added.
    if (z->nSklada == 2) {
        if (!z->lPit36[1]) return;
        k_.nPit = 0;
        return wybierzZrodloZaliczekPKPiR();
    }
    const int p = k_.nKto + 1;
    if (z->lPit36[p] && z->lPit36L[p])
        return wybor(QStringLiteral("wybierzPitKPIR"), &Importowanie::wybierzPitKPIR,
                     QStringLiteral("Do którego formularza mają być zaimportowane dane?"), QStringLiteral("do PIT-36"),
                     QStringLiteral("do PIT-36L"), &Importowanie::wybierzPitKPIRokresl);
    if (z->lPit36L[p]) k_.nPit = 1;
    else if (z->lPit36[p]) k_.nPit = 0;
    else return;
    wybierzZrodloZaliczekPKPiR();
}

void Importowanie::wybierzPitKPIRokresl() {
    const std::optional<bool> w =
        odpowiedz(QStringLiteral("wybierzPitKPIR"), o_.kreator.targetMissing);
    if (!w) return;
    k_.nPit = *w ? 0 : 1;
    wybierzZrodloZaliczekPKPiR();
}

// nPit picks the PIT-5 or PIT-5L files and nPitZaliczek the full or simplified one, so (1, 0)
// gives Pit5L_1.dat. When no such file is found in the year folder, the path it would have there
// is returned, which lets callers test it for existence.
QString Importowanie::plikZaliczek(int nPit, int nPitZaliczek) const {
    static const char* const pliki[2][2] = {{"Pit5_14.dat", "Pit5_Prosty.dat"}, {"Pit5L_1.dat", "Pit5L_Prosty.dat"}};
    const QString nazwa = QString::fromLatin1(pliki[nPit ? 1 : 0][nPitZaliczek ? 1 : 0]);
    return znajdz(k_.katalogRoku, nazwa).value_or(QDir(k_.katalogRoku).filePath(nazwa));
}

void Importowanie::wybierzZrodloZaliczekPKPiR() {
    const bool pelny = QFileInfo(plikZaliczek(k_.nPit, 0)).isFile();
    const bool prosty = QFileInfo(plikZaliczek(k_.nPit, 1)).isFile();
    // When exactly one of the two files exists it is used without asking; with both or neither,
    // the user chooses.
    if (pelny != prosty) {
        k_.nPitZaliczek = prosty ? 1 : 0;
        return importujKPIR();
    }
    wybor(QStringLiteral("wybierzZrodloZaliczekPKPiR"), &Importowanie::wybierzZrodloZaliczekPKPiR,
          QStringLiteral("Na podstawie którego formularza mają być zaimportowane zaliczki?"),
          QStringLiteral("pełny PIT-5/5L"), QStringLiteral("uproszczony PIT-5/5L"),
          &Importowanie::wybierzZrodloZaliczekPKPiRokresl);
}

void Importowanie::wybierzZrodloZaliczekPKPiRokresl() {
    const std::optional<bool> w = odpowiedz(QStringLiteral("wybierzZrodloZaliczekPKPiR"),
                                            QStringLiteral("Proszę określić skąd mają być pobrane zaliczki."));
    if (!w) return;
    k_.nPitZaliczek = *w ? 0 : 1;
    importujKPIR();
}

void Importowanie::importujKPIR() {
    k_.plikZaliczek = plikZaliczek(k_.nPit, k_.nPitZaliczek);
    const ImportWlasciwy& i = o_.importujKPIR ? o_.importujKPIR : zarejestrowanyImportKPIR();
    zakoncz(i, QStringLiteral("Import podatkowej księgi przychodów i rozchodów nie jest dostępny."));
}

void Importowanie::zakoncz(const ImportWlasciwy& import, const QString& brak) {
    // w starts as a failure carrying brak, and that is what remains when no import is registered.
    WynikImportu w{false, brak, {}, {}, {}};
    // The import runs from the Next button: what it throws ends on the failure page.
    try {
        if (import) w = import(k_);
    } catch (const std::exception& e) {
        w = {false, QString::fromUtf8(e.what()), {}, {}, {}};
    } catch (...) {
        // A non-standard exception leaves no reason, so the failure page shows only its opening
        // line.
        w = {false, {}, {}, {}, {}};
    }
    nNrZalacznikaWpisywanego_ = w.nNrZalacznikaWpisywanego;
    nTypZalacznikaWpisywanego_ = w.nTypZalacznikaWpisywanego;
    nKtoWpisywany_ = w.nKtoWpisywany;
    // The completion page lists these lines, for example the documents the lump-sum import skipped
    // for an unknown rate.
    linieWyniku_ = w.linie;
    // Once the import ran, Back must not lead to it again: added figures would be added twice.
    zaimportowano_ = static_cast<bool>(import);
    if (w.udany) return importowanieZakonczone();
    cPrzyczyna_ = w.cPrzyczyna;
    cPrzyczyna2_ = w.cPrzyczyna2;
    bladImportowania();
}

void Importowanie::importowanieZakonczone() {
    const engine::FormularzZestawienie* z = aktywneZestawienie();
    const bool wspolnie = z && z->nSklada == 2;
    QString wynik;
    if (k_.lRyczalt)
        wynik = wspolnie ? QStringLiteral("Dane zostały zaimportowane do formularza PIT-28 i do danych osobowych ")
                         : QStringLiteral("Dane zostały zaimportowane do formularza PIT-28 ");
    else if (k_.nPit == 0)
        wynik = wspolnie ? QStringLiteral("Dane zostały zaimportowane do formularza PIT-36 do danych ")
                         : QStringLiteral("Dane zostały zaimportowane do formularza PIT-36 ");
    else
        wynik = QStringLiteral("Dane zostały zaimportowane do formularza PIT-36L ");
    // The sentence names the form from lRyczalt and nPit, and the person from nKto.
    wynik += (k_.nKto == 0 ? QStringLiteral("podatnika") : QStringLiteral("małżonka")) + u'.';
    suite::KrokKreatora& k = nowyKrok()
                                 .ustawID(QStringLiteral("ImportowanieZakonczone"))
                                 .ustawObecny([this] { importowanieZakonczone(); })
                                 .dodajLinie(QStringLiteral("Importowanie danych zostało zakończone!"))
                                 .dodajLinie(wynik);
    if (o_.kreator.closingLines)
        k.dodajLinie(QString())
            .dodajLinie(QStringLiteral("Nie wszystkie informacje mogą zostać uzupełnione automatycznie."))
            .dodajLinie(QStringLiteral("Sprawdź poprawność wszystkich pól przed wysyłką e-deklaracji."));
    for (const QString& l : linieWyniku_) k.dodajLinie(l);
    // Back is blocked on this page, and its Next only marks the form to be opened once the wizard
    // ends.
    k.ustawKoniec()
        .utworz()
        .zablokujWstecz()
        .ustawDalej([this](std::optional<bool>) { wyswietl_ = true; });
}

void Importowanie::bladImportowania() {
    suite::KrokKreatora& k = nowyKrok()
                          .ustawID(QStringLiteral("BladImportowania"))
                          .ustawObecny([this] { bladImportowania(); })
                          .dodajLinie(QStringLiteral("Importowanie danych zakończyło się niepowodzeniem."));
    if (!cPrzyczyna_.trimmed().isEmpty()) k.dodajLinie(cPrzyczyna_);
    if (!cPrzyczyna2_.trimmed().isEmpty()) k.dodajLinie(cPrzyczyna2_);
    k.ustawKoniec().utworz();
    // After a failure met before any import ran, Back stays open so that an earlier choice can be
    // corrected.
    if (zaimportowano_) k.zablokujWstecz();
    k.ustawDalej([](std::optional<bool>) {});
}

void Importowanie::brakDanych() {
    suite::KrokKreatora& k =
        nowyKrok()
            .ustawID(QStringLiteral("BrakDanych"))
            .ustawObecny([this] { brakDanych(); })
            .dodajLinie(QStringLiteral(
                "Importowanie danych zakończyło się niepowodzeniem. Nie było możliwe znalezienie danych"))
            .dodajLinie(QStringLiteral("programu \"Tervalo\"."))
            .dodajLinie(QStringLiteral("Możesz spróbować cofnąć się i wskazać inny katalog programu."));
    // A firm folder the program could not reach is no silent "no data".
    for (const QString& nazwa : wpisy_.nieczytelne())
        k.dodajLinie(QStringLiteral("Nie można odczytać katalogu \"%1\".").arg(nazwa));
    // cPrzyczyna_ carries the reason set by importujWybierzPM, for example a missing year folder.
    if (!cPrzyczyna_.trimmed().isEmpty()) k.dodajLinie(cPrzyczyna_);
    k.ustawKoniec().utworz().ustawDalej([](std::optional<bool>) {});
}

void Importowanie::wyswietlPoImportowaniu() {
    if (!o_.otworz) return;
    // A positive copy number opens that annex copy, passed zero-based (copy 2 as index 1), with
    // the type the import reported, or 10 on the lump-sum road when it reported none. A zero or
    // missing number opens the return itself.
    const std::optional<int> nr = nNrZalacznikaWpisywanego_ && *nNrZalacznikaWpisywanego_ > 0
                                      ? nNrZalacznikaWpisywanego_
                                      : std::nullopt;
    if (k_.lRyczalt) {
        // The PIT-28 that received the revenue (the importing person's, or in a joint set where
        // the year has it so the taxpayer's), or the annex copy written.
        const int kto = nKtoWpisywany_.value_or(k_.nKto);
        if (nr) o_.otworz(nTypZalacznikaWpisywanego_.value_or(10), {kto, {}, *nr - 1});
        else o_.otworz(8, {kto, {}, {}});
    } else if (nr) {
        o_.otworz(6, {k_.nKto, k_.nPit, *nr - 1});
    } else {
        // No PIT/B copy was written: the return itself received the data.
        o_.otworz(k_.nPit == 0 ? 1 : 12, {k_.nKto, {}, {}});
    }
}

// Gathers the frame's program folder, firm folder and edition into Otoczenie; with no edition the
// year is 0 and the wizard settings keep their defaults. Opening a form and rebuilding the menu go
// through the frame's Serializator, and opening reports false when there is none.
void ImportujZProgramuKsiegowego() {
    const frame::FrameContext& c = frame::context();
    Otoczenie o;
    o.KatalogProgramu = c.folders.KatalogProgramu;
    o.cKatalogZDanymiFirmy = c.cKatalogZDanymiFirmy;
    o.rok = c.edition ? c.edition->year : 0;
    if (c.edition) o.kreator = c.edition->importWizard;
    o.otworz = [](int typ, const engine::ArgumentyOtwarcia& a) {
        document::Serializator* s = frame::context().Serializator;
        return s && s->uruchom && s->uruchom(document::Akcja{typ, a});
    };
    o.stworzMenu = [] {
        if (document::Serializator* s = frame::context().Serializator) s->stworzMenu();
    };
    suite::chronione([&o] { Importowanie(std::move(o)).wykonaj(); });
}

} // namespace importowanie
