// The fields a wizard step or record window puts on its page. Each is a small widget in a
// layout; pobierzDana gives the value as the step records it: an empty date, number or amount
// reads as an invalid QVariant, so "nothing typed" stays apart from 0.
#pragma once

#include "suite/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace suite {

class PoleKreatora : public QWidget {
  public:
    explicit PoleKreatora(QWidget* rodzic = nullptr);
    virtual QVariant pobierzDana() const = 0;
    virtual void ustawDana(const QVariant& v) = 0;
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    // False while the field holds text that reads as no value (an impossible date, an amount cut
    // short): leaving its step or window is refused rather than taking the text as empty.
    virtual bool poprawna() const { return true; }

    // Hooks: the value changed, the field lost the focus, the field was chosen (Enter, pick).
    std::function<void(PoleKreatora&)> bZmiana;
    std::function<void(PoleKreatora&)> killInputFocus;
    std::function<void(PoleKreatora&)> selected;

  protected:
    // Puts the editor in the field and follows its focus.
    void osadz(QWidget* edytor);
    void zmieniono();
    void wybrano();
    bool eventFilter(QObject* o, QEvent* e) override;
};

class NAPIS : public PoleKreatora {
  public:
    explicit NAPIS(QWidget* rodzic = nullptr, const QString& tekst = {});
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
  private:
    QLabel* napis_;
};

class POLETEKSTOWE : public PoleKreatora {
  public:
    explicit POLETEKSTOWE(QWidget* rodzic = nullptr, int maksDlugosc = 0);
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
    QLineEdit* edytor() const { return edytor_; }
  protected:
    QLineEdit* edytor_;
};

// Text of at most `dlugosc` characters, each one of `znaki`.
class POLEWYBIORCZE : public POLETEKSTOWE {
  public:
    POLEWYBIORCZE(QWidget* rodzic, int dlugosc, const QString& znaki);
};

// A date typed as d.m.yyyy or dd.mm.yyyy and shown as dd.mm.yyyy, or nothing.
class POLEDATY : public PoleKreatora {
  public:
    explicit POLEDATY(QWidget* rodzic = nullptr);
    bool poprawna() const override;
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
    QLineEdit* edytor() const { return edytor_; }
  private:
    QLineEdit* edytor_;
};

// A whole number, or nothing.
class POLELICZBY : public PoleKreatora {
  public:
    explicit POLELICZBY(QWidget* rodzic = nullptr);
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
    QLineEdit* edytor() const { return edytor_; }
  private:
    QLineEdit* edytor_;
};

class POLEOBROTOWE : public PoleKreatora {
  public:
    explicit POLEOBROTOWE(QWidget* rodzic = nullptr);
    // Bounds; a value outside them is brought inside.
    void ustaw(int minimum, int maksimum);
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
  private:
    QSpinBox* spin_;
};

// An amount in zloty with grosze, exact; nothing typed is no amount, not 0.
// An amount with at most two decimals within what the amount type holds, or nothing.
class POLEZLOTOWKI : public PoleKreatora {
  public:
    explicit POLEZLOTOWKI(QWidget* rodzic = nullptr);
    bool poprawna() const override;
    std::optional<Decimal> kwota() const;
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
    void UstawDana(std::optional<Decimal> kwota);
    QLineEdit* edytor() const { return edytor_; }
  private:
    QLineEdit* edytor_;
};

class POLEZAZNACZENIA : public PoleKreatora {
  public:
    explicit POLEZAZNACZENIA(QWidget* rodzic = nullptr, const QString& tekst = {});
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
    void setData(bool v) { ustawDana(v); }
  private:
    QCheckBox* pole_;
};

// A drop-down list; type 2 is an editable box whose value is the text typed or chosen.
class POLEZWIJANE : public PoleKreatora {
  public:
    explicit POLEZWIJANE(QWidget* rodzic = nullptr, int typ = 1);
    void addItem(const QString& tekst);
    // 1-based index of the item chosen; 0 for none.
    int indeks() const;
    QString tekst() const;
    // The chosen item's text.
    QVariant pobierzDana() const override;
    // A number selects by 1-based index, a text by item text (or sets it in type 2).
    void ustawDana(const QVariant& v) override;
    QComboBox* lista() const { return lista_; }
  private:
    QComboBox* lista_;
};

// Text to read, with a frame when `border` is set.
class POLEOPISU : public PoleKreatora {
  public:
    explicit POLEOPISU(QWidget* rodzic = nullptr);
    void border(bool ramka);
    QVariant pobierzDana() const override;
    void ustawDana(const QVariant& v) override;
  private:
    QLabel* opis_;
};

// A file path, typed or picked in the file dialog with the filter `filtr`.
class POLEWYBORUPLIKU : public POLETEKSTOWE {
  public:
    explicit POLEWYBORUPLIKU(QWidget* rodzic = nullptr);
    QString filtr;
};

// True when every field reads as typed; otherwise shows "Wartość nieprawidłowa", puts the focus
// on the first field that does not, with its text chosen, and returns false.
bool polaPoprawne(const std::vector<PoleKreatora*>& pola);

} // namespace suite
