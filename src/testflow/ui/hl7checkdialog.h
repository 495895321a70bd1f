#pragma once

#include "run/testsession.h"
#include "store/patientget.h"
#include "widgets/basestyledialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QVector>

class CheckDialog;
class MotorSpeedRecord;
class QCheckBox;
class QStackedWidget;
class QTableWidget;
class TestFlow;
class VXLPushButton;
struct LinkedList;

// The worklist sent by the LIS, a PC or a Bluetooth client: four patients a
// page with ID, pet name, sex and a check box. Touching a patient's row runs
// a whole biochemistry test for that patient, with species, patient data and
// (when given) the sample type taken from the entry; Delete removes the
// checked patients. The table is rebuilt whenever a link delivers a patient
// and whenever a test started here has ended.
class HL7CheckDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit HL7CheckDialog(TestFlow& flow, QWidget* parent = nullptr);
    ~HL7CheckDialog() override;

    // The new-test sequence for worklist entry `entry`.
    void NewCheck(const PatientGet& entry);
    // Spins the rotor and looks for a disc; true when one was found.
    bool CheckPanel();
    void InsertLinkedList(QDialog* dialog);

    // The pages and the table of the page shown.
    QStackedWidget* pages() const { return stackedWidget; }
    QTableWidget* currentTable() const;
    // The check box of worklist entry `index`, null when it is not listed.
    QCheckBox* checkBox(int index) const { return checkBoxes.value(index); }
    // The entry the last touched row started a test for; empty before one.
    const PatientGet& chosen() const { return m_chosen; }

    static const int COLUMN_WIDTH_1 = 145;
    static const int COLUMN_WIDTH_2 = 145;
    static const int COLUMN_WIDTH_3 = 145;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 15;
    static const int TABLEWIDGET_GEOMETRY_H = 34;
    static const int ROWS_PER_PAGE = 4;

private slots:
    void displayRDPatient();
    void pageUp();
    void pageDown();
    void displayPatient(int row, int column);
    void deleteItem();
    void Stopspeedrecord();

private:
    void InitDialog();
    void connectLinks();
    QTableWidget* newPage();
    void retirePages();
    bool takeSampleType(TestSession& session);
    static void takePatient(TestSession& session);

    TestFlow& m_flow;
    LinkedList* chainHead = nullptr;
    QTableWidget* tableWidget = nullptr;
    QMap<int, QCheckBox*> checkBoxes;
    // The worklist as the table shows it: a delete removes only what the
    // operator saw and checked.
    QVector<PatientGet> shown;
    PatientGet m_chosen;
    MotorSpeedRecord* recorder = nullptr;
    // Pages taken off by a refresh while a row's touch was being handled:
    // the touched table lives until its handler has returned.
    QList<QPointer<QWidget>> retired;
    int handlingTouch = 0;
    QString backText;
    QString previousText;
    QString nextText;
    QString deleteText;
    VXLPushButton* pushButton_left;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_delete;
    QStackedWidget* stackedWidget;
};
