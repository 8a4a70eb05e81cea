// The plug-in's one export: the class function the host calls by name. Built twice from this
// file: as Orvex, and with TAXALON_FISCAL_LUMO as Lumo.
#include "fiscal/Driver.h"
#include "fiscal/SerialPlatform.h"
#include "suite/Dialogs.h"
#include "suite/gui/QtDialogs.h"

#include <QApplication>
#include <QtGlobal>

namespace {

std::unique_ptr<fiscal::SerialPlatform> classPlatform() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        suite::setDialogs(std::make_unique<suite::QtDialogs>());
    return std::make_unique<fiscal::QtSerialPlatform>();
}

// Created on the first call, under the static's initialisation lock; it lives as long as the
// library is loaded and closes its port when the library goes.
template <class D> D* driverClass() {
    static D d(classPlatform());
    return &d;
}

} // namespace

#ifdef TAXALON_FISCAL_LUMO
extern "C" Q_DECL_EXPORT fiscal::FiscalPrinter* NORVILUMODRIVER() { return driverClass<fiscal::NorviLumoDriver>(); }
#else
extern "C" Q_DECL_EXPORT fiscal::InvoicePrinter* ORVEXDRIVER() { return driverClass<fiscal::OrvexDriver>(); }
#endif
