/*
 * Provides the window services the plug-in's windows share. Plan and its browser windows register
 * in a list that deletes any still alive when the list is destroyed. RAMKAPRZYCISKOW collects
 * buttons with dodaj and lays them out in a row with rozmiesc; skrotKlawiszowy binds a function
 * key to a button across its window. Plan builds its layout once in pokaz, marks itself closed in
 * zniszcz or closeEvent so that znajdzOkno skips it, and prints its browser as an HTML table
 * through a printer chooser that can be replaced.
 */
#include "marketplace/Okna.h"

#include "marketplace/Przegladarka.h"
#include "suite/gui/KeyCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace marketplace {

namespace {

// The kit's icon numbers that the plug-in's buttons use.
QIcon ikona(const QStyle& style, int numer) {
    // Any other number gives an empty icon, so the button shows only its caption.
    switch (numer) {
    case 4: return style.standardIcon(QStyle::SP_DialogSaveButton);
    case 9: return style.standardIcon(QStyle::SP_DialogOkButton);
    case 15: return style.standardIcon(QStyle::SP_FileDialogContentsView);
    case 24: return style.standardIcon(QStyle::SP_DialogCancelButton);
    case 50: return style.standardIcon(QStyle::SP_DialogApplyButton);
    case 79: return style.standardIcon(QStyle::SP_DirHomeIcon);
    default: return {};
    }
}

// A function key's code as Qt names it; none for other codes.
std::optional<QKeySequence> klawisz(int kod) {
    // Maps by offset from F1: a code two above suite::key::F1 gives Qt::Key_F1 + 2, which is F3.
    if (kod >= suite::key::F1 && kod <= suite::key::F12) return QKeySequence(Qt::Key_F1 + (kod - suite::key::F1));
    return std::nullopt;
}

// Escaping keeps titles and cell texts from adding markup to the printed table.
QString html(const QString& text) { return text.toHtmlEscaped(); }

// The plug-in's windows and browsers still alive. When the host unloads the library, their
// code goes with it: they are deleted first, so that no event reaches a widget without code.
class ZywaListaOkien {
public:
    ~ZywaListaOkien() {
        // Without an application instance left, nothing is deleted.
        if (!QCoreApplication::instance()) return;
        for (const QPointer<QWidget>& w : okna_)
            if (w) delete w.data();
    }
    void dodaj(QWidget* w) {
        // Drops entries whose widgets are already gone, so the list holds only live widgets and
        // does not grow with every window opened.
        okna_.erase(std::remove_if(okna_.begin(), okna_.end(), [](const QPointer<QWidget>& p) { return p.isNull(); }),
                    okna_.end());
        okna_.emplace_back(w);
    }

private:
    std::vector<QPointer<QWidget>> okna_;
};

ZywaListaOkien& zyweOkna() {
    // Built on first use and destroyed with the library's statics, which is when the destructor
    // deletes the remaining widgets.
    static ZywaListaOkien lista;
    return lista;
}

} // namespace

void zarejestrujWidzet(QWidget* w) { zyweOkna().dodaj(w); }

OKNOOCZEKIWANIA::OKNOOCZEKIWANIA(const QString& text)
    : label_(text.isEmpty() ? QStringLiteral("Proszę czekać...") : text) {
    label_.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    label_.setObjectName(QStringLiteral("oknoOczekiwania"));
    label_.setMargin(20);
    label_.show();
    // Lets the label paint before the blocking work starts, while keeping clicks and keys queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

RAMKAPRZYCISKOW::RAMKAPRZYCISKOW(QWidget* parent) : QWidget(parent) {}

QPushButton* RAMKAPRZYCISKOW::dodaj(const QString& caption, int icon, std::function<void()> action) {
    auto* button = new QPushButton(ikona(*style(), icon), caption, this);
    // A row button never becomes the default, so Enter does not click it.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] {
        // A button with an empty action does nothing when clicked.
        if (action) action();
    });
    buttons_.push_back(button);
    return button;
}

void RAMKAPRZYCISKOW::skrotKlawiszowy(QPushButton* button, int keyCode) {
    const std::optional<QKeySequence> key = klawisz(keyCode);
    if (!button || !key) return;
    // window() is read now and the context is the whole window, so the frame should already sit in
    // its window when this is called.
    auto* shortcut = new QShortcut(*key, window(), nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    button->setToolTip(key->toString(QKeySequence::NativeText));
}

void RAMKAPRZYCISKOW::rozmiesc() {
    // Deleting the old layout lets rozmiesc run again after more buttons are added; the buttons
    // stay children of the frame.
    delete layout();
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    // The stretch comes first, so the buttons line up at the right.
    uklad->addStretch();
    for (QPushButton* b : buttons_) uklad->addWidget(b);
}

WyborDrukarki& wyborDrukarki() {
    // The default chooser shows the print dialog over the active window; callers can assign
    // another chooser through the returned reference.
    static WyborDrukarki wybor = [](QPrinter& printer, const QString& name) {
        printer.setDocName(name);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    };
    return wybor;
}

Plan::Plan(const ClassObject& klasa, QWidget* parent) : QWidget(parent, Qt::Window), klasa_(klasa) {
    // Together with closeEvent, this makes a closed window delete itself.
    setAttribute(Qt::WA_DeleteOnClose);
    drawingArea = this;
    // Registration makes the window deleted if the library is unloaded while the window is open.
    zarejestrujWidzet(this);
}

Plan::~Plan() = default;

bool Plan::Init(QSize size, const QString& title) {
    resize(size);
    setWindowTitle(title);
    return true;
}

void Plan::ulozSrodek(QVBoxLayout& uklad) {
    // Stretch factor 1 gives the browser all the extra height.
    if (Przegladarka) uklad.addWidget(Przegladarka, 1);
}

void Plan::pokaz() {
    // The layout is built only on the first call; later calls only show the window, so gora, the
    // browser and Ramka must be set before the first call.
    if (!layout()) {
        auto* uklad = new QVBoxLayout(this);
        if (gora) uklad->addWidget(gora);
        ulozSrodek(*uklad);
        if (Ramka) uklad->addWidget(Ramka);
    }
    show();
}

void Plan::zniszcz() {
    // The flag is set before deleteLater, so znajdzOkno ignores the window while its deletion is
    // pending.
    zniszczone_ = true;
    hide();
    deleteLater();
}

void Plan::closeEvent(QCloseEvent* event) {
    zniszczone_ = true;
    QWidget::closeEvent(event);
}

void Plan::drukuj() {
    if (!Przegladarka) return;
    QString tresc = QStringLiteral("<h3>") + html(windowTitle()) + QStringLiteral("</h3><table border=\"1\" "
                                                                                  "cellspacing=\"0\" "
                                                                                  "cellpadding=\"2\"><tr>");
    // One heading cell for each column, taken from the browser's headings.
    for (const QString& h : Przegladarka->naglowki()) tresc += QStringLiteral("<th>") + html(h) + QStringLiteral("</th>");
    tresc += QStringLiteral("</tr>");
    const int kolumn = int(Przegladarka->naglowki().size());
    // Rows and columns count from 1, as komorka expects: the first body cell is komorka(1, 1).
    for (int w = 1; w <= Przegladarka->iloscWierszy(); ++w) {
        tresc += QStringLiteral("<tr>");
        for (int k = 1; k <= kolumn; ++k)
            tresc += QStringLiteral("<td>") + html(Przegladarka->komorka(w, k)) + QStringLiteral("</td>");
        tresc += QStringLiteral("</tr>");
    }
    tresc += QStringLiteral("</table>");
    QPrinter printer(QPrinter::HighResolution);
    // The table is built before the chooser runs; a cancelled chooser returns without printing.
    if (!wyborDrukarki()(printer, windowTitle())) return;
    QTextDocument dokument;
    dokument.setHtml(tresc);
    dokument.print(&printer);
}

void PlanPodwojny::utworzZakladke(PRZEGLADARKA* przegladarka, const QString& tytul) {
    // The tab widget is made on the first call, and later calls add their browsers to it as
    // further tabs.
    if (!zakladki_) zakladki_ = new QTabWidget(this);
    przegladarka->setParent(zakladki_);
    zakladki_->addTab(przegladarka, tytul);
    // Always points to the browser of the most recent tab.
    PrzegladarkaDodatkowa = przegladarka;
}

void PlanPodwojny::ulozSrodek(QVBoxLayout& uklad) {
    Plan::ulozSrodek(uklad);
    if (zakladki_) uklad.addWidget(zakladki_, 1);
}

Plan* znajdzOkno(const ClassObject& klasa) {
    // Windows match by the identity of their class object, not by comparing values.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* plan = dynamic_cast<Plan*>(w); plan && &plan->klasa() == &klasa && !plan->zniszczone())
            return plan;
    return nullptr;
}

} // namespace marketplace
