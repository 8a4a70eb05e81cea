/*
 * Draws the rows that both years' PIT-28 pages share, and opens or locks part L of the open
 * return. Each drawing function expects k.y at the top of its row and draws downwards from there,
 * since page y grows upwards. Each one stores the cursor's position before drawing the caption and
 * binds its fields to that stored value. It then lowers k.y by the row's height, so the next
 * caller starts directly below. ustawCzescL touches no drawing state and acts only on the return
 * that is currently active.
 */
#include "returns/pit28/pages/Pit28Wiersze.h"

#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "returns/common/UslugiZeznan.h"
#include "returns/pit28/Pit28Compute.h"

namespace pit28 {

using engine::PageCursor;
using engine::PageWriter;

void wierszDwudziestuProcent(PageWriter& w, PageCursor& k) {
    // The caption box runs from x 285 to 1030 and is 80 high; its three text lines sit at 30, 55
    // and 80 below the top.
    w.box({285, k.y - 80}, {1030, k.y});
    w.text({295, k.y - 30}, 725, 36, QStringLiteral("20% należnego ryczałtu wykazanego w zeznaniu składanym"));
    w.text({295, k.y - 55}, 725, 36, QStringLiteral("za rok podatkowy objęty zwolnieniem, o którym mowa w art. 21"));
    w.text({295, k.y - 80}, 725, 36, QStringLiteral("ust. 6-13 ustawy"));
    const int rok = k.position;
    w.positionBox({1030, k.y - 80}, {400, 80}, k.caption(QStringLiteral(". Rok 12)")));
    // The year is a four-long field bound to the stored position; its box spans 1040 to 1420,
    // filling the year box.
    w.field(k, {{1150, k.y - 75}, {260, 50}, {1040, k.y - 75}, {380, 50}},
            {.typ = 1, .dl = 4, .pola = true, .editable = true, .recordPosition = rok});
    // The amount fills the rest of the row, from x 1430 to the margin at 1930.
    w.framed(k, {1430, k.y - 80}, {500, 80}, QStringLiteral("."), {.typ = 1, .editable = true});
    k.y -= 80;
}

void wyborZwolnienia(PageWriter& w, PageCursor& k) {
    const int zwolnienie = k.position;
    w.positionBox({235, k.y - 80}, {1695, 80},
                  k.caption(QStringLiteral(". Podatnik korzysta ze zwolnienia w roku podatkowym wykazanym w poz. 4 (zaznaczyć właściwy kwadrat):")));
    w.text({500, k.y - 75}, 0, 36, QStringLiteral("1. tak, od całości przychodów"));
    w.text({950, k.y - 75}, 0, 36, QStringLiteral("2. tak, od części przychodów"));
    w.text({1400, k.y - 75}, 0, 36, QStringLiteral("3. nie"));
    // One type 20 field with three choices covers all three captions: its strip starts at x 470
    // and is 900 wide, so it spans from 470 to 1370.
    w.field(k, {{470, k.y - 63}, {900, 20}, {245, k.y - 75}, {1675, 50}},
            {.typ = 20, .dl = 3, .editable = true, .recordPosition = zwolnienie});
    k.y -= 80;
}

// With two captions, the counts sit at x 235 and 465 and x ends at 695. The PIT/D box then spans
// 695 to 1930, which is 1235 wide; with no captions it starts at 235.
void liczbyZalacznikow(PageWriter& w, PageCursor& k, const QStringList& liczniki) {
    double x = 235;
    for (const QString& nazwa : liczniki) {
        w.framed(k, {x, k.y - 105}, {230, 105}, nazwa, {.typ = 1, .dl = -1, .editable = true});
        x += 230;
    }
    const int czyje = k.position;
    w.positionBox({x, k.y - 105}, {1930 - x, 105}, k.caption());
    w.text({x + 65, k.y - 30}, 1865 - x, 36, QStringLiteral("Załącznik PIT/D dołącza do swojego"));
    w.text({x + 65, k.y - 55}, 1865 - x, 36, QStringLiteral("zeznania (zaznaczyć właściwy kwadrat):"));
    w.text({x + 65, k.y - 95}, 0, 36, QStringLiteral("1. podatnik"));
    w.text({x + 315, k.y - 95}, 0, 36, QStringLiteral("2. małżonek"));
    // The two choices start at x + 65 and x + 315; the content starts as "-1".
    w.field(k, {{x + 35, k.y - 83}, {250, 20}, {x + 10, k.y - 100}, {1920 - x - 10, 50}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 2, .editable = true, .recordPosition = czyje});
    k.y -= 105;
}

void wierszePitDISprawozdania(PageWriter& w, PageCursor& k, const QString& malzonek1, const QString& malzonek2) {
    const int kod = k.position;
    w.positionBox({235, k.y - 155}, {680, 155}, k.caption());
    w.text({300, k.y - 30}, 610, 36, QStringLiteral("Kod formularza, do którego został dołączony"));
    w.text({300, k.y - 55}, 610, 36, QStringLiteral("załącznik PIT/D (zaznaczyć właściwy kwadrat):"));
    w.text({300, k.y - 125}, 0, 36, QStringLiteral("1. PIT-28"));
    w.text({525, k.y - 125}, 0, 36, QStringLiteral("2. PIT-36"));
    w.text({750, k.y - 125}, 0, 36, QStringLiteral("3. PIT-37"));
    w.field(k, {{270, k.y - 113}, {450, 20}, {245, k.y - 128}, {660, 50}},
            {.tresc = QStringLiteral("-1"), .typ = 20, .dl = 3, .editable = true, .recordPosition = kod});
    const int malzonek = k.position;
    w.positionBox({915, k.y - 155}, {1015, 155}, k.caption());
    w.text({980, k.y - 30}, 950, 36, malzonek1);
    w.text({980, k.y - 55}, 950, 36, malzonek2);
    // The spouse box gets two 80-long sub-fields of one position, at 100 and 150 below the row's
    // top, beneath the two caption lines.
    for (int sub = 1; sub <= 2; ++sub)
        w.field(k, {{935, k.y - 50 - 50.0 * sub}, {975, 50}, {925, k.y - 50 - 50.0 * sub}, {995, 50}},
                {.typ = 0, .dl = 80, .editable = true, .recordPosition = malzonek, .recordSub = sub});
    k.y -= 155;

    // The transfer-pricing row spans the full width from 235 to 1930 and holds up to 400
    // characters.
    w.framed(k, {235, k.y - 80}, {1695, 80},
             QStringLiteral(". Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej"),
             {.typ = 0, .dl = 400, .editable = true});
    k.y -= 80;
}

void ustawCzescL(const PozycjePit28& poz) {
    const engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane;
    engine::FormularzZestawienie* z = fd ? fd->Zestawienie() : nullptr;
    auto* edycja = z ? z->registry().service<zeznania::EdycjaPolOtwartegoFormularza>() : nullptr;
    // It returns without acting when there is no active form, no set, or no edit service, or when
    // the active form is not PIT28. The service check also covers a null fd.
    if (!edycja || fd->cFormularz != QLatin1String("PIT28")) return;
    // The part opens exactly when the computation does not lock it.
    const bool otwarta = !czescLZablokowana(*fd, poz);
    // Fields 1 to 13 of page 4 follow the lock, except field 12.
    for (int pole = 1; pole <= 13; ++pole)
        if (pole != 12) edycja->ustawEdytowalne(4, pole, otwarta);
}

} // namespace pit28
