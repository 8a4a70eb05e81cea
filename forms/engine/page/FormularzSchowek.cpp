// Copy and paste of the focused field, or of the group of fields that holds one long text.
#include "forms/engine/page/FieldEditing.h"
#include "forms/engine/page/Formularz.h"

namespace engine {

namespace {

QString bezSpacjiNaKoncach(const QString& s) {
    // Only the space character is trimmed, not tabs or line breaks; a text of spaces only gives an
    // empty string.
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

QString jednaLinia(QString s) {
    // Line breaks become spaces before trimming, so a chunk always fits on one line.
    s.replace(u'\r', u' ').replace(u'\n', u' ');
    return bezSpacjiNaKoncach(s);
}

} // namespace

int Formularz::ciagGrupy(int n) const {
    const CPole* f = pole(n);
    const CPole* nastepne = pole(n + 1);
    // Field n continues into n + 1 only when n has a positive nDzielDlaPolaGlownego and n + 1 has
    // the same nrPolaGlownego; the result is the next field's number, or 0.
    if (!f || !nastepne || f->nDzielDlaPolaGlownego <= 0) return 0;
    if (n + 1 >= ilPole || nastepne->nrPolaGlownego != f->nrPolaGlownego) return 0;
    return n + 1;
}

Formularz& Formularz::Wklej(const std::optional<QString>& tekst) {
    if (!tekst) return *this;
    int n = aktPole;
    // A paste starts at the group's main field when the focused field belongs to a group.
    if (const CPole* f = pole(n); f && f->nrPolaGlownego != 0) n = f->nrPolaGlownego;
    QString reszta = *tekst;
    while (CPole* f = pole(n)) {
        reszta = bezSpacjiNaKoncach(reszta);
        const int dalej = ciagGrupy(n);
        // A field with no continuation gets a limit of 0 and takes all the remaining text.
        const int limit = dalej ? f->nDzielDlaPolaGlownego : 0;
        QString kawalek;
        if (limit == 0) {
            kawalek = reszta;
            reszta.clear();
        } else {
            kawalek = reszta;
            if (reszta.size() > limit) {
                kawalek = reszta.left(limit);
                // A chunk is cut after its last space so that no word is split: a limit of 10 on
                // "abcdef ghijkl" gives "abcdef " and leaves "ghijkl".
                if (const qsizetype spacja = kawalek.lastIndexOf(u' '); spacja >= 0)
                    kawalek.truncate(spacja + 1);
            }
            // A carriage return ends the chunk, so text copied by Kopiuj splits back at its field
            // boundaries.
            if (const qsizetype cr = kawalek.indexOf(u'\r'); cr >= 0) kawalek.truncate(cr + 1);
            reszta = reszta.mid(kawalek.size());
        }
        // Pasted text keeps to what typing would let into the field.
        if (f->typ >= 0 && f->typ < 20) f->tresc = wpisanyTekst(*f, jednaLinia(kawalek));
        if (!dalej) break;
        n = dalej;
    }
    return *this;
}

QString Formularz::Kopiuj() const {
    QString wynik;
    int n = aktPole;
    if (const CPole* f = pole(n); f && f->nrPolaGlownego != 0) n = f->nrPolaGlownego;
    while (const CPole* f = pole(n)) {
        wynik += f->tresc;
        const int dalej = ciagGrupy(n);
        if (!dalej) break;
        // Fields are joined by a CR and a space; Wklej cuts after the CR and trims the space.
        wynik += QStringLiteral("\r ");
        n = dalej;
    }
    return wynik;
}

} // namespace engine
