#pragma once

#include "widgets/basestyledialog.h"

class QLineEdit;
class VXLPushButton;

// The species-adding screen: the operator types the new species' name on
// the keyboard; a name not yet taken goes to the age-group chooser of the
// range editing, with the deleted species of that name when there is one.
// The species comes into being when the range editor saves.
class SpeciesAddDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SpeciesAddDialog(QWidget* parent = nullptr);
    ~SpeciesAddDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int TEXT_POS_X = 90;
    static const int TEXT_POS_Y = 135;

signals:
    void linetext(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void next();
    void sendtext();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_Next = nullptr;
        QLineEdit* lineEdit = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();

    Form ui;
};
