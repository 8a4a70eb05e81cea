// The two plug-ins as the host loads them: one exported class function each, nothing else.
#include "fiscal/FiscalPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

namespace {

// The running executable's path comes from the /proc/self/exe link, and the libraries are expected
// in ../lib beside its folder as lib<name>.so.
QString pluginPath(const char* name) {
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(exe).absolutePath() + QStringLiteral("/../lib/lib%1.so").arg(QLatin1String(name));
}

// Names of the defined global symbols in the library's dynamic symbol table.
QStringList exportedSymbols(const QString& path) {
    // Reads the file itself instead of loading it, so the list shows exactly what the dynamic
    // symbol table holds; an unreadable or non-64-bit file yields a single marker name, which
    // makes any comparison fail visibly.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<unreadable>")};
    const QByteArray image = f.readAll();
    const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(image.constData());
    // The size is tested first, so the header fields are read only when the image holds a whole
    // header.
    if (image.size() < qsizetype(sizeof(Elf64_Ehdr)) || eh->e_ident[EI_CLASS] != ELFCLASS64) return {"<not elf64>"};
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.constData() + eh->e_shoff);
    QStringList names;
    for (int i = 0; i < eh->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM) continue;
        // The symbol table's sh_link names its string table, and each st_name is an offset into
        // that table.
        const Elf64_Shdr& strtab = sections[sections[i].sh_link];
        const auto* syms = reinterpret_cast<const Elf64_Sym*>(image.constData() + sections[i].sh_offset);
        const qsizetype count = qsizetype(sections[i].sh_size / sizeof(Elf64_Sym));
        for (qsizetype k = 0; k < count; ++k) {
            const unsigned bind = ELF64_ST_BIND(syms[k].st_info);
            // Undefined entries are imports and local ones are not exported, so only defined
            // global and weak symbols are listed.
            if (syms[k].st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            names.append(QString::fromLatin1(image.constData() + strtab.sh_offset + syms[k].st_name));
        }
    }
    return names;
}

} // namespace

TEST(FiscalPlugins, ExactlyOneExportEach) {
    // The whole list is compared, so any extra exported symbol fails the test.
    EXPECT_EQ(exportedSymbols(pluginPath("Orvex")), QStringList{"ORVEXDRIVER"});
    EXPECT_EQ(exportedSymbols(pluginPath("Lumo")), QStringList{"NORVILUMODRIVER"});
}

TEST(FiscalPlugins, ClassFunctionGivesOneClass) {
    struct Case {
        const char* library;
        const char* function;
        const char* other;
        const char* device;
    };
    const Case cases[] = {{"Orvex", "ORVEXDRIVER", "NORVILUMODRIVER", "Orvex"},
                          {"Lumo", "NORVILUMODRIVER", "ORVEXDRIVER", "Norvi Lumo"}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // RTLD_NOW resolves every import at load time, and RTLD_LOCAL keeps the first library's
        // symbols from answering lookups made in the second.
        void* lib = dlopen(pluginPath(c.library).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << dlerror();
        void* symbol = dlsym(lib, c.function);
        ASSERT_NE(symbol, nullptr) << c.function;
        // Each function returns its own interface; the host converts from there.
        const std::function<fiscal::FiscalPrinter*()> fn = [symbol, orvex = c.other[0] == 'N'] {
            if (orvex) return static_cast<fiscal::FiscalPrinter*>(reinterpret_cast<fiscal::InvoicePrinter* (*)()>(symbol)());
            return reinterpret_cast<fiscal::FiscalPrinter* (*)()>(symbol)();
        };
        EXPECT_EQ(dlsym(lib, c.other), nullptr);
        // Internal functions such as the mangled DriverCore::initClass are not reachable through
        // dlsym.
        EXPECT_EQ(dlsym(lib, "_ZN6fiscal10DriverCore9initClassEv"), nullptr);
        fiscal::FiscalPrinter* driver = fn();
        // A second call returns the same object.
        EXPECT_EQ(fn(), driver);
        EXPECT_EQ(driver->GetProperty(3).toText(), QString::fromLatin1(c.device));
        EXPECT_EQ(driver->GetProperty(17).toNumber(), suite::Decimal(7));
        driver->setHost({dir.path(), QStringLiteral("Tervalo"), QStringLiteral("1")});
        EXPECT_FALSE(driver->RcpAbort()); // no port open: refused, not a crash
        // Reading the error through a fresh call shows that the -2 from the refused abort is kept
        // in that one object.
        EXPECT_EQ(fn()->LastKnownError().toNumber(), suite::Decimal(-2)); // the same class, not reset
        dlclose(lib);
    }
}
