#pragma once

#include "widgets/basestyledialog.h"

#include <QHash>
#include <QStringList>

class QLabel;
class QStackedWidget;
class VXLPushButton;

// The choice of the items reported from a retest disc: the operator picks
// exactly `count` (2 or 3) of its 13 tests, four a page. A chosen button
// shows the ticked picture; pressing it again releases it. Next asks for a
// confirmation of the chosen names; with too few chosen it asks whether to
// go on choosing, and "否" gives up (Rejected).
class SelectTestsDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    SelectTestsDialog(int count, QWidget* parent);
    ~SelectTestsDialog() override;

    // The chosen test names in the order they were chosen.
    QStringList GetChkedTestList() const;

    static const int FONT_SIZE_CH = 19;
    static const int FONT_SIZE_EN = 17;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void Slot_ButtonClicked(QString name);
    void Slot_Next();
    void pageup();
    void pagenext();

private:
    void buildForm();
    void InitDialog();
    void ConnectSignalSlot();
    void updatePageButtons();
    bool confirm(const QString& text);

    QLabel* label = nullptr;
    VXLPushButton* pushButton_left = nullptr;
    VXLPushButton* pushButton_right = nullptr;
    VXLPushButton* pushButton_Next = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    // Each test button under the name it sends.
    QHash<QString, VXLPushButton*> m_buttons;
    QStringList m_chosen;
    int m_count;
    QString m_nextText;
    QString m_upText;
    QString m_downText;
};
