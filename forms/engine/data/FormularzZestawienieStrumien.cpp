// The set record stream: Eksportuj writes the edition's format version (18 or 20), Importuj
// reads it and every older version back to the early layout without a version record. The
// person block's version rules below serve both directions.
//
// A record whose value is a list (the parts of an information form, a child row, the child
// relief figures) is a text: the list's CBOR form (suite/ValueCodec.h) in base64, so the
// stream keeps the record types of its layout and the same set always gives the same stream.
//
// The reader holds a stream to bounds: settlement mode 1 to 3, persons 1 and 2, copy counts
// up to the registry's maxCopies, the StreamLimits counts, and the codec's limits on every
// embedded list. Anything outside them throws StreamError.
#include "forms/engine/data/EDeklaracja.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "forms/engine/data/FormularzZestawienieEksport.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/ValueCodec.h"

#include <QtGlobal>
#include <algorithm>

namespace engine {

using suite::Decimal;
using suite::Value;

namespace {

// Section markers of the record stream; the reader compares texts against them, so a stored text
// equal to one ends or switches its section.
const QString kWersja = QStringLiteral("Wersja");
const QString kKoniecFD = QStringLiteral("Koniec FD");
const QString kEDeklaracje = QStringLiteral("E-Deklaracje");
const QString kKoniecEDeklaracji = QStringLiteral("Koniec E-Deklaracji");
const QString kPit11Podatnika = QStringLiteral("@ Pity-11 Podatnika");
const QString kPit11Malzonka = QStringLiteral("@ Pity-11 Małżonka");
const QString kKoniecPit11 = QStringLiteral("@ Koniec Pitów-11");
const QString kDzieci = QStringLiteral("@ Dzieci");
const QString kDzieciUZ = QStringLiteral("@ DzieciUZ");

// Every damage check of the reader ends here, so one StreamError catch in the caller covers all of
// them.
[[noreturn]] void blad(const QString& co) {
    throw StreamError(QStringLiteral("Zapis zestawienia jest uszkodzony: ") + co + u'.');
}

// Limits of one embedded list: a child row or an information form's amounts are small.
suite::CodecLimits limityListy() {
    // Bounds handed to the codec for each embedded list; maxTotalBytes is 4 << 20 = 4,194,304
    // bytes.
    suite::CodecLimits l;
    l.maxDepth = 8;
    l.maxItems = 100'000;
    l.maxTextBytes = 64 * 1024;
    l.maxTotalBytes = 4 << 20;
    return l;
}

// The CBOR bytes of the value in base64, whose alphabet is ASCII, so the Latin-1 conversion loses
// nothing.
QString zakodujListe(const Value& v) {
    return QString::fromLatin1(suite::encodeValue(v).toBase64());
}

Value odkodujListe(const QString& tekst) {
    const suite::CodecLimits limity = limityListy();
    // Base64 takes 4 characters per 3 bytes: with 4,194,304 bytes the limit is 16,777,216 / 3 + 4
    // = 5,592,409 characters, so an oversized text is refused before decoding; an empty text is
    // never a list.
    if (tekst.isEmpty() || tekst.size() > limity.maxTotalBytes * 4 / 3 + 4)
        blad(QStringLiteral("brak zapisanej listy lub lista zbyt długa"));
    // Only ASCII can be base64, so any higher character is refused before the Latin-1 conversion.
    for (QChar c : tekst)
        if (c.unicode() > 0x7f) blad(QStringLiteral("niepoprawny zapis listy"));
    // With AbortOnBase64DecodingErrors the result converts to false on any malformed input instead
    // of giving partial bytes.
    const auto bajty =
        QByteArray::fromBase64Encoding(tekst.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bajty) blad(QStringLiteral("niepoprawny zapis listy"));
    // The decoder enforces the depth, item and size limits; its own error text is appended to the
    // message as it is.
    suite::DecodeResult r = suite::decodeValue(*bajty, limity);
    if (!r.ok()) throw StreamError(QStringLiteral("Zapis zestawienia jest uszkodzony. ") + r.error);
    // Every embedded record of the stream holds a list, so any other decoded value is damage too.
    if (!r.value.isArray()) blad(QStringLiteral("zapisana wartość nie jest listą"));
    return r.value;
}

// A whole number within [od, do_]; anything else is a damaged stream.
int calkowita(Decimal v, int od, int do_, const QString& co) {
    // Example: 2 within [0, 3] returns 2; 2.5, -1 or 4 throw, the message naming co.
    if (!v.isInteger() || v < od || v > do_) blad(co + QStringLiteral(" poza dopuszczalnym zakresem"));
    return int(v.toInt());
}

// The version as a small whole number; the rules only compare it with small numbers.
int wersjaZ(Decimal v) {
    // Clamping keeps the int conversion small: -5 gives -1, 5000 gives 1000, 17 stays 17; the
    // version rules compare only with numbers from 2 to 20.
    if (v < -1) return -1;
    if (v > 1000) return 1000;
    return int(v.toInt());
}

} // namespace

namespace {
// The class of a version among all editions' versions.
int klasaWersji(int v) {
    // Examples: 0 to 3 give 0, 7 to 10 give 4, 16 to 18 give 8, anything from 19 on gives 9.
    if (v <= 3) return 0;
    if (v == 4) return 1;
    if (v == 5) return 2;
    if (v == 6) return 3;
    if (v <= 10) return 4;
    if (v == 11) return 5;
    if (v <= 14) return 6;
    if (v == 15) return 7;
    if (v <= 18) return 8;
    return 9;
}
} // namespace

// Example: an edition writing version 18 (class 8) sees a version-20 stream as class 8; an edition
// writing 20 sees version 17 as class 8, below its own 9.
int WERSJANADUZA(int v, const suite::Edition& edition) {
    // An edition knows no class above its own: to it every later version is of its class.
    return std::min(klasaWersji(v), klasaWersji(edition.recordStreamVersion));
}

// --- The person block's records by version ---

namespace {
// PIT/O under PIT-36L came with version 19, DSF-1 with 20; the PIT-28/A count left with 19.
bool zPit36LPitO(int v) { return v >= 19; }
// zDsf1 also decides the DSF-1 ordinary-procedure flag at the block's end, in both directions.
bool zDsf1(int v) { return v >= 20; }
bool zPit28Pit28A(int v) { return v <= 18; }
// Records of earlier editions that no version after 17 (or 10) carries; written as false.
int pominietePoPitZ(int v) { return v <= 17 ? 3 : 0; }
// Worked counts: version 18 has 3 padding records after the PIT/Z flags and 2 after PIT-39,
// version 20 none; versions 8 to 10 have one more after PIT/M.
int pominietePoPitM(int v) { return v >= 8 && v <= 10 ? 1 : 0; }
int pominietePoPit39(int v) { return v <= 17 ? 2 : 0; }
} // namespace

// --- Writing ---

// Editions write version 3 or later (the early single PIT/O count is read only).
void FormularzZestawienie::zapiszBlokOsoby(FormularzZestawienieEksport& l, int v, int p) const {
    // Each record here must keep its place and condition in czytajBlokOsoby, which reads the same
    // sequence; a step added to one side only shifts every later record of the stream.
    Q_ASSERT(v >= 3);
    // Padding fills the slots the version's layout has for values this set does not hold; the
    // reader skips them.
    const auto puste = [&l](int ile) {
        for (int i = 0; i < ile; ++i)
            l.Zapisz(false);
    };
    for (const Osoby<bool>* f : {&lPit28, &lPit36, &lPit36L, &lPit37})
        l.Zapisz((*f)[p]);
    l.Zapisz(nPit36PitB[p]);
    l.Zapisz(nPit36LPitB[p]);
    if (v >= 13)
        for (const Osoby<int>* n : {&nPit36PitBR, &nPit36LPitBR, &nPit36PitDS, &nPit36LPitDS})
            l.Zapisz((*n)[p]);
    if (v >= 16) {
        l.Zapisz(nPit36PitMIT[p]);
        l.Zapisz(nPit36LPitMIT[p]);
    }
    l.Zapisz(lPit36PitZ[p]);
    l.Zapisz(lPit36LPitZ[p]);
    puste(pominietePoPitZ(v));
    l.Zapisz(nPit36PitO[p]);
    if (zPit36LPitO(v)) l.Zapisz(nPit36LPitO[p]);
    l.Zapisz(nPit37PitO[p]);
    l.Zapisz(nPit28PitO[p]);
    l.Zapisz(lPitM[p]);
    puste(pominietePoPitM(v));
    if (zPit28Pit28A(v)) l.Zapisz(nPit28Pit28A[p]);
    l.Zapisz(nPit28Pit28B[p]);
    l.Zapisz(nPit36Opcja[p]);
    l.Zapisz(lPit38[p]);
    if (v >= 2) l.Zapisz(lPit39[p]);
    if (zDsf1(v)) l.Zapisz(lDsf1[p]);
    puste(pominietePoPit39(v));
    l.Zapisz(nPitZG[p]);
    l.Zapisz(nPitZGGdzie[p]);
    if (v >= 4)
        for (const Osoby<bool>* f :
             {&lPit28OrdZU, &lPit36OrdZU, &lPit36LOrdZU, &lPit37OrdZU, &lPit38OrdZU, &lPit39OrdZU})
            l.Zapisz((*f)[p]);
    if (zDsf1(v)) l.Zapisz(lDsf1OrdZU[p]);
}

Value::Array FormularzZestawienie::Eksportuj() const {
    // The stream is always written in the edition's own version; the person blocks choose their
    // records by it.
    const int v = edition_->recordStreamVersion;
    FormularzZestawienieEksport l;
    // The header: the Wersja marker and the number Importuj compares with its edition, then the
    // year, the switches and both persons' data items.
    l.Zapisz(kWersja);
    l.Zapisz(v);
    l.Zapisz(cRok);
    l.Zapisz(lTrybEksperta);
    l.Zapisz(lDodatkoweSumatory);
    l.Zapisz(lReczneSkladkiUbezpieczenDlaOdliczenDzieci);
    // Person 1's items all come before person 2's; CzytajDaneOsobowe reads them in the same order,
    // with the per-version item count.
    for (int p = 1; p <= 2; ++p)
        for (const QString& item : aDaneOsobowe[p])
            l.Zapisz(item);
    l.Zapisz(nSklada);
    l.Zapisz(nOpcjaWspolnegoRozliczania);
    l.Zapisz(lWychowujeSamotnieDzieci);
    l.Zapisz(lPitD);
    l.Zapisz(nPitDKogo);
    l.Zapisz(nPitDGdzie);
    l.Zapisz(lPit2K);
    zapiszBlokOsoby(l, v, 1);
    zapiszBlokOsoby(l, v, 2);

    // The body's whole length up front: records are large values and the list would copy them
    // on every growth.
    qsizetype ile = l.Dane().size() + 10 + qsizetype(aEDeklaracje.size()) +
                    4 * (aPit11[1].size() + aPit11[2].size()) + aDzieci.size();
    // Per form the estimate counts six records beyond three per entry of aPole; the assertion
    // before returning catches any mismatch in debug builds.
    for (const auto& fd : aFormularzDane) {
        ile += 6;
        for (const auto& subs : fd->aPole)
            ile += 3 * subs.size();
    }
    l.Dane().reserve(ile);
    for (const auto& fd : aFormularzDane) {
        // Absent keys are written as nil and read back as empty optionals, so a form's lookup keys
        // survive the round trip.
        l.Zapisz(fd->nSklada ? Value(*fd->nSklada) : Value());
        l.Zapisz(fd->cFormularz);
        l.Zapisz(fd->nZalacznikNr ? Value(*fd->nZalacznikNr) : Value());
        l.Zapisz(fd->cZalacznikDo ? Value(*fd->cZalacznikDo) : Value());
        l.Zapisz(fd->cInfo);
        // The form's own field records follow its five key records; the reader hands the cursor to
        // ImportujZ at the same point.
        fd->EksportujDo(l);
    }
    l.Zapisz(kKoniecFD);
    l.Zapisz(kEDeklaracje);
    for (const auto& e : aEDeklaracje)
        l.Zapisz(e->Serializuj());
    l.Zapisz(kKoniecEDeklaracji);
    for (int p = 1; p <= 2; ++p) {
        l.Zapisz(p == 1 ? kPit11Podatnika : kPit11Malzonka);
        for (const InformacjaPit11& i : aPit11[p]) {
            // A description that would read back as the end of the section gets a trailing
            // blank, or everything after it would be lost on reading.
            const bool znacznik = i.opis.isEmpty() || i.opis == kPit11Malzonka || i.opis == kKoniecPit11;
            l.Zapisz(znacznik ? i.opis + u' ' : i.opis);
            // Each information form is four records: description, type, amounts, PIT-40A/11A
            // amounts.
            l.Zapisz(i.typ);
            l.Zapisz(zakodujListe(i.kwoty));
            l.Zapisz(zakodujListe(i.kwoty40A));
        }
    }
    l.Zapisz(kKoniecPit11);
    l.Zapisz(kDzieci);
    // The count lets the reader check the section against the records left before decoding any
    // row.
    l.Zapisz(int(aDzieci.size()));
    for (const Value& wiersz : aDzieci)
        l.Zapisz(zakodujListe(wiersz));
    l.Zapisz(kDzieciUZ);
    l.Zapisz(zakodujListe(aDzieciUZ));
    Q_ASSERT(l.Dane().size() == ile);
    return l.Dane();
}

// --- Reading ---

void FormularzZestawienie::CzytajDaneOsobowe(FormularzZestawienieEksport& l, int wersja,
                                             Osoby<DaneOsobowe>& dane) {
    for (int p = 1; p <= 2; ++p) {
        DaneOsobowe& d = dane[p];
        // Before version 4 each person has 28 records, items 14 and 25 absent: records 1 to 13
        // fill items 1 to 13, record 14 fills item 15.
        if (wersja < 4) {
            for (int i = 1; i <= 30; ++i)
                if (i != 14 && i != 25) d[i] = l.CzytajC();
            d[14] = QStringLiteral("1");
            d[25].clear();
        } else if (wersja <= 15) {
            for (int i = 1; i <= 29; ++i)
                d[i] = l.CzytajC();
            d[30].clear();
        } else {
            for (int i = 1; i <= 30; ++i)
                d[i] = l.CzytajC();
        }
    }
}

void FormularzZestawienie::czytajBlokOsoby(FormularzZestawienieEksport& l, int v, int p) {
    // Reads one copy count bounded by the registry's maxCopies for the code; a code the registry
    // lacks allows only 0, so a stream giving copies of a form this year lacks is refused.
    const auto kopie = [&](const char* kod) {
        const FormDef* d = registry_->find(QString::fromLatin1(kod));
        return calkowita(l.CzytajN(), 0, d ? d->maxCopies : 0, QStringLiteral("liczba załączników"));
    };
    // Option values are only bounded to 0..99 here; what each value means is left to the forms.
    const auto opcja = [&] { return calkowita(l.CzytajN(), 0, 99, QStringLiteral("opcja zestawienia")); };
    const auto pomin = [&](int ile) {
        for (int i = 0; i < ile; ++i)
            l.Czytaj();
    };

    lPit28[p] = l.CzytajL();
    lPit36[p] = l.CzytajL();
    lPit36L[p] = l.CzytajL();
    lPit37[p] = l.CzytajL();
    nPit36PitB[p] = kopie("PITB");
    nPit36LPitB[p] = kopie("PITB");
    // Counts a version did not store are set to 0 rather than left as they were.
    if (v >= 13) {
        nPit36PitBR[p] = kopie("PITBR");
        nPit36LPitBR[p] = kopie("PITBR");
        nPit36PitDS[p] = kopie("PITDS");
        nPit36LPitDS[p] = kopie("PITDS");
    } else {
        nPit36PitBR[p] = nPit36LPitBR[p] = nPit36PitDS[p] = nPit36LPitDS[p] = 0;
    }
    if (v >= 16) {
        nPit36PitMIT[p] = kopie("PITMIT");
        nPit36LPitMIT[p] = kopie("PITMIT");
    } else {
        nPit36PitMIT[p] = nPit36LPitMIT[p] = 0;
    }
    lPit36PitZ[p] = l.CzytajL();
    lPit36LPitZ[p] = l.CzytajL();
    pomin(pominietePoPitZ(v));
    if (v < 3) {
        // One count and the return it went with: 0 PIT-36, 1 PIT-37, 2 PIT-28.
        const int ile = kopie("PITO");
        const Decimal gdzie = l.CzytajN();
        // A return index other than 0, 1 or 2 drops the count; nPit36LPitO stays 0, early sets
        // having no PIT/O under PIT-36L.
        if (gdzie == 0)
            nPit36PitO[p] = ile;
        else if (gdzie == 1)
            nPit37PitO[p] = ile;
        else if (gdzie == 2)
            nPit28PitO[p] = ile;
        nPit36LPitO[p] = 0;
    } else {
        nPit36PitO[p] = kopie("PITO");
        nPit36LPitO[p] = zPit36LPitO(v) ? kopie("PITO") : 0;
        nPit37PitO[p] = kopie("PITO");
        nPit28PitO[p] = kopie("PITO");
    }
    lPitM[p] = l.CzytajL();
    pomin(pominietePoPitM(v));
    if (zPit28Pit28A(v)) {
        // Kept where this edition's set has PIT-28/A, else read past.
        if (registry_->find(QStringLiteral("PIT28A")))
            nPit28Pit28A[p] = kopie("PIT28A");
        else
            pomin(1);
    }
    nPit28Pit28B[p] = kopie("PIT28B");
    nPit36Opcja[p] = opcja();
    lPit38[p] = l.CzytajL();
    if (v >= 2) lPit39[p] = l.CzytajL();
    // Before version 20 DSF-1 is not in the stream and both its flags read as false.
    lDsf1[p] = zDsf1(v) ? l.CzytajL() : false;
    pomin(pominietePoPit39(v));
    nPitZG[p] = kopie("PITZG");
    nPitZGGdzie[p] = opcja();
    if (v >= 4) {
        for (Osoby<bool>* f :
             {&lPit28OrdZU, &lPit36OrdZU, &lPit36LOrdZU, &lPit37OrdZU, &lPit38OrdZU, &lPit39OrdZU})
            (*f)[p] = l.CzytajL();
    } else {
        for (Osoby<bool>* f :
             {&lPit28OrdZU, &lPit36OrdZU, &lPit36LOrdZU, &lPit37OrdZU, &lPit38OrdZU, &lPit39OrdZU})
            (*f)[p] = false;
    }
    lDsf1OrdZU[p] = zDsf1(v) ? l.CzytajL() : false;
}

void FormularzZestawienie::czytajFormularze(FormularzZestawienieEksport& l, int v) {
    // The edition's own class; forms from a stream of a lower class are emptied after reading.
    const int klasaEdycji = WERSJANADUZA(edition_->recordStreamVersion, *edition_);
    FormularzDane pusty(nullptr, std::nullopt, QString(), std::nullopt, std::nullopt); // swallows entries
    for (;;) {
        const Value os = l.Czytaj();
        // From version 4 the form section ends with its marker; earlier streams end it by running
        // out of records.
        if (v >= 4 && os.isText() && os.toText() == kKoniecFD) return;
        const Value kod = l.Czytaj();
        // Past the end both reads give nil, so an early stream stops here; a record with neither
        // person nor code also ends the section.
        if (os.isNil() && kod.isNil()) return; // the end of the list
        const Value nr = l.Czytaj();
        const Value zeznanieDo = l.Czytaj();
        const QString info = l.CzytajC();

        // Keys as the lookup takes them. A person that is no number is none; one that no form
        // can have, and a copy number no form can have, match only forms without that key.
        std::optional<int> osoba;
        // Example: 1 and 2 stay, 3 or 1.5 become 0; a text or nil person stays empty.
        if (os.isNumber()) osoba = os.toNumber() == 1 ? 1 : os.toNumber() == 2 ? 2 : 0;
        if (!kod.isNil() && !kod.isText()) blad(QStringLiteral("kod formularza nie jest tekstem"));
        if (!nr.isNil() && !nr.isNumber()) blad(QStringLiteral("numer załącznika nie jest liczbą"));
        if (!zeznanieDo.isNil() && !zeznanieDo.isText())
            blad(QStringLiteral("kod zeznania nie jest tekstem"));
        std::optional<QString> kodF = kod.isText() ? std::optional(kod.toText()) : std::nullopt;
        std::optional<int> nrF;
        if (nr.isNumber()) {
            const Decimal n = nr.toNumber();
            // Example: 3 stays 3, while 0, 2.5 or 2,000,000 become 0 and so match only forms
            // without a copy number.
            nrF = n.isInteger() && n >= 1 && n <= 1'000'000 ? int(n.toInt()) : 0;
        }
        std::optional<QString> doF = zeznanieDo.isText() ? std::optional(zeznanieDo.toText()) : std::nullopt;
        if (v < 3 && kodF == QStringLiteral("PITO") && (osoba == 1 || osoba == 2)) {
            // Early sets named no return for PIT/O: the person's counts tell it.
            const int p = *osoba;
            // Checked in this order, so the last nonzero count wins; the early person block fills
            // at most one of them.
            if (nPit36PitO[p] != 0) doF = QStringLiteral("PIT36");
            if (nPit36LPitO[p] != 0) doF = QStringLiteral("PIT36L");
            if (nPit37PitO[p] != 0) doF = QStringLiteral("PIT37");
            if (nPit28PitO[p] != 0) doF = QStringLiteral("PIT28");
        }

        // Forms are matched by their keys, not by position, so the stream's order need not follow
        // StworzFormularze's.
        if (FormularzDane* fd = ZnajdzFormularz(osoba, kodF, nrF, doF)) {
            fd->cInfo = info;
            // ImportujZ consumes the form's field records, leaving the cursor at the next form's
            // keys.
            fd->ImportujZ(l);
            // A set of an earlier edition keeps its forms but not their values.
            if (WERSJANADUZA(v, *edition_) != klasaEdycji) wyczyscJakNowy(*fd);
        } else {
            // Entries of a form this set did not create are still consumed, so the following forms
            // stay aligned.
            pusty.ImportujZ(l);
        }
    }
}

bool FormularzZestawienie::Importuj(const Value& strumien) {
    // Precondition: called once on a new set before StworzFormularze, since the import creates the
    // forms itself.
    Q_ASSERT_X(lInicjalizacja && aFormularzDane.empty(), "FormularzZestawienie::Importuj", "set not fresh");
    cInfoImportowania = QStringLiteral("Nieznany błąd w trakcie importowania.");
    if (!strumien.isArray()) blad(QStringLiteral("zapis nie jest listą rekordów"));
    FormularzZestawienieEksport l;
    l.Dane(strumien);

    // A stream whose first record is not the Wersja marker is taken as the early layout.
    if (l.CzytajC() != kWersja) {
        czytajWczesnyUklad(strumien.toArray());
        return true;
    }
    const Decimal wersja = l.CzytajN();
    // Compared as a Decimal before clamping, so any newer or absurdly large version is refused
    // rather than read.
    if (wersja > edition_->recordStreamVersion) {
        cInfoImportowania = QStringLiteral("Próba wczytania zestawienia z nowszej wersji programu.");
        return false;
    }
    const int v = wersjaZ(wersja);

    const QString rok = l.CzytajC();
    // Example for an edition writing 20: a version-18 stream (class 8 < 9) counts as older
    // whatever its year; a version-19 stream only when its year text is below the edition's year.
    lWczytanyZStarszychLat = WERSJANADUZA(v, *edition_) < WERSJANADUZA(edition_->recordStreamVersion, *edition_) ||
                             suite::numberValue(rok) < edition_->year;
    lTrybEksperta = l.CzytajL();
    lDodatkoweSumatory = l.CzytajL();
    // Streams before version 14 lack this switch and leave it off.
    lReczneSkladkiUbezpieczenDlaOdliczenDzieci = v >= 14 ? l.CzytajL() : false;
    CzytajDaneOsobowe(l, v, aDaneOsobowe);

    nSklada = calkowita(l.CzytajN(), 1, 3, QStringLiteral("sposób rozliczenia"));
    nOpcjaWspolnegoRozliczania =
        calkowita(l.CzytajN(), 0, 99, QStringLiteral("wariant wspólnego rozliczenia"));
    lWychowujeSamotnieDzieci = l.CzytajL();
    lPitD = l.CzytajL();
    nPitDKogo = calkowita(l.CzytajN(), 1, 2, QStringLiteral("osoba składająca PIT/D"));
    nPitDGdzie = calkowita(l.CzytajN(), 1, 3, QStringLiteral("zeznanie z PIT/D"));
    lPit2K = l.CzytajL();
    czytajBlokOsoby(l, v, 1);
    czytajBlokOsoby(l, v, 2);

    // The stream's year only decides lWczytanyZStarszychLat; the set always takes the edition's
    // year.
    cRok = QString::number(edition_->year);
    // The forms the flags just read call for are created first; czytajFormularze only fills forms
    // that exist.
    StworzFormularze();
    czytajFormularze(l, v);

    aEDeklaracje.clear();
    // Before version 4 nothing is read here; from 4 on a missing marker still consumes one record.
    if (v >= 4 && l.CzytajC() == kEDeklaracje) {
        for (int ile = 0;; ++ile) {
            const QString t = l.CzytajC();
            // An empty text also ends the list, which is what a read past the end gives.
            if (t == kKoniecEDeklaracji || t.isEmpty()) break;
            if (ile >= StreamLimits::kMaxEDeklaracji) blad(QStringLiteral("zbyt wiele e-deklaracji"));
            // An entry DeserializujMemo does not turn into an e-declaration is dropped but still
            // counts toward the limit.
            if (auto e = EDeklaracja::DeserializujMemo(t, *registry_)) aEDeklaracje.push_back(std::move(e));
        }
    }

    // This marker is tried at every version; a stream without it skips the information forms, the
    // record read being consumed anyway.
    if (l.CzytajC() == kPit11Podatnika) {
        int p = 1;
        for (;;) {
            const QString t = l.CzytajC();
            // The spouse marker switches every later information form to person 2.
            if (t == kPit11Malzonka) {
                p = 2;
                continue;
            }
            if (t == kKoniecPit11 || t.isEmpty()) break;
            if (aPit11[p].size() >= StreamLimits::kMaxPit11NaOsobe)
                blad(QStringLiteral("zbyt wiele informacji PIT-11"));
            InformacjaPit11 i;
            i.opis = t;
            // Version 17 added the type and the PIT-40A/11A amounts; older entries become PIT-11
            // with an empty second list.
            if (v >= 17) {
                i.typ = calkowita(l.CzytajN(), 1, 2, QStringLiteral("rodzaj informacji PIT-11"));
                i.kwoty = odkodujListe(l.CzytajC());
                i.kwoty40A = odkodujListe(l.CzytajC());
            } else {
                i.typ = 1;
                i.kwoty = odkodujListe(l.CzytajC());
                i.kwoty40A = Value::Array{};
            }
            aPit11[p].append(std::move(i));
        }
    }

    if (v >= 7 && l.CzytajC() == kDzieci) {
        // The count is bounded before any row is read; example: 3 children need at least 3 records
        // left, else the stream is cut off.
        const int ile = calkowita(l.CzytajN(), 0, StreamLimits::kMaxDzieci, QStringLiteral("liczba dzieci"));
        if (ile > l.pozostalo()) blad(QStringLiteral("zapis urywa się w danych dzieci"));
        aDzieci.clear();
        for (int i = 0; i < ile; ++i)
            aDzieci.append(odkodujListe(l.CzytajC()));
    }
    if (v >= 8 && l.CzytajC() == kDzieciUZ) aDzieciUZ = odkodujListe(l.CzytajC());
    // Streams before version 10 may lack the sixth relief figure or hold a non-list there;
    // example: 5 figures gain [0, 0] as the sixth, while 4 would still be short and throw below.
    if (v < 10) {
        Value::Array uz = aDzieciUZ.toArray();
        if (uz.size() < 6) uz.append(Value(Value::Array{0, 0}));
        if (uz.size() >= 6 && !uz[5].isArray()) uz[5] = Value::Array{0, 0};
        aDzieciUZ = std::move(uz);
    }
    if (aDzieciUZ.toArray().size() < 6) blad(QStringLiteral("niepełne dane ulgi na dzieci"));
    // From version 8 on every stream ends with the child relief figures; a list that runs out
    // before them has lost its end.
    if (v >= 8 && l.kursor() > l.Dane().size()) blad(QStringLiteral("zapis jest niekompletny"));

    // Only a current-year set gets its e-declarations' reference numbers completed from the set.
    if (!lWczytanyZStarszychLat)
        for (auto& e : aEDeklaracje)
            e->UzupelnijNumerReferencyjny(*this);

    cInfoImportowania =
        lWczytanyZStarszychLat
            ? QStringLiteral(
                  "Wczytano zestawienie z wcześniejszych lat, zostały wczytanie jedynie dane osobowe.")
            : QStringLiteral("Wczytano zestawienie.");
    return true;
}

void FormularzZestawienie::czytajWczesnyUklad(const Value::Array& a) {
    // Element 99 is the last the layout uses (item 2 of both persons), so 99 elements cover every
    // position read below.
    if (a.size() < 99) blad(QStringLiteral("zbyt krótki zapis starszej wersji"));
    // Element `poz` (from 1) as text with its blanks removed, or as stored.
    const auto tekst = [&a](int poz) {
        const Value& v = a.at(poz - 1);
        if (!v.isText()) blad(QStringLiteral("element zapisu starszej wersji nie jest tekstem"));
        return v.toText();
    };
    const auto t = [&](int poz) { return tekst(poz).trimmed(); };
    const auto tak = [&](int poz) { return t(poz) == u"1"; };
    const auto liczba = [&](int poz, const char* kod) {
        const FormDef* d = registry_->find(QString::fromLatin1(kod));
        return calkowita(suite::numberValue(t(poz)), 0, d ? d->maxCopies : 0,
                         QStringLiteral("liczba załączników"));
    };

    // Codes stored as digit texts: mode "1" or "2", anything else 3; the PIT/D person "1", else 2;
    // its return "1", "2", else 3.
    nSklada = t(2) == u"1" ? 1 : t(2) == u"2" ? 2 : 3;
    lPitD = tak(3);
    nPitDKogo = t(4) == u"1" ? 1 : 2;
    nPitDGdzie = t(5) == u"1" ? 1 : t(5) == u"2" ? 2 : 3;
    lPit2K = tak(6);
    lWychowujeSamotnieDzieci = tak(7);
    lTrybEksperta = tak(8);
    nOpcjaWspolnegoRozliczania = t(9) == u"1" ? 1 : 2;

    for (int p = 1; p <= 2; ++p) {
        // Each person's 20-element flag block starts at 10 (person 1) or 30 (person 2); offsets 7,
        // 14 and 16 to 18 are not read.
        const int b = 10 + 20 * (p - 1);
        // Offset 0 names the return: "0" PIT-36, "1" PIT-37, anything else neither.
        lPit36[p] = t(b) == u"0";
        lPit37[p] = t(b) == u"1";
        lPit28[p] = tak(b + 1);
        lPit36L[p] = tak(b + 2);
        nPit36PitB[p] = liczba(b + 3, "PITB");
        nPit36LPitB[p] = liczba(b + 4, "PITB");
        lPit36PitZ[p] = tak(b + 5);
        lPit36LPitZ[p] = tak(b + 6);
        lPitM[p] = tak(b + 9);
        // Without PIT-28/A in the registry the element is not read and the count keeps its value.
        if (registry_->find(QStringLiteral("PIT28A"))) nPit28Pit28A[p] = liczba(b + 10, "PIT28A");
        nPit28Pit28B[p] = liczba(b + 11, "PIT28B");
        nPit36Opcja[p] = tak(b + 12) ? 1 : 0;
        lPit38[p] = tak(b + 13);
        const int pitO = liczba(b + 15, "PITO");
        // The single PIT/O count goes with PIT-28 when offset 8 is "1", else with PIT-36 when that
        // return is set, else with PIT-37.
        if (tak(b + 8))
            nPit28PitO[p] = pitO;
        else if (lPit36[p])
            nPit36PitO[p] = pitO;
        else
            nPit37PitO[p] = pitO;
        const Decimal zg = suite::numberValue(t(b + 19));
        // Example: 150 gives one PIT/ZG with place 1, 50 one with place 0, 0 or below none with
        // place 0.
        nPitZG[p] = zg > 0 ? 1 : 0;
        nPitZGGdzie[p] = zg < 100 ? 0 : 1;
        nPit36LPitO[p] = nPit36PitBR[p] = nPit36LPitBR[p] = nPit36PitMIT[p] = nPit36LPitMIT[p] =
            nPit36PitDS[p] = nPit36LPitDS[p] = 0;
        for (Osoby<bool>* f : {&lPit39, &lDsf1, &lPit28OrdZU, &lPit36OrdZU, &lPit36LOrdZU, &lPit37OrdZU,
                               &lPit38OrdZU, &lPit39OrdZU, &lDsf1OrdZU})
            (*f)[p] = false;

        // Person data stands from 50 (person 1) or 70 (person 2): items 1, 3, 4, 8 and 15 to 24;
        // item 2 of both comes from element 99.
        const int pb = 50 + 20 * (p - 1);
        DaneOsobowe& d = aDaneOsobowe[p];
        d[1] = tekst(pb);
        d[3] = tekst(pb + 1);
        d[4] = tekst(pb + 2);
        d[8] = tekst(pb + 3);
        for (int i = 0; i < 10; ++i)
            d[15 + i] = tekst(pb + 4 + i);
        d[2] = tekst(99);
        d[14] = QStringLiteral("1");
    }

    cRok = QString::number(edition_->year);
    // An early-layout set is always treated as older: persons' data and flags carry over, no form
    // values are read.
    lWczytanyZStarszychLat = true;
    lReczneSkladkiUbezpieczenDlaOdliczenDzieci = false;
    StworzFormularze();
    cInfoImportowania = QStringLiteral("Wczytano starszą wersję.");
}

QList<DaneOsobowe> FormularzZestawienie::ImportujDaneOsobowe(const Value& strumien) {
    if (!strumien.isArray()) blad(QStringLiteral("zapis nie jest listą rekordów"));
    FormularzZestawienieEksport l;
    l.Dane(strumien);
    QList<DaneOsobowe> wiersze;
    if (l.CzytajC() != kWersja) {
        const Value::Array& a = strumien.toArray();
        const auto tekst = [&a](int poz) {
            // Each position is checked as it is read, so a short early stream fails only when a
            // person's data runs out.
            if (poz > a.size() || !a.at(poz - 1).isText())
                blad(QStringLiteral("brak danych osobowych w zapisie starszej wersji"));
            return a.at(poz - 1).toText();
        };
        // Mode "1" gives one row, any other mode two.
        const int osob = tekst(2).trimmed() == u"1" ? 1 : 2;
        for (int p = 1; p <= osob; ++p) {
            const int b = 50 + 20 * (p - 1);
            DaneOsobowe d;
            d[1] = tekst(b);
            d[2] = tekst(99);
            d[3] = tekst(b + 1);
            d[4] = tekst(b + 2);
            d[8] = tekst(b + 3);
            for (int i = 0; i < 10; ++i)
                d[15 + i] = tekst(b + 4 + i);
            wiersze.append(d);
        }
        return wiersze;
    }
    // No newer-version check here: a later stream is read up to its person data, its version
    // clamped to 1000 for the rules.
    const int v = wersjaZ(l.CzytajN());
    // Skips the year and the switches, reaching the person data at the same position Importuj
    // does.
    l.CzytajC();
    l.CzytajL();
    l.CzytajL();
    if (v >= 14) l.CzytajL();
    Osoby<DaneOsobowe> dane;
    CzytajDaneOsobowe(l, v, dane);
    wiersze.append(dane[1]);
    // The settlement mode follows the persons' data; any mode but 1 adds the spouse's row.
    if (l.CzytajN() != 1) wiersze.append(dane[2]);
    return wiersze;
}

} // namespace engine
