// The plug-in's one export: the class function the host calls by name. Built twice from this
// file: as Orvex, and with TAXALON_FISCAL_LUMO as Lumo.
#include "fiscal/Driver.h"
#include "fiscal/SerialPlatform.h"
#include "suite/Dialogs.h"
#include "suite/gui/QtDialogs.h"

#include <QApplication>
#include <QtGlobal>

namespace {

// Created on the first call, under the static's initialisation lock, and never reset.
template <class D> D* driverClass() {
    static D* const d = [] {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            suite::setDialogs(std::make_unique<suite::QtDialogs>());
        return new D(std::make_unique<fiscal::QtSerialPlatform>());
    }();
    return d;
}

} // namespace

#ifdef TAXALON_FISCAL_LUMO
extern "C" Q_DECL_EXPORT fiscal::FiscalPrinter* NORVILUMODRIVER() { return driverClass<fiscal::NorviLumoDriver>(); }
#else
extern "C" Q_DECL_EXPORT fiscal::InvoicePrinter* ORVEXDRIVER() { return driverClass<fiscal::OrvexDriver>(); }
#endif
