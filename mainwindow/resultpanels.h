#pragma once
// The main window's result panels: the point results, the line results and the message shown in
// place of results, in one place of the window's left column. A view of the session's shown
// results: it fills itself from them in the session's units and language. The window keeps the
// contact sketches and paints the validity marks on the labels this view names.
#include "mainwindow/panelframe.h"
#include "run/displayunits.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <vector>

class QGridLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace calvoro {

class CalculationSession;
struct FreeRollingShear;
struct OutputQuantity;
struct RunResults;

class ResultPanels : public QObject {
    Q_OBJECT
public:
    ResultPanels(CalculationSession& session, QObject* parent);
    // Builds the panels into the window's left column.
    void build(QVBoxLayout* left, QWidget* window, const PanelMaker& makePanel);

    // Fills the point or the line panel from the session's shown results and shows it.
    void fill(bool line);
    // Shows `message` in place of the results.
    void showMessage(const QString& message);
    // Sets the message's text only (a run's progress); what is shown stays.
    void setMessageText(const QString& text);
    QString message() const;

    // The body whose rows the point panel shows (1 or 2), and choosing it as its button does.
    int shownBody() const;
    void showBody(int body);
    // Selects body 1 without reporting it (the first start).
    void selectFirstBodyQuietly();
    // No load cycles: no minimum hardness in either panel.
    void hideHardness();
    // The tangential stiffness rows Cx and Cy (hidden while a friction acts).
    void showHorizontalStiffnessRows(bool show);
    // The free-rolling rows of both panels show while the session's contact rolls; they follow
    // the option by themselves, and this shows them for options restored quietly.
    void showRollingRows();
    // The texts that carry the body or a number, after the captions table set the rest.
    void setLanguage();
    // The rows of the tangential force of a kind, in the current language.
    void fillSlipRows(bool line);
    void showStiffnessCaptions();

    // The labels the validity marks paint: every result value; those outside the line contact's
    // stiffness model (approach, stiffness, energy and the tangential ones); the hardness of a body.
    QList<QLabel*> valueLabels() const;
    QList<QWidget*> lineModelLabels() const;
    QList<QWidget*> hardnessLabels(int body) const;
    // The tooltip of the line contact's approach and stiffness (a concave radius).
    void setLineStiffnessTip(const QString& tip);

signals:
    // The user chose the body whose results are shown.
    void bodyChosen(int body);

private:
    QString line(int n) const;
    void fillPoint();
    void fillLine();
    // Number text of a result with its unit; see ShowResults.
    QString showValue(double siValue, DisplayQuantity q, QLabel* unitLabel);
    void fillHardness(bool line);
    void setDepthLabels(QLabel* shear, QLabel* mises, bool body2);
    void setTresca(QLabel* value, QLabel* unit);
    // The largest orthogonal shear of free rolling, +/-, and its depth below the surface.
    void showFreeRolling(const FreeRollingShear& shear, QLabel* stress, QLabel* stressUnit, QLabel* depth,
                         QLabel* depthUnit);
    void showBodyRows(int body);

    // A row written straight from the table of output quantities: its caption, value and unit
    // come from the table, after the panel's designed rows.
    struct TableRow {
        const OutputQuantity* quantity = nullptr;
        QLabel *caption = nullptr, *value = nullptr, *unit = nullptr;
    };
    void addTableRows(QGridLayout* grid, int firstRow, QWidget* parent, bool line, std::vector<TableRow>& rows);
    void fillTableRows(const std::vector<TableRow>& rows, const RunResults& results);
    std::vector<TableRow> pointTableRows, lineTableRows;

    CalculationSession& m_session;
    // The depth captions of the point panel, with the body shown ("Z1" or "Z2").
    QString sDepthShearCaption, sDepthMisesCaption;

    QWidget* resultsArea = nullptr; // holds prmCircular, prmLine and prmNoValidResults in one place
    PanelFrame *prmCircular = nullptr, *prmLine = nullptr, *prmNoValidResults = nullptr;

    // No valid results
    QLabel* lblErrorMessage;

    // Point results
    QLabel* lblBodySelect;
    std::array<QRadioButton*, 3> optBody12{}; // 1 and 2
    QLabel *lblContactRadiusA, *lblRadiusA, *lblContactRadUnitA;
    QLabel *lblContactRadiusB, *lblRadiusB, *lblContactRadUnitB;
    QLabel *lblHertzStress, *lblSigmaMax, *lblMaxStressUnit;
    QLabel *lblShear1, *lblMaxShear1, *lblShear1Unit, *lblShear2, *lblMaxShear2, *lblShear2Unit;
    QLabel *lblVonMises1, *lblMaxVonMises1, *lblMaxVonMises1Unit;
    QLabel *lblVonMises2, *lblMaxVonMises2, *lblMaxVonMises2Unit;
    QLabel *lblTensilePuntA1, *lblTensileA1, *lblTensileA1_unit, *lblTensilePuntB1, *lblTensileB1, *lblTensileB1_unit;
    QLabel *lblTensilePuntA2, *lblTensileA2, *lblTensileA2_unit, *lblTensilePuntB2, *lblTensileB2, *lblTensileB2_unit;
    QWidget* picImprStifEner;
    std::array<QLabel*, 3> lblCxyz{}, lblCxyzResult{}, lblCxyzUnit{};
    QLabel *lbl_dZUnit, *lblStiffnessPunt, *lblCz;
    QLabel *lblEnergy, *lblEn, *lblEnUnit;
    QWidget* Picture1; // traction stiffness rows (kept hidden)
    QLabel *lblTractionStiffnessPuntX, *lblCtX, *lblTractionStiffnessUnitX;
    QLabel *lblTractionStiffnessPuntY, *lblCtY, *lblTractionStiffnessUnitY;
    QLabel *lblDepthShear, *lblDepthMises;
    // Tangential force with partial or no slip: stick zone, displacement, stiffness at the
    // load, energy dissipated per cycle, and a note (full slip, or the unbounded edge).
    QWidget* picSlipResults;
    QLabel *lblStickZoneA, *lblStickA, *lblStickAUnit, *lblStickZoneB, *lblStickB, *lblStickBUnit;
    QLabel *lblTangentialDisplacement, *lblDeltaT, *lblDeltaTUnit;
    QLabel *lblTangentialStiffnessLoad, *lblCtLoad, *lblCtLoadUnit;
    QLabel *lblDissipatedEnergy, *lblFrettingEnergy, *lblFrettingEnergyUnit;
    QLabel* lblSlipNote;
    std::array<QWidget*, 2> picFreeRolling{};
    std::array<QLabel*, 2> lblOrthoStress{};
    QLabel *lblTzx, *lblTzxMax, *lblTzxUnit, *lblTzxDepth, *lblTzxDepthRes, *lblTzxDepthUnit;
    QLabel *lblTzy, *lblTzyMax, *lblTzyUnit, *lblTzyDepth, *lblTzyDepthRes, *lblTzyDepthUnit;
    QWidget *prmHardnessResult, *picHard1, *picHard2;
    QLabel *lblHardness, *lblMinHardness1Text, *lblMinHardness2Text;
    QLabel *lblMinHardnessHB1, *lblMinHardnessHV1, *lblMinHardnessHRC1;
    QLabel *lblMinHardnessHB2, *lblMinHardnessHV2, *lblMinHardnessHRC2;
    QLabel *lblHardnessHB1, *lblHardnessHV1, *lblHardnessHRC1, *lblHardnessHB2, *lblHardnessHV2, *lblHardnessHRC2;

    // Line results
    QLabel *lblWidthB, *lblContactWidth, *lblContactWidthUnit;
    QLabel *lblHertzStressLijn, *lblSigmaMaxLine, *lblSigmaMaxLineUnit;
    QLabel *lblMaxShearStressLijn1, *lblMaxShearLine1, *lblMaxShearLineUnit1;
    QLabel *lblMaxShearStressLijn2, *lblMaxShearLine2, *lblMaxShearLineUnit2;
    QLabel *lblMaxMisesStressLijn1, *lblMaxMisesLine1, *lblMaxMisesLineUnit1;
    QLabel *lblMaxMisesStressLijn2, *lblMaxMisesLine2, *lblMaxMisesLineUnit2;
    QLabel *lblTensileLineText, *lblTensileLine, *lblTensLineUnit;
    QLabel *lblApproachLijn, *lblDeltaLine, *lbl_dZLineUnit;
    QLabel *lblStiffnessLijn, *lblCzLine, *lblStiffnessLineUnit;
    QLabel *lblEnergyLine, *lblEnLine, *lblEnUnitLine;
    QLabel *lblDepthShearLine, *lblDepthMisesLine;
    QWidget* picSlipResultsLine;
    QLabel *lblStickBand, *lblStickHalfWidth, *lblStickHalfWidthUnit;
    QLabel *lblTangentialDisplacementLine, *lblDeltaTLine, *lblDeltaTLineUnit;
    QLabel *lblTangentialStiffnessLoadLine, *lblCtLoadLine, *lblCtLoadLineUnit;
    QLabel *lblDissipatedEnergyLine, *lblFrettingEnergyLine, *lblFrettingEnergyLineUnit;
    QLabel* lblSlipNoteLine;
    std::array<QLabel*, 1> lblTzxLine{}, lblTzxMaxLine{}, lblTzxUnitLine{}, lblTzxDepthLine{}, lblTzxDepthResLine{},
        lblTzxDepthUnitLine{};
    QWidget* prmHardnessResultLine;
    QLabel *lblHardnessLine, *lblHardness1, *lblHardness2;
    QLabel *lblHB1Line, *lblHV1Line, *lblHRC1Line, *lblHB2Line, *lblHV2Line, *lblHRC2Line;
    QLabel *lblHB1LineUnit, *lblHV1LineUnit, *lblHRC1LineUnit, *lblHB2LineUnit, *lblHV2LineUnit, *lblHRC2LineUnit;
};

} // namespace calvoro
