/*
 * Draws identification and address rows from fixed tables of cells. `personRow` turns each cell
 * into a captioned box with one field, left to right, and drops the cursor by 80 per row. The
 * identification takes one row, or a names row and a full-width birth-date row when `dwaWiersze`
 * is set. It always goes on to three address rows whose cells the AddressOptions choose, every
 * address field recorded at sub-field `o.podpole`.
 */
#include "forms/sections/page/SectionFields.h"
#include "forms/sections/page/Sections.h"

#include <vector>

namespace sections {

namespace {

constexpr int kTextType = 0;
constexpr int kDateType = 4;
constexpr int kTickType = 22;

// One captioned box of an identification or address row and its field. The field's text and
// active areas run from 75 to 25 below the row's top unless given otherwise (the tick).
struct PersonCell {
    const char* label;
    double boxX, boxW;
    double fieldX, fieldW;
    double activeX, activeW;
    int typ = kTextType;
    int dl = 50;
    double fieldDown = 75; // text area's bottom below the row's top
    double fieldH = 50;
};

// A row of 80 under cursor.y, boxes left to right, one field in each.
void personRow(PageWriter& w, PageCursor& k, const std::vector<PersonCell>& cells, bool editable, int sub = 1) {
    const double t = k.y;
    for (const PersonCell& c : cells) {
        // The position is read before `k.caption` is called, and the field is recorded under that
        // value.
        const int position = k.position;
        w.positionBox({c.boxX, t - 80}, {c.boxW, 80}, k.caption(QString::fromUtf8(c.label)));
        w.field(k,
                detail::areas(c.fieldX, t - c.fieldDown, c.fieldW, c.fieldH, c.activeX, t - 75, c.activeW, 50),
                {.typ = c.typ, .dl = c.dl, .editable = editable, .recordPosition = position, .recordSub = sub});
    }
    // Every cell hangs from the same top, so the row is 80 high whatever cells it holds.
    k.y = t - 80;
}

// Surname, first name and birth date on one row, shared by the short identification and the
// one-row layout; the table is built once.
const std::vector<PersonCell>& identificationOneRow() {
    static const std::vector<PersonCell> row{
        {". Nazwisko", 235, 600, 255, 560, 245, 580, kTextType, 40},
        {". Pierwsze imię", 835, 600, 855, 560, 845, 580, kTextType, 40},
        {". Data urodzenia (dzień-miesiąc-rok)", 1435, 495, 1455, 455, 1445, 475, kDateType, 100},
    };
    return row;
}

} // namespace

void FORMULARZDANEIDENTYFIKACYJNEKROTKO(PageWriter& w, PageCursor& k, bool editable) {
    personRow(w, k, identificationOneRow(), editable);
}

void FORMULARZDANEIDENTYFIKACYJNE(PageWriter& w, PageCursor& k, bool editable, AddressOptions o) {
    // Two rows: the names, then the birth date in a box spanning 235 to 1930, its field starting
    // at 855.
    if (o.dwaWiersze) {
        static const std::vector<PersonCell> names{
            {". Nazwisko", 235, 850, 255, 810, 245, 830, kTextType, 40},
            {". Pierwsze imię", 1085, 845, 1105, 805, 1095, 825, kTextType, 40},
        };
        // The birth date's boxes stand at 855 in a row-wide box.
        static const std::vector<PersonCell> birth{
            {". Data urodzenia (dzień-miesiąc-rok)", 235, 1695, 855, 455, 245, 1675, kDateType, 100},
        };
        personRow(w, k, names, editable);
        personRow(w, k, birth, editable);
    } else {
        personRow(w, k, identificationOneRow(), editable);
    }
    FORMULARZDANEADRESOWE(w, k, editable, o);
}

void FORMULARZDANEADRESOWE(PageWriter& w, PageCursor& k, bool editable, AddressOptions o) {
    // Each table fills the row from 235 to 1930: 235+450 is 685, 685+625 is 1310, 1310+620 is
    // 1930.
    static const std::vector<PersonCell> withCountry{
        {". Kraj", 235, 450, 255, 410, 245, 430},
        {". Województwo", 685, 625, 705, 585, 695, 605},
        {". Powiat", 1310, 620, 1330, 580, 1320, 600},
    };
    static const std::vector<PersonCell> withoutCountry{
        {". Województwo", 235, 850, 255, 810, 245, 830},
        {". Powiat", 1085, 845, 1105, 805, 1095, 825},
    };
    static const std::vector<PersonCell> street{
        {". Gmina", 235, 465, 255, 425, 245, 445},
        {". Ulica", 700, 830, 720, 790, 710, 810},
        {". Nr domu", 1530, 200, 1550, 160, 1540, 180},
        {". Nr lokalu", 1730, 200, 1750, 160, 1740, 180},
    };
    // The address-update row has the post office too, whatever the post-office flag says.
    static const std::vector<PersonCell> townWithUpdate{
        {". Miejscowość", 235, 715, 255, 675, 245, 695},
        {". Kod pocztowy", 950, 300, 970, 260, 960, 280, kTextType, 7},
        {". Poczta", 1250, 400, 1265, 360, 1255, 380},
        {". Aktualizacja adresu", 1650, 280, 1730, 20, 1690, 80, kTickType, 1, 63, 20},
    };
    static const std::vector<PersonCell> townWithPostOffice{
        {". Miejscowość", 235, 715, 255, 675, 245, 695},
        {". Kod pocztowy", 950, 400, 970, 360, 960, 380, kTextType, 7},
        {". Poczta", 1350, 580, 1370, 540, 1360, 560},
    };
    static const std::vector<PersonCell> town{
        {". Miejscowość", 235, 915, 255, 875, 245, 895},
        {". Kod pocztowy", 1150, 780, 1170, 740, 1160, 760, kTextType, 7},
    };
    // With a country the first row has three cells; without it, province and district share the
    // whole width.
    personRow(w, k, o.kraj ? withCountry : withoutCountry, editable, o.podpole);
    personRow(w, k, street, editable, o.podpole);
    // The update row wins over the post-office flag; with neither, the town row has only the place
    // and the postal code. The update tick sits 63 below the row's top and is 20 high.
    personRow(w, k, o.aktualizacjaAdresu ? townWithUpdate : o.poczta ? townWithPostOffice : town, editable,
              o.podpole);
}

} // namespace sections
