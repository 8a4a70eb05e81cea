/*
 * Builds the forms tree as plain node values from a set's flags and counts. A static table of
 * annex rows and return sections drives which nodes are added and in what order, each row with a
 * condition on the set and a person number. strukturaDrzewa picks the layout from nSklada: 1 puts
 * one person's sections at the root, 2 gives the joint layout, and any other value gives a heading
 * per person holding that person's sections. A return with no annex present gets a single node;
 * with any annex present it gets a heading holding the return's node and then its present annexes
 * in table order. Each node that opens a form carries an Akcja with the form type and the person
 * number less one, and an info string built from the form code, the person digit and a suffix.
 */
#include "document/FormsTree.h"

#include "forms/engine/data/FormularzZestawienie.h"

#include <array>

namespace document {

using engine::FormularzZestawienie;

namespace {

// Form type numbers of the openers.
enum Typ : int {
    kPit36 = 1, kPit37 = 2, kPitD = 3, kPitO = 4, kPitM = 5, kPitB = 6, kPit2K = 7, kPit28 = 8,
    kPit28A = 9, kPit28B = 10, kPitZ = 11, kPit36L = 12, kPit38 = 13, kPitZG = 16, kPit39 = 18, kOrdZU = 19,
    kPitBR = 20, kPitDS = 21, kPitMIT = 22, kDsf1 = 23,
};

using Warunek = bool (*)(const FormularzZestawienie&, int);

// An annex row: its node for person p, when its condition holds for p.
struct Zalacznik {
    const char* caption;
    int obrazek;
    int typ;
    std::optional<int> doKtorego;
    std::optional<int> kopia;
    const char* kod;     // info: kod + person digit + przyrostek
    const char* przyrostek;
    Warunek warunek;
};

// A return section: the return's own node and its annexes in tree order.
struct Zeznanie {
    const char* caption;
    int typ;
    const char* kod;
    Warunek flaga;
    std::vector<Zalacznik> zalaczniki;
};

// The set's arrays index persons 1 and 2, but info strings and opener arguments take 0 and 1; for
// p = 2 this gives "1".
QString cyfra(int p) { return QString::number(p - 1); }

// The opener also takes the person as p - 1; doKtorego and kopia stay unset unless the row gives
// them.
Akcja akcja(int typ, int p, std::optional<int> doKtorego = {}, std::optional<int> kopia = {}) {
    return Akcja{typ, engine::ArgumentyOtwarcia{p - 1, doKtorego, kopia}};
}

// Info is code, person digit, suffix: B36 for the spouse gives "PITB" + "1" + "00" = "PITB100".
Wezel wezelZalacznika(const Zalacznik& z, int p, const QString& caption, int obrazek) {
    return MAKECHILD(caption, obrazek, akcja(z.typ, p, z.doKtorego, z.kopia),
                     QString::fromLatin1(z.kod) + cyfra(p) + QString::fromLatin1(z.przyrostek));
}

// Uses the row's own caption and picture; the other overload serves the joint layout, which labels
// nodes by person.
Wezel wezelZalacznika(const Zalacznik& z, int p) {
    return wezelZalacznika(z, p, QString::fromUtf8(z.caption), z.obrazek);
}

// A return node's info has no suffix: the taxpayer's PIT-36 is "PIT360".
Wezel wezelZeznania(const Zeznanie& r, int p, const QString& caption, int obrazek) {
    return MAKECHILD(caption, obrazek, akcja(r.typ, p), QString::fromLatin1(r.kod) + cyfra(p));
}

Wezel wezelZeznania(const Zeznanie& r, int p) { return wezelZeznania(r, p, QString::fromUtf8(r.caption), kObrazekFormularz); }

// Static locals are built once, so osoba can hand back a reference.
const QString& podatnik() {
    static const QString s = QStringLiteral("Podatnik");
    return s;
}
const QString& malzonek() {
    static const QString s = QString::fromUtf8("Małżonek");
    return s;
}
// Any p other than 1 counts as the spouse.
const QString& osoba(int p) { return p == 1 ? podatnik() : malzonek(); }
int obrazekOsoby(int p) { return p == 1 ? kObrazekPodatnik : kObrazekMalzonek; }

// Table of the annexes.
const Zalacznik B36{"Pit/B", 5, kPitB, 0, 0, "PITB", "00", [](const FormularzZestawienie& z, int p) { return z.nPit36PitB[p] > 0; }};
const Zalacznik BR36{"Pit/BR", 5, kPitBR, 0, 0, "PITBR", "00", [](const FormularzZestawienie& z, int p) { return z.nPit36PitBR[p] > 0; }};
const Zalacznik MIT36{"Pit/MIT", 5, kPitMIT, 0, 0, "PITMIT", "00", [](const FormularzZestawienie& z, int p) { return z.nPit36PitMIT[p] > 0; }};
const Zalacznik DS36{"Pit/DS", 5, kPitDS, 0, 0, "PITDS", "00", [](const FormularzZestawienie& z, int p) { return z.nPit36PitDS[p] > 0; }};
const Zalacznik Z36{"Pit/Z", 5, kPitZ, 0, {}, "PITZ", "0", [](const FormularzZestawienie& z, int p) { return z.lPit36PitZ[p]; }};
const Zalacznik O36{"Pit/O", 4, kPitO, 1, {}, "PITO", "1", [](const FormularzZestawienie& z, int p) { return z.nPit36PitO[p] > 0; }};
const Zalacznik ORD36{"Ord-ZU", 5, kOrdZU, 2, {}, "ORDZU", "_36", [](const FormularzZestawienie& z, int p) { return z.lPit36OrdZU[p]; }};
const Zalacznik O37{"Pit/O", 4, kPitO, 2, {}, "PITO", "2", [](const FormularzZestawienie& z, int p) { return z.nPit37PitO[p] > 0; }};
const Zalacznik ORD37{"Ord-ZU", 5, kOrdZU, 4, {}, "ORDZU", "_37", [](const FormularzZestawienie& z, int p) { return z.lPit37OrdZU[p]; }};
const Zalacznik ORD38{"Ord-ZU", 5, kOrdZU, 5, {}, "ORDZU", "_38", [](const FormularzZestawienie& z, int p) { return z.lPit38OrdZU[p]; }};
const Zalacznik ORD39{"Ord-ZU", 5, kOrdZU, 6, {}, "ORDZU", "_39", [](const FormularzZestawienie& z, int p) { return z.lPit39OrdZU[p]; }};
const Zalacznik ORDDSF{"Ord-ZU", 5, kOrdZU, 7, {}, "ORDZU", "_DSF1", [](const FormularzZestawienie& z, int p) { return z.lDsf1OrdZU[p]; }};
const Zalacznik B36L{"Pit/B", 5, kPitB, 1, 0, "PITB", "10", [](const FormularzZestawienie& z, int p) { return z.nPit36LPitB[p] > 0; }};
const Zalacznik O36L{"Pit/O", 5, kPitO, 4, 0, "PITO", "10", [](const FormularzZestawienie& z, int p) { return z.nPit36LPitO[p] > 0; }};
const Zalacznik BR36L{"Pit/BR", 5, kPitBR, 1, 0, "PITBR", "10", [](const FormularzZestawienie& z, int p) { return z.nPit36LPitBR[p] > 0; }};
const Zalacznik MIT36L{"Pit/MIT", 5, kPitMIT, 1, 0, "PITMIT", "10", [](const FormularzZestawienie& z, int p) { return z.nPit36LPitMIT[p] > 0; }};
const Zalacznik DS36L{"Pit/DS", 5, kPitDS, 1, 0, "PITDS", "10", [](const FormularzZestawienie& z, int p) { return z.nPit36LPitDS[p] > 0; }};
const Zalacznik Z36L{"Pit/Z", 5, kPitZ, 1, {}, "PITZ", "1", [](const FormularzZestawienie& z, int p) { return z.lPit36LPitZ[p]; }};
const Zalacznik ORD36L{"Ord-ZU", 5, kOrdZU, 3, {}, "ORDZU", "_36L", [](const FormularzZestawienie& z, int p) { return z.lPit36LOrdZU[p]; }};
// Copies show only in a year whose set counts them.
const Zalacznik A28{"Pit-28/A", 5, kPit28A, {}, 0, "PIT28A", "0", [](const FormularzZestawienie& z, int p) { return z.nPit28Pit28A[p] > 0; }};
const Zalacznik B28{"Pit-28/B", 5, kPit28B, {}, 0, "PIT28B", "0", [](const FormularzZestawienie& z, int p) { return z.nPit28Pit28B[p] > 0; }};
const Zalacznik O28{"Pit/O", 4, kPitO, 3, {}, "PITO", "3", [](const FormularzZestawienie& z, int p) { return z.nPit28PitO[p] > 0; }};
const Zalacznik ORD28{"Ord-ZU", 4, kOrdZU, 1, {}, "ORDZU", "_28", [](const FormularzZestawienie& z, int p) { return z.lPit28OrdZU[p]; }};

// The returns in tree order (sections 1 to 7).
const Zeznanie& pit36() {
    // Each section is a function-local static built on first use; its annex list is the order of
    // nodes under the return's heading.
    static const Zeznanie r{"Pit-36", kPit36, "PIT36", [](const FormularzZestawienie& z, int p) { return z.lPit36[p]; },
                            {B36, BR36, MIT36, DS36, Z36, O36, ORD36}};
    return r;
}
const Zeznanie& pit37() {
    // PIT-37 is hidden for a person who also files PIT-36, so only one of the two gets a node.
    static const Zeznanie r{"Pit-37", kPit37, "PIT37",
                            [](const FormularzZestawienie& z, int p) { return z.lPit37[p] && !z.lPit36[p]; }, {O37, ORD37}};
    return r;
}
const Zeznanie& pit38() {
    static const Zeznanie r{"Pit-38", kPit38, "PIT38", [](const FormularzZestawienie& z, int p) { return z.lPit38[p]; }, {ORD38}};
    return r;
}
const Zeznanie& pit39() {
    static const Zeznanie r{"Pit-39", kPit39, "PIT39", [](const FormularzZestawienie& z, int p) { return z.lPit39[p]; }, {ORD39}};
    return r;
}
const Zeznanie& dsf1() {
    static const Zeznanie r{"Dsf-1", kDsf1, "DSF1", [](const FormularzZestawienie& z, int p) { return z.lDsf1[p]; }, {ORDDSF}};
    return r;
}
// PIT/O stands second; the separate layout shows it too, as every form of the set has a node.
const Zeznanie& pit36L() {
    static const Zeznanie r{"Pit-36L", kPit36L, "PIT36L", [](const FormularzZestawienie& z, int p) { return z.lPit36L[p]; },
                            {B36L, O36L, BR36L, MIT36L, DS36L, Z36L, ORD36L}};
    return r;
}
const Zeznanie& pit28() {
    static const Zeznanie r{"Pit-28", kPit28, "PIT28", [](const FormularzZestawienie& z, int p) { return z.lPit28[p]; }, {A28, B28, O28, ORD28}};
    return r;
}

// Holds as soon as any annex row's condition holds for p; it decides whether the return needs a
// heading.
bool maZalacznik(const FormularzZestawienie& z, const Zeznanie& r, int p) {
    for (const Zalacznik& a : r.zalaczniki)
        if (a.warunek(z, p)) return true;
    return false;
}

// A return of one person: its node alone, or a heading with the node and its annexes.
void sekcja(Wezel& poziom, const FormularzZestawienie& z, const Zeznanie& r, int p) {
    // Nothing is added when the person does not file this return, even if annex counts are set.
    if (!r.flaga(z, p)) return;
    if (!maZalacznik(z, r, p)) {
        ADDCHILD(poziom, wezelZeznania(r, p));
        return;
    }
    // The heading gets no action and empty info, so it opens nothing.
    Wezel& naglowek = ADDCHILD(poziom, MAKECHILD(QString::fromUtf8(r.caption), kObrazekGrupa));
    ADDCHILD(naglowek, wezelZeznania(r, p));
    for (const Zalacznik& a : r.zalaczniki)
        if (a.warunek(z, p)) ADDCHILD(naglowek, wezelZalacznika(a, p));
}

// A return each spouse files on their own, shown side by side under one heading: with an
// annex for either person, a person heading holding that person's return and annexes; else
// the persons' returns directly.
void sekcjaObuOsob(Wezel& poziom, const FormularzZestawienie& z, const Zeznanie& r) {
    if (!r.flaga(z, 1) && !r.flaga(z, 2)) return;
    Wezel& naglowek = ADDCHILD(poziom, MAKECHILD(QString::fromUtf8(r.caption), kObrazekGrupa));
    // One choice for both persons: if only the spouse has an annex, the taxpayer's return still
    // goes under a person heading, keeping both sides alike.
    const bool zZalacznikami = maZalacznik(z, r, 1) || maZalacznik(z, r, 2);
    for (int p = 1; p <= 2; ++p) {
        if (!r.flaga(z, p)) continue;
        if (!zZalacznikami) {
            // Without annexes, the return node is labelled with the person's name and picture
            // instead of the form caption.
            ADDCHILD(naglowek, wezelZeznania(r, p, osoba(p), obrazekOsoby(p)));
            continue;
        }
        Wezel& grupa = ADDCHILD(naglowek, MAKECHILD(osoba(p), kObrazekGrupa));
        // Inside a person heading, the node keeps the form caption but takes the person's picture.
        ADDCHILD(grupa, wezelZeznania(r, p, QString::fromUtf8(r.caption), obrazekOsoby(p)));
        for (const Zalacznik& a : r.zalaczniki)
            if (a.warunek(z, p)) ADDCHILD(grupa, wezelZalacznika(a, p));
    }
}

void pitD(Wezel& poziom, const FormularzZestawienie& z, const QString& przyrostek) {
    // The set has one PIT/D, always opened as person 1; PIT-2K shows only beside it.
    if (!z.lPitD) return;
    ADDCHILD(poziom, MAKECHILD(QStringLiteral("Pit/D"), kObrazekFormularz, akcja(kPitD, 1), QStringLiteral("PITD") + przyrostek));
    if (z.lPit2K)
        ADDCHILD(poziom,
                 MAKECHILD(QStringLiteral("Pit-2K"), kObrazekFormularz, akcja(kPit2K, 1), QStringLiteral("PIT2K") + przyrostek));
}

// PIT/ZG opens copy 0 of the person's form, and its info ends in "0": "PITZG00" for the taxpayer.
Wezel pitZG(int p) { return MAKECHILD(QStringLiteral("Pit/ZG"), kObrazekFormularz, akcja(kPitZG, p, {}, 0), QStringLiteral("PITZG") + cyfra(p) + "0"); }
Wezel pitM(int p) { return MAKECHILD(QStringLiteral("Pit/M"), kObrazekFormularz, akcja(kPitM, p), QStringLiteral("PITM") + cyfra(p)); }

// Sections 1 to 11 of one person at one level.
void formyOsoby(Wezel& poziom, const FormularzZestawienie& z, int p, bool rozdzielnie) {
    // The order of this list is the order of the sections in the tree.
    for (const Zeznanie* r : {&pit36(), &pit37(), &pit38(), &pit39(), &dsf1(), &pit36L(), &pit28()})
        sekcja(poziom, z, *r, p);
    if (rozdzielnie) {
        // In the separate layout, PIT/D goes only under the person nPitDKogo names; if it names
        // neither person, no PIT/D node appears.
        if (z.nPitDKogo == p) pitD(poziom, z, {});
    } else {
        pitD(poziom, z, QStringLiteral("0"));
    }
    if (z.nPitZG[p] > 0) ADDCHILD(poziom, pitZG(p));
    if (z.lPitM[p]) ADDCHILD(poziom, pitM(p));
}

void ukladWspolny(Wezel& root, const FormularzZestawienie& z) {
    // The joint PIT-36: its business annexes per person, PIT/O and ORD-ZU of the return.
    const Zeznanie& r36 = pit36();
    // The joint PIT-36 is the taxpayer's return; the spouse appears only through its business
    // annexes.
    if (r36.flaga(z, 1)) {
        const std::array<const Zalacznik*, 5> osobne{&B36, &BR36, &MIT36, &DS36, &Z36};
        // A heading is needed if the taxpayer has the return's PIT/O or ORD-ZU, or either spouse
        // has any of the five business annexes.
        bool grupa = O36.warunek(z, 1) || ORD36.warunek(z, 1);
        for (const Zalacznik* a : osobne)
            grupa = grupa || a->warunek(z, 1) || a->warunek(z, 2);
        if (!grupa) {
            ADDCHILD(root, wezelZeznania(r36, 1));
        } else {
            Wezel& naglowek = ADDCHILD(root, MAKECHILD(QStringLiteral("Pit-36"), kObrazekGrupa));
            ADDCHILD(naglowek, wezelZeznania(r36, 1));
            for (const Zalacznik* a : osobne) {
                if (!a->warunek(z, 1) && !a->warunek(z, 2)) continue;
                // Each business annex present gets its own subheading, holding a node per spouse
                // who has it, labelled by person.
                Wezel& g = ADDCHILD(naglowek, MAKECHILD(QString::fromUtf8(a->caption), kObrazekGrupa));
                for (int p = 1; p <= 2; ++p)
                    if (a->warunek(z, p)) ADDCHILD(g, wezelZalacznika(*a, p, osoba(p), obrazekOsoby(p)));
            }
            // PIT/O and ORD-ZU come last, and only the taxpayer's.
            for (const Zalacznik* a : {&O36, &ORD36})
                if (a->warunek(z, 1)) ADDCHILD(naglowek, wezelZalacznika(*a, 1));
        }
    }
    // PIT-37 in the joint layout is only the taxpayer's, still hidden when PIT-36 is filed.
    sekcja(root, z, pit37(), 1);
    for (const Zeznanie* r : {&pit38(), &pit39(), &dsf1()})
        sekcjaObuOsob(root, z, *r);
    // Each spouse files PIT-36L and PIT-28 alone: the taxpayer's alone as in the single
    // layout, both side by side once the spouse files one, so that every form has a node.
    for (const Zeznanie* r : {&pit36L(), &pit28()}) {
        if (r->flaga(z, 2))
            sekcjaObuOsob(root, z, *r);
        else
            sekcja(root, z, *r, 1);
    }
    // The joint PIT/D takes suffix "0" and follows all the returns.
    pitD(root, z, QStringLiteral("0"));
    // Adds a heading only when at least one spouse has the form, then relabels each person's node
    // with the person's name and picture while keeping its action and info.
    const auto obuOsob = [&root](const QString& caption, bool p1, bool p2, Wezel (*wezel)(int)) {
        if (!p1 && !p2) return;
        Wezel& g = ADDCHILD(root, MAKECHILD(caption, kObrazekGrupa));
        for (int p : {1, 2}) {
            if (!(p == 1 ? p1 : p2)) continue;
            Wezel w = wezel(p);
            w.caption = osoba(p);
            w.obrazek = obrazekOsoby(p);
            ADDCHILD(g, std::move(w));
        }
    };
    obuOsob(QStringLiteral("Pit/ZG"), z.nPitZG[1] > 0, z.nPitZG[2] > 0, pitZG);
    obuOsob(QStringLiteral("Pit/M"), z.lPitM[1], z.lPitM[2], pitM);
}

} // namespace

Wezel MAKECHILD(const QString& caption, int obrazek, std::optional<Akcja> akcja, const QString& info) {
    Wezel w;
    w.caption = caption;
    w.akcja = std::move(akcja);
    w.obrazek = obrazek;
    w.info = info;
    return w;
}

// The returned reference points into the parent's vector and lasts only until the next append to
// that parent, so callers fill each heading before appending its next sibling.
Wezel& ADDCHILD(Wezel& rodzic, Wezel dziecko) {
    rodzic.dzieci.push_back(std::move(dziecko));
    return rodzic.dzieci.back();
}

Wezel strukturaDrzewa(const FormularzZestawienie& z) {
    Wezel root;
    // An uninitialised set gives a root with no caption and no children.
    if (!z.Zainicjalizowany()) return root;
    switch (z.nSklada) {
    case 1:
        formyOsoby(root, z, 1, false);
        break;
    case 2:
        ukladWspolny(root, z);
        break;
    // Any nSklada other than 1 or 2, including 0, takes the separate layout.
    default:
        for (int p = 1; p <= 2; ++p)
            formyOsoby(ADDCHILD(root, MAKECHILD(osoba(p), kObrazekGrupa)), z, p, true);
        break;
    }
    return root;
}

} // namespace document
