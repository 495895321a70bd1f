#pragma once

#include "factory/engineeringrecords.h"

#include <QList>

// The photometer measurements the engineering PC runs on the caller's
// thread: dark values, stray light, linearity, accuracy, the DA test and
// the raw AD blocks. Each flashes, collects, and answers with one record
// (or, when the collection times out, with the collector's [tag, 0x00]).
class EngineeringMeasure
{
public:
    explicit EngineeringMeasure(EngineeringReply reply);

    // This job's rows of the command table.
    QList<EngineeringCommand> commands();

private:
    void ForceCollectdark();
    void setdark(const QByteArray& payload);
    // Stray light, linearity and accuracy: one procedure under three tags.
    void StrayLightTest(const QByteArray& payload);
    void LinearTest(const QByteArray& payload);
    void AccrTest(const QByteArray& payload);
    void peakTest(const QByteArray& payload, unsigned char tag);
    void DATest(const QByteArray& payload);
    void Read_AD(const QByteArray& payload);

    EngineeringReply m_reply;
};
