// A small accounting program for the tests: it loads the plug-in's transactions window over the
// dBase tables of a folder and realises one order, as a user would, answering yes to the order
// and no to opening the document. The tests start it twice at once.
//
//   targo_dbf_host <folder> <form id> <pause in the numbering, ms>
//
// It prints "gotowy" once the window is up, waits for a line on its input (so that two copies
// start realising together), realises the order and prints "zrealizowano" or each message.
#include "DbfTervalo.h"
#include "marketplace/Plugin.h"
#include "marketplace/Transakcje.h"
#include "suite/Dialogs.h"
#include "suite/HostContext.h"
#include "suite/gui/CzcionkaOkien.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    suite::ustawCzcionkeOkien();
    if (argc != 4) {
        std::cerr << "targo_dbf_host <folder> <form id> <pause ms>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int pause = std::atoi(argv[3]);

    suite::ScriptedDialogs dialogs;
    dialogs.answers = {suite::Answer::Yes, suite::Answer::No};
    suite::HostContext host;
    host.programFolder = folder;
    host.dialogs = &dialogs;
    targotest::DbfTervalo program(folder);
    program.rok = QDate::currentDate().year();
    program.poOdczycieNumeru = [pause] { QThread::msleep(ulong(pause)); };
    marketplace::plugin().host = &host;
    marketplace::plugin().program = &program;

    marketplace::TargoTransakcjeOkno* okno = marketplace::TargoTransakcjeOkno::nowe(nullptr);
    if (!okno) return 3;
    marketplace::TargoPostBuyFormItem item;
    item.Title = QStringLiteral("Dzwonek");
    item.Quantity = 1;
    item.Price = suite::Decimal(10);
    item.Amount = suite::Decimal(10);
    marketplace::TargoPostBuyForm form;
    form.FormId = QString::fromLocal8Bit(argv[2]);
    form.BuyerLogin = QStringLiteral("jan77");
    form.Items = {item};
    okno->przegladarka()->aArray = {form};
    okno->przegladarka()->nPos = 1;

    std::cout << "gotowy" << std::endl;
    std::string line;
    std::getline(std::cin, line);

    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->objectName() == QLatin1String("wyborTypuDokumentu"))
            d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    const bool ok = okno->Realizuj();
    for (const auto& s : dialogs.shown)
        if (s.kind == suite::ScriptedDialogs::Shown::Failure) std::cout << s.text.toStdString() << std::endl;
    for (const QString& b : program.bledy) std::cout << b.toStdString() << std::endl;
    if (ok) std::cout << "zrealizowano" << std::endl;
    delete okno;
    marketplace::plugin().host = nullptr;
    marketplace::plugin().program = nullptr;
    return ok ? 0 : 1;
}
