/*
 * Converts a panel test between a "*"-separated test line and its stored values. update() splits
 * and parses the line, getSaveStr() joins the same fields in the same order, and getStr() builds a
 * readable description from the same text getters. The setters for method, holes, wavelengths and
 * mode enforce an upper limit, while parsing stores those fields unchecked. Wavelength labels and
 * the unit are fetched from the SysCfg singleton.
 */
#include "disc/testinfo.h"

#include "common/numberformat.h"
#include "config/syscfg.h"

#include <QStringList>

namespace {

QString general(double value)
{
    // Six significant digits: a value with more comes back rounded after a save and reload, so
    // 0.12345678 is written as 0.123457.
    return NumberFormat::number(value, 'g', 6);
}

// A field that is no number reads as 0.
int integerField(const QString& field)
{
    return field.toInt(nullptr, 10);
}

double decimalField(const QString& field)
{
    return field.toDouble();
}

bool within(unsigned char value, unsigned char highest)
{
    // The type is unsigned, so checking the upper end is enough.
    return value <= highest;
}

} // namespace

TestInfo::TestInfo(QString& line)
{
    // The result is dropped: a line with too few fields leaves the defaults, such as control hole
    // 29 and a slope of 1.
    update(line);
}

bool TestInfo::update(QString& line)
{
    // Empty parts are kept because fields are found by position; dropping one would shift every
    // later field.
    const QStringList f = line.split(QLatin1Char('*'), Qt::KeepEmptyParts);
    // Tested before the first assignment, so a short line leaves the object as it was. Fields past
    // the fifteenth are ignored.
    if (f.size() < kFieldCount)
        return false;
    m_name = f.at(0);
    m_method = static_cast<unsigned char>(integerField(f.at(1)));
    m_hole = static_cast<unsigned char>(integerField(f.at(2)));
    m_conthole = static_cast<unsigned char>(integerField(f.at(3)));
    m_wl1 = static_cast<unsigned char>(integerField(f.at(4)));
    m_wl2 = static_cast<unsigned char>(integerField(f.at(5)));
    m_llimit = decimalField(f.at(6));
    m_ulimit = decimalField(f.at(7));
    m_k = decimalField(f.at(8));
    m_b = decimalField(f.at(9));
    m_kExponent = integerField(f.at(10));
    m_bExponent = integerField(f.at(11));
    m_mode = static_cast<unsigned char>(integerField(f.at(12)));
    m_tres = decimalField(f.at(13));
    m_flexRange = decimalField(f.at(14));
    // The unit is no field of the line. It is looked up by name, so m_name must be assigned first.
    m_unit = SysCfg::Instance()->getUnit(m_name);
    return true;
}

// The order must match the indexes in update(). Wavelengths are written as raw indexes, because
// Wl1() and Wl2() give the SysCfg text and not the number update() expects. The unit is left out,
// as update() looks it up again.
QString TestInfo::getSaveStr() const
{
    // Joined rather than filled into "%1*%2*...": a name holding "%1" must
    // stay as it is.
    return QStringList{
        m_name,   Method(), Hole(),     ContHole(), QString::number(m_wl1), QString::number(m_wl2),
        Llimit(), Ulimit(), FAC_K(),    FAC_B(),    FAC_K_Exponent(),       FAC_B_Exponent(),
        Mode(),   Tres(),   FlexRange()}
        .join(QLatin1Char('*'));
}

QString TestInfo::getStr() const
{
    return m_name + "|" + Method() + QStringLiteral("|检测:") + Hole() + QStringLiteral("|对比:") +
           ContHole() + QStringLiteral("|λ1:") + Wl1() + QStringLiteral("|λ2:") + Wl2() + "|y=x*" +
           FAC_K() + "+" + FAC_B() + "|" + FAC_K_Exponent() + "|" + FAC_B_Exponent() +
           QStringLiteral("|报告范围:") + Llimit() + "-" + Ulimit() + m_unit +
           QStringLiteral("|终点类型:") + Mode() + QStringLiteral("|阈值:") + Tres() +
           QStringLiteral("|范围:") + FlexRange();
}

QString TestInfo::Method() const
{
    return QString::number(m_method);
}

QString TestInfo::Hole() const
{
    return QString::number(m_hole);
}

QString TestInfo::ContHole() const
{
    return QString::number(m_conthole);
}

QString TestInfo::Wl1() const
{
    return SysCfg::Instance()->getWL(m_wl1);
}

QString TestInfo::Wl2() const
{
    return SysCfg::Instance()->getWL(m_wl2);
}

QString TestInfo::Llimit() const
{
    return general(m_llimit);
}

QString TestInfo::Ulimit() const
{
    return general(m_ulimit);
}

QString TestInfo::FAC_K() const
{
    return general(m_k);
}

QString TestInfo::FAC_B() const
{
    return general(m_b);
}

QString TestInfo::FAC_K_Exponent() const
{
    return QString::number(m_kExponent);
}

QString TestInfo::FAC_B_Exponent() const
{
    return QString::number(m_bExponent);
}

QString TestInfo::Mode() const
{
    return QString::number(m_mode);
}

QString TestInfo::Tres() const
{
    return general(m_tres);
}

QString TestInfo::FlexRange() const
{
    return general(m_flexRange);
}

bool TestInfo::setName(QString name)
{
    m_name = name;
    return true;
}

bool TestInfo::setMethod(unsigned char method)
{
    if (!within(method, 1))
        return false;
    m_method = method;
    return true;
}

bool TestInfo::setHole(unsigned char hole)
{
    if (!within(hole, kMaxHole))
        return false;
    m_hole = hole;
    return true;
}

bool TestInfo::setContHole(unsigned char hole)
{
    if (!within(hole, kMaxHole))
        return false;
    m_conthole = hole;
    return true;
}

bool TestInfo::setWl1(unsigned char wl)
{
    if (!within(wl, kMaxWavelength))
        return false;
    m_wl1 = wl;
    return true;
}

bool TestInfo::setWl2(unsigned char wl)
{
    if (!within(wl, kMaxWavelength))
        return false;
    m_wl2 = wl;
    return true;
}

bool TestInfo::setLlimit(double limit)
{
    // Not compared with the upper limit, so the two limits can be set in either order.
    m_llimit = limit;
    return true;
}

bool TestInfo::setUlimit(double limit)
{
    m_ulimit = limit;
    return true;
}

bool TestInfo::setK(double k)
{
    m_k = k;
    return true;
}

bool TestInfo::setB(double b)
{
    m_b = b;
    return true;
}

bool TestInfo::setKexponent(int exponent)
{
    m_kExponent = exponent;
    return true;
}

bool TestInfo::setBexponent(int exponent)
{
    m_bExponent = exponent;
    return true;
}

bool TestInfo::setMode(unsigned char mode)
{
    if (!within(mode, 1))
        return false;
    m_mode = mode;
    return true;
}

bool TestInfo::setTres(double threshold)
{
    m_tres = threshold;
    return true;
}

bool TestInfo::setFlexRange(double range)
{
    m_flexRange = range;
    return true;
}
