// What a form page needs of the window that shows it. The frame's tab strip and its tab
// pages implement these; the page installs its event blocks on its tab page.
#pragma once

#include <QPointF>
#include <QSize>
#include <functional>

namespace engine {

// One tab page of the strip: the window that shows one page of the form.
class ZakladkaStrony {
  public:
    virtual ~ZakladkaStrony() = default;
    virtual bool maFocus() const = 0;
    virtual void ustawFocus() = 0;

    // Window events, set by the page built for this tab.
    std::function<void()> naFocus;
    std::function<void()> naUtrateFocusu;
    std::function<void(QPointF)> naKlik;
    std::function<void(QPointF)> naLewyWcisniety;
    std::function<void(QPointF)> naPrawyWcisniety;
    std::function<void(QPointF)> naRuch;
    std::function<void(QPointF)> naLewyPuszczony;
    std::function<void(QPointF)> naDwuklik;
    std::function<void()> naZmianeRozmiaru;
    std::function<void()> naRysowanie;
    // The mouse wheel, in notches: positive down the page.
    std::function<void(int)> naKolko;
};

// The page strip of the shown form (program-wide ZFormularz).
class TXGrupaZakladek {
  public:
    virtual ~TXGrupaZakladek() = default;
    // Width and height in pixels of the form area under the strip.
    virtual QSize RealSize() const = 0;
    // Tab page n (1-based); null when there is none.
    virtual ZakladkaStrony* Zakladka(int n) const = 0;
    // The tab page now selected; null when none.
    virtual ZakladkaStrony* Wybrana() const = 0;
};

} // namespace engine
