// An order realised as a warehouse issue document: the kind of document, the buyer, the
// goods of every ordered item, the stock check, then the header, the lines with their stock
// movements and the totals.
#include "marketplace/Komorki.h"
#include "marketplace/Okna.h"
#include "marketplace/Plugin.h"
#include "marketplace/Transakcje.h"
#include "suite/Rounding.h"
#include "suite/Text.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace marketplace {

namespace {

// The symbol keeps its trailing blank; naszNaglowek drops trailing blanks on both sides, so a
// stored symbol padded to the field's width still matches this key.
const QString kSymbolWZ = QStringLiteral("WZ ");

// One distinct goods of the order with its ordered items.
struct PozycjaDokumentu {
    // The goods shared by one or more ordered items, matched on warehouse and index together.
    Towar towar;
    // Sum of the quantities of all its items; the stock check weighs this total, so two items of
    // the same goods are checked as one demand.
    suite::Decimal ilosc;
    // The items stay separate: each becomes its own document line with its own title, quantity and
    // price.
    std::vector<TargoPostBuyFormItem> pozycje;
};

// An unset quantity counts as zero; Realizuj refuses unset and non-positive quantities before it
// sums any.
suite::Decimal liczba(const OptInt& v) { return suite::Decimal(v.value_or(0)); }

// Used once the header exists: the document stays in the table under its number even though lines,
// movements or totals are missing, so the message names it.
QString niekompletny(const QString& numer) {
    return QStringLiteral("Dokument ") + numer +
           QStringLiteral(" został zapisany niekompletnie: nie udało się zapisać wszystkich pozycji, ruchów "
                          "magazynowych lub wartości dokumentu. Sprawdź dokument w programie.");
}

// Clamps today into the booking year: a past year gets its last day, a future year its first day,
// the current year today.
QDate dataDokumentu(int rok) {
    const QDate dzis = QDate::currentDate();
    const QDate pierwszy(rok, 1, 1);
    const QDate ostatni(rok, 12, 31);
    if (dzis < pierwszy) return pierwszy;
    if (dzis > ostatni) return ostatni;
    return dzis;
}

// The positions' shortage lines against the goods' stock less the reserved part.
QStringList braki(Tabele& tabele, const std::vector<PozycjaDokumentu>& pozycje, int miejsc) {
    QStringList linie;
    for (const PozycjaDokumentu& p : pozycje) {
        std::unique_ptr<Zbior> z = tabele.xql(QStringLiteral("TOWAR"), {{QStringLiteral("MAGAZYN"), p.towar.magazyn},
                                                                         {QStringLiteral("INDEX"), p.towar.index}});
        // Goods missing from the goods table, and records whose logical TOWAR field is false, are
        // left out of the check.
        if (!z || z->eof()) continue;
        if (!z->pole(QStringLiteral("TOWAR")).toLogical()) continue;
        const suite::Decimal stan = z->pole(QStringLiteral("STAN")).toNumber();
        const suite::Decimal rezerwa = z->pole(QStringLiteral("REZERWA")).toNumber();
        // Worked example: stock 10, reserved 4, ordered 8 gives free 6; 6 - 8 is negative, so a
        // line opens with the shortfall 2 and the reserved 4. Ordering exactly 6 leaves zero,
        // which is not negative, and passes.
        const suite::Decimal wolne = stan - rezerwa;
        if (!(wolne - p.ilosc).isNegative()) continue;
        // Shortfall and reserve are printed with the number of quantity decimals passed in as
        // miejsc.
        QString linia = suite::StrTrim(p.ilosc - wolne, miejsc);
        if (rezerwa > suite::Decimal(0))
            linia += QStringLiteral(" (") + suite::StrTrim(rezerwa, miejsc) +
                     QStringLiteral(" zarezerwowano w zamówieniach)");
        linia += QStringLiteral(" [") + suite::trimBlanks(z->pole(QStringLiteral("JM")).toText()) +
                 QStringLiteral("] towaru ") + suite::trimBlanks(p.towar.index) + QStringLiteral(" z magazynu ") +
                 suite::trimBlanks(p.towar.magazyn);
        linie << linia;
    }
    return linie;
}

// The current record still holds the document of that key.
bool naszNaglowek(const Zbior& z, const KluczDokumentu& k) {
    // All four key parts must match; ROK, MIESIAC and NUMER compare as decimals, SYMBOL without
    // trailing blanks.
    return z.pole(QStringLiteral("ROK")).toNumber() == suite::Decimal(k.rok) &&
           suite::trimTrailingBlanks(z.pole(QStringLiteral("SYMBOL")).toText()) == suite::trimTrailingBlanks(k.symbol) &&
           z.pole(QStringLiteral("MIESIAC")).toNumber() == suite::Decimal(k.miesiac) &&
           z.pole(QStringLiteral("NUMER")).toNumber() == suite::Decimal(k.numer);
}

} // namespace

// Looks the goods up with the item's title as NAZWA and takes the first match; no program, a blank
// or unset title, or no match gives none, and Realizuj then asks the user to pick.
std::optional<Towar> TargoTransakcjeOkno::znajdzTowar(const TargoPostBuyFormItem& item) {
    Tervalo* program = plugin().program;
    if (!program) return std::nullopt;
    OKNOOCZEKIWANIA wait(QStringLiteral("Trwa wyszukiwanie towaru"));
    if (!item.Title || suite::trimBlanks(*item.Title).isEmpty()) return std::nullopt;
    std::unique_ptr<Zbior> z = program->tabele().xql(QStringLiteral("TOWAR"), {{QStringLiteral("NAZWA"), *item.Title}});
    if (!z || z->eof()) return std::nullopt;
    return Towar{z->pole(QStringLiteral("MAGAZYN")).toText(), z->pole(QStringLiteral("INDEX")).toText()};
}

// The dialog lives on the stack and owns its widgets; wybrany is set only by OK, so Anuluj or
// closing the window returns an empty text, which Realizuj treats as cancel. The lambda's captures
// by reference hold because exec blocks until the dialog ends.
QString TargoTransakcjeOkno::RealizujWyborTypuDokumentu() {
    QDialog okno(this);
    okno.setObjectName(QStringLiteral("wyborTypuDokumentu"));
    okno.setWindowTitle(QStringLiteral("Wybór typu dokumentu"));
    okno.resize(320, 80);
    auto* uklad = new QGridLayout(&okno);
    uklad->addWidget(new QLabel(QStringLiteral("Typ dokumentu"), &okno), 0, 0);
    auto* lista = new QComboBox(&okno);
    lista->setObjectName(QStringLiteral("typDokumentu"));
    lista->setToolTip(
        QStringLiteral("Wybierz typ dokumentu, który chcesz aby został wygenerowany na podstawie zamówienia"));
    lista->addItems({QStringLiteral("faktura"), QStringLiteral("faktura wewnętrzna"), QStringLiteral("faktura marża"),
                     QStringLiteral("faktura komis"), QStringLiteral("paragon")});
    lista->setCurrentIndex(0);
    uklad->addWidget(lista, 0, 1, 1, 2);
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), &okno);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setToolTip(QStringLiteral("Naciśnij jeśli chcesz zrealizować zamówienie tworząc wybrany dokumentu"));
    auto* anuluj =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"), &okno);
    anuluj->setToolTip(QStringLiteral("Naciśnij jeśli nie chcesz realizować zamówienia"));
    uklad->addWidget(ok, 1, 1);
    uklad->addWidget(anuluj, 1, 2);
    QString wybrany;
    connect(ok, &QPushButton::clicked, &okno, [&] {
        wybrany = lista->currentText();
        okno.accept();
    });
    connect(anuluj, &QPushButton::clicked, &okno, &QDialog::reject);
    okno.exec();
    return wybrany;
}

bool TargoTransakcjeOkno::Realizuj() {
    Tervalo* program = plugin().program;
    const suite::HostContext* host = plugin().host;
    // Needs the program, the host and a form in the browser; without any of them nothing happens
    // and false is returned.
    if (!program || !host || przegladarka()->iloscWierszy() == 0) return false;
    const TargoPostBuyForm forma = przegladarka()->wiersz();
    Tabele& tabele = program->tabele();

    // Bridge data is outside input: a quantity below one would raise the stock instead.
    for (const TargoPostBuyFormItem& item : forma.Items)
        if (item.Quantity.value_or(0) <= 0) {
            komunikatNiepowodzenia(*host, QStringLiteral("Nie można zrealizować zamówienia: pozycja \"") + wKomorce(item.Title) +
                                     QStringLiteral("\" ma ilość ") + QString::number(item.Quantity.value_or(0)) +
                                     QStringLiteral(", a ilość musi być większa od zera."));
            return false;
        }

    const QString zamowienie = QStringLiteral("Targo ") + wKomorce(forma.FormId);
    if (!zapytajTakNie(*host, QStringLiteral("Czy chcesz teraz zrealizować zamówienie \"") + zamowienie + QStringLiteral("\"?")))
        return false;
    const QString rodzaj = RealizujWyborTypuDokumentu();
    if (rodzaj.isEmpty()) return false;

    // A blank short name means no customer matched the buyer: the customer card opens instead and
    // nothing is written.
    const QString skrot = znajdzKontrahenta(forma);
    if (suite::trimBlanks(skrot).isEmpty()) {
        // The user realises the order again once the customer is saved.
        kontrahent();
        return false;
    }
    // Empty when the customer cannot be read again.
    suite::Value przedHand = QString(), nip = QString(), nipKod = QString();
    if (std::unique_ptr<Zbior> z = tabele.xql(QStringLiteral("KLIENT"), {{QStringLiteral("NAZWA_SKR"), skrot}});
        z && !z->eof()) {
        przedHand = z->pole(QStringLiteral("PRZED_HAND"));
        nip = z->pole(QStringLiteral("NIP"));
        nipKod = z->pole(QStringLiteral("NIP_KOD"));
    }

    // Every item is matched to goods first, and cancelling a pick ends the realisation before
    // anything is written. Items that resolve to the same warehouse and index join one entry with
    // their quantities summed.
    std::vector<PozycjaDokumentu> pozycje;
    for (const TargoPostBuyFormItem& item : forma.Items) {
        std::optional<Towar> towar = znajdzTowar(item);
        if (!towar)
            towar = program->wybierzTowar(QStringLiteral("Nie można odnaleźć pozycji w kartotece towarów dla \"") +
                                          wKomorce(item.Title) + QStringLiteral("\", wskaż pozycję:"));
        if (!towar) return false;
        auto p = std::find_if(pozycje.begin(), pozycje.end(), [&towar](const PozycjaDokumentu& d) {
            return d.towar.magazyn == towar->magazyn && d.towar.index == towar->index;
        });
        if (p == pozycje.end()) {
            pozycje.push_back({*towar, liczba(item.Quantity), {item}});
        } else {
            p->ilosc += liczba(item.Quantity);
            p->pozycje.push_back(item);
        }
    }

    // The stock check runs on the summed entries before the header is appended, so a shortage
    // leaves the tables untouched.
    const QStringList brakuje = braki(tabele, pozycje, program->MagazynIMPP());
    if (!brakuje.isEmpty()) {
        komunikatNiepowodzenia(*host, QStringLiteral("Nie można obecnie zrealizować zamówienia gdyż na stanie jest "
                                            "niewystarczająca ilość towaru.\r\nBrakuje:\r\n- ") +
                                 brakuje.join(QStringLiteral("\r\n- ")));
        return false;
    }

    KluczDokumentu klucz;
    klucz.rok = program->RokKsiegowy();
    klucz.symbol = kSymbolWZ;
    // Month 0 numbers documents within the year; any other setting numbers them within the booking
    // month.
    klucz.miesiac = program->PreferowanaNumeracja() == 0 ? 0 : program->MiesiacKsiegowy();
    const QDate data = dataDokumentu(klucz.rok);

    // The number is taken and the header appended under one table lock, so that two
    // realisations at once never share a number.
    bool dopisany = false;
    bool naglowek = false;
    int rekordNaglowka = 0;
    // If the table cannot be opened or locked, nothing is appended and dopisany stays false.
    if (std::unique_ptr<Zbior> z = tabele.otworz(QStringLiteral("ObrotyD")); z && z->tableLock()) {
        klucz.numer = program->kolejnyWolny(klucz.rok, klucz.symbol, klucz.miesiac);
        dopisany = z->recAppend();
        if (dopisany) {
            rekordNaglowka = z->recno();
            // Only the kinds "faktura" and "paragon" set a flag; the other three kinds write both
            // flags false.
            const std::pair<const char*, suite::Value> pola[] = {
                {"ROK", klucz.rok},          {"SYMBOL", klucz.symbol},
                {"MIESIAC", klucz.miesiac},  {"NUMER", klucz.numer},
                {"LFAKT", rodzaj == QStringLiteral("faktura")},
                {"LPARA", rodzaj == QStringLiteral("paragon")},
                {"CENA_BRT", true},          {"NAZWA_SKR", skrot},
                {"NIP", nip},                {"NIP_KOD", nipKod},
                {"DATA_DOK", data},          {"PRZED_HAND", przedHand},
                {"FAKTURA", QString()}};
            naglowek = true;
            // zapisz is called before the && so every field is still written after an earlier one
            // fails; naglowek only records that something failed.
            for (const auto& [pole, wartosc] : pola) naglowek = z->zapisz(QLatin1String(pole), wartosc) && naglowek;
            naglowek = program->wstawDaneKontrahenta(*z) && naglowek;
            // recAppend left the new record locked; it is released after the contractor's data is
            // filled in.
            z->recUnlock();
        }
        z->tableUnlock();
    }
    if (!dopisany) {
        komunikatNiepowodzenia(*host, QStringLiteral("Nie udało się dopisać dokumentu WZ do kartoteki dokumentów. Zamówienie nie "
                                            "zostało zrealizowane."));
        return false;
    }
    if (!naglowek) {
        komunikatNiepowodzenia(*host, niekompletny(program->pelenNumer(klucz)));
        return false;
    }

    // Each item goes through the same steps: insert the line, take the document's last line as the
    // movement, set quantity, sale price and weighted purchase price, book it without asking,
    // finish. A failed step marks the document incomplete, but the other items are still written.
    bool calosc = true;
    for (const PozycjaDokumentu& p : pozycje)
        for (const TargoPostBuyFormItem& item : p.pozycje) {
            if (!program->wstawTowar(klucz, wKomorce(item.Title), p.towar)) {
                calosc = false;
                continue;
            }
            std::unique_ptr<TransakcjaTowaru> t = program->transakcjaTowaru(klucz);
            if (!t || !t->ostatniRekord()) {
                calosc = false;
                continue;
            }
            t->ilosc = liczba(item.Quantity);
            // An unset price books a sale price of zero.
            t->cenaObrotu = item.Price.value_or(suite::Decimal(0));
            t->cenaZakupu = t->cenaWazona();
            // As with the header, wykonaj runs before the && so an earlier failure never skips it.
            calosc = t->wykonaj(false) && calosc;
            t->zakoncz();
        }

    // The totals go to the header appended above, found by its record number: another header
    // of the same key (a number given twice by another writer) must not get them.
    bool sumy = false;
    if (std::unique_ptr<Zbior> z = tabele.otworz(QStringLiteral("ObrotyD"));
        z && z->goTo(rekordNaglowka) && naszNaglowek(*z, klucz)) {
        const auto wartosci = program->wartoscDokumentuNettoIBrutto(klucz);
        // forceRecLock waits until the record is free; without totals from the program nothing is
        // written.
        if (wartosci && z->forceRecLock()) {
            sumy = z->zapisz(QStringLiteral("WARTOSC_D"), wartosci->first);
            sumy = z->zapisz(QStringLiteral("WARTOSC_F"), wartosci->second) && sumy;
            z->recUnlock();
        }
    }
    const QString numer = program->pelenNumer(klucz);
    // With lines, movements or totals missing, the document is reported by its full number as
    // incomplete and false is returned.
    if (!calosc || !sumy) {
        komunikatNiepowodzenia(*host, niekompletny(numer));
        return false;
    }
    // The document was written whether or not the user opens it, so true is returned either way.
    if (zapytajTakNie(*host, QStringLiteral("Czy chcesz teraz otworzyć utworzony dokument ") + numer + u'?'))
        program->otworzDokument(klucz);
    return true;
}

} // namespace marketplace
