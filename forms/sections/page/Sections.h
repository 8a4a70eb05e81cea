// Sections that many forms' pages share: banner, page number and separator, identifier box,
// identification and address, place and purpose of filing, the 1% request and supplementary
// information, the twelve-month frame, income under art. 45 ust. 3c, the due-advances table
// and the large-family card.
//
// Each section is one function over the page writer and its cursor, so that a page's single
// writing function both builds its fields (once) and draws the paper form (at every paint).
// The function starts at cursor.y (the section's top edge), numbers its captions from
// cursor.position, puts its fields into the slots from cursor.field on, binds each field to
// the position its box is captioned with, and leaves all three past the section. It stands
// for the drawer (FORMULARZWYSWIETL...) and the field adder (FORMULARZDODAJPOLA...) pair,
// whose walks it joins. Sections whose look differs between the years take the edition's
// `suite::PageStyle`.
#pragma once

#include "forms/engine/page/PageWriter.h"
#include "suite/Edition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Formularz;
}

namespace sections {

using engine::PageCursor;
using engine::PageWriter;
using suite::PageStyle;

// An action started from a field (Enter or a double click): the wizards that fill the tax
// office or the public-benefit organisation. Empty: the field is only typed.
using FieldAction = std::function<void()>;

// --- banner, page number, separator ----------------------------------------------------------

// Upper edge of a page's first section, under the banner's rule.
inline constexpr double kSectionsTop = 2735;

// The banner along the top edge: the first thing every page draws; a page may leave out its
// rule.
void VIZORU(PageWriter& w, const PageStyle& s, bool rule = true);
// The page-number box at the bottom edge (right margin on odd pages, left on even ones, unless
// `left` says): form code, its variant in small type, page number out of the page count.
void NUMERSTRONY(PageWriter& w, const PageStyle& s, const QString& formCode, int variant, int page,
                 int pages, std::optional<bool> left = std::nullopt);
// The e-filing portal's address a banner line may end with: setting "AdresPortalu" of the
// "Bramka" store, or the published address.
QString adresPortaluEDeklaracji();
// Double rule at cursor.y; the cursor ends 10 lower.
void FORMULARZWYSWIETLSEPARATORSEKCJI(PageWriter& w, PageCursor& k);
// Layout aid: writes the number y under the height it names, at the right margin.
void FORMULARZWYSWIETLPRZ(PageWriter& w, double y);
// The heads of a return's two amount columns (x 1430 to 1930): boxes from `dol` to `gora`,
// "podatnik" and "małżonek" centred at `napisy`, and the units at `jednostki` when given.
void glowkaKolumnOsob(PageWriter& w, double dol, double gora, double napisy,
                      std::optional<double> jednostki = std::nullopt);
// The unit "zł,  gr" at the right of both amount columns at y.
void jednostkiKolumnOsob(PageWriter& w, double y);
// The head of a two-person annex's first page: the banner, both identifier boxes (the spouse's
// editable by `spouseEditable`), the form name and the note on the brochure.
void naglowekZalacznika(PageWriter& w, PageCursor& k, const PageStyle& s, bool spouseEditable,
                        const QString& formName);

// --- identifier box --------------------------------------------------------------------------

struct Placement {
    double x = 165;
    double width = 1100;
};

// One person's identifier box, 80 high: the strike-out caption choosing NIP ("0", also empty)
// or PESEL (any other number), and the NIP and PESEL combs on one rectangle. Three fields
// bound to sub-fields 1-3 (choice, NIP, PESEL) of position cursor.position.
void FORMULARZNIPPESEL(PageWriter& w, PageCursor& k, bool editable, const QString& captionWord,
                       Placement p = {}, const QString& hint = QStringLiteral("niepotrzebne skreślić"),
                       const QString& nipText = QStringLiteral("Identyfikator podatkowy NIP"));
// The taxpayer's box alone.
void FORMULARZNIPPESEL_1(PageWriter& w, PageCursor& k);
// Taxpayer's and spouse's boxes one under the other; the spouse's fields are editable as
// given, the taxpayer's always. The NIP text is the taxpayer's only.
void FORMULARZNIPPESEL_2(PageWriter& w, PageCursor& k, bool spouseEditable,
                         const QString& nipText = QStringLiteral("Identyfikator podatkowy NIP"));
// The annexes' layout: two half-width boxes on one row with the short hint.
void FORMULARZNIPPESEL_2_ZAL(PageWriter& w, PageCursor& k, bool spouseEditable);
// Two parties' boxes one under the other (ORD-ZU).
void FORMULARZNIPPESEL_2PODMIOTY(PageWriter& w, PageCursor& k, bool secondEditable);

// The document-number and status box of a main return's page 1, right of the identifier boxes
// from the top section edge, `wysokosc` high and shaded `ciemny`: captioned cursor.position and
// the next; one display-only field bound to the first, which the sent e-declaration fills.
// Leaves cursor.y.
void numerIStatusDokumentu(PageWriter& w, PageCursor& k, long ciemny, double wysokosc = 160);

// Shows the NIP comb of the box whose choice is field `first` when the choice's value is 0,
// else the PESEL comb; the other is switched off (type -2) and keeps its text.
void UZUPELNIJFORMULARZNIPPESEL(engine::Formularz& page, int first);
void UZUPELNIJFORMULARZNIPPESEL_1(engine::Formularz& page);
void UZUPELNIJFORMULARZNIPPESEL_2(engine::Formularz& page);
void UZUPELNIJFORMULARZNIPPESEL_2PODMIOTY(engine::Formularz& page);
// A page-1 change: re-applies the filler and, when the choice itself changed, repaints the
// comb that became visible.
void ZMIANAFORMULARZNIPPESEL(engine::Formularz& page, int first, int changed);
void ZMIANAFORMULARZNIPPESEL_1(engine::Formularz& page, int changed);
void ZMIANAFORMULARZNIPPESEL_2(engine::Formularz& page, int changed);
void ZMIANAFORMULARZNIPPESEL_2PODMIOTY(engine::Formularz& page, int changed);

// The print check of the identifier boxes at fields 1 to 6 of a return's page 1: heads the
// completeness list with the form's name, then names "w poz.1" when the taxpayer's NIP and
// PESEL both show nothing, and "w poz.2" likewise for the spouse when settling jointly.
void SPRAWDZFORMULARZNIPPESEL_2(const engine::Formularz* page1, const QString& formName, bool jointly,
                                std::vector<std::pair<QString, bool>>& list);

// --- identification and address --------------------------------------------------------------

struct AddressOptions {
    bool kraj = false;               // country box in the first address row
    bool aktualizacjaAdresu = false; // post office and the address-update tick in the third row
    bool dwaWiersze = false;         // identification in two rows
    bool poczta = true;              // post office in the third row
    int podpole = 1;                 // sub-field the fields show: a block repeated on one record
};

// Surname, first name and birth date in one row (80 high).
void FORMULARZDANEIDENTYFIKACYJNEKROTKO(PageWriter& w, PageCursor& k, bool editable = true);
// Identification (one row, or two) followed by the address.
void FORMULARZDANEIDENTYFIKACYJNE(PageWriter& w, PageCursor& k, bool editable = true, AddressOptions o = {});
// The address alone: three rows (240 high). dwaWiersze is not looked at.
void FORMULARZDANEADRESOWE(PageWriter& w, PageCursor& k, bool editable = true, AddressOptions o = {});

// --- place and purpose of filing -------------------------------------------------------------

// Part `letter` from its heading: the tax office, the purpose (1 filing, 2 correction) and,
// except on "DSF-1", the two correction-kind ticks (sub-fields 1 and 2 of the position after
// the purpose; on "PIT-28" sub-fields 2 and 3 of the purpose, captioned as its sub-position
// "a"). The cursor falls by 230 on DSF-1, else by 310. `taxOffice` is the tax-office field's
// action.
void FORMULARZMIEJSCEICELZLOZENIA(PageWriter& w, PageCursor& k, const QString& letter,
                                  const QString& formName = {}, const FieldAction& taxOffice = {});

// --- 1% request and supplementary information ------------------------------------------------

// The request to transfer 1%: KRS number and amount, whose caption names the tax position
// `taxPosition`; 230 high. `krs` is the KRS field's action.
void FORMULARZWNIOSEKOJEDNYMPROCENCIE(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter,
                                      int taxPosition, const FieldAction& krs = {});
// Supplementary information as the returns have it: detailed purpose, consent tick, then
// additional information; `onePercentLetter` and `amountPosition` name the 1% part and its
// amount. 290 high with the enterprise wording, else 265.
void FORMULARZINFORMACJEUZUPELNIAJACEV2(PageWriter& w, PageCursor& k, const PageStyle& s,
                                        const QString& letter, const QString& onePercentLetter,
                                        int amountPosition = 0, bool enterprise = false);
// The older layout: contact data, then detailed purpose and consent; 265 high. An amount
// position of 0 selects the wording without it.
void FORMULARZINFORMACJEUZUPELNIAJACE(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter,
                                      int amountPosition = 0);

// --- revenue exempt under art. 21 ust. 1 pkt 148 ----------------------------------------------

// One row of 80 per label (its lines 25 apart): the label cell from x 235 to 1430, then the
// taxpayer's and the spouse's amount boxes (250 wide from 1430 and 1680) with their fields;
// the spouse's are editable as given, the taxpayer's always.
void FORMULARZPRZYCHODYZWOLNIONE(PageWriter& w, PageCursor& k, const QList<QStringList>& labels,
                                 bool spouseEditable);

// --- twelve months, art. 45 ust. 3c, due advances, large-family card -------------------------

struct MonthFrameOptions {
    bool quarters = false;       // months III, VI, IX, XII name their quarter
    double rowHeight = 80;       // height of the amount rows
    bool roundingCaption = true; // "(po zaokrągleniu do pełnych złotych)" under the row label
    bool editable = true;
    bool amount = true;          // amount fields; whole numbers when false
};

// Two bands of six months, each a header row over a row of position boxes; 2 × (30 + h) high.
void FORMULARZRAMKAZMIESIACAMI(PageWriter& w, PageCursor& k, const QString& rowLabel, MonthFrameOptions o = {});

// Income under art. 45 ust. 3c: heading and amount box on one row (105 high), or the amount
// box under the heading (185 high).
void FORMULARZINFORMACJEODOCHODACHART45UST3C(PageWriter& w, PageCursor& k, const PageStyle& s,
                                             const QString& letter);
void FORMULARZINFORMACJEODOCHODACHART45UST3C_DWIELINIE(PageWriter& w, PageCursor& k, const PageStyle& s,
                                                       const QString& letter);

// The due-advances table: months I-VI, then VII-XII with a display-only "Razem" column, four
// rows each; 52 positions, 700 high. `editable` applies to the months.
void NALEZNEZALICZKI(PageWriter& w, PageCursor& k, bool editable = true);

// The large-family card: one tick ("1. tak"), or the taxpayer's and the spouse's ticks as
// sub-fields 1 and 2 of one position; 160 high.
void FORMULARZKDR(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter);
void FORMULARZKDRMALZENSTWO(PageWriter& w, PageCursor& k, const PageStyle& s, const QString& letter);

// --- refund account ---------------------------------------------------------------------------

// A row of the refund account's part (80 high, x 235 to 1930) captioned with the next position
// and `caption`, holding one text field.
void wierszRachunku(PageWriter& w, PageCursor& k, const QString& caption);
// The account number row: IBAN and SWIFT as sub-fields 1 and 2 of the next position.
void numerRachunku(PageWriter& w, PageCursor& k, const QString& caption);

} // namespace sections
