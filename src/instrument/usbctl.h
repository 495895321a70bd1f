#pragma once

#include <QObject>
#include <QString>

// Where the USB stick is: the folder under which the platform mounts its
// first partition ("/media/sda1/").
class USBCtl : public QObject
{
    Q_OBJECT

public:
    static USBCtl* Instance();
    static void resetInstanceForTest();

    // The folder with a trailing "/", or an empty text without a stick.
    QString USBname();

private:
    USBCtl() = default;
};
