// The buyer of a post-buy form among the accounting program's customers, and the customer
// card: a new one filled from the buyer, or the found one with the buyer's changed data.
#include "marketplace/Komorki.h"
#include "marketplace/Okna.h"
#include "marketplace/Plugin.h"
#include "marketplace/Transakcje.h"
#include "suite/Text.h"

#include <QCoreApplication>

namespace marketplace {

namespace {

const QString kNiezarejestrowany = QStringLiteral("niezarejestrowany");

bool pusty(const OptText& t) { return !t || suite::trimBlanks(*t).isEmpty(); }

// Stored texts carry the field's trailing blanks; those never tell two values apart.
QString przechowany(const suite::Value& v) { return suite::trimTrailingBlanks(v.toText()); }

QString bezMyslnikow(QString s) { return s.remove(u'-'); }

// The invoice address unless its full name is empty; then the shipment address.
TargoPostBuyFormAddress adresKupujacego(const TargoPostBuyForm& f) {
    if (f.InvoiceAddress && !pusty(f.InvoiceAddress->FullName)) return *f.InvoiceAddress;
    return f.ShipmentAddress.value_or(TargoPostBuyFormAddress{});
}

// The card's name, address and contact values from the buyer's address.
void ustawDaneKarty(EdycjaKlienta& karta, const TargoPostBuyFormAddress& a) {
    karta.ustawNazwePelna(wKomorce(a.FullName));
    karta.ustawAdres(wKomorce(a.Street));
    karta.ustawKod(wKomorce(a.Postcode));
    karta.ustawMiejscowosc(wKomorce(a.City));
    karta.ustawNIP(wKomorce(a.Nip));
    karta.ustawTelefon(wKomorce(a.Phone));
}

OptText nazwaAdresu(const std::optional<TargoPostBuyFormAddress>& a) { return a ? a->FullName : std::nullopt; }
OptText nipAdresu(const std::optional<TargoPostBuyFormAddress>& a) { return a ? a->Nip : std::nullopt; }

} // namespace

QString TargoTransakcjeOkno::znajdzKontrahenta(const TargoPostBuyForm& f) {
    Tervalo* program = plugin().program;
    if (!program) return {};
    Tabele& tabele = program->tabele();
    OKNOOCZEKIWANIA wait(QStringLiteral("Trwa wyszukiwanie kontrahenta"));

    auto zapytaj = [&tabele](const char* pole, const QString& wartosc) -> std::optional<QString> {
        std::unique_ptr<Zbior> z = tabele.xql(QStringLiteral("KLIENT"), {{QLatin1String(pole), wartosc}});
        if (!z || z->eof()) return std::nullopt;
        return z->pole(QStringLiteral("NAZWA_SKR")).toText();
    };
    std::optional<QString> wynik;
    if (!pusty(f.BuyerLogin) && *f.BuyerLogin != kNiezarejestrowany) wynik = zapytaj("S_LOGIN", *f.BuyerLogin);
    if (!wynik && !pusty(f.BuyerEmail)) wynik = zapytaj("S_EMAIL", *f.BuyerEmail);
    if (!wynik && !pusty(f.BuyerEmail)) wynik = zapytaj("EMAIL", *f.BuyerEmail);
    const OptText nipFaktury = nipAdresu(f.InvoiceAddress);
    const OptText nipWysylki = nipAdresu(f.ShipmentAddress);
    if (!wynik && !pusty(nipFaktury)) wynik = zapytaj("NIP", *nipFaktury);
    if (!wynik && !pusty(nipWysylki)) wynik = zapytaj("NIP", *nipWysylki);
    if (wynik) return *wynik;

    // Full names exactly (case and inner blanks kept), NIP without hyphens.
    const OptText nazwaFaktury = nazwaAdresu(f.InvoiceAddress);
    const OptText nazwaWysylki = nazwaAdresu(f.ShipmentAddress);
    // A NIP of hyphens alone is no NIP: it would match every customer stored without one.
    auto nipBezMyslnikow = [](const OptText& n) -> OptText {
        if (pusty(n)) return std::nullopt;
        const QString bez = bezMyslnikow(suite::trimTrailingBlanks(*n));
        return pusty(bez) ? std::nullopt : OptText(bez);
    };
    const OptText szukanyNipFaktury = nipBezMyslnikow(nipFaktury);
    const OptText szukanyNipWysylki = nipBezMyslnikow(nipWysylki);
    std::unique_ptr<Zbior> z = tabele.otworz(QStringLiteral("KLIENT"));
    for (; z && !z->eof(); z->skip()) {
        const QString nazwa = przechowany(z->pole(QStringLiteral("NAZWA_PEL")));
        const QString nip = bezMyslnikow(przechowany(z->pole(QStringLiteral("NIP"))));
        if ((!pusty(nazwaFaktury) && nazwa == suite::trimTrailingBlanks(*nazwaFaktury)) ||
            (!pusty(nazwaWysylki) && nazwa == suite::trimTrailingBlanks(*nazwaWysylki)) ||
            (szukanyNipFaktury && nip == *szukanyNipFaktury) || (szukanyNipWysylki && nip == *szukanyNipWysylki))
            return z->pole(QStringLiteral("NAZWA_SKR")).toText();
    }
    return {};
}

void TargoTransakcjeOkno::kontrahent() {
    Tervalo* program = plugin().program;
    const suite::HostContext* host = plugin().host;
    if (!program || !host || przegladarka()->iloscWierszy() == 0) return;
    const TargoPostBuyForm forma = przegladarka()->wiersz();
    const QString skrot = znajdzKontrahenta(forma);
    const TargoPostBuyFormAddress a = adresKupujacego(forma);

    if (suite::trimBlanks(skrot).isEmpty()) {
        if (!zapytajTakNie(*host, QStringLiteral("Nie można odnaleźć kontrahenta. Czy chcesz dodać nowego kontrahenta?")))
            return;
        EdycjaKlienta* karta = program->nowaKarta(QStringLiteral("Nowy kontrahent"));
        if (!karta) return;
        // The company is the short name; without one the user types it in.
        karta->ustawNazweSkrocona(wKomorce(a.Company));
        ustawDaneKarty(*karta, a);
        if (forma.BuyerLogin != kNiezarejestrowany) karta->ustawTargoLogin(wKomorce(forma.BuyerLogin));
        karta->ustawTargoEmail(wKomorce(forma.BuyerEmail));
        return;
    }

    std::unique_ptr<Zbior> z = program->tabele().xql(QStringLiteral("KLIENT"), {{QStringLiteral("NAZWA_SKR"), skrot}});
    if (!z || z->eof()) return;
    EdycjaKlienta* karta = program->karta(QStringLiteral("Edycja kontrahenta"), *z, z->recno());
    if (!karta) return;
    // The customer's table stays open as long as the editor.
    karta->bNaKoniec = [zbior = std::shared_ptr<Zbior>(std::move(z))]() mutable { zbior.reset(); };

    const struct {
        const char* etykieta;
        const char* separator;
        QString karty;
        QString kupujacego;
    } pola[] = {
        {"Nazwa pełna: ", " <> ", karta->nazwaPelna(), wKomorce(a.FullName)},
        {"Adres: ", "  <> ", karta->adres(), wKomorce(a.Street)},
        {"Kod: ", " <> ", karta->kod(), wKomorce(a.Postcode)},
        {"Miejscowość: ", " <> ", karta->miejscowosc(), wKomorce(a.City)},
        {"NIP: ", " <> ", karta->nip(), wKomorce(a.Nip)},
        {"Telefon: ", " <> ", karta->telefon(), wKomorce(a.Phone)},
    };
    QString roznice;
    for (const auto& p : pola) {
        const QString karty = suite::trimBlanks(p.karty);
        const QString kupujacego = suite::trimBlanks(p.kupujacego);
        if (karty != kupujacego)
            roznice += QString::fromUtf8(p.etykieta) + karty + QLatin1String(p.separator) + kupujacego +
                       QStringLiteral("\r\n");
    }
    if (roznice.isEmpty()) return;
    QCoreApplication::processEvents();
    if (!zapytajTakNie(*host, QStringLiteral("Dane kontrahenta się różnią:\r\n") + roznice +
                            QStringLiteral("Czy chcesz zaktualizować dane w kartotece?")))
        return;
    // The short name and the marketplace login and e-mail of a stored card stay.
    ustawDaneKarty(*karta, a);
}

} // namespace marketplace
