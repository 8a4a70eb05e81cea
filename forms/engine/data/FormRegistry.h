// The forms an edition knows, by form code: each code's names, type number, kind, the returns
// an annex may join, its declaration and its e-declaration factory. The edition fills one
// registry at start-up (registerFormTables, then each form module's own registration) and
// hands it to every set it creates. Codes are compared exactly: "PIT36" is never "PIT36L".
//
// Form modules also offer services to one another through the registry: small interfaces
// registered under their type, so that a module can be tested before its neighbours exist.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace suite {
struct Edition;
}

namespace engine {

class FormularzDane;
class EDeklaracja;

// How a form is kept in the set (which bookkeeping member counts it, which keys it carries).
enum class FormKind {
    MainReturn,           // one per person: "PIT28", "PIT36", "PIT36L", "PIT37", "PIT38", "PIT39", "DSF1"
    PersonAnnex,          // one per person, no return recorded: "PITM"
    ReturnAnnex,          // one per person and return: "PITZ", "ORDZU"
    CountedAnnex,         // copies 1..n per person and return: "PITB", "PITBR", "PITMIT", "PITDS", "PITO"
    CountedAnnexNoReturn, // copies 1..n per person, no return recorded: "PIT28A", "PIT28B", "PITZG"
    OnePerSet,            // one per set, no person: "PITD", "PIT2K"
};

struct FormDef {
    QString code;         // "PIT36"
    QString friendlyName; // "Pit-36": display names and e-declaration names
    QString tabTitle;     // "PIT-36": the form's name in the open form's strip
    int typeNumber = 0;   // the form type number of the opener
    FormKind kind = FormKind::MainReturn;
    QStringList returns;                  // returns the annex may join, in the order the program lists them
    int positions = 0;                    // positions the declaration gives
    bool jointWhenSpousesJoint = false;   // filed once for both spouses in the joint mode
    bool returnBeforeDeclaration = false; // the return code is set before the declaration runs
    int maxCopies = 0;                    // counted annexes: most copies of one annex per person and return

    // Declares the positions, bindings and hooks; a form without one gets its positions only.
    std::function<void(FormularzDane&)> declare;
    // Writes what a new form offers before anything is typed, after the declaration and again
    // when the set's forms are cleared; a form without one starts empty.
    std::function<void(FormularzDane&)> initialValues;
    // Creates the form's e-declaration object; a form without one has no e-declaration.
    std::function<std::unique_ptr<EDeklaracja>(FormularzDane&)> eDeclaration;

    bool keepsCopyNumber() const {
        return kind == FormKind::CountedAnnex || kind == FormKind::CountedAnnexNoReturn;
    }
    bool keepsReturn() const { return kind == FormKind::CountedAnnex || kind == FormKind::ReturnAnnex; }
};

class FormRegistry {
  public:
    // Adds a form, or replaces the one with the same code; returns the stored entry.
    FormDef& add(FormDef def);
    const FormDef* find(const QString& code) const;
    FormDef* find(const QString& code);
    const std::vector<FormDef>& forms() const { return forms_; }

    // The friendly name of a code, or the code itself when it is not registered.
    QString friendlyName(const QString& code) const;

    // E-declaration classes by name, for restoring saved e-declarations.
    void addEDeclarationClass(const QString& className, std::function<std::unique_ptr<EDeklaracja>()> make);
    // A new object of the named class; null when the class is not registered.
    std::unique_ptr<EDeklaracja> createEDeclaration(const QString& className) const;

    // Services one form offers another, looked up by their interface type.
    template <class I> void provide(std::shared_ptr<I> service) {
        services_[std::type_index(typeid(I))] = std::move(service);
    }
    template <class I> I* service() const {
        auto it = services_.find(std::type_index(typeid(I)));
        return it == services_.end() ? nullptr : static_cast<I*>(it->second.get());
    }

  private:
    std::vector<FormDef> forms_;
    std::vector<std::pair<QString, std::function<std::unique_ptr<EDeklaracja>()>>> eDeclarationClasses_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

// Registers the forms of the edition's set (its formSet) with their tables and the least
// declaration (the positions only); each form module then installs its own declaration and
// e-declaration factory.
void registerFormTables(FormRegistry& registry, const suite::Edition& edition);

} // namespace engine
