// The transactions window: an item's post-buy forms, the marked form's shipping and invoice
// addresses in two read-only panes and its ordered items on a tab; and the ordered-items
// browser on that tab.
#pragma once

#include "marketplace/Okna.h"
#include "marketplace/Przegladarka.h"
#include "marketplace/Targo.h"

#include <array>
#include <functional>

class QFrame;
class QLineEdit;

namespace marketplace {

class TargoPrzegladarkaTransakcjiWidok final : public PrzegladarkaTymczasowa<TargoPostBuyFormItem>,
                                               public TargoPrzegladarkaTransakcji {
public:
    explicit TargoPrzegladarkaTransakcjiWidok(QWidget* parent);
    QWidget* okno() override { return this; }
    // Rows from the form's items; the row position stays when the form has as many rows.
    void aktualizuj(const TargoPostBuyForm& form) override;

protected:
    TargoPostBuyFormItem pustyWiersz() const override { return {}; }
};

class TargoTransakcjeOkno final : public PlanPodwojny, public TargoTransakcje {
public:
    // Builds and shows a window; none when it cannot be built.
    static TargoTransakcjeOkno* nowe(QWidget* parent);

    QWidget* okno() override { return this; }
    void utworz(const TargoSoldItem& item) override;
    void UaktualnijZbiornik() override;
    void kontrahent() override;
    bool Realizuj() override;
    QString RealizujWyborTypuDokumentu() override;

    // The buyer's short name among the customers; empty when none matches.
    QString znajdzKontrahenta(const TargoPostBuyForm& form);
    // The goods named as the ordered item; none when the title is empty or nothing matches.
    std::optional<Towar> znajdzTowar(const TargoPostBuyFormItem& item);

    PrzegladarkaTablicy<TargoPostBuyForm>* przegladarka() const {
        return static_cast<PrzegladarkaTablicy<TargoPostBuyForm>*>(Przegladarka);
    }
    TargoPrzegladarkaTransakcjiWidok* pozycje() const {
        return static_cast<TargoPrzegladarkaTransakcjiWidok*>(PrzegladarkaDodatkowa);
    }
    QLineEdit* pole(int n) const { return PoleZbiornika[size_t(n - 1)]; }

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit TargoTransakcjeOkno(QWidget* parent);
    bool init();
    QFrame* zbiornik(const QString& tytul, int pierwsze);
    // Runs a button's action unless one is running already.
    void wylacznie(const std::function<void()>& akcja);

    std::array<QFrame*, 2> Zbiornik{};
    std::array<QLineEdit*, 16> PoleZbiornika{};
    bool akcjaTrwa_ = false;
};

} // namespace marketplace
