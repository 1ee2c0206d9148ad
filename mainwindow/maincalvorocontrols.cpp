// The main window's layout: its framed panels in two columns, each filled by its view
// (materials, dimensions and contact type, results, force and load options, contact sketch,
// lifetime, settings, notes), the button strip and the film panel as a third column.
#include "mainwindow/maincalvoro.h"

#include "mainwindow/casebar.h"
#include "mainwindow/contactsketch.h"
#include "mainwindow/dimensionspanel.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/forcepanel.h"
#include "mainwindow/lifetimepanel.h"
#include "mainwindow/materialpanel.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/resultpanels.h"
#include "mainwindow/screenfit.h"
#include "mainwindow/settingspanel.h"
#include "mainwindow/widgetmaking.h"
#include "language/languagetable.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>

namespace calvoro {

using namespace widgetmaking;

PanelFrame* MainCalvoro::makePanel(const char* name, int index, const QString& title, bool sub, QWidget* parent) {
    auto* p = new PanelFrame(QString::fromLatin1(name), index, title, sub, parent);
    lblPic[index] = p->titleLabel();
    return p;
}

void MainCalvoro::buildControls() {
    // The panels scroll where the screen is smaller than they need (ScreenFit); elsewhere the
    // window is as large as they are.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(8);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPanels"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    auto* panels = new QWidget;
    panels->setObjectName(QStringLiteral("panels"));
    m_scroll->setWidget(panels);
    outer->addWidget(m_scroll);
    auto* top = new QHBoxLayout(panels);
    top->setContentsMargins(8, 8, 8, 8);
    top->setSpacing(8);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(4);
    right->setSpacing(4);
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    // The views build their framed sub-panels with the window's numbered titles.
    const PanelMaker panelMaker = [this](const char* name, int index, const QString& title, bool sub, QWidget* parent) {
        return makePanel(name, index, title, sub, parent);
    };

    // ---------------- materials ----------------
    prmMaterial = makePanel("prmMaterial", 7, QStringLiteral("Material properties"), false, this);
    m_materials = new MaterialPanel(m_session, this);
    m_materials->build(prmMaterial, panelMaker);
    left->addWidget(prmMaterial);

    // ---------------- dimensions and contact type ----------------
    prmPunt = makePanel("prmPunt", 10, QStringLiteral("Dimensions and contact type"), false, this);
    m_dims = new DimensionsPanel(m_session, this);
    m_dims->build(prmPunt, panelMaker);
    left->addWidget(prmPunt);

    m_results = new ResultPanels(m_session, this);
    m_results->build(left, this, panelMaker);

    // ---------------- right column ----------------
    cmdMaterial = new QPushButton(QStringLiteral("Edit &material..."), this);
    cmdMaterial->setObjectName(QStringLiteral("cmdMaterial"));
    right->addWidget(cmdMaterial);

    prmForce = makePanel("prmForce", 2, QStringLiteral("Force"), false, this);
    m_force = new ForcePanel(m_session, this);
    m_force->build(prmForce);
    right->addWidget(prmForce);

    prmSelectedContact = makePanel("prmSelectedContact", 1, QStringLiteral("Contact"), false, this);
    m_sketch = new ContactSketch(
        m_session, [this](const QString& resource, const QSize& size) { return picture(resource, size); }, this);
    m_sketch->build(prmSelectedContact);
    right->addWidget(prmSelectedContact);

    prmHardness = makePanel("prmHardness", 6, QStringLiteral("Lifetime"), false, this);
    m_lifetime = new LifetimePanel(this);
    m_lifetime->build(prmHardness);
    right->addWidget(prmHardness);

    prmSettings = makePanel("prmSettings", 3, QStringLiteral("Settings"), false, this);
    m_settingsPanel = new SettingsPanel(this);
    m_settingsPanel->build(prmSettings);
    right->addWidget(prmSettings);

    m_caseBar = new CaseBar(this);
    right->addWidget(m_caseBar->makeNotesPanel(this));

    prmButton = makePlain(this, "prmButton");
    {
        auto* v = new QVBoxLayout(prmButton);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        auto* h = new QHBoxLayout;
        picHelp = makePicButton(prmButton, "picHelp");
        picCopy = makePicButton(prmButton, "picCopy");
        picGraphs = makePicButton(prmButton, "picGraphs");
        picSweeps = makePicButton(prmButton, "picSweeps");
        picProfile = makePicButton(prmButton, "picProfile");
        picRelNotes = makePicButton(prmButton, "picRelNotes");
        picExit = makePicButton(prmButton, "picExit");
        QList<QToolButton*> strip = m_caseBar->makeButtons(prmButton);
        strip << picHelp << picCopy << picGraphs << picSweeps << picProfile << picRelNotes;
        for (QToolButton* b : strip)
            h->addWidget(b);
        h->addStretch(1);
        h->addWidget(picExit);
        v->addLayout(h);
        auto* h2 = new QHBoxLayout;
        picCopyRight = makePicButton(prmButton, "picCopyRight");
        picCopyRight->setIconSize(QSize(16, 16));
        lblTamrik = makeLabel(prmButton, "lblTamrik");
        picMail = makePicButton(prmButton, "picMail");
        picWWW = makePicButton(prmButton, "picWWW");
        picMail->setIconSize(QSize(20, 20));
        picWWW->setIconSize(QSize(20, 20));
        cmdDonate = new QPushButton(QStringLiteral("Donate"), prmButton);
        cmdDonate->setObjectName(QStringLiteral("cmdDonate"));
        cmdWriteLog = new QPushButton(QStringLiteral("Log"), prmButton);
        cmdWriteLog->setObjectName(QStringLiteral("cmdWriteLog"));
        cmdWriteLog->hide();
        h2->addWidget(picCopyRight);
        h2->addWidget(lblTamrik);
        h2->addWidget(picMail);
        h2->addWidget(picWWW);
        h2->addStretch(1);
        // The film panel opens as a third column; closed, the window is as designed.
        m_filmPanel = new FilmPanel(
            m_session, m_services, *this, [this] { return lubricantListPath(sMatListPath); }, this);
        m_filmPanel->setRegimeChooser([this](int regime) { m_lifetime->chooseRegime(regime); });
        h2->addWidget(m_filmPanel->toggleButton());
        // A sweep computes the film while the panel is open: it follows the panel's inputs.
        connect(m_filmPanel, &FilmPanel::openChanged, this, [this] { notifySweeps(); });
        connect(m_filmPanel, &FilmPanel::filmInputsChanged, this, [this] { notifySweeps(); });
        // The error log, read only: what went wrong can be seen without a file manager.
        cmdErrorLog = new QPushButton(QStringLiteral("Error log"), prmButton);
        cmdErrorLog->setObjectName(QStringLiteral("cmdErrorLog"));
        connect(cmdErrorLog, &QPushButton::clicked, this, [this] {
            ShowReleaseNotes(m_services, errorLogViewText(m_services.errorLog(), line(noErrorsLoggedLine)), this,
                             line(errorLogButtonLine));
        });
        h2->addWidget(cmdErrorLog);
        h2->addWidget(cmdDonate);
        v->addLayout(h2);
    }
    right->addWidget(prmButton);
    right->addStretch(1);
    top->addWidget(m_filmPanel, 0, Qt::AlignTop);
    m_screenFit = new ScreenFit(*this, *m_scroll);

    // Numeric boxes get the key filter; each field has its box on one of the panels.
    for (int f = 0; f < kInputFieldCount; ++f) {
        const auto field = InputField(f);
        QLineEdit* e = inputBox(field);
        if (!e)
            continue;
        m_numericBoxes << e;
        e->installEventFilter(this);
        // A text pasted or dropped with the mouse comes without a key release: store it
        // as soon as it is edited, so the results never belong to a text no longer shown.
        // Only a change of the text makes a modulus or ratio the user's own: moving through
        // the boxes with Tab or the arrow keys keeps the selected material.
        connect(e, &QLineEdit::textEdited, this, [this, e, field] {
            if (field == InputField::E1 || field == InputField::Nu1)
                bMat1Edited = true;
            else if (field == InputField::E2 || field == InputField::Nu2)
                bMat2Edited = true;
            keyUpFor(e);
        });
    }
}

QSize MainCalvoro::sizeHint() const {
    if (!m_scroll || !m_scroll->widget() || !m_screenFit)
        return QWidget::sizeHint();
    return m_screenFit->fitted(m_scroll->widget()->sizeHint());
}

} // namespace calvoro
