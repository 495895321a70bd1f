#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

class Comdata;
class SPIdataThread;
struct McuCfg;

// The photometer side of the instrument apart from the flash sequence: DA
// converters, disc detection, the forced one-block collection, the FPGA
// version and correction values, and the drawer and platter commands of
// the main board.
class McuCtl : public QObject
{
    Q_OBJECT

public:
    // DA channels: 0 to 8 the wavelengths 340 to 800 nm, 9 white, 10 IR
    // LED, 11 cuv_t, 12 to 14 the self-check channels.
    using DA_ID = unsigned char;
    // The IR LED's channel: the disc check, the self-check and the service
    // screens light it.
    static constexpr DA_ID kIrChannel = 10;
    // The cuvette-temperature channel (cuv_t).
    static constexpr DA_ID kCuvChannel = 11;

    static McuCtl* Instance();
    static void resetInstanceForTest();

    QString GetLastFPGAVersion();
    void DA_SetValue(const unsigned char& channel, const unsigned short& value);
    bool ClearPanel();
    bool HasPanel();
    bool ChkPanel();
    bool ForceCollect();
    void Read_Correction(QVector<int>& out);
    bool Load_Parameter(McuCfg& cfg);
    void Save_Parameter(McuCfg& cfg);

    void Set_Platter();
    void Chamber_In();
    void Chamber_Out();
    void Get_optical();
    unsigned char GetChamberState();

    // The FPGA version text, for example "0302".
    QString fpgaVersion;

    // The correction values scaled as the board variant and FPGA version
    // ask: value / 50, times 4 on newer FPGA images.
    static int scaleCorrection(int raw, int fpgaVariant, int versionNumber);

signals:
    void Signal_HasPanel(bool present);

private:
    McuCtl();

    void sendBoardCommand(unsigned char command, unsigned char d1, unsigned char d2);

    SPIdataThread* spi;
    Comdata* com;
    std::atomic<int> pollCount{0};
    QHash<unsigned char, unsigned long> daTable;
};
