#include "notstoredbox.h"

#include "widgets/mymessageboxtwo.h"

#include <QTimer>

void NotStoredBox::showOver(QWidget* screen)
{
    QTimer::singleShot(0, screen, &NotStoredBox::exec);
}

// A window of its own, as the screen's other boxes: with the screen as its
// parent the frameless box would be laid into the screen as a child widget.
void NotStoredBox::exec()
{
    myMessageBoxtwo box(tr("结果未保存"), 1, tr("数据库写入失败"), tr("请打印或抄录本次结果"),
                        QString(), QString());
    box.setposition();
    box.seterr();
    box.exec();
}
