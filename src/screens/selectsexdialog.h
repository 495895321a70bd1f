#pragma once

#include <QDialog>

class VXLPushButton;

// The sex chooser of the patient forms: each button sends its key
// ("male", "female", "neuter", or empty for not given) and closes, so
// exec() returns Rejected; callers use the signal.
class SelectSexDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectSexDialog(QWidget* parent);
    ~SelectSexDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;

signals:
    void sendsex(QString key);

private slots:
    void selectmale();
    void selectfemale();
    void selectneuter();
    void selectunknown();

private:
    void send(const QString& key);

    VXLPushButton* pushButton_Male = nullptr;
    VXLPushButton* pushButton_Female = nullptr;
    VXLPushButton* pushButton_Neuter = nullptr;
    VXLPushButton* pushButton_Unknown = nullptr;
};
