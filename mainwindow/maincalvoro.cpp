// The main window: its controls and panels, the language, start-up and shutdown.
// The input handling is in maincalvoroinputs.cpp, the driver and the result panels
// in maincalvororesults.cpp.
#include "mainwindow/maincalvoro.h"

#include "calvoro_version.h"
#include "language/languagetable.h"
#include "mainwindow/captions.h"
#include "mainwindow/casecontroller.h"
#include "mainwindow/extraswiring.h"
#include "mainwindow/graphsourceadapter.h"
#include "mainwindow/materialboxes.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/report.h"
#include "mainwindow/windowsettings.h"
#include "support/errorlog.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QToolButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

namespace calvoro {

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Value labels of the result panels: the number is followed directly by its unit label.
QLabel* makeValue(QWidget* parent, const char* name) {
    QLabel* l = makeLabel(parent, name, QStringLiteral(" 0 "));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" -0.00000 ")));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A result row: caption, bold value and its unit label in three neighbouring cells.
void addResultRow(QGridLayout* g, int row, int column, QWidget* parent, QLabel*& caption, const QString& captionName,
                  const QString& text, QLabel*& value, const QString& valueName, QLabel*& unit,
                  const QString& unitName) {
    caption = makeLabel(parent, qPrintable(captionName), text);
    value = makeValue(parent, qPrintable(valueName));
    unit = makeLabel(parent, qPrintable(unitName));
    g->addWidget(caption, row, column);
    g->addWidget(value, row, column + 1);
    g->addWidget(unit, row, column + 2);
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int chars = 7) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

QComboBox* makeCombo(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QWidget* makePlain(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* makePicButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    b->setIconSize(QSize(32, 32));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QGridLayout* grid(QWidget* w, int hspacing = 6, int vspacing = 3) {
    auto* g = new QGridLayout(w);
    g->setContentsMargins(w->contentsMargins());
    g->setHorizontalSpacing(hspacing);
    g->setVerticalSpacing(vspacing);
    return g;
}

// Vertical layout of a framed panel: inside its frame and title, rows `spacing` apart
// (-1: the style's spacing).
QVBoxLayout* column(QWidget* panel, int spacing = 3) {
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(panel->contentsMargins());
    v->setSpacing(spacing);
    return v;
}

QString arrayName(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

} // namespace

MainCalvoro::MainCalvoro(Services& services, QWidget* parent) : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("frmMainCalvoro"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_errorSink = std::make_unique<ErrorCalvoroLogSink>(m_services);
    m_session.setErrorLog(m_errorSink.get());
    buildControls();
    m_cases = new CaseController(*this);
    connectSession();
    // The message windows follow this window's language and warning switch.
    MessageBoxServices& box = m_services.messageBox();
    box.owner = this;
    box.languageIndex = [this] { return cboTaal->currentIndex(); };
    box.dontShowAgainChanged = [this](bool dontShow) { setDontShowAgain(dontShow); };
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    connectHandlers();
    Form_Load();
    m_cases->windowLoaded();
    setAcceptDrops(true);
}

MainCalvoro::~MainCalvoro() {
    // The graph window reads this window: let it go while this window is whole, not among the
    // children deleted after this destructor.
    delete graphs;
    graphs = nullptr;
    MessageBoxServices& box = m_services.messageBox();
    if (box.owner != this)
        return;
    box.owner = nullptr;
    box.languageIndex = nullptr;
    box.dontShowAgainChanged = nullptr;
}

QString MainCalvoro::line(int n) const {
    return m_session.line(n);
}

QPixmap MainCalvoro::picture(const QString& resource, const QSize& size) {
    const QString key =
        resource + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height());
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return *it;
    QPixmap pm(size * devicePixelRatioF());
    pm.setDevicePixelRatio(devicePixelRatioF());
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QSvgRenderer svg(resource);
    if (svg.isValid()) {
        // Keep the drawing's proportions, centred in the box.
        QSizeF s = svg.defaultSize();
        s.scale(QSizeF(size), Qt::KeepAspectRatio);
        const QRectF target(QPointF((size.width() - s.width()) / 2, (size.height() - s.height()) / 2), s);
        svg.render(&p, target);
    } else {
        // A missing picture shows a neutral frame with its name, not an empty hole.
        p.setPen(QColor(150, 160, 180));
        p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
        QFont f = p.font();
        f.setPointSizeF(7);
        p.setFont(f);
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap,
                   QFileInfo(resource).completeBaseName());
    }
    p.end();
    m_pictures.insert(key, pm);
    return pm;
}

void MainCalvoro::buildControls() {
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(8, 8, 8, 8);
    top->setSpacing(8);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(4);
    right->setSpacing(4);
    top->addLayout(left, 3);
    top->addLayout(right, 2);

    auto panel = [&](const char* name, int index, const QString& title, bool sub, QWidget* parent) {
        auto* p = new PanelFrame(QString::fromLatin1(name), index, title, sub, parent);
        lblPic[index] = p->titleLabel();
        return p;
    };

    // ---------------- materials ----------------
    prmMaterial = panel("prmMaterial", 7, QStringLiteral("Material properties"), false, this);
    auto* matRow = new QHBoxLayout(prmMaterial);
    matRow->setContentsMargins(prmMaterial->contentsMargins());
    prmBodyMat1 = panel("prmBodyMat1", 8, QStringLiteral("Body 1"), true, prmMaterial);
    prmBodyMat2 = panel("prmBodyMat2", 9, QStringLiteral("Body 2"), true, prmMaterial);
    matRow->addWidget(prmBodyMat1);
    matRow->addWidget(prmBodyMat2);
    for (int body = 1; body <= 2; ++body) {
        PanelFrame* p = body == 1 ? prmBodyMat1 : prmBodyMat2;
        QGridLayout* g = grid(p);
        const int o = body == 1 ? 0 : 3;
        QComboBox* cbo = makeCombo(p, body == 1 ? "cboMatList1" : "cboMatList2");
        cbo->setMinimumContentsLength(16);
        cbo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lblMat[o] = makeLabel(p, qPrintable(arrayName("lblMat", o)), QStringLiteral("Young's modulus"));
        lblMat[o + 1] = makeLabel(p, qPrintable(arrayName("lblMat", o + 1)), QStringLiteral("Poisson's ratio"));
        lblMat[o + 2] = makeLabel(p, qPrintable(arrayName("lblMat", o + 2)), QStringLiteral("GPa"));
        lblMat[8 + body - 1] =
            makeLabel(p, qPrintable(arrayName("lblMat", 8 + body - 1)), QStringLiteral("Maximum stress"));
        lblMat[10 + body - 1] = makeLabel(p, qPrintable(arrayName("lblMat", 10 + body - 1)), QStringLiteral("MPa"));
        QLineEdit* e = makeEdit(p, body == 1 ? "txtE1" : "txtE2");
        QLineEdit* nu = makeEdit(p, body == 1 ? "txtNu1" : "txtNu2");
        QLineEdit* sm = makeEdit(p, body == 1 ? "txtSigmaMax1" : "txtSigmaMax2");
        g->addWidget(cbo, 0, 0, 1, 3);
        g->addWidget(lblMat[o], 1, 0);
        g->addWidget(e, 1, 1);
        g->addWidget(lblMat[o + 2], 1, 2);
        g->addWidget(lblMat[o + 1], 2, 0);
        g->addWidget(nu, 2, 1);
        g->addWidget(lblMat[8 + body - 1], 3, 0);
        g->addWidget(sm, 3, 1);
        g->addWidget(lblMat[10 + body - 1], 3, 2);
        g->setColumnStretch(2, 1);
        if (body == 1) {
            cboMatList1 = cbo;
            txtE1 = e;
            txtNu1 = nu;
            txtSigmaMax1 = sm;
        } else {
            cboMatList2 = cbo;
            txtE2 = e;
            txtNu2 = nu;
            txtSigmaMax2 = sm;
        }
    }
    left->addWidget(prmMaterial);

    // ---------------- dimensions and contact type ----------------
    prmPunt = panel("prmPunt", 10, QStringLiteral("Dimensions and contact type"), false, this);
    auto* puntBox = column(prmPunt, 4);
    auto* kindRow = new QHBoxLayout;
    optSpherical = makeRadio(prmPunt, QStringLiteral("optSpherical"), QStringLiteral("Circular/elliptical contact"));
    optLine = makeRadio(prmPunt, QStringLiteral("optLine"), QStringLiteral("Line contact"));
    kindRow->addWidget(optSpherical);
    kindRow->addWidget(optLine);
    kindRow->addStretch(1);
    puntBox->addLayout(kindRow);
    auto* bodyRow = new QHBoxLayout;
    prmBody1 = panel("prmBody1", 11, QStringLiteral("Body 1"), true, prmPunt);
    prmBody2 = panel("prmBody2", 12, QStringLiteral("Body 2"), true, prmPunt);
    bodyRow->addWidget(prmBody1);
    bodyRow->addWidget(prmBody2);
    puntBox->addLayout(bodyRow);
    // Body b: rows R<b>x and R<b>y with their "Infinite" boxes, roughness, and the datum
    // D<b> of a line contact.
    for (int body = 1; body <= 2; ++body) {
        PanelFrame* p = body == 1 ? prmBody1 : prmBody2;
        QGridLayout* g = grid(p);
        const QString b = QString::number(body);
        std::array<QLabel*, 2>* captionUnit[2] = {body == 1 ? &lblR11 : &lblR21, body == 1 ? &lblR12 : &lblR22};
        QLineEdit** radius[2] = {body == 1 ? &txtR11 : &txtR21, body == 1 ? &txtR12 : &txtR22};
        for (int row = 0; row < 2; ++row) {
            const QString name = b + QLatin1Char(row == 0 ? '1' : '2');
            std::array<QLabel*, 2>& lbl = *captionUnit[row];
            lbl[0] = makeLabel(p, qPrintable(QStringLiteral("lblR%1_0").arg(name)),
                               QStringLiteral("Radius ") + b + QLatin1Char(row == 0 ? 'x' : 'y'));
            lbl[1] = makeLabel(p, qPrintable(QStringLiteral("lblR%1_1").arg(name)), QStringLiteral("mm"));
            *radius[row] = makeEdit(p, qPrintable(QStringLiteral("txtR") + name));
            g->addWidget(lbl[0], row, 0);
            g->addWidget(*radius[row], row, 1);
            g->addWidget(lbl[1], row, 2);
        }
        // R1x has no "Infinite" box.
        if (body == 1) {
            chkInf12 = makeCheck(p, "chkInf12", QStringLiteral("Infinite"));
            g->addWidget(chkInf12, 1, 3);
        } else {
            chkInf21 = makeCheck(p, "chkInf21", QStringLiteral("Infinite"));
            chkInf22 = makeCheck(p, "chkInf22", QStringLiteral("Infinite"));
            g->addWidget(chkInf21, 0, 3);
            g->addWidget(chkInf22, 1, 3);
        }
        QLabel*& ra = body == 1 ? lblRa1 : lblRa2;
        QLineEdit*& raBox = body == 1 ? txtRa1 : txtRa2;
        QLabel*& raUnit = body == 1 ? lblRa1Unit : lblRa2Unit;
        ra = makeLabel(p, qPrintable(QStringLiteral("lblRa") + b), QStringLiteral("Roughness"));
        raBox = makeEdit(p, qPrintable(QStringLiteral("txtRa") + b));
        raUnit = makeLabel(p, qPrintable(QStringLiteral("lblRa%1Unit").arg(b)), QStringLiteral("um"));
        g->addWidget(ra, 2, 0);
        g->addWidget(raBox, 2, 1);
        g->addWidget(raUnit, 2, 2);
        QLabel*& d = body == 1 ? lblD1 : lblD2;
        QLineEdit*& dBox = body == 1 ? txtD1 : txtD2;
        d = makeLabel(p, qPrintable(QStringLiteral("lblD") + b), QStringLiteral("D") + b);
        dBox = makeEdit(p, qPrintable(QStringLiteral("txtD") + b));
        lblLen_mm[body] = makeLabel(p, qPrintable(QStringLiteral("lblLen_mm_") + b), QStringLiteral("mm"));
        g->addWidget(d, 3, 0);
        g->addWidget(dBox, 3, 1);
        g->addWidget(lblLen_mm[body], 3, 2);
        g->setColumnStretch(4, 1);
    }
    // The "Infinite" boxes take the place of hidden radius boxes: keep the widest layout's
    // width, so that the window's columns do not shift with the contact type.
    for (PanelFrame* p : {prmBody1, prmBody2})
        p->setMinimumWidth(p->sizeHint().width());
    auto* lenRow = new QHBoxLayout;
    lblLength = makeLabel(prmPunt, "lblLength", QStringLiteral("Length"));
    txtLength = makeEdit(prmPunt, "txtLength");
    lblLen_mm[0] = makeLabel(prmPunt, "lblLen_mm_0", QStringLiteral("mm"));
    lblAngle = makeLabel(prmPunt, "lblAngle", QStringLiteral("Angle"));
    txtAngle = makeEdit(prmPunt, "txtAngle");
    lblAngleUnit = makeLabel(prmPunt, "lblAngleUnit", QStringLiteral("degrees"));
    PicAngle = makeLabel(prmPunt, "PicAngle");
    PicAngle->setFixedSize(64, 40);
    lenRow->addWidget(lblLength);
    lenRow->addWidget(txtLength);
    lenRow->addWidget(lblLen_mm[0]);
    lenRow->addWidget(lblAngle);
    lenRow->addWidget(txtAngle);
    lenRow->addWidget(lblAngleUnit);
    lenRow->addStretch(1);
    lenRow->addWidget(PicAngle);
    puntBox->addLayout(lenRow);
    left->addWidget(prmPunt);

    // ---------------- results: point, line, none (one place) ----------------
    resultsArea = makePlain(this, "resultsArea");
    auto* resGrid = new QGridLayout(resultsArea);
    resGrid->setContentsMargins(0, 0, 0, 0);
    prmCircular = panel("prmCircular", 13, QStringLiteral("Results"), false, resultsArea);
    prmLine = panel("prmLine", 5, QStringLiteral("Results"), false, resultsArea);
    prmNoValidResults = panel("prmNoValidResults", 4, QStringLiteral("Results"), false, resultsArea);
    resGrid->addWidget(prmCircular, 0, 0);
    resGrid->addWidget(prmLine, 0, 0);
    resGrid->addWidget(prmNoValidResults, 0, 0);
    left->addWidget(resultsArea, 1);

    {
        auto* v = column(prmNoValidResults, -1);
        lblErrorMessage = makeLabel(prmNoValidResults, "lblErrorMessage", QStringLiteral("No valid results."));
        lblErrorMessage->setAlignment(Qt::AlignCenter);
        lblErrorMessage->setWordWrap(true);
        QFont f = lblErrorMessage->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        lblErrorMessage->setFont(f);
        v->addStretch(1);
        v->addWidget(lblErrorMessage);
        v->addStretch(2);
    }

    // Point results.
    {
        QWidget* p = prmCircular;
        auto* v = column(p);
        auto* sel = new QHBoxLayout;
        lblBodySelect = makeLabel(p, "lblBodySelect", QStringLiteral("Results for body:"));
        optBody12[1] = makeRadio(p, QStringLiteral("optBody12_1"), QStringLiteral("1"));
        optBody12[2] = makeRadio(p, QStringLiteral("optBody12_2"), QStringLiteral("2"));
        // Body 1 is selected from the start; the settings file does not store the choice.
        optBody12[1]->setChecked(true);
        sel->addWidget(lblBodySelect);
        sel->addWidget(optBody12[1]);
        sel->addWidget(optBody12[2]);
        sel->addStretch(1);
        v->addLayout(sel);

        auto* g = new QGridLayout;
        g->setHorizontalSpacing(5);
        g->setVerticalSpacing(3);
        v->addLayout(g);
        auto row = [&](int r, int c, QLabel*& cap, const char* capName, const QString& text, QLabel*& val,
                       const char* valName, QLabel*& unit, const char* unitName) {
            addResultRow(g, r, c, p, cap, QLatin1String(capName), text, val, QLatin1String(valName), unit,
                         QLatin1String(unitName));
        };
        row(0, 0, lblContactRadiusA, "lblContactRadiusA", "Contact radius a", lblRadiusA, "lblRadiusA",
            lblContactRadUnitA, "lblContactRadUnitA");
        row(1, 0, lblContactRadiusB, "lblContactRadiusB", "Contact radius b", lblRadiusB, "lblRadiusB",
            lblContactRadUnitB, "lblContactRadUnitB");
        row(2, 0, lblHertzStress, "lblHertzStress", "Hertz contact stress", lblSigmaMax, "lblSigmaMax",
            lblMaxStressUnit, "lblMaxStressUnit");
        row(3, 0, lblShear1, "lblShear1", "Max. shear stress 1", lblMaxShear1, "lblMaxShear1", lblShear1Unit,
            "lblShear1Unit");
        row(3, 0, lblShear2, "lblShear2", "Max. shear stress 2", lblMaxShear2, "lblMaxShear2", lblShear2Unit,
            "lblShear2Unit");
        row(4, 0, lblVonMises1, "lblVonMises1", "Von Mises body 1", lblMaxVonMises1, "lblMaxVonMises1",
            lblMaxVonMises1Unit, "lblMaxVonMises1Unit");
        row(4, 0, lblVonMises2, "lblVonMises2", "Von Mises body 2", lblMaxVonMises2, "lblMaxVonMises2",
            lblMaxVonMises2Unit, "lblMaxVonMises2Unit");
        row(0, 4, lblTensilePuntA1, "lblTensilePuntA1", "Tensile stress at radius a 1", lblTensileA1, "lblTensileA1",
            lblTensileA1_unit, "lblTensileA1_unit");
        row(1, 4, lblTensilePuntB1, "lblTensilePuntB1", "Tensile stress at radius b 1", lblTensileB1, "lblTensileB1",
            lblTensileB1_unit, "lblTensileB1_unit");
        row(0, 4, lblTensilePuntA2, "lblTensilePuntA2", "Tensile stress at radius a 2", lblTensileA2, "lblTensileA2",
            lblTensileA2_unit, "lblTensileA2_unit");
        row(1, 4, lblTensilePuntB2, "lblTensilePuntB2", "Tensile stress at radius b 2", lblTensileB2, "lblTensileB2",
            lblTensileB2_unit, "lblTensileB2_unit");
        g->setColumnMinimumWidth(3, 16);
        g->setColumnStretch(7, 1);

        picImprStifEner = makePlain(p, "picImprStifEner");
        auto* gi = new QGridLayout(picImprStifEner);
        gi->setContentsMargins(0, 4, 0, 4);
        gi->setHorizontalSpacing(5);
        gi->setVerticalSpacing(3);
        auto irow = [&](int r, QLabel*& cap, const QString& capName, const QString& text, QLabel*& val,
                        const QString& valName, QLabel*& unit, const QString& unitName) {
            addResultRow(gi, r, 0, picImprStifEner, cap, capName, text, val, valName, unit, unitName);
        };
        irow(0, lblCxyz[0], "lblCxyz_0", "Impression", lblCxyzResult[0], "lblCxyzResult_0", lbl_dZUnit, "lbl_dZUnit");
        irow(1, lblStiffnessPunt, "lblStiffnessPunt", "Hertz contact stiffness Cz", lblCz, "lblCz", lblCxyzUnit[0],
             "lblCxyzUnit_0");
        irow(2, lblCxyz[1], "lblCxyz_1", "Tangential stiffness Cx", lblCxyzResult[1], "lblCxyzResult_1", lblCxyzUnit[1],
             "lblCxyzUnit_1");
        irow(3, lblCxyz[2], "lblCxyz_2", "Tangential stiffness Cy", lblCxyzResult[2], "lblCxyzResult_2", lblCxyzUnit[2],
             "lblCxyzUnit_2");
        irow(4, lblEnergy, "lblEnergy", "Elastic energy", lblEn, "lblEn", lblEnUnit, "lblEnUnit");
        gi->setColumnStretch(3, 1);
        v->addWidget(picImprStifEner);

        // Tangential force with partial or no slip.
        picSlipResults = makePlain(p, "picSlipResults");
        auto* gs = new QGridLayout(picSlipResults);
        gs->setContentsMargins(0, 0, 0, 4);
        gs->setHorizontalSpacing(5);
        gs->setVerticalSpacing(3);
        auto srow = [&](int r, QLabel*& cap, const char* capName, const char* text, QLabel*& val, const char* valName,
                        QLabel*& unit, const char* unitName) {
            addResultRow(gs, r, 0, picSlipResults, cap, QLatin1String(capName), QString::fromLatin1(text), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
        };
        srow(0, lblStickZoneA, "lblStickZoneA", "Stick zone along a", lblStickA, "lblStickA", lblStickAUnit,
             "lblStickAUnit");
        srow(1, lblStickZoneB, "lblStickZoneB", "Stick zone along b", lblStickB, "lblStickB", lblStickBUnit,
             "lblStickBUnit");
        srow(2, lblTangentialDisplacement, "lblTangentialDisplacement", "Tangential displacement", lblDeltaT,
             "lblDeltaT", lblDeltaTUnit, "lblDeltaTUnit");
        srow(3, lblTangentialStiffnessLoad, "lblTangentialStiffnessLoad", "Tangential stiffness at this load",
             lblCtLoad, "lblCtLoad", lblCtLoadUnit, "lblCtLoadUnit");
        srow(4, lblDissipatedEnergy, "lblDissipatedEnergy", "Energy dissipated per cycle", lblFrettingEnergy,
             "lblFrettingEnergy", lblFrettingEnergyUnit, "lblFrettingEnergyUnit");
        lblSlipNote = makeLabel(picSlipResults, "lblSlipNote");
        gs->addWidget(lblSlipNote, 5, 0, 1, 4);
        gs->setColumnStretch(3, 1);
        picSlipResults->hide();
        v->addWidget(picSlipResults);

        Picture1 = makePlain(p, "Picture1");
        auto* gt = new QGridLayout(Picture1);
        gt->setContentsMargins(0, 0, 0, 0);
        lblTractionStiffnessPuntX = makeLabel(Picture1, "lblTractionStiffnessPuntX", "Hertz traction stiffness Ca");
        lblCtX = makeValue(Picture1, "lblCtX");
        lblTractionStiffnessUnitX = makeLabel(Picture1, "lblTractionStiffnessUnitX");
        lblTractionStiffnessPuntY = makeLabel(Picture1, "lblTractionStiffnessPuntY", "Hertz traction stiffness Cb");
        lblCtY = makeValue(Picture1, "lblCtY");
        lblTractionStiffnessUnitY = makeLabel(Picture1, "lblTractionStiffnessUnitY");
        gt->addWidget(lblTractionStiffnessPuntX, 0, 0);
        gt->addWidget(lblCtX, 0, 1);
        gt->addWidget(lblTractionStiffnessUnitX, 0, 2);
        gt->addWidget(lblTractionStiffnessPuntY, 1, 0);
        gt->addWidget(lblCtY, 1, 1);
        gt->addWidget(lblTractionStiffnessUnitY, 1, 2);
        Picture1->hide();
        v->addWidget(Picture1);

        lblDepthShear = makeLabel(p, "lblDepthShear");
        lblDepthMises = makeLabel(p, "lblDepthMises");
        v->addWidget(lblDepthShear);
        v->addWidget(lblDepthMises);

        picFreeRolling[0] = makePlain(p, "picFreeRolling_0");
        auto* gf = new QGridLayout(picFreeRolling[0]);
        gf->setContentsMargins(0, 4, 0, 0);
        gf->setHorizontalSpacing(5);
        gf->setVerticalSpacing(3);
        lblOrthoStress[0] = makeLabel(picFreeRolling[0], "lblOrthoStress_0", "Orthogonal shear stress:");
        gf->addWidget(lblOrthoStress[0], 0, 0, 1, 7);
        auto frow = [&](int r, QLabel*& cap, const char* capName, QLabel*& val, const char* valName, QLabel*& unit,
                        const char* unitName, QLabel*& dcap, const char* dcapName, QLabel*& dval, const char* dvalName,
                        QLabel*& dunit, const char* dunitName) {
            // The stress and, after a spacer column, its depth.
            addResultRow(gf, r, 0, picFreeRolling[0], cap, QLatin1String(capName), QString(), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
            addResultRow(gf, r, 4, picFreeRolling[0], dcap, QLatin1String(dcapName), QString(), dval,
                         QLatin1String(dvalName), dunit, QLatin1String(dunitName));
        };
        frow(1, lblTzx, "lblTzx", lblTzxMax, "lblTzxMax", lblTzxUnit, "lblTzxUnit", lblTzxDepth, "lblTzxDepth",
             lblTzxDepthRes, "lblTzxDepthRes", lblTzxDepthUnit, "lblTzxDepthUnit");
        frow(2, lblTzy, "lblTzy", lblTzyMax, "lblTzyMax", lblTzyUnit, "lblTzyUnit", lblTzyDepth, "lblTzyDepth",
             lblTzyDepthRes, "lblTzyDepthRes", lblTzyDepthUnit, "lblTzyDepthUnit");
        gf->setColumnMinimumWidth(3, 16);
        gf->setColumnStretch(7, 1);
        v->addWidget(picFreeRolling[0]);

        prmHardnessResult = makePlain(p, "prmHardnessResult");
        auto* hv = new QVBoxLayout(prmHardnessResult);
        hv->setContentsMargins(0, 4, 0, 0);
        hv->setSpacing(2);
        lblHardness = makeLabel(prmHardnessResult, "lblHardness", "Minimum hardness:");
        hv->addWidget(lblHardness);
        auto hardStrip = [&](QWidget*& strip, const char* name, QLabel*& text, const char* textName,
                             const char* caption, QLabel*& hb, const char* hbName, QLabel*& hbU, const char* hbUName,
                             QLabel*& hvv, const char* hvName, QLabel*& hvU, const char* hvUName, QLabel*& hrc,
                             const char* hrcName, QLabel*& hrcU, const char* hrcUName) {
            strip = makePlain(prmHardnessResult, name);
            auto* h = new QHBoxLayout(strip);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(4);
            text = makeLabel(strip, textName, QString::fromLatin1(caption));
            hb = makeValue(strip, hbName);
            hbU = makeLabel(strip, hbUName, QStringLiteral("HB"));
            hvv = makeValue(strip, hvName);
            hvU = makeLabel(strip, hvUName, QStringLiteral("HV"));
            hrc = makeValue(strip, hrcName);
            hrcU = makeLabel(strip, hrcUName, QStringLiteral("HRC"));
            for (QLabel* l : {hb, hvv, hrc})
                l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" 0000 ")));
            h->addWidget(text);
            h->addSpacing(8);
            for (QWidget* w : {static_cast<QWidget*>(hb), static_cast<QWidget*>(hbU), static_cast<QWidget*>(hvv),
                               static_cast<QWidget*>(hvU), static_cast<QWidget*>(hrc), static_cast<QWidget*>(hrcU)})
                h->addWidget(w);
            h->addStretch(1);
            hv->addWidget(strip);
        };
        hardStrip(picHard1, "picHard1", lblMinHardness1Text, "lblMinHardness1Text", "Body 1", lblMinHardnessHB1,
                  "lblMinHardnessHB1", lblHardnessHB1, "lblHardnessHB1", lblMinHardnessHV1, "lblMinHardnessHV1",
                  lblHardnessHV1, "lblHardnessHV1", lblMinHardnessHRC1, "lblMinHardnessHRC1", lblHardnessHRC1,
                  "lblHardnessHRC1");
        hardStrip(picHard2, "picHard2", lblMinHardness2Text, "lblMinHardness2Text", "Body 2", lblMinHardnessHB2,
                  "lblMinHardnessHB2", lblHardnessHB2, "lblHardnessHB2", lblMinHardnessHV2, "lblMinHardnessHV2",
                  lblHardnessHV2, "lblHardnessHV2", lblMinHardnessHRC2, "lblMinHardnessHRC2", lblHardnessHRC2,
                  "lblHardnessHRC2");
        v->addWidget(prmHardnessResult);
        v->addStretch(1);
    }

    // Line results.
    {
        QWidget* p = prmLine;
        auto* v = column(p);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(5);
        g->setVerticalSpacing(3);
        v->addLayout(g);
        int r = 0;
        auto row = [&](QLabel*& cap, const char* capName, const char* text, QLabel*& val, const char* valName,
                       QLabel*& unit, const char* unitName) {
            addResultRow(g, r++, 0, p, cap, QLatin1String(capName), QString::fromLatin1(text), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
        };
        row(lblWidthB, "lblWidthB", "Half contact width b", lblContactWidth, "lblContactWidth", lblContactWidthUnit,
            "lblContactWidthUnit");
        row(lblHertzStressLijn, "lblHertzStressLijn", "Hertz contact stress", lblSigmaMaxLine, "lblSigmaMaxLine",
            lblSigmaMaxLineUnit, "lblSigmaMaxLineUnit");
        row(lblMaxShearStressLijn1, "lblMaxShearStressLijn1", "Max. shear stress 1", lblMaxShearLine1,
            "lblMaxShearLine1", lblMaxShearLineUnit1, "lblMaxShearLineUnit1");
        row(lblMaxShearStressLijn2, "lblMaxShearStressLijn2", "Max. shear stress 2", lblMaxShearLine2,
            "lblMaxShearLine2", lblMaxShearLineUnit2, "lblMaxShearLineUnit2");
        row(lblMaxMisesStressLijn1, "lblMaxMisesStressLijn1", "Von Mises body 1", lblMaxMisesLine1, "lblMaxMisesLine1",
            lblMaxMisesLineUnit1, "lblMaxMisesLineUnit1");
        row(lblMaxMisesStressLijn2, "lblMaxMisesStressLijn2", "Von Mises body 2", lblMaxMisesLine2, "lblMaxMisesLine2",
            lblMaxMisesLineUnit2, "lblMaxMisesLineUnit2");
        row(lblTensileLineText, "lblTensileLineText", "Tensile stress at edge of contact", lblTensileLine,
            "lblTensileLine", lblTensLineUnit, "lblTensLineUnit");
        row(lblApproachLijn, "lblApproachLijn", "Impression", lblDeltaLine, "lblDeltaLine", lbl_dZLineUnit,
            "lbl_dZLineUnit");
        row(lblStiffnessLijn, "lblStiffnessLijn", "Hertz contact stiffness Cz", lblCzLine, "lblCzLine",
            lblStiffnessLineUnit, "lblStiffnessLineUnit");
        row(lblEnergyLine, "lblEnergyLine", "Elastic energy", lblEnLine, "lblEnLine", lblEnUnitLine, "lblEnUnitLine");
        g->setColumnStretch(3, 1);

        // Tangential force with partial or no slip.
        picSlipResultsLine = makePlain(p, "picSlipResultsLine");
        auto* gs = new QGridLayout(picSlipResultsLine);
        gs->setContentsMargins(0, 4, 0, 4);
        gs->setHorizontalSpacing(5);
        gs->setVerticalSpacing(3);
        auto srow = [&](int r, QLabel*& cap, const char* capName, const char* text, QLabel*& val, const char* valName,
                        QLabel*& unit, const char* unitName) {
            addResultRow(gs, r, 0, picSlipResultsLine, cap, QLatin1String(capName), QString::fromLatin1(text), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
        };
        srow(0, lblStickBand, "lblStickBand", "Stick zone half width", lblStickHalfWidth, "lblStickHalfWidth",
             lblStickHalfWidthUnit, "lblStickHalfWidthUnit");
        srow(1, lblTangentialDisplacementLine, "lblTangentialDisplacementLine", "Tangential displacement",
             lblDeltaTLine, "lblDeltaTLine", lblDeltaTLineUnit, "lblDeltaTLineUnit");
        srow(2, lblTangentialStiffnessLoadLine, "lblTangentialStiffnessLoadLine", "Tangential stiffness at this load",
             lblCtLoadLine, "lblCtLoadLine", lblCtLoadLineUnit, "lblCtLoadLineUnit");
        srow(3, lblDissipatedEnergyLine, "lblDissipatedEnergyLine", "Energy dissipated per cycle",
             lblFrettingEnergyLine, "lblFrettingEnergyLine", lblFrettingEnergyLineUnit, "lblFrettingEnergyLineUnit");
        lblSlipNoteLine = makeLabel(picSlipResultsLine, "lblSlipNoteLine");
        gs->addWidget(lblSlipNoteLine, 4, 0, 1, 4);
        gs->setColumnStretch(3, 1);
        picSlipResultsLine->hide();
        v->addWidget(picSlipResultsLine);
        lblDepthShearLine = makeLabel(p, "lblDepthShearLine");
        lblDepthMisesLine = makeLabel(p, "lblDepthMisesLine");
        v->addWidget(lblDepthShearLine);
        v->addWidget(lblDepthMisesLine);

        picFreeRolling[1] = makePlain(p, "picFreeRolling_1");
        auto* gf = new QGridLayout(picFreeRolling[1]);
        gf->setContentsMargins(0, 4, 0, 0);
        gf->setHorizontalSpacing(5);
        QWidget* q = picFreeRolling[1];
        lblOrthoStress[1] = makeLabel(q, "lblOrthoStress_1", "Orthogonal shear stress:");
        gf->addWidget(lblOrthoStress[1], 0, 0, 1, 7);
        addResultRow(gf, 1, 0, q, lblTzxLine[0], QStringLiteral("lblTzxLine_0"), QStringLiteral("Stress Tzx"),
                     lblTzxMaxLine[0], QStringLiteral("lblTzxMaxLine_0"), lblTzxUnitLine[0],
                     QStringLiteral("lblTzxUnitLine_0"));
        addResultRow(gf, 1, 4, q, lblTzxDepthLine[0], QStringLiteral("lblTzxDepthLine_0"), QStringLiteral("Depth Tzx"),
                     lblTzxDepthResLine[0], QStringLiteral("lblTzxDepthResLine_0"), lblTzxDepthUnitLine[0],
                     QStringLiteral("lblTzxDepthUnitLine_0"));
        gf->setColumnMinimumWidth(3, 16);
        gf->setColumnStretch(7, 1);
        v->addWidget(picFreeRolling[1]);

        prmHardnessResultLine = makePlain(p, "prmHardnessResultLine");
        auto* gh = new QGridLayout(prmHardnessResultLine);
        gh->setContentsMargins(0, 4, 0, 0);
        gh->setHorizontalSpacing(4);
        lblHardnessLine = makeLabel(prmHardnessResultLine, "lblHardnessLine", "Minimum hardness:");
        gh->addWidget(lblHardnessLine, 0, 0, 1, 8);
        QLabel** vals[6] = {&lblHB1Line, &lblHV1Line, &lblHRC1Line, &lblHB2Line, &lblHV2Line, &lblHRC2Line};
        QLabel** units[6] = {&lblHB1LineUnit, &lblHV1LineUnit, &lblHRC1LineUnit,
                             &lblHB2LineUnit, &lblHV2LineUnit, &lblHRC2LineUnit};
        const char* valNames[6] = {"lblHB1Line", "lblHV1Line", "lblHRC1Line",
                                   "lblHB2Line", "lblHV2Line", "lblHRC2Line"};
        const char* unitNames[6] = {"lblHB1LineUnit", "lblHV1LineUnit", "lblHRC1LineUnit",
                                    "lblHB2LineUnit", "lblHV2LineUnit", "lblHRC2LineUnit"};
        const char* unitText[3] = {"HB", "HV", "HRC"};
        lblHardness1 = makeLabel(prmHardnessResultLine, "lblHardness1", "Body 1");
        lblHardness2 = makeLabel(prmHardnessResultLine, "lblHardness2", "Body 2");
        gh->addWidget(lblHardness1, 1, 0);
        gh->addWidget(lblHardness2, 2, 0);
        for (int i = 0; i < 6; ++i) {
            *vals[i] = makeValue(prmHardnessResultLine, valNames[i]);
            (*vals[i])->setMinimumWidth((*vals[i])->fontMetrics().horizontalAdvance(QStringLiteral(" 0000 ")));
            *units[i] = makeLabel(prmHardnessResultLine, unitNames[i], QString::fromLatin1(unitText[i % 3]));
            gh->addWidget(*vals[i], 1 + i / 3, 1 + 2 * (i % 3));
            gh->addWidget(*units[i], 1 + i / 3, 2 + 2 * (i % 3));
        }
        gh->setColumnStretch(7, 1);
        v->addWidget(prmHardnessResultLine);
        v->addStretch(1);
    }

    // ---------------- right column ----------------
    cmdMaterial = new QPushButton(QStringLiteral("Edit &material..."), this);
    cmdMaterial->setObjectName(QStringLiteral("cmdMaterial"));
    right->addWidget(cmdMaterial);

    prmForce = panel("prmForce", 2, QStringLiteral("Force"), false, this);
    {
        auto* v = column(prmForce);
        auto* fr = new QHBoxLayout;
        lblNormalForce = makeLabel(prmForce, "lblNormalForce", QStringLiteral("Normal (Fz)"));
        txtFn = makeEdit(prmForce, "txtFn", 9);
        lblForce = makeLabel(prmForce, "lblForce", QStringLiteral("Newton"));
        fr->addWidget(lblNormalForce);
        fr->addWidget(txtFn);
        fr->addWidget(lblForce);
        fr->addStretch(1);
        v->addLayout(fr);
        auto* sr = new QHBoxLayout;
        optStatic[0] = makeRadio(prmForce, QStringLiteral("optStatic_0"), QStringLiteral("Static"));
        optStatic[1] = makeRadio(prmForce, QStringLiteral("optStatic_1"), QStringLiteral("Rolling"));
        sr->addWidget(optStatic[0]);
        sr->addWidget(optStatic[1]);
        sr->addStretch(1);
        v->addLayout(sr);

        picTractContainer = makePlain(prmForce, "picTractContainer");
        auto* tv = new QGridLayout(picTractContainer);
        tv->setContentsMargins(0, 0, 0, 0);
        tv->setVerticalSpacing(2);
        chkTraction = makeCheck(picTractContainer, "chkTraction", QStringLiteral("Tangential load (Fx)"));
        tv->addWidget(chkTraction, 0, 0, 1, 3);
        const char* slipText[3] = {"Sliding", "Partial slip", "No slip"};
        for (int i = 0; i < 3; ++i) {
            optSlip[i] = makeRadio(picTractContainer, arrayName("optSlip", i), QString::fromLatin1(slipText[i]));
            tv->addWidget(optSlip[i], 1 + i, 0, 1, 3);
        }
        lblFrictionCoef = makeLabel(picTractContainer, "lblFrictionCoef", QStringLiteral("Friction coef."));
        txtFriction = makeEdit(picTractContainer, "txtFriction");
        tv->addWidget(lblFrictionCoef, 4, 0);
        tv->addWidget(txtFriction, 4, 1);
        lblTractionForce = makeLabel(picTractContainer, "lblTractionForce", QStringLiteral("Traction"));
        txtFtan = makeEdit(picTractContainer, "txtFtan");
        lblFtan = makeLabel(picTractContainer, "lblFtan", QStringLiteral("Newton"));
        txtTraction = makeEdit(picTractContainer, "txtTraction");
        tv->addWidget(lblTractionForce, 5, 0);
        tv->addWidget(txtFtan, 5, 1);
        tv->addWidget(lblFtan, 5, 2);
        tv->addWidget(txtTraction, 6, 1);
        lblTractionForce->hide();
        txtTraction->hide();
        txtTraction->setText(QStringLiteral("0"));
        tv->setColumnStretch(3, 1);
        v->addWidget(picTractContainer);

        picRolling = makePlain(prmForce, "picRolling");
        auto* rv = new QHBoxLayout(picRolling);
        rv->setContentsMargins(0, 0, 0, 0);
        optFree[0] = makeRadio(picRolling, QStringLiteral("optFree_0"), QStringLiteral("Free rolling"));
        optFree[1] = makeRadio(picRolling, QStringLiteral("optFree_1"), QStringLiteral("Tractive rolling"));
        rv->addWidget(optFree[0]);
        rv->addWidget(optFree[1]);
        rv->addStretch(1);
        optFree[0]->setChecked(true);
        v->addWidget(picRolling);
        // The two option groups must not exclude each other.
        for (QWidget* w : {static_cast<QWidget*>(optStatic[0]), static_cast<QWidget*>(optStatic[1])})
            w->setProperty("group", 1);
    }
    right->addWidget(prmForce);

    prmSelectedContact = panel("prmSelectedContact", 1, QStringLiteral("Contact"), false, this);
    {
        auto* h = new QGridLayout(prmSelectedContact);
        h->setContentsMargins(prmSelectedContact->contentsMargins());
        picContact = makeLabel(prmSelectedContact, "picContact");
        picContact->setFixedSize(200, 150);
        picContact->setAlignment(Qt::AlignCenter);
        lblPictureNotPresent =
            makeLabel(prmSelectedContact, "lblPictureNotPresent", QStringLiteral("Picture not present"));
        lblPictureNotPresent->setFixedSize(200, 150);
        lblPictureNotPresent->setAlignment(Qt::AlignCenter);
        lblPictureNotPresent->setWordWrap(true);
        lblPictureNotPresent->hide();
        picLegend = makeLabel(prmSelectedContact, "picLegend");
        picLegend->setFixedSize(110, 72);
        picXYlegend = makeLabel(prmSelectedContact, "picXYlegend");
        picXYlegend->setFixedSize(64, 64);
        picSlipDir = makeLabel(prmSelectedContact, "picSlipDir");
        picSlipDir->setFixedSize(60, 60);
        picSlipDir->hide();
        h->addWidget(picContact, 0, 0, 3, 1);
        h->addWidget(lblPictureNotPresent, 0, 0, 3, 1);
        h->addWidget(picLegend, 0, 1, 1, 2);
        h->addWidget(picXYlegend, 1, 1);
        h->addWidget(picSlipDir, 1, 2);
        h->setColumnStretch(3, 1);
        h->setRowStretch(2, 1);
    }
    right->addWidget(prmSelectedContact);

    prmHardness = panel("prmHardness", 6, QStringLiteral("Lifetime"), false, this);
    {
        QGridLayout* g = grid(prmHardness);
        cboLubrication = makeCombo(prmHardness, "cboLubrication");
        lblLoadCycles = makeLabel(prmHardness, "lblLoadCycles", QStringLiteral("Nr. of load cycles"));
        lblLoadCyclesBody1 = makeLabel(prmHardness, "lblLoadCyclesBody1", QStringLiteral("Body 1"));
        lblLoadCyclesBody2 = makeLabel(prmHardness, "lblLoadCyclesBody2", QStringLiteral("Body 2"));
        cboLoadCycles1 = makeCombo(prmHardness, "cboLoadCycles1");
        cboLoadCycles2 = makeCombo(prmHardness, "cboLoadCycles2");
        for (QComboBox* c : {cboLoadCycles1, cboLoadCycles2}) {
            c->setMinimumContentsLength(5);
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        }
        g->addWidget(cboLubrication, 0, 0, 1, 4);
        g->addWidget(lblLoadCycles, 1, 0, 1, 4);
        g->addWidget(lblLoadCyclesBody1, 2, 0);
        g->addWidget(cboLoadCycles1, 2, 1);
        g->addWidget(lblLoadCyclesBody2, 2, 2);
        g->addWidget(cboLoadCycles2, 2, 3);
        g->setColumnStretch(4, 1);
    }
    right->addWidget(prmHardness);

    prmSettings = panel("prmSettings", 3, QStringLiteral("Settings"), false, this);
    {
        QGridLayout* g = grid(prmSettings);
        lblUnits = makeLabel(prmSettings, "lblUnits", QStringLiteral("Units"));
        OptSI = makeRadio(prmSettings, QStringLiteral("OptSI"), QStringLiteral("SI"));
        OptImperial = makeRadio(prmSettings, QStringLiteral("OptImperial"), QStringLiteral("Imperial"));
        lblLang = makeLabel(prmSettings, "lblLang", QStringLiteral("Language"));
        cboTaal = makeCombo(prmSettings, "cboTaal");
        chkSaveSettingsOnExit = makeCheck(prmSettings, "chkSaveSettingsOnExit", QStringLiteral("Save"));
        chkAutoUpdateCheck = makeCheck(prmSettings, "chkAutoUpdateCheck", QStringLiteral("Auto update check"));
        cmdCheckUpdates = new QPushButton(QStringLiteral("Update check"), prmSettings);
        cmdCheckUpdates->setObjectName(QStringLiteral("cmdCheckUpdates"));
        g->addWidget(lblUnits, 0, 0);
        g->addWidget(OptSI, 0, 1);
        g->addWidget(OptImperial, 0, 2);
        g->addWidget(lblLang, 1, 0);
        g->addWidget(cboTaal, 1, 1, 1, 2);
        g->addWidget(chkSaveSettingsOnExit, 2, 0);
        g->addWidget(chkAutoUpdateCheck, 2, 1, 1, 2);
        g->addWidget(cmdCheckUpdates, 3, 1, 1, 2);
        cmdReset = new QPushButton(QStringLiteral("Reset pop-ups"), prmSettings);
        cmdReset->setObjectName(QStringLiteral("cmdReset"));
        cmdReset->hide();
        g->addWidget(cmdReset, 4, 1, 1, 2);
        g->setColumnStretch(3, 1);
    }
    right->addWidget(prmSettings);

    // Notes of the case: free text kept in the case file and printed in the report.
    prmNotes = new PanelFrame(QStringLiteral("prmNotes"), 14, QStringLiteral("Notes"), false, this);
    {
        auto* v = column(prmNotes);
        caseNotes = new QPlainTextEdit(prmNotes);
        caseNotes->setObjectName(QStringLiteral("caseNotes"));
        caseNotes->setTabChangesFocus(true);
        caseNotes->setFixedHeight(caseNotes->fontMetrics().lineSpacing() * 4 + 12);
        v->addWidget(caseNotes);
    }
    right->addWidget(prmNotes);

    prmButton = makePlain(this, "prmButton");
    {
        auto* v = new QVBoxLayout(prmButton);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        auto* h = new QHBoxLayout;
        picHelp = makePicButton(prmButton, "picHelp");
        picCopy = makePicButton(prmButton, "picCopy");
        picGraphs = makePicButton(prmButton, "picGraphs");
        picRelNotes = makePicButton(prmButton, "picRelNotes");
        picExit = makePicButton(prmButton, "picExit");
        openCaseButton = makePicButton(prmButton, "openCaseButton");
        saveCaseButton = makePicButton(prmButton, "saveCaseButton");
        saveCaseAsButton = makePicButton(prmButton, "saveCaseAsButton");
        recentCasesButton = makePicButton(prmButton, "recentCasesButton");
        recentCasesButton->setPopupMode(QToolButton::InstantPopup);
        printReportButton = makePicButton(prmButton, "printReportButton");
        for (QToolButton* b : {openCaseButton, saveCaseButton, saveCaseAsButton, recentCasesButton, printReportButton,
                               picHelp, picCopy, picGraphs, picRelNotes})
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
        h2->addWidget(cmdDonate);
        v->addLayout(h2);
    }
    right->addWidget(prmButton);
    right->addStretch(1);

    // Numeric boxes get the key filter.
    m_numericBoxes = {txtR11,      txtR12,    txtR21, txtR22, txtAngle,     txtFn,        txtTraction,
                      txtFriction, txtLength, txtD1,  txtD2,  txtSigmaMax1, txtSigmaMax2, txtE1,
                      txtE2,       txtNu1,    txtNu2, txtRa1, txtRa2,       txtFtan};
    for (QLineEdit* e : m_numericBoxes) {
        e->installEventFilter(this);
        // A text pasted or dropped with the mouse comes without a key release: store it
        // as soon as it is edited, so the results never belong to a text no longer shown.
        // Only a change of the text makes a modulus or ratio the user's own: moving through
        // the boxes with Tab or the arrow keys keeps the selected material.
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            if (e == txtE1 || e == txtNu1)
                bMat1Edited = true;
            else if (e == txtE2 || e == txtNu2)
                bMat2Edited = true;
            keyUpFor(e);
        });
    }
}

void MainCalvoro::connectHandlers() {
    connect(chkInf12, &QCheckBox::toggled, this, [this] { chkInf12_Click(); });
    connect(chkInf21, &QCheckBox::toggled, this, [this] { chkInf21_Click(); });
    connect(chkInf22, &QCheckBox::toggled, this, [this] { chkInf22_Click(); });
    connect(optSpherical, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optSpherical_Click();
    });
    connect(optLine, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optLine_Click();
    });
    connect(chkTraction, &QCheckBox::toggled, this, [this] { chkTraction_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optStatic[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optStatic_Click(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(optSlip[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optSlip_Click(i);
        });
    // The point engine reads the free/tractive rolling choice: the results must follow it.
    connect(optFree[0], &QRadioButton::toggled, this, [this] {
        if (bCalcEnabled)
            DoCalculations();
    });
    for (int i = 1; i <= 2; ++i)
        connect(optBody12[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optBody12_Click(i);
        });
    connect(OptSI, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            unitSwitch(true);
    });
    connect(OptImperial, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            unitSwitch(false);
    });
    connect(cboLubrication, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboLubrication_Click(); });
    connect(cboLoadCycles1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboLoadCycles1_Click(); });
    connect(cboLoadCycles2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboLoadCycles2_Click(); });
    connect(cboTaal, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboTaal_Click(); });
    connect(txtSigmaMax1, &QLineEdit::textChanged, this, [this] { sigmaMaxChanged(txtSigmaMax1); });
    connect(txtSigmaMax2, &QLineEdit::textChanged, this, [this] { sigmaMaxChanged(txtSigmaMax2); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { setDontShowAgain(false); });
    connect(picExit, &QToolButton::clicked, this, [this] { picExit_Click(); });
    connect(picGraphs, &QToolButton::clicked, this, [this] { picGraphs_Click(); });
    connect(picCopy, &QToolButton::clicked, this, [this] { picCopy_Click(*this); });
    connect(picHelp, &QToolButton::clicked, this,
            [this] { ShowHelpFile(m_services, HTMLHelpFilePath, 0, this, strCouldNotFindHelpFile); });
    connect(openCaseButton, &QToolButton::clicked, m_cases, &CaseController::openCaseDialog);
    connect(saveCaseButton, &QToolButton::clicked, m_cases, [this] { m_cases->save(); });
    connect(saveCaseAsButton, &QToolButton::clicked, m_cases, [this] { m_cases->saveAs(); });
    connect(printReportButton, &QToolButton::clicked, m_cases, &CaseController::printWithPreview);
    const struct {
        QKeySequence keys;
        std::function<void()> action;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { m_cases->openCaseDialog(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { m_cases->save(); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { m_cases->saveAs(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_P), [this] { m_cases->printWithPreview(); }},
    };
    for (const auto& sc : shortcuts) {
        auto* shortcut = new QShortcut(sc.keys, this);
        connect(shortcut, &QShortcut::activated, this, sc.action);
    }
    // Any change of what the case holds may set or clear the unsaved-changes mark.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, m_cases, &CaseController::scheduleModifiedCheck);
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isCheckable())
            connect(b, &QAbstractButton::toggled, m_cases, &CaseController::scheduleModifiedCheck);
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), m_cases, &CaseController::scheduleModifiedCheck);
    connect(caseNotes, &QPlainTextEdit::textChanged, m_cases, [this] {
        m_session.setNotes(caseNotes->toPlainText());
        m_cases->scheduleModifiedCheck();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { ShowHelpFile(m_services, HTMLHelpFilePath, 0, this, strCouldNotFindHelpFile); });
}

// ---------------------------------------------------------------- language

void MainCalvoro::SetLanguage() {
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    const QString oldShear = sDepthShearCaption;
    const QString oldMises = sDepthMisesCaption;
    m_session.setLanguage(cboTaal->currentIndex(),
                          LoadLanguageText(cboTaal->currentIndex() < 0 ? -1 : cboTaal->currentIndex()));
    auto L = [this](int n) { return line(n); };

    try {
        for (const CaptionLine& it : mainWindowCaptions()) {
            QWidget* w = findChild<QWidget*>(QString::fromLatin1(it.name));
            if (!w)
                continue;
            const QString text = L(it.line);
            if (it.tooltip) {
                w->setToolTip(text);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(text);
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                b->setText(text);
            }
        }
        for (int i = 1; i <= 13; ++i)
            if (lblPic[i]) {
                lblPic[i]->setText(QLatin1Char(' ') + L(i + 1) + QLatin1Char(' '));
                lblPic[i]->adjustSize();
            }
        lblTensilePuntA2->setText(L(48).replace(QLatin1Char('1'), QLatin1Char('2')));
        lblTensilePuntB2->setText(L(49).replace(QLatin1Char('1'), QLatin1Char('2')));
        lblTensileLineText->setText(L(308).remove(QRegularExpression(QStringLiteral("\\s*=\\s*$"))));

        // Lubrication entries: same selection, refilled without running the handler.
        {
            const int sel = cboLubrication->currentIndex();
            QSignalBlocker block(cboLubrication);
            cboLubrication->clear();
            for (int n = 85; n <= 88; ++n)
                cboLubrication->addItem(L(n));
            cboLubrication->setCurrentIndex(sel < 0 ? 0 : sel);
        }

        // Texts kept for messages and the result panels.
        sInvalCombi = L(151);
        sInvalCombiRadii = L(152);
        sInvalidYoungsMod = L(146);
        sInvalidPoisson = L(148);
        sNoRoughnessLine = L(224);
        sSeeHelpLineStiff = L(227);
        sNegRadiusLineStiff = L(228);
        sOpenFolder = L(223);
        sErrorlogWritten = L(144);
        sErrorlogNotWritten = L(145);
        strCouldNotFindTheList1 = L(121);
        strCouldNotFindTheList2 = L(122);
        strCouldNotFindHelpFile = L(124);
        strMatListText = L(225);
        sTractionCaption = L(304);

        // Depth captions keep the body chosen; the numbers after the prefix stay.
        const bool body2 = optBody12[2]->isChecked();
        sDepthShearCaption = L(163);
        sDepthMisesCaption = L(164);
        if (body2) {
            sDepthShearCaption.replace(QStringLiteral("Z1"), QStringLiteral("Z2"));
            sDepthMisesCaption.replace(QStringLiteral("Z1"), QStringLiteral("Z2"));
        }
        auto relabel = [](QLabel* l, const QString& oldPrefix, const QString& newPrefix) {
            QString t = l->text();
            if (!oldPrefix.isEmpty() && t.startsWith(oldPrefix))
                l->setText(newPrefix + t.mid(oldPrefix.size()));
        };
        relabel(lblDepthShear, oldShear, sDepthShearCaption);
        relabel(lblDepthMises, oldMises, sDepthMisesCaption);
        QString oldShearLine = oldShear, oldMisesLine = oldMises;
        oldShearLine.replace(QStringLiteral("Z2"), QStringLiteral("Z1"));
        oldMisesLine.replace(QStringLiteral("Z2"), QStringLiteral("Z1"));
        relabel(lblDepthShearLine, oldShearLine, L(163));
        relabel(lblDepthMisesLine, oldMisesLine, L(164));

        lblBodySelect->setText(L(358));
        picGraphs->setToolTip(m_session.inputs().dQx != 0 ? L(180) : L(179));
        // The same rule as the driver's, so that a language switch never flips the axis.
        chkTraction->setText(sTractionCaption +
                             (m_session.largerAxisAlongX() ? QStringLiteral(" (Fy)") : QStringLiteral(" (Fx)")));
        // The average-stress tooltips follow the language at the next fill.
        // The rows of the tangential force carry texts of the language in their values too.
        fillSlipRows(false);
        fillSlipRows(true);

        HTMLHelpFilePath = helpFilePathForLanguage(languageName(cboTaal->currentIndex()));

        // Material boxes: refill in the new language, keep the selection.
        const int m1 = cboMatList1->currentIndex();
        const int m2 = cboMatList2->currentIndex();
        LoadMaterialLists(*this);
        if (m1 >= 0 && m1 < cboMatList1->count())
            cboMatList1->setCurrentIndex(m1);
        if (m2 >= 0 && m2 < cboMatList2->count())
            cboMatList2->setCurrentIndex(m2);
        m_cases->setLanguage();
    } catch (const std::exception& e) {
        reportError(QStringLiteral("MainCalvoro.SetLanguage"), QString::fromLocal8Bit(e.what()));
    }
    bCalcEnabled = saved;
}

void MainCalvoro::cboTaal_Click() {
    if (!bCalcEnabled)
        return;
    bLanguageChanging = true;
    iLangNr = cboTaal->currentIndex();
    SetLanguage();
    // The new captions of the message and sketch areas are the general ones; an invalid
    // combination of radii keeps saying so, in the new language.
    QString type;
    if (!DetermineContactType(type))
        showInvalidCombination();
    if (m_session.graphsOpen() && graphs)
        graphs->setLanguage();
    // The driver may refresh the graph window again from the next calculation on.
    bLanguageChanging = false;
}

// ---------------------------------------------------------------- start-up

void MainCalvoro::FirstStartDefaults() {
    {
        QSignalBlocker b(OptSI);
        OptSI->setChecked(true);
    }
    m_session.setUnitsSI(true);
    SetUnitCaptions(QStringLiteral("SI"));
    chkSaveSettingsOnExit->setChecked(true);
    struct Default {
        QLineEdit* box;
        const char* text;
        InputKind kind;
        InputField field;
    };
    const Default defaults[] = {
        {txtE1, "210", InputKind::EmodNu, InputField::E1},
        {txtE2, "200", InputKind::EmodNu, InputField::E2},
        {txtNu1, "0.29", InputKind::EmodNu, InputField::Nu1},
        {txtNu2, "0.3", InputKind::EmodNu, InputField::Nu2},
        {txtR11, "15", InputKind::Radius, InputField::R11},
        {txtR12, "10", InputKind::Radius, InputField::R12},
        {txtR21, "20", InputKind::Radius, InputField::R21},
        {txtR22, "-22", InputKind::Radius, InputField::R22},
        {txtLength, "15", InputKind::Length, InputField::Length},
        {txtFn, "6", InputKind::Force, InputField::Fn},
        {txtAngle, "0", InputKind::D1D2Ang, InputField::Angle},
        {txtTraction, "0", InputKind::Traction, InputField::Traction},
        {txtFriction, "0", InputKind::Friction, InputField::Friction},
        {txtRa1, "0", InputKind::Rough, InputField::Ra1},
        {txtRa2, "0", InputKind::Rough, InputField::Ra2},
        {txtD1, "5", InputKind::D1D2Ang, InputField::D1},
        {txtD2, "5", InputKind::D1D2Ang, InputField::D2},
        {txtFtan, "0", InputKind::Other, InputField::Ftan},
    };
    for (const Default& d : defaults) {
        // Numbers in the program's own texts use "."; the box shows the locale's separator.
        QLocale loc;
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString text = loc.toString(QString::fromLatin1(d.text).toDouble(), 'g', 15);
        d.box->setText(text);
        ChangeInput(text, d.kind, d.field);
    }
    txtSigmaMax1->setText(QStringLiteral("300"));
    txtSigmaMax2->setText(QStringLiteral("350"));
    m_session.keepRoughnessTexts(false, QStringLiteral("0"), QStringLiteral("0"));

    {
        QSignalBlocker b(cboLubrication);
        cboLubrication->clear();
        for (int n = 85; n <= 88; ++n)
            cboLubrication->addItem(line(n));
        cboLubrication->setCurrentIndex(0);
    }
    FillLoadCycleLists(0, QString(), QString());
    {
        QSignalBlocker b(cboTaal);
        cboTaal->clear();
        cboTaal->addItem(QStringLiteral("English"));
        cboTaal->addItem(QStringLiteral("Nederlands"));
        cboTaal->setCurrentIndex(languageIndexForLocale(QLocale()));
    }
    iLangNr = cboTaal->currentIndex();
    SetLanguage();
    {
        QSignalBlocker b1(optSpherical);
        optSpherical->setChecked(true);
        QSignalBlocker b2(optStatic[0]);
        optStatic[0]->setChecked(true);
        QSignalBlocker b3(optSlip[0]);
        optSlip[0]->setChecked(true);
        QSignalBlocker b4(optBody12[1]);
        optBody12[1]->setChecked(true);
    }
    m_session.setLineContact(false);
    for (QWidget* w : {picFreeRolling[0], picFreeRolling[1], static_cast<QWidget*>(lblOrthoStress[0]),
                       static_cast<QWidget*>(lblOrthoStress[1]), picRolling})
        w->hide();
    ShowTractionControls(true);
    chkAutoUpdateCheck->setChecked(true);
    picLegend->setPixmap(picture(QStringLiteral(":/legends/EllipticContactXA.svg"), picLegend->size()));

    // Centred on the screen, not above or left of its origin.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        const QSize sz = sizeHint();
        lWindowLeft = std::max(a.left(), a.left() + (a.width() - sz.width()) / 2);
        lWindowTop = std::max(a.top(), a.top() + (a.height() - sz.height()) / 2);
    }
}

void MainCalvoro::Form_Load() {
    bFormLoading = true;
    QString type;
    try {
        lblTamrik->setText(QStringLiteral("\u00a9 Calvoro"));
        bCalcEnabled = false;
        setDontShowAgain(false);
        setWindowTitle(QStringLiteral("Calvoro %1.%2.%3 %4")
                           .arg(CALVORO_VERSION_MAJOR)
                           .arg(CALVORO_VERSION_MINOR)
                           .arg(CALVORO_VERSION_REVISION)
                           .arg(QStringLiteral(CALVORO_VERSION_COMMENTS)));
        ColourWindow(this);
        PicAngle->setPixmap(picture(QStringLiteral(":/legends/Angle.svg"), PicAngle->size()));
        picXYlegend->setPixmap(picture(QStringLiteral(":/legends/XY-Coord.svg"), picXYlegend->size()));
        const struct {
            QToolButton* b;
            const char* name;
        } icons[] = {{picHelp, "help"},
                     {picMail, "mail"},
                     {picCopy, "copy"},
                     {picExit, "exit"},
                     {picGraphs, "graphs"},
                     {picRelNotes, "relnotes"},
                     {picCopyRight, "copyright"},
                     {picWWW, "www"},
                     {openCaseButton, "open"},
                     {saveCaseButton, "save"},
                     {saveCaseAsButton, "saveas"},
                     {recentCasesButton, "recent"},
                     {printReportButton, "print"}};
        for (const auto& i : icons)
            i.b->setIcon(QIcon(picture(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(i.name)), i.b->iconSize())));

        SetProgramPaths(*this);
        CheckFileLocations(*this);
        SetupMaterialBoxes(*this);
        if (!ReadActivateAllSettingsPort(*this))
            FirstStartDefaults();
        SetupExtras(*this);

        DetermineContactType(type);
        ShuffleTextBoxesEtc(type);
        bCalcEnabled = true;
        DoCalculations();
        move(lWindowLeft, lWindowTop);
    } catch (const std::exception& e) {
        reportError(QStringLiteral("MainCalvoro.Form_Load"), QStringLiteral("strType= ") + type);
        bCalcEnabled = true;
    }
    bFormLoading = false;
}

// ---------------------------------------------------------------- window events

void MainCalvoro::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainCalvoro::picExit_Click() {
    close();
}

void MainCalvoro::picGraphs_Click() {
    picGraphs->setToolTip(line(179));
    if (!graphs)
        graphs = new GraphSourceAdapter(m_services, *this); // deleted by this window's destructor
    m_session.setGraphs(true, m_session.graphResolution());
    txtTraction->setEnabled(false);
    graphs->showGraphs();
}

void MainCalvoro::graphWindowOpenChanged(bool open) {
    m_session.setGraphs(open, m_session.graphResolution());
    txtTraction->setEnabled(!open);
    if (!open)
        txtFriction->setEnabled(true);
}

void MainCalvoro::closeEvent(QCloseEvent* event) {
    // Unsaved changes of a case: Save, Discard or Cancel, before anything of the closing runs.
    if (!m_closing && !m_cases->maybeSave()) {
        event->ignore();
        return;
    }
    if (!m_closing) {
        m_closing = true;
        CloseAllHelpWindows(m_services);
        SaveSettingsPort(*this);
        if (graphs)
            graphs->closeGraphs();
        m_session.setGraphs(false, m_session.graphResolution());
    }
    event->accept();
}

bool MainCalvoro::openCaseFile(const QString& path) {
    return m_cases->openCase(path);
}

void MainCalvoro::applyCalculationSettings(const QStringList& lines) {
    bCalcEnabled = false;
    strSettingsLines = lines;
    Pre_FillTextBoxes(*this);
}

void MainCalvoro::recalculateAll() {
    QString type;
    DetermineContactType(type);
    ShuffleTextBoxesEtc(type);
    bCalcEnabled = true;
    DoCalculations();
}

namespace {

// The case file of a drag: the first local file with the ".calvoro" suffix.
QString droppedCase(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return QString();
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() &&
            QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("calvoro"), Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    return QString();
}

} // namespace

void MainCalvoro::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedCase(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainCalvoro::dropEvent(QDropEvent* event) {
    const QString path = droppedCase(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened after the drop has finished: the question about unsaved changes is modal.
    QTimer::singleShot(0, this, [this, path] { openCaseFile(path); });
}

void MainCalvoro::iterationLimitWarning() {
    const QString address = supportMailAddress(m_services.errorLog());
    DisplayMessageBox(
        m_services,
        QStringLiteral("Maximum number of iterations exeeded. Results are not reliable!\n\nPlease send the "
                       "input to ") +
            address + QLatin1Char('.'),
        true, false, QString(), QString(), false, false, this);
    OpenDocument(m_services, mailLink(address,
                                      QStringLiteral("Maximum number of iterations exeeded in Calvoro %1.%2.%3")
                                          .arg(CALVORO_VERSION_MAJOR)
                                          .arg(CALVORO_VERSION_MINOR)
                                          .arg(CALVORO_VERSION_REVISION),
                                      MakeTextString(*this)));
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MainCalvoro::reportError(const QString& location, const QString& detail) {
    ReportError(m_services, 1, QStringLiteral("Run-time error"), location, 0, detail);
}

} // namespace calvoro
