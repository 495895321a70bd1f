#pragma once

#include "store/sqlcondition.h"
#include "widgets/basestyledialog.h"

#include <QStringList>

class QButtonGroup;
class QSignalMapper;
class QStackedWidget;
class VXLPushButton;

// The control lots of one QC test, six to a page; a lot opens its values.
class QCSelectLotDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    QCSelectLotDialog(const SqlCondition& where, const QStringList& lots, int type,
                      QWidget* parent = nullptr);
    ~QCSelectLotDialog() override;

    static const int PUSHBUTTON_GEOMETRY_X0 = 7;
    static const int PUSHBUTTON_GEOMETRY_Y0 = 0;
    static const int PUSHBUTTON_GEOMETRY_INDEX_X = 236;
    static const int PUSHBUTTON_GEOMETRY_INDEX_Y = 47;
    static const int PUSHBUTTON_GEOMETRY_Y1 = 23;
    static const int PUSHBUTTON_GEOMETRY_CENTER_X = 125;
    static const int PUSHBUTTON_GEOMETRY_CENTER_Y = 23;
    static const int FONT_SIZE_PUSHBUTTON = 17;
    static const int FONT_SIZE_MIDDLE = 19;
    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 17;
    static const int RECT_GEOMETRY_X = 0;
    static const int RECT_GEOMETRY_Y = 140;
    static const int RECT_GEOMETRY_W = 480;
    static const int RECT_GEOMETRY_H = 25;

    // Where slot k of a page stands when the lots' last page holds
    // `lastPageCount` buttons (0: full pages only) and the page is the last.
    static QPoint slotPosition(int k, int lastPageCount, bool lastPage);
    QStackedWidget* pages() const { return stackedWidget; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonClickResponse(int buttonid);
    void pageup();
    void pagedown();

private:
    void InitDialog();
    void createButtons();

    QStackedWidget* stackedWidget;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_left;
    VXLPushButton* pushButton_Back;
    QButtonGroup* m_group;
    QSignalMapper* m_mapper;
    SqlCondition m_where;
    QStringList m_lots;
    int m_type;
};
