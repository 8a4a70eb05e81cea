/*
 * Draws the 1% request part and two layouts of the supplementary information. Each one starts at
 * the cursor's y and leaves the cursor at its bottom edge. The explanatory wording quotes position
 * numbers (n, n+1, n+2) read from the cursor before any box is captioned, so the boxes must then
 * be made in exactly that order. Two local helpers lay out the shared rows: detailed purpose
 * beside the consent tick, and one full-width text row. The two supplementary layouts call them in
 * opposite orders to match their wordings.
 */
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"

#include "suite/UtilKit.h"

namespace sections {

using detail::areas;
using engine::Align;

namespace {

// A blank of the titles' size: the title ends this far before a note on its line.
constexpr double kOdstepTytulu = 15;

// Position numbers go into the wording as text through suite::StrTrim.
QString numberInText(int n) {
    return suite::StrTrim(n);
}

// Detailed purpose (1395 wide) and the consent tick (300 wide) on one row of 80.
void purposeAndConsent(PageWriter& w, PageCursor& k, const QString& purposeCaption) {
    // Taken once so that every box and area in the 80-high row is placed from the row's top edge;
    // the cursor only moves at the end.
    const double y = k.y;
    // Read before k.caption is called, so the field below is bound to the number this box is
    // captioned with.
    const int purpose = k.position;
    w.positionBox({235, y - 80}, {1395, 80}, k.caption(purposeCaption));
    w.field(k, areas(255, y - 73, 1355, 50, 245, y - 73, 1375, 50),
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = purpose});
    const int consent = k.position;
    w.positionBox({1630, y - 80}, {300, 80}, k.caption(QStringLiteral(". Wyrażam zgodę")));
    // The tick's text area is a 20 by 20 square at x 1780, inside the 280-wide active area of its
    // 300-wide box.
    w.field(k, areas(1780, y - 66, 20, 20, 1640, y - 73, 280, 50),
            {.typ = 22, .dl = -1, .editable = true, .recordPosition = consent});
    k.y = y - 80;
}

// One full-width text position of 80.
void fullWidthText(PageWriter& w, PageCursor& k) {
    const double y = k.y;
    const int position = k.position;
    w.positionBox({235, y - 80}, {1695, 80}, k.caption(QStringLiteral(".")));
    w.field(k, areas(255, y - 73, 1655, 50, 245, y - 73, 1675, 50),
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = position});
    k.y = y - 80;
}

} // namespace

// Heading lines are placed from the part's top y0, and the row of boxes hangs 150 below it. With
// the 80-high row the part ends at y0 - 230.
void FORMULARZWNIOSEKOJEDNYMPROCENCIE(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter,
                                      int taxPosition, const FieldAction& krs) {
    const double y0 = k.y;
    w.text({175, y0 - 55}, 1745, s.onePercentTitleSize,
           detail::trimmedText(letter) +
               QStringLiteral(". WNIOSEK O PRZEKAZANIE 1% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI"));
    // Where the note on the KRS number shares the heading's second line, each is narrowed to
    // its part of it.
    w.text({235, y0 - s.onePercentSecondTitleY}, s.onePercentSecondTitleWidth, s.onePercentTitleSize,
           QStringLiteral("POŻYTKU PUBLICZNEGO (OPP)"));
    for (const PageStyle::Line& l : s.onePercentNote)
        w.text({l.x, y0 - l.y}, l.width, l.size, l.text);
    const double y = y0 - 150;

    const int krsPosition = k.position;
    w.positionBox({235, y - 80}, {600, 80}, k.caption(QStringLiteral(". Numer KRS")));
    // The slot is read before w.field so giveAction reaches the field just made. While drawing,
    // madeField yields null and no action is attached.
    const int krsSlot = k.field;
    w.field(k, areas(255, y - 73, 560, 50, 245, y - 73, 580, 50),
            {.typ = 0, .dl = 400, .editable = true, .recordPosition = krsPosition});
    detail::giveAction(w, krsSlot, krs);

    // Read before the amount's box is captioned, so the note can quote it: with k.position at 12
    // and taxPosition 10, it reads "Kwota z poz. 12 … z poz. 10". The explanatory block from x 835
    // to 1630 is a plain box and takes no number.
    const int amount = k.position;
    w.box({835, y - 80}, {1630, y});
    w.text({845, y - 30}, 775, 36, QStringLiteral("Wnioskowana kwota"));
    w.text({845, y - 55}, 775, 36,
           QStringLiteral("Kwota z poz. %1 nie może przekroczyć 1% kwoty z poz. %2,")
               .arg(numberInText(amount), numberInText(taxPosition)));
    w.text({845, y - 80}, 775, 36, QStringLiteral("po zaokrągleniu do pełnych dziesiątek groszy w dół"));
    w.positionBox({1630, y - 80}, {300, 80}, k.caption(QStringLiteral(".")));
    w.text({1680, y - 30}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    w.field(k, areas(1650, y - 73, 260, 50, 1640, y - 73, 280, 50),
            {.typ = 3, .dl = -1, .editable = true, .recordPosition = amount});
    k.y = y - 80;
}

void FORMULARZINFORMACJEUZUPELNIAJACEV2(PageWriter& w, PageCursor& k, const PageStyle& s,
                                        const QString& letter, const QString& onePercentLetter,
                                        int amountPosition, bool enterprise) {
    const double y0 = k.y;
    // n is the detailed purpose's number; the consent tick gets n+1 and the additional information
    // n+2.
    const int n = k.position;
    // The title shares its line with the note: it is narrowed to end a blank before the note.
    w.text({175, y0 - 55}, s.supplementaryNoteX - 175 - kOdstepTytulu, s.supplementaryTitleSize,
           detail::trimmedText(letter) + QStringLiteral(". INFORMACJE UZUPEŁNIAJĄCE"));
    w.text({s.supplementaryNoteX, y0 - 55}, 1745, 36,
           QStringLiteral("Podatnicy, którzy wypełnili część %1, w poz. %2 mogą podać cel szczegółowy 1%,")
               .arg(detail::trimmedText(onePercentLetter), numberInText(n)));
    // The enterprise wording needs a third line, so the text ends at y0 - 130 instead of y0 - 105.
    // Adding the two 80-high rows gives 290 or 265.
    if (enterprise) {
        w.text({235, y0 - 80}, 1745, 36,
               QStringLiteral("a zaznaczając kwadrat w poz. %1 wyrazić zgodę na przekazanie OPP swojego imienia, nazwiska i adresu, a w przypadku przedsiębiorstwa")
                   .arg(numberInText(n + 1)));
        w.text({235, y0 - 105}, 1745, 36,
               QStringLiteral("w spadku - danych tego przedsiębiorstwa, wraz z informacją o kwocie z poz. %1. W poz. %2 można podać dodatkowe informacje,")
                   .arg(numberInText(amountPosition), numberInText(n + 2)));
        w.text({235, y0 - 130}, 1745, 36,
               QStringLiteral("np. ułatwiające kontakt z podatnikiem (telefon, e-mail)."));
        k.y = y0 - 130;
    } else {
        w.text({235, y0 - 80}, 1745, 36,
               QStringLiteral("a zaznaczając kwadrat w poz. %1 wyrazić zgodę na przekazanie OPP swojego imienia, nazwiska i adresu wraz z informacją")
                   .arg(numberInText(n + 1)));
        w.text({235, y0 - 105}, 1745, 36,
               QStringLiteral("o kwocie z poz. %1. W poz. %2 można podać dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail).")
                   .arg(numberInText(amountPosition), numberInText(n + 2)));
        k.y = y0 - 105;
    }
    // Purpose and consent first, then the additional text, the order in which the wording quotes
    // n, n+1 and n+2.
    purposeAndConsent(w, k, QStringLiteral(". Cel szczegółowy 1%"));
    fullWidthText(w, k);
}

void FORMULARZINFORMACJEUZUPELNIAJACE(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter,
                                      int amountPosition) {
    const double y0 = k.y;
    const int n = k.position;
    // With the amount's wording the title shares its line with the note and ends a blank before it.
    w.text({175, y0 - 55}, amountPosition != 0 ? 880 - 175 - kOdstepTytulu : 1745, s.supplementaryTitleSize,
           detail::trimmedText(letter) + QStringLiteral(". INFORMACJE UZUPEŁNIAJĄCE"));
    if (amountPosition != 0) {
        w.text({880, y0 - 55}, 1745, 36,
               QStringLiteral("W poz. %1 można podać m.in. dane ułatwiające kontakt z podatnikiem, w poz. %2 cel")
                   .arg(numberInText(n), numberInText(n + 1)));
        w.text({235, y0 - 80}, 1745, 36,
               QStringLiteral("szczegółowy 1% oraz poprzez zaznaczenie kwadratu w poz. %1 wyrazić zgodę na przekazanie OPP danych, o których mowa w art. 45c ust. 5 pkt 1 i 2")
                   .arg(numberInText(n + 2)));
        w.text({235, y0 - 105}, 1745, 36,
               QStringLiteral("ustawy, tj. imienia, nazwiska, adresu oraz wysokości kwoty z poz. %1.")
                   .arg(numberInText(amountPosition)));
    } else {
        w.text({235, y0 - 80}, 1745, 36,
               QStringLiteral("W poz. %1 podatnicy mogą podać swój numer telefonu, numer faksu, adres e-mail, w poz. %2 cel szczegółowy 1%, a w poz. %3")
                   .arg(numberInText(n), numberInText(n + 1), numberInText(n + 2)));
        w.text({235, y0 - 105}, 1745, 36,
               QStringLiteral("poprzez zaznaczenie kwadratu, podatnicy mogą wyrazić zgodę na przekazanie OPP danych, o których mowa w art. 21b ust. 5 ustawy."));
    }
    // Both wordings end at y0 - 105, so the two rows below bring the part to 265.
    k.y = y0 - 105;
    // The contact-data row takes n, then purpose n+1 and the consent tick n+2, as both wordings
    // quote them.
    fullWidthText(w, k);
    purposeAndConsent(w, k, QStringLiteral("."));
}

} // namespace sections
