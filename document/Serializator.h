// The document controller: opens, saves, prints and closes the set of forms the user works
// on. The frame's shortcuts, ribbon and menus start its commands.
#pragma once

#include <QString>
#include <functional>

namespace document {

class Serializator {
public:
    virtual ~Serializator() = default;

    // Closes the current set (asking to save when it has changes), then a new set.
    virtual void Nowy();
    // Closes the current set, then opens the named file, or one chosen in a file dialog.
    virtual void Otworz(const QString& fileName = {});
    // Saves the open set into its file (or under a name asked for when it has none).
    virtual void Zapisz(const QString& fileName = {});
    // Prints the shown form.
    virtual void Drukuj();
    // Closes the set; false when the user cancelled.
    virtual bool Zamknij();
    // True when the open set has changes not yet saved.
    virtual bool saZmiany() const;

    // Enables or disables the set's commands and tells the window through the hook.
    void wlacz(bool on = true);
    bool AktywneMenu() const { return enabled_; }
    std::function<void(bool)> onEnable;

private:
    bool enabled_ = false;
};

} // namespace document
