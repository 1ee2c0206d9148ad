/*
 * Gives the main window context help. A table of objectNames per topic is split once into a hash,
 * and helpTopicFor looks a clicked control up there, falling back to an array element's base name.
 * The state is one flag in services.help() paired with one pushed override cursor:
 * toggleHelpPointer pushes the help cursor and sets the flag, and endHelpMode clears both.
 * helpPointerActive resets the flag when the cursor stack was emptied elsewhere. SetupHelpMode
 * adds the lblHelp label and an application-wide HelpModeFilter, which toggles the mode on lblHelp
 * and otherwise opens a control's topic through ShowHelp while the mode is on.
 */
#include "support/helpmode.h"

#include "support/helptopics.h"
#include "support/helpwindow.h"
#include "support/services.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QToolButton>

namespace calvoro {

namespace {

// Topics of the main window's controls; array names stand for all their elements.
const struct {
    HelpTopic topic;
    // Holds space-separated objectNames; empty parts from doubled spaces are skipped. A name
    // listed under two topics keeps the later row's topic, since QHash::insert replaces the value.
    const char* names;
} topicTable[] = {
    {kHelpMaterials, "cmdMaterial"},
    {kHelpDimensions,
     "lblFrictionCoef lblLength lblMat_0 lblMat_1 lblMat_3 lblMat_4 lblNormalForce lblR11 lblR12 lblR21 lblR22 "
     "lblTractionForce txtAngle txtFn txtFriction txtLength txtR11 txtR12 txtR21 txtR22 txtTraction"},
    {kHelpLineDistances, "lblApproachLijn lblCzLine lblD1 lblD2 lblDeltaLine lblStiffnessLijn txtD1 txtD2"},
    {kHelpMaximumStress, "lblMat_8 lblMat_9 txtSigmaMax1 txtSigmaMax2"},
    {kHelpResults,
     "lbl_dZUnit lblContactRadiusA lblContactRadiusB lblContactWidth lblCxyz lblCxyzResult lblDepthMises "
     "lblDepthMisesLine lblDepthShear lblDepthShearLine lblHertzStress lblHertzStressLijn lblMaxMisesLine1 "
     "lblMaxMisesLine2 lblMaxMisesStressLijn1 lblMaxMisesStressLijn2 lblMaxShear1 lblMaxShear2 "
     "lblMaxShearLine1 lblMaxShearLine2 lblMaxShearStressLijn1 lblMaxShearStressLijn2 lblMaxVonMises1 "
     "lblMaxVonMises2 lblRadiusA lblRadiusB lblShear1 lblShear2 lblSigmaMax lblSigmaMaxLine lblVonMises1 "
     "lblVonMises2 lblWidthB prmCircular prmHardnessResult"},
    {kHelpRoughness, "lblRa1 lblRa2 txtRa1 txtRa2"},
    {kHelpLifetime,
     "lblHardness1 lblHardness2 lblHB1Line lblHB2Line lblHRC1Line lblHRC2Line lblHV1Line lblHV2Line "
     "lblLoadCyclesBody1 lblLoadCyclesBody2 lblMinHardness1Text lblMinHardness2Text lblMinHardnessHB1 "
     "lblMinHardnessHB2 lblMinHardnessHRC1 lblMinHardnessHRC2 lblMinHardnessHV1 lblMinHardnessHV2 prmHardness"},
    {kHelpStiffness, "lblCz lblStiffnessPunt"},
    {kHelpEnergy, "lblEn lblEnergy lblEnergyLine lblEnLine"},
    {kHelpTangentialLoad, "chkTraction"},
    {kHelpPartialSlip,
     "optSlip txtFtan lblFtan picSlipResults picSlipResultsLine lblStickZoneA lblStickA lblStickZoneB lblStickB "
     "lblStickBand lblStickHalfWidth lblTangentialDisplacement lblDeltaT lblTangentialDisplacementLine "
     "lblDeltaTLine lblTangentialStiffnessLoad lblCtLoad lblTangentialStiffnessLoadLine lblCtLoadLine "
     "lblDissipatedEnergy lblFrettingEnergy lblDissipatedEnergyLine lblFrettingEnergyLine lblSlipNote "
     "lblSlipNoteLine"},
    {kHelpContactTypes, "picContact"},
    {kHelpRolling, "lblOrthoStress lblTzx lblTzxDepth lblTzxDepthRes lblTzxMax lblTzy lblTzyDepth"},
    // Added since: case files and the printed report.
    {kHelpCases, "openCaseButton saveCaseButton saveCaseAsButton recentCasesButton caseNotes lblPic_14"},
    {kHelpReport, "printReportButton"},
    // The lubricant film, the lubricant list and the strength margins.
    {kHelpFilm, "cmdFilm prmFilm lblPic_15 lblSpeed1 lblSpeed2 txtSpeed1 txtSpeed2 lblEntrainment optEntrain "
                "lblMeanSpeedCaption lblMeanSpeed lblEta0 txtEta0 lblAlpha txtAlpha lblFilmRa1 lblFilmRa2 txtFilmRa1 "
                "txtFilmRa2 lblFilmKCaption lblFilmK lblFilmCentralCaption lblFilmCentral lblFilmMinCaption lblFilmMin "
                "lblFilmMinDHCaption lblFilmMinDH lblLambdaCaption lblLambda lblRegimeSuggested lblFilmMessage"},
    {kHelpLubricantList, "lblLubricant cboLubricant cmdEditLubricants lblFilmTemp txtFilmTemp lblGradeState"},
    {kHelpMargins,
     "prmMargins lblPic_16 lblMarginBody lblSafetyMisesCaption lblSafetyTrescaCaption lblForceMisesCaption "
     "lblForceTrescaCaption lblSafetyMises1 lblSafetyMises2 lblSafetyTresca1 lblSafetyTresca2 lblForceMises1 "
     "lblForceMises2 lblForceTresca1 lblForceTresca2"},
};

// Built on the first call only, as a function-local static, then shared read-only by every lookup.
const QHash<QString, int>& topics() {
    static const QHash<QString, int> map = [] {
        QHash<QString, int> m;
        for (const auto& row : topicTable)
            for (const QString& n : QString::fromLatin1(row.names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                m.insert(n, row.topic);
        return m;
    }();
    return map;
}

// Renders the SVG into a transparent 32 by 32 pixmap, or uses the standard What's This cursor when
// the resource cannot be loaded. The painter lives only inside the if block, so painting has ended
// before the pixmap becomes a cursor.
QCursor helpCursor() {
    QSvgRenderer renderer(QStringLiteral(":/icons/helpcursor.svg"));
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter p(&pixmap);
        renderer.render(&p);
    } else {
        return QCursor(Qt::WhatsThisCursor);
    }
    return QCursor(pixmap, 2, 2); // hot spot at the arrow's tip
}

// Searches nested layouts depth-first for the box layout that holds the widget directly. A null
// layout, or a widget held only by a grid or other non-box layout, gives null.
QBoxLayout* layoutHolding(QLayout* layout, QWidget* widget) {
    if (!layout)
        return nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

} // namespace

int helpTopicFor(const QString& objectName) {
    const auto it = topics().constFind(objectName);
    if (it != topics().constEnd())
        return it.value();
    // The result rows written straight from the table of output quantities.
    if (objectName.startsWith(QLatin1String("lblQuantity")))
        return kHelpResults;
    // lblMat lists its elements one by one: its unit labels have no topic.
    const qsizetype underscore = objectName.lastIndexOf(QLatin1Char('_'));
    // An element name splits at its last underscore. "lblRa1_0" is not listed, its suffix 0
    // parses, and the base "lblRa1" gives kHelpRoughness. No underscore, one at position 0, or a
    // non-numeric suffix gives 0.
    if (underscore <= 0)
        return 0;
    bool numbered = false;
    objectName.mid(underscore + 1).toInt(&numbered);
    const QString base = objectName.left(underscore);
    // "lblMat_2" gives 0 here, while listed elements such as lblMat_0 were already found by the
    // exact lookup.
    if (!numbered || base == QLatin1String("lblMat"))
        return 0;
    return topics().value(base, 0);
}

// The flag and the override cursor stack can drift apart; this check brings them back together
// before anyone relies on the flag.
bool helpPointerActive(Services& services) {
    bool& pointer = services.help().pointer;
    // Someone may have cleared every override pointer (the error mail does): help mode is over then.
    if (pointer && !QApplication::overrideCursor())
        pointer = false;
    return pointer;
}

// Pushes exactly one override cursor per activation, and endHelpMode pops it.
void toggleHelpPointer(Services& services) {
    if (helpPointerActive(services)) {
        endHelpMode(services);
    } else {
        QApplication::setOverrideCursor(helpCursor());
        services.help().pointer = true;
    }
}

// Returns early when the mode is off, so an override cursor pushed by other code is not popped
// here.
void endHelpMode(Services& services) {
    if (!helpPointerActive(services))
        return;
    services.help().pointer = false;
    QApplication::restoreOverrideCursor();
}

// Empty functions in help give ShowHelpFile an empty path and an empty message.
void ShowHelp(Services& services, int topic, const HelpModeServices& help, QWidget* owner) {
    if (!helpPointerActive(services))
        return;
    ShowHelpFile(services, help.helpFilePath ? help.helpFilePath() : QString(), topic, owner,
                 help.missingFileText ? help.missingFileText() : QString());
    endHelpMode(services); // one lookup per help mode
}

// The filter is a child of the window and is deleted with it. Being installed on qApp, it sees
// presses on every widget, so it must check the window itself.
HelpModeFilter::HelpModeFilter(Services& services, QWidget* window, HelpModeServices help)
    : QObject(window), m_services(services), m_window(window), m_help(std::move(help)) {
    qApp->installEventFilter(this);
}

bool HelpModeFilter::eventFilter(QObject* watched, QEvent* event) {
    // A release closes the current press, so the next press counts as new.
    if (event->type() == QEvent::MouseButtonRelease) {
        m_pressOpen = false;
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    // A press that a label ignores travels on to its parents; only the control clicked counts.
    const auto* press = static_cast<QMouseEvent*>(event);
    // The same timestamp and global position while a press is open mark the copy passed on to a
    // parent; it is let through untouched.
    if (m_pressOpen && press->timestamp() == m_pressTime && press->globalPosition() == m_pressGlobal)
        return QObject::eventFilter(watched, event);
    m_pressOpen = true;
    m_pressTime = press->timestamp();
    m_pressGlobal = press->globalPosition();
    auto* widget = static_cast<QWidget*>(watched);
    // Presses outside the window pass on unchanged, though they have still replaced the stored
    // press above.
    if (widget != m_window && !m_window->isAncestorOf(widget))
        return QObject::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    // The click on lblHelp is consumed by returning true. Every other press returns the base
    // result (false) and still reaches its control, after the help has been shown.
    if (widget->objectName() == QLatin1String("lblHelp")) {
        toggleHelpPointer(m_services);
        return true;
    }
    if (helpPointerActive(m_services)) {
        const int topic = helpTopicFor(widget->objectName());
        // A control without a topic leaves help mode on, so the user can click another control.
        if (topic > 0)
            ShowHelp(m_services, topic, m_help, m_window);
    }
    return QObject::eventFilter(watched, event);
}

// Without picHelp the label is a child of the window and sits in no layout. The filter is owned by
// the window; the caller only gets the label.
QLabel* SetupHelpMode(Services& services, QWidget& window, HelpModeServices help) {
    auto* picHelp = window.findChild<QToolButton*>(QStringLiteral("picHelp"));
    QWidget* parent = picHelp ? picHelp->parentWidget() : &window;
    auto* label = new QLabel(QStringLiteral("?"), parent);
    label->setObjectName(QStringLiteral("lblHelp"));
    label->setToolTip(QStringLiteral("Context help"));
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    // Bold at 1.4 times the default size, so 9 pt becomes 12.6 pt.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    label->setFont(f);
    label->setCursor(Qt::PointingHandCursor);
    // Beside the help picture, in whichever row of the strip holds it.
    if (QBoxLayout* box = picHelp && parent ? layoutHolding(parent->layout(), picHelp) : nullptr)
        box->insertWidget(box->indexOf(picHelp) + 1, label);
    new HelpModeFilter(services, &window, std::move(help));
    return label;
}

} // namespace calvoro
