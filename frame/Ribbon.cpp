/*
 * Builds and runs the main window's ribbon. Wstazka lays groups out in one band, and each
 * GrupaWstazki holds a row of PrzyciskWstazki above a grey caption. A button carries three
 * optional callbacks: istnieje and canActivate decide its enabled state, and activate is its
 * action. The band refreshes every button when the mouse enters it, after each click, and when the
 * program asks. zbudujWstazke wires the file buttons to the context's controller or the main
 * window, and most other buttons to polecenia() commands that need an initialised set.
 */
#include "frame/Ribbon.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Pictures.h"
#include "frame/Polecenia.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "suite/gui/Guarded.h"
#include "suite/gui/Scale.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace frame {

namespace {
// suite::scaledSize scales these units, so the icons grow with the window scale.
constexpr int kIkona = 32;  // picture size in logical units
constexpr int kStopka = 18; // the group title's footer
const QColor kKolorStopki(195, 195, 195);

// An initialised set is open.
bool zestawOtwarty() {
    const engine::FormularzZestawienie* z = engine::session().oAktywneZestawienie.get();
    return z && z->Zainicjalizowany();
}

// Null before start() and after the Program's destructor has cleared it, which is why every caller
// checks.
document::Serializator* kontroler() {
    return context().Serializator;
}
} // namespace

// Both pixmaps come from image, the second made with the grey flag set.
PrzyciskWstazki::PrzyciskWstazki(QWidget* rodzic, const QString& nazwa, int image_, int imageDisabled_)
    : QToolButton(rodzic), image(image_), imageDisabled(imageDisabled_) {
    setText(nazwa);
    // An empty caption gives an icon-only button, as the E-Deklaracje group's single button has.
    setToolButtonStyle(nazwa.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    // With NoFocus, a click leaves keyboard focus where it was, for example in a form field.
    setFocusPolicy(Qt::NoFocus);
    const QSize px = suite::scaledSize({kIkona, kIkona});
    setIconSize(px);
    QIcon ikona(obrazekWstazki(image, false, px));
    // The disabled picture is the same sign in grey.
    ikona.addPixmap(obrazekWstazki(image, true, px), QIcon::Disabled);
    // Every button fills its group's height, so that the groups' titles line up.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setIcon(ikona);
    // A refused click only refreshes this button. A run click is followed by a refresh of the
    // whole ribbon, found two parents up (group, then band). dynamic_cast yields null when the
    // button sits elsewhere.
    connect(this, &QToolButton::clicked, this, [this] {
        // The state may have changed since the ribbon last looked.
        if (!moznaUruchomic()) {
            odswiez();
            return;
        }
        if (activate) suite::chronione([this] { activate(*this); });
        if (auto* w = dynamic_cast<Wstazka*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
            w->odswiez();
    });
}

bool PrzyciskWstazki::moznaUruchomic() const {
    // A missing callback counts as true. For example, with no istnieje and a canActivate that
    // returns false, the result is false.
    return (!istnieje || istnieje()) && (!canActivate || canActivate());
}

void PrzyciskWstazki::odswiez() {
    const bool jest = !istnieje || istnieje();
    setEnabled(moznaUruchomic());
    // The hint appears only when the command has no target. A button disabled merely by its
    // condition shows no hint.
    setToolTip(jest ? QString() : niedostepnePolecenie());
}

GrupaWstazki::GrupaWstazki(QWidget* rodzic, const QString& nazwa) : QFrame(rodzic), nazwa_(nazwa) {
    setFrameShape(QFrame::StyledPanel);
    auto* u = new QVBoxLayout(this);
    // The bottom margin is 0 so the caption reaches the frame's lower edge.
    u->setContentsMargins(2, 2, 2, 0);
    u->setSpacing(0);
    rzad_ = new QHBoxLayout;
    rzad_->setSpacing(2);
    // The row's stretch of 1 takes all spare height, while the caption below keeps a fixed height.
    u->addLayout(rzad_, 1);
    auto* stopka = new QLabel(nazwa, this);
    stopka->setAlignment(Qt::AlignCenter);
    stopka->setFixedHeight(suite::scaled(kStopka));
    stopka->setAutoFillBackground(true);
    QPalette p = stopka->palette();
    p.setColor(QPalette::Window, kKolorStopki);
    stopka->setPalette(p);
    u->addWidget(stopka);
}

PrzyciskWstazki* GrupaWstazki::dodaj(const QString& nazwa, int image, int imageDisabled) {
    auto* b = new PrzyciskWstazki(this, nazwa, image, imageDisabled);
    rzad_->addWidget(b);
    // The list keeps calling order, which is both the left-to-right order and the order przycisk()
    // searches.
    przyciski_ << b;
    return b;
}

Wstazka::Wstazka(QWidget* rodzic) : QFrame(rodzic) {
    setFixedHeight(suite::scaled(kWysokosc));
    pasek_ = new QHBoxLayout(this);
    pasek_->setContentsMargins(2, 2, 2, 2);
    pasek_->setSpacing(4);
    // The trailing stretch keeps the groups packed to the left.
    pasek_->addStretch(1);
}

GrupaWstazki* Wstazka::dodajGrupe(const QString& nazwa) {
    auto* g = new GrupaWstazki(this, nazwa);
    // Each group is inserted just before the stretch, so groups appear in calling order.
    pasek_->insertWidget(pasek_->count() - 1, g);
    grupy_ << g;
    return g;
}

PrzyciskWstazki* Wstazka::przycisk(const QString& grupa, const QString& nazwa) const {
    // Returns the first match, comparing captions exactly. The icon-only button is found with an
    // empty caption.
    for (GrupaWstazki* g : grupy_)
        if (g->nazwa() == grupa)
            for (PrzyciskWstazki* b : g->przyciski())
                if (b->text() == nazwa) return b;
    return nullptr;
}

void Wstazka::odswiez() {
    for (GrupaWstazki* g : grupy_)
        for (PrzyciskWstazki* b : g->przyciski())
            b->odswiez();
}

// The state may have changed while the mouse was away, so buttons are refreshed on entry.
void Wstazka::enterEvent(QEnterEvent* e) {
    odswiez();
    QFrame::enterEvent(e);
}

QString adresWyszukiwarkiOpp() {
    return QStringLiteral("https://www.podatki.gov.pl/pp/wyszukiwarki/wyszukiwarka-opp");
}

void zbudujWstazke(Wstazka& w, Okno& okno) {
    // The command is looked up through polecenia() at each click and each refresh. A condition is
    // attached only when a set is needed.
    auto zPoleceniem = [](PrzyciskWstazki* b, Polecenie p, bool potrzebnyZestaw) {
        b->activate = [p](PrzyciskWstazki&) { polecenia().uruchom(p); };
        b->istnieje = [p] { return polecenia().dostepne(p); };
        if (potrzebnyZestaw) b->canActivate = zestawOtwarty;
    };

    GrupaWstazki* plik = w.dodajGrupe(QStringLiteral("Plik"));
    plik->dodaj(QStringLiteral("Nowy"), 6)->activate = [](PrzyciskWstazki&) {
        // New and Open work without an open set. They do nothing when there is no controller.
        if (document::Serializator* s = kontroler()) s->Nowy();
    };
    plik->dodaj(QString::fromUtf8("Otwórz"), 170)->activate = [](PrzyciskWstazki&) {
        if (document::Serializator* s = kontroler()) s->Otworz();
    };
    PrzyciskWstazki* zapisz = plik->dodaj(QStringLiteral("Zapisz"), 48, 173);
    // The lambdas hold okno by reference, so the main window has to outlive these buttons.
    zapisz->activate = [&okno](PrzyciskWstazki& b) { okno.Zapisz(&b); };
    zapisz->canActivate = zestawOtwarty;
    PrzyciskWstazki* drukuj = plik->dodaj(QStringLiteral("Drukuj"), 4, 174);
    drukuj->activate = [&okno](PrzyciskWstazki& b) { okno.Drukuj(&b); };
    drukuj->canActivate = zestawOtwarty;
    plik->dodaj(QStringLiteral("Opcje"), 157)->activate = [&okno](PrzyciskWstazki& b) { okno.Opcje(&b); };

    GrupaWstazki* dane = w.dodajGrupe(QStringLiteral("Dane"));
    zPoleceniem(dane->dodaj(QStringLiteral("Dane osobowe"), 79, 175), Polecenie::DaneOsobowe, true);
    zPoleceniem(dane->dodaj(QString::fromUtf8("Urzędy skarbowe"), 121, 176), Polecenie::UrzedySkarbowe, true);
    zPoleceniem(dane->dodaj(QStringLiteral("PIT-11, PIT-40A/11A"), 50, 177), Polecenie::Pit11, true);
    zPoleceniem(dane->dodaj(QStringLiteral("Importuj"), 23, 178), Polecenie::Importuj, true);

    GrupaWstazki* odliczenia = w.dodajGrupe(QStringLiteral("Odliczenia"));
    zPoleceniem(odliczenia->dodaj(QStringLiteral("Internet"), 126, 179), Polecenie::Internet, true);
    zPoleceniem(odliczenia->dodaj(QStringLiteral("Dzieci"), 172, 184), Polecenie::Dzieci, true);

    GrupaWstazki* opp = w.dodajGrupe(QStringLiteral("1% podatku"));
    zPoleceniem(opp->dodaj(QStringLiteral("Wybierz"), 171, 181), Polecenie::WybierzOpp, true);
    opp->dodaj(QStringLiteral("Wyszukaj"), 182)->activate = [](PrzyciskWstazki&) {
        QDesktopServices::openUrl(QUrl(adresWyszukiwarkiOpp()));
    };

    GrupaWstazki* edek = w.dodajGrupe(QStringLiteral("E-Deklaracje"));
    zPoleceniem(edek->dodaj(QString(), 116, 183), Polecenie::EDeklaracje, true);

    GrupaWstazki* pomoc = w.dodajGrupe(QStringLiteral("Pomoc"));
    // Update needs no open set, so it gets no condition.
    zPoleceniem(pomoc->dodaj(QStringLiteral("Aktualizacja"), 34), Polecenie::Aktualizacja, false);
    pomoc->dodaj(QStringLiteral("Pomoc"), 49)->activate = [](PrzyciskWstazki&) {
        // The program's own technical facts, for a call to the support line.
        const FrameContext& c = context();
        // Without an edition in the context, the button shows nothing.
        if (!c.edition) return;
        suite::POWIADOMIENIE(c.edition->programTitle + QStringLiteral("\r\nWersja ") +
                             c.edition->versionText + QStringLiteral("\r\nFolder programu: ") +
                             c.folders.KatalogProgramu);
    };

    // A final refresh, so the first states match the program's state before the mouse ever enters
    // the band.
    w.odswiez();
}

} // namespace frame
