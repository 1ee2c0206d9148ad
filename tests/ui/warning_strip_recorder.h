#pragma once
// Records every warning the main window's warning strip shows, each time it appears.
#include "mainwindow/warningstrip.h"

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

namespace calvoro::testing {

class StripRecorder {
public:
    StripRecorder() = default;
    StripRecorder(const StripRecorder&) = delete;
    StripRecorder& operator=(const StripRecorder&) = delete;
    ~StripRecorder() { QObject::disconnect(m_connection); }

    // Watches the strip of a window (a new window replaces the one watched before).
    void watch(QWidget* window) {
        QObject::disconnect(m_connection);
        if (auto* strip = window->findChild<WarningStrip*>(QStringLiteral("warningStrip")))
            m_connection =
                QObject::connect(strip, &WarningStrip::warningShown, [this](const QString& text) { shown << text; });
    }
    int times(const QString& text) const { return static_cast<int>(shown.count(text)); }

    QStringList shown;

private:
    QMetaObject::Connection m_connection;
};

} // namespace calvoro::testing
