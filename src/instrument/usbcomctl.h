#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

// Gives the PL2303 USB-serial ports their roles: each port without a role is
// offered to the immunoassay module, the thermal printer and the PC link, in
// that order, until one of them accepts it; a port that disappears frees its
// role and closes its link. Runs on the GUI thread.
class USBcomCtl : public QObject
{
    Q_OBJECT

public:
    ~USBcomCtl() override;
    // The first call assigns the roles of the ports present.
    static USBcomCtl* Instance();
    static void resetInstanceForTest();

    // The PL2303 ports present, in the kernel's order ("ttyUSB0", ...).
    QVector<QString> getcomm();
    void Add_comm();
    void Remove_comm();
    // Port name to role name ("immune", "print", "pcconnect").
    QMap<QString, QString> roles() const { return m_roles; }

signals:
    void getimm();

private:
    USBcomCtl();

    QMap<QString, QString> m_roles;
};
