/*
 * Draws the furniture the pages share: the VIZORU heading with the style's instruction lines, a
 * footer with form code, variant and page count, double section rules, the taxpayer and spouse
 * column heads, and an attachment's header. The portal address in the instruction comes from the
 * settings, with a fixed address when none is set.
 */
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"

#include "suite/Settings.h"
#include "suite/UtilKit.h"

namespace sections {

using engine::Align;

QString detail::trimmedText(const QString& s) {
    return suite::StrTrim(s);
}

QString adresPortaluEDeklaracji() {
    // Read from the "Bramka" settings, key AdresPortalu in group Bramka; a value that is blank
    // once trimmed gives the fixed address.
    const QString adres =
        suite::Settings::ini(QStringLiteral("Bramka")).get(u"Bramka", u"AdresPortalu").trimmed();
    return adres.isEmpty() ? QStringLiteral("www.e-deklaracje.gov.pl") : adres;
}

void VIZORU(PageWriter& w, const PageStyle& s, bool rule) {
    if (rule) w.line({165, 2740}, {1930, 2740});
    w.text({165, 2740}, 0, 65, QStringLiteral("VIZORU"));
    // Each line ends by the rule's end at the latest: the paper's edge is not printed.
    for (const PageStyle::Line& l : s.bannerInstruction)
        w.text({l.x, l.y}, l.width, l.size, l.portalAddress ? l.text + adresPortaluEDeklaracji() : l.text);
}

void NUMERSTRONY(PageWriter& w, const PageStyle& s, const QString& formCode, int variant, int page,
                 int pages, std::optional<bool> left) {
    const PageStyle::Footer& f = s.footer;
    // Without `left`, even pages put the footer at the left margin and odd ones flush with the
    // right edge at 1930; `left` overrides either way.
    const double x = left.value_or(page % 2 == 0) ? 165 : 1930 - f.width;
    w.box({x, 200}, {x + f.width, 240});
    w.text({x + f.codeX, 195}, f.codeWidth, 50, suite::StrTrim(formCode), Align::Right);
    w.text({x + f.variantX, 200}, 0, 30, QStringLiteral("(") + suite::StrTrim(variant) + QStringLiteral(")"));
    w.line({x + f.ruleX, 200}, {x + f.ruleX, 240});
    w.text({x + f.pageX, 195}, 0, 50, suite::StrTrim(page) + QStringLiteral("/") + suite::StrTrim(pages));
}

void FORMULARZWYSWIETLSEPARATORSEKCJI(PageWriter& w, PageCursor& k) {
    w.line({165, k.y}, {1930, k.y});
    // Two rules 10 apart; the cursor ends on the lower one.
    k.y -= 10;
    w.line({165, k.y}, {1930, k.y});
}

void FORMULARZWYSWIETLPRZ(PageWriter& w, double y) {
    w.text({1365, y - 125}, 555, 125, QString::number(y, 'g', 12), Align::Right);
}

void glowkaKolumnOsob(PageWriter& w, double dol, double gora, double napisy, std::optional<double> jednostki) {
    w.box({1430, dol}, {1680, gora}).box({1680, dol}, {1930, gora});
    w.text({1430, napisy}, 250, 36, QStringLiteral("podatnik"), Align::Centre);
    w.text({1680, napisy}, 250, 36, QStringLiteral("małżonek"), Align::Centre);
    // The units line is drawn only when its height is given.
    if (jednostki) jednostkiKolumnOsob(w, *jednostki);
}

void naglowekZalacznika(PageWriter& w, PageCursor& k, const PageStyle& s, bool spouseEditable,
                        const QString& formName) {
    VIZORU(w, s);
    // Restarts the cursor at the sections' top so the two identifier boxes head the attachment.
    k.y = kSectionsTop;
    FORMULARZNIPPESEL_2_ZAL(w, k, spouseEditable);
    w.text({175, 2580}, 0, 70, formName);
    w.text({400, 2590}, 1530, 36,
           QStringLiteral("Prawidłowe wypełnienie formularza ułatwi wcześniejsze zapoznanie się z broszurą informacyjną dostępną w urzędach."));
}

void jednostkiKolumnOsob(PageWriter& w, double y) {
    w.text({1430, y}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
    w.text({1680, y}, 230, 36, QStringLiteral("zł,  gr"), Align::Right);
}

} // namespace sections
