#include "forms/engine/data/UlgaNaDzieci.h"

#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormularzDane.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Edition.h"
#include "suite/Rounding.h"
#include "suite/TaxConstants.h"
#include "suite/Text.h"
#include "suite/Value.h"

#include <array>
#include <optional>

namespace engine {

using suite::Decimal;
using suite::Value;

bool DochodWLimicieDlaJednegoDziecka(const suite::ChildRelief& stale, SytuacjaRodzinna sytuacja, Decimal dochod) {
    switch (sytuacja) {
    case SytuacjaRodzinna::WZwiazkuMalzenskim: return dochod <= stale.incomeLimitMarried;
    case SytuacjaRodzinna::SamotnieWychowujacy: return dochod <= stale.incomeLimitSingleParent;
    case SytuacjaRodzinna::NiepozostajacyWZwiazku: return dochod <= stale.incomeLimitUnmarried;
    }
    return false;
}

namespace {

// The returns that carry the relief, in the order a person's are taken: PIT-36 before PIT-37.
struct ZeznanieUlgi {
    const char* kod;
    Osoby<bool> FormularzZestawienie::*sklada;
};
constexpr ZeznanieUlgi kZeznaniaUlgi[] = {{"PIT36", &FormularzZestawienie::lPit36},
                                          {"PIT37", &FormularzZestawienie::lPit37}};

// The day a stored birth date names: eight digits DDMMYYYY of a real day, else none.
QDate dataZapisana(const QString& tekst) {
    const QString t = suite::trimBlanks(tekst);
    if (t.size() != 8) return {};
    for (QChar c : t)
        if (c < u'0' || c > u'9') return {};
    return QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
}

} // namespace

bool ZeznanieZUlgaNaDzieci(const QString& kod) {
    for (const ZeznanieUlgi& r : kZeznaniaUlgi)
        if (kod == QLatin1String(r.kod)) return true;
    return false;
}

Value SkopiujDziecko(const Value& wiersz) {
    namespace i = wiersz_dziecka;
    Value::Array a = wiersz.toArray();
    const Value::Array nowy = FormularzZestawienie::PustyWierszDzieci().toArray();
    while (a.size() < i::kElementow)
        a.append(nowy[a.size()]);
    Value& data = a[i::kDataUrodzenia - 1];
    // A stored text that names no day stays text: written back unchanged unless the user sets
    // a date, never erased for having been read.
    if (data.isText()) {
        const QDate d = dataZapisana(data.toText());
        if (d.isValid()) data = d;
        else if (suite::trimBlanks(data.toText()).isEmpty()) data = Value();
    }
    for (int n = i::kPrzyznanaPodatnikowi; n <= i::kOdliczonaMalzonkowi; ++n)
        a[n - 1] = 0;
    return a;
}

QString DataUrodzeniaDoZapisu(const Value& data) {
    if (data.isText()) return data.toText();
    if (!data.isDate() || !data.toDate().isValid()) return QString();
    return data.toDate().toString(QStringLiteral("ddMMyyyy"));
}

bool DzieckoKompletne(const Value& wiersz) {
    namespace i = wiersz_dziecka;
    const Value::Array& a = wiersz.toArray();
    const auto tekst = [&](int n) { return n <= a.size() ? suite::trimBlanks(a[n - 1].toText()) : QString(); };
    if (!tekst(i::kPesel).isEmpty()) return true;
    // Only a real day is a birth date.
    return !tekst(i::kImie).isEmpty() && !tekst(i::kNazwisko).isEmpty() && dataZapisana(tekst(i::kDataUrodzenia)).isValid();
}

// Named rather than anonymous, so that unity builds never meet these names twice.
namespace ulga_dzieci {

// Item i (1-based) of an array value, NIL past its end: rows read from older or damaged
// files may be short, and a short row must not stop the computation.
Value element(const Value& v, int i) {
    const Value::Array& a = v.toArray();
    return i >= 1 && i <= a.size() ? a[i - 1] : Value();
}

std::optional<Decimal> liczba(const Value& v) {
    if (v.isNumber()) return v.toNumber();
    return std::nullopt;
}

Value para(Value a, Value b) {
    return Value(Value::Array{std::move(a), std::move(b)});
}

// One child row as the computation sees it.
struct Wiersz {
    Osoby<std::array<bool, 12>> miesiace;
    Decimal limitDziecka;                      // item 7, proposed
    std::optional<Decimal> limitDzieckaWpisany; // item 7, actual
    Osoby<Decimal> limitOsoby;                 // items 8, 9, proposed
    Osoby<std::optional<Decimal>> limitOsobyWpisany;
    Osoby<Decimal> przyznana; // items 10, 11
    Osoby<Decimal> odliczona; // items 12, 13
};

Wiersz czytajWiersz(const Value& w) {
    namespace i = wiersz_dziecka;
    Wiersz r;
    for (int p = 1; p <= 2; ++p) {
        const Value m = element(w, p == 1 ? i::kMiesiacePodatnika : i::kMiesiaceMalzonka);
        for (int n = 1; n <= 12; ++n)
            r.miesiace[p][n - 1] = element(m, n).isLogical() && element(m, n).toLogical();
        const Value limit = element(w, p == 1 ? i::kLimitPodatnika : i::kLimitMalzonka);
        r.limitOsoby[p] = element(limit, 1).toNumber();
        r.limitOsobyWpisany[p] = liczba(element(limit, 2));
        r.przyznana[p] = element(w, i::kPrzyznanaPodatnikowi + p - 1).toNumber();
        r.odliczona[p] = element(w, i::kOdliczonaPodatnikowi + p - 1).toNumber();
    }
    r.limitDziecka = element(element(w, i::kLimitDziecka), 1).toNumber();
    r.limitDzieckaWpisany = liczba(element(element(w, i::kLimitDziecka), 2));
    return r;
}

// Writes the computed items back; the user's amounts and items 1 to 6 stay as they are.
void zapiszWiersz(Value& w, const Wiersz& r) {
    namespace i = wiersz_dziecka;
    Value::Array a = w.toArray();
    const Value::Array nowy = FormularzZestawienie::PustyWierszDzieci().toArray();
    while (a.size() < i::kElementow)
        a.append(nowy[a.size()]);
    const auto limit = [&](int item, Decimal proponowany) {
        a[item - 1] = para(proponowany, element(a[item - 1], 2));
    };
    limit(i::kLimitDziecka, r.limitDziecka);
    limit(i::kLimitPodatnika, r.limitOsoby[1]);
    limit(i::kLimitMalzonka, r.limitOsoby[2]);
    for (int p = 1; p <= 2; ++p) {
        a[i::kPrzyznanaPodatnikowi + p - 2] = r.przyznana[p];
        a[i::kOdliczonaPodatnikowi + p - 2] = r.odliczona[p];
    }
    w = std::move(a);
}

// aDzieciUZ as the computation sees it.
struct Struktura {
    Osoby<Decimal> skladki, niewykorzystana, zwrot, przyznana;
    Osoby<std::optional<Decimal>> skladkiUzytkownika, zwrotUzytkownika;
};

Struktura czytajStrukture(const Value& s) {
    namespace e = dzieci_uz;
    Struktura r;
    for (int p = 1; p <= 2; ++p) {
        r.skladki[p] = element(element(s, e::kSkladki), p).toNumber();
        r.niewykorzystana[p] = element(element(s, e::kNiewykorzystana), p).toNumber();
        r.zwrot[p] = element(element(s, e::kZwrot), p).toNumber();
        r.przyznana[p] = element(element(s, e::kPrzyznana), p).toNumber();
        r.skladkiUzytkownika[p] = liczba(element(element(s, e::kSkladkiUzytkownika), p));
        r.zwrotUzytkownika[p] = liczba(element(element(s, e::kZwrotUzytkownika), p));
    }
    return r;
}

// Elements 1, 3, 4 and 6; the user's amounts (2 and 5) and element 7 are kept as they are.
void zapiszStrukture(Value& s, const Struktura& r) {
    namespace e = dzieci_uz;
    Value::Array a = s.toArray();
    while (a.size() < e::kElementow)
        a.append(a.size() + 1 == e::kSkladkiUzytkownika || a.size() + 1 == e::kZwrotUzytkownika
                     ? para({}, {})
                     : Value());
    a[e::kSkladki - 1] = para(r.skladki[1], r.skladki[2]);
    a[e::kNiewykorzystana - 1] = para(r.niewykorzystana[1], r.niewykorzystana[2]);
    a[e::kZwrot - 1] = para(r.zwrot[1], r.zwrot[2]);
    a[e::kPrzyznana - 1] = para(r.przyznana[1], r.przyznana[2]);
    s = std::move(a);
}

Value poczatkowaStruktura() {
    return Value::Array{para(0, 0), para({}, {}), para(0, 0), para(0, 0), para({}, {}), para(0, 0), {}};
}

int zaznaczoneMiesiace(const std::array<bool, 12>& m) {
    int n = 0;
    for (bool b : m)
        n += b ? 1 : 0;
    return n;
}

// The computation over one list, for one set.
class Obliczenie {
  public:
    Obliczenie(FormularzZestawienie& z, QList<Value>& lista, Value* struktura)
        : z_(z), lista_(lista), wartoscStruktury_(struktura), tryb_(z.nSklada),
          osob_(z.nSklada == 1 ? 1 : 2), stale_(z.edition().tax.childRelief) {}

    void wykonaj() {
        if (lista_.isEmpty()) {
            if (wartoscStruktury_) *wartoscStruktury_ = poczatkowaStruktura();
            return;
        }
        if (wartoscStruktury_) s_ = czytajStrukture(*wartoscStruktury_);
        kodyZeznan();
        pokojPodatkowy();
        for (int przebieg = 1; przebieg <= 2; ++przebieg) {
            przebiegPrzezDzieci();
            if (koniecPrzebiegow()) break;
        }
        if (wartoscStruktury_) {
            skladki();
            zwrot();
            zapiszStrukture(*wartoscStruktury_, s_);
        }
    }

  private:
    bool osobno() const { return tryb_ == 3; }

    // Step 3: PIT-36 before PIT-37; separately each person by that person's own returns.
    void kodyZeznan() {
        const auto kod = [&](int p) {
            for (const ZeznanieUlgi& r : kZeznaniaUlgi)
                if ((z_.*r.sklada)[p]) return QString::fromLatin1(r.kod);
            return QString();
        };
        if (osobno()) {
            F_[1] = kod(1);
            F_[2] = kod(2);
        } else {
            F_[1] = F_[2] = kod(1);
        }
    }

    // Step 4: both persons, whatever the number counted.
    void pokojPodatkowy() {
        UslugiPitODlaUlgiNaDzieci* pito = z_.registry().service<UslugiPitODlaUlgiNaDzieci>();
        for (int p = 1; p <= 2; ++p) {
            if (F_[p].isEmpty() || !pito) continue;
            T_[p] = pito->LIMITNADZIECIPOLICZPITO(z_, p, F_[p]);
            E_[p] = pito->WPISANEODLICZENIEZTYTULUDZIECIPITO(z_, p, F_[p]);
            T0_[p] = T_[p];
        }
    }

    // Separately each person draws on that person's tax room, otherwise both on the taxpayer's.
    Decimal& pula(int p) { return osobno() ? T_[p] : T_[1]; }

    // Step 5.1 to 5.5.
    void przebiegPrzezDzieci() {
        s_.niewykorzystana = {};
        s_.przyznana = {};
        T_ = T0_;
        C_ = U_;
        U_ = {};
        int k = 1;
        for (Value& w : lista_) {
            Wiersz r = czytajWiersz(w);
            dziecko(r, stale_.monthly[std::size_t(k - 1)]);
            zapiszWiersz(w, r);
            if (k < 4) ++k;
        }
        for (int p = 1; p <= osob_; ++p)
            s_.niewykorzystana[p] = suite::max(0, s_.niewykorzystana[p] - E_[p]);
    }

    // Step 5.4, items (a) to (m), for one row.
    void dziecko(Wiersz& r, Decimal A) {
        // (a) and (b): the proposed limits from the months.
        for (int p = 1; p <= osob_; ++p)
            r.limitOsoby[p] = zaznaczoneMiesiace(r.miesiace[p]) * A;
        if (osob_ == 1) r.limitOsoby[2] = 0; // the spouse is not counted: no stale limit stays
        int M = 0;
        for (int n = 0; n < 12; ++n)
            if (r.miesiace[1][std::size_t(n)] || (osob_ == 2 && r.miesiace[2][std::size_t(n)])) ++M;
        r.limitDziecka = M * A;
        // (c) and (d): the user's actual amounts replace the proposed ones.
        const Decimal L = r.limitDzieckaWpisany.value_or(r.limitDziecka);
        Osoby<Decimal> P = r.limitOsoby;
        for (int p = 1; p <= osob_; ++p)
            if (r.limitOsobyWpisany[p]) P[p] = *r.limitOsobyWpisany[p];
        // (e) the amount available.
        Decimal D = suite::max(0, suite::min(osobno() ? T_[1] + T_[2] : T_[1], L));
        // (f) shares.
        Osoby<Decimal> S{1, 1};
        if (osob_ == 2 && osobno()) {
            const Decimal Q = T_[1] + T_[2] + C_[1] + C_[2];
            if (!Q.isZero()) {
                S[1] = (T_[1] + C_[2]) / Q;
                S[2] = (T_[2] + C_[1]) / Q;
            } else {
                S = udzialyWgLimitow(P);
            }
        } else if (osob_ == 2 && tryb_ == 2) {
            S = udzialyWgLimitow(P);
        }
        // (g) shortfall: how much the person limits together exceed the child limit.
        const Decimal X = tryb_ != 1 ? suite::min(0, L - (P[1] + P[2])) : Decimal();
        // (h) first division and the caps.
        Osoby<Decimal> K;
        for (int p = 1; p <= osob_; ++p) {
            r.odliczona[p] = suite::max(0, P[p] + X * (1 - S[p]));
            r.przyznana[p] = r.odliczona[p];
            r.odliczona[p] += C_[3 - p] - C_[p];
            K[p] = suite::min(suite::min(P[p], pula(p)), D);
        }
        // (i) separately, an excess over one person's cap passes to the other, once.
        if (osobno() && !(r.odliczona[1] > K[1] && r.odliczona[2] > K[2])) {
            for (int p = 1; p <= 2; ++p) {
                if (r.odliczona[p] > K[p]) {
                    const Decimal nadwyzka = r.odliczona[p] - K[p];
                    r.odliczona[p] -= nadwyzka;
                    r.odliczona[3 - p] += nadwyzka;
                }
            }
        }
        // (j) the caps. What the first person took is gone from D before the second is
        // capped: jointly both caps are the taxpayer's whole room, and together they must
        // not deduct more than that room.
        for (int p = 1; p <= osob_; ++p) {
            const Decimal cap = suite::min(K[p], D);
            r.odliczona[p] = suite::min(r.odliczona[p], cap);
            r.przyznana[p] = suite::min(r.przyznana[p], cap);
            D -= r.odliczona[p];
        }
        // (k) what one person deducted over the share is carried against the other.
        for (int p = 1; p <= osob_; ++p)
            C_[3 - p] -= r.odliczona[p] - r.przyznana[p];
        // (l) the allotment: the child limit split between the spouses within their limits.
        if (tryb_ != 1) {
            r.przyznana[1] = r.odliczona[1];
            r.przyznana[2] = r.odliczona[2];
            const Decimal R = L - (r.przyznana[1] + r.przyznana[2]);
            const Decimal H = suite::ZAOKRAGLIJ(R / 2, 2);
            r.przyznana[1] += H;
            r.przyznana[2] += R - H;
            if (r.przyznana[1] > P[1]) {
                r.przyznana[2] += r.przyznana[1] - P[1];
                r.przyznana[1] = P[1];
                r.przyznana[2] = suite::min(r.przyznana[2], P[2]);
            } else if (r.przyznana[2] > P[2]) {
                r.przyznana[1] += r.przyznana[2] - P[2];
                r.przyznana[2] = P[2];
                r.przyznana[1] = suite::min(r.przyznana[1], P[1]);
            }
        } else {
            r.przyznana[1] = P[1];
            r.przyznana[2] = 0;
            r.odliczona[2] = 0;
        }
        // (m) totals, tax room and the unused relief of this pass.
        for (int p = 1; p <= osob_; ++p) {
            s_.niewykorzystana[p] += r.przyznana[p];
            s_.przyznana[p] += r.przyznana[p];
            pula(p) = suite::max(0, pula(p) - r.odliczona[p]);
            U_[p] += r.przyznana[p] - r.odliczona[p];
        }
    }

    static Osoby<Decimal> udzialyWgLimitow(const Osoby<Decimal>& P) {
        const Decimal Q = P[1] + P[2];
        if (Q.isZero()) return {Decimal::fromRaw(Decimal::kOne / 2), Decimal::fromRaw(Decimal::kOne / 2)};
        return {P[1] / Q, P[2] / Q};
    }

    // Step 5.6: a second pass only separately, with tax room and unused relief left.
    bool koniecPrzebiegow() const {
        const Decimal pozostalo = osobno() ? T_[1] + T_[2] : T_[1];
        return pozostalo.isZero() || (U_[1] + U_[2]).isZero() || !osobno();
    }

    // --- The contributions and the refund of the unused relief ---

    static Decimal wartosciOdDrugiej(const FormularzDane& fd, int n) {
        Decimal suma;
        for (int k = 2; k <= fd.LiczbaSubPolWUzyciu(n); ++k)
            suma += fd.WSub(n, k);
        return suma;
    }

    void skladkiWpisane(const FormularzDane& fd, int n, int p) {
        if (z_.lReczneSkladkiUbezpieczenDlaOdliczenDzieci)
            s_.skladki[p] = fd.WSub(n, 2);
        else if (!suite::trimBlanks(fd.Pole(n, 2)).isEmpty())
            s_.skladki[p] = suite::min(s_.skladki[p], fd.WSub(n, 2));
    }

    // Contributions of person p from one return: column p of a joint return (przesuniecie
    // p - 1), or the person's own return (0).
    void dodajSkladki(const FormularzDane* fd, const suite::ChildReliefRefs::Contributions& poz, int przesuniecie,
                      int p) {
        if (!fd) return;
        s_.skladki[p] += wartosciOdDrugiej(*fd, poz.social + przesuniecie) +
                         wartosciOdDrugiej(*fd, poz.health + przesuniecie);
        skladkiWpisane(*fd, poz.entered + przesuniecie, p);
    }

    void odejmijSkladki(const FormularzDane* fd, const suite::ChildReliefRefs::SetOff& poz, int p) {
        if (fd) s_.skladki[p] -= fd->W(poz.social) + fd->W(poz.health);
    }

    // The positions are the edition's: each year's returns keep them elsewhere.
    void skladki() {
        const suite::ChildReliefRefs& poz = z_.edition().crossRefs.childRelief;
        s_.skladki = {};
        for (int p = 1; p <= osob_; ++p) {
            if (tryb_ == 2) {
                // The joint return is the taxpayer's and carries both columns.
                for (const auto& r : poz.contributions)
                    dodajSkladki(z_.ZnajdzFormularz(1, r.code), r, p - 1, p);
            } else {
                for (const auto& r : poz.setOff)
                    odejmijSkladki(z_.ZnajdzFormularz(p, r.code), r, p);
                for (const auto& r : poz.contributions)
                    dodajSkladki(z_.ZnajdzFormularz(p, r.code), r, 0, p);
            }
            s_.skladki[p] = suite::max(0, s_.skladki[p]);
            if (s_.skladkiUzytkownika[p]) s_.skladki[p] = *s_.skladkiUzytkownika[p];
        }
    }

    // Both refunds multiplied by g / s, worked in that order so that the split stays exact.
    void skaluj(Decimal g, Decimal s) {
        for (int p = 1; p <= 2; ++p)
            s_.zwrot[p] = s_.zwrot[p] * g / s;
    }

    void zwrot() {
        s_.zwrot = {};
        // A user's negative refund counts as none claimed.
        Osoby<std::optional<Decimal>> wpisany = s_.zwrotUzytkownika;
        for (auto& w : wpisany)
            if (w) w = suite::max(0, *w);
        if (osobno()) {
            s_.zwrot = s_.niewykorzystana;
            const Decimal Z = s_.skladki[1] + s_.skladki[2];
            const Decimal G = suite::min(Z, s_.niewykorzystana[1] + s_.niewykorzystana[2]);
            if (wpisany[1].has_value() == wpisany[2].has_value()) {
                if (wpisany[1]) s_.zwrot = {*wpisany[1], *wpisany[2]};
                const Decimal s = s_.zwrot[1] + s_.zwrot[2];
                if (s > 0 && s != G) skaluj(G, s);
            } else if (wpisany[1]) {
                s_.zwrot[1] = suite::min(*wpisany[1], G);
                s_.zwrot[2] = suite::max(0, G - s_.zwrot[1]);
            } else {
                s_.zwrot[2] = suite::min(*wpisany[2], G);
                s_.zwrot[1] = suite::max(0, G - s_.zwrot[2]);
            }
            const Decimal s = s_.zwrot[1] + s_.zwrot[2];
            if (s > 0 && s > Z) skaluj(Z, s);
        } else {
            s_.zwrot[1] = suite::min(s_.skladki[1] + s_.skladki[2], s_.niewykorzystana[1] + s_.niewykorzystana[2]);
        }
        // Negative contributions of the user never turn into a negative refund.
        for (int p = 1; p <= 2; ++p)
            s_.zwrot[p] = suite::max(0, s_.zwrot[p]);
    }

    FormularzZestawienie& z_;
    QList<Value>& lista_;
    Value* wartoscStruktury_;
    const int tryb_; // 1 alone, 2 jointly, 3 separately
    const int osob_; // persons counted
    const suite::ChildRelief& stale_;
    Struktura s_;
    Osoby<QString> F_;
    Osoby<Decimal> T_, T0_, E_, U_, C_;
};

} // namespace ulga_dzieci

FormularzZestawienie& FormularzZestawienie::ObliczOdliczeniaDzieci() {
    ulga_dzieci::Obliczenie(*this, aDzieci, &aDzieciUZ).wykonaj();
    return *this;
}

FormularzZestawienie& FormularzZestawienie::ObliczOdliczeniaDzieci(QList<Value>& lista, Value* struktura) {
    ulga_dzieci::Obliczenie(*this, lista, struktura).wykonaj();
    return *this;
}

} // namespace engine
