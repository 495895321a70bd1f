#pragma once

#include "widgets/basestyledialog.h"

#include <QStringList>

class PatientInfo;
class QButtonGroup;
class QStackedWidget;
class VXLPushButton;

// The species chooser of the biochemistry road: six species a page, the
// species list shown from its last key to its first. A choice writes the
// species key into the road's patient and accepts; cancel rejects.
class SelectSpeciesDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    SelectSpeciesDialog(PatientInfo& patient, QWidget* parent);
    ~SelectSpeciesDialog() override;

    static const int PUSHBUTTON_GEOMETRY_X0 = 7;
    static const int PUSHBUTTON_GEOMETRY_INDEX_X = 236;
    static const int PUSHBUTTON_GEOMETRY_Y0 = 0;
    static const int PUSHBUTTON_GEOMETRY_INDEX_Y = 47;
    static const int PUSHBUTTON_GEOMETRY_Y1 = 23;
    static const int PUSHBUTTON_GEOMETRY_CENTER_X = 125;
    static const int PUSHBUTTON_GEOMETRY_CENTER_Y = 23;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int SPECIES_PER_PAGE = 6;

    // Where button i of n sits on its page.
    static QPoint buttonPosition(int i, int n);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonClicked(int index);
    void pageup();
    void pagenext();

private:
    void InitDialog();
    void display();

    QStackedWidget* stackedWidget = nullptr;
    VXLPushButton* pushButton_Cancel = nullptr;
    VXLPushButton* pushButton_left = nullptr;
    VXLPushButton* pushButton_right = nullptr;
    QButtonGroup* m_group = nullptr;
    QStringList m_species;
    PatientInfo& m_patient;
    QString m_cancelText;
    QString m_upText;
    QString m_downText;
};
