#pragma once
// The contact panel of the main window: the sketch of the two bodies for the classified contact
// (or why there is none), the legend of the contact area and the axes, and the direction of the
// slip under a tangential load with friction. A view of the session: what it draws follows from
// the session's classification, options and inputs.
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace calvoro {

class CalculationSession;

class ContactSketch : public QObject {
    Q_OBJECT
public:
    // Draws a picture of the resources at a size (the window keeps them drawn once per size).
    using Picture = std::function<QPixmap(const QString& resource, const QSize& size)>;

    ContactSketch(const CalculationSession& session, Picture picture, QObject* parent);

    // Lays the panel's pictures out in `frame` (prmSelectedContact).
    void build(QWidget* frame);

    // The sketch of a classified contact type ("BolPlat", …).
    void showContact(const QString& type);
    // `message` in place of the sketch: the radii make no contact the program knows.
    void showNoContact(const QString& message);
    // The legend of the session's contact area: a line, a circle, or an ellipse whose larger
    // semi-axis lies along x or y.
    void showLegend();
    // The direction of the slip while a friction acts under a tangential load; none otherwise.
    void showSlipDirection();
    // The coordinate axes (drawn once the window's pictures are at hand).
    void showAxes();

private:
    const CalculationSession& m_session;
    Picture m_picture;
    QLabel *picContact = nullptr, *lblPictureNotPresent = nullptr, *picLegend = nullptr, *picXYlegend = nullptr,
           *picSlipDir = nullptr;
};

} // namespace calvoro
