/*
 * Lists an item's post-buy forms, fetched by utworz, and shows the marked form's shipping and
 * invoice addresses in two read-only panes of eight fields each, with the form's items in a tab
 * browser. Marking a form runs one callback that refreshes both the panes and the items browser,
 * and regaining focus refreshes the panes. Kontrahent and Realizuj run through wylacznie, so a
 * click during a running action is ignored.
 */
#include "marketplace/Transakcje.h"

#include "marketplace/ClassObjects.h"
#include "marketplace/Komorki.h"
#include "marketplace/Plugin.h"
#include "suite/gui/KeyCodes.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace marketplace {

namespace {

QString krajAdresu(const TargoPostBuyFormAddress& a) {
    // Only country code 1 reads as Polska; any other code, or none, reads as Inny.
    return a.Country == 1 ? QStringLiteral("Polska") : QStringLiteral("Inny");
}

// An address pane's values in the order of its fields.
std::array<QString, 8> wartosciAdresu(const std::optional<TargoPostBuyFormAddress>& adres) {
    // No address gives eight empty texts, clearing the pane.
    if (!adres) return {};
    const TargoPostBuyFormAddress& a = *adres;
    return {wKomorce(a.Nip),      wKomorce(a.Company), wKomorce(a.FullName), wKomorce(a.Street),
            wKomorce(a.Postcode), wKomorce(a.City),    krajAdresu(a),       wKomorce(a.Phone)};
}

} // namespace

TargoPrzegladarkaTransakcjiWidok::TargoPrzegladarkaTransakcjiWidok(QWidget* parent)
    : PrzegladarkaTymczasowa<TargoPostBuyFormItem>(parent) {
    setObjectName(QStringLiteral("PrzegladarkaDodatkowa"));
    addColumn([this] { return QString::number(nPos); }, 3, QStringLiteral("Lp"), {}, QStringLiteral("N"));
    addColumn([this] { return wKomorce(wiersz().Id); }, 20, QStringLiteral("Id"));
    addColumn([this] { return wKomorce(wiersz().Title); }, 40, QStringLiteral("Nazwa"));
    addColumn([this] { return wKomorce(wiersz().Price); }, 16, QStringLiteral("Cena"), {}, QStringLiteral("N"));
    addColumn([this] { return wKomorce(wiersz().Quantity); }, 10, QStringLiteral("Ilość"), {}, QStringLiteral("N"));
    addColumn([this] { return wKomorce(wiersz().Amount); }, 16, QStringLiteral("Wartość"), {}, QStringLiteral("N"));
    // An empty row so the browser never starts without one; the first column, Lp, stays frozen
    // when scrolling.
    aArray = {pustyWiersz()};
    create();
    setLeftFrozen(1);
}

void TargoPrzegladarkaTransakcjiWidok::aktualizuj(const TargoPostBuyForm& form) {
    // Keeps the browser's position when the new items still reach it, else returns to the first:
    // position 3 with two items becomes 1, position 2 with five stays 2. An empty form shows one
    // empty row at position 1.
    const int zapamietany = nPos;
    Oproznij();
    aArray = form.Items;
    nPos = int(aArray.size()) < zapamietany ? 1 : zapamietany;
    if (aArray.empty()) {
        aArray.push_back(pustyWiersz());
        nPos = 1;
    }
    refreshAll();
}

TargoTransakcjeOkno::TargoTransakcjeOkno(QWidget* parent) : PlanPodwojny(targoTransakcjeClass(), parent) {}

// Deletes the window and returns null when init fails, so callers get either a built window or
// nothing.
TargoTransakcjeOkno* TargoTransakcjeOkno::nowe(QWidget* parent) {
    auto* okno = new TargoTransakcjeOkno(parent);
    if (okno->init()) return okno;
    delete okno;
    return nullptr;
}

// Builds one address pane of eight read-only fields; field i is named pole(pierwsze+i) and stored
// at PoleZbiornika[pierwsze+i-1], so a pane started at 1 fills slots 0 to 7 and one started at 9
// fills slots 8 to 15.
QFrame* TargoTransakcjeOkno::zbiornik(const QString& tytul, int pierwsze) {
    auto* ramka = new QFrame(drawingArea);
    ramka->setFrameShape(QFrame::StyledPanel);
    ramka->setMinimumSize(380, 185);
    auto* siatka = new QGridLayout(ramka);
    auto* naglowek = new QLabel(tytul, ramka);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    naglowek->setFont(pogrubiona);
    siatka->addWidget(naglowek, 0, 0, 1, 4);
    // Label, grid row, column and column span of each field. No maximum length: the fields only display, and a limit would cut the buyer's data
    // ("PL 526-000-12-46" is longer than a NIP field).
    const struct {
        const char* etykieta;
        int wiersz, kolumna, kolumn;
    } pola[8] = {{"NIP", 1, 0, 1},         {"Firma", 1, 2, 1},    {"Nazwa pełna", 2, 0, 3},
                 {"Adres", 3, 0, 1},        {"Kod", 3, 2, 1},       {"Miejscowość", 4, 0, 1},
                 {"Kraj", 4, 2, 1},         {"Telefon", 5, 0, 3}};
    for (int i = 0; i < 8; ++i) {
        const auto& p = pola[i];
        siatka->addWidget(new QLabel(QString::fromUtf8(p.etykieta), ramka), p.wiersz, p.kolumna);
        auto* pole = new QLineEdit(ramka);
        pole->setObjectName(QStringLiteral("pole%1").arg(pierwsze + i));
        // The panes only show the buyer's data.
        pole->setReadOnly(true);
        siatka->addWidget(pole, p.wiersz, p.kolumna + 1, 1, p.kolumn);
        PoleZbiornika[size_t(pierwsze + i - 1)] = pole;
    }
    return ramka;
}

bool TargoTransakcjeOkno::init() {
    if (!Init(QSize(800, 450), QStringLiteral("Zestawienie transakcji Targo"))) return false;

    // The starting numbers 1 and 9 match UaktualnijZbiornik, which writes shipping to slots 0 to 7
    // and invoice to slots 8 to 15.
    Zbiornik[0] = zbiornik(QStringLiteral("Adres wysyłki"), 1);
    Zbiornik[1] = zbiornik(QStringLiteral("Adres do faktury"), 9);
    // The panes meet at the centre line; the layout keeps the window wide enough for both.
    gora = new QWidget(drawingArea);
    auto* panele = new QHBoxLayout(gora);
    panele->setContentsMargins(0, 0, 0, 0);
    panele->setSpacing(0);
    panele->addStretch();
    panele->addWidget(Zbiornik[0]);
    panele->addWidget(Zbiornik[1]);
    panele->addStretch();

    auto* p = new PrzegladarkaTablicy<TargoPostBuyForm>(drawingArea);
    Przegladarka = p;
    p->setObjectName(QStringLiteral("Przegladarka"));
    p->addColumn([p] { return p->wiersz().FormId.value_or(QStringLiteral("Nie wypełniono")); }, 10,
                 QStringLiteral("FormID"));
    p->addColumn([p] { return QString::number(p->wiersz().ItemsCount()); }, 10, QStringLiteral("Liczba pozycji"), {},
                 QStringLiteral("N"));
    p->addColumn([p] { return wKomorce(p->wiersz().Amount); }, 10, QStringLiteral("Wartość"), {}, QStringLiteral("N"));
    p->addColumn([p] { return wKomorce(p->wiersz().PostageAmount); }, 10, QStringLiteral("Koszt przesyłki"), {},
                 QStringLiteral("N"));
    p->addColumn([p] { return wKomorce(p->wiersz().PayStatus); }, 10, QStringLiteral("Stan płatności"));
    p->addColumn([p] { return wKomorce(p->wiersz().BuyerLogin); }, 10, QStringLiteral("Login użytkownika"));
    p->addColumn([p] { return wKomorce(p->wiersz().BuyerEmail); }, 10, QStringLiteral("E-mail użytkownika"));
    // One empty form as a placeholder row until utworz fills the list.
    p->aArray = {TargoPostBuyForm{}};
    p->create();

    utworzZakladke(new TargoPrzegladarkaTransakcjiWidok(drawingArea), QStringLiteral("Pozycje"));
    // The same callback runs whenever a form is marked, refreshing the panes and the items tab
    // from the current form.
    aktualizujPrzegladarkeDodatkowa = [this] {
        UaktualnijZbiornik();
        pozycje()->aktualizuj(przegladarka()->wiersz());
    };
    p->itemMarked = aktualizujPrzegladarkeDodatkowa;

    Ramka = new RAMKAPRZYCISKOW(drawingArea);
    // The wait windows of the searches let events through: a click while an action runs is
    // ignored, so that the action never runs again inside itself.
    Ramka->skrotKlawiszowy(Ramka->dodaj(QStringLiteral("Kontrahent"), 79, [this] { wylacznie([this] { kontrahent(); }); }),
                           suite::key::F3);
    Ramka->skrotKlawiszowy(Ramka->dodaj(QStringLiteral("Realizuj"), 50, [this] { wylacznie([this] { Realizuj(); }); }),
                           suite::key::F4);
    Ramka->skrotKlawiszowy(Ramka->dodaj(QStringLiteral("Drukuj"), 4, [this] { drukuj(); }), suite::key::F5);
    Ramka->rozmiesc();
    pokaz();
    return true;
}

// A nested call returns at once while an action runs; Koniec clears the flag when the scope ends,
// even on an exception, so later clicks work again.
void TargoTransakcjeOkno::wylacznie(const std::function<void()>& akcja) {
    if (akcjaTrwa_) return;
    akcjaTrwa_ = true;
    struct Koniec {
        bool& trwa;
        ~Koniec() { trwa = false; }
    } koniec{akcjaTrwa_};
    akcja();
}

// Titles the window with the item, fetches its forms under a wait window and shows them from the
// first; without a client or without forms, the window is destroyed and a message is shown when a
// host exists.
void TargoTransakcjeOkno::utworz(const TargoSoldItem& item) {
    SetTitle(QStringLiteral("Zestawienie transakcji Targo [") + wKomorce(item.ItemTitle) + QStringLiteral(" - ") +
             wKomorce(item.ItemId) + u']');
    std::vector<TargoPostBuyForm> formy;
    if (TargoWebApi* api = plugin().oTargoWebApi.get()) {
        OKNOOCZEKIWANIA wait;
        formy = api->GetPostBuyFormsDataForSeller(wKomorce(item.ItemId));
    }
    if (formy.empty()) {
        zniszcz();
        if (plugin().host) komunikatNiepowodzenia(*plugin().host, QStringLiteral("Brak danych transakcji"));
        return;
    }
    PrzegladarkaTablicy<TargoPostBuyForm>* p = przegladarka();
    p->aArray = std::move(formy);
    // Starts at the first form rather than the old position, since the list now belongs to this
    // item.
    p->nPos = 1;
    p->refreshAll();
    raise();
}

// Fills the shipping pane from ShipmentAddress and the invoice pane from InvoiceAddress; a missing
// address clears its pane.
void TargoTransakcjeOkno::UaktualnijZbiornik() {
    const TargoPostBuyForm& forma = przegladarka()->wiersz();
    const std::array<QString, 8> wysylka = wartosciAdresu(forma.ShipmentAddress);
    const std::array<QString, 8> faktura = wartosciAdresu(forma.InvoiceAddress);
    for (size_t i = 0; i < 8; ++i) {
        PoleZbiornika[i]->setText(wysylka[i]);
        PoleZbiornika[i + 8]->setText(faktura[i]);
    }
}

void TargoTransakcjeOkno::changeEvent(QEvent* event) {
    // Focus gained: the panes follow the current form.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) UaktualnijZbiornik();
    PlanPodwojny::changeEvent(event);
}

} // namespace marketplace
