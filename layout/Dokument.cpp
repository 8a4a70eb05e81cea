/*
 * Loads a layout document from a file or from memory and prints it through a print job. Loading
 * reads the root wygladWydruku's name, page size and margins, then one page per strona child, each
 * with its element list. Printing opens a Wydruk, builds a layout context for each print context,
 * and for every page starts a new sheet and runs the page twice: Reset(0) measures, then Reset(1)
 * prints using what was measured. The self-test fills a sample bill context and prints it through
 * the same path.
 */
#include "layout/Dokument.h"

#include "layout/Druk.h"
#include "layout/Kontekst.h"
#include "layout/Slad.h"
#include "layout/Xml.h"
#include "suite/ProgramData.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace layout {

// A page is only its element list, read in order here and drawn in the same order by Drukuj.
bool WygladWydrukuStrona::WczytajZXml(const XmlWezel& wezel) {
    return WygladWydrukuElement::PrzeczytajElementyZXml(wezel, aElementy);
}

void WygladWydrukuStrona::Drukuj(KontekstWygladuWydruku& k) { WygladWydrukuElement::DrukujElementy(k, aElementy); }

WygladWydruku::~WygladWydruku() = default;

// Restores the defaults the member initializers give and drops every page.
void WygladWydruku::Init() {
    cNazwa.clear();
    nSzerokosc = 2100;
    nWysokosc = 2900;
    nMarginesPoziomy = 0;
    nMarginesPionowy = 0;
    aStrony.clear();
}

bool WygladWydruku::WczytajZPliku(const QString& sciezka) {
    slad(QStringLiteral("WygladWydruku:WczytajZPliku ") + QFileInfo(sciezka).fileName());
    // A missing file fails before any parsing and leaves the document unchanged.
    if (!QFileInfo(sciezka).isFile()) {
        slad(QStringLiteral("brak pliku"));
        return false;
    }
    XmlDokument dok;
    dok.Load(sciezka);
    const XmlWezel korzen = dok.selectSingleNode(QStringLiteral("/wygladWydruku"));
    // When the expected root is absent, the names of the actual root's children go to the trace
    // for diagnosis, and the load fails.
    if (korzen.pusty()) {
        const XmlWezel r = dok.getRootElement();
        if (!r.pusty())
            for (const XmlWezel& d : r.getChildList()) slad(d.getName());
        return false;
    }
    return WczytajZXml(korzen);
}

bool WygladWydruku::WczytajZDanych(const QByteArray& dane) {
    XmlDokument dok;
    dok.LoadFromMemory(dane);
    const XmlWezel korzen = dok.selectSingleNode(QStringLiteral("/wygladWydruku"));
    // Same rules as a file, except that a wrong root is not traced.
    if (korzen.pusty()) return false;
    return WczytajZXml(korzen);
}

bool WygladWydruku::WczytajZXml(const XmlWezel& korzen) {
    bool wynik = true;
    cNazwa = korzen.getAtribute(QStringLiteral("nazwa"));
    // A missing, zero or negative page size would divide by zero when the layout is mapped
    // onto the page: the default stays.
    const double szer = czytajLiczbe(korzen.getAtribute(QStringLiteral("szerokosc")));
    const double wys = czytajLiczbe(korzen.getAtribute(QStringLiteral("wysokosc")));
    if (szer > 0) nSzerokosc = szer;
    if (wys > 0) nWysokosc = wys;
    nMarginesPoziomy = czytajLiczbe(korzen.getAtribute(QStringLiteral("marginesPoziomy")));
    nMarginesPionowy = czytajLiczbe(korzen.getAtribute(QStringLiteral("marginesPionowy")));
    slad(QStringLiteral("wyglad ") + cNazwa);
    // A page that fails to read is left out and makes the result false, but the remaining pages
    // still load, so false can come with some pages in place.
    for (const XmlWezel& s : korzen.select(QStringLiteral("/strona"))) {
        auto strona = std::make_unique<WygladWydrukuStrona>();
        if (strona->WczytajZXml(s)) {
            aStrony.push_back(std::move(strona));
            slad(QStringLiteral("dodano stronę"));
        } else {
            wynik = false;
        }
    }
    return wynik;
}

// Each page gets its own sheet. The measuring pass must come first, because blocks take their
// stored bottoms and squeeze factors from it when the page is printed.
void WygladWydruku::DrukujKontekst(Wydruk& w, KontekstWygladuWydruku& k) {
    slad(QStringLiteral("stron: %1").arg(aStrony.size()));
    int nr = 0;
    for (const auto& strona : aStrony) {
        slad(QStringLiteral("strona %1").arg(++nr));
        w.NastepnaStrona();
        k.Reset(0);
        strona->Drukuj(k);
        k.Reset(1);
        strona->Drukuj(k);
    }
}

WynikWydruku WygladWydruku::drukujWydruk(const std::vector<const KontekstWydruku*>* lista,
                                         const KontekstWydruku* jeden, const OpcjeWydruku* opcje) {
    // An empty list prints nothing and returns a default outcome without opening a job.
    if (lista && lista->empty()) return {};
    Wydruk wydruk(opcje);
    const Rozmiar rozmiar{nSzerokosc, nWysokosc};
    const Punkt margines{nMarginesPoziomy, nMarginesPionowy};
    std::unique_ptr<KontekstWygladuWydruku> kontekst;
    // A single context is built once, before the loop; a list gets a fresh layout context per
    // entry, each drawing on the job's printer.
    if (!lista) {
        kontekst = std::make_unique<KontekstWygladuWydruku>(jeden, rozmiar, margines, kRozmiarDruku);
        kontekst->oDrukarka = &wydruk.drukarka();
    }
    // The job runs at the fixed print size kRozmiarDruku, while each context receives the layout's
    // own size and margins together with that print size.
    wydruk.Rozpocznij(1, kRozmiarDruku.w, kRozmiarDruku.h, false);
    // Wydruk::Koniec clears Aktywny, so this loop makes one pass; it ends early when the output
    // cannot be opened.
    while (wydruk.Aktywny) {
        if (!wydruk.Poczatek()) {
            slad(QStringLiteral("zakoncz wydruk"));
            break;
        }
        if (lista) {
            Drukarka& d = wydruk.drukarka();
            for (const KontekstWydruku* c : *lista) {
                // Outside modes 1 and 3, each context becomes its own document in the output: the
                // open document is ended and a new one is begun under the context's proposed name,
                // which is empty for a null entry.
                if (d.trybDrukowania != 1 && d.trybDrukowania != 3) {
                    DRUKARKAKONIEC(d.przestrzen);
                    DRUKARKAPOCZATEK(d.przestrzen, c ? c->cProponowanaNazwa : QString());
                }
                KontekstWygladuWydruku k(c, rozmiar, margines, kRozmiarDruku);
                k.oDrukarka = &d;
                DrukujKontekst(wydruk, k);
            }
        } else {
            DrukujKontekst(wydruk, *kontekst);
        }
        wydruk.Koniec();
    }
    return wydruk.wynik();
}

// Both overloads meet in drukujWydruk, where a null list means a single context.
WynikWydruku WygladWydruku::Drukuj(const KontekstWydruku* kontekst, const OpcjeWydruku* opcje) {
    return drukujWydruk(nullptr, kontekst, opcje);
}

WynikWydruku WygladWydruku::Drukuj(const std::vector<const KontekstWydruku*>& konteksty, const OpcjeWydruku* opcje) {
    return drukujWydruk(&konteksty, nullptr, opcje);
}

QString WygladWydruku::domyslnaSciezkaTestu() {
    // The host's core folder: "Rdzen" beside its program; an installed program, whose folder
    // holds no such thing, has the sample in its data folder.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const QString obok = QDir(program).filePath(QStringLiteral("Rdzen/Layouter/rachunek_UZ.xml"));
    if (QFileInfo::exists(obok)) return obok;
    return QDir(suite::katalogDanych()).filePath(QStringLiteral("Layouter/rachunek_UZ.xml"));
}

// Without a path, the sample layout is looked up the same way domyslnaSciezkaTestu does for any
// caller.
WynikWydruku WygladWydruku::Test(const QString* sciezka, const OpcjeWydruku* opcje) {
    const QString p = sciezka ? *sciezka : domyslnaSciezkaTestu();
    WygladWydruku w;
    w.WczytajZPliku(p);
    KontekstWydruku k;
    const double kwota = 12.34;
    // The bill text carries a CRLF, which the multi-line text output wraps as two paragraphs.
    k.UstawWartosc(QStringLiteral("numer_rachunku"), QStringLiteral("001/2019"))
        .UstawWartosc(QStringLiteral("data_wystawienia"), QStringLiteral("2019-02-23"))
        .UstawWartosc(QStringLiteral("rachunek_tresc"), QStringLiteral("Wykonanie prac zleconych\r\nzgodnie z umową"))
        .UstawWartosc(QStringLiteral("wystawiajacy_imie"), QStringLiteral("Jan"))
        .UstawWartosc(QStringLiteral("wystawiajacy_nazwisko"), QStringLiteral("Kowalski"))
        .UstawWartosc(QStringLiteral("wystawiajacy_NIP"), QStringLiteral("123-456-32-18"))
        .UstawWartosc(QStringLiteral("wystawiajacy_PESEL"), QStringLiteral("44051401359"))
        .UstawWartosc(QStringLiteral("wystawiajacy_miejscowosc"), QStringLiteral("Warszawa"))
        .UstawWartosc(QStringLiteral("wystawiajacy_adres"), QStringLiteral("ul. Przykładowa 1"))
        .UstawWartosc(QStringLiteral("wystawiajacy_poczta"), QStringLiteral("Warszawa"))
        .UstawWartosc(QStringLiteral("wystawiajacy_kodPocztowy"), QStringLiteral("00-001"))
        .UstawWartosc(QStringLiteral("wystawiajacy_kraj"), QStringLiteral("Polska"))
        .UstawWartosc(QStringLiteral("wystawiajacy_urzadSkarbowy"), QStringLiteral("Urząd Skarbowy Warszawa-Śródmieście"))
        .UstawWartosc(QStringLiteral("wystawiajacy_kontoBankowe"), QStringLiteral("61 1090 1014 0000 0712 1981 2874"))
        .UstawWartosc(QStringLiteral("zleceniodawca_nazwa"), QStringLiteral("Firma Przykładowa sp. z o.o."))
        .UstawWartosc(QStringLiteral("zleceniodawca_adres"), QStringLiteral("ul. Testowa 2, 00-002 Warszawa"))
        .UstawWartosc(QStringLiteral("zleceniodawca_NIP"), QStringLiteral("526-000-12-46"));
    // Every amount field gets the same value, 12.34.
    for (const char* n : {"wynagrodzenieBrutto", "skladkiZUS", "ubEmerytalne", "ubRentowe", "ubChorobowe",
                          "kosztyUzyskaniaPrzychodu", "dochodDoOpodatkowania", "podatekObliczony", "ubZdrowotne",
                          "ubZdrowotneOdliczone", "podatekDoUrzeduSkarbowego", "wyplata"})
        k.UstawWartosc(QString::fromLatin1(n), kwota);
    // The host's program is not ended here: the self-test returns to its caller.
    return w.Drukuj(&k, opcje);
}

} // namespace layout
