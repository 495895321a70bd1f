#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>

#include "spidatathread.h"

// The FPGA's two-channel sample memory: the sample counter, waiting for it,
// and 100-sample blocks read back per channel, of which the program uses
// the largest sample.
class CollectCtl
{
public:
    // Where the failure notice of a measurement asked for by the engineering
    // PC goes: the engineering MQTT connection's client id and its publish.
    // Until that connection registers itself, notices are only recorded.
    struct EngineeringLink
    {
        std::function<QString()> clientId;
        std::function<void(const QByteArray& payload)> publish;
    };
    static void setEngineeringLink(const EngineeringLink& link);
    // The notices published so far through the recording stand-in.
    static QList<QByteArray> recordedNotices();
    // The notice for an opcode: a version-12 data stream of [code, 0x00] and the client id.
    static QByteArray countErrorNotice(unsigned char code, const QString& clientId);

    static CollectCtl* Instance();
    static void resetInstanceForTest();

    unsigned ReadRAM_CurrCount(int count);
    // The writes (a collection's start), then ReadRAM_CurrCount(): the same
    // transfers, the writes and the count's first look as one sequence
    // where the link carries sequences.
    unsigned countAfter(const QVector<SPIdataThread::TimedWrite>& writes, int count);
    // Waits up to about a second for rounds x 100 samples.
    bool Read_count(int rounds, unsigned char code);
    void Read_CHANNEL1_AD(const unsigned char& block, QVector<unsigned short>& out);
    void Read_CHANNEL2_AD(const unsigned char& block, QVector<unsigned short>& out);
    unsigned short ReadAD1Max_FPGA(const unsigned char& block);
    unsigned short ReadAD2Max_FPGA(const unsigned char& block);
    // ReadAD1Max_FPGA(b) and then ReadAD2Max_FPGA(b) for each of the blocks,
    // in order: the same transfers and the same cached blocks after them,
    // as one sequence where the link carries sequences.
    struct BlockMaxima
    {
        unsigned short ch1 = 0;
        unsigned short ch2 = 0;
    };
    QVector<BlockMaxima> readMaxima(const QVector<unsigned char>& blocks);

    QVector<unsigned short> channel1Block() const { return ch1Block; }
    QVector<unsigned short> channel2Block() const { return ch2Block; }

private:
    CollectCtl();

    void readBlock(unsigned char addressRegister, unsigned char dataRegister, unsigned char block,
                   QVector<unsigned short>& out);
    static void publishCountError(unsigned char code);

    SPIdataThread* spi;
    QVector<unsigned short> ch1Block;
    QVector<unsigned short> ch2Block;
};
