/*
 * Prints the shown form's pages through a replaceable printer chooser: a PDF file by default, or
 * the Qt print dialog. Pages print one per sheet under the page choice, or as a folded booklet of
 * two pages per side. DrukujWszystkieFormularze prints a whole set as one series into a single
 * document. It chooses the printer once, opens the shared document and has each form in the set
 * print itself. The series state (printer, document, whether a sheet is already used) sits in
 * function-local statics. DRUKUJFORMULARZ reads that state when lSeria is set, and KoniecSerii
 * clears it.
 */
#include "forms/engine/window/FormPrint.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/PainterTargets.h"
#include "forms/engine/window/FormWindow.h"
#include "suite/Dialogs.h"
#include "suite/PrintSettings.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace engine {

namespace {

// The installed chooser: the PDF chooser on first use, and ustawWyborDrukarki never leaves it
// empty.
std::unique_ptr<WyborDrukarki>& zainstalowanyWybor() {
    static std::unique_ptr<WyborDrukarki> w = std::make_unique<WyborDrukarkiPdf>();
    return w;
}

// The printer of a series of forms, chosen once, and the document the series prints into.
std::unique_ptr<QPrinter>& drukarkaSerii() {
    static std::unique_ptr<QPrinter> d;
    return d;
}
std::unique_ptr<PrinterTarget>& dokumentSerii() {
    static std::unique_ptr<PrinterTarget> d;
    return d;
}
// True once any form of the series drew a sheet, so the next form starts a new page instead of
// drawing over it.
bool& arkuszSerii() {
    static bool b = false;
    return b;
}

// One row of the set's print order: a form printed when its flag is set for the person, or
// each copy up to the person's count.
struct WierszWydruku {
    const char* kod;
    const char* doZeznania; // main return of the annex; null for any
    // Each row of the tables below sets exactly one of flaga and kopii; drukujWiersze takes flaga
    // whenever it is non-null.
    Osoby<bool> FormularzZestawienie::*flaga;
    Osoby<int> FormularzZestawienie::*kopii;
};

// The rows are printed in table order for each person of the first group, before any row of
// kDrugiZakres.
constexpr WierszWydruku kPierwszyZakres[] = {
    {"PIT36", nullptr, &FormularzZestawienie::lPit36, nullptr},
    {"ORDZU", "PIT36", &FormularzZestawienie::lPit36OrdZU, nullptr},
    {"PIT37", nullptr, &FormularzZestawienie::lPit37, nullptr},
    {"ORDZU", "PIT37", &FormularzZestawienie::lPit37OrdZU, nullptr},
    {"PITO", "PIT36", nullptr, &FormularzZestawienie::nPit36PitO},
    {"PITO", "PIT36L", nullptr, &FormularzZestawienie::nPit36LPitO},
    {"PITO", "PIT37", nullptr, &FormularzZestawienie::nPit37PitO},
    {"PITO", "PIT28", nullptr, &FormularzZestawienie::nPit28PitO},
};

constexpr WierszWydruku kDrugiZakres[] = {
    {"PIT28", nullptr, &FormularzZestawienie::lPit28, nullptr},
    {"ORDZU", "PIT28", &FormularzZestawienie::lPit28OrdZU, nullptr},
    {"PIT28A", nullptr, nullptr, &FormularzZestawienie::nPit28Pit28A},
    {"PIT28B", nullptr, nullptr, &FormularzZestawienie::nPit28Pit28B},
    {"PIT36L", nullptr, &FormularzZestawienie::lPit36L, nullptr},
    {"ORDZU", "PIT36L", &FormularzZestawienie::lPit36LOrdZU, nullptr},
    {"PIT38", nullptr, &FormularzZestawienie::lPit38, nullptr},
    {"ORDZU", "PIT38", &FormularzZestawienie::lPit38OrdZU, nullptr},
    {"PIT39", nullptr, &FormularzZestawienie::lPit39, nullptr},
    {"ORDZU", "PIT39", &FormularzZestawienie::lPit39OrdZU, nullptr},
    {"DSF1", nullptr, &FormularzZestawienie::lDsf1, nullptr},
    {"ORDZU", "DSF1", &FormularzZestawienie::lDsf1OrdZU, nullptr},
    {"PITB", "PIT36", nullptr, &FormularzZestawienie::nPit36PitB},
    {"PITB", "PIT36L", nullptr, &FormularzZestawienie::nPit36LPitB},
    {"PITBR", "PIT36", nullptr, &FormularzZestawienie::nPit36PitBR},
    {"PITBR", "PIT36L", nullptr, &FormularzZestawienie::nPit36LPitBR},
    {"PITMIT", "PIT36", nullptr, &FormularzZestawienie::nPit36PitMIT},
    {"PITMIT", "PIT36L", nullptr, &FormularzZestawienie::nPit36LPitMIT},
    {"PITDS", "PIT36", nullptr, &FormularzZestawienie::nPit36PitDS},
    {"PITDS", "PIT36L", nullptr, &FormularzZestawienie::nPit36LPitDS},
    {"PITM", nullptr, &FormularzZestawienie::lPitM, nullptr},
    {"PITZ", "PIT36", &FormularzZestawienie::lPit36PitZ, nullptr},
    {"PITZ", "PIT36L", &FormularzZestawienie::lPit36LPitZ, nullptr},
    {"PITZG", nullptr, nullptr, &FormularzZestawienie::nPitZG},
};

// A form the set does not have prints nothing.
void drukujFormularzWOknie(FormularzDane* fd) {
    if (fd) fd->UruchomIDrukuj();
}

void drukujWiersze(FormularzZestawienie& z, int osoba, const WierszWydruku* od, const WierszWydruku* doW) {
    for (const WierszWydruku* w = od; w != doW; ++w) {
        const QString kod = QString::fromLatin1(w->kod);
        const std::optional<QString> glowne =
            w->doZeznania ? std::optional<QString>(QString::fromLatin1(w->doZeznania)) : std::nullopt;
        if (w->flaga) {
            if ((z.*(w->flaga))[osoba]) drukujFormularzWOknie(z.ZnajdzFormularz(osoba, kod, std::nullopt, glowne));
            continue;
        }
        // Copies are numbered from 1; a count of 0 prints none.
        for (int kopia = 1; kopia <= (z.*(w->kopii))[osoba]; ++kopia)
            drukujFormularzWOknie(z.ZnajdzFormularz(osoba, kod, kopia, glowne));
    }
}

// Whatever way the print ends, the screen is as it was: the form's colours, no print
// object, field repaints on, the page on display drawn again.
struct KoniecWydruku {
    ~KoniecWydruku() {
        OknoFormularza& o = oknoFormularza();
        o.FormSzary = o.FormSzaryK;
        o.FormCiemny = o.FormCiemnyK;
        o.FormKolor = o.FormKolorK;
        PageSession& ps = pageSession();
        ps.oDruk = nullptr;
        ps.WTrakcieDrukowania = false;
        if (TXGrupaZakladek* Z = session().ZFormularz)
            if (ZakladkaStrony* t = Z->Wybrana(); t && t->naRysowanie) {
                // The handler is copied before it runs, so the call does not rely on the member
                // staying as it is while it paints.
                const std::function<void()> maluj = t->naRysowanie;
                maluj();
            }
    }
};

const QString kBrakWybranychStron =
    QStringLiteral("Wybrane strony nie występują w tym formularzu, więc nie ma czego drukować.");

// Pages listed as "1,3-5"; nothing that is not a number or a range counts.
bool naLiscie(const QString& lista, int n) {
    // With "1, 3-5", "1" gives the range 1 to 1 and " 3-5" gives 3 to 5, so page 4 is listed.
    // "2-x" fails the second number and "1-2-3" has three parts, so both are skipped.
    for (const QString& czesc : lista.split(u',', Qt::SkipEmptyParts)) {
        const QStringList zakres = czesc.trimmed().split(u'-');
        bool ok1 = false, ok2 = true;
        const int od = zakres.value(0).trimmed().toInt(&ok1);
        const int doStrony = zakres.size() > 1 ? zakres.value(1).trimmed().toInt(&ok2) : od;
        if (ok1 && ok2 && zakres.size() <= 2 && n >= od && n <= doStrony) return true;
    }
    return false;
}

} // namespace

bool WyborDrukarkiPdf::wybierz(QPrinter& drukarka, const QString& nazwa) {
    const QString plik = suite::dialogs().saveFileName(
        QStringLiteral("Zapisz wydruk"), (nazwa.isEmpty() ? QStringLiteral("Formularz podatkowy") : nazwa) + ".pdf",
        QStringLiteral("pdf"), {QStringLiteral("Dokument PDF (*.pdf)")});
    // A cancelled save dialog leaves the printer as it was and stops the print.
    if (plik.isEmpty()) return false;
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(plik);
    return true;
}

bool WyborDrukarkiQt::wybierz(QPrinter& drukarka, const QString&) {
    QPrintDialog dialog(&drukarka);
    return dialog.exec() == QDialog::Accepted;
}

WyborDrukarki& wyborDrukarki() {
    return *zainstalowanyWybor();
}

// Returns the previous chooser so that a caller can put it back; a null argument installs the PDF
// chooser again.
std::unique_ptr<WyborDrukarki> ustawWyborDrukarki(std::unique_ptr<WyborDrukarki> wybor) {
    std::unique_ptr<WyborDrukarki> poprzedni = std::move(zainstalowanyWybor());
    zainstalowanyWybor() = wybor ? std::move(wybor) : std::make_unique<WyborDrukarkiPdf>();
    return poprzedni;
}

// For 5 pages, m is 8 and the sides are {0,1}, {2,0}, {0,3}, {4,5}: the outer sheet comes first,
// page 0 is a blank half, and the pages run in reading order once the sheets are folded.
std::vector<std::array<int, 2>> ukladBroszury(int stron) {
    std::vector<std::array<int, 2>> strony;
    if (stron < 1) return strony;
    const int m = (stron + 3) / 4 * 4;
    auto albo = [stron](int n) { return n <= stron ? n : 0; };
    for (int arkusz = 0; arkusz < m / 4; ++arkusz) {
        strony.push_back({albo(m - 2 * arkusz), albo(1 + 2 * arkusz)});
        // A one-page form needs no second side.
        if (stron > 1) strony.push_back({albo(2 + 2 * arkusz), albo(m - 1 - 2 * arkusz)});
    }
    return strony;
}

// The first flag set wins: all pages, then even, then odd; otherwise the typed list decides.
bool drukowanaStrona(int n) {
    const suite::PrintSettings& u = suite::printSettings();
    if (u.DrukarkaWszystkie) return true;
    if (u.DrukarkaParzyste) return n % 2 == 0;
    if (u.DrukarkaNieparzyste) return n % 2 == 1;
    return naLiscie(u.DrukarkaStrony, n);
}

// After the form's check, entry 0's text names the form and each later entry is a part with its
// flag. DRUKUJFORMULARZ asks about every part whose flag is false.
std::vector<std::pair<QString, bool>>& FormularzPoprawny() {
    static std::vector<std::pair<QString, bool>> lista;
    return lista;
}

std::function<QString()>& nazwaZestawuDoWydruku() {
    static std::function<QString()> f;
    return f;
}

void DRUKUJFORMULARZ(bool lSeria) {
    FormSession& s = session();
    OknoFormularza& o = oknoFormularza();
    if (!s.JestFormularz || s.F.isEmpty()) return;
    const ZadanieNaFormularzach zadanie;
    pageSession().WTrakcieDrukowania = true;
    // Declared after the printing flag is set, so every return below restores the colours, the
    // print object and the page repaint.
    const KoniecWydruku koniec;
    ZapiszStronyFormularza();
    const QList<Formularz*> F = s.F;
    // Pages drawn: o.Filosc when it is positive, but never more than the pages that exist.
    const int ostatnia = std::min<int>(o.Filosc > 0 ? o.Filosc : int(F.size()), int(F.size()));

    // A page choice that names none of the form's pages would print a blank sheet.
    if (!suite::printSettings().DrukarkaDwieStrony) {
        bool jakakolwiek = false;
        for (int i = 1; i <= ostatnia && !jakakolwiek; ++i)
            jakakolwiek = drukowanaStrona(i);
        if (!jakakolwiek) {
            if (!lSeria) suite::NIEPOWODZENIE(kBrakWybranychStron);
            return;
        }
    }

    auto& poprawny = FormularzPoprawny();
    // Reset to the single form-name entry, so that only the parts this check adds are asked about.
    poprawny.assign(1, {QString(), true});
    if (const auto sprawdz = o.SprawdzFormularz) sprawdz();
    for (std::size_t i = 1; i < poprawny.size(); ++i) {
        if (poprawny[i].second) continue;
        const QString pytanie = QStringLiteral("Żadne pole ") + poprawny[i].first.trimmed() +
                                QStringLiteral(" formularza ") + poprawny[0].first.trimmed() +
                                QStringLiteral(" nie zostało wypełnione. Czy na pewno chcesz wydrukować wybrany formularz?");
        // Any answer but Yes stops the whole print.
        if (suite::dialogs().question(pytanie, false, QStringLiteral("Pytanie")) != suite::Answer::Yes) return;
        poprawny[i] = {QString(), true};
    }

    QString nazwa = nazwaZestawuDoWydruku() ? nazwaZestawuDoWydruku()() : QString();
    if (s.oAktywnyFormularzDane) nazwa = (nazwa + u' ' + s.oAktywnyFormularzDane->PobierzNazweDeklaracjiPrzyjazna()).trimmed();

    std::unique_ptr<QPrinter>& drukarka = drukarkaSerii();
    // A single print always chooses a printer anew. A series reuses the printer chosen by
    // DrukujWszystkieFormularze and only chooses here when there is none.
    if (!lSeria || !drukarka) {
        drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drukarka->setPageSize(QPageSize(QPageSize::A4));
        drukarka->setPageOrientation(QPageLayout::Portrait);
        // Named before its job starts; a series' printer is busy with the series' document.
        drukarka->setDocName(nazwa.isEmpty() ? QStringLiteral("Formularz podatkowy") : nazwa);
        if (!wyborDrukarki().wybierz(*drukarka, nazwa)) {
            drukarka.reset();
            return;
        }
    }
    const bool pdf = drukarka->outputFormat() == QPrinter::PdfFormat;

    const suite::PrintSettings& ustawienia = suite::printSettings();
    // A grayscale printer gets grey fills; PDF output keeps the form's colours.
    if (drukarka->colorMode() == QPrinter::GrayScale && !pdf) {
        o.FormSzary = kolorRGB(220, 220, 220);
        o.FormCiemny = kolorRGB(150, 150, 150);
        o.FormKolor = kolorRGB(180, 180, 180);
    }
    // Without shading every fill turns white, which overrides the greys above.
    if (!ustawienia.DrukarkaZacieniowanie && !pdf) o.FormSzary = o.FormCiemny = o.FormKolor = kolorRGB(255, 255, 255);

    // The printable area in tenths of a millimetre, from its corner.
    const QRectF obszar = drukarka->pageLayout().paintRect(QPageLayout::Millimeter);
    const double szerokosc = obszar.width() * 10;
    const double wysokosc = obszar.height() * 10;
    // A printable width of 205.5 mm gives 2055 tenths, which is above 2050, so 60 tenths come off
    // both the width and the height.
    const double poszerzanie = szerokosc > 2050 ? 60 : 0;
    const double W = szerokosc - poszerzanie;
    const double H = wysokosc - poszerzanie;

    // A series prints into one document, opened by its first form.
    std::unique_ptr<PrinterTarget> wlasny;
    // Joins the series document only when one is open; a series call made without one prints on
    // its own.
    const bool wSerii = lSeria && dokumentSerii();
    if (!wSerii) wlasny = std::make_unique<PrinterTarget>(*drukarka);
    PrinterTarget& cel = wSerii ? *dokumentSerii() : *wlasny;
    if (!cel.isActive()) {
        suite::NIEPOWODZENIE(pdf ? QStringLiteral("Nie można zapisać wydruku do pliku ") + drukarka->outputFileName() +
                                       QStringLiteral(".")
                                 : QStringLiteral("Nie można rozpocząć wydruku na wybranej drukarce."));
        return;
    }
    // Maps the page in tenths of a millimetre onto the printer's device pixels.
    cel.setMapping({QSizeF(szerokosc, wysokosc), QRectF(0, 0, drukarka->width(), drukarka->height())});
    auto rysuj = [&](int n, QPointF gdzie, QSizeF ile) {
        // Page 0 from the booklet layout, or any number past ostatnia, draws nothing and leaves
        // that half blank.
        if (Formularz* p = n >= 1 && n <= ostatnia ? F[n - 1] : nullptr)
            p->Rysuj(&cel, &cel, true, false, gdzie, ile, true);
    };

    // In a series, a sheet drawn by an earlier form makes this form start on a new page, so two
    // forms never share a sheet.
    bool arkusz = wSerii && arkuszSerii();
    if (!ustawienia.DrukarkaDwieStrony) {
        for (int i = 1; i <= ostatnia; ++i) {
            if (!drukowanaStrona(i)) continue;
            if (arkusz) cel.newPage();
            arkusz = true;
            rysuj(i, {0, 0}, {W, H});
        }
    } else {
        // A folded booklet: each page on 48% of the width with a gap in the middle.
        for (const auto& [lewa, prawa] : ukladBroszury(ostatnia)) {
            if (arkusz) cel.newPage();
            arkusz = true;
            rysuj(lewa, {0, 0}, {W * 0.48, H});
            // The right page is offset by 52% of the width (passed to Rysuj as a negative x),
            // which leaves 4% between the two 48% halves.
            rysuj(prawa, {-W * 0.52, 0}, {W * 0.48, H});
        }
    }
    // The series document stays open for the next form; only the use of a sheet is recorded.
    if (wSerii) {
        arkuszSerii() = arkuszSerii() || arkusz;
        return;
    }
    cel.end();
    // Only a series keeps its printer for the forms that follow.
    if (!lSeria) drukarka.reset();
}

// Chooses one printer for the whole set and opens one document. It then prints the set's forms in
// a fixed order and reopens the basic return.
void DrukujWszystkieFormularze(FormularzZestawienie& zestaw) {
    if (!zestaw.Zainicjalizowany()) return;
    // Walking the set closes each form it prints, the basic return's opening the last of them.
    const ZadanieNaFormularzach zadanie;
    const QString nazwa = nazwaZestawuDoWydruku() ? nazwaZestawuDoWydruku()() : QString();
    std::unique_ptr<QPrinter>& drukarka = drukarkaSerii();
    drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drukarka->setPageSize(QPageSize(QPageSize::A4));
    drukarka->setDocName(nazwa.isEmpty() ? QStringLiteral("Formularz podatkowy") : nazwa);
    if (!wyborDrukarki().wybierz(*drukarka, nazwa)) {
        drukarka.reset();
        return;
    }
    // Whatever happens, the series' document is closed and its printer let go.
    struct KoniecSerii {
        ~KoniecSerii() {
            if (dokumentSerii()) dokumentSerii()->end();
            dokumentSerii().reset();
            arkuszSerii() = false;
            drukarkaSerii().reset();
        }
    } koniec;
    // Opened after koniec exists, so even a document that fails to open resets the series state.
    dokumentSerii() = std::make_unique<PrinterTarget>(*drukarka);
    arkuszSerii() = false;
    if (!dokumentSerii()->isActive()) {
        suite::NIEPOWODZENIE(drukarka->outputFormat() == QPrinter::PdfFormat
                                 ? QStringLiteral("Nie można zapisać wydruku do pliku ") + drukarka->outputFileName() +
                                       QStringLiteral(".")
                                 : QStringLiteral("Nie można rozpocząć wydruku na wybranej drukarce."));
        return;
    }

    // The forms that belong to no person come first.
    if (zestaw.lPit2K) drukujFormularzWOknie(zestaw.ZnajdzFormularz(std::nullopt, QStringLiteral("PIT2K")));
    if (zestaw.lPitD) drukujFormularzWOknie(zestaw.ZnajdzFormularz(std::nullopt, QStringLiteral("PITD")));
    const int tryb = zestaw.nSklada;
    // With nSklada 3 the first group prints for both persons; with 1 the second group prints for
    // person 1 only. Any other value prints person 1 in the first group and both persons in the
    // second.
    const QList<int> pierwszy = tryb == 3 ? QList<int>{1, 2} : QList<int>{1};
    const QList<int> drugi = tryb == 1 ? QList<int>{1} : QList<int>{1, 2};
    for (int osoba : pierwszy)
        drukujWiersze(zestaw, osoba, std::begin(kPierwszyZakres), std::end(kPierwszyZakres));
    for (int osoba : drugi)
        drukujWiersze(zestaw, osoba, std::begin(kDrugiZakres), std::end(kDrugiZakres));
    // Runs while the series document is still open; koniec closes it only on leaving the function.
    zestaw.UruchomPodstawowy();
}

} // namespace engine
