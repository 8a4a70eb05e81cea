#include "suite/gui/Kreator.h"

#include "suite/gui/Guarded.h"
#include "suite/gui/PolaKreatora.h"
#include "suite/gui/Scale.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

namespace suite {

KrokKreatora& KrokKreatora::ustawID(const QString& id) {
    id_ = id;
    return *this;
}

KrokKreatora& KrokKreatora::ustawObecny(std::function<void()> ponownie) {
    ponownie_ = std::move(ponownie);
    return *this;
}

KrokKreatora& KrokKreatora::dodajLinie(const QString& tekst) {
    linie_ << tekst;
    return *this;
}

KrokKreatora& KrokKreatora::dodajTakNie(const QString& pierwszy, const QString& drugi) {
    maWybor_ = true;
    pierwszy_ = pierwszy.isEmpty() ? QStringLiteral("&Tak") : pierwszy;
    drugi_ = drugi.isEmpty() ? QStringLiteral("&Nie") : drugi;
    return *this;
}

KrokKreatora& KrokKreatora::dodajTakNie(const QString& pierwszy, const QString& drugi, int klawiszPierwszy,
                                        int klawiszDrugi) {
    dodajTakNie(pierwszy, drugi);
    klawiszPierwszy_ = klawiszPierwszy;
    klawiszDrugi_ = klawiszDrugi;
    return *this;
}

KrokKreatora& KrokKreatora::dodajPole(PoleKreatora* pole) { return dodajDoPol({}, pole); }

KrokKreatora& KrokKreatora::dodajDoPol(const QString& idPola, PoleKreatora* pole) {
    pola_.emplace_back(idPola, pole);
    return *this;
}

void KrokKreatora::dalej() { kreator_.dalej(); }

KrokKreatora& KrokKreatora::ustawGdyOtwarty(std::function<void()> gdyOtwarty) {
    gdyOtwarty_ = std::move(gdyOtwarty);
    return *this;
}

KrokKreatora& KrokKreatora::ustawNie() {
    odpowiedz_ = false;
    return *this;
}

KrokKreatora& KrokKreatora::dodajElement(QWidget* element) {
    element_ = element;
    return *this;
}

QWidget* KrokKreatora::element() const { return element_; }

KrokKreatora& KrokKreatora::ustawDalej(std::function<void(std::optional<bool>)> dalej) {
    dalej_ = std::move(dalej);
    return *this;
}

KrokKreatora& KrokKreatora::ustawKoniec() {
    ostatni_ = true;
    return *this;
}

KrokKreatora& KrokKreatora::zablokujWstecz() {
    bezWstecz_ = true;
    if (kreator_.krok_.get() == this)
        if (const auto blok = kreator_.poZmianieWstecz) blok();
    return *this;
}

KrokKreatora& KrokKreatora::utworz() {
    utworzony_ = true;
    if (maWybor_) {
        const auto byla = kreator_.odpowiedzi_.find(id_);
        if (byla != kreator_.odpowiedzi_.end()) odpowiedz_ = byla->second;
    }
    kreator_.zmieniono();
    if (const auto blok = gdyOtwarty_) blok();
    return *this;
}

Kreator::Kreator(QString tytul, QString naglowek)
    : tytul_(std::move(tytul)), naglowek_(std::move(naglowek)) {}

namespace {
// A step's widget that no window took over goes with its step.
void usunElementKroku(const QPointer<QWidget>& e) {
    if (e && !e->parent()) delete e.data();
}
} // namespace

Kreator::~Kreator() {
    if (krok_) usunElementKroku(krok_->element_);
}

KrokKreatora& Kreator::nowyKrok() {
    if (krok_) {
        usunElementKroku(krok_->element_);
        stare_.push_back(std::move(krok_));
    }
    krok_.reset(new KrokKreatora(*this));
    return *krok_;
}

std::optional<bool> Kreator::dozor(const QString& id) const {
    if (krok_ && krok_->id_ == id && krok_->odpowiedz_) return krok_->odpowiedz_;
    const auto it = odpowiedzi_.find(id);
    if (it == odpowiedzi_.end()) return std::nullopt;
    return it->second;
}

std::optional<OdpowiedzPola> Kreator::dozor(const QString& id, const QString& idPola) const {
    const auto krok = odpowiedziPol_.find(id);
    if (krok == odpowiedziPol_.end()) return std::nullopt;
    const auto pole = krok->second.find(idPola);
    if (pole == krok->second.end()) return std::nullopt;
    return pole->second;
}

void Kreator::wybierz(bool pierwszy) {
    if (!krok_ || !krok_->maWybor_) return;
    krok_->odpowiedz_ = pierwszy;
    odpowiedzi_[krok_->id_] = pierwszy;
}

void Kreator::dalej() {
    if (!otwarty_ || !krok_) return;
    KrokKreatora* k = krok_.get();
    // A field whose text reads as no value keeps the step: nothing typed is taken as empty.
    std::vector<PoleKreatora*> wpisane;
    for (const auto& [idPola, pole] : k->pola_)
        wpisane.push_back(pole.data());
    if (!polaPoprawne(wpisane)) return;
    if (k->odpowiedz_) odpowiedzi_[k->id_] = *k->odpowiedz_;
    // This step's answers replace the ones from its earlier showing, before the block reads them.
    auto& pola = odpowiedziPol_[k->id_];
    pola.clear();
    for (const auto& [idPola, pole] : k->pola_) {
        if (!pole) continue;
        OdpowiedzPola o{pole->pobierzDana()};
        if (const auto* lista = dynamic_cast<const POLEZWIJANE*>(pole.data())) o.indeks = lista->indeks();
        if (o.wartosc.isValid()) pola[idPola] = o;
    }
    if (const auto zniszcz = k->bZniszcz) zniszcz();
    const bool ostatni = k->ostatni_;
    // Back can return here as soon as the next step is shown (the window asks while the block
    // builds it), and only when another step took this one's place.
    if (!ostatni) historia_.push_back({k->id_, k->ponownie_});
    const std::size_t wHistorii = historia_.size();
    // A copy: the block builds the next step, which replaces this one.
    try {
        if (const auto blok = k->dalej_) blok(k->odpowiedz_);
    } catch (...) {
        wycofaj(k);
        if (!ostatni && krok_.get() == k && historia_.size() == wHistorii) historia_.pop_back();
        throw;
    }
    if (!ostatni && krok_.get() == k && historia_.size() == wHistorii) historia_.pop_back();
    // A final step whose block built another step goes on to it (a warning marked final before
    // the step that writes); otherwise it ends the wizard.
    if (ostatni && krok_.get() == k) zamknij();
    stare_.clear();
}

bool Kreator::mozeDalej() const {
    return !krok_ || !krok_->maWybor_ || krok_->odpowiedz_.has_value();
}

void Kreator::wstecz() {
    if (!otwarty_ || !mozeWstecz()) return;
    if (krok_ && krok_->odpowiedz_) odpowiedzi_[krok_->id_] = *krok_->odpowiedz_;
    if (krok_)
        if (const auto zniszcz = krok_->bZniszcz) zniszcz();
    const Byly byly = historia_.back();
    historia_.pop_back();
    KrokKreatora* k = krok_.get();
    try {
        if (byly.ponownie) byly.ponownie();
    } catch (...) {
        wycofaj(k);
        if (krok_.get() == k) historia_.push_back(byly);
        throw;
    }
    stare_.clear();
}

void Kreator::wycofaj(KrokKreatora* k) {
    // A step the block finished stays; one it only began goes, and `k` is on display again.
    if (krok_.get() != k && !(krok_ && krok_->utworzony_)) {
        for (auto it = stare_.begin(); it != stare_.end(); ++it) {
            if (it->get() != k) continue;
            if (krok_) usunElementKroku(krok_->element_);
            krok_ = std::move(*it);
            stare_.erase(it);
            break;
        }
    }
    stare_.clear();
}

void Kreator::anuluj() {
    anulowany_ = true;
    zamknij();
}

void Kreator::zamknij() {
    if (!otwarty_) return;
    otwarty_ = false;
    zmieniono();
}

void Kreator::zmieniono() {
    if (poZmianie) poZmianie();
}

void Kreator::uruchom() {
    if (otwarty_) oknoKreatora().pokaz(*this);
    otwarty_ = false;
}

namespace {

std::unique_ptr<OknoKreatora>& zainstalowaneOkno() {
    static std::unique_ptr<OknoKreatora> o = std::make_unique<SkryptKreatora>();
    return o;
}

} // namespace

OknoKreatora& oknoKreatora() { return *zainstalowaneOkno(); }

std::unique_ptr<OknoKreatora> setOknoKreatora(std::unique_ptr<OknoKreatora> okno) {
    std::unique_ptr<OknoKreatora> stare = std::move(zainstalowaneOkno());
    zainstalowaneOkno() = std::move(okno);
    return stare;
}

void SkryptKreatora::pokaz(Kreator& k) {
    const KrokKreatora* ostatni = nullptr;
    const auto zapisz = [&] {
        if (k.otwarty() && k.oKrok() && k.oKrok() != ostatni) kroki << (ostatni = k.oKrok())->id();
    };
    zapisz();
    while (k.otwarty()) {
        if (ruchy.empty()) {
            k.anuluj();
            break;
        }
        const Ruch r = ruchy.front();
        ruchy.pop_front();
        switch (r) {
        case Ruch::Pierwszy: k.wybierz(true); break;
        case Ruch::Drugi: k.wybierz(false); break;
        case Ruch::Dalej: k.dalej(); break;
        case Ruch::Wstecz: k.wstecz(); break;
        case Ruch::Anuluj: k.anuluj(); break;
        }
        zapisz();
    }
}

void QtOknoKreatora::pokaz(Kreator& k) {
    QDialog d;
    d.setWindowTitle(k.tytul());
    auto* uklad = new QVBoxLayout(&d);
    // Narrow margins: a step's page is 530 wide and the window 545.
    uklad->setContentsMargins(7, 7, 7, 7);
    // The wizard's heading over every step, parted from the step by a rule; a long one wraps
    // rather than widen the window, which the steps size.
    int poNaglowku = 0;
    if (!k.naglowek().isEmpty()) {
        auto* naglowek = new QLabel(k.naglowek());
        naglowek->setObjectName(QStringLiteral("Naglowek"));
        QFont f = naglowek->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        naglowek->setFont(f);
        naglowek->setWordWrap(true);
        naglowek->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* kreska = new QFrame;
        kreska->setFrameShape(QFrame::HLine);
        kreska->setFrameShadow(QFrame::Sunken);
        uklad->addWidget(naglowek);
        uklad->addWidget(kreska);
        poNaglowku = 2;
    }
    QWidget* strona = nullptr;
    auto* przyciski = new QHBoxLayout;
    auto* wstecz = new QPushButton(QStringLiteral("< &Wstecz"));
    auto* dalej = new QPushButton(QStringLiteral("&Dalej >"));
    auto* anuluj = new QPushButton(QStringLiteral("&Anuluj"));
    // Enter always means Next, wherever the focus is.
    dalej->setDefault(true);
    wstecz->setAutoDefault(false);
    anuluj->setAutoDefault(false);
    if (k.rozmiar().isValid()) d.resize(scaledSize(k.rozmiar()));
    przyciski->addStretch(1);
    for (QPushButton* b : {wstecz, dalej, anuluj})
        przyciski->addWidget(b);
    uklad->addLayout(przyciski);
    // The steps' blocks run from the buttons, inside the dialog's event loop: what they throw
    // ends that move with a failure message, and the wizard stays where it was.
    QObject::connect(wstecz, &QPushButton::clicked, &d, [&k] { chronione([&k] { k.wstecz(); }); });
    QObject::connect(dalej, &QPushButton::clicked, &d, [&k] { chronione([&k] { k.dalej(); }); });
    QObject::connect(anuluj, &QPushButton::clicked, &d, [&k] { chronione([&k] { k.anuluj(); }); });
    QObject::connect(&d, &QDialog::rejected, &d, [&k] {
        chronione([&k] {
            if (k.otwarty()) k.anuluj();
        });
    });

    const auto pokazKrok = [&] {
        if (!k.otwarty()) {
            d.accept();
            return;
        }
        KrokKreatora* krok = k.oKrok();
        QPointer<QWidget> fokus;
        // The page takes the step's widget with it; a step built again makes a new one.
        delete strona;
        strona = new QWidget;
        auto* s = new QVBoxLayout(strona);
        s->setContentsMargins(0, 0, 0, 0); // the dialog's own margins frame the page
        if (krok) {
            for (const QString& l : krok->linie())
                s->addWidget(new QLabel(l));
            if (krok->maWybor()) {
                auto* grupa = new QButtonGroup(strona);
                auto* p = new QRadioButton(krok->pierwszy());
                auto* n = new QRadioButton(krok->drugi());
                if (krok->klawiszPierwszy()) p->setShortcut(QKeySequence(krok->klawiszPierwszy()));
                if (krok->klawiszDrugi()) n->setShortcut(QKeySequence(krok->klawiszDrugi()));
                grupa->addButton(p);
                grupa->addButton(n);
                if (krok->odpowiedz()) (*krok->odpowiedz() ? p : n)->setChecked(true);
                QObject::connect(p, &QRadioButton::toggled, strona, [&k, dalej](bool on) {
                    if (on) k.wybierz(true);
                    dalej->setEnabled(k.mozeDalej());
                });
                QObject::connect(n, &QRadioButton::toggled, strona, [&k, dalej](bool on) {
                    if (on) k.wybierz(false);
                    dalej->setEnabled(k.mozeDalej());
                });
                s->addWidget(p);
                s->addWidget(n);
            }
            if (QWidget* e = krok->element()) {
                fokus = e->focusWidget();
                e->setParent(strona);
                s->addWidget(e, 1);
            }
            dalej->setText(krok->ostatni() ? QStringLiteral("&Zakończ") : QStringLiteral("&Dalej >"));
        }
        s->addStretch(1);
        uklad->insertWidget(poNaglowku, strona, 1);
        // The widget the step gave the focus before it had a window keeps it here.
        if (fokus) fokus->setFocus();
        wstecz->setEnabled(k.mozeWstecz());
        dalej->setEnabled(k.mozeDalej());
    };
    k.poZmianie = pokazKrok;
    k.poZmianieWstecz = [&k, wstecz] { wstecz->setEnabled(k.mozeWstecz()); };
    pokazKrok();
    if (k.otwarty()) d.exec();
    k.poZmianie = nullptr;
    k.poZmianieWstecz = nullptr;
}

} // namespace suite
