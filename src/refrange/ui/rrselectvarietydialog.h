#pragma once

#include "refrange/rangepages.h"
#include "widgets/basestyledialog.h"

#include <QStringList>

class QButtonGroup;
class QSignalMapper;
class QStackedWidget;
class QTextBrowser;
class VXLPushButton;

// The species chooser of the range editing: a paged grid of species
// buttons under a line saying that the factory ranges are a guide only. A
// species opens the age-group chooser for it.
class RRSelectVarietyDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit RRSelectVarietyDialog(QWidget* parent = nullptr);
    ~RRSelectVarietyDialog() override;

    static const int PUSHBUTTON_GEOMETRY_X0 = RangePages::kButtonX0;
    static const int PUSHBUTTON_GEOMETRY_Y0 = RangePages::kButtonY0;
    static const int PUSHBUTTON_GEOMETRY_Y1 = RangePages::kButtonY1;
    static const int PUSHBUTTON_GEOMETRY_INDEX_X = RangePages::kButtonIndexX;
    static const int PUSHBUTTON_GEOMETRY_INDEX_Y = RangePages::kButtonIndexY;
    static const int PUSHBUTTON_GEOMETRY_CENTER_X = RangePages::kButtonCenterX;
    static const int PUSHBUTTON_GEOMETRY_CENTER_Y = RangePages::kButtonCenterY;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_SMALL = 14;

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
        VXLPushButton* pushButton_left = nullptr;
        VXLPushButton* pushButton_right = nullptr;
        QStackedWidget* stackedWidget = nullptr;
        QTextBrowser* textBrowser = nullptr;

        void setupUi(QDialog* dialog);
    };

    void InitDialog();
    void display();

    Form ui;
    QButtonGroup* m_group;
    QStringList m_species;
    QSignalMapper* m_mapper;
};
