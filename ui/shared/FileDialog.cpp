/*
 * Shows one QFileDialog per request, in open or save mode, unless a test has queued paths. Then
 * the oldest queued path is returned and no dialog appears. Every call stores its options first,
 * so lastOptions describes the last request even when the queue answered it.
 */
#include "ui/shared/FileDialog.h"

#include <QFileDialog>
#include <QList>

namespace FileDialog {

namespace {
QList<QString> queued;
Options last;

QString run(QWidget* parent, const Options& options, QFileDialog::AcceptMode mode) {
    last = options;
    // Paths are answered in the order they were queued: two setNextFileName calls answer the next
    // two dialogs.
    if (!queued.isEmpty())
        return queued.takeFirst();
    QFileDialog dialog(parent, options.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(options.filter);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!options.folder.isEmpty())
        dialog.setDirectory(options.folder);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    // Cancel and an empty selection both return an empty string, the same as a queued empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString getOpenFileName(QWidget* parent, const Options& options) {
    return run(parent, options, QFileDialog::AcceptOpen);
}

QString getSaveFileName(QWidget* parent, const Options& options) {
    return run(parent, options, QFileDialog::AcceptSave);
}

void setNextFileName(const QString& path) {
    queued.append(path);
}

bool hasQueuedFileName() {
    return !queued.isEmpty();
}

Options lastOptions() {
    return last;
}

} // namespace FileDialog
