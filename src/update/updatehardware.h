#pragma once

#include <QString>

// Flashes the main board's firmware ("Corvianta_606.hex") over the main-board
// link; the caller polls getfinsh() until it stops answering "reset". Until
// the flasher is built, a flash never starts and ends as "failed".
class UpdateHardWare
{
public:
    static UpdateHardWare* Instance();

    void Update606();
    // "reset" while flashing goes on, "success" when the board reported the
    // end, "failed" otherwise.
    QString getfinsh();

private:
    UpdateHardWare() = default;
};
