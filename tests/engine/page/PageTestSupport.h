// Shared by the page tests: a GUI application on the offscreen platform (fonts need one) and
// a tab strip standing in for the form window.
#pragma once

#include "tests/support/GuiEnvironment.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/page/FormBitmaps.h"
#include "forms/engine/page/Formularz.h"
#include "forms/engine/page/PageSession.h"
#include "forms/engine/page/PageStrip.h"
#include "forms/engine/page/RecordingTarget.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pagetest {

class FakeTab : public engine::ZakladkaStrony {
  public:
    bool maFocus() const override { return focus; }
    void ustawFocus() override { focus = true; }
    bool focus = false;
};

class FakeStrip : public engine::TXGrupaZakladek {
  public:
    explicit FakeStrip(QSize size = {1000, 900}, int tabs = 2) : size_(size) {
        for (int i = 0; i < tabs; ++i)
            tabs_.push_back(std::make_unique<FakeTab>());
    }
    QSize RealSize() const override { return size_; }
    engine::ZakladkaStrony* Zakladka(int n) const override {
        return n >= 1 && n <= int(tabs_.size()) ? tabs_[std::size_t(n - 1)].get() : nullptr;
    }
    engine::ZakladkaStrony* Wybrana() const override { return Zakladka(selected); }
    FakeTab& tab(int n) { return *tabs_[std::size_t(n - 1)]; }

    int selected = 1;

  private:
    QSize size_;
    std::vector<std::unique_ptr<FakeTab>> tabs_;
};

// Puts the engine's shared state back to its start and sets the zoom.
inline void resetEngine(double zoom = 1.0) {
    engine::FORMULARZEINIT();
    engine::session().FormSkala = zoom;
    engine::PageSession& ps = engine::pageSession();
    ps.oPSForm = nullptr;
    ps.oDruk = nullptr;
    ps.oBitmapBackground = QImage();
    ps.WTrakcieDrukowania = false;
    ps.obsluga = std::make_unique<engine::ObslugaStron>();
    ps.brakujacePola.clear();
    ps.zgloszenieZaplanowane = false;
}

// The first member of a fixture whose members are pages: a page takes the zoom in force when it
// is built, which is before SetUp runs, so the engine is reset here.
struct EngineAtStart {
    EngineAtStart() { resetEngine(); }
};

// A text field of type `typ` with its text area at pos/size and its active area 10 units
// around it.
inline std::unique_ptr<engine::CPole> textField(QPointF pos, QSizeF size, const QString& text, int typ = 3,
                                                int dl = -1, bool editable = true) {
    return std::make_unique<engine::CPole>(pos, size, pos - QPointF(10, 10), size + QSizeF(20, 20), text, typ,
                                           dl, false, editable, 0);
}

} // namespace pagetest
