/*
 * Holds the program's swappable parts. Each setter puts in a new message presenter or shell hook
 * and returns the old one, so the caller can put it back. Error and message reports from the
 * settings layer go on to ReportError and DisplayMessageBox.
 */
#include "support/services.h"

#include "support/helpwindow.h"

namespace calvoro {

Services::Services() : m_folders(*this) {}

Services::~Services() {
    // The viewer belongs to no window and follows its links through these services.
    delete m_help.window.data();
}

MessagePresenter* Services::setMessagePresenter(MessagePresenter* presenter) {
    MessagePresenter* previous = m_presenter;
    m_presenter = presenter;
    return previous;
}

ShellOpenHook Services::setShellOpenHook(ShellOpenHook hook) {
    ShellOpenHook previous = std::move(m_shellHook);
    m_shellHook = std::move(hook);
    return previous;
}

void Services::reportError(int number, const QString& description, const QString& location, int position,
                           const QString& details) {
    ReportError(*this, number, description, location, position, details);
}

void Services::showMessage(const QString& text) {
    // While a presenter is installed, the text goes to it instead of opening a window.
    DisplayMessageBox(*this, text);
}

} // namespace calvoro
