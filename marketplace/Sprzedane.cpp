/*
 * Shows the account's sold items one page at a time. init builds the browser and buttons only
 * after the login gate passes, and the browser's paging calls pobierz, which fetches the sold
 * count and the page behind a wait window. Choosing a row, or Podgląd (F3), hands the item to
 * otworz, which passes it to the transactions window already open or to a new one.
 */
#include "marketplace/Sprzedane.h"

#include "marketplace/ClassObjects.h"
#include "marketplace/Komorki.h"
#include "marketplace/Login.h"
#include "marketplace/Plugin.h"
#include "marketplace/Transakcje.h"
#include "suite/Text.h"
#include "suite/gui/KeyCodes.h"

#include <QPushButton>

namespace marketplace {

TargoSprzedaneOkno::TargoSprzedaneOkno(QWidget* parent) : Plan(targoSprzedaneClass(), parent) {}

bool TargoSprzedaneOkno::init() {
    if (!Init(QSize(530, 450), QStringLiteral("Zestawienie sprzedaży Targo"))) return false;
    // A cancelled login returns false before any browser or button is built.
    if (!zalogowanyLubZaloguj()) return false;

    auto* p = new PrzegladarkaTablicy<TargoSoldItem>(drawingArea);
    Przegladarka = p;
    p->setObjectName(QStringLiteral("Przegladarka"));
    // One empty row, so the browser has a row before the first page arrives.
    p->aArray = {TargoSoldItem{}};
    p->addColumn([p] { return wKomorce(p->wiersz().ItemId); }, 20, QStringLiteral("ItemID"));
    p->addColumn([p] { return wKomorce(p->wiersz().ItemTitle); }, 40, QStringLiteral("Nazwa"), 3, QStringLiteral("C"));
    p->addColumn([p] { return wKomorce(p->wiersz().ItemEndTimeLeft); }, 20, QStringLiteral("Do końca"), 1,
                 QStringLiteral("N"));
    p->addColumn([p] { return wKomorce(p->wiersz().PriceValue); }, 15, QStringLiteral("Cena"), 5, QStringLiteral("N"));
    p->addColumn([p] { return wKomorce(p->wiersz().ItemBiddersCounter); }, 15, QStringLiteral("Ofert"), 4,
                 QStringLiteral("N"));
    p->addColumn([p] { return wKomorce(p->wiersz().ItemSoldQuantity); }, 15, QStringLiteral("Sztuk"), 10,
                 QStringLiteral("N"));
    p->withPaging([this](int strona, int rozmiar) { return pobierz(strona, rozmiar); });
    p->create();
    p->itemselected = [this, p] {
        const TargoSoldItem item = p->wiersz();
        otworz(item);
    };

    Ramka = new RAMKAPRZYCISKOW(drawingArea);
    Ramka->skrotKlawiszowy(Ramka->dodaj(QStringLiteral("Podgląd"), 15, [p] { p->itemselected(); }), suite::key::F3);
    Ramka->skrotKlawiszowy(Ramka->dodaj(QStringLiteral("Drukuj"), 4, [this] { drukuj(); }), suite::key::F5);
    Ramka->rozmiesc();
    pokaz();
    return true;
}

int TargoSprzedaneOkno::pobierz(std::optional<int> nStrona, std::optional<int> nPageSize) {
    PrzegladarkaTablicy<TargoSoldItem>* p = przegladarka();
    TargoWebApi* api = plugin().oTargoWebApi.get();
    if (!p || !api) return 0;
    // Ordering comes from the browser's index, 0 when none is set; an unset page or size falls
    // back to the browser's own.
    const qint32 porzadek = p->indeks.value_or(0);
    if (!nPageSize) nPageSize = p->pageSize;
    if (!nStrona) nStrona = p->page;
    qint32 razem = 0;
    std::vector<TargoSoldItem> strona;
    {
        OKNOOCZEKIWANIA wait(QStringLiteral("Trwa pobieranie danych z serwisu Targo"));
        razem = api->MyAccountItemsCount(QStringLiteral("sold"));
        // The bridge counts pages from 0.
        strona = api->GetMySoldItems(porzadek, *nStrona - 1, *nPageSize);
    }
    p->aArray = std::move(strona);
    // An empty page still leaves one empty row, and the return value is the total count of sold
    // items, not the page's size.
    if (p->aArray.empty()) p->aArray.push_back(TargoSoldItem{});
    p->skoczNaPoczatek();
    return razem;
}

void TargoSprzedaneOkno::otworz(const TargoSoldItem& item) {
    if (!item.ItemId || suite::trimBlanks(*item.ItemId).isEmpty()) return;
    // Compares the optional with 0: an unset count is not equal to 0, so only an explicit zero
    // stops here.
    if (item.ItemSoldQuantity == 0) {
        if (plugin().host) komunikatNiepowodzenia(*plugin().host, QStringLiteral("Dla tej pozycji nie ma żadnej sprzedaży"));
        return;
    }
    // Reuses the open transactions window; nowe returns null when its init fails, and then nothing
    // opens.
    auto* okno = dynamic_cast<TargoTransakcjeOkno*>(znajdzOkno(targoTransakcjeClass()));
    if (!okno) okno = TargoTransakcjeOkno::nowe(nullptr);
    if (okno) okno->utworz(item);
}

} // namespace marketplace
