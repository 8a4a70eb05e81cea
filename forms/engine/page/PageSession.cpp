/*
 * Keeps one page session for the whole run and gives the default window services: selecting a
 * field, and drawing the page or one field onto the form bitmaps. Fields found missing while
 * drawing are gathered into one later message. zanotujBrakPola queues ZglosBrakujacePola through a
 * zero-delay timer. The zgloszenieZaplanowane flag stops further notes from queuing another report
 * until that one has run.
 */
#include "forms/engine/page/PageSession.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageStrip.h"
#include "suite/Dialogs.h"
#include "suite/Trace.h"

#include <QCoreApplication>
#include <QTimer>

namespace engine {

PageSession& pageSession() {
    // A function-local static, made on the first call and shared by every caller until the program
    // ends.
    static PageSession s;
    return s;
}

bool trybEksperta() {
    const auto& set = session().oAktywneZestawienie;
    return set && set->lTrybEksperta;
}

void ObslugaStron::Zaznacz(Formularz& page, int n, TXGrupaZakladek*, ZakladkaStrony*, bool,
                           std::optional<QPointF>, bool) {
    const CPole* f = page.pole(n);
    if (!f) return;
    // The cursor goes one past the text's length and the anchor goes to 0; a field of negative
    // type leaves aktPole at 0.
    page.PoleKursor = int(f->tresc.size()) + 1;
    page.PoleKotwica = 0;
    page.aktPole = f->typ >= 0 ? n : 0;
}

void ObslugaStron::pokaz(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, bool full) {
    PageSession& ps = pageSession();
    // Nothing is drawn unless the given tab is the strip's selected one and the form bitmaps have
    // been made.
    if (!strip || !tab || strip->Wybrana() != tab || !formBitmaps().made()) return;
    page.Rysuj(formBitmaps().oForm(), ps.oPSForm, false, true, {0, 0}, QSizeF(strip->RealSize()), full);
}

void ObslugaStron::pokazpole(Formularz& page, TXGrupaZakladek* strip, ZakladkaStrony* tab, int n,
                             bool focused) {
    if (!strip || !tab || strip->Wybrana() != tab || n < 1 || n > page.ilPole || !formBitmaps().made())
        return;
    FormBitmaps& b = formBitmaps();
    // A page with JestSum draws the field on the summing bitmap at the page's own offset and size,
    // and does not take the ordinary path.
    if (page.JestSum) {
        page.oPSForm = b.oFormSum();
        page.RysujPole(b.oFormSum(), b.oForm(), {page.XX, page.YY}, {page.wXX, page.wYY}, n, focused,
                       true);
        return;
    }
    page.oPSForm = b.oForm();
    page.RysujPole(b.oForm(), pageSession().oPSForm, {0, 0}, QSizeF(strip->RealSize()), n, focused);
}

void zanotujBrakPola(int n) {
    PageSession& s = pageSession();
    suite::trace(QStringLiteral("Brak pola %1").arg(n));
    if (!s.brakujacePola.contains(n)) s.brakujacePola.append(n);
    // Only the first note of a batch schedules the report; with no application object the list
    // just grows until ZglosBrakujacePola is called directly.
    if (s.zgloszenieZaplanowane || !QCoreApplication::instance()) return;
    s.zgloszenieZaplanowane = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { ZglosBrakujacePola(); });
}

void ZglosBrakujacePola() {
    PageSession& s = pageSession();
    // The flag is cleared first, so a field noted from here on schedules a new report.
    s.zgloszenieZaplanowane = false;
    if (s.brakujacePola.isEmpty()) return;
    QStringList numbers;
    for (int n : s.brakujacePola)
        numbers << QString::number(n);
    // The list is emptied before the message is shown, so numbers noted while it is open go into
    // the next report.
    s.brakujacePola.clear();
    suite::NIEPOWODZENIE(QStringLiteral("Brak pola ") + numbers.join(QStringLiteral(", ")));
}

} // namespace engine
