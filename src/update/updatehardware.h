#pragma once

#include <QObject>
#include <QString>

// The main board's firmware flasher. Until firmware updates are built it
// flashes nothing: a started update ends at once as failed.
class UpdateHardWare : public QObject
{
    Q_OBJECT

public:
    static UpdateHardWare* Instance();

    // Starts flashing "Corvianta_606.hex" of the installation folder.
    void Update606();
    // One poll step of the flashing: "reset" while it goes on, "success"
    // at its good end, "failed" otherwise.
    QString getfinsh();

private:
    UpdateHardWare() = default;
};
