#pragma once

#include "widgets/basestyledialog.h"

#include <QString>

class VXLPushButton;

// The age-group chooser of the range editing: young or adult opens the
// range editor for the species, starting from the ranges of a deleted
// species when one is named.
class RRSelectAgeDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    RRSelectAgeDialog(QString species, QString backupSpecies, QWidget* parent = nullptr);
    ~RRSelectAgeDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

private slots:
    void selectyoung();
    void selectadult();

private:
    struct Form
    {
        VXLPushButton* pushButton_young = nullptr;
        VXLPushButton* pushButton_adult = nullptr;
        VXLPushButton* pushButton_Back = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();
    void edit(const QString& ageGroup);

    Form ui;
    QString m_species;
    QString m_backupSpecies;
};
