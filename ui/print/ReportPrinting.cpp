/*
 * Finds, loads and calls the printing module. Print gets the entry point from loadedFunction,
 * which keeps it once found, and passes it the PDF file of the current destination. SetDestination
 * swaps that destination, and LoadError reports why the last load failed; both values are shared
 * by every function here.
 */
#include "ui/print/ReportPrinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <utility>

namespace ReportPrinting {

namespace {

Destination destination;
QString loadError;

// The function found before is reused while the place it came from is still among the candidates;
// new module places make it search again. Only the first candidate that is a file is tried: if it
// lacks the entry point, the search stops there with that library's error.
PrintModule::PrintFunction loadedFunction() {
    static PrintModule::PrintFunction function = nullptr;
    static QString loadedFrom;
    const QStringList candidates =
        destination.modulePlaces.isEmpty() ? ModuleCandidates() : destination.modulePlaces;
    if (function && candidates.contains(loadedFrom))
        return function;
    QString tried; // the first place looked at, the one an installed program uses
    for (const QString& path : candidates) {
        if (!QFileInfo(path).isFile()) {
            if (tried.isEmpty())
                tried = path;
            continue;
        }
        // Kept loaded until the program ends: what it registers with Qt stays in use.
        auto* library = new QLibrary(path, QCoreApplication::instance());
        if (auto* found = reinterpret_cast<PrintModule::PrintFunction>(
                library->resolve(PrintModule::FunctionName))) {
            function = found;
            loadedFrom = path;
            loadError.clear();
            return function;
        }
        loadError = library->errorString();
        delete library;
        return nullptr;
    }
    loadError = QStringLiteral("%1 is missing").arg(QDir::toNativeSeparators(tried));
    return nullptr;
}

} // namespace

QStringList ModuleCandidates() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString module = QStringLiteral(ZENTHARI_MODULE_DIR "/" ZENTHARI_PRINT_MODULE);
    return {QDir::cleanPath(program + QStringLiteral("/../") + module),
            QDir::cleanPath(program + QLatin1Char('/') + module)};
}

Destination SetDestination(Destination to) {
    // std::exchange stores the new destination and hands back the old one, so a caller can put it
    // back later.
    return std::exchange(destination, std::move(to));
}

Outcome Print(const QTextDocument& document, const QString& name) {
    const PrintModule::PrintFunction print = loadedFunction();
    if (!print)
        return Outcome::NotLoaded;
    return Outcome(print(&document, &name, &destination.pdfFile));
}

QString LoadError() {
    return loadError;
}

} // namespace ReportPrinting
