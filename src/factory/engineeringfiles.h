#pragma once

#include "factory/engineeringrecords.h"

#include <QList>

// The files the engineering PC reads (0x41) and replaces (0x42), each only
// as a plain name below the working folder.
class EngineeringFiles
{
public:
    explicit EngineeringFiles(EngineeringReply reply);

    // This job's rows of the command table.
    QList<EngineeringCommand> commands();

private:
    void Loadfile(const QByteArray& payload);
    void Savefile(const QByteArray& payload);

    EngineeringReply m_reply;
};
