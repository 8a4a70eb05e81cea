/*
 * Draws the NIP/PESEL boxes and keeps their two combs in step with the choice. Each box is one
 * position with three consecutive fields: sub-field 1 the choice, 2 a 13-character NIP comb and 3
 * an 11-character PESEL comb in the same place. Once the page exists, the UZUPELNIJ functions set
 * the combs' types from the choice, and the ZMIANA functions do so after an edit. Both address a
 * box by its choice's field number, 1 and 4 when there are two boxes.
 */
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"

#include "forms/engine/page/Formularz.h"
#include "suite/UtilKit.h"

namespace sections {

using detail::areas;

void FORMULARZNIPPESEL(PageWriter& w, PageCursor& k, bool editable, const QString& captionWord, Placement p,
                       const QString& hint, const QString& nipText) {
    const double y0 = k.y;
    const double x = p.x;
    const double width = p.width;
    // The position is read and the cursor moved past it here; the box itself gets no caption.
    const int position = k.position++;
    // The fields draw the caption and the combs; the box is drawn bare.
    w.positionBox({x, y0 - 80}, {width, 80}, std::nullopt);

    const int choice = k.field;
    // The choice's text area ends at the box's upper edge (one unit lower than the paper
    // form's pattern, which would reach past the box).
    w.field(k, areas(x + 10, y0 - 36, width - 40, 36, x + 5, y0 - 25, width - 20, 19),
            {.typ = 23, .dl = 1, .editable = editable, .recordPosition = position, .recordSub = 1});
    // When the field can be found, its strike-through texts are set: "1. " for position 1, the NIP
    // text, " / ", "numer PESEL", then, for the taxpayer of a two-person box, " (niepotrzebne
    // skreślić) podatnika".
    if (engine::CPole* f = detail::madeField(w, choice))
        f->aNiepotrzebneSkreslic = {suite::StrTrim(position) + QStringLiteral(". "), nipText, QStringLiteral(" / "),
                                    QStringLiteral("numer PESEL"),
                                    QStringLiteral(" (") + hint + QStringLiteral(") ") + captionWord};
    // Both combs share one geometry; the choice decides which of the two gets typ -2 and which
    // keeps its own type.
    const engine::FieldGeometry comb = areas(x + 20, y0 - 75, width - 40, 50, x + 10, y0 - 75, width - 20, 45);
    w.field(k, comb,
            {.typ = 2, .dl = 13, .pola = true, .editable = editable, .recordPosition = position, .recordSub = 2});
    w.field(k, comb,
            {.typ = 8, .dl = 11, .pola = true, .editable = editable, .recordPosition = position, .recordSub = 3});
    k.y = y0 - 80;
}

void FORMULARZNIPPESEL_1(PageWriter& w, PageCursor& k) {
    FORMULARZNIPPESEL(w, k, true, QStringLiteral("podatnika"));
}

void FORMULARZNIPPESEL_2(PageWriter& w, PageCursor& k, bool spouseEditable, const QString& nipText) {
    FORMULARZNIPPESEL(w, k, true, QStringLiteral("podatnika"), {}, QStringLiteral("niepotrzebne skreślić"), nipText);
    FORMULARZNIPPESEL(w, k, spouseEditable, QStringLiteral("małżonka"));
}

void numerIStatusDokumentu(PageWriter& w, PageCursor& k, long ciemny, double wysokosc) {
    const double gora = kSectionsTop;
    const int numer = k.position;
    // A band of height `wysokosc` at the sections' top, split at 1701 into the number and status
    // captions.
    w.shade({1265, gora - wysokosc}, {1930, gora}, ciemny);
    w.text({1275, gora - 30}, 0, 36, k.caption(QStringLiteral(". Nr dokumentu")));
    w.line({1701, gora - wysokosc}, {1701, gora});
    w.text({1711, gora - 30}, 0, 36, k.caption(QStringLiteral(". Status")));
    // The number is plain text in the box, never visited.
    w.field(k, {{1275, gora - 75}, {415, 50}, {0, 0}, {0, 0}},
            {.typ = -1, .dl = 100, .editable = false, .recordPosition = numer});
}

void FORMULARZNIPPESEL_2_ZAL(PageWriter& w, PageCursor& k, bool spouseEditable) {
    const QString hint = QStringLiteral("niepotrz.skreślić");
    const double y0 = k.y;
    FORMULARZNIPPESEL(w, k, true, QStringLiteral("podatnika"), {165, 883}, hint);
    // Back to the row's top: the taxpayer box spans 165 to 1048, the spouse box 1048 to 1930.
    k.y = y0; // both boxes on one row
    FORMULARZNIPPESEL(w, k, spouseEditable, QStringLiteral("małżonka"), {1048, 882}, hint);
}

void FORMULARZNIPPESEL_2PODMIOTY(PageWriter& w, PageCursor& k, bool secondEditable) {
    FORMULARZNIPPESEL(w, k, true, QStringLiteral("podmiotu 1"));
    FORMULARZNIPPESEL(w, k, secondEditable, QStringLiteral("podmiotu 2"));
}

namespace {

// True when the box whose choice is field `first` shows the NIP; nothing when the page lacks
// one of the box's fields.
std::optional<bool> applyIdentifierTypes(engine::Formularz& page, int first) {
    engine::CPole* choice = page.pole(first);
    engine::CPole* nip = page.pole(first + 1);
    engine::CPole* pesel = page.pole(first + 2);
    if (!choice || !nip || !pesel) return std::nullopt;
    // A choice reading zero selects the NIP, which gets typ 2 while the PESEL gets -2; any other
    // value gives the PESEL 8 and the NIP -2.
    const bool nipUsed = choice->wartosc().isZero();
    nip->typ = nipUsed ? 2 : -2;
    pesel->typ = nipUsed ? -2 : 8;
    return nipUsed;
}

} // namespace

void UZUPELNIJFORMULARZNIPPESEL(engine::Formularz& page, int first) {
    applyIdentifierTypes(page, first);
}
void UZUPELNIJFORMULARZNIPPESEL_1(engine::Formularz& page) {
    UZUPELNIJFORMULARZNIPPESEL(page, 1);
}
void UZUPELNIJFORMULARZNIPPESEL_2(engine::Formularz& page) {
    UZUPELNIJFORMULARZNIPPESEL(page, 1);
    UZUPELNIJFORMULARZNIPPESEL(page, 4);
}
void UZUPELNIJFORMULARZNIPPESEL_2PODMIOTY(engine::Formularz& page) {
    UZUPELNIJFORMULARZNIPPESEL_2(page);
}

void ZMIANAFORMULARZNIPPESEL(engine::Formularz& page, int first, int changed) {
    const std::optional<bool> nipUsed = applyIdentifierTypes(page, first);
    // Only the box whose choice changed redraws, and only the comb it now selects: `changed` 4
    // redraws field 5 or 6, while the box at 1 just has its types reset.
    if (nipUsed && changed == first) page.PrzerysujPole(*nipUsed ? first + 1 : first + 2);
}
void ZMIANAFORMULARZNIPPESEL_1(engine::Formularz& page, int changed) {
    ZMIANAFORMULARZNIPPESEL(page, 1, changed);
}
void ZMIANAFORMULARZNIPPESEL_2(engine::Formularz& page, int changed) {
    ZMIANAFORMULARZNIPPESEL(page, 1, changed);
    ZMIANAFORMULARZNIPPESEL(page, 4, changed);
}
void ZMIANAFORMULARZNIPPESEL_2PODMIOTY(engine::Formularz& page, int changed) {
    ZMIANAFORMULARZNIPPESEL_2(page, changed);
}

namespace {

bool nothingShown(const engine::Formularz& page, int n) {
    const engine::CPole* f = page.pole(n);
    // A field that is absent counts as showing nothing, as does blank text.
    return !f || f->TrescWidoczna().trimmed().isEmpty();
}

} // namespace

void SPRAWDZFORMULARZNIPPESEL_2(const engine::Formularz* page1, const QString& formName, bool jointly,
                                std::vector<std::pair<QString, bool>>& list) {
    // The first entry is always the form's name with true, even without a page; the entries after
    // it are appended.
    if (list.empty()) list.emplace_back();
    list[0] = {formName, true};
    if (!page1) return;
    if (nothingShown(*page1, 2) && nothingShown(*page1, 3)) list.emplace_back(QStringLiteral("w poz.1"), false);
    // The spouse's box, fields 5 and 6, is checked only for joint filing.
    if (jointly && nothingShown(*page1, 5) && nothingShown(*page1, 6))
        list.emplace_back(QStringLiteral("w poz.2"), false);
}

} // namespace sections
