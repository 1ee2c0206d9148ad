#pragma once
// The material list editor frmMat: adds, changes and removes lines of MatList.csv.
// Values are typed in SI (GPa, MPa) or imperial units (ksi, psi); a new or changed line gets
// both column pairs for one value, whichever system it was typed in.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace calvoro {

class Services;

// What the editor needs from the window that opens it. Every function may stay empty.
struct MaterialEditorHost {
    QString matListPath;   // the material list file
    bool imperial = false; // unit system of the main window when the editor opens
    // Text of a language line; empty: the English table.
    std::function<QString(int line)> languageLine;
    // The main window's bDontShowAgain: messages after a change are left out while it is set.
    std::function<bool()> dontShowAgain;
    // Runs once when the editor has closed (the main window refills its material boxes).
    std::function<void()> closed;
    // Opens a help topic (cmdHelp: topic 40); empty: the English help file next to the program.
    std::function<void(int topic)> showHelp;
    // The bodies (1, 2) whose material on the main window is the one shown as `entry` ("Name,
    // Code"); Remove asks before it takes such a material from the list.
    std::function<QList<int>(const QString& entry)> bodiesUsing;
};

// "0.#": at most one decimal, "." as separator; a whole number keeps its point ("30458.")
// unless dropPoint is set.
QString formatOneDecimal(double value, bool dropPoint);
// A value converted into GPa or MPa for the list's SI pair, which holds the material's value:
// 15 significant digits, "." as separator, so that a value typed in ksi or psi reads back as typed.
QString siFieldText(double value);

class MaterialEditor : public QDialog {
    Q_OBJECT
public:
    MaterialEditor(Services& services, MaterialEditorHost host, QWidget* owner = nullptr);
    ~MaterialEditor() override;

    // Relabels the window from the language table (also after the main window's language changed).
    void SetLanguage();
    // Reloads the list box from the file and selects the first material.
    void LoadMaterialList();
    // Follows the main window's unit system (optSI / optImperial).
    void setImperial(bool imperial);

    void listMat_Click();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdRemove_Click();
    void optUnits_Click();
    void cmdHelp_Click();

    QString strMatList;      // cleaned list without header, lines joined by CR LF
    QStringList strMatListM; // its lines
    QString strSelectedLine; // material line of the selected entry
    QString strHeaderLine;   // the fixed header line

    QListWidget* listMat;
    QLineEdit *txtName, *txtCode, *txtE1, *txtNu1, *txtSigmaMax1;
    std::array<QLabel*, 5> lblTekst{};
    QLabel *lblMatE, *lblMatStress;
    QRadioButton *optSI, *optImperial;
    QPushButton *cmdAdd, *cmdChange, *cmdRemove, *cmdHelp, *cmdExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString line(int n) const;
    void textChanged();
    void checkRatio();
    // False, after a message naming them, when a field holds characters the list file cannot store.
    bool storableInList();
    bool writeList();
    void showResult(bool written, int successLine);
    QString lineOfEntry(int entry) const;
    // Empties the five fields: no material's values are in them then.
    void clearFields();
    // The line of a material with the fields' values: both pairs of a value changed in the
    // fields written anew; an untouched value keeps the material's own.
    QString changedLine() const;
    void logError(const char* location, int position, const QString& what, const QString& details = QString());
    void unload();

    Services& m_services;
    MaterialEditorHost m_host;
    QStringList m_entryLines; // the loader's sorted lines the entries point to
    bool m_unloaded = false;
    // The material whose values the fields were filled with, and the texts they showed then
    // (name, code, modulus, ratio, stress); none after the fields were emptied.
    struct LoadedMaterial {
        QString line;
        std::array<QString, 5> texts;
    };
    std::optional<LoadedMaterial> m_loaded;
};

// Opens the editor as a non-modal window centred on the screen; when the one the caller opened
// before (open) is still shown it is raised instead. The window deletes itself when closed.
// Returns the editor shown; the caller keeps it to raise it next time.
MaterialEditor* ShowMaterialEditor(Services& services, MaterialEditor* open, MaterialEditorHost host,
                                   QWidget* owner = nullptr);

} // namespace calvoro
