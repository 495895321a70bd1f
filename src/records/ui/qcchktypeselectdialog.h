#pragma once

#include "store/sqlcondition.h"
#include "widgets/basestyledialog.h"

#include <QStringList>

class QButtonGroup;
class QSignalMapper;
class QStackedWidget;
class VXLPushButton;

// The QC test names of a date range, four to a page by their disc names;
// a name opens its lots. "上 传" sends every QC run of the range again.
class QCChkTypeSelectDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    QCChkTypeSelectDialog(const SqlCondition& where, const QStringList& names, int type,
                          QWidget* parent = nullptr);
    ~QCChkTypeSelectDialog() override;

    static const int RECT_GEOMETRY_X = 0;
    static const int RECT_GEOMETRY_Y = 140;
    static const int RECT_GEOMETRY_W = 480;
    static const int RECT_GEOMETRY_H = 25;
    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 17;
    static const int FONT_SIZE_SMALL = 15;
    static const int FONT_SIZE_MIDDLE = 19;

    QString projectnameChange(const QString& name) const;
    QStackedWidget* pages() const { return stackedWidget; }

public slots:
    void ButtonClicked(int id);
    void pageup();
    void pagedown();
    void upload();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createPages();

    QStackedWidget* stackedWidget;
    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_left;
    VXLPushButton* pushButton_right;
    VXLPushButton* pushButton_upload;
    QButtonGroup* m_group;
    QSignalMapper* m_mapper;
    SqlCondition m_where;
    QStringList m_names;
    int m_type;
};
