/*
 * Draws and builds page 1 of the 2019 PIT-39. RysujPit39 writes the header, the introduction, the
 * shaded legal-basis block and parts A and B, then the shared parts C and D. One PageCursor moves
 * down the page, so each section's fields take the next record positions in turn. ZrobPit39 wraps
 * this drawing into a page of kPolStrony1 fields and sends every field change to ZmianaPit39.
 */
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/window/FormOpener.h"
#include "forms/engine/window/FormWindow.h"
#include "forms/sections/page/Sections.h"
#include "returns/common/KreatoryZeznan.h"
#include "returns/common/StronaZalacznika.h"
#include "returns/common/WierszeStron.h"
#include "returns/pit39/2019/pages/Pit39Pages.h"

namespace pit39 {

using engine::Align;
using engine::PageCursor;
using engine::PageWriter;

namespace {

// Identification with the country box, one row, no post office.
constexpr sections::AddressOptions kAdresPit39{
    .kraj = true, .aktualizacjaAdresu = false, .dwaWiersze = false, .poczta = false};

} // namespace

void RysujPit39(PageWriter& w, UstawieniaStron u) {
    const engine::OknoFormularza& okno = engine::oknoFormularza();
    sections::VIZORU(w, u.styl());
    PageCursor k;
    zeznania::glowaZeznaniaKapitalowego(w, k, QStringLiteral("PIT-39"), okno.FormCiemny);
    const QString wstep[] = {
        QStringLiteral(
            "Formularz jest przeznaczony dla podatników, którzy w roku podatkowym uzyskali przychody z odpłatnego zbycia nieruchomości i praw majątkowych"),
        QStringLiteral(
            "opodatkowanych na zasadach określonych w art. 30e ustawy z dnia 26 lipca 1991 r. o podatku dochodowym od osób fizycznych (Dz.U. z 2019 r."),
        QStringLiteral("poz. 1387, z późn. zm.), zwanej dalej \"ustawą\"."),
    };
    // The introduction lines start at 2390 and step down 30 each time, giving 2390, 2360 and 2330.
    double y = 2390;
    for (const QString& linia : wstep) {
        w.text({175, y}, 1745, 36, linia);
        y -= 30;
    }

    w.shade({165, 695}, {1930, 2300}, okno.FormSzary);
    const struct {
        double y;
        QString etykieta, tekst;
    } podstawa[] = {
        {2270, QStringLiteral("Podstawa prawna:"), QStringLiteral("Art. 45 ust. 1a pkt 3 ustawy.")},
        {2240, QStringLiteral("Termin składania:"),
         QStringLiteral(
             "Od dnia 15 lutego do dnia 30 kwietnia roku następującego po roku podatkowym, z zastrzeżeniem art. 45 ust. 7 ustawy.")},
        {2210, QStringLiteral("Miejsce składania:"),
         QStringLiteral("Urząd, o którym mowa w art. 45 ustawy, zwany dalej \"urzędem\".")},
    };
    // Each legal-basis row puts its label at x 175 in a width of 225, and its text right after it
    // at x 400.
    for (const auto& l : podstawa) {
        w.text({175, l.y}, 225, 36, l.etykieta);
        w.text({400, l.y}, 1530, 36, l.tekst);
    }

    // The cursor is set to the last legal-basis row, so part A starts below the shaded text
    // whatever the header left in the cursor.
    k.y = 2210;
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    sections::FORMULARZMIEJSCEICELZLOZENIA(
        w, k, QStringLiteral("A"), {},
        zeznania::akcjaKreatora([](zeznania::KreatoryZeznan& z) { z.KreatorUS(); }));
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    k.y -= 60;
    w.text({175, k.y}, 1745, 56, QStringLiteral("B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA"));
    sections::FORMULARZDANEIDENTYFIKACYJNE(w, k, true, kAdresPit39);
    sections::FORMULARZWYSWIETLSEPARATORSEKCJI(w, k);
    // Part C's heading is at 1430 and part D's at 1095, both in size 56. The 0 gives part D's
    // foreign-tax row no totals window.
    czesciCiD(w, k, 1430, 1095, 56, 0);
    sections::NUMERSTRONY(w, u.styl(), QStringLiteral("PIT-39"), kWariant, 1, kStron);
}

std::unique_ptr<engine::Formularz> ZrobPit39(engine::TXGrupaZakladek* z, engine::ZakladkaStrony* zz,
                                             UstawieniaStron u, engine::PageLayout* uklad) {
    // The drawing lambda captures the settings by value, so the page can redraw later in the same
    // style. Changes reach ZmianaPit39 with the page and field number.
    return zeznania::zrobStrone(
        kPolStrony1, z, zz, [u](PageWriter& w) { RysujPit39(w, u); }, uklad,
        [](int strona, int pole) { ZmianaPit39(strona, pole); });
}

} // namespace pit39
