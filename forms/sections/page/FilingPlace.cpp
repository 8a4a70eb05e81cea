/*
 * Draws the section naming the tax office and the purpose of filing, laid out by the form's name.
 * The office row takes one position, and its field gets the `taxOffice` action; the purpose is a
 * two-choice field preset to "1". DSF-1 stops there, worded for a declaration. Other forms add a
 * correction-kind box beside the purpose, which PIT-28 records under the purpose's own position.
 */
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"

#include "suite/UtilKit.h"

namespace sections {

using detail::areas;

void FORMULARZMIEJSCEICELZLOZENIA(PageWriter& w, PageCursor& k, const QString& letter, const QString& formName,
                                  const FieldAction& taxOffice) {
    // Only the exact names "DSF-1" and "PIT-28" change wording and layout; any other name gets the
    // return layout.
    const bool dsf = formName == QStringLiteral("DSF-1");
    const bool pit28 = formName == QStringLiteral("PIT-28");
    const double t = k.y;
    const double t1 = t - 60;  // top of the tax-office row
    const double t2 = t - 140; // top of the purpose row

    w.text({175, t - 60}, 1745, 56,
           detail::trimmedText(letter) + (dsf ? QStringLiteral(". MIEJSCE SKŁADANIA DEKLARACJI")
                                              : QStringLiteral(". MIEJSCE I CEL SKŁADANIA ZEZNANIA")));

    const int office = k.position;
    const QString officeCaption = dsf ? QStringLiteral(". Urząd skarbowy, do którego jest adresowana deklaracja 1)")
                                  : pit28 ? QStringLiteral(". Urząd, do którego adresowane jest zeznanie 1)")
                                          : QStringLiteral(". Urząd, do którego adresowane jest zeznanie");
    w.positionBox({235, t1 - 80}, {1695, 80}, k.caption(officeCaption));
    // The slot the office field is about to take, read before `w.field` so the action goes to that
    // field.
    const int officeSlot = k.field;
    w.field(k, areas(255, t1 - 75, 1655, 50, 245, t1 - 75, 1675, 50),
            {.typ = 0, .dl = 200, .editable = true, .recordPosition = office});
    detail::giveAction(w, officeSlot, taxOffice);

    const int purpose = k.position;
    const QString purposeCaption = QStringLiteral(". Cel złożenia formularza (zaznaczyć właściwy kwadrat):");
    // DSF-1 gets a 90-high purpose row with the information wording and no correction kind, so the
    // section ends 230 below its top.
    if (dsf) {
        w.positionBox({235, t2 - 90}, {1695, 90}, k.caption(purposeCaption));
        w.text({600, t2 - 75}, 0, 36, QStringLiteral("1. złożenie informacji"));
        w.text({1200, t2 - 75}, 0, 36, QStringLiteral("2. korekta informacji"));
        w.field(k, areas(570, t2 - 63, 600, 20, 545, t2 - 75, 1280, 50),
                {.tresc = QStringLiteral("1"), .typ = 20, .dl = 2, .editable = true, .recordPosition = purpose});
        k.y = t2 - 90;
        return;
    }
    // The purpose box ends where the correction-kind box begins, so their captions do not meet.
    w.positionBox({235, t2 - 170}, {700, 170}, k.caption(purposeCaption));
    w.text({300, t2 - 75}, 0, 36, QStringLiteral("1. złożenie zeznania"));
    w.text({600, t2 - 75}, 0, 36, QStringLiteral("2. korekta zeznania"));
    w.field(k, areas(270, t2 - 63, 300, 20, 245, t2 - 75, 680, 50),
            {.tresc = QStringLiteral("1"), .typ = 20, .dl = 2, .editable = true, .recordPosition = purpose});

    // On PIT-28 the correction kind is the purpose's sub-position "a" (its sub-fields 2 and 3).
    const QString kindCaption = QStringLiteral(". Rodzaj korekty (zaznaczyć właściwy kwadrat):");
    // PIT-28 uses no new position: both correction ticks go to the purpose's record as sub-fields
    // 2 and 3, while other forms use the next position at sub-fields 1 and 2.
    const int kind = pit28 ? purpose : k.position;
    const int firstSub = pit28 ? 2 : 1;
    // PIT-28 builds the caption by hand from the purpose number, so purpose 7 reads "7a. Rodzaj
    // korekty ..."; other forms take the cursor's caption.
    w.positionBox({935, t2 - 170}, {995, 170},
                  pit28 ? suite::StrTrim(purpose) + QStringLiteral("a") + kindCaption : k.caption(kindCaption));
    const QString mark1 = pit28 ? QStringLiteral(" 2)") : QStringLiteral(" 1)");
    const QString mark2 = pit28 ? QStringLiteral(" 3)") : QStringLiteral(" 2)");
    // The correction kinds are narrowed to their box.
    w.text({1000, t2 - 75}, 920, 36,
           QStringLiteral("1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej") + mark1);
    w.text({1000, t2 - 125}, 920, 36,
           QStringLiteral("2. korekta zeznania składana w toku postępowania podatkowego w sprawie"));
    w.text({1000, t2 - 155}, 920, 36,
           QStringLiteral("    unikania opodatkowania, o której mowa w art. 81b § 1a Ordynacji podatkowej") + mark2);
    // The first tick's active area covers the first kind's line; the second's, 80 high, covers
    // both lines of the second kind.
    w.field(k, areas(960, t2 - 63, 20, 20, 940, t2 - 75, 980, 50),
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = kind, .recordSub = firstSub});
    w.field(k, areas(960, t2 - 113, 20, 20, 940, t2 - 165, 980, 80),
            {.typ = 22, .dl = 1, .editable = true, .recordPosition = kind, .recordSub = firstSub + 1});
    // Both boxes are 170 high, so the section ends 310 below its top: from y 2000 the cursor goes
    // to 1690.
    k.y = t2 - 170;
}

} // namespace sections
