/*
 * Keeps form definitions and e-declaration class factories in vectors searched one by one by exact
 * key. Adding under a key already present replaces that entry in place and keeps its position; a
 * new key is appended. registerFormTables fills the forms from a fixed table, drops the rows the
 * edition's form set lacks, and gives each form only the least declaration; the modules' own
 * declarations come later.
 */
#include "forms/engine/data/FormRegistry.h"

#include "forms/engine/data/EDeklaracja.h"
#include "suite/Edition.h"

namespace engine {

// Returns a reference into the vector: appending another form may reallocate it, after which this
// reference and any pointer from find are no longer valid.
FormDef& FormRegistry::add(FormDef def) {
    for (FormDef& f : forms_) {
        if (f.code == def.code) {
            f = std::move(def);
            return f;
        }
    }
    forms_.push_back(std::move(def));
    return forms_.back();
}

const FormDef* FormRegistry::find(const QString& code) const {
    for (const FormDef& f : forms_)
        if (f.code == code) return &f;
    return nullptr;
}

FormDef* FormRegistry::find(const QString& code) {
    for (FormDef& f : forms_)
        if (f.code == code) return &f;
    return nullptr;
}

// An unregistered code falls back to the code itself, so "XYZ" gives "XYZ".
QString FormRegistry::friendlyName(const QString& code) const {
    const FormDef* f = find(code);
    return f ? f->friendlyName : code;
}

void FormRegistry::addEDeclarationClass(const QString& className,
                                        std::function<std::unique_ptr<EDeklaracja>()> make) {
    for (auto& [name, factory] : eDeclarationClasses_) {
        if (name == className) {
            factory = std::move(make);
            return;
        }
    }
    eDeclarationClasses_.emplace_back(className, std::move(make));
}

// The root class is answered by name before the list is searched, so a factory registered as
// "EDeklaracja" is never called; an entry with an empty factory gives null.
std::unique_ptr<EDeklaracja> FormRegistry::createEDeclaration(const QString& className) const {
    if (className == QLatin1String("EDeklaracja")) return std::make_unique<EDeklaracja>();
    for (const auto& [name, factory] : eDeclarationClasses_)
        if (name == className && factory) return factory();
    return nullptr;
}

void registerFormTables(FormRegistry& r, const suite::Edition& edition) {
    // Copies of one annex beyond this are refused when attaching and when reading a set, so
    // that every set the program writes can be read back and a damaged file cannot make the
    // reader create forms without end.
    constexpr int kMaxCopies = 100;
    const QStringList with36{"PIT36", "PIT36L"};
    const suite::FormSet& set = edition.formSet;
    // ORD-ZU may join the main returns, and may join DSF-1 only when the edition's set has it.
    QStringList ordZu{"PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39"};
    if (set.dsf1) ordZu << QStringLiteral("DSF1");

    // known defaults to true; only PIT28A and DSF1 take it from the edition's set.
    struct Row {
        const char* code;
        const char* friendly;
        const char* tab;
        int type;
        FormKind kind;
        QStringList returns;
        bool joint;
        bool known = true; // the edition's set has the form
    };
    // In the order the form data matches the codes.
    const Row rows[] = {
        {"PIT28", "Pit-28", "PIT-28", 8, FormKind::MainReturn, {}, false},
        {"PIT28A", "Pit-28/A", "PIT-28/A", 9, FormKind::CountedAnnexNoReturn, {"PIT28"}, false, set.pit28A},
        {"PIT28B", "Pit-28/B", "PIT-28/B", 10, FormKind::CountedAnnexNoReturn, {"PIT28"}, false},
        {"PIT2K", "Pit-2K", "PIT-2K", 7, FormKind::OnePerSet, {}, false},
        {"PIT36", "Pit-36", "PIT-36", 1, FormKind::MainReturn, {}, true},
        {"PIT36L", "Pit-36L", "PIT-36L", 12, FormKind::MainReturn, {}, false},
        {"PIT37", "Pit-37", "PIT-37", 2, FormKind::MainReturn, {}, true},
        {"PIT38", "Pit-38", "PIT-38", 13, FormKind::MainReturn, {}, false},
        {"PIT39", "Pit-39", "PIT-39", 18, FormKind::MainReturn, {}, false},
        {"PITB", "Pit/B", "PIT/B", 6, FormKind::CountedAnnex, with36, false},
        {"PITBR", "Pit/BR", "PIT/BR", 20, FormKind::CountedAnnex, with36, false},
        {"PITMIT", "Pit/MIT", "PIT/MIT", 22, FormKind::CountedAnnex, with36, false},
        {"PITDS", "Pit/DS", "PIT/DS", 21, FormKind::CountedAnnex, with36, false},
        // PIT/D goes with the return that nPitDGdzie names: 1 PIT-28, 2 PIT-36, 3 PIT-37.
        {"PITD", "Pit/D", "PIT/D", 3, FormKind::OnePerSet, {"PIT28", "PIT36", "PIT37"}, false},
        {"PITM", "Pit/M", "PIT/M", 5, FormKind::PersonAnnex, {}, false},
        {"PITO", "Pit/O", "PIT/O", 4, FormKind::CountedAnnex, set.pitOReturns, true},
        // PIT/ZG records its return in cInfo, not as a key.
        {"PITZG", "Pit/ZG", "PIT/ZG", 16, FormKind::CountedAnnexNoReturn, {"PIT36", "PIT36L", "PIT38", "PIT39"},
         false},
        {"PITZ", "Pit/Z", "PIT/Z", 11, FormKind::ReturnAnnex, with36, false},
        {"ORDZU", "Ord-ZU", "ORD-ZU", 19, FormKind::ReturnAnnex, ordZu, false},
        {"DSF1", "DSF-1", "DSF-1", 23, FormKind::MainReturn, {}, false, set.dsf1},
    };
    for (const Row& row : rows) {
        // Forms the edition lacks are left out entirely, so find returns null for their codes.
        if (!row.known) continue;
        FormDef d;
        d.code = QString::fromLatin1(row.code);
        d.friendlyName = QString::fromLatin1(row.friendly);
        d.tabTitle = QString::fromLatin1(row.tab);
        d.typeNumber = row.type;
        d.kind = row.kind;
        d.returns = row.returns;
        // A code missing from the set's position table gets 0 positions.
        d.positions = set.positions.value(d.code, 0);
        d.jointWhenSpousesJoint = row.joint;
        d.returnBeforeDeclaration = d.code == QLatin1String("ORDZU");
        // Only the counted kinds (PIT28A, PIT28B, PITZG, PITB, PITBR, PITMIT, PITDS, PITO) get the
        // cap of 100; the others keep 0.
        d.maxCopies = d.keepsCopyNumber() ? kMaxCopies : 0;
        // add replaces a whole entry, so running this after the modules install their hooks would
        // drop their declarations and factories.
        r.add(std::move(d));
    }
}

} // namespace engine
