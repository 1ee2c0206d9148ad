#pragma once
// A framed panel of the main window: flat background RGB(216, 228, 248), a double
// etched frame and a title label (lblPic(i)) standing on the top edge of the frame.
#include <QFrame>
#include <functional>

class QLabel;

namespace calvoro {

// Background of the windows and their panels.
QColor panelBackground();

class PanelFrame : public QFrame {
    Q_OBJECT
public:
    // `title` becomes the label lblPic_<index>; body sub-panels get a normal-weight title.
    PanelFrame(const QString& objectName, int titleIndex, const QString& title, bool subPanel, QWidget* parent);
    QLabel* titleLabel() const { return m_title; }
    // Bold marks the selected body.
    void setTitleBold(bool bold);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_title;
};

// Makes a framed panel whose title becomes one of the window's numbered titles lblPic(index), which
// the window relabels in each language; `sub` for a body's sub-panel. The window hands one to the
// views that build framed panels of their own.
using PanelMaker =
    std::function<PanelFrame*(const char* name, int index, const QString& title, bool sub, QWidget* parent)>;

// Colours a window and its controls as the main window (labels, boxes and lists keep their own).
void ColourWindow(QWidget* window);

} // namespace calvoro
