#pragma once

#include <QMetaType>
#include <QString>

// One test of a panel, as a test line of its panel script defines it:
// name, method, measuring and control hole, the two wavelength indexes,
// report range, unit, calibration line y = x * K + B with the exponents the
// disc code carries them with, end-point mode, threshold and flex range.
class TestInfo
{
public:
    static constexpr int kFieldCount = 15;
    static constexpr unsigned char kMaxHole = 29;
    static constexpr unsigned char kMaxWavelength = 9; // 9 is white light

    TestInfo() = default;
    // The defaults, then update(line); whether the line parsed is not kept.
    explicit TestInfo(QString& line);

    // Parses a test line without its leading "&": fifteen fields separated
    // by "*". False, changing nothing, for fewer fields. Ranges are not
    // checked here.
    bool update(QString& line);
    // The test as a test line without the leading "&".
    QString getSaveStr() const;
    // One-line description for the service screens and logs.
    QString getStr() const;

    QString Name() const { return m_name; }
    unsigned char method() const { return m_method; }
    unsigned char hole() const { return m_hole; }
    unsigned char conthole() const { return m_conthole; }
    unsigned char wl1() const { return m_wl1; }
    unsigned char wl2() const { return m_wl2; }
    double llimit() const { return m_llimit; }
    double ulimit() const { return m_ulimit; }
    QString runit() const { return m_unit; }
    double fac_k() const { return m_k; }
    double fac_b() const { return m_b; }
    int fac_k_exponent() const { return m_kExponent; }
    int fac_b_exponent() const { return m_bExponent; }
    unsigned char mode() const { return m_mode; }
    double tres() const { return m_tres; }
    double flexrange() const { return m_flexRange; }

    QString Method() const;
    QString Hole() const;
    QString ContHole() const;
    QString Wl1() const;
    QString Wl2() const;
    QString Llimit() const;
    QString Ulimit() const;
    QString Runit() const { return m_unit; }
    QString FAC_K() const;
    QString FAC_B() const;
    QString FAC_K_Exponent() const;
    QString FAC_B_Exponent() const;
    QString Mode() const;
    QString Tres() const;
    QString FlexRange() const;

    // Each setter returns false and keeps the old value when the argument is
    // out of its range.
    bool setName(QString name);
    bool setMethod(unsigned char method);
    bool setHole(unsigned char hole);
    bool setContHole(unsigned char hole);
    bool setWl1(unsigned char wl);
    bool setWl2(unsigned char wl);
    bool setLlimit(double limit);
    bool setUlimit(double limit);
    bool setK(double k);
    bool setB(double b);
    bool setKexponent(int exponent);
    bool setBexponent(int exponent);
    bool setMode(unsigned char mode);
    bool setTres(double threshold);
    bool setFlexRange(double range);

private:
    QString m_name;
    unsigned char m_method = 0; // 0 end point, 1 rate
    unsigned char m_hole = 0;
    unsigned char m_conthole = kMaxHole;
    unsigned char m_wl1 = 0;
    unsigned char m_wl2 = 0;
    double m_llimit = 0.0;
    double m_ulimit = 0.0;
    QString m_unit;
    double m_k = 1.0;
    double m_b = 0.0;
    int m_kExponent = 0;
    int m_bExponent = 0;
    unsigned char m_mode = 0;
    double m_tres = 0.0;
    double m_flexRange = 0.01;
};

Q_DECLARE_METATYPE(TestInfo)
