// The exported class functions of the Layouter library and the objects behind them. Every
// other symbol of the library is hidden.
#include "layout/Layouter.h"

#include "layout/Dokument.h"
#include "layout/Druk.h"
#include "layout/Elementy.h"
#include "layout/Geometria.h"
#include "layout/Kontekst.h"
#include "layout/Tresc.h"

#include <functional>

// extern "C" keeps these function names unmangled, so a host can find them by exactly these names.
#define LAYOUTER_EKSPORT extern "C" __attribute__((visibility("default")))

namespace {

using namespace layouter;

// A class descriptor made of a name, an optional superclass and a factory. With no factory, nowy
// returns null and the class makes no objects.
class KlasaLayoutera : public Klasa {
public:
    KlasaLayoutera(const char* nazwa, const Klasa* nadklasa, std::function<Obiekt*(const Klasa*)> fabryka)
        : nazwa_(nazwa), nadklasa_(nadklasa), fabryka_(std::move(fabryka)) {}
    const char* nazwa() const override { return nazwa_; }
    const Klasa* nadklasa() const override { return nadklasa_; }
    // The factory receives this descriptor, so the object it makes can report its class.
    Obiekt* nowy() const override { return fabryka_ ? fabryka_(this) : nullptr; }

private:
    const char* nazwa_;
    const Klasa* nadklasa_;
    std::function<Obiekt*(const Klasa*)> fabryka_;
};

// An engine object behind the plain object face.
template <class T> class ObiektSilnika : public Obiekt {
public:
    // The wrapper owns a default-constructed engine object, which is destroyed together with the
    // wrapper.
    explicit ObiektSilnika(const Klasa* k) : klasa_(k), obiekt_(std::make_unique<T>()) {}
    const Klasa* klasa() const override { return klasa_; }
    // zwolnij uses delete this, so every object must be made with new, as all the factories here
    // do.
    void zwolnij() override { delete this; }

private:
    const Klasa* klasa_;
    std::unique_ptr<T> obiekt_;
};

class ObiektKontekstu final : public IKontekstWydruku {
public:
    // Forwards every call to its own engine context. Init and UstawWartosc return this so a host
    // can chain calls.
    explicit ObiektKontekstu(const Klasa* k) : klasa_(k) {}
    const Klasa* klasa() const override { return klasa_; }
    void zwolnij() override { delete this; }
    IKontekstWydruku* Init() override {
        k_.Init();
        return this;
    }
    IKontekstWydruku* UstawWartosc(const QString& n, const QVariant& w) override {
        k_.UstawWartosc(n, w);
        return this;
    }
    QVariant Przetworz(const QString& n) const override { return k_.Przetworz(n); }
    bool CzyJest(const QString& n) const override { return k_.CzyJest(n); }
    QString cProponowanaNazwa() const override { return k_.cProponowanaNazwa; }
    void ustawProponowanaNazwa(const QString& n) override { k_.cProponowanaNazwa = n; }
    const layout::KontekstWydruku& silnik() const { return k_; }

private:
    const Klasa* klasa_;
    layout::KontekstWydruku k_;
};

const Klasa* klasaKontekstu();

// The engine's context behind a host's object; a context this library did not make has
// nothing to read and counts as an empty one.
const layout::KontekstWydruku* kontekstSilnika(IKontekstWydruku* k) {
    if (auto* o = jako<ObiektKontekstu>(k, klasaKontekstu())) return &o->silnik();
    return nullptr;
}

layout::OpcjeWydruku opcjeSilnika(const OpcjeWydruku* o) {
    // The fields are copied one by one. przestrzen is not copied, so it stays null and the engine
    // picks its space from the file or printer fields.
    layout::OpcjeWydruku w;
    if (o) {
        w.plikPdf = o->plikPdf;
        w.drukarka = o->drukarka;
        w.trybDrukowania = o->trybDrukowania;
        w.zacieniowanie = o->zacieniowanie;
    }
    return w;
}

WynikWydruku wynikDlaGospodarza(const layout::WynikWydruku& w) { return {w.udany, w.przyczyna}; }

class ObiektWygladu final : public IWygladWydruku {
public:
    explicit ObiektWygladu(const Klasa* k) : klasa_(k) {}
    const Klasa* klasa() const override { return klasa_; }
    void zwolnij() override { delete this; }
    IWygladWydruku* Init() override {
        w_.Init();
        return this;
    }
    bool WczytajZPliku(const QString& sciezka) override { return w_.WczytajZPliku(sciezka); }
    WynikWydruku Drukuj(IKontekstWydruku* kontekst, const OpcjeWydruku* opcje) override {
        const layout::OpcjeWydruku o = opcjeSilnika(opcje);
        // The converted options are passed only when the host gave any, so the engine still sees
        // null for no options. kontekstSilnika may give null, which goes to the engine as is.
        return wynikDlaGospodarza(w_.Drukuj(kontekstSilnika(kontekst), opcje ? &o : nullptr));
    }
    WynikWydruku DrukujListe(const QList<IKontekstWydruku*>& konteksty, const OpcjeWydruku* opcje) override {
        std::vector<const layout::KontekstWydruku*> lista;
        // Each host context maps to one entry, with a null entry for one this library did not
        // make, so positions match the host's list.
        for (IKontekstWydruku* k : konteksty) lista.push_back(kontekstSilnika(k));
        const layout::OpcjeWydruku o = opcjeSilnika(opcje);
        return wynikDlaGospodarza(w_.Drukuj(lista, opcje ? &o : nullptr));
    }
    int liczbaStron() const override { return int(w_.strony().size()); }

private:
    const Klasa* klasa_;
    layout::WygladWydruku w_;
};

// Unlike the generic descriptor, this one also offers Test, which a host calls on the class itself
// without making an object.
class KlasaWygladu final : public IKlasaWygladuWydruku {
public:
    const char* nazwa() const override { return "WygladWydruku"; }
    const Klasa* nadklasa() const override { return nullptr; }
    Obiekt* nowy() const override { return new ObiektWygladu(this); }
    WynikWydruku Test(const QString* sciezka, const OpcjeWydruku* opcje) const override {
        const layout::OpcjeWydruku o = opcjeSilnika(opcje);
        return wynikDlaGospodarza(layout::WygladWydruku::Test(sciezka, opcje ? &o : nullptr));
    }
};

class ObiektTresci final : public IWygladWydrukuTresc {
public:
    explicit ObiektTresci(const Klasa* k) : klasa_(k) {}
    const Klasa* klasa() const override { return klasa_; }
    void zwolnij() override { delete this; }
    IWygladWydrukuTresc* Init(const QString& tekst) override {
        t_.Init(tekst);
        return this;
    }
    QString Przetworz(IKontekstWydruku* kontekst) const override {
        const layout::KontekstWydruku* k = kontekstSilnika(kontekst);
        // A function-local static empty context is built once and stands in for a null or foreign
        // context on every call.
        static const layout::KontekstWydruku pusty;
        return t_.Przetworz(k ? *k : pusty);
    }

private:
    const Klasa* klasa_;
    layout::WygladWydrukuTresc t_;
};

// The geometry context made by a host on its own: no print context, the layout document's
// default sizes.
struct GeometriaDomyslna : layout::KontekstWygladuWydruku {
    // Built with no print context and fixed sizes, so an object made by the exported factory works
    // with no setup.
    GeometriaDomyslna() : KontekstWygladuWydruku(nullptr, {2100, 2900}, {0, 0}, {2110, 2960}) {}
};

// Gives a factory for engine types with no face of their own; each object is wrapped in
// ObiektSilnika.
template <class T> std::function<Obiekt*(const Klasa*)> fabryka() {
    return [](const Klasa* k) -> Obiekt* { return new ObiektSilnika<T>(k); };
}

const Klasa* klasaKontekstu() {
    // A function-local static is constructed once on first call, so every call returns the same
    // address. That pointer is what kontekstSilnika passes to jako.
    static const KlasaLayoutera k("KontekstWydruku", nullptr,
                                  [](const Klasa* kl) -> Obiekt* { return new ObiektKontekstu(kl); });
    return &k;
}

const Klasa* klasaElementu() {
    // The element base has no factory, so nowy on it returns null.
    static const KlasaLayoutera k("WygladWydrukuElement", nullptr, nullptr);
    return &k;
}

const Klasa* klasaBloku() {
    // Its superclass is the element descriptor. WWE_Jesli and WWE_KompresujPionowo below name this
    // block descriptor as theirs.
    static const KlasaLayoutera k("WWE_Blok", klasaElementu(), fabryka<layout::WWE_Blok>());
    return &k;
}

} // namespace

// Returns the same descriptor as klasaKontekstu, so contexts a host makes through it are the ones
// kontekstSilnika accepts.
LAYOUTER_EKSPORT const Klasa* KONTEKSTWYDRUKU() { return klasaKontekstu(); }

LAYOUTER_EKSPORT const Klasa* KONTEKSTWYGLADUWYDRUKU() {
    // Each object made here wraps a GeometriaDomyslna.
    static const KlasaLayoutera k("KontekstWygladuWydruku", nullptr, fabryka<GeometriaDomyslna>());
    return &k;
}

LAYOUTER_EKSPORT const Klasa* WYGLADWYDRUKU() {
    // This is a KlasaWygladu, so the host can call Test through the pointer it gets here.
    static const KlasaWygladu k;
    return &k;
}

// Shares its descriptor with klasaElementu, so the superclass pointers of the element classes
// equal the pointer the host gets here.
LAYOUTER_EKSPORT const Klasa* WYGLADWYDRUKUELEMENT() { return klasaElementu(); }

LAYOUTER_EKSPORT const Klasa* WYGLADWYDRUKUSTRONA() {
    static const KlasaLayoutera k("WygladWydrukuStrona", nullptr, fabryka<layout::WygladWydrukuStrona>());
    return &k;
}

LAYOUTER_EKSPORT const Klasa* WYGLADWYDRUKUTRESC() {
    static const KlasaLayoutera k("WygladWydrukuTresc", nullptr,
                                  [](const Klasa* kl) -> Obiekt* { return new ObiektTresci(kl); });
    return &k;
}

LAYOUTER_EKSPORT const Klasa* WYGLADWYDRUKUTRESCELEMENT() {
    static const KlasaLayoutera k("WygladWydrukuTrescElement", nullptr, fabryka<layout::WygladWydrukuTrescElement>());
    return &k;
}

LAYOUTER_EKSPORT const Klasa* WWE_BLOK() { return klasaBloku(); }

// Each expansion defines an exported function with its own static descriptor. #TYP turns the type
// name into the class name, so WWE_Tekst is named "WWE_Tekst".
#define LAYOUTER_KLASA(FUNKCJA, TYP, NADKLASA)                                                                        \
    LAYOUTER_EKSPORT const Klasa* FUNKCJA() {                                                                         \
        static const KlasaLayoutera k(#TYP, NADKLASA, fabryka<layout::TYP>());                                       \
        return &k;                                                                                                    \
    }

// The row, field and header classes get no superclass. The rest descend from the element
// descriptor, except WWE_Jesli and WWE_KompresujPionowo, which descend from the block.
LAYOUTER_KLASA(WWE_DOSTEPNYOBSZAR, WWE_DostepnyObszar, klasaElementu())
LAYOUTER_KLASA(WWE_FORMULARZTABELA, WWE_FormularzTabela, klasaElementu())
LAYOUTER_KLASA(WWE_FORMULARZTABELA_WIERSZ, WWE_FormularzTabela_Wiersz, nullptr)
LAYOUTER_KLASA(WWE_FORMULARZTABELA_WIERSZ_POLE, WWE_FormularzTabela_Wiersz_Pole, nullptr)
LAYOUTER_KLASA(WWE_FORMULARZTABELA_WIERSZ_NAGLOWEK, WWE_FormularzTabela_Wiersz_Naglowek, nullptr)
LAYOUTER_KLASA(WWE_JESLI, WWE_Jesli, klasaBloku())
LAYOUTER_KLASA(WWE_KOMPRESUJPIONOWO, WWE_KompresujPionowo, klasaBloku())
LAYOUTER_KLASA(WWE_PROSTOKAT, WWE_Prostokat, klasaElementu())
LAYOUTER_KLASA(WWE_PRZESUN, WWE_Przesun, klasaElementu())
LAYOUTER_KLASA(WWE_TABELA, WWE_Tabela, klasaElementu())
LAYOUTER_KLASA(WWE_TABELA_WIERSZ, WWE_Tabela_Wiersz, nullptr)
LAYOUTER_KLASA(WWE_TABELA_WIERSZ_POLE, WWE_Tabela_Wiersz_Pole, nullptr)
LAYOUTER_KLASA(WWE_TEKST, WWE_Tekst, klasaElementu())
LAYOUTER_KLASA(WWE_USTAW, WWE_Ustaw, klasaElementu())
LAYOUTER_KLASA(WWE_WLINII, WWE_WLinii, klasaElementu())
