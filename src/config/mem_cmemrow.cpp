/*
 * Places hexadecimal bytes into one row's address window and reads them back by index.
 */
#include "mem_cmemrow.h"

#include <cstdio>

mem_cMemRow::mem_cMemRow(eType type, unsigned int base, int row)
    : m_address(base + static_cast<unsigned int>(row) * 2 * kRowSize), m_type(type),
      m_rowNumber(row)
{
    m_data.fill(kUntouched);
}

bool mem_cMemRow::InsertData(unsigned int address, const char* text)
{
    // The first test keeps the unsigned subtraction from wrapping. For a row starting at 2048,
    // address 2050 gives index 2 and 4096 is refused.
    if (address < m_address || address - m_address >= static_cast<unsigned int>(2 * m_rowSize))
        return false;
    m_empty = false;
    unsigned short value = 0;
    if (text && std::sscanf(text, "%2hx", &value) == 1)
        m_data[address - m_address] = value;
    return true;
}

quint16 mem_cMemRow::getData(int index) const
{
    // An index outside the row reads like an untouched word.
    if (index < 0 || index >= static_cast<int>(m_data.size()))
        return kUntouched;
    return m_data[static_cast<size_t>(index)];
}
