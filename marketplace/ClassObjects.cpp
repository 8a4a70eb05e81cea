/*
 * Defines one class object per exported class, each giving its class name and a create method that
 * builds the matching module, dialog, client, window or record. The Targo class object fills the
 * shared plugin context with the host and a web API client, and the login class object can create
 * a dialog only after that has happened. Each accessor function at the end returns a
 * function-local static, built on its first call and then shared by every caller.
 */
#include "marketplace/ClassObjects.h"

#include "marketplace/Login.h"
#include "marketplace/Plugin.h"
#include "marketplace/Sprzedane.h"
#include "marketplace/Transakcje.h"
#include "marketplace/WebApi.h"

namespace marketplace {

namespace {

class TargoModule final : public Modul {
public:
    QString nazwa() const override { return QStringLiteral("Targo"); }
};

class TargoClassObject final : public TargoClass {
public:
    QString className() const override { return QStringLiteral("Targo"); }
    std::unique_ptr<Modul> create() const override { return std::make_unique<TargoModule>(); }
    // Each call replaces the context's web API client with a new one for this host, destroying the
    // previous client.
    void inicjalizujZmienne(suite::HostContext& host) const override {
        PluginContext& p = plugin();
        p.host = &host;
        p.oTargoWebApi = std::make_unique<TargoWebApiClient>(host);
    }
    // Stores the pointer as given; other code, such as the customer lookup, reads it back from the
    // plugin context.
    void ustawProgram(Tervalo* program) const override { plugin().program = program; }
    // The client stays owned by the plugin context; null until inicjalizujZmienne has run.
    TargoWebApi* oTargoWebApi() const override { return plugin().oTargoWebApi.get(); }
};

class TargoLogowanieClassObject final : public TargoLogowanieClass {
public:
    QString className() const override { return QStringLiteral("TargoLogowanie"); }
    std::unique_ptr<TargoLogowanie> create() const override {
        PluginContext& p = plugin();
        // Before inicjalizujZmienne there is no host or client to hand the dialog, so no dialog is
        // made and null is returned.
        if (!p.host || !p.oTargoWebApi) return nullptr;
        return std::make_unique<TargoLogowanieDialog>(*p.host, *p.oTargoWebApi);
    }
    bool JestZalogowany() const override { return zalogowanyLubZaloguj(); }
};

class TargoWebApiClassObject final : public TargoWebApiClass {
public:
    QString className() const override { return QStringLiteral("TargoWebApi"); }
    // Unlike the client held in the plugin context, this one belongs to the caller and is made for
    // the host passed here.
    std::unique_ptr<TargoWebApi> create(suite::HostContext& host) const override {
        return std::make_unique<TargoWebApiClient>(host);
    }
};

class TargoSprzedaneClassObject final : public TargoSprzedaneClass {
public:
    QString className() const override { return QStringLiteral("TargoSprzedane"); }
    TargoSprzedane* create(QWidget* parent) const override {
        // A window whose init fails is deleted here, so the caller gets either an initialised
        // window or null.
        auto* okno = new TargoSprzedaneOkno(parent);
        if (okno->init()) return okno;
        delete okno;
        return nullptr;
    }
};

class TargoTransakcjeClassObject final : public TargoTransakcjeClass {
public:
    QString className() const override { return QStringLiteral("TargoTransakcje"); }
    // Construction and any failure are left to TargoTransakcjeOkno::nowe.
    TargoTransakcje* create(QWidget* parent) const override { return TargoTransakcjeOkno::nowe(parent); }
};

class TargoPrzegladarkaTransakcjiClassObject final : public TargoPrzegladarkaTransakcjiClass {
public:
    QString className() const override { return QStringLiteral("TargoPrzegladarkaTransakcji"); }
    TargoPrzegladarkaTransakcji* create(QWidget* parent) const override {
        return new TargoPrzegladarkaTransakcjiWidok(parent);
    }
};

template <class Record> class RecordClassObject final : public RecordClass<Record> {
public:
    // The class name comes from a Latin-1 literal given at construction.
    explicit RecordClassObject(const char* name) : name_(QString::fromLatin1(name)) {}
    QString className() const override { return name_; }
    // Every call returns a fresh default-constructed record.
    Record create() const override { return Record{}; }

private:
    QString name_;
};

} // namespace

TargoClass& targoClass() {
    // Function-local static: built on the first call, with initialisation that C++11 and later
    // make thread-safe, and the same object lives until static destruction.
    static TargoClassObject c;
    return c;
}
TargoLogowanieClass& targoLogowanieClass() {
    static TargoLogowanieClassObject c;
    return c;
}
TargoWebApiClass& targoWebApiClass() {
    static TargoWebApiClassObject c;
    return c;
}
RecordClass<TargoPostBuyForm>& targoPostBuyFormClass() {
    // The class name given here is the record type's name.
    static RecordClassObject<TargoPostBuyForm> c("TargoPostBuyForm");
    return c;
}
RecordClass<TargoPostBuyFormAddress>& targoPostBuyFormAddressClass() {
    static RecordClassObject<TargoPostBuyFormAddress> c("TargoPostBuyFormAddress");
    return c;
}
RecordClass<TargoPostBuyFormItem>& targoPostBuyFormItemClass() {
    static RecordClassObject<TargoPostBuyFormItem> c("TargoPostBuyFormItem");
    return c;
}
RecordClass<TargoSellItem>& targoSellItemClass() {
    static RecordClassObject<TargoSellItem> c("TargoSellItem");
    return c;
}
RecordClass<TargoSoldItem>& targoSoldItemClass() {
    static RecordClassObject<TargoSoldItem> c("TargoSoldItem");
    return c;
}

TargoSprzedaneClass& targoSprzedaneClass() {
    static TargoSprzedaneClassObject c;
    return c;
}
TargoTransakcjeClass& targoTransakcjeClass() {
    static TargoTransakcjeClassObject c;
    return c;
}
TargoPrzegladarkaTransakcjiClass& targoPrzegladarkaTransakcjiClass() {
    static TargoPrzegladarkaTransakcjiClassObject c;
    return c;
}

} // namespace marketplace
