#pragma once
// Drives a save dialog the way a user does: the type chosen, a name typed without its extension,
// Save pressed, and No answered when the dialog asks before replacing a file; or Save pressed on
// what the dialog offers.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace calvoro::testing {

// Runs `save`, which opens the dialog, and fills it in with `path` (and `filter` when given);
// the dialog is left if it is still open. True when the dialog asked before replacing.
inline bool saveAnsweringNoToReplace(const std::function<void()>& save, const QString& path,
                                     const QString& filter = QString()) {
    bool asked = false;
    // The question comes inside the dialog's own event loop.
    QTimer answerNo;
    answerNo.setInterval(10);
    QObject::connect(&answerNo, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            answerNo.stop();
            box->button(QMessageBox::No)->click();
        }
    });
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(path);
        answerNo.start();
        static_cast<QDialog*>(dialog)->accept(); // what the Save button does
        if (dialog->isVisible())
            dialog->reject();
    });
    save();
    return asked;
}

// What a save dialog offered when it opened: its folder and the file name in its name box.
struct OfferedSave {
    QString folder, fileName;
    bool opened = false;
};

// Runs `save`, which opens the dialog, notes what the dialog offers and presses Save (Enter) on it
// as it stands, or Cancel; the dialog is left if it is still open.
inline OfferedSave saveAsOffered(const std::function<void()>& save, bool pressSave = true) {
    OfferedSave offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        offered.opened = true;
        offered.folder = dialog->directory().absolutePath();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            offered.fileName = name->text();
        if (pressSave)
            static_cast<QDialog*>(dialog)->accept(); // what Enter on the Save button does
        if (dialog->isVisible())
            dialog->reject();
    });
    save();
    return offered;
}

} // namespace calvoro::testing
