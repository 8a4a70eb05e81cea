// The set-composition tree of the new-set wizard: rows for the settlement mode, the joint
// basis, the single-parent option and, per person, the main returns; choosing a row changes
// the set and the rows are built again from it. The rows are plain data, so the wizard is
// driven in tests without a window; WidokSkladu shows them.
#pragma once

#include <QString>
#include <QTreeWidget>
#include <optional>
#include <vector>

namespace engine {
class FormularzZestawienie;
}

namespace wizards {

class PomocnikKreatoraZestawienia {
  public:
    struct Wiersz {
        QString klucz;                   // "sklada", "opcja", "samotnie", "PIT37/1", ...
        QString tekst;
        int poziom = 0;                  // 0 heading, 1 a choice under it
        std::optional<bool> zaznaczony;  // a tick box, none for headings
    };

    explicit PomocnikKreatoraZestawienia(engine::FormularzZestawienie& zestaw) : zestaw_(zestaw) {}

    // Rows from the set's current choices.
    void Uaktualnij();
    const std::vector<Wiersz>& wiersze() const { return wiersze_; }
    // Runs the row's action; false for an unknown key or a heading.
    bool wybierz(const QString& klucz);

    // Clears the returns the set's mode does not file, so that its flags name only forms it
    // will create.
    static void uporzadkuj(engine::FormularzZestawienie& z);

  private:
    engine::FormularzZestawienie& zestaw_;
    std::vector<Wiersz> wiersze_;
};

// The rows in a tree view: a click or Space on a row chooses it.
class WidokSkladu : public QTreeWidget {
  public:
    explicit WidokSkladu(PomocnikKreatoraZestawienia& pomocnik, QWidget* parent = nullptr);
    void odswiez();

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void wybierzElement(QTreeWidgetItem* item);
    PomocnikKreatoraZestawienia& pomocnik_;
    bool wypelnianie_ = false;
};

} // namespace wizards
