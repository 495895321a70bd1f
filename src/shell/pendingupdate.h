#pragma once

#include "update/updatetype.h"

#include <QString>

// A downloaded update package that start-up offers to install: the
// settings remember a package that was downloaded but not installed
// (Update/soft, Update/h606, Update/FPGA), and the package itself lies in
// the working folder, named by its contents or by a fixed name.
struct PendingUpdate
{
    updateType kind = UPDATE_NONE; // UPDATE_NONE: nothing to offer
    QString package;               // the package file to install
    QString digest;                // its expected digest (empty for a fixed name)
    QString notes;                 // release notes of a software package
    bool clearPackages = false;    // nothing to offer: the packages are stale

    // The package to offer now, given the main board's firmware version and
    // the FPGA image version the boards report.
    static PendingUpdate find(const QString& boardVersion, const QString& fpgaVersion);

    // The program's own version, which a remembered software download must exceed.
    static constexpr const char* kProgramVersion = kUpdateVersion;
};
