/*
 * Carries out the export and the deletion of the database through DatabaseActions and tells the
 * user how each ended. An export finds the stick, settles whether to overwrite, packs, copies and
 * cleans up, in that order. A deletion goes on to the restart only when it succeeded.
 */
#include "databasedialog.h"

#include "platform/systemcommand.h"
#include "settings/databaseactions.h"
#include "settings/devicelinks.h"
#include "settings/ui/settingspage.h"
#include "widgets/mymessagebox.h"
#include "widgets/mymessageboxtwo.h"
#include "widgets/pleasewaitwidget.h"
#include "widgets/vxlpushbutton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

DatabaseDialog::DatabaseDialog(QWidget* parent) : BaseStyleDialog(parent)
{
    setWindowTitle(tr("Dialog"));
    const QString button = QStringLiteral(":/images_43/button");
    pushButton_back = SettingsPage::menuButton(this, "pushButton_back", tr("返 回"), 7);
    pushButton_export =
        SettingsPage::wideButton(this, "pushButton_export", button, tr("导  出"), 7, 142);
    pushButton_delete =
        SettingsPage::wideButton(this, "pushButton_delete", button, tr("删  除"), 243, 142);
    connect(pushButton_back, &VXLPushButton::clicked, this, &DatabaseDialog::Close);
    connect(pushButton_export, &VXLPushButton::clicked, this, &DatabaseDialog::databaseExport);
    connect(pushButton_delete, &VXLPushButton::clicked, this, &DatabaseDialog::databaseDelete);
}

void DatabaseDialog::databaseExport()
{
    const QString stick = DeviceLinks::stickFolder();
    if (stick.isEmpty()) {
        SettingsPage::tell(tr("请插入U盘"));
        return;
    }
    const QString target = DatabaseActions::exportTarget(stick);
    // The question comes before the packing, so any answer but 1 leaves the stick as it was and
    // starts no work.
    if (QFile::exists(target)) {
        myMessageBox question(tr("文件已经存在，是否替换现有文件"), 2, QString());
        if (question.exec() != 1)
            return;
        QFile::remove(target);
    }
    // A failed pack leaves no archive, so the copy below fails and says so.
    DatabaseActions::packDatabase();
    auto* wait = new PleaseWaitWidget(tr("保存中"), 0);
    wait->show();
    // Lets the wait window paint before the copy keeps the event loop busy.
    QCoreApplication::processEvents();
    const bool copied = DatabaseActions::copyArchive(target);
    // Runs after a failed copy too; the outcome is already held in copied for the message below.
    DatabaseActions::cleanUp();
    wait->close();
    SettingsPage::tell(copied ? tr("保存成功") : tr("保存失败"));
}

void DatabaseDialog::databaseDelete()
{
    myMessageBoxtwo question(tr("确定删除?"), 2, tr("删除后无法恢复"), tr("设备将会重启"),
                             QString(), QString());
    if (question.exec() != 1)
        return;
    // A failed deletion ends here, so the device does not restart with the success message shown.
    if (!DatabaseActions::deleteDatabase()) {
        SettingsPage::tell(tr("删除失败"));
        return;
    }
    qInfo() << "database deleted";
    SettingsPage::tell(tr("删除成功"));
    // Pending writes are flushed before the reboot, so that the deletion is not still waiting in
    // the cache when the system goes down.
    SystemCommand::execute(QStringLiteral("sync"));
    SystemCommand::execute(QStringLiteral("reboot"));
}

void DatabaseDialog::Close()
{
    // Emitted before close(), so directly connected slots run while this page is still open.
    emit finsh();
    close();
}
