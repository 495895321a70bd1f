#pragma once

#include "widgets/basestyledialog.h"

class VXLPushButton;

// The database page: "导  出" packs the results database into
// "dataexport.7z" on the USB stick; "删  除" deletes it after a question and
// reboots, so that the device starts with an empty database. Leaving the
// page with "返 回" emits finsh(), which also closes the settings.
class DatabaseDialog : public BaseStyleDialog
{
    Q_OBJECT

public:
    explicit DatabaseDialog(QWidget* parent = nullptr);

signals:
    void finsh();

private slots:
    void databaseExport();
    void databaseDelete();
    void Close();

private:
    VXLPushButton* pushButton_back;
    VXLPushButton* pushButton_export;
    VXLPushButton* pushButton_delete;
};
