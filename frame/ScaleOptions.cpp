/*
 * Shows the scale dialog and applies its choice. OknoSkali offers a form zoom list, a system-scale
 * switch and a window scale field, and OK passes wybor() to Okno::OpcjeSkaliZapisz. A new form
 * zoom alone is applied at once by rerunning the active form. A changed window scale needs a new
 * process: the set is closed, the options are saved, and a detached copy starts with the same
 * switches and a matching QT_SCALE_FACTOR. Then this window closes.
 */
#include "frame/ScaleOptions.h"

#include "document/Serializator.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzDane.h"
#include "frame/CommandLine.h"
#include "frame/FrameContext.h"
#include "frame/MainWindow.h"
#include "frame/Options.h"
#include "suite/Dialogs.h"
#include "suite/PrintSettings.h"
#include "suite/gui/Guarded.h"
#include "suite/gui/Scale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace frame {

namespace {
const char* const kCzynnikQt = "QT_SCALE_FACTOR";

// The scale field shows two decimals; values are compared as shown.
bool inna(double a, double b) {
    // Values are rounded to hundredths: 1.254 and 1.25 both give 125 and count as equal, while
    // 1.26 differs.
    return std::lround(a * 100) != std::lround(b * 100);
}
} // namespace

// Entries run from 1 to 8. For example, -5 gives 1, 140 gives 3 + 40/20 = 5, and both 150 and 0
// give 2.
int pozycjaListySkali(int wybor) {
    if (wybor < 0) return 1;
    if (wybor >= 100 && wybor <= 200 && wybor % 20 == 0) return 3 + (wybor - 100) / 20;
    return 2;
}

int skalaZPozycjiListy(int pozycja) {
    // The inverse mapping: 5 gives 100 + 2*20 = 140, and entries above 8 count as 8, giving 200.
    if (pozycja <= 1) return -1;
    if (pozycja == 2) return 0;
    return 100 + (std::min(pozycja, 8) - 3) * 20;
}

double skalaSystemowa() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen, the ratio is taken as 1.
    double r = s ? s->devicePixelRatio() : 1.0;
    // Under our own factor Qt's ratio includes it.
    bool ok = false;
    const double wlasny = qEnvironmentVariable(kCzynnikQt).toDouble(&ok);
    // A missing, malformed or non-positive variable is ignored. Under a factor of 1.25, a ratio of
    // 2.5 gives 2.0.
    if (ok && wlasny > 0) r /= wlasny;
    return std::round(r * 100) / 100;
}

std::function<bool(const NowaKopia&)>& uruchomNowaKopie() {
    // A function-local static that callers may replace. The default reports whether startDetached
    // launched the process.
    static std::function<bool(const NowaKopia&)> f = [](const NowaKopia& k) {
        QProcess p;
        p.setProgram(k.program);
        p.setArguments(k.argumenty);
        p.setProcessEnvironment(k.srodowisko);
        return p.startDetached();
    };
    return f;
}

OknoSkali::OknoSkali(Okno& okno) : QDialog(&okno) {
    setWindowTitle(QStringLiteral("Skalowanie"));
    setModal(true);
    auto* u = new QVBoxLayout(this);
    auto* siatka = new QGridLayout;
    u->addLayout(siatka);

    skalaFormularzy = new QComboBox(this);
    for (const char* t : {"wyłączona", "automatycznie", "100%", "120%", "140%", "160%", "180%", "200%"})
        skalaFormularzy->addItem(QString::fromUtf8(t));
    // List index = entry - 1, matching the order of the eight captions above.
    skalaFormularzy->setCurrentIndex(pozycjaListySkali(engine::session().FormSkalaWybor) - 1);
    siatka->addWidget(new QLabel(QString::fromUtf8("Wybór skali wyświetlanych formularzy"), this), 0, 0);
    siatka->addWidget(skalaFormularzy, 0, 1);

    systemowe = new QCheckBox(
        QString::fromUtf8("Używaj ustawień systemowych do skalowania wielkości okien i czcionek"), this);
    siatka->addWidget(systemowe, 1, 0, 1, 2);

    skalaOkien = new QDoubleSpinBox(this);
    skalaOkien->setRange(0.5, 4.0);
    skalaOkien->setSingleStep(0.25);
    skalaOkien->setDecimals(2);
    siatka->addWidget(new QLabel(QString::fromUtf8("Wielkość okien i czcionek"), this), 2, 0);
    siatka->addWidget(skalaOkien, 2, 1);

    systemowe->setChecked(okno.DpiScaleUseSystemSettings());
    skalaOkien->setValue(okno.DpiScale());
    // Called directly because the toggled connection is made only after the initial setChecked.
    ustawSystemowe();
    connect(systemowe, &QCheckBox::toggled, this, [this] { ustawSystemowe(); });

    auto* przyciski = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addStretch(1);
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    przyciski->addStretch(1);
    u->addLayout(przyciski);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, [this, &okno] {
        // chronione wraps the save, and the dialog closes as accepted either way.
        suite::chronione([&] { okno.OpcjeSkaliZapisz(wybor()); });
        accept();
    });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void OknoSkali::ustawSystemowe() {
    // The system's scale is shown while it applies; unticking keeps it in the field.
    if (systemowe->isChecked()) skalaOkien->setValue(skalaSystemowa());
    skalaOkien->setEnabled(!systemowe->isChecked());
}

WyborSkali OknoSkali::wybor() const {
    // Adds 1 back to turn the list index into an entry number.
    return {skalaFormularzy->currentIndex() + 1, systemowe->isChecked(), skalaOkien->value()};
}

double Okno::DpiScale() const {
    return suite::dpiScale().nScale;
}
void Okno::DpiScale(double skala) {
    suite::dpiScale().nScale = skala;
}
bool Okno::DpiScaleUseSystemSettings() const {
    return suite::dpiScale().lUseSystemSettings;
}
void Okno::DpiScaleUseSystemSettings(bool s) {
    suite::dpiScale().lUseSystemSettings = s;
}

void Okno::OpcjeSkali() {
    OknoSkali d(*this);
    d.exec();
}

void Okno::OpcjeSkaliZapisz(const WyborSkali& w) {
    // Only the window scale, compared at two decimals, or the system switch forces a restart. For
    // example, going from 1.0 to 1.25 restarts, while a zoom change alone does not.
    const bool restart = inna(w.skala, DpiScale()) || w.systemowe != DpiScaleUseSystemSettings();
    const int zoom = skalaZPozycjiListy(w.pozycjaListy);
    int& wybor = engine::session().FormSkalaWybor;
    if (!restart && wybor == zoom) return;
    const QString pytanie =
        restart ? QString::fromUtf8(
                      "Po zapisaniu zmian będzie konieczne ponowne uruchomienie programu. Czy chcesz zapisać wprowadzone zmiany i ponownie uruchomić program?")
                : QString::fromUtf8("Czy chcesz zapisać wprowadzone zmiany?");
    // Declining the question, or a Zamknij that returns false, leaves every setting as it was.
    if (!suite::PYTANIE(pytanie)) return;
    if (restart) {
        document::Serializator* s = context().Serializator;
        if (s && !s->Zamknij()) return;
    }
    wybor = zoom;
    DpiScale(w.skala);
    DpiScaleUseSystemSettings(w.systemowe);
    if (!restart) {
        // Rerunning the active form shows the new zoom at once.
        if (engine::FormularzDane* fd = engine::session().oAktywnyFormularzDane) fd->Uruchom();
        return;
    }

    // The new copy starts from the stored options: unsaved, the change would be lost.
    if (!ZAPISZOPCJE()) {
        suite::NIEPOWODZENIE(
            QString::fromUtf8("Nie udało się zapisać ustawień programu, dlatego program nie zostanie ponownie uruchomiony."));
        return;
    }
    // The same program folder and switches: the options that hold the new scale are found
    // there. The set was closed; the new copy opens none.
    const suite::FrameBehaviour zachowanie = context().edition ? context().edition->frameBehaviour : suite::FrameBehaviour{};
    const QStringList argumenty =
        scanCommandLine(context().aParametry, [](const QString& a) { return QFileInfo(a).isDir(); }, zachowanie)
            .bezPliku;
    NowaKopia k{QCoreApplication::applicationFilePath(), argumenty, QProcessEnvironment::systemEnvironment()};
    // Without a factor of our own, the variable is removed so the new copy follows the system's
    // scale.
    if (const std::optional<double> f = czynnikSkaliQt(suite::dpiScale()))
        k.srodowisko.insert(QString::fromLatin1(kCzynnikQt),
                            QString::number(*f, 'g', QLocale::FloatingPointShortest));
    else
        k.srodowisko.remove(QString::fromLatin1(kCzynnikQt));
    // Without the new copy the user would be left with no program: this one goes on.
    if (!uruchomNowaKopie()(k)) {
        suite::NIEPOWODZENIE(
            QString::fromUtf8("Nie udało się ponownie uruchomić programu.\r\nNowa wielkość okien i czcionek zostanie zastosowana przy następnym uruchomieniu programu."));
        return;
    }
    // Closing the main window ends this copy only after the new one has started.
    close();
}

} // namespace frame
