#include "frame/MainWindow.h"

#include "document/MenuFormularzy.h"
#include "document/Serializator.h"
#include "frame/FrameContext.h"
#include "suite/gui/GraphicButton.h"
#include "frame/Pictures.h"
#include "frame/Ribbon.h"
#include "suite/Edition.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace frame {

namespace {
constexpr QSize kButtonSize{100, 78};
constexpr int kPanelWidth = 200;

bool scaledMinimumSize() {
    const suite::Edition* e = context().edition;
    return !e || e->frameBehaviour.scaledMinimumSize;
}

suite::PrzyciskGrafika* makeButton(QWidget* parent, Picture on, Picture off) {
    const QSize px = suite::scaledSize(kButtonSize);
    auto* b = new suite::PrzyciskGrafika(parent, kButtonSize, picture(on, px), picture(off, px));
    b->disable();
    return b;
}
} // namespace

Okno::Okno() : TXGlowneOkno({800, 600}, scaledMinimumSize()) {
    ustawNazwe();

    oSplitBar = new QSplitter(Qt::Horizontal, this);
    oSplitBar->setHandleWidth(12);
    oSplitBar->setOpaqueResize(false);  // the panes are resized when the drag ends
    oSplitBar->setChildrenCollapsible(false);

    oPanel = new QWidget(oSplitBar);
    auto* panel = new QVBoxLayout(oPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);

    // The two buttons side by side, meeting on the panel's centre line.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    aPrzycisk[0] = makeButton(oPanel, Picture::AttachEnabled, Picture::AttachDisabled);
    aPrzycisk[1] = makeButton(oPanel, Picture::DetachEnabled, Picture::DetachDisabled);
    aPrzycisk[0]->activate = [this] {
        if (onAttach) onAttach();
    };
    aPrzycisk[1]->activate = [this] {
        if (onDetach) onDetach();
    };
    buttons->addStretch(1);
    buttons->addWidget(aPrzycisk[0]);
    buttons->addWidget(aPrzycisk[1]);
    buttons->addStretch(1);
    panel->addLayout(buttons);

    oMenu = new document::MenuFormularzy(oPanel);
    oMenu->setRootIsDecorated(true);
    oMenu->setFocusPolicy(Qt::NoFocus);
    // A palette rather than a style sheet: a style sheet puts a style of its own under the
    // tree and its children, a cost at start-up for one colour.
    QPalette tlo = oMenu->palette();
    tlo.setColor(QPalette::Base, QColor(249, 248, 246));
    oMenu->setPalette(tlo);
    panel->addWidget(oMenu, 1);

    drawingArea_ = new QWidget(oSplitBar);
    drawingArea_->setObjectName(QStringLiteral("drawingArea"));
    oSplitBar->addWidget(oPanel);
    oSplitBar->addWidget(drawingArea_);
    oSplitBar->setStretchFactor(0, 0);
    oSplitBar->setStretchFactor(1, 1);
    oSplitBar->setSizes({suite::scaledSize({kPanelWidth, 0}).width(), 10000});
    oPanel->setMinimumWidth(2 * suite::scaledSize(kButtonSize).width());
    setCentralWidget(oSplitBar);
    // The ribbon's band spans the window above the panel and the form area.
    oRibbon = new Wstazka(this);
    setMenuWidget(oRibbon);
    zbudujWstazke(*oRibbon, *this);
    oMenu->odswiezOkno = [this] { drawingArea_->update(); };
}

void Okno::StworzMenu() { ustawNazwe(); }

void Okno::ustawNazwe(const QString& setName) {
    const QString title = context().edition ? context().edition->programTitle : QString();
    const QString name = setName.trimmed();
    setWindowTitle(name.isEmpty() ? title : name + QStringLiteral(" - ") + title);
}

void Okno::closeEvent(QCloseEvent* e) {
    document::Serializator* s = context().Serializator;
    if (s && !s->Zamknij()) {
        e->ignore();
        return;
    }
    e->accept();
}

void Okno::changeEvent(QEvent* e) {
    // The state the buttons follow may have changed while another window was active.
    if (e->type() == QEvent::ActivationChange && oRibbon) oRibbon->odswiez();
    TXGlowneOkno::changeEvent(e);
}

} // namespace frame
