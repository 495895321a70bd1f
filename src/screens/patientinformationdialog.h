#pragma once

#include "widgets/basestyledialog.h"

class PatientIdReader;
class PatientInfo;
class RunEnd;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class VXLPushButton;

// The two-page patient form of a biochemistry test, shown while the disc is
// already being measured. The first page holds species, pet name, age and
// patient ID, the second owner name and sex; confirming the second page
// writes them into the test's patient (age in days), hands them back
// (patientConfirmed) and accepts.
//
// The patient ID can be scanned: the form takes the first reader present
// (barcode reader, QR camera, scan engine), notes it in the scan routing
// and switches the routing to patient IDs, which makes the readers deliver
// plain IDs instead of disc codes until the form is confirmed or goes. The form also offers the
// cancel of the running test. The immune test's form is the same form over another patient record
// and species list, with a cancel of its own.
class PatientInformationDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    PatientInformationDialog(const RunEnd& run, PatientInfo& patient, QWidget* parent);
    ~PatientInformationDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 14;

signals:
    void linetext(QString text);
    // The last page was confirmed: the run is to take the patient.
    void patientConfirmed(const PatientInfo& patient);
    // The operator confirmed the cancel of the running test: the road has
    // the run's end cancel it, the form's cancel wait watches the stop, and
    // the form then closes.
    void cancelConfirmed();

protected:
    // A form over `patient` whose species come from the species picker in
    // `speciesMode`; it offers no cancel of its own.
    PatientInformationDialog(PatientInfo& patient, int speciesMode, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    // Stops the patient-ID reader the form took.
    void stopReader();

protected slots:
    virtual void cancel();

private slots:
    void Pageup();
    void Pagenext();
    void setSex();
    void setSpecies();
    void setsex(QString sex);
    void setspecies(QString species);
    void settext(QString text);
    void settext_qrctrl(QString text);
    void setvolume();
    void setCommitString(QString text);
    void sendsystext();
    void sendtext();

private:
    void buildForm();
    void InitDialog();
    void chooseReader();
    void updateButtons();
    int ageInDays() const;

    VXLPushButton* pushButton_cancel = nullptr;
    VXLPushButton* pushButton_Up = nullptr;
    VXLPushButton* pushButton_Next = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QLabel* label_species = nullptr;
    VXLPushButton* pushButton_species = nullptr;
    QLabel* label_petname = nullptr;
    QLineEdit* lineEdit_petname = nullptr;
    QLabel* label_age = nullptr;
    QLineEdit* lineEdit_age = nullptr;
    QComboBox* comboBox = nullptr;
    QLabel* label_id = nullptr;
    QLineEdit* lineEdit_id = nullptr;
    QLabel* label_mastername = nullptr;
    QLineEdit* lineEdit_mastername = nullptr;
    QLabel* label_sex = nullptr;
    VXLPushButton* pushButton_sex = nullptr;
    QLabel* label = nullptr;

    PatientInfo& m_patient;
    int m_speciesMode = 0;
    // The run the form offers to cancel, watched by the cancel wait.
    const RunEnd* m_run = nullptr;
    PatientIdReader* m_reader = nullptr;
    QString m_upText;
    QString m_nextText;
    QString m_cancelText;
    QString m_sex;
    QString m_species;
};
