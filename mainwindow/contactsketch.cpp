/*
 * Lays out the contact sketch of the main window as fixed-size picture labels in a grid and fills
 * them from the session's inputs and options. Each picture comes from the m_picture callback,
 * given a resource path and the label's size. build must run before the show methods, which use
 * the labels it creates. The session is held by const reference, so it must outlive the sketch.
 */
#include "mainwindow/contactsketch.h"

#include "mainwindow/widgetmaking.h"
#include "session/calculationsession.h"

#include <QGridLayout>
#include <utility>

namespace calvoro {

using namespace widgetmaking;

ContactSketch::ContactSketch(const CalculationSession& session, Picture picture, QObject* parent)
    : QObject(parent), m_session(session), m_picture(std::move(picture)) {}

void ContactSketch::build(QWidget* frame) {
    auto* h = new QGridLayout(frame);
    h->setContentsMargins(frame->contentsMargins());
    picContact = makeLabel(frame, "picContact");
    picContact->setFixedSize(200, 150);
    picContact->setAlignment(Qt::AlignCenter);
    lblPictureNotPresent = makeLabel(frame, "lblPictureNotPresent", QStringLiteral("Picture not present"));
    lblPictureNotPresent->setFixedSize(200, 150);
    lblPictureNotPresent->setAlignment(Qt::AlignCenter);
    lblPictureNotPresent->setWordWrap(true);
    lblPictureNotPresent->hide();
    picLegend = makeLabel(frame, "picLegend");
    picLegend->setFixedSize(110, 72);
    picXYlegend = makeLabel(frame, "picXYlegend");
    picXYlegend->setFixedSize(64, 64);
    picSlipDir = makeLabel(frame, "picSlipDir");
    picSlipDir->setFixedSize(60, 60);
    picSlipDir->hide();
    // The contact picture and the no-picture message share one cell; showContact and showNoContact
    // switch which of the two is visible.
    h->addWidget(picContact, 0, 0, 3, 1);
    h->addWidget(lblPictureNotPresent, 0, 0, 3, 1);
    h->addWidget(picLegend, 0, 1, 1, 2);
    h->addWidget(picXYlegend, 1, 1);
    h->addWidget(picSlipDir, 1, 2);
    // The stretch goes to an empty column and row, so the pictures stay packed in the top left
    // corner when the frame grows.
    h->setColumnStretch(3, 1);
    h->setRowStretch(2, 1);
}

void ContactSketch::showContact(const QString& type) {
    // The type names the sketch file: a type "X" loads ":/sketches/X.svg", scaled to the 200 by
    // 150 label.
    picContact->setPixmap(m_picture(QStringLiteral(":/sketches/%1.svg").arg(type), picContact->size()));
    // The accessible name carries the shown type, and showNoContact clears it when the picture is
    // hidden.
    picContact->setAccessibleName(type);
    lblPictureNotPresent->hide();
    picContact->show();
}

void ContactSketch::showNoContact(const QString& message) {
    lblPictureNotPresent->setText(message);
    lblPictureNotPresent->show();
    picContact->hide();
    picContact->setAccessibleName(QString());
}

void ContactSketch::showLegend() {
    const CalculationInputs& in = m_session.inputs();
    const SessionOptions& o = m_session.options();
    QString name;
    // A line contact comes first. A contact counts as circular when each body has equal radii, for
    // example R11 = R12 = 10 and R21 = R22 = 20, or when R12 and R21 are infinite, R11 equals R22
    // and the angle is 0. Otherwise the legend follows the ellipse's larger axis.
    if (o.lineContact)
        name = QStringLiteral("LineContact");
    else if ((in.dblR11 == in.dblR12 && in.dblR21 == in.dblR22) ||
             (o.infinite12 && o.infinite21 && in.dblR11 == in.dblR22 && in.dblAngle == 0))
        name = QStringLiteral("CircularContact");
    else
        name = m_session.largerAxisAlongX() ? QStringLiteral("EllipticContactXA") : QStringLiteral("EllipticContactYA");
    picLegend->setPixmap(m_picture(QStringLiteral(":/legends/%1.svg").arg(name), picLegend->size()));
}

void ContactSketch::showSlipDirection() {
    // Without slip the friction does not count (its box is hidden), but the force still acts.
    if (!m_session.tangentialForceActs()) {
        // Without a tangential force the slip picture is hidden and keeps its last pixmap until
        // the force acts again.
        picSlipDir->hide();
        return;
    }
    // The tangential force acts along x, or along the ellipse's smaller semi-axis.
    const QString name = m_session.options().lineContact || m_session.circular() ? QStringLiteral("SLIPX")
                         : m_session.largerAxisAlongX()                          ? QStringLiteral("ELLIPTICSLIPY")
                                                                                 : QStringLiteral("ELLIPTICSLIPX");
    picSlipDir->setPixmap(m_picture(QStringLiteral(":/legends/%1.svg").arg(name), picSlipDir->size()));
    picSlipDir->show();
}

void ContactSketch::showAxes() {
    picXYlegend->setPixmap(m_picture(QStringLiteral(":/legends/XY-Coord.svg"), picXYlegend->size()));
}

} // namespace calvoro
