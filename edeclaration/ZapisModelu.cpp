/*
 * Turns an EDeklaracja model into one compact JSON text and rebuilds the model from that text.
 * Each Skladniki table pairs JSON keys with pointers to QString and bool members of one part type,
 * and zapiszSkladniki and wczytajSkladniki walk the same table, so one entry covers both writing
 * and reading. Parts that have subclasses (identifier, concrete address, subject) are written with
 * their className() under "klasa". On reading, that key picks the class to build, and an unknown
 * or missing name falls back to a fixed default. Positions are nested containers, written
 * recursively and told apart on reading by the presence of a "pozycje" key. modelZZapisu parses
 * the text and builds the positions into a local list before it touches the model, so a failure
 * returns with the model unchanged.
 */
#include "edeclaration/ZapisModelu.h"

#include "edeclaration/EDeklaracja.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace edeclaration {

namespace {

// A container holds containers; a stored set is outside input, so its nesting is bounded.
constexpr int kNajglebszyZbiornik = 32;

// The plain members of one part, by name: texts and flags.
template <class T>
struct Skladniki {
    // Each entry pairs a JSON key with a pointer to a QString member of T. Stored sets are read
    // back by these keys, so renaming a key loses that member in sets already stored.
    std::vector<std::pair<const char*, QString T::*>> teksty;
    std::vector<std::pair<const char*, bool T::*>> flagi;
};

// Writes texts first, then flags. QJsonObject::insert replaces a key that is already there, so two
// tables written into one object must not share a key; the tables combined here all use distinct
// keys.
template <class T>
void zapiszSkladniki(QJsonObject& o, const T& v, const Skladniki<T>& s) {
    for (const auto& [nazwa, pole] : s.teksty)
        o.insert(QLatin1String(nazwa), v.*pole);
    for (const auto& [nazwa, pole] : s.flagi)
        o.insert(QLatin1String(nazwa), v.*pole);
}

// A key missing from the object leaves the member as it was, which is the constructor's default or
// an earlier value. A key with the wrong JSON type gives an empty QString or false, as
// QJsonValue's toString and toBool do.
template <class T>
void wczytajSkladniki(const QJsonObject& o, T& v, const Skladniki<T>& s) {
    for (const auto& [nazwa, pole] : s.teksty)
        if (o.contains(QLatin1String(nazwa))) v.*pole = o.value(QLatin1String(nazwa)).toString();
    for (const auto& [nazwa, pole] : s.flagi)
        if (o.contains(QLatin1String(nazwa))) v.*pole = o.value(QLatin1String(nazwa)).toBool();
}

// The form code has only text members, so its flag list is empty.
const Skladniki<EDeklaracjaNaglowekKodFormularza> kKod{
    {{"kod", &EDeklaracjaNaglowekKodFormularza::cKodFormularza},
     {"systemowy", &EDeklaracjaNaglowekKodFormularza::cKodSystemowy},
     {"podatek", &EDeklaracjaNaglowekKodFormularza::cKodPodatku},
     {"rodzaj", &EDeklaracjaNaglowekKodFormularza::cRodzajZobowiazania},
     {"wersja", &EDeklaracjaNaglowekKodFormularza::cWersjaSchemy}},
    {}};

const Skladniki<EDeklaracjaNaglowek> kNaglowek{
    {{"wariant", &EDeklaracjaNaglowek::cWariantFormularza},
     {"cel", &EDeklaracjaNaglowek::cCelZlozenia},
     {"celPoz", &EDeklaracjaNaglowek::cCelZlozeniaPoz},
     {"rok", &EDeklaracjaNaglowek::cRok},
     {"rokPoz", &EDeklaracjaNaglowek::cRokPoz},
     {"okres", &EDeklaracjaNaglowek::cOkres},
     {"okresPoz", &EDeklaracjaNaglowek::cOkresPoz},
     {"okresOd", &EDeklaracjaNaglowek::cOkresOd},
     {"okresDo", &EDeklaracjaNaglowek::cOkresDo},
     {"okresOdPoz", &EDeklaracjaNaglowek::cOkresOdPoz},
     {"okresDoPoz", &EDeklaracjaNaglowek::cOkresDoPoz},
     {"urzad", &EDeklaracjaNaglowek::cKodUrzedu}},
    {{"celWymagany", &EDeklaracjaNaglowek::lCelZlozeniaWymagany},
     {"celPoRokOkres", &EDeklaracjaNaglowek::lCelZlozeniaPoRokOkres},
     {"kwartal", &EDeklaracjaNaglowek::lOkresKwartal}}};

const Skladniki<EDeklaracjaIdentyfikator> kIdentyfikator{
    {{"przedrostek", &EDeklaracjaIdentyfikator::cPrzedrostek},
     {"przedrostekDzieci", &EDeklaracjaIdentyfikator::cPrzedrostekDlaDzieci},
     {"nip", &EDeklaracjaIdentyfikator::cNIP}},
    {{"dziedzicz", &EDeklaracjaIdentyfikator::lDziedziczPrzedrostek}}};

const Skladniki<EDeklaracjaIdentyfikatorOsobyFizycznej> kOsobaFizyczna{
    {{"imie", &EDeklaracjaIdentyfikatorOsobyFizycznej::cImiePierwsze},
     {"nazwisko", &EDeklaracjaIdentyfikatorOsobyFizycznej::cNazwisko},
     {"urodzenie", &EDeklaracjaIdentyfikatorOsobyFizycznej::cDataUrodzenia},
     {"pesel", &EDeklaracjaIdentyfikatorOsobyFizycznej::cPESEL}},
    {}};

const Skladniki<EDeklaracjaIdentyfikatorOsobyNiefizycznej> kOsobaNiefizyczna{
    {{"pelnaNazwa", &EDeklaracjaIdentyfikatorOsobyNiefizycznej::cPelnaNazwa},
     {"regon", &EDeklaracjaIdentyfikatorOsobyNiefizycznej::cREGON}},
    {}};

const Skladniki<EDeklaracjaAdresKonkretny> kAdresKonkretny{
    {{"przedrostek", &EDeklaracjaAdresKonkretny::cPrzedrostek},
     {"przedrostekDzieci", &EDeklaracjaAdresKonkretny::cPrzedrostekDlaDzieci},
     {"kraj", &EDeklaracjaAdresKonkretny::cKodKraju},
     {"kodPocztowy", &EDeklaracjaAdresKonkretny::cKodPocztowy},
     {"miejscowosc", &EDeklaracjaAdresKonkretny::cMiejscowosc},
     {"ulica", &EDeklaracjaAdresKonkretny::cUlica},
     {"nrDomu", &EDeklaracjaAdresKonkretny::cNrDomu},
     {"nrLokalu", &EDeklaracjaAdresKonkretny::cNrLokalu}},
    {{"dziedzicz", &EDeklaracjaAdresKonkretny::lDziedziczPrzedrostek}}};

const Skladniki<EDeklaracjaAdresPolski> kAdresPolski{
    {{"wojewodztwo", &EDeklaracjaAdresPolski::cWojewodztwo},
     {"powiat", &EDeklaracjaAdresPolski::cPowiat},
     {"gmina", &EDeklaracjaAdresPolski::cGmina},
     {"poczta", &EDeklaracjaAdresPolski::cPoczta}},
    {}};

const Skladniki<EDeklaracjaAdres> kAdres{
    {{"przedrostek", &EDeklaracjaAdres::cPrzedrostek},
     {"przedrostekDzieci", &EDeklaracjaAdres::cPrzedrostekDlaDzieci},
     {"rodzaj", &EDeklaracjaAdres::cRodzajAdresu}},
    {{"dziedzicz", &EDeklaracjaAdres::lDziedziczPrzedrostek}}};

const Skladniki<EDeklaracjaPodmiot> kPodmiot{
    {{"przedrostek", &EDeklaracjaPodmiot::cPrzedrostek},
     {"przedrostekDzieci", &EDeklaracjaPodmiot::cPrzedrostekDlaDzieci},
     {"element", &EDeklaracjaPodmiot::cPodmiotXML},
     {"rola", &EDeklaracjaPodmiot::cRola},
     {"poz", &EDeklaracjaPodmiot::cPoz}},
    {}};

// Only the plain texts and flags of the whole e-declaration are listed here; the date, parameter,
// instruction texts, header, subjects and positions are handled by hand in modelDoZapisu and
// modelZZapisu.
const Skladniki<EDeklaracja> kEDeklaracja{
    {{"przedrostek", &EDeklaracja::cPrzedrostek},
     {"czasUtworzenia", &EDeklaracja::cCzasUtworzenia},
     {"oswiadczenie", &EDeklaracja::cOswiadczenie}},
    {{"najpierwOswiadczenie", &EDeklaracja::lNajpierwOswiadczeniePotemPouczenie},
     {"podpisDanymi", &EDeklaracja::lMoznaPodpisacDanymi},
     {"podpisEPUAP", &EDeklaracja::lMoznaPodpisacEPUAP},
     {"poczta", &EDeklaracja::lPoczta}}};

// Holds className() of the concrete class. The readers compare it against fixed class names to
// choose what to construct.
const QString kKlasa = QStringLiteral("klasa");

// --- writing -----------------------------------------------------------------------------

QJsonObject naglowekDoZapisu(const EDeklaracjaNaglowek& n) {
    QJsonObject o;
    zapiszSkladniki(o, n, kNaglowek);
    // The form code object is nested only when it exists, so reading leaves oKodFormularza null
    // when the key is absent.
    if (n.oKodFormularza) {
        QJsonObject k;
        zapiszSkladniki(k, *n.oKodFormularza, kKod);
        o.insert(QStringLiteral("kodFormularza"), k);
    }
    return o;
}

// Writes the base members and then those of whichever subclass dynamic_cast recognises. The
// physical-person case is tried first, and any other subclass gets only the base members and its
// class name.
QJsonObject identyfikatorDoZapisu(const EDeklaracjaIdentyfikator& id) {
    QJsonObject o;
    o.insert(kKlasa, id.className());
    zapiszSkladniki(o, id, kIdentyfikator);
    if (const auto* f = dynamic_cast<const EDeklaracjaIdentyfikatorOsobyFizycznej*>(&id)) {
        zapiszSkladniki(o, *f, kOsobaFizyczna);
        // "wybor" is written only when nWyborNIPPESEL holds a value, and it is read back only when
        // it is a number.
        if (f->nWyborNIPPESEL) o.insert(QStringLiteral("wybor"), *f->nWyborNIPPESEL);
    } else if (const auto* n = dynamic_cast<const EDeklaracjaIdentyfikatorOsobyNiefizycznej*>(&id)) {
        zapiszSkladniki(o, *n, kOsobaNiefizyczna);
    }
    return o;
}

// The concrete address goes in its own object under "adres", with its own "klasa". A Polish
// address adds its administrative members; any other concrete address carries only the common
// ones.
QJsonObject adresDoZapisu(const EDeklaracjaAdres& a) {
    QJsonObject o;
    zapiszSkladniki(o, a, kAdres);
    if (a.oAdres) {
        QJsonObject k;
        k.insert(kKlasa, a.oAdres->className());
        zapiszSkladniki(k, *a.oAdres, kAdresKonkretny);
        if (const auto* p = dynamic_cast<const EDeklaracjaAdresPolski*>(a.oAdres.get()))
            zapiszSkladniki(k, *p, kAdresPolski);
        o.insert(QStringLiteral("adres"), k);
    }
    return o;
}

QJsonObject podmiotDoZapisu(const EDeklaracjaPodmiot& p) {
    QJsonObject o;
    o.insert(kKlasa, p.className());
    zapiszSkladniki(o, p, kPodmiot);
    if (p.oOsoba) o.insert(QStringLiteral("osoba"), identyfikatorDoZapisu(*p.oOsoba));
    if (p.oAdres) o.insert(QStringLiteral("adres"), adresDoZapisu(*p.oAdres));
    return o;
}

// Short keys "n", "v" and "o" keep the stored text small for long position lists. A container is
// the only element written with "pozycje", which is how pozycjeZZapisu tells it from a plain
// position.
QJsonArray pozycjeDoZapisu(const ListaPozycji& lista) {
    QJsonArray a;
    for (const auto& e : lista) {
        QJsonObject o;
        if (const auto* p = dynamic_cast<const EDeklaracjaPozycja*>(e.get())) {
            o.insert(QStringLiteral("n"), p->cNazwa);
            o.insert(QStringLiteral("v"), p->cWartosc);
            o.insert(QStringLiteral("o"), p->lObowiazkowe);
        } else if (const auto* z = dynamic_cast<const EDeklaracjaPozycjaZbiornik*>(e.get())) {
            o.insert(QStringLiteral("n"), z->cNazwa);
            o.insert(QStringLiteral("o"), z->lObowiazkowe);
            // Attributes are stored as an array of [name, value] pairs rather than as object keys,
            // so they keep their iteration order on the way back.
            QJsonArray atrybuty;
            for (const auto& [nazwa, wartosc] : z->aAtrybuty)
                atrybuty.append(QJsonArray{nazwa, wartosc});
            o.insert(QStringLiteral("atrybuty"), atrybuty);
            o.insert(QStringLiteral("pozycje"), pozycjeDoZapisu(z->aPozycje));
        }
        a.append(o);
    }
    return a;
}

// A list becomes a JSON array and a single text becomes a JSON string; tekstyZZapisu picks the
// alternative by isArray.
QJsonValue tekstyDoZapisu(const std::variant<QString, QStringList>& t) {
    if (const QStringList* l = std::get_if<QStringList>(&t)) return QJsonArray::fromStringList(*l);
    return std::get<QString>(t);
}

// --- reading -----------------------------------------------------------------------------

std::unique_ptr<EDeklaracjaIdentyfikator> identyfikatorZZapisu(const QJsonObject& o) {
    // Any "klasa" other than the non-physical name, including a missing one, builds a
    // physical-person identifier. The base members are read last into whichever object was built.
    std::unique_ptr<EDeklaracjaIdentyfikator> id;
    const QString klasa = o.value(kKlasa).toString();
    if (klasa == QLatin1String("EDeklaracjaIdentyfikatorOsobyNiefizycznej")) {
        auto n = std::make_unique<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
        wczytajSkladniki(o, *n, kOsobaNiefizyczna);
        id = std::move(n);
    } else {
        auto f = std::make_unique<EDeklaracjaIdentyfikatorOsobyFizycznej>();
        wczytajSkladniki(o, *f, kOsobaFizyczna);
        if (o.value(QStringLiteral("wybor")).isDouble()) f->nWyborNIPPESEL = o.value(QStringLiteral("wybor")).toInt();
        id = std::move(f);
    }
    wczytajSkladniki(o, *id, kIdentyfikator);
    return id;
}

// Only the foreign class name builds a foreign address, which gets only the common members. Any
// other or missing name builds a Polish address.
std::unique_ptr<EDeklaracjaAdres> adresZZapisu(const QJsonObject& o) {
    auto a = std::make_unique<EDeklaracjaAdres>();
    wczytajSkladniki(o, *a, kAdres);
    if (o.value(QStringLiteral("adres")).isObject()) {
        const QJsonObject k = o.value(QStringLiteral("adres")).toObject();
        if (k.value(kKlasa).toString() == QLatin1String("EDeklaracjaAdresZagraniczny")) {
            a->oAdres = std::make_unique<EDeklaracjaAdresZagraniczny>();
        } else {
            auto p = std::make_unique<EDeklaracjaAdresPolski>();
            wczytajSkladniki(k, *p, kAdresPolski);
            a->oAdres = std::move(p);
        }
        wczytajSkladniki(k, *a->oAdres, kAdresKonkretny);
    }
    return a;
}

// A value that is not an object, including a missing key, yields nullptr, so the subject is
// cleared on reading. An unrecognised class name builds EDeklaracjaPodmiotDowolny.
std::unique_ptr<EDeklaracjaPodmiot> podmiotZZapisu(const QJsonValue& v) {
    if (!v.isObject()) return nullptr;
    const QJsonObject o = v.toObject();
    const QString klasa = o.value(kKlasa).toString();
    std::unique_ptr<EDeklaracjaPodmiot> p;
    if (klasa == QLatin1String("EDeklaracjaOsobaFizyczna"))
        p = std::make_unique<EDeklaracjaOsobaFizyczna>();
    else if (klasa == QLatin1String("EDeklaracjaPodmiotDowolnyBezAdresu"))
        p = std::make_unique<EDeklaracjaPodmiotDowolnyBezAdresu>();
    else
        p = std::make_unique<EDeklaracjaPodmiotDowolny>();
    wczytajSkladniki(o, *p, kPodmiot);
    if (o.value(QStringLiteral("osoba")).isObject()) p->oOsoba = identyfikatorZZapisu(o.value(QStringLiteral("osoba")).toObject());
    if (o.value(QStringLiteral("adres")).isObject()) p->oAdres = adresZZapisu(o.value(QStringLiteral("adres")).toObject());
    return p;
}

// The top list is read at depth 0 and each container adds 1. Lists up to depth 32 are read; a list
// at depth 33 makes the whole read fail, and the false passes up through every level.
bool pozycjeZZapisu(const QJsonArray& a, ListaPozycji& lista, int glebokosc) {
    if (glebokosc > kNajglebszyZbiornik) return false;
    for (const QJsonValue& v : a) {
        // An element that is not an object reads as an empty object and so becomes a plain
        // position with empty name and value.
        const QJsonObject o = v.toObject();
        if (o.contains(QStringLiteral("pozycje"))) {
            auto z = std::make_unique<EDeklaracjaPozycjaZbiornik>(o.value(QStringLiteral("n")).toString(),
                                                                  o.value(QStringLiteral("o")).toBool());
            for (const QJsonValue& at : o.value(QStringLiteral("atrybuty")).toArray()) {
                // A pair shorter than two gives empty strings, because QJsonArray::at returns an
                // undefined value past the end.
                const QJsonArray para = at.toArray();
                z->DodajAtrybut(para.at(0).toString(), para.at(1).toString());
            }
            if (!pozycjeZZapisu(o.value(QStringLiteral("pozycje")).toArray(), z->aPozycje, glebokosc + 1))
                return false;
            lista.push_back(std::move(z));
        } else {
            // Members set one by one: the constructor would report an empty required value
            // again, as if the e-declaration were being built now.
            auto p = std::make_unique<EDeklaracjaPozycja>();
            p->cNazwa = o.value(QStringLiteral("n")).toString();
            p->cWartosc = o.value(QStringLiteral("v")).toString();
            p->lObowiazkowe = o.value(QStringLiteral("o")).toBool();
            lista.push_back(std::move(p));
        }
    }
    return true;
}

// An array becomes a QStringList. Anything else, including a missing key, becomes the QString
// alternative, which is empty for non-strings.
std::variant<QString, QStringList> tekstyZZapisu(const QJsonValue& v) {
    if (v.isArray()) {
        QStringList l;
        for (const QJsonValue& t : v.toArray())
            l << t.toString();
        return l;
    }
    return v.toString();
}

} // namespace

// The positions come from aPozycjeGlowne, the main list, and not from whatever list aPozycje
// points at. A missing header or subject is omitted rather than written as null.
QString modelDoZapisu(const EDeklaracja& e) {
    QJsonObject o;
    zapiszSkladniki(o, e, kEDeklaracja);
    // ISO date text, e.g. "2021-04-30"; reading parses the same format.
    o.insert(QStringLiteral("dataUtworzenia"), e.dDataUtworzenia.toString(Qt::ISODate));
    o.insert(QStringLiteral("parametr"), e.xParametryTworzenia);
    o.insert(QStringLiteral("pouczenia"), tekstyDoZapisu(e.cPouczenia));
    o.insert(QStringLiteral("pouczenie"), tekstyDoZapisu(e.cPouczenie));
    if (e.oNaglowek) o.insert(QStringLiteral("naglowek"), naglowekDoZapisu(*e.oNaglowek));
    if (e.oPodmiot) o.insert(QStringLiteral("podmiot"), podmiotDoZapisu(*e.oPodmiot));
    if (e.oPodmiot2) o.insert(QStringLiteral("podmiot2"), podmiotDoZapisu(*e.oPodmiot2));
    o.insert(QStringLiteral("pozycje"), pozycjeDoZapisu(e.aPozycjeGlowne));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool modelZZapisu(EDeklaracja& e, const QString& tekst) {
    QJsonParseError blad{};
    const QJsonDocument d = QJsonDocument::fromJson(tekst.toUtf8(), &blad);
    // A document whose top level is an array is rejected like a parse error.
    if (blad.error != QJsonParseError::NoError || !d.isObject()) return false;
    const QJsonObject o = d.object();
    ListaPozycji pozycje;
    // Positions are built first into a local list because this is the only step after parsing that
    // can fail, and the model must stay untouched on failure.
    if (!pozycjeZZapisu(o.value(QStringLiteral("pozycje")).toArray(), pozycje, 0)) return false;

    wczytajSkladniki(o, e, kEDeklaracja);
    const QDate data = QDate::fromString(o.value(QStringLiteral("dataUtworzenia")).toString(), Qt::ISODate);
    // An unparsable or missing date keeps the model's current date.
    if (data.isValid()) e.dDataUtworzenia = data;
    // A missing or non-numeric "parametr" sets 0.
    e.xParametryTworzenia = o.value(QStringLiteral("parametr")).toInt();
    e.cPouczenia = tekstyZZapisu(o.value(QStringLiteral("pouczenia")));
    e.cPouczenie = tekstyZZapisu(o.value(QStringLiteral("pouczenie")));
    // The old header is dropped first, so a stored set without one leaves no header. nowyNaglowek
    // lets the subclass choose the header type, e.g. EDeklaracjaNaglowekDsf1.
    e.oNaglowek.reset();
    if (o.value(QStringLiteral("naglowek")).isObject()) {
        const QJsonObject n = o.value(QStringLiteral("naglowek")).toObject();
        e.oNaglowek = e.nowyNaglowek();
        wczytajSkladniki(n, *e.oNaglowek, kNaglowek);
        if (n.value(QStringLiteral("kodFormularza")).isObject()) {
            e.oNaglowek->oKodFormularza = std::make_unique<EDeklaracjaNaglowekKodFormularza>();
            wczytajSkladniki(n.value(QStringLiteral("kodFormularza")).toObject(), *e.oNaglowek->oKodFormularza, kKod);
        }
    }
    e.oPodmiot = podmiotZZapisu(o.value(QStringLiteral("podmiot")));
    e.oPodmiot2 = podmiotZZapisu(o.value(QStringLiteral("podmiot2")));
    // Once the main list is replaced, aPozycje is pointed back at it and aStosPozycji is emptied,
    // so neither still refers to the discarded positions.
    e.aPozycjeGlowne = std::move(pozycje);
    e.aPozycje = &e.aPozycjeGlowne;
    e.aStosPozycji.clear();
    return true;
}

} // namespace edeclaration
