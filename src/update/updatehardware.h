#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class Comdata;
class mem_cMemRow;

// Writes new firmware into the instrument's controllers: flashes the main
// board's firmware ("Corvianta_606.hex") through the board's loader on the
// main-board link, which the caller advances by polling getfinsh() every
// 100 ms until it stops answering "reset"; and loads the FPGA bitstream
// through the GPIO driver, the one load that start-up, installation and the
// service screens share.
class UpdateHardWare : public QObject
{
    Q_OBJECT

public:
    static UpdateHardWare* Instance();
    static void resetInstanceForTest();
    ~UpdateHardWare() override;

    static constexpr int kRows = 105;
    // The loader's silence after a frame that ends the flash as failed.
    static constexpr int kLoaderSilenceMs = 30000;

    // Starts a flash: a new row table from the HEX file and the start frame.
    void Update606();
    // One poll: "reset" while flashing goes on, "success" when the board
    // reported the end, "failed" otherwise.
    QString getfinsh();
    // The FPGA image of a variant: its file in the installation folder, the
    // kept previous copy, and the bit order it is clocked in.
    struct FpgaImage
    {
        QString file;
        QString oldFile;
        bool msbFirst;
    };
    static FpgaImage fpgaImage(int variant);
    // Loads the FPGA image of the configured variant; false without the
    // image, the GPIO driver, or when the driver refused a pin.
    bool UpdateFPGA();
    bool readfile();
    void getdata();
    void setdata();
    static QByteArray getverification(const QByteArray& bytes);
    static QByteArray getframe(const QByteArray& bytes);
    void Init_606();
    void sendupdate();
    static quint32 Getval(int pin, int level);

    // The data frame of a row as it goes on the line (address already
    // halved), and the end frame.
    static QByteArray dataFrame(quint32 address, const std::array<quint16, 2048>& data);
    static QByteArray endFrame();

private slots:
    void sendhand();
    void sendnext();
    void sendagain();

private:
    UpdateHardWare();
    bool selectRow(int from);
    void releaseRows();
    void sendFramed(const QByteArray& payload);
    void sendRaw(const QByteArray& bytes);
    static int silenceLimitMs();

    Comdata* comdata;
    int flashStage = 0;
    int handCount = 0;
    std::array<quint16, 2048> rowData{};
    quint32 rowAddress = 0;
    std::vector<std::unique_ptr<mem_cMemRow>> rowTable;
    int rowIndex = 0;
    int emptyCount = 0;
    QString flashStatus = QStringLiteral("reset");
    QElapsedTimer sinceSent;
    QByteArray startFrame;
    QByteArray handFrame;
    QByteArray dataFrameHeader;
};
