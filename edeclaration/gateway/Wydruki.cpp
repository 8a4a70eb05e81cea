/*
 * Builds the two send-window printouts and lays them onto pages. wierszePotwierdzenia and
 * wierszeUpo turn a declaration or a parsed receipt into row lists. DrukujPotwierdzenieWyslania
 * and DrukujUpo draw those rows through wydruk, which opens a job on a given print space or a
 * chosen printer and calls the drawing lambda for each pass. Both layouts place rows downwards
 * from near kWysokosc and start a new page when y passes a bottom margin. Each page prints at
 * least one row, so a row taller than the page still moves the loop forward.
 */
#include "edeclaration/gateway/Wydruki.h"

#include "edeclaration/EDeklaracja.h"
#include "edeclaration/gateway/Upo.h"
#include "edeclaration/gateway/Wysylka.h"
#include "forms/engine/window/FormPrint.h"
#include "layout/Druk.h"
#include "suite/Dialogs.h"

#include <QPrinter>

namespace gateway {

namespace {

// Page size in print units. Rows start near kWysokosc and subtract, while the UPO footer sits at
// small y, near the page bottom.
constexpr double kSzerokosc = 2110, kWysokosc = 2960;
const QRgb kSzary = qRgb(220, 220, 220);

// An invalid date prints as empty text, so the row shows only the time.
QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

// A frame-only rectangle between the two corners. With corners that share an x or a y it draws a
// straight line.
void odcinek(layout::PrzestrzenDruku* p, layout::Punkt a, layout::Punkt b) { p->prostokat(a, b, true, std::nullopt); }

// One line shrunk to its width when it would run past it.
void tekstWSzerokosci(layout::PrzestrzenDruku* p, layout::Punkt start, double szer, double h, const QString& t,
                      int wyrownanie) {
    const double tw = p->szerokoscTekstu(t, h);
    // The height is scaled by szer/tw. For example, a text 1000 wide in a 620 cell at h 80 prints
    // at 49.6. The tw > 0 test keeps the division away from a zero width.
    layout::DRUKUJTEKST(p, start, szer, tw > szer && tw > 0 ? h * szer / tw : h, t, wyrownanie, nullptr, true);
}

// Lines of a wrapped text printed downwards from the top y; returns the height used.
double tekstZawiniety(layout::PrzestrzenDruku* p, double x, double yGora, double szer, double h, const QString& t) {
    // The first baseline sits one line height below yGora.
    return layout::DRUKUJTEKSTCALYWWIELULINIACH(p, {x, yGora - h}, szer, h, t, 0, h, nullptr, true);
}

// The print job on the caller's space, or on the printer the program's printer choice gives;
// runs `drukuj` for every pass of the job. Any failure ends with the printout's message.
void wydruk(const QString& nazwa, layout::PrzestrzenDruku* przestrzen,
            const std::function<void(layout::Wydruk&, layout::PrzestrzenDruku*)>& drukuj) {
    // Exceptions from the printer choice, the job setup or the drawing all end in the same
    // message. Nothing is rethrown to the caller.
    try {
        layout::OpcjeWydruku opcje;
        if (przestrzen) {
            opcje.przestrzen = przestrzen;
        } else {
            QPrinter drukarka;
            // Cancelling the printer choice returns quietly, with no message.
            if (!engine::wyborDrukarki().wybierz(drukarka, nazwa)) return;
            // A printer set to PDF output becomes a file target. Any other printer is used by its
            // name.
            if (drukarka.outputFormat() == QPrinter::PdfFormat)
                opcje.plikPdf = drukarka.outputFileName();
            else
                opcje.drukarka = drukarka.printerName();
        }
        layout::Wydruk job(&opcje);
        job.Rozpocznij(1, kSzerokosc, kWysokosc, false);
        // The job decides how many passes it makes. Each lambda restarts from row 0 on every call,
        // so each pass redraws the whole document.
        while (job.Aktywny) {
            if (!job.Poczatek()) break;
            drukuj(job, job.drukarka().przestrzen);
            job.Koniec();
        }
    } catch (const std::exception&) {
        suite::NIEPOWODZENIE(QStringLiteral("Wystąpił błąd w czasie wydruku potwierdzenia.\r\n\r\nProszę zapisać "
                                            "zestawienie i spróbować ponownie wykonać wydruk i/lub uruchomić program."));
    }
}

// A labelled field of the receipt: the label, then the value, each wrapped within the cell.
double poleUpo(layout::PrzestrzenDruku* p, double x, double y, double w, double a, double b, const QString& etykieta,
               const QString& wartosc) {
    // An empty label takes no space, so a value-only cell starts at the top. Label and value are
    // each followed by a 15-unit gap.
    if (!etykieta.isEmpty()) y -= tekstZawiniety(p, x + 10, y, w - 20, a, etykieta + u':');
    y -= 15;
    y -= tekstZawiniety(p, x + 10, y, w - 20, b, wartosc);
    // Returns the y below the cell. The caller takes the lowest of these so that all cells in a
    // row share one bottom.
    return y - 15;
}

// Joins NIP and PESEL with a space and trims the result. If one is missing, the other stands
// alone. If both are missing, the result is empty.
QString identyfikator(const Upo& u, const char* nip, const char* pesel) {
    return (u.pole(QString::fromLatin1(nip)) + u' ' + u.pole(QString::fromLatin1(pesel))).trimmed();
}

} // namespace

// Every row is kind 0 except Opis, which is kind 1 and may wrap across lines and pages. Without a
// model the creation date and time stay empty. The result code is padded to width 3, so 0 prints
// as "  0".
std::vector<WierszPotwierdzenia> wierszePotwierdzenia(const engine::EDeklaracja& e) {
    const engine::EDeklaracjaWysylka& w = e.oWysylka;
    const auto* model = edeclaration::modelEDeklaracji(&e);
    return {
        {0, QStringLiteral("Nazwa"), e.cNazwa.trimmed()},
        {0, QStringLiteral("Data i czas utworzenia"),
         model ? data(model->dDataUtworzenia) + u' ' + model->cCzasUtworzenia : QString()},
        {0, QStringLiteral("Data i czas podpisania"), data(w.dDataPodpisu) + u' ' + w.cCzasPodpisu},
        {0, QStringLiteral("Data i czas wysyłki"), data(w.dDataWysylki) + u' ' + w.cCzasWysylki},
        {0, QStringLiteral("Wysłano na adres"), w.cGS_URL.trimmed()},
        {0, QStringLiteral("Status"), StatusNaTekst(w.nStatus, w.nTypPodpisu)},
        {0, QStringLiteral("Kod rezultatu"), QStringLiteral("%1").arg(w.nGS_Status, 3)},
        {0, QStringLiteral("Numer ref."), w.cGS_RefID.trimmed()},
        {1, QStringLiteral("Opis"), w.cGS_Opis.trimmed()},
    };
}

void DrukujPotwierdzenieWyslania(const engine::EDeklaracja& e, layout::PrzestrzenDruku* przestrzen) {
    const std::vector<WierszPotwierdzenia> wiersze = wierszePotwierdzenia(e);
    wydruk(QStringLiteral("Potwierdzenie wysłania E-Deklaracji"), przestrzen,
           [&](layout::Wydruk& job, layout::PrzestrzenDruku* p) {
               // h is the row height. No new row starts below dol.
               constexpr double h = 75, dol = 80;
               size_t i = 0;
               int odLinii = 0; // a long text continued from the previous page
               while (i < wiersze.size()) {
                   job.NastepnaStrona();
                   constexpr double naglowek = h * 1.25;
                   tekstWSzerokosci(p, {0, kWysokosc - 60 - naglowek}, kSzerokosc, naglowek,
                                    QStringLiteral("Potwierdzenie wysłania E-Deklaracji"), 2);
                   // The first row starts at 2960 - 60 - 93.75 - 30 - 100 = 2676.25, under the
                   // title.
                   double y = kWysokosc - 60 - naglowek - 30 - 100;
                   bool wydrukowany = false;
                   // A row starts while y is above dol, or while the page has no row yet.
                   while (i < wiersze.size() && (y > dol || !wydrukowany)) {
                       const WierszPotwierdzenia& r = wiersze[i];
                       tekstWSzerokosci(p, {0, y - 77}, 620, 80, r.etykieta + u':', 0);
                       wydrukowany = true;
                       if (r.rodzaj == 0) {
                           // The value column starts at 650, just past the 620-wide label column.
                           tekstWSzerokosci(p, {650, y - h}, kSzerokosc - 650, h, r.wartosc, 0);
                           y -= h;
                           odLinii = 0;
                           ++i;
                           continue;
                       }
                       y -= h;
                       // The long text is wrapped to the full page width and printed under its
                       // label.
                       const QStringList linie = layout::zawinTekst(*p, r.wartosc, kSzerokosc - 20, h);
                       int k = odLinii;
                       // Lines print while the next one stays above dol. The first line on a page
                       // always prints, so the text always advances.
                       while (k < linie.size() && (y - h > dol || k == odLinii)) {
                           if (!linie[k].isEmpty()) p->tekst({10, y - h}, linie[k], h);
                           y -= h;
                           ++k;
                       }
                       // Some lines are left over. The loop breaks without advancing i, and the
                       // next page repeats the title and the label, then resumes from line
                       // odLinii.
                       if (k < linie.size()) {
                           odLinii = k;
                           break;
                       }
                       odLinii = 0;
                       ++i;
                   }
               }
           });
}

// An unreadable receipt still prints: a title row, then up to 340 characters of the raw text.
std::vector<WierszUpo> wierszeUpo(const Upo& u, const QString& tekst) {
    if (!u.potwierdzenie)
        return {{{QStringLiteral("Nieprawidłowa struktura UPO")}, {}},
                {{}, {{QStringLiteral("XML"), tekst.left(340).trimmed()}}}};
    // The label is a UTF-8 literal and the value is looked up by the element's local name. A
    // missing element gives an empty value.
    auto pole = [&](const char* etykieta, const char* element) {
        return QPair<QString, QString>(QString::fromUtf8(etykieta), u.pole(QString::fromLatin1(element)));
    };
    // Rows with a naglowek list become grey title bars. All other rows hold one or two fields that
    // share the row width.
    return {
        {{QStringLiteral("A. NAZWA PEŁNA PODMIOTU, KTÓREMU DORĘCZONO DOKUMENT ELEKTRONICZNY")}, {}},
        {{}, {{QString(), u.pole(QStringLiteral("NazwaPodmiotuPrzyjmujacego"))}}},
        {{QStringLiteral("B. INFORMACJA O DOKUMENCIE"),
          QStringLiteral("Dokument został zarejestrowany w systemie teleinformatycznym Ministerstwa Finansów")},
         {}},
        {{}, {pole("Identyfikator dokumentu", "NumerReferencyjny"), pole("Dnia (data, czas)", "DataWplyniecia")}},
        {{}, {pole("Skrót złożonego dokumentu - identyczny z wartością użytą do podpisu dokumentu", "SkrotDokumentu")}},
        {{},
         {pole("Skrót dokumentu w postaci otrzymanej przez system (łącznie z podpisem elektronicznym)",
               "SkrotZlozonejStruktury")}},
        {{},
         {pole("Dokument zweryfikowano pod względem zgodności ze strukturą logiczną", "NazwaStrukturyLogicznej")}},
        {{},
         {{QStringLiteral("Identyfikator podatkowy podmiotu występującego jako pierwszy na dokumencie"),
           identyfikator(u, "NIP1", "PESEL1")},
          {QStringLiteral("Identyfikator podatkowy podmiotu występującego jako drugi na dokumencie"),
           identyfikator(u, "NIP2", "PESEL2")}}},
        {{},
         {{QStringLiteral("Urząd skarbowy, do którego został złożony dokument"),
           edeclaration::EDeklaracja::ZdekodujKodUrzedu(u.pole(QStringLiteral("KodUrzedu")).trimmed())}}},
        {{}, {pole("Stempel czasu", "StempelCzasu")}},
        {{}, {{QStringLiteral("Data i czas wystawienia dokumentu"), u.czasPodpisu}}},
    };
}

// The stored receipt text is parsed again each time it prints.
void DrukujUpo(const engine::EDeklaracja& e, layout::PrzestrzenDruku* przestrzen) {
    const QString tekst = e.oWysylka.cGS_UPO;
    const Upo u = czytajUpo(tekst);
    const std::vector<WierszUpo> wiersze = wierszeUpo(u, tekst);
    wydruk(QStringLiteral("UPO"), przestrzen, [&](layout::Wydruk& job, layout::PrzestrzenDruku* p) {
        size_t i = 0;
        while (i < wiersze.size()) {
            job.NastepnaStrona();
            // The title sits at 2860 - 81.25, and the rows start at 2860 - 181.25 = 2678.75.
            double y = kWysokosc - 100;
            tekstWSzerokosci(p, {0, y - 81.25}, 2100, 81.25,
                             QStringLiteral("Urzędowe Poświadczenie Odbioru Dokumentu Elektronicznego"), 2);
            y -= 181.25;
            bool wydrukowany = false, naglowek = false;
            // 400 keeps rows clear of the footer. At least one row prints per page.
            while (i < wiersze.size() && (y > 400 || !wydrukowany)) {
                const WierszUpo& r = wiersze[i++];
                wydrukowany = true;
                if (!r.naglowek.isEmpty()) {
                    // A separator line goes above each header after the first on a page.
                    if (naglowek) {
                        odcinek(p, {0, y}, {2100, y});
                        y -= 10;
                    }
                    naglowek = true;
                    for (qsizetype k = 0; k < r.naglowek.size(); ++k) {
                        // The first header text is a taller bar with a smaller indent. The first
                        // bar is 2 × 65 = 130 tall, a second one 2 × 52 = 104.
                        const double h = k == 0 ? 65 : 52, wciecie = k == 0 ? 54 : 108;
                        p->prostokat({0, y - 2 * h}, {2100, y}, false, kSzary);
                        odcinek(p, {0, y - 2 * h}, {0, y});
                        odcinek(p, {2100, y - 2 * h}, {2100, y});
                        odcinek(p, {0, y}, {2100, y});
                        tekstWSzerokosci(p, {wciecie, y - 1.5 * h}, 2100 - wciecie - 10, h, r.naglowek[k], 0);
                        y -= 2 * h;
                    }
                    continue;
                }
                // The 2010 width right of the 90-wide left strip is split evenly. Two fields get
                // 1005 each.
                const double w = 2010.0 / double(r.pola.size());
                // koniec tracks the lowest bottom among the fields, so the grey strip and the cell
                // frames share one height.
                double koniec = y;
                for (qsizetype k = 0; k < r.pola.size(); ++k)
                    koniec = std::min(koniec, poleUpo(p, 90 + w * double(k), y, w, 48.75, 65, r.pola[k].first,
                                                      r.pola[k].second));
                p->prostokat({0, koniec}, {90, y}, false, kSzary);
                odcinek(p, {0, koniec}, {0, y});
                for (qsizetype k = 0; k < r.pola.size(); ++k)
                    odcinek(p, {90 + w * double(k), koniec}, {90 + w * double(k + 1), y});
                y = koniec;
            }
            // Closes the last row, then draws the footer box with "UPO" and the receipt's schema
            // version in parentheses.
            odcinek(p, {0, y}, {2100, y});
            odcinek(p, {1580, 50}, {1930, 90});
            layout::DRUKUJTEKST(p, {1650, 45}, 90, 50, QStringLiteral("UPO"), 1, nullptr, true);
            layout::DRUKUJTEKST(p, {1750, 50}, 0, 30, u'(' + u.wersja + u')', 0, nullptr, true);
            odcinek(p, {1820, 50}, {1820, 90});
            layout::DRUKUJTEKST(p, {1850, 45}, 0, 50, QStringLiteral("1/1"), 0, nullptr, true);
        }
    });
}

} // namespace gateway
