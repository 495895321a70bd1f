#pragma once

#include "refrange/rangepages.h"
#include "widgets/basestyledialog.h"

#include <QSharedPointer>
#include <QStringList>

class QButtonGroup;
class QSignalMapper;
class QStackedWidget;
class VXLPushButton;

// The deletion screen: a paged grid with one button per species; a button
// deletes its species after a confirmation, moving its ranges into the
// species backup. The last species is never deleted.
class SpeciesDelDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit SpeciesDelDialog(QWidget* parent = nullptr);
    ~SpeciesDelDialog() override;

    static const int FONT_SIZE_MIDDLE = 19;
    static const int PUSHBUTTON_GEOMETRY_X0 = RangePages::kButtonX0;
    static const int PUSHBUTTON_GEOMETRY_Y0 = RangePages::kButtonY0;
    static const int PUSHBUTTON_GEOMETRY_Y1 = RangePages::kButtonY1;
    static const int PUSHBUTTON_GEOMETRY_INDEX_X = RangePages::kButtonIndexX;
    static const int PUSHBUTTON_GEOMETRY_INDEX_Y = RangePages::kButtonIndexY;
    static const int PUSHBUTTON_GEOMETRY_CENTER_X = RangePages::kButtonCenterX;
    static const int PUSHBUTTON_GEOMETRY_CENTER_Y = RangePages::kButtonCenterY;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonClicked(int index);
    void pageup();
    void pagenext();

private:
    struct Form
    {
        VXLPushButton* pushButton_Back = nullptr;
        VXLPushButton* pushButton_right = nullptr;
        VXLPushButton* pushButton_left = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();
    void display();
    void releaseButtons();

    Form ui;
    QButtonGroup* m_group;
    // The pressed button belongs to the stack that a deletion replaces: the
    // old stack goes by deferred deletion, once the click is over.
    QSharedPointer<QStackedWidget> m_stack;
    QStringList m_species;
    QSignalMapper* m_mapper;
};
