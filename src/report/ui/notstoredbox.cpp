#include "notstoredbox.h"

#include "widgets/mymessageboxtwo.h"

#include <QTimer>

void NotStoredBox::showOver(QWidget* screen)
{
    QTimer::singleShot(0, screen, [screen] { exec(screen); });
}

void NotStoredBox::exec(QWidget* screen)
{
    myMessageBoxtwo box(tr("结果未保存"), 1, tr("数据库写入失败"), tr("请打印或抄录本次结果"),
                        QString(), QString(), screen);
    box.setposition();
    box.seterr();
    box.exec();
}
