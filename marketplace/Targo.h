// What a host sees of the marketplace plug-in `Targo`. The library exports only its class
// functions (extern "C", names in upper case); each returns the one class object of its class,
// made at the first call. Everything else is reached through the virtual methods below, so the
// host needs no other symbol of the library. Objects a class object creates belong to the caller.
#pragma once

#include "marketplace/Records.h"
#include "marketplace/Tervalo.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace suite {
struct HostContext;
}

namespace marketplace {

// The marketplace client: the bridge libraries, the call log and the logged-in state.
class TargoWebApi {
public:
    virtual ~TargoWebApi() = default;

    virtual bool logedIn() const = 0;
    // Releases the bridge library and loads both libraries again; false (after a message)
    // when one cannot be loaded.
    virtual bool restart() = 0;
    // Closes the call log and releases the bridge library.
    virtual void destroy() = 0;

    virtual QString LastFaultMessage() = 0;
    virtual QString LastExceptionMessage() = 0;

    virtual bool Login(const QString& login, const QString& password) = 0;
    virtual qint32 MyAccountItemsCount(const QString& kind) = 0;
    virtual std::vector<TargoSoldItem> GetMySoldItems(qint32 ordering, qint32 page, qint32 pageSize) = 0;
    virtual std::vector<TargoSellItem> GetMySellItems(qint32 ordering, qint32 page, qint32 pageSize) = 0;
    virtual std::vector<TargoPostBuyForm> GetPostBuyFormsDataForSeller(const QString& itemId) = 0;
};

// A module of the host's main window.
class Modul {
public:
    virtual ~Modul() = default;
    virtual QString nazwa() const = 0;
};

// The login dialog; modal results 1 (logged in) and 2 (cancelled).
class TargoLogowanie {
public:
    virtual ~TargoLogowanie() = default;
    // Runs the dialog; without a focus element the focus goes to the login field when it is
    // blank, else to the password field.
    virtual int showModal(QWidget* focus) = 0;
    virtual bool logowanie() = 0;
    virtual void anuluj() = 0;
    virtual QDialog* okno() = 0;
};

class ClassObject {
public:
    virtual ~ClassObject() = default;
    virtual QString className() const = 0;
};

class TargoClass : public ClassObject {
public:
    virtual std::unique_ptr<Modul> create() const = 0;
    // Keeps the host's context and creates the program-wide client; the host calls it once,
    // before any window of the plug-in opens.
    virtual void inicjalizujZmienne(suite::HostContext& host) const = 0;
    // Keeps the accounting program's services that matching buyers and realising orders use;
    // without them those two actions do nothing.
    virtual void ustawProgram(Tervalo* program) const = 0;
    // The program-wide client; empty before inicjalizujZmienne.
    virtual TargoWebApi* oTargoWebApi() const = 0;
};

class TargoLogowanieClass : public ClassObject {
public:
    virtual std::unique_ptr<TargoLogowanie> create() const = 0;
    // True when already logged in or logged in now through the dialog.
    virtual bool JestZalogowany() const = 0;
};

class TargoWebApiClass : public ClassObject {
public:
    virtual std::unique_ptr<TargoWebApi> create(suite::HostContext& host) const = 0;
};

// The sold-items window: the account's sold items page by page. It deletes itself when closed.
class TargoSprzedane {
public:
    virtual ~TargoSprzedane() = default;
    virtual QWidget* okno() = 0;
    // Fetches a page (from 1) of the given size into the browser, the browser's own page and
    // size when not given; returns the total of sold items (0 when the count fails).
    virtual int pobierz(std::optional<int> nStrona, std::optional<int> nPageSize) = 0;
    // Opens the item's transactions in the one transactions window.
    virtual void otworz(const TargoSoldItem& item) = 0;
};

// The transactions window: an item's post-buy forms with the buyer's addresses and the
// ordered items of the marked form. It deletes itself when closed.
class TargoTransakcje {
public:
    virtual ~TargoTransakcje() = default;
    virtual QWidget* okno() = 0;
    // Fills the window with the item's forms; without any, the window closes.
    virtual void utworz(const TargoSoldItem& item) = 0;
    // Fills the address panes from the current form.
    virtual void UaktualnijZbiornik() = 0;
    // The buyer of the current form among the customers: the customer card.
    virtual void kontrahent() = 0;
    // The current form as a warehouse issue document; true when it was written.
    virtual bool Realizuj() = 0;
    // The kind of document chosen; empty when cancelled.
    virtual QString RealizujWyborTypuDokumentu() = 0;
};

// The ordered items of one form.
class TargoPrzegladarkaTransakcji {
public:
    virtual ~TargoPrzegladarkaTransakcji() = default;
    virtual QWidget* okno() = 0;
    virtual void aktualizuj(const TargoPostBuyForm& form) = 0;
};

class TargoSprzedaneClass : public ClassObject {
public:
    // Builds and shows the window behind the login gate; empty when the login was cancelled.
    virtual TargoSprzedane* create(QWidget* parent) const = 0;
};

class TargoTransakcjeClass : public ClassObject {
public:
    virtual TargoTransakcje* create(QWidget* parent) const = 0;
};

class TargoPrzegladarkaTransakcjiClass : public ClassObject {
public:
    // The browser is owned by its parent.
    virtual TargoPrzegladarkaTransakcji* create(QWidget* parent) const = 0;
};

template <class Record> class RecordClass : public ClassObject {
public:
    // A record with every member empty (a form with no items).
    virtual Record create() const = 0;
};

} // namespace marketplace

// The library's exports, and their types for a host that looks them up by name.
extern "C" {
marketplace::TargoClass* TARGO();
marketplace::TargoLogowanieClass* TARGOLOGOWANIE();
marketplace::TargoWebApiClass* TARGOWEBAPI();
marketplace::RecordClass<marketplace::TargoPostBuyForm>* TARGOPOSTBUYFORM();
marketplace::RecordClass<marketplace::TargoPostBuyFormAddress>* TARGOPOSTBUYFORMADDRESS();
marketplace::RecordClass<marketplace::TargoPostBuyFormItem>* TARGOPOSTBUYFORMITEM();
marketplace::RecordClass<marketplace::TargoSellItem>* TARGOSELLITEM();
marketplace::RecordClass<marketplace::TargoSoldItem>* TARGOSOLDITEM();
marketplace::TargoSprzedaneClass* TARGOSPRZEDANE();
marketplace::TargoTransakcjeClass* TARGOTRANSAKCJE();
marketplace::TargoPrzegladarkaTransakcjiClass* TARGOPRZEGLADARKATRANSAKCJI();
}

namespace marketplace {
using TargoFn = TargoClass* (*)();
using TargoLogowanieFn = TargoLogowanieClass* (*)();
using TargoWebApiFn = TargoWebApiClass* (*)();
using TargoSprzedaneFn = TargoSprzedaneClass* (*)();
using TargoTransakcjeFn = TargoTransakcjeClass* (*)();
using TargoPrzegladarkaTransakcjiFn = TargoPrzegladarkaTransakcjiClass* (*)();
template <class Record> using RecordClassFn = RecordClass<Record>* (*)();
} // namespace marketplace
