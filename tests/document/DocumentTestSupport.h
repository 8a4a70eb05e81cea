// Shared by the set document tests: the 2019 edition with a registry whose forms hold one field
// per position, scripted dialogs, and a set composed as the new-set wizard leaves it.
#pragma once

#include "document/FormsTree.h"
#include "editions/2019/Edition2019.h"
#include "forms/engine/data/FormRegistry.h"
#include "forms/engine/data/FormSession.h"
#include "forms/engine/data/FormularzZestawienie.h"
#include "suite/Dialogs.h"
#include "suite/Edition.h"
#include "tests/support/DeclaredForms.h"
#include "tests/support/GuiEnvironment.h"
#include "tests/support/Values.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace doctest {

// Scripted dialogs that also keep the file names offered in the save dialog, and the wait
// notices open while the save dialog and each message were shown.
class Dialogs : public suite::ScriptedDialogs {
  public:
    QString saveFileName(const QString& title, const QString& suggested, const QString& suffix,
                         const QStringList& filters) override {
        suggestions << suggested;
        noticesAtBoxes << openNotices();
        return ScriptedDialogs::saveFileName(title, suggested, suffix, filters);
    }
    void information(const QString& text, const QString& title = {}) override {
        noticesAtBoxes << openNotices();
        ScriptedDialogs::information(text, title);
    }
    void failure(const QString& text, const QString& title = {}) override {
        noticesAtBoxes << openNotices();
        ScriptedDialogs::failure(text, title);
    }
    QStringList suggestions;
    QList<int> noticesAtBoxes;
};

struct Env {
    suite::Edition edition;
    engine::FormRegistry registry;
    Dialogs* dialogs = nullptr;
    std::unique_ptr<suite::Dialogs> previous;

    explicit Env(const suite::Edition& e = editions::edition2019()) : edition(e) {
        engine::registerFormTables(registry, edition);
        testsupport::declarePositions(registry);
        auto d = std::make_unique<Dialogs>();
        dialogs = d.get();
        previous = suite::setDialogs(std::move(d));
        engine::FORMULARZEINIT();
    }
    ~Env() {
        engine::FORMULARZEINIT();
        suite::setDialogs(std::move(previous));
    }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

    // A set of the given mode whose flags `sklad` sets, with its forms created.
    std::shared_ptr<engine::FormularzZestawienie> set(int nSklada,
                                                      const std::function<void(engine::FormularzZestawienie&)>& sklad) const {
        auto z = std::make_shared<engine::FormularzZestawienie>(edition, registry);
        z->nSklada = nSklada;
        if (sklad) sklad(*z);
        z->StworzFormularze();
        return z;
    }

    // The texts shown since the last call, each with its kind's letter.
    QStringList shown() {
        QStringList out;
        for (const auto& s : dialogs->shown) {
            static const char* kinds[] = {"I", "F", "Q", "O", "S", "P", "W"};
            out << QString::fromLatin1(kinds[s.kind]) + ": " + s.text;
        }
        dialogs->shown.clear();
        return out;
    }
};

// A node and its children, one line each, indented by level: caption [image] info -> type(args).
inline void linesOf(const document::Wezel& w, int level, QStringList& out) {
    if (w.caption) {
        QString l = QString(level * 2, ' ') + *w.caption + QStringLiteral(" [%1]").arg(w.obrazek);
        if (!w.info.isEmpty()) l += ' ' + w.info;
        if (w.akcja) {
            const auto& a = w.akcja->argumenty;
            QStringList args;
            for (const std::optional<int>& v : {a.osoba, a.doKtorego, a.kopia})
                if (v) args << QString::number(*v);
            l += QStringLiteral(" -> %1(%2)").arg(w.akcja->typ).arg(args.join(','));
        }
        out << l;
        ++level;
    }
    for (const auto& c : w.dzieci)
        linesOf(c, level, out);
}

inline QStringList linesOf(const document::Wezel& root) {
    QStringList out;
    linesOf(root, 0, out);
    return out;
}

} // namespace doctest
