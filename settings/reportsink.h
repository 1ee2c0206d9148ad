#pragma once
// How the settings layer tells about a failed file or folder operation. It shows no window and
// writes no log of its own: the program hands it a sink that does (the error log and the message
// windows), a test one that records.
#include <QString>

namespace calvoro {

class ReportSink {
public:
    virtual ~ReportSink() = default;
    // A trapped error: the classic error number and text, the procedure and position where it
    // happened, and details such as the path concerned (the short error-log entry).
    virtual void reportError(int number, const QString& description, const QString& location, int position,
                             const QString& details) = 0;
    // A message for the user.
    virtual void showMessage(const QString& text) = 0;
};

} // namespace calvoro
