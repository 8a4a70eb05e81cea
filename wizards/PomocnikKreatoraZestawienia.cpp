#include "wizards/PomocnikKreatoraZestawienia.h"

#include "forms/engine/data/FormularzZestawienie.h"

#include <QKeyEvent>

namespace wizards {

namespace {

using engine::FormularzZestawienie;

struct Zeznanie {
    const char* kod;
    const char* nazwa;
    engine::Osoby<bool> FormularzZestawienie::*flaga;
};

const Zeznanie kZeznania[] = {
    {"PIT36", "PIT-36", &FormularzZestawienie::lPit36},   {"PIT36L", "PIT-36L", &FormularzZestawienie::lPit36L},
    {"PIT37", "PIT-37", &FormularzZestawienie::lPit37},   {"PIT28", "PIT-28", &FormularzZestawienie::lPit28},
    {"PIT38", "PIT-38", &FormularzZestawienie::lPit38},   {"PIT39", "PIT-39", &FormularzZestawienie::lPit39},
    {"DSF1", "DSF-1", &FormularzZestawienie::lDsf1},
};

// Whether the person files this return on their own in the set's mode. In the joint mode the
// spouse's PIT-36 and PIT-37 are the taxpayer's, and the PIT-28 and DSF-1 openers show only
// the taxpayer's, so those are not offered for the spouse.
bool wolno(const FormularzZestawienie& z, int osoba, const QString& kod) {
    if (osoba == 1) return true;
    if (z.nSklada == 3) return true;
    if (z.nSklada == 2) return kod == "PIT36L" || kod == "PIT38" || kod == "PIT39";
    return false;
}

QString kluczZeznania(const Zeznanie& r, int osoba) {
    return QString::fromLatin1(r.kod) + '/' + QString::number(osoba);
}

} // namespace

void PomocnikKreatoraZestawienia::uporzadkuj(FormularzZestawienie& z) {
    for (const Zeznanie& r : kZeznania)
        for (int osoba = 1; osoba <= 2; ++osoba)
            if (!wolno(z, osoba, QString::fromLatin1(r.kod))) (z.*r.flaga)[osoba] = false;
    if (z.nSklada != 1) z.lWychowujeSamotnieDzieci = false;
}

void PomocnikKreatoraZestawienia::Uaktualnij() {
    const FormularzZestawienie& z = zestaw_;
    wiersze_.clear();
    static const char* const kTryby[] = {"Zeznanie pojedynczej osoby", "Zeznanie małżeństwa – wspólnie",
                                         "Zeznanie małżeństwa – indywidualnie"};
    const int tryb = z.nSklada >= 1 && z.nSklada <= 3 ? z.nSklada : 1;
    wiersze_.push_back({QStringLiteral("sklada"), QString::fromUtf8(kTryby[tryb - 1]), 0, {}});
    if (z.nSklada == 1)
        wiersze_.push_back({QStringLiteral("samotnie"),
                            QString::fromUtf8("Rozliczenie osoby samotnie wychowującej dzieci"), 1,
                            z.lWychowujeSamotnieDzieci});
    if (z.nSklada == 2)
        wiersze_.push_back({QStringLiteral("opcja"),
                            z.nOpcjaWspolnegoRozliczania == 1
                                ? QString::fromUtf8("Zgodnie z wnioskiem, o którym mowa w art. 6 ust. 2 ustawy")
                                : QString::fromUtf8("W sposób przewidziany dla wdów i wdowców"),
                            1, {}});
    for (int osoba = 1; osoba <= (z.nSklada == 1 ? 1 : 2); ++osoba) {
        wiersze_.push_back({QStringLiteral("osoba/%1").arg(osoba),
                            osoba == 1 ? QStringLiteral("Podatnik") : QString::fromUtf8("Małżonek"), 0, {}});
        for (const Zeznanie& r : kZeznania)
            if (wolno(z, osoba, QString::fromLatin1(r.kod)))
                wiersze_.push_back({kluczZeznania(r, osoba), QString::fromLatin1(r.nazwa), 1, (z.*r.flaga)[osoba]});
    }
}

bool PomocnikKreatoraZestawienia::wybierz(const QString& klucz) {
    FormularzZestawienie& z = zestaw_;
    bool zmiana = false;
    if (klucz == "sklada") {
        z.nSklada = z.nSklada >= 1 && z.nSklada < 3 ? z.nSklada + 1 : 1;
        uporzadkuj(z);
        zmiana = true;
    } else if (klucz == "samotnie" && z.nSklada == 1) {
        z.lWychowujeSamotnieDzieci = !z.lWychowujeSamotnieDzieci;
        zmiana = true;
    } else if (klucz == "opcja" && z.nSklada == 2) {
        z.nOpcjaWspolnegoRozliczania = z.nOpcjaWspolnegoRozliczania == 1 ? 2 : 1;
        zmiana = true;
    } else {
        for (const Zeznanie& r : kZeznania)
            for (int osoba = 1; osoba <= 2; ++osoba)
                if (klucz == kluczZeznania(r, osoba) && wolno(z, osoba, QString::fromLatin1(r.kod))) {
                    (z.*r.flaga)[osoba] = !(z.*r.flaga)[osoba];
                    zmiana = true;
                }
    }
    if (zmiana) Uaktualnij();
    return zmiana;
}

WidokSkladu::WidokSkladu(PomocnikKreatoraZestawienia& pomocnik, QWidget* parent)
    : QTreeWidget(parent), pomocnik_(pomocnik) {
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { wybierzElement(item); });
    odswiez();
}

void WidokSkladu::odswiez() {
    wypelnianie_ = true;
    clear();
    QTreeWidgetItem* rodzic = nullptr;
    for (const auto& w : pomocnik_.wiersze()) {
        auto* item = w.poziom == 0 || !rodzic ? new QTreeWidgetItem(this) : new QTreeWidgetItem(rodzic);
        if (w.poziom == 0) rodzic = item;
        item->setText(0, w.tekst);
        item->setData(0, Qt::UserRole, w.klucz);
        if (w.zaznaczony) item->setCheckState(0, *w.zaznaczony ? Qt::Checked : Qt::Unchecked);
    }
    expandAll();
    wypelnianie_ = false;
}

void WidokSkladu::wybierzElement(QTreeWidgetItem* item) {
    if (wypelnianie_ || !item) return;
    const QString klucz = item->data(0, Qt::UserRole).toString();
    if (pomocnik_.wybierz(klucz)) {
        odswiez();
        for (QTreeWidgetItemIterator it(this); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == klucz) setCurrentItem(*it);
    }
}

void WidokSkladu::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space) {
        wybierzElement(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

} // namespace wizards
